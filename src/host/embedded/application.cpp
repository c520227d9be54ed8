/*
 * Keeps the host's list of open drawings in step with one desktop window per drawing, plus a main
 * window whose title names the active drawing. Start builds the application and then opens a first
 * new drawing. Open and New both go through Adopt, which gives the drawing every host command,
 * opens its window, hooks renames and makes it active. documents_ and documentWindows_ are
 * parallel vectors indexed alike, and active_ indexes both; Close erases from both at the same
 * index. The rename listeners and the VisualLISP object hold weak pointers, so they do nothing
 * once the application is gone.
 */
#include "host/embedded/application.h"

#include <algorithm>

#include "common/error.h"
#include "host/embedded/block.h"
#include "host/embedded/refusal.h"
#include "host/embedded/visual_lisp.h"

namespace bexel::host::embedded {
namespace {

// A snapshot of the open documents, taken when Documents() is called: later opens and closes do
// not show in it, while it keeps each listed drawing alive.
class DocumentsImpl final : public host::Documents {
 public:
  explicit DocumentsImpl(std::vector<std::shared_ptr<DocumentImpl>> documents) : documents_(std::move(documents)) {}
  long Count() const override { return static_cast<long>(documents_.size()); }
  std::shared_ptr<host::Document> Item(long index) const override {
    // Negative and too-large indexes are refused here, so the cast below never wraps.
    CheckIndex(index, documents_.size());
    return documents_[static_cast<std::size_t>(index)];
  }

