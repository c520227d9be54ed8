/*
 * Writes each message box to the file named by BEXEL_MESSAGE_LOG instead of showing it. LogFile
 * reads the variable again on every call, so MessageLogRequested and LogMessage always follow its
 * current value. An unset or empty variable turns logging off.
 */
#include "win32ui/message_log.h"

#include "win32ui/windows_api.h"

#include <string>

#include "common/error.h"

namespace bexel::win32ui {
namespace {

// None, and any value outside the enumeration, fall through to "none".
const char* IconName(forms::MessageIcon icon) {
  switch (icon) {
    case forms::MessageIcon::Critical: return "critical";
    case forms::MessageIcon::Question: return "question";
    case forms::MessageIcon::Exclamation: return "exclamation";
    case forms::MessageIcon::Information: return "information";
    case forms::MessageIcon::None: break;
  }
  return "none";
}

std::wstring LogFile() {
  // With a null buffer the call returns the size needed, terminating null included. Zero means the
  // variable is unset or empty.
  const DWORD size = ::GetEnvironmentVariableW(L"BEXEL_MESSAGE_LOG", nullptr, 0);
  if (size == 0) return {};
  std::wstring file(size, L'\0');
  // The second call returns the count without the terminator, so the resize drops the trailing
  // null that the first size made room for.
  file.resize(::GetEnvironmentVariableW(L"BEXEL_MESSAGE_LOG", file.data(), size));
  return file;
}

}  // namespace

bool MessageLogRequested() { return !LogFile().empty(); }

void LogMessage(forms::MessageIcon icon, std::string_view text) {
  const std::wstring file = LogFile();
  if (file.empty()) return;
  // OPEN_ALWAYS creates the file for the first box, and with FILE_APPEND_DATA each write goes to
  // the end, after the earlier lines.
  const HANDLE handle = ::CreateFileW(file.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) Raise(ErrorNumber::PathFileAccess);
  const std::string bytes = std::string(IconName(icon)) + "|" + std::string(text) + "\r\n";
  DWORD written = 0;
  const BOOL ok = ::WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  ::CloseHandle(handle);
  if (!ok || written != bytes.size()) Raise(ErrorNumber::PathFileAccess);
}

}  // namespace bexel::win32ui
