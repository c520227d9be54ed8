// CadTB: whether the host's last drawing has a top-level window of its own, found by the
// drawing's name among the windows after the host's main window. No error trap: a failing host
// call reaches the caller.
#include "common/error.h"
#include "plugin/cls_bexel.h"
#include "session/session.h"

namespace bexel::plugin {

std::int16_t clsBexel::CadTB(const std::shared_ptr<host::Application>& AObj) {
  if (!AObj) Raise(ErrorNumber::ObjectNotSet);
  auto documents = AObj->Documents();
  const long n = documents->Count() - 1;
  if (n <= 0) return 0;  // fewer than two drawings: no search
  const std::string name = documents->Item(n)->Name();
  return session::Windows().FindWindowAfter(AObj->hwnd(), name) != 0 ? 1 : 0;
}

}  // namespace bexel::plugin
