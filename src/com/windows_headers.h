#pragma once
// The Windows and automation headers, without the macro that would rename the user interface's
// MessageBox member to MessageBoxA or MessageBoxW.
#include <windows.h>
// (after windows.h, which it needs)
#include <oleauto.h>

#undef MessageBox
