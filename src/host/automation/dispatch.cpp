/*
 * Calls members of a host automation object by name: Dispatch holds one counted reference to an
 * IDispatch, and every Get, Put, Call, GetObject and CallObject call goes through Invoke. Invoke
 * asks the object for IDispatchEx on each call and resolves the name to a member id through
 * MemberId. It then passes the arguments in reverse order through DISPPARAMS and invokes the
 * member. Any failure becomes a RuntimeError through RaiseHostError. Object results go through
 * ObjectOf, which passes the reference from the variant to a new Dispatch and refuses a null one.
 */
#include "host/automation/dispatch.h"

#include <dispex.h>

#include <algorithm>
#include <utility>

#include "common/error.h"

namespace bexel::host::automation {
namespace {

// IDispatchEx's interface id (MinGW's uuid library lacks it).
constexpr IID kIDispatchEx = {0xa6ef9860, 0xc720, 0x11d0, {0x93, 0x37, 0x00, 0xa0, 0xc9, 0x0d, 0xca, 0xa9}};

// The host's description of a refused call, or the text of its error number.
[[noreturn]] void RaiseHostError(const std::string& member, HRESULT result, EXCEPINFO& info) {
  // Lets the host fill the description fields lazily, before any of them is read.
  if (info.pfnDeferredFillIn != nullptr) info.pfnDeferredFillIn(&info);
  // The three strings belong to this EXCEPINFO, so they are freed here before the throw, whichever
  // text ends up used.
  std::string description = Narrow(info.bstrDescription);
  ::SysFreeString(info.bstrDescription);
  ::SysFreeString(info.bstrSource);
  ::SysFreeString(info.bstrHelpFile);
  if (description.empty()) {
    wchar_t* text = nullptr;
    // A DISP_E_EXCEPTION with a nonzero scode reports the text of that scode; any other failure
    // reports the text of its own HRESULT.
    const HRESULT code = result == DISP_E_EXCEPTION && info.scode != 0 ? info.scode : result;
    ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    if (text != nullptr) {
      description = Narrow(std::wstring_view(text));
      ::LocalFree(text);
      // System message texts end in a line break, which is trimmed off.
      while (!description.empty() && (description.back() == '\n' || description.back() == '\r')) {
        description.pop_back();
      }
    }
    // Used only when neither the host nor the system gave any text; it names the member that was
    // called.
    if (description.empty()) description = "自动化错误 (" + member + ")";
  }
  throw RuntimeError(ErrorNumber::Automation, description);
}

// The member's id: through IDispatchEx where the object offers it (script objects may answer
// only there), else through IDispatch.
DISPID MemberId(IDispatch* object, IDispatchEx* extended, const std::string& name) {
  std::wstring wide = Widen(name);
  DISPID id = DISPID_UNKNOWN;
  HRESULT result = E_FAIL;
  if (extended != nullptr) {
    BSTR text = ::SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
    // Names are matched case-insensitively here; a failure here, or no IDispatchEx at all, falls
    // through to GetIDsOfNames.
    result = extended->GetDispID(text, fdexNameCaseInsensitive, &id);
    ::SysFreeString(text);
  }
  if (FAILED(result)) {
    // GetIDsOfNames takes non-const name pointers, hence the data of the local wide copy.
    LPOLESTR names[] = {wide.data()};
    result = object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
  }
  // An empty EXCEPINFO, so the error text can only come from the HRESULT.
  EXCEPINFO info{};
  if (FAILED(result)) RaiseHostError(name, result, info);
  return id;
}

}  // namespace

Dispatch::Dispatch(IDispatch* object) : object_(object) {
  if (object_ == nullptr) Raise(ErrorNumber::ObjectNotSet);
  object_->AddRef();
}

Dispatch Dispatch::Adopt(IDispatch* object) {
  if (object == nullptr) Raise(ErrorNumber::ObjectNotSet);
  Dispatch adopted(object);
  object->Release();  // the constructor's reference replaces the caller's
  return adopted;
}

Dispatch::~Dispatch() {
  if (object_ != nullptr) object_->Release();
}

Dispatch::Dispatch(const Dispatch& other) : object_(other.object_) {
  if (object_ != nullptr) object_->AddRef();
}

Dispatch& Dispatch::operator=(const Dispatch& other) {
  // Adding the new reference before releasing the old one keeps self-assignment from freeing the
  // object it still points at.
  if (other.object_ != nullptr) other.object_->AddRef();
  if (object_ != nullptr) object_->Release();
  object_ = other.object_;
  return *this;
}

Variant Dispatch::Invoke(const std::string& name, WORD flags, std::vector<Variant> arguments) const {
  if (object_ == nullptr) Raise(ErrorNumber::ObjectNotSet);
  IDispatchEx* extended = nullptr;
  // IDispatchEx is looked up on every call; the guard below releases it on return and on throw.
  if (FAILED(object_->QueryInterface(kIDispatchEx, reinterpret_cast<void**>(&extended)))) extended = nullptr;
  struct ReleaseExtended {
    IDispatchEx* object;
    ~ReleaseExtended() {
      if (object != nullptr) object->Release();
    }
  } releaseExtended{extended};
  const DISPID id = MemberId(object_, extended, name);

  // Automation passes the arguments last first.
  std::vector<VARIANT> reversed;
  reversed.reserve(arguments.size());
  // The entries are shallow copies: the Variants in arguments keep ownership and outlive the call.
  // Example: arguments (a, b, c) are passed as c, b, a.
  for (auto it = arguments.rbegin(); it != arguments.rend(); ++it) reversed.push_back(*it->get());
  DISPPARAMS parameters{reversed.data(), nullptr, static_cast<UINT>(reversed.size()), 0};
  DISPID putId = DISPID_PROPERTYPUT;
  // A property put must mark its value as the named argument DISPID_PROPERTYPUT, or the host
  // rejects the call.
  if (flags == DISPATCH_PROPERTYPUT) {
    parameters.rgdispidNamedArgs = &putId;
    parameters.cNamedArgs = 1;
  }
  Variant value;
  // A put asks for no result, so the returned value stays empty.
  VARIANT* result = flags == DISPATCH_PROPERTYPUT ? nullptr : value.get();
  EXCEPINFO info{};
  HRESULT status = E_FAIL;
  if (extended != nullptr) {
    status = extended->InvokeEx(id, LOCALE_USER_DEFAULT, flags, &parameters, result, &info, nullptr);
  } else {
    UINT argumentError = 0;
    status = object_->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &parameters, result, &info, &argumentError);
  }
  if (FAILED(status)) RaiseHostError(name, status, info);
  return value;
}

