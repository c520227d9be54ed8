#pragma once
// What the DLL keeps for the whole process: its instance handle, the user interface its
// dialogs and messages show through, and the platform services the session is given once.
#include "com/windows_headers.h"

#include "forms/ui.h"

namespace bexel::automation_server {

void SetModuleInstance(HINSTANCE instance);
HINSTANCE ModuleInstance();

// The user interface of the process (the headless scripted one when BEXEL_DIALOG_SCRIPT is
// set, see dialog_script_ui.h), and the session's registry and desktop, set up on first use.
forms::Ui& ModuleUi();
void PrepareSession();

// At process exit the host's objects may already be gone: the session lets go of them without
// calling them (a normal unload of the DLL still releases them).
void AbandonHostObjects();

}  // namespace bexel::automation_server
