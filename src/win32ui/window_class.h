#pragma once
// The window classes of the front end, registered once per process in the module that holds
// this code (the DLL or a program).
#include "win32ui/windows_api.h"

namespace bexel::win32ui {

// The module this code was linked into.
HINSTANCE ThisModule();

// Registers a class with double clicks, the arrow cursor and no background of its own the
// first time; later calls do nothing. Returns the class name.
const wchar_t* EnsureWindowClass(const wchar_t* name, WNDPROC proc);

}  // namespace bexel::win32ui
