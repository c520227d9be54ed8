// DaKong: the bolt-hole dialog as the loader opens it.
#include <string>
#include <vector>

#include "boltholes/bolt_record.h"
#include "boltholes/frm_da_kong.h"
#include "common/text_ops.h"
#include "forms/error_trap.h"
#include "plugin/cls_bexel.h"
#include "session/session.h"

namespace bexel::plugin {

std::vector<std::string> clsBexel::DaKong() {
  return forms::Trap(ui_, kMessageTitle, std::vector<std::string>{}, [&] {
    session::SessionState& state = session::Session();
    // Clearing first means a dialog closed without writing a record gives an empty vector instead
    // of a previous call's record.
    state.gResult.clear();
    boltholes::frmDaKong dialog(ui_);
    dialog.ShowModal();
    if (state.gResult.empty()) return std::vector<std::string>{};
    // Each field of the record becomes one element, split at the bolt record separator.
    return SplitText(state.gResult, boltholes::kRecordSeparator);
  });
}

}  // namespace bexel::plugin
