#pragma once
// The file unattended runs (tests under wine) log their message boxes to, named by the
// environment variable BEXEL_MESSAGE_LOG: one UTF-8 line "<icon>|<text>" per box.
#include <string_view>

#include "forms/ui.h"

namespace bexel::win32ui {

// Whether the variable names a file.
bool MessageLogRequested();
// Appends the box to the file; a file that cannot be written raises the path/file access error.
void LogMessage(forms::MessageIcon icon, std::string_view text);

}  // namespace bexel::win32ui
