// The entry points of TrabexHost.dll, the in-process server of "Trabex.Host": the application
// object of the host server, for loader scripts that test the component against a real drawing.
#include "com/windows_headers.h"

#include "com/class_factory.h"
#include "com/com_object.h"
#include "com/registration.h"
#include "host/stand_in/remote_object.h"

using namespace bexel::com;

namespace {

HINSTANCE gInstance = nullptr;

// {3D8E2A61-94C7-4F0B-B1D5-6A2F9C7E4B13}
constexpr CLSID kHostClsid = {0x3d8e2a61, 0x94c7, 0x4f0b, {0xb1, 0xd5, 0x6a, 0x2f, 0x9c, 0x7e, 0x4b, 0x13}};
constexpr ClassIdentity kHostClass{L"Trabex.Host", L"TrabexHost", L"{3D8E2A61-94C7-4F0B-B1D5-6A2F9C7E4B13}"};

}  // namespace

extern "C" {

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID /*reserved*/) {
  if (reason == DLL_PROCESS_ATTACH) {
    gInstance = instance;
    ::DisableThreadLibraryCalls(instance);
  }
  return TRUE;
}

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** object) {
  if (object == nullptr) return E_POINTER;
  *object = nullptr;
  if (!IsEqualCLSID(clsid, kHostClsid)) return CLASS_E_CLASSNOTAVAILABLE;
  IClassFactory* factory = NewClassFactory(&bexel::host::stand_in::NewHostApplication);
  if (factory == nullptr) return E_OUTOFMEMORY;
  const HRESULT result = factory->QueryInterface(iid, object);
  factory->Release();
  return result;
}

STDAPI DllCanUnloadNow() { return ModuleReferences::InUse() ? S_FALSE : S_OK; }

STDAPI DllRegisterServer() { return RegisterServer(gInstance, kHostClass); }

STDAPI DllUnregisterServer() { return UnregisterServer(kHostClass); }

}  // extern "C"
