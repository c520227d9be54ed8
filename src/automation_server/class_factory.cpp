/*
 * A COM class factory that counts its own references and holds a module reference for as long as
 * it lives, so the DLL stays loaded while a factory exists or while LockServer holds it.
 * CreateInstance refuses aggregation, makes a new object, and hands back the requested interface
 * through QueryInterface, dropping the object's creation reference afterwards.
 */
#include "automation_server/class_factory.h"

#include <new>

#include "automation_server/bexel_object.h"
#include "automation_server/module.h"

namespace bexel::automation_server {
namespace {

// COM interfaces have no virtual destructor: an object deletes itself in Release.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
class ClassFactory final : public IClassFactory {
 public:
  // Each factory counts as a module user from construction to destruction.
  ClassFactory() { AddModuleReference(); }
  ~ClassFactory() { ReleaseModuleReference(); }
  ClassFactory(const ClassFactory&) = delete;
  ClassFactory& operator=(const ClassFactory&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (object == nullptr) return E_POINTER;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IClassFactory)) {
      *object = static_cast<IClassFactory*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(::InterlockedIncrement(&references_)); }
  ULONG STDMETHODCALLTYPE Release() override {
    const LONG left = ::InterlockedDecrement(&references_);
    // The last Release deletes the factory; the count returned comes from the interlocked result,
    // since the member is gone after delete.
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
  }

  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** object) override {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    if (outer != nullptr) return CLASS_E_NOAGGREGATION;
    IDispatch* made = nullptr;
    try {
      // No exception may cross the COM boundary, so any throw while making the object becomes
      // E_FAIL.
      made = NewBexelObject();
    } catch (...) {
      return E_FAIL;
    }
    if (made == nullptr) return E_OUTOFMEMORY;
    const HRESULT result = made->QueryInterface(iid, object);
    // The new object starts with one reference; releasing it after QueryInterface leaves only the
    // caller's reference on success, and destroys the object when the interface is not supported.
    made->Release();
    return result;
  }
  HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override {
    if (lock) {
      // A lock pins the module just as a live factory does; each lock needs a matching unlock.
      AddModuleReference();
    } else {
      ReleaseModuleReference();
    }
    return S_OK;
  }

 private:
  // Starts at 1: that reference belongs to whoever called NewClassFactory.
  LONG references_ = 1;
};

#pragma GCC diagnostic pop

}  // namespace

IClassFactory* NewClassFactory() { return new (std::nothrow) ClassFactory(); }

}  // namespace bexel::automation_server