 private:
  std::vector<std::shared_ptr<DocumentImpl>> documents_;
};

}  // namespace

// With no desktop given, a private one is made. The main window opens before any drawing exists,
// so that Adopt can stack the first drawing's window below it.
ApplicationImpl::ApplicationImpl(ApplicationOptions options, std::shared_ptr<DesktopImpl> desktop)
    : options_(std::move(options)), desktop_(desktop ? std::move(desktop) : std::make_shared<DesktopImpl>()) {
  mainWindow_ = desktop_->OpenWindow(kApplicationTitle);
  desktop_->BringToTop(mainWindow_);
  menuGroups_->Add("MERVANE")->AddToolbar("Trabex", "ID_BEXEL", true);
}

std::shared_ptr<ApplicationImpl> ApplicationImpl::Start(ApplicationOptions options,
                                                        std::shared_ptr<DesktopImpl> desktop) {
  auto application = std::make_shared<ApplicationImpl>(std::move(options), std::move(desktop));
  // New runs only after make_shared has finished, because Adopt calls weak_from_this, which is
  // empty inside the constructor; the rename listener and the command setup need the finished
  // object.
  application->New();
  return application;
}

std::shared_ptr<host::Document> ApplicationImpl::ActiveDocument() {
  auto document = Active();
  // Refuses when no drawing is open, where Active would return null.
  if (!document) Refuse("没有打开的图形");
  return document;
}

std::shared_ptr<DocumentImpl> ApplicationImpl::Active() const {
  // active_ is read only while documents_ is non-empty; Close and Adopt keep it within range.
  return documents_.empty() ? nullptr : documents_[active_];
}

std::shared_ptr<host::Documents> ApplicationImpl::Documents() { return std::make_shared<DocumentsImpl>(documents_); }

std::shared_ptr<host::VisualLispApplication> ApplicationImpl::GetInterfaceObject(const std::string& programId) {
  // The version picks the one program id accepted. For example, "15.1" accepts only
  // VL.APPLICATION.1, and the default "16.2" accepts only VL.APPLICATION.16. The match ignores
  // ASCII case because the id is upper-cased first.
  const bool version15 = options_.version.rfind("15", 0) == 0;
  const std::string wanted = version15 ? "VL.APPLICATION.1" : "VL.APPLICATION.16";
  if (UpperAscii(programId) != wanted) Refuse("无法创建对象“" + programId + "”：本程序没有这个接口");
  std::weak_ptr<ApplicationImpl> self = weak_from_this();
  // The object looks up the active drawing on every use, so it follows later activations, and it
  // gets null once the application is destroyed.
  return std::make_shared<VisualLispApplicationImpl>([self] {
    auto application = self.lock();
    return application ? application->Active() : nullptr;
  });
}

void ApplicationImpl::Adopt(std::shared_ptr<DocumentImpl> document) {
  // Commands defined before this drawing existed are replayed, so that every drawing knows every
  // host command.
  for (const auto& [name, run] : commands_) document->Lisp().DefineNativeCommand(name, run);
  // Each drawing's window: a top-level window titled with the drawing's name, below the main window.
  WindowHandle above = documentWindows_.empty() ? mainWindow_ : documentWindows_.back();
  // Each new window stacks below the latest drawing window, and the first one below the main
  // window; this keeps documentWindows_ the same length as documents_.
  documentWindows_.push_back(desktop_->OpenWindow(document->Name(), above));
  std::weak_ptr<ApplicationImpl> self = weak_from_this();
  std::weak_ptr<DocumentImpl> renamed = document;
  // Both captures are weak. The listener lives in the document, so strong pointers would form a
  // cycle that keeps the document and the application alive.
  document->SetRenameListener([self, renamed] {
    auto application = self.lock();
    auto named = renamed.lock();
    if (application && named) application->Renamed(*named);
  });
  documents_.push_back(std::move(document));
  // A newly adopted drawing always becomes the active one.
  active_ = documents_.size() - 1;
  UpdateMainTitle();
}

std::shared_ptr<DocumentImpl> ApplicationImpl::Open(const std::filesystem::path& file) {
  auto document = DocumentImpl::Open(file);
  Adopt(document);
  return document;
}

std::shared_ptr<DocumentImpl> ApplicationImpl::New() {
  // The counter is never decremented, so names are not reused after a close: Drawing1.dxf, then
  // Drawing2.dxf, even if Drawing1.dxf was closed.
  auto document = DocumentImpl::New("Drawing" + std::to_string(++newCount_) + ".dxf");
  Adopt(document);
  return document;
}

// A drawing saved under a new name: its window and the main window show the new name.
void ApplicationImpl::Renamed(const DocumentImpl& document) {
  // The drawing is matched by address because the listener passes a reference; the same index
  // picks its window.
  auto found = std::find_if(documents_.begin(), documents_.end(), [&](const auto& d) { return d.get() == &document; });
  if (found == documents_.end()) return;
  desktop_->SetTitle(documentWindows_[static_cast<std::size_t>(found - documents_.begin())], document.Name());
  UpdateMainTitle();
}

void ApplicationImpl::Close(const std::shared_ptr<DocumentImpl>& document) {
  auto found = std::find(documents_.begin(), documents_.end(), document);
  if (found == documents_.end()) return;
  // Clearing the listener stops the closed drawing from calling back into the application.
  document->SetRenameListener(nullptr);
  auto index = static_cast<std::size_t>(found - documents_.begin());
  desktop_->CloseWindow(documentWindows_[index]);
  documentWindows_.erase(documentWindows_.begin() + static_cast<std::ptrdiff_t>(index));
  documents_.erase(found);
  // Keeps active_ in range. Closing the active third drawing (active_ 2) leaves active_ at 1.
  // Closing the first of three while active_ is 1 also leaves 1, so the next drawing in line
  // becomes the active one.
  active_ = documents_.empty() ? 0 : std::min(active_, documents_.size() - 1);
  UpdateMainTitle();
}

void ApplicationImpl::Activate(const std::shared_ptr<DocumentImpl>& document) {
  auto found = std::find(documents_.begin(), documents_.end(), document);
  // A document that is not open leaves the active one unchanged; the title is refreshed either
  // way.
  if (found != documents_.end()) active_ = static_cast<std::size_t>(found - documents_.begin());
  UpdateMainTitle();
}

void ApplicationImpl::DefineCommand(const std::string& name, std::function<void()> run) {
  // The command is stored so that drawings adopted later also get it. Defining a name twice keeps
  // both entries, and they are replayed in order.
  commands_.emplace_back(name, run);
  for (const auto& document : documents_) document->Lisp().DefineNativeCommand(name, run);
}

void ApplicationImpl::RunCommand(const std::string& name) {
  auto document = Active();
  // Raises an invalid-call error directly, unlike ActiveDocument, which refuses.
  if (!document) throw RuntimeError(ErrorNumber::InvalidCall, "没有打开的图形");
  document->Lisp().RunCommand(name);
}

void ApplicationImpl::UpdateMainTitle() {
  std::string title = kApplicationTitle;
  // For example, an active drawing named Drawing1.dxf gives the title followed by " -
  // [Drawing1.dxf]"; with no drawing open, the bare title is shown.
  if (auto active = Active()) title += " - [" + active->Name() + "]";
  desktop_->SetTitle(mainWindow_, title);
}

}  // namespace bexel::host::embedded
