/*
 * Wires the shared session. The constructor and shouhg38 run under forms::Trap, which reports a
 * failure and returns the fallback value given. gh6ds3g5 and dfhrstas write the session directly.
 */
#include "plugin/cls_bexel.h"

#include "common/paths.h"
#include "forms/error_trap.h"
#include "session/session.h"

namespace bexel::plugin {

clsBexel::clsBexel(forms::Ui& ui) : ui_(ui) {
  forms::Trap(ui_, kMessageTitle, false, [] {
    session::Session().gInstallDir = MakeInstallDir();
    return true;
  });
}

std::int32_t clsBexel::shouhg38(std::shared_ptr<host::Application> AObj, std::int32_t /*an*/,
                                const host::Coordinates& /*pt*/, double /*Ag*/) {
  return forms::Trap(ui_, kMessageTitle, std::int32_t{0}, [&] {
    auto& s = session::Session();
    // The document is read through the application just stored, and model space through that
    // document, so these three steps must stay in this order.
    s.gApp = std::move(AObj);
    s.gDoc = session::App().ActiveDocument();
    s.gModelSpace = session::Doc().ModelSpace();
    return std::int32_t{0};
  });
}

void clsBexel::gh6ds3g5(float A) { session::Session().gDimScale = A; }

bool clsBexel::dfhrstas() {
  auto& s = session::Session();
  // Releases in the reverse order of capture, the text colour first.
  s.gTextColor.reset();
  s.gModelSpace.reset();
  s.gDoc.reset();
  s.gApp.reset();
  return true;
}

}  // namespace bexel::plugin
