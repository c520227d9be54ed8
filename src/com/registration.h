#pragma once
// The per-user registration of a class (HKEY_CURRENT_USER\Software\Classes), so that no
// administrator is needed: the programmatic identifier with its class identifier, and the
// class identifier with the DLL as its in-process server (apartment threaded).
#include "host/automation/windows_headers.h"

#include "automation_server/class_ids.h"

namespace bexel::automation_server {

HRESULT RegisterServer(HINSTANCE module, const ClassIdentity& identity);
HRESULT UnregisterServer(const ClassIdentity& identity);

}  // namespace bexel::automation_server
