#include "automation_server/module.h"

#include <atomic>
#include <memory>

#include "automation_server/win32_ui.h"
#include "host/automation/platform_services.h"
#include "session/session.h"

namespace bexel::automation_server {
namespace {

HINSTANCE gInstance = nullptr;
std::atomic<long> gReferences{0};

}  // namespace

void SetModuleInstance(HINSTANCE instance) { gInstance = instance; }
HINSTANCE ModuleInstance() { return gInstance; }

void AddModuleReference() { ++gReferences; }
void ReleaseModuleReference() { --gReferences; }
bool ModuleInUse() { return gReferences.load() != 0; }

forms::Ui& ModuleUi() {
  static Win32Ui ui;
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
