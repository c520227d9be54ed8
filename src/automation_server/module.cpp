#include "automation_server/module.h"

#include <memory>

#include "automation_server/dialog_script_ui.h"
#include "host/automation/platform_services.h"
#include "session/session.h"
#include "win32ui/win32_ui.h"

namespace bexel::automation_server {
namespace {

HINSTANCE gInstance = nullptr;

}  // namespace

void SetModuleInstance(HINSTANCE instance) { gInstance = instance; }
HINSTANCE ModuleInstance() { return gInstance; }

forms::Ui& ModuleUi() {
  if (DialogScriptRequested()) {
    static DialogScriptUi scripted;
    return scripted;
  }
  static win32ui::Win32Ui ui;
  return ui;
}

void PrepareSession() {
  static host::automation::WindowsRegistry registry;
  static host::automation::WindowsDesktop desktop;
  session::SessionState& state = session::Session();
  if (state.gRegistry == nullptr) state.gRegistry = &registry;
  if (state.gDesktop == nullptr) state.gDesktop = &desktop;
}

void AbandonHostObjects() {
  session::SessionState& state = session::Session();
  // Moved into a holder that is never freed, so no Release reaches a script engine or host
  // that the process has torn down already.
  auto* abandoned = new session::SessionState;
  abandoned->gApp = std::move(state.gApp);
  abandoned->gDoc = std::move(state.gDoc);
  abandoned->gModelSpace = std::move(state.gModelSpace);
}

}  // namespace bexel::automation_server
