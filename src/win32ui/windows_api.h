#pragma once
// The Windows headers the front end uses, without the macro that would rename the user
// interface's MessageBox member to MessageBoxA or MessageBoxW.
#include <windows.h>
// (after windows.h, which they need)
#include <commctrl.h>
#include <windowsx.h>

#undef MessageBox
