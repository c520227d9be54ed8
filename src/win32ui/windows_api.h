#pragma once
// The Windows headers the front end uses, without the macros that would rename the user
// interface's MessageBox member and the picture painter's DrawText member to their A or W
// forms.
#include <windows.h>
// (after windows.h, which they need)
#include <commctrl.h>
#include <windowsx.h>

#undef MessageBox
#undef DrawText
