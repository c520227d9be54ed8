#pragma once
// Undo of whole commands: the drawing is kept as its DXF text before each command that changed
// it, and undoing reads the last one back in place of the document's drawing, so that the
// drawing is exactly what it was.
#include <cstdint>
#include <string>
#include <vector>

namespace bexel::host::embedded {
class Drawing;
class DocumentImpl;
}  // namespace bexel::host::embedded

namespace bexel::viewer {

class UndoHistory {
 public:
  // The drawing as a snapshot.
  static std::string Snapshot(const host::embedded::Drawing& drawing);
  // What tells whether a command added or erased anything: the handles of the blocks and of
  // their entities, in order. (The text itself changes with every handle a command took, even
  // one it gave back, since dimensions get their geometry blocks numbered on writing.)
  static std::vector<std::uint64_t> Contents(const host::embedded::Drawing& drawing);

  // Keeps `before` as a step to undo.
  void Record(std::string before);
  bool CanUndo() const { return !snapshots_.empty(); }
  // Puts the last snapshot back into the document and forgets it; false when there is none.
  bool Undo(host::embedded::DocumentImpl& document);
  void Clear() { snapshots_.clear(); }

 private:
  std::vector<std::string> snapshots_;
};

}  // namespace bexel::viewer
