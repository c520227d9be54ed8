#pragma once
// What the plug-in keeps for the whole process besides the session values: the member dialog.
// Like the session it is shared by every instance of clsBexel. A dialog that "屏幕选取" only
// hid is found again with all its state; one that was unloaded is replaced by a fresh one.
#include "forms/ui.h"
#include "member/form1.h"

namespace bexel::plugin {

// The member dialog still loaded, or a new one (not yet loaded) that shows its messages
// through `ui`.
member::Form1& MemberDialog(forms::Ui& ui);

// Tests: a clean session (session::ResetSession) and no dialog.
void ResetModuleState();

}  // namespace bexel::plugin
