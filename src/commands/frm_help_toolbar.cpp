// The help dialog's tool bar option: it shows the host's current state when the dialog loads
// and shows or hides the tool bar when clicked.
#include "commands/frm_help.h"
#include "common/text_ops.h"
#include "session/session.h"

namespace bexel::commands {

// The tool's tool bar: group "MERVANE", tag "ID_BEXEL" (in any case); null when either is missing.
std::shared_ptr<host::Toolbar> frmHelp::FindToolbar() const {
  auto groups = session::App().MenuGroups();
  for (long g = 0; g < groups->Count(); ++g) {
    auto group = groups->Item(g);
    if (ToUpperAscii(group->Name()) != kMenuGroupName) continue;
    auto toolbars = group->Toolbars();
    for (long t = 0; t < toolbars->Count(); ++t) {
      auto toolbar = toolbars->Item(t);
      if (ToUpperAscii(toolbar->TagString()) == kToolbarTag) return toolbar;
    }
    return nullptr;
  }
  return nullptr;
}

void frmHelp::ReadToolbarOption() {
  auto toolbar = FindToolbar();
  if (!toolbar) return;
  auto& option = Chk("chkOpen");
  option.SetTag("1");  // the click this fires must not touch the tool bar
  option.SetValue(toolbar->Visible() ? 1 : 0);
  option.SetTag("");
}

void frmHelp::ToolbarOptionClicked() {
  auto& option = Chk("chkOpen");
  if (option.Tag() == "1") return;
  Trapped([&] {
    auto toolbar = FindToolbar();
    if (!toolbar) return;
    toolbar->SetVisible(option.Value() != 0);
    session::Windows().UpdateWindow(session::App().hwnd());
  });
}

}  // namespace bexel::commands
