#pragma once
// What the DLL keeps for the whole process: its instance handle, the count of live objects and
// server locks that DllCanUnloadNow asks for, the user interface its dialogs and messages show
// through, and the platform services the session is given once.
#include "host/automation/windows_headers.h"

#include "forms/ui.h"

namespace bexel::automation_server {

void SetModuleInstance(HINSTANCE instance);
HINSTANCE ModuleInstance();

// Objects and server locks; the DLL may unload when both are 0.
void AddModuleReference();
void ReleaseModuleReference();
bool ModuleInUse();

// The user interface of the process, and the session's registry and desktop, set up on first use.
forms::Ui& ModuleUi();
void PrepareSession();

// At process exit the host's objects may already be gone: the session lets go of them without
// calling them (a normal unload of the DLL still releases them).
void AbandonHostObjects();

}  // namespace bexel::automation_server