Variant Dispatch::Get(const std::string& name) const { return Invoke(name, DISPATCH_PROPERTYGET, {}); }

Variant Dispatch::Get(const std::string& name, std::vector<Variant> arguments) const {
  // Allowing both flags lets the member answer whether the host exposes it as a property or as a
  // method.
  return Invoke(name, DISPATCH_PROPERTYGET | DISPATCH_METHOD, std::move(arguments));
}

void Dispatch::Put(const std::string& name, Variant value) const {
  std::vector<Variant> arguments;
  arguments.push_back(std::move(value));
  Invoke(name, DISPATCH_PROPERTYPUT, std::move(arguments));
}

Variant Dispatch::Call(const std::string& name, std::vector<Variant> arguments) const {
  return Invoke(name, DISPATCH_METHOD | DISPATCH_PROPERTYGET, std::move(arguments));
}

Dispatch Dispatch::GetObject(const std::string& name) const { return ObjectOf(Get(name)); }

Dispatch Dispatch::CallObject(const std::string& name, std::vector<Variant> arguments) const {
  return ObjectOf(Call(name, std::move(arguments)));
}

// ToDispatch returns an added reference, which Adopt takes over; a null result makes Adopt refuse
// it.
Dispatch ObjectOf(const Variant& value) { return Dispatch::Adopt(ToDispatch(*value.get())); }

}  // namespace bexel::host::automation
