/*
 * Exposes clsBexel through IDispatch by late binding only: GetIDsOfNames maps a name, compared
 * without regard to case, to its place from 1 in DispatchMethods(), and Invoke checks that id, the
 * call flags and the argument count before running that entry's call on the object's own clsBexel.
 * Whatever the call throws becomes an HRESULT. An ArgumentMismatch names the argument, a
 * RuntimeError puts its number in the control facility and its description in EXCEPINFO, and any
 * other exception gives E_FAIL. NewBexelObject prepares the session before each object is made.
 */
#include "automation_server/bexel_object.h"

#include <cwctype>
#include <exception>
#include <new>
#include <string>

#include "automation_server/class_ids.h"
#include "automation_server/dispatch_methods.h"
#include "automation_server/module.h"
#include "com/com_object.h"
#include "common/error.h"
#include "forms/ui.h"
#include "host/automation/variant.h"

namespace bexel::automation_server {
namespace {

// The error numbers a component raises reach automation callers in the control facility.
HRESULT ErrorCode(ErrorNumber number) {
  // Only the low 16 bits of the number fit; for example number 13 gives 0x800A000D (error
  // severity, facility 10, code 13).
  return MAKE_HRESULT(SEVERITY_ERROR, FACILITY_CONTROL, static_cast<unsigned>(number) & 0xFFFF);
}

void FillException(EXCEPINFO* info, HRESULT code, const std::string& description) {
  // A caller may pass no EXCEPINFO; the error then reaches it through the HRESULT alone.
  if (info == nullptr) return;
  *info = EXCEPINFO{};
  info->bstrSource = ::SysAllocString(kProgId);
  const std::wstring text = host::automation::Widen(description);
  info->bstrDescription = ::SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  info->scode = code;
}

// Compares character by character with towlower; the loop stops at the shorter string's end, so
// the final test makes a prefix a mismatch ("DaKo" against "DaKong" leaves 'n' against '\0').
bool SameName(const wchar_t* a, const wchar_t* b) {
  for (; *a != L'\0' && *b != L'\0'; ++a, ++b) {
    if (std::towlower(*a) != std::towlower(*b)) return false;
  }
  return *a == *b;
}

class BexelObject final : public com::ComObject<BexelObject, IDispatch> {
 public:
  BexelObject() : ComObject(IID_IDispatch), bexel_(ModuleUi()) {}

  // No type information: callers bind by name.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    if (count == nullptr) return E_POINTER;
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT /*index*/, LCID /*locale*/, ITypeInfo** info) override {
    if (info != nullptr) *info = nullptr;
    return DISP_E_BADINDEX;
  }

  // Method names compare without regard to case; the methods take no named arguments.
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID /*iid*/, LPOLESTR* names, UINT count, LCID /*locale*/,
                                          DISPID* ids) override {
    if (names == nullptr || ids == nullptr) return E_POINTER;
    HRESULT result = S_OK;
    // Every requested id starts as DISPID_UNKNOWN, so names after the first stay unknown; only
    // names[0], the member name, is looked up.
    for (UINT i = 0; i < count; ++i) ids[i] = DISPID_UNKNOWN;
    if (count == 0) return S_OK;
    const auto methods = DispatchMethods();
    for (std::size_t m = 0; m < methods.size(); ++m) {
      // The id is the table index plus one, so the first entry gets 1 and 0 is never handed out.
      if (SameName(names[0], methods[m].name)) ids[0] = static_cast<DISPID>(m + 1);
    }
    // A second name means a named argument, which the methods do not take, so the call fails even
    // when the member name was found.
    if (ids[0] == DISPID_UNKNOWN || count > 1) result = DISP_E_UNKNOWNNAME;
    return result;
  }

  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID /*iid*/, LCID /*locale*/, WORD flags, DISPPARAMS* parameters,
                                   VARIANT* result, EXCEPINFO* exception, UINT* argumentError) override {
    const auto methods = DispatchMethods();
    // Refuses ids that GetIDsOfNames could not have given, such as 0 or one past the table's end.
    if (id < 1 || static_cast<std::size_t>(id) > methods.size()) return DISP_E_MEMBERNOTFOUND;
    // Both a method call and a property get run the method, so a caller may read an argument-free
    // method like a property; property puts are refused.
    if ((flags & (DISPATCH_METHOD | DISPATCH_PROPERTYGET)) == 0) return DISP_E_MEMBERNOTFOUND;
    const DispatchMethod& method = methods[static_cast<std::size_t>(id - 1)];
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    // Null parameters are treated as a call with no arguments.
    const DISPPARAMS& given = parameters != nullptr ? *parameters : none;
    if (given.cNamedArgs != 0) return DISP_E_NONAMEDARGS;
    // The count must match exactly; no method has optional arguments.
    if (given.cArgs != method.argumentCount) return DISP_E_BADPARAMCOUNT;
    try {
      host::automation::Variant value = method.call(bexel_, CallArguments(given));
      // The result's contents are handed to the caller, who then owns them.
      if (result != nullptr) *result = value.Release();
      return S_OK;
    } catch (const ArgumentMismatch& mismatch) {
      // The position counts from the last argument, as DISPPARAMS orders them.
      if (argumentError != nullptr) *argumentError = mismatch.position;
      return DISP_E_TYPEMISMATCH;
    } catch (const RuntimeError& error) {
      FillException(exception, ErrorCode(error.number()), error.description());
    } catch (const std::bad_alloc&) {
      return E_OUTOFMEMORY;
    } catch (const std::exception& error) {
      FillException(exception, E_FAIL, error.what());
    } catch (...) {
      FillException(exception, E_FAIL, "未知错误");
    }
    // Every error that was written into EXCEPINFO ends here.
    return DISP_E_EXCEPTION;
  }

 private:
  plugin::clsBexel bexel_;
};

}  // namespace

IDispatch* NewBexelObject() {
  PrepareSession();
  // The session is prepared before the object is built; a failed allocation gives null, which the
  // class factory reports as E_OUTOFMEMORY.
  return new (std::nothrow) BexelObject();
}

}  // namespace bexel::automation_server
