/*
 * Keeps one member dialog for the process in a function-local static, shared by every clsBexel
 * instance.
 */
#include "plugin/module_state.h"

#include <memory>

#include "session/session.h"

namespace bexel::plugin {
namespace {

std::unique_ptr<member::Form1>& Dialog() {
  static std::unique_ptr<member::Form1> dialog;
  return dialog;
}

}  // namespace

member::Form1& MemberDialog(forms::Ui& ui) {
  std::unique_ptr<member::Form1>& dialog = Dialog();
  // A dialog that was never made, or one that has been unloaded, is replaced; one that is still
  // loaded is returned as it is.
  if (!dialog || !dialog->IsLoaded()) dialog = std::make_unique<member::Form1>(ui);
  return *dialog;
}

void ResetModuleState() {
  Dialog().reset();
  session::ResetSession();
}

}  // namespace bexel::plugin
