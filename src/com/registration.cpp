/*
 * Registers and removes one class under the current user's Software\Classes key. RegisterServer
 * writes six string values: the ProgID key with the class name and CLSID, and the CLSID key with
 * the class name, ProgID, DLL path and apartment threading. If any write fails, UnregisterServer
 * undoes the lot, and that failure's status is returned. UnregisterServer deletes the ProgID tree,
 * then the CLSID tree.
 */
#include "com/registration.h"

#include <string>

namespace bexel::com {
namespace {

const std::wstring kClassesRoot = L"Software\\Classes\\";

// Writes the default value (or `name`) of a key under HKEY_CURRENT_USER.
LONG SetValue(const std::wstring& key, const wchar_t* name, const std::wstring& value) {
  // Creates the key when it is missing or opens it, then writes one string value; it returns the
  // status of the first call that fails.
  HKEY handle = nullptr;
  LONG status = ::RegCreateKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE,
                                  nullptr, &handle, nullptr);
  if (status != ERROR_SUCCESS) return status;
  // The byte count includes the terminating null: "Apartment" has 9 characters, so the call writes
  // 10 x 2 = 20 bytes.
  status = ::RegSetValueExW(handle, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                            static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
  ::RegCloseKey(handle);
  return status;
}

std::wstring ModulePath(HINSTANCE module) {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    // A length equal to the buffer size may mean the path was cut off, so the buffer doubles (260,
    // 520, ...) until the length is shorter; a length of 0 is a failure and yields an empty path.
    const DWORD length = ::GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

}  // namespace

HRESULT RegisterServer(HINSTANCE module, const ClassIdentity& identity) {
  const std::wstring path = ModulePath(module);
  if (path.empty()) return HRESULT_FROM_WIN32(::GetLastError());
  const std::wstring progId = kClassesRoot + identity.progId;
  const std::wstring clsid = kClassesRoot + L"CLSID\\" + identity.clsidText;
  const struct {
    std::wstring key;
    const wchar_t* name;
    std::wstring value;
  } values[] = {
      {progId, nullptr, identity.className},        {progId + L"\\CLSID", nullptr, identity.clsidText},
      {clsid, nullptr, identity.className},         {clsid + L"\\ProgID", nullptr, identity.progId},
      {clsid + L"\\InprocServer32", nullptr, path}, {clsid + L"\\InprocServer32", L"ThreadingModel", L"Apartment"},
  };
  for (const auto& value : values) {
    if (const LONG status = SetValue(value.key, value.name, value.value); status != ERROR_SUCCESS) {
      UnregisterServer(identity);
      return HRESULT_FROM_WIN32(status);
    }
  }
  return S_OK;
}

HRESULT UnregisterServer(const ClassIdentity& identity) {
  const std::wstring progId = kClassesRoot + identity.progId;
  const std::wstring clsid = kClassesRoot + L"CLSID\\" + identity.clsidText;
  for (const std::wstring& key : {progId, clsid}) {
    const LONG status = ::RegDeleteTreeW(HKEY_CURRENT_USER, key.c_str());
    // A key that does not exist counts as already removed; any other failure stops at once, and
    // any later key stays in place.
    if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND) return HRESULT_FROM_WIN32(status);
    ::RegDeleteKeyW(HKEY_CURRENT_USER, key.c_str());
  }
  return S_OK;
}

}  // namespace bexel::com
