#include "viewer/undo_history.h"

#include "host/embedded/document.h"
#include "host/embedded/dxf_reader.h"
#include "host/embedded/dxf_writer.h"

namespace bexel::viewer {

// Commands that change nothing are not worth a step, and a long session keeps only this many.
constexpr std::size_t kMostSteps = 50;

std::string UndoHistory::Snapshot(const host::embedded::Drawing& drawing) { return host::embedded::DxfText(drawing); }

bool UndoHistory::Record(std::string before, const host::embedded::Drawing& now) {
  if (Snapshot(now) == before) return false;
  snapshots_.push_back(std::move(before));
  if (snapshots_.size() > kMostSteps) snapshots_.erase(snapshots_.begin());
  return true;
}

bool UndoHistory::Undo(host::embedded::DocumentImpl& document) {
  if (snapshots_.empty()) return false;
  document.ReplaceDrawing(host::embedded::ReadDxf(snapshots_.back()));
  snapshots_.pop_back();
  return true;
}

}  // namespace bexel::viewer
