/*
 * Wraps one Drawing for the host interfaces. Model space, blocks and copies are built over the
 * current drawing_ on each call. One SelectionSetsImpl is kept and handed out until the drawing is
 * replaced. Export and Import accept WMF only and map the Windows-style file name before passing
 * it to the metafile code. SaveAs and Save write DXF, and only SaveAs changes the document's file
 * and name and tells the listener.
 */
#include "host/embedded/document.h"

#include "common/paths.h"
#include "host/embedded/block.h"
#include "host/embedded/dxf_reader.h"
#include "host/embedded/dxf_writer.h"
#include "host/embedded/entity_copy.h"
#include "host/embedded/entity_kinds.h"
#include "host/embedded/metafile_exchange.h"
#include "host/embedded/refusal.h"
#include "host/embedded/selection.h"
#include "host/embedded/template_drawing.h"

namespace bexel::host::embedded {

DocumentImpl::DocumentImpl(std::shared_ptr<Drawing> drawing, std::string name, std::filesystem::path file)
    : drawing_(std::move(drawing)),
      name_(std::move(name)),
      file_(std::move(file)),
      selectionSets_(std::make_shared<SelectionSetsImpl>(drawing_)) {}

std::shared_ptr<DocumentImpl> DocumentImpl::New(const std::string& name) {
  return std::make_shared<DocumentImpl>(TemplateDrawing(), name);
}

std::shared_ptr<DocumentImpl> DocumentImpl::Open(const std::filesystem::path& file) {
  return std::make_shared<DocumentImpl>(ReadDxfFile(file), file.filename().string(), file);
}

std::shared_ptr<host::ModelSpace> DocumentImpl::ModelSpace() {
  // The drawing's block 0 serves as model space; at() throws if there are no blocks.
  return std::make_shared<ModelSpaceImpl>(drawing_->Blocks().at(0));
}

std::shared_ptr<host::SelectionSets> DocumentImpl::SelectionSets() { return selectionSets_; }

std::shared_ptr<host::Blocks> DocumentImpl::Blocks() { return std::make_shared<BlocksImpl>(drawing_); }

Variable DocumentImpl::GetVariable(const std::string& name) const {
  const View& view = drawing_->view;
  // Variable names match ignoring ASCII case, and any other name is refused.
  const std::string upper = UpperAscii(name);
  if (upper == "VIEWCTR") return Coordinates{view.centerX, view.centerY, 0};
  if (upper == "VIEWSIZE") return view.height;
  // SCREENSIZE is built from two values, width and height, while VIEWCTR gives three with z as 0.
  if (upper == "SCREENSIZE") return Coordinates{view.screenWidth, view.screenHeight};
  Refuse("系统变量“" + name + "”不存在");
}

void DocumentImpl::Export(const std::string& fileName, const std::string& extension,
                          const host::SelectionSet& selection) {
  // The extension is compared ignoring ASCII case. The file written is named fileName, a dot, then
  // the extension as given.
  if (UpperAscii(extension) != "WMF") Refuse("不支持的输出格式“" + extension + "”");
  auto* set = dynamic_cast<const SelectionSetImpl*>(&selection);
  if (set == nullptr) Refuse("选择集无效");
  set->Count();  // refused for a deleted set
  ExportMetafile(*drawing_, set->Members(), MapWindowsPath(fileName + "." + extension));
}

std::shared_ptr<host::BlockReference> DocumentImpl::Import(const std::string& fileName,
                                                           const Coordinates& insertionPoint, double scaleFactor) {
  const std::string upper = UpperAscii(fileName);
  // Only names of at least four characters ending in ".WMF", in any ASCII case, are accepted.
  if (upper.size() < 4 || upper.compare(upper.size() - 4, 4, ".WMF") != 0) {
    Refuse("不支持输入文件“" + fileName + "”：只能输入 WMF 文件");
  }
  Point3 point = ToPoint(insertionPoint);
  return ImportMetafile(*drawing_, MapWindowsPath(fileName), point, scaleFactor);
}

std::vector<std::shared_ptr<host::Entity>> DocumentImpl::CopyObjects(
    const std::vector<std::shared_ptr<host::Entity>>& entities, const std::shared_ptr<host::EntityContainer>& owner) {
  // A null owner passes no target block to CopyEntities.
  BlockImpl* target = owner ? &ContainerBlock(*drawing_, *owner) : nullptr;
  std::vector<std::shared_ptr<DrawingEntity>> sources;
  sources.reserve(entities.size());
  // dynamic_pointer_cast gives null for an entity that is not a DrawingEntity, and such nulls are
  // passed on as they are.
  for (const auto& entity : entities) sources.push_back(std::dynamic_pointer_cast<DrawingEntity>(entity));
  std::vector<std::shared_ptr<host::Entity>> copies;
  for (const auto& copy : CopyEntities(*drawing_, sources, target)) copies.push_back(copy->Share());
  return copies;
}

void DocumentImpl::ReplaceDrawing(std::shared_ptr<Drawing> drawing) {
  // The old view is carried over before the switch. A fresh selection set collection over the new
  // drawing then replaces the old one.
  drawing->view = drawing_->view;
  drawing_ = std::move(drawing);
  selectionSets_ = std::make_shared<SelectionSetsImpl>(drawing_);
}

void DocumentImpl::SaveAs(const std::filesystem::path& file) {
  SaveDxf(*drawing_, file);
  // The file and name are taken only after SaveDxf returns, and the listener is told after both
  // have changed.
  file_ = file;
  name_ = file.filename().string();
  if (renamed_) renamed_();
}

void DocumentImpl::Save() {
  // A document with no file name yet is refused.
  if (file_.empty()) Refuse("图形还没有文件名，请用另存为");
  SaveDxf(*drawing_, file_);
}

}  // namespace bexel::host::embedded
