/*
 * A class factory for the one class: CreateInstance builds an object with the stored function and
 * hands back the interface asked for, and LockServer adds to or takes from the module count.
 */
#include "com/class_factory.h"

#include <new>

#include "com/com_object.h"

namespace bexel::com {
namespace {

class ClassFactory final : public ComObject<ClassFactory, IClassFactory> {
 public:
  explicit ClassFactory(MakeObject make) : ComObject(IID_IClassFactory), make_(make) {}

  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** object) override {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    if (outer != nullptr) return CLASS_E_NOAGGREGATION;
    IDispatch* made = nullptr;
    try {
      made = make_();
    } catch (...) {
      return E_FAIL;
    }
    if (made == nullptr) return E_OUTOFMEMORY;
    // QueryInterface adds its own reference on success, so Release drops the creator's one; on
    // failure the object is deleted, and on success the caller holds the only reference.
    const HRESULT result = made->QueryInterface(iid, object);
    made->Release();
    return result;
  }
  HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override {
    if (lock) {
      ModuleReferences::Add();
    } else {
      ModuleReferences::Release();
    }
    return S_OK;
  }

 private:
  MakeObject make_;
};

}  // namespace

IClassFactory* NewClassFactory(MakeObject make) { return new (std::nothrow) ClassFactory(make); }

}  // namespace bexel::com
