/*
 * Keeps up to fifty DXF snapshots as a stack. Record pushes one, dropping the oldest past the cap,
 * and Undo reads the newest back into the document. Contents lists block and entity handles, which
 * stay the same when a command only reissued handles, unlike the text.
 */
#include "viewer/undo_history.h"

#include "host/embedded/block.h"
#include "host/embedded/document.h"
#include "host/embedded/dxf_reader.h"
#include "host/embedded/dxf_writer.h"

namespace bexel::viewer {

// A long session keeps only this many steps.
constexpr std::size_t kMostSteps = 50;

std::string UndoHistory::Snapshot(const host::embedded::Drawing& drawing) { return host::embedded::DxfText(drawing); }

std::vector<std::uint64_t> UndoHistory::Contents(const host::embedded::Drawing& drawing) {
  std::vector<std::uint64_t> handles;
  for (const auto& block : drawing.Blocks()) {
    handles.push_back(block->recordHandle);
    for (const auto& entity : block->Entities()) handles.push_back(entity->handle);
  }
  return handles;
}

void UndoHistory::Record(std::string before) {
  snapshots_.push_back(std::move(before));
  // Once there are fifty-one snapshots, the oldest goes from the front, so the fifty most recent
  // stay.
  if (snapshots_.size() > kMostSteps) snapshots_.erase(snapshots_.begin());
}

bool UndoHistory::Undo(host::embedded::DocumentImpl& document) {
  if (snapshots_.empty()) return false;
  // The snapshot is popped only after the drawing is replaced, so if reading throws, the step
  // stays.
  document.ReplaceDrawing(host::embedded::ReadDxf(snapshots_.back()));
  snapshots_.pop_back();
  return true;
}

}  // namespace bexel::viewer
