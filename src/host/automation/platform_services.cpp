/*
 * Implements the registry and desktop services over Win32. Every registry call works under
 * HKEY_CURRENT_USER, and keys are closed by the scoped Key holder. Registry failures are raised as
 * path/file access errors carrying the system's text. Desktop calls walk and search the top-level
 * windows, passing window handles as numbers.
 */
#include "host/automation/platform_services.h"

#include "com/windows_headers.h"

#include "common/error.h"
#include "host/automation/variant.h"

namespace bexel::host::automation {
namespace {

// A registry key closed when it goes out of scope.
class Key {
 public:
  Key() = default;
  // Closes only a key that was actually opened, so a failed open leaves nothing to close.
  ~Key() {
    if (key_ != nullptr) ::RegCloseKey(key_);
  }
  Key(const Key&) = delete;
  Key& operator=(const Key&) = delete;
  // out() exposes the slot for the registry calls that fill it.
  HKEY* out() { return &key_; }
  HKEY get() const { return key_; }

 private:
  HKEY key_ = nullptr;
};

[[noreturn]] void RaiseRegistryError(LONG status) {
  wchar_t* text = nullptr;
  ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                   static_cast<DWORD>(status), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  // The error is described by the system text for the status with trailing line breaks trimmed;
  // when there is no text, the fallback carries the status number.
  std::string description = text != nullptr ? Narrow(std::wstring_view(text)) : std::string();
  if (text != nullptr) ::LocalFree(text);
  while (!description.empty() && (description.back() == '\n' || description.back() == '\r')) description.pop_back();
  if (description.empty()) description = "注册表错误 " + std::to_string(status);
  throw RuntimeError(ErrorNumber::PathFileAccess, description);
}

// Window handles travel as numbers; this pair converts through LONG_PTR, so a handle survives the
// round trip unchanged.
HWND HandleOf(WindowHandle window) { return reinterpret_cast<HWND>(static_cast<LONG_PTR>(window)); }
WindowHandle NumberOf(HWND window) { return static_cast<WindowHandle>(reinterpret_cast<LONG_PTR>(window)); }

std::string TitleOf(HWND window) {
  const int length = ::GetWindowTextLengthW(window);
  // The extra character leaves room for the terminator GetWindowTextW writes. The string is then
  // cut to the count actually copied, so a failed read gives an empty title.
  std::wstring title(static_cast<std::size_t>(length) + 1, L'\0');
  const int copied = ::GetWindowTextW(window, title.data(), length + 1);
  title.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
  return Narrow(title);
}

}  // namespace

bool WindowsRegistry::KeyExists(const std::string& key) const {
  Key opened;
  // A key that cannot be opened for reading, for whatever reason, counts as absent.
  return ::RegOpenKeyExW(HKEY_CURRENT_USER, Widen(key).c_str(), 0, KEY_READ, opened.out()) == ERROR_SUCCESS;
}

void WindowsRegistry::CreateKey(const std::string& key) {
  Key created;
  // Creates the key, or opens it if it already exists, so an existing key is not an error.
  const LONG status = ::RegCreateKeyExW(HKEY_CURRENT_USER, Widen(key).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                        KEY_WRITE, nullptr, created.out(), nullptr);
  if (status != ERROR_SUCCESS) RaiseRegistryError(status);
}

std::optional<std::string> WindowsRegistry::ReadString(const std::string& key, const std::string& valueName) const {
  const std::wstring wideKey = Widen(key);
  const std::wstring wideName = Widen(valueName);
  DWORD size = 0;
  // The first call only measures the value in bytes. A missing value, or one that is not a string,
  // gives nullopt.
  if (::RegGetValueW(HKEY_CURRENT_USER, wideKey.c_str(), wideName.c_str(), RRF_RT_REG_SZ, nullptr, nullptr, &size) !=
      ERROR_SUCCESS) {
    return std::nullopt;
  }
  // Example: 12 bytes give 7 characters, one of them spare for the terminator. A failure of the
  // second call is also reported as nullopt.
  std::wstring value(size / sizeof(wchar_t) + 1, L'\0');
  size = static_cast<DWORD>(value.size() * sizeof(wchar_t));
  if (::RegGetValueW(HKEY_CURRENT_USER, wideKey.c_str(), wideName.c_str(), RRF_RT_REG_SZ, nullptr, value.data(),
                     &size) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  // Cuts at the first null, dropping the terminator and the spare character.
  value.resize(wcsnlen(value.c_str(), value.size()));
  return Narrow(value);
}

void WindowsRegistry::WriteString(const std::string& key, const std::string& valueName, const std::string& value) {
  Key created;
  // The key is created if it is missing before the value is written.
  LONG status = ::RegCreateKeyExW(HKEY_CURRENT_USER, Widen(key).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE,
                                  nullptr, created.out(), nullptr);
  if (status != ERROR_SUCCESS) RaiseRegistryError(status);
  const std::wstring wide = Widen(value);
  // The byte count includes the terminator, so "ab" is written as 3 × 2 = 6 bytes.
  status =
      ::RegSetValueExW(created.get(), Widen(valueName).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(wide.c_str()),
                       static_cast<DWORD>((wide.size() + 1) * sizeof(wchar_t)));
  if (status != ERROR_SUCCESS) RaiseRegistryError(status);
}

std::vector<std::string> WindowsDesktop::TopLevelWindowTitles() const {
  std::vector<std::string> titles;
  // Walks the top-level windows from the first one, collecting every title, empty ones included.
  for (HWND window = ::FindWindowExW(nullptr, nullptr, nullptr, nullptr); window != nullptr;
       window = ::FindWindowExW(nullptr, window, nullptr, nullptr)) {
    titles.push_back(TitleOf(window));
  }
  return titles;
}

WindowHandle WindowsDesktop::FindWindowAfter(WindowHandle after, const std::string& title) const {
  // An after value of 0 starts the search at the first top-level window; a result of 0 means no
  // matching window was found.
  return NumberOf(::FindWindowExW(nullptr, HandleOf(after), nullptr, Widen(title).c_str()));
}

// True when UpdateWindow reports success.
bool WindowsDesktop::UpdateWindow(WindowHandle window) { return ::UpdateWindow(HandleOf(window)) != 0; }

}  // namespace bexel::host::automation
