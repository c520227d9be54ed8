#pragma once
// The per-user registration of a class (HKEY_CURRENT_USER\Software\Classes), so that no
// administrator is needed: the programmatic identifier with its class identifier, and the
// class identifier with the DLL as its in-process server (apartment threaded).
#include "com/windows_headers.h"

namespace bexel::com {

// A class as the registry names it.
struct ClassIdentity {
  const wchar_t* progId;
  const wchar_t* className;
  const wchar_t* clsidText;
};

HRESULT RegisterServer(HINSTANCE module, const ClassIdentity& identity);
HRESULT UnregisterServer(const ClassIdentity& identity);

}  // namespace bexel::com
