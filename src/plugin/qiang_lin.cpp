// QiangLin: the purlin gusset-plate dialog as the loader opens it.
#include <cmath>

#include "common/numbers.h"
#include "forms/error_trap.h"
#include "plugin/cls_bexel.h"
#include "purlin/frm_qt.h"
#include "session/session.h"

namespace bexel::plugin {
namespace {

// Twips per pixel: the host reports its window in pixels, while the dialog's size and position are
// in twips.
constexpr int kTwips = 15;

// Centres the dialog (twips) on the host window (pixels).
void CentreOnHost(forms::Form& dialog, const host::Application& app) {
  // Example: a host window at left 100 with width 800 and a dialog 6000 twips wide gives 1500 +
  // 0.5 · (12000 − 6000) = 4500.
  const double left = kTwips * app.WindowLeft() + 0.5 * (kTwips * app.Width() - dialog.Width());
  const double top = kTwips * app.WindowTop() + 0.5 * (kTwips * app.Height() - dialog.Height());
  dialog.Move(CLng(left), CLng(top), dialog.Width(), dialog.Height());
}

}  // namespace

std::string clsBexel::QiangLin(std::shared_ptr<host::Application> AObj, double ZiGao, const std::string& strSet,
                               std::int32_t n) {
  return forms::Trap(ui_, kMessageTitle, std::string{}, [&] {
    session::SessionState& state = session::Session();
    // The session is captured here as in shouhg38, so the dialog can reach the document and model
    // space.
    state.gApp = std::move(AObj);
    state.gDoc = session::App().ActiveDocument();
    state.gModelSpace = session::Doc().ModelSpace();
    state.gBaseCount = n;
    state.gResult.clear();
    state.gPurlinSet = strSet;
    purlin::frmQT dialog(ui_);
    // The dialog is loaded before it is centred, so its width and height are available.
    dialog.Load();
    CentreOnHost(dialog, session::App());
    // Set after Load, with ZiGao converted by CInt.
    state.gPurlinTextHeight = CInt(ZiGao);
    dialog.ShowModal();
    // Whatever the dialog left in gResult; gResult was cleared above, so a cancel gives "".
    return state.gResult;
  });
}

}  // namespace bexel::plugin
