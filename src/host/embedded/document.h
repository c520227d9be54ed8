#pragma once
// A drawing open in the embedded host: the host's document object over a Drawing, with its
// selection sets, its view and its LISP namespace. Saved and opened as DXF.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/embedded/drawing.h"
#include "host/embedded/kit/lisp.h"
#include "host/interfaces/document.h"

namespace bexel::host::embedded {

class SelectionSetsImpl;

class DocumentImpl final : public host::Document {
 public:
  DocumentImpl(std::shared_ptr<Drawing> drawing, std::string name, std::filesystem::path file = {});
  // A new drawing started from the template, named like "Drawing1.dxf".
  static std::shared_ptr<DocumentImpl> New(const std::string& name);
  // A DXF file; a RuntimeError with a clear description when it cannot be read.
  static std::shared_ptr<DocumentImpl> Open(const std::filesystem::path& file);

  std::string Name() const override { return name_; }
  std::shared_ptr<host::ModelSpace> ModelSpace() override;
  std::shared_ptr<host::SelectionSets> SelectionSets() override;
  std::shared_ptr<host::Blocks> Blocks() override;
  Variable GetVariable(const std::string& name) const override;
  void Export(const std::string& fileName, const std::string& extension, const host::SelectionSet& selection) override;
  std::shared_ptr<host::BlockReference> Import(const std::string& fileName, const Coordinates& insertionPoint,
                                               double scaleFactor) override;
  std::vector<std::shared_ptr<host::Entity>> CopyObjects(const std::vector<std::shared_ptr<host::Entity>>& entities,
                                                         const std::shared_ptr<host::EntityContainer>& owner) override;

  // Saves to the file and takes its name; whoever listens (the document's window) hears of it.
  void SaveAs(const std::filesystem::path& file);
  void SetRenameListener(std::function<void()> listener) { renamed_ = std::move(listener); }
  void Save();  // to the file it was opened from or last saved as
  const std::filesystem::path& FullName() const { return file_; }
  const std::shared_ptr<Drawing>& drawing() const { return drawing_; }
  // What the user should hear of the drawing's load (in Chinese, each naming the file): for
  // the command line and the drawing's window to show once.
  const std::vector<std::string>& LoadMessages() const { return drawing_->loadMessages; }
  void SetView(const View& view) { drawing_->view = view; }
  // Puts another drawing in place of this one (undo): entities and blocks handed out of the old
  // drawing refuse further calls, selection sets start empty; the view stays.
  void ReplaceDrawing(std::shared_ptr<Drawing> drawing);
  kit::LispMachine& Lisp() { return lisp_; }

 private:
  std::shared_ptr<Drawing> drawing_;
  std::string name_;
  std::filesystem::path file_;
  std::shared_ptr<SelectionSetsImpl> selectionSets_;
  kit::LispMachine lisp_;
  std::function<void()> renamed_;
};

}  // namespace bexel::host::embedded
