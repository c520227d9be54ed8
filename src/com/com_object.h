#pragma once
// What every COM object of an in-process server shares: the reference count that deletes the
// object at its last Release, QueryInterface for IUnknown and the one interface it implements,
// and the DLL's count of live objects and server locks that DllCanUnloadNow asks for (one count
// per DLL: each DLL links its own copy of this header's variable).
#include "com/windows_headers.h"

#include <atomic>

namespace bexel::com {

class ModuleReferences {
 public:
  static void Add() { ++count_; }
  static void Release() { --count_; }
  static bool InUse() { return count_.load() != 0; }

 private:
  static inline std::atomic<long> count_{0};
};

// COM interfaces have no virtual destructor: Release deletes the object as its own type.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
template <class Derived, class Interface>
class ComObject : public Interface {
 public:
  explicit ComObject(const IID& iid) : iid_(iid) { ModuleReferences::Add(); }
  ComObject(const ComObject&) = delete;
  ComObject& operator=(const ComObject&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (object == nullptr) return E_POINTER;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, iid_)) {
      *object = static_cast<Interface*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(::InterlockedIncrement(&references_)); }
  ULONG STDMETHODCALLTYPE Release() override {
    const LONG left = ::InterlockedDecrement(&references_);
    if (left == 0) delete static_cast<Derived*>(this);
    return static_cast<ULONG>(left);
  }

 protected:
  ~ComObject() { ModuleReferences::Release(); }

 private:
  const IID& iid_;
  LONG references_ = 1;  // the creator's
};
#pragma GCC diagnostic pop

}  // namespace bexel::com
