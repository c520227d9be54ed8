/*
 * Owns and converts automation VARIANTs. Variant holds one VARIANT with copy, move and Release,
 * the From functions build variants from native values, and the To functions read them back. Each
 * To path first follows by-reference variants through Dereferenced. It then either coerces the
 * value through Changed or walks a one-dimensional array through ForEachElement. Conversion
 * failures raise Overflow or TypeMismatch errors, and allocation failures throw std::bad_alloc.
 */
#include "host/automation/variant.h"

#include <utility>

#include "common/error.h"

namespace bexel::host::automation {

Variant::Variant(const Variant& other) {
  ::VariantInit(&value_);
  // value_ is initialised first, so it is a valid empty value even when the copy fails, which is
  // reported as an overflow error.
  if (FAILED(::VariantCopy(&value_, const_cast<VARIANT*>(&other.value_)))) Raise(ErrorNumber::Overflow);
}

Variant& Variant::operator=(const Variant& other) {
  if (this != &other) {
    // Copying first leaves *this unchanged if the copy throws; the move assignment then clears the
    // old value.
    Variant copy(other);
    *this = std::move(copy);
  }
  return *this;
}

// The source is left empty, so only one Variant ever clears the value.
Variant::Variant(Variant&& other) noexcept : value_(other.value_) { ::VariantInit(&other.value_); }

Variant& Variant::operator=(Variant&& other) noexcept {
  if (this != &other) {
    ::VariantClear(&value_);
    value_ = other.value_;
    ::VariantInit(&other.value_);
  }
  return *this;
}

VARIANT Variant::Release() {
  // The caller now owns the raw VARIANT and must clear it; this Variant is left empty.
  VARIANT out = value_;
  ::VariantInit(&value_);
  return out;
}

// A null BSTR reads as empty. The length comes from SysStringLen, so embedded nulls are kept.
std::string Narrow(BSTR text) { return text ? Narrow(std::wstring_view(text, ::SysStringLen(text))) : std::string(); }

namespace {

BSTR NewBstr(std::string_view utf8) {
  const std::wstring wide = Widen(utf8);
  BSTR text = ::SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
  if (text == nullptr) throw std::bad_alloc();
  return text;
}

// The value converted to `type`, or the matching error.
Variant Changed(const VARIANT& value, VARTYPE type) {
  Variant out;
  // By-reference variants are followed first, so the conversion works on the value they point at.
  const HRESULT result = ::VariantChangeType(out.get(), const_cast<VARIANT*>(&Dereferenced(value)), 0, type);
  // Overflow gets its own error, for example 70000 converted to a 16-bit integer; every other
  // failure is a type mismatch.
  if (result == DISP_E_OVERFLOW) Raise(ErrorNumber::Overflow);
  if (FAILED(result)) Raise(ErrorNumber::TypeMismatch);
  return out;
}

// The one-dimensional array a value holds, or the type-mismatch error.
SAFEARRAY* ArrayOf(const VARIANT& value) {
  const VARIANT& v = Dereferenced(value);
  if ((V_VT(&v) & VT_ARRAY) == 0) Raise(ErrorNumber::TypeMismatch);
  // Accepts a held array or a by-reference one, but only with a single dimension.
  SAFEARRAY* array = (V_VT(&v) & VT_BYREF) ? *V_ARRAYREF(&v) : V_ARRAY(&v);
  if (array == nullptr || ::SafeArrayGetDim(array) != 1) Raise(ErrorNumber::TypeMismatch);
  return array;
}

// Each element of a one-dimensional array as a variant, in index order.
template <class Visit>
void ForEachElement(const VARIANT& value, Visit visit) {
  SAFEARRAY* array = ArrayOf(value);
  VARTYPE type = VT_EMPTY;
  if (FAILED(::SafeArrayGetVartype(array, &type))) Raise(ErrorNumber::TypeMismatch);
  LONG lower = 0;
  // If the bound queries fail, lower 0 and upper -1 make the loop run zero times; bounds 1..3 give
  // three elements.
  LONG upper = -1;
  ::SafeArrayGetLBound(array, 1, &lower);
  ::SafeArrayGetUBound(array, 1, &upper);
  for (LONG i = lower; i <= upper; ++i) {
    Variant element;
    if (type == VT_VARIANT) {
      // A variant element is copied whole into element.
      if (FAILED(::SafeArrayGetElement(array, &i, element.get()))) Raise(ErrorNumber::TypeMismatch);
    } else {
      // A typed element is read into the matching member of a variant of that type.
      VARIANT& v = *element.get();
      if (type == VT_BSTR) {
        BSTR text = nullptr;
        // The string comes back as a copy, which element then holds.
        if (FAILED(::SafeArrayGetElement(array, &i, &text))) Raise(ErrorNumber::TypeMismatch);
        V_VT(&v) = VT_BSTR;
        V_BSTR(&v) = text;
      } else if (type == VT_R8 || type == VT_R4 || type == VT_I4 || type == VT_I2 || type == VT_UI1 ||
                 type == VT_BOOL) {
        V_VT(&v) = type;
        // Numeric and boolean elements are copied into the union's first byte onward, which all
        // its members share; the tag set above says how to read them.
        if (FAILED(::SafeArrayGetElement(array, &i, &V_UI1(&v)))) Raise(ErrorNumber::TypeMismatch);
      } else {
        Raise(ErrorNumber::TypeMismatch);
      }
    }
    visit(*element.get());
  }
}

}  // namespace

Variant FromString(std::string_view utf8) {
  Variant out;
  V_VT(out.get()) = VT_BSTR;
  V_BSTR(out.get()) = NewBstr(utf8);
  return out;
}

Variant FromDouble(double value) {
  Variant out;
  V_VT(out.get()) = VT_R8;
  V_R8(out.get()) = value;
  return out;
}

Variant FromLong(long value) {
  Variant out;
  V_VT(out.get()) = VT_I4;
  V_I4(out.get()) = value;
  return out;
}

Variant FromBool(bool value) {
  Variant out;
  V_VT(out.get()) = VT_BOOL;
  V_BOOL(out.get()) = value ? VARIANT_TRUE : VARIANT_FALSE;
  return out;
}

Variant FromCoordinates(const Coordinates& values) {
  // A zero-based double array, so {1, 2, 0} fills indices 0, 1 and 2.
  SAFEARRAY* array = ::SafeArrayCreateVector(VT_R8, 0, static_cast<ULONG>(values.size()));
  if (array == nullptr) throw std::bad_alloc();
  for (LONG i = 0; i < static_cast<LONG>(values.size()); ++i) {
    double element = values[static_cast<std::size_t>(i)];
    ::SafeArrayPutElement(array, &i, &element);
  }
  Variant out;
  V_VT(out.get()) = VT_ARRAY | VT_R8;
  V_ARRAY(out.get()) = array;
  return out;
}

Variant FromStrings(const std::vector<std::string>& values) {
  SAFEARRAY* array = ::SafeArrayCreateVector(VT_BSTR, 0, static_cast<ULONG>(values.size()));
  if (array == nullptr) throw std::bad_alloc();
  Variant out;
  V_VT(out.get()) = VT_ARRAY | VT_BSTR;
  V_ARRAY(out.get()) = array;  // owned from here on
  for (LONG i = 0; i < static_cast<LONG>(values.size()); ++i) {
    // Each string goes in as a temporary BSTR, freed once the array has made its copy.
    BSTR text = NewBstr(values[static_cast<std::size_t>(i)]);
    const HRESULT result = ::SafeArrayPutElement(array, &i, text);  // copies the string
    ::SysFreeString(text);
    if (FAILED(result)) throw std::bad_alloc();
  }
  return out;
}

Variant FromDispatch(IDispatch* object) {
  Variant out;
  V_VT(out.get()) = VT_DISPATCH;
  V_DISPATCH(out.get()) = object;
  // The variant takes its own reference, so the caller keeps its own.
  if (object != nullptr) object->AddRef();
  return out;
}

const VARIANT& Dereferenced(const VARIANT& value) {
  const VARIANT* v = &value;
  while (V_VT(v) == (VT_BYREF | VT_VARIANT) && V_VARIANTREF(v) != nullptr) v = V_VARIANTREF(v);
  return *v;
}

std::string ToString(const VARIANT& value) { return Narrow(V_BSTR(Changed(value, VT_BSTR).get())); }
double ToDouble(const VARIANT& value) { return V_R8(Changed(value, VT_R8).get()); }
float ToFloat(const VARIANT& value) { return V_R4(Changed(value, VT_R4).get()); }
long ToLong(const VARIANT& value) { return V_I4(Changed(value, VT_I4).get()); }
short ToShort(const VARIANT& value) { return V_I2(Changed(value, VT_I2).get()); }
// Any value other than VARIANT_FALSE counts as true.
bool ToBool(const VARIANT& value) { return V_BOOL(Changed(value, VT_BOOL).get()) != VARIANT_FALSE; }

Coordinates ToCoordinates(const VARIANT& value) {
  Coordinates values;
  // Each element is coerced to double, so an integer element 3 gives 3.0.
  ForEachElement(value, [&](const VARIANT& element) { values.push_back(ToDouble(element)); });
  return values;
}

std::vector<std::string> ToStrings(const VARIANT& value) {
  std::vector<std::string> values;
  ForEachElement(value, [&](const VARIANT& element) { values.push_back(ToString(element)); });
  return values;
}

IDispatch* ToDispatch(const VARIANT& value) {
  const VARIANT& v = Dereferenced(value);
  IDispatch* object = nullptr;
  switch (V_VT(&v)) {
    case VT_EMPTY:
    // Empty and Null give a null pointer, which ObjectOf refuses.
    case VT_NULL: return nullptr;
    case VT_DISPATCH: object = V_DISPATCH(&v); break;
    case VT_BYREF | VT_DISPATCH: object = *V_DISPATCHREF(&v); break;
    case VT_UNKNOWN:
    case VT_BYREF | VT_UNKNOWN: {
      // IUnknown values are asked for IDispatch; QueryInterface has already added the reference,
      // so this branch returns directly.
      IUnknown* unknown = V_VT(&v) == VT_UNKNOWN ? V_UNKNOWN(&v) : *V_UNKNOWNREF(&v);
      if (unknown == nullptr) return nullptr;
      if (FAILED(unknown->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&object)))) {
        Raise(ErrorNumber::TypeMismatch);
      }
      return object;
    }
    default: Raise(ErrorNumber::TypeMismatch);
  }
  // The direct cases add a reference here, so the caller owns one reference to any non-null
  // result.
  if (object != nullptr) object->AddRef();
  return object;
}

}  // namespace bexel::host::automation
