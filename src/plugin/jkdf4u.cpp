// jkdf4u: the member dialog as the loader opens it.
#include <string>
#include <vector>

#include "common/text_ops.h"
#include "forms/error_trap.h"
#include "plugin/cls_bexel.h"
#include "plugin/module_state.h"
#include "session/session.h"

namespace bexel::plugin {
namespace {

std::vector<std::string> SplitResult(const std::string& result) {
  // An empty result, as a cancel leaves it, gives no elements, so it is not split.
  if (result.empty()) return {};
  return SplitText(result, kFieldSeparator);
}

}  // namespace

std::vector<std::string> clsBexel::jkdf4u(const std::optional<host::TrueColor>& Col, float Sc, const std::string& La,
                                          const std::string& s) {
  return forms::Trap(ui_, kMessageTitle, std::vector<std::string>{}, [&] {
    session::SessionState& state = session::Session();
    // The colour, scale and layer are stored before the dialog is obtained so that the texts it
    // writes use this call's values.
    state.gTextColor = Col;
    state.gTextScale = Sc;
    state.gTextLayer = La;
    state.gResult.clear();
    // May return the dialog that "屏幕选取" only hid, together with its state.
    member::Form1& dialog = MemberDialog(ui_);
    // Applied before ShowModal, because the modal call blocks until the dialog closes.
    if (!s.empty()) dialog.JiShiGX(s);
    dialog.ShowModal();
    return SplitResult(state.gResult);
  });
}

}  // namespace bexel::plugin
