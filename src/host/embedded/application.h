#pragma once
// The embedded host application: its open drawings, its main window and one window per
// drawing on a desktop, its menu groups, its VisualLISP object and the user's registry.
#include <memory>
#include <string>
#include <vector>

#include "host/embedded/desktop.h"
#include "host/embedded/document.h"
#include "host/embedded/menu_groups.h"
#include "host/embedded/user_registry.h"
#include "host/interfaces/application.h"
#include "host/interfaces/command_set.h"

namespace bexel::host::embedded {

inline constexpr const char* kApplicationTitle = "Trabex 绘图主机";

struct ApplicationOptions {
  std::string version = "16.2";                         // "15..." selects the VisualLISP object of version 15
  long left = 0, top = 0, width = 1280, height = 1024;  // main window, pixels
};

class ApplicationImpl final : public host::Application,
                              public host::CommandSet,
                              public std::enable_shared_from_this<ApplicationImpl> {
 public:
  // Starts with one new drawing from the template and the menu group "MERVANE" with its tool
  // bar "Trabex" (tag "ID_BEXEL", visible).
  static std::shared_ptr<ApplicationImpl> Start(ApplicationOptions options = {},
                                                std::shared_ptr<DesktopImpl> desktop = nullptr);

  std::shared_ptr<host::Document> ActiveDocument() override;
  std::shared_ptr<host::Documents> Documents() override;
  std::string Version() const override { return options_.version; }
  WindowHandle hwnd() const override { return mainWindow_; }
  long Width() const override { return options_.width; }
  long Height() const override { return options_.height; }
  long WindowLeft() const override { return options_.left; }
  long WindowTop() const override { return options_.top; }
  std::shared_ptr<host::MenuGroups> MenuGroups() override { return menuGroups_; }
  std::shared_ptr<host::VisualLispApplication> GetInterfaceObject(const std::string& programId) override;

  // Opens a DXF file (or a new drawing) and makes it the active document.
  std::shared_ptr<DocumentImpl> Open(const std::filesystem::path& file);
  std::shared_ptr<DocumentImpl> New();
  void Close(const std::shared_ptr<DocumentImpl>& document);
  void Activate(const std::shared_ptr<DocumentImpl>& document);
  std::shared_ptr<DocumentImpl> Active() const;
  const std::vector<std::shared_ptr<DocumentImpl>>& OpenDocuments() const { return documents_; }

  // A command of the host itself (every drawing's LISP machine knows it).
  void DefineCommand(const std::string& name, std::function<void()> run) override;
  // Runs a command of the active drawing by its full name or a LISP alias.
  void RunCommand(const std::string& name) override;

  const std::shared_ptr<DesktopImpl>& desktop() const { return desktop_; }
  const std::shared_ptr<MenuGroupsImpl>& menuGroups() const { return menuGroups_; }
  UserRegistry& registry() { return registry_; }

  ApplicationImpl(ApplicationOptions options, std::shared_ptr<DesktopImpl> desktop);

 private:
  void Adopt(std::shared_ptr<DocumentImpl> document);
  void Renamed(const DocumentImpl& document);
  void UpdateMainTitle();

  ApplicationOptions options_;
  std::shared_ptr<DesktopImpl> desktop_;
  WindowHandle mainWindow_ = 0;
  std::shared_ptr<MenuGroupsImpl> menuGroups_ = std::make_shared<MenuGroupsImpl>();
  std::vector<std::shared_ptr<DocumentImpl>> documents_;
  std::vector<WindowHandle> documentWindows_;
  std::size_t active_ = 0;
  long newCount_ = 0;
  std::vector<std::pair<std::string, std::function<void()>>> commands_;
  UserRegistry registry_;
};

}  // namespace bexel::host::embedded
