#pragma once
// The Windows and automation headers, without the macro that would rename the user interface's
// MessageBox member to MessageBoxA or MessageBoxW.
#include <oleauto.h>
#include <windows.h>

#undef MessageBox
