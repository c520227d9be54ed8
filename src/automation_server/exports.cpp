// The entry points of an in-process automation server.
#include "com/windows_headers.h"

#include "automation_server/bexel_object.h"
#include "automation_server/class_ids.h"
#include "automation_server/module.h"
#include "com/class_factory.h"
#include "com/com_object.h"
#include "com/registration.h"

using namespace bexel::automation_server;
using namespace bexel::com;

extern "C" {

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
  if (reason == DLL_PROCESS_ATTACH) {
    // The handle is kept so DllRegisterServer can pass it to RegisterServer.
    SetModuleInstance(instance);
    ::DisableThreadLibraryCalls(instance);
  }
  // On detach, a non-null reserved means the process is ending rather than the DLL being unloaded.
  if (reason == DLL_PROCESS_DETACH && reserved != nullptr) AbandonHostObjects();  // the process ends
  return TRUE;
}

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** object) {
  if (object == nullptr) return E_POINTER;
  *object = nullptr;
  // Only the clsBexel class id is served.
  if (!IsEqualCLSID(clsid, kClsid)) return CLASS_E_CLASSNOTAVAILABLE;
  IClassFactory* factory = NewClassFactory(&NewBexelObject);
  if (factory == nullptr) return E_OUTOFMEMORY;
  const HRESULT result = factory->QueryInterface(iid, object);
  // Dropping the factory's creation reference leaves only the reference QueryInterface gave the
  // caller.
  factory->Release();
  return result;
}

// While anything still holds a module reference, the DLL reports that it cannot be unloaded.
STDAPI DllCanUnloadNow() { return ModuleReferences::InUse() ? S_FALSE : S_OK; }

STDAPI DllRegisterServer() { return RegisterServer(ModuleInstance(), kBexelClass); }

STDAPI DllUnregisterServer() { return UnregisterServer(kBexelClass); }

}  // extern "C"
