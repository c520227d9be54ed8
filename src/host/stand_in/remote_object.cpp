/*
 * Turns the host server's numbered objects into IDispatch proxies so that automation callers can
 * use them by late binding. GetIDsOfNames gives each member name a dispatch id from one table
 * shared by every proxy. Invoke turns the id back into the name, converts the caller's variants
 * into wire values, sends the call through CallHost, and converts the result and any by-reference
 * outputs back into variants. When a proxy hands out an object, a new proxy is made for that
 * object's number. Destroying a proxy asks the server to release the number it holds.
 */
#include "host/stand_in/remote_object.h"

#include <cwctype>
#include <exception>
#include <mutex>
#include <new>
#include <string>
#include <vector>

#include "com/com_object.h"
#include "common/error.h"
#include "host/automation/variant.h"
#include "host/stand_in/host_connection.h"
#include "host/stand_in/object_model_ids.h"

namespace bexel::host::stand_in {
namespace {

using com::ComObject;
using host::automation::Narrow;
using host::automation::Variant;
using host::automation::Widen;

// {5C0F5D0E-7A51-4D8B-9A3B-2E6C1F0B7D41}: asks a dispatch object whether it is one of ours.
constexpr IID kRemoteObjectIid = {0x5c0f5d0e, 0x7a51, 0x4d8b, {0x9a, 0x3b, 0x2e, 0x6c, 0x1f, 0x0b, 0x7d, 0x41}};

// Member names by dispatch id (from 1), lower case; one table for every object.
class MemberNames {
 public:
  // The name is lowered before the lookup, so "Count" and "COUNT" get the same id. Ids are
  // positions in the table plus one, in the order names are first asked for: the first name ever
  // seen is 1, and 0 is never handed out.
  DISPID Id(const wchar_t* name) {
    std::wstring lower(name);
    for (wchar_t& ch : lower) ch = static_cast<wchar_t>(std::towlower(ch));
    const std::lock_guard lock(mutex_);
    for (std::size_t i = 0; i < names_.size(); ++i) {
      if (names_[i] == lower) return static_cast<DISPID>(i + 1);
    }
    // Both vectors grow together, so an index is valid in originals_ exactly when it is valid in
    // names_. The table only grows.
    names_.push_back(lower);
    originals_.emplace_back(name);
    return static_cast<DISPID>(names_.size());
  }
  // Gives back the spelling of the first caller that asked for the id. If "Count" came first and
  // "COUNT" later, both get 1, and Name(1) yields "Count". Ids outside 1..size answer false.
  bool Name(DISPID id, std::string& name) {
    const std::lock_guard lock(mutex_);
    if (id < 1 || static_cast<std::size_t>(id) > names_.size()) return false;
    name = Narrow(originals_[static_cast<std::size_t>(id - 1)]);
    return true;
  }

 private:
  // Guards both vectors, because proxies on different threads may look names up at the same time.
  std::mutex mutex_;
  std::vector<std::wstring> names_;
  std::vector<std::wstring> originals_;
};

// One table for the whole process. It is created on first use, so every proxy agrees on each id.
MemberNames& Names() {
  static MemberNames names;
  return names;
}

// Thrown by the conversions when an argument cannot go on the wire. Invoke turns it into
// DISP_E_TYPEMISMATCH.
struct BadArgument {};

bool IsNumber(const WireValue& v) {
  return std::holds_alternative<std::int16_t>(v) || std::holds_alternative<std::int32_t>(v) ||
         std::holds_alternative<double>(v);
}

// Only valid for values IsNumber accepts, because anything else reaches std::get<double>.
double NumberOf(const WireValue& v) {
  if (const auto* s = std::get_if<std::int16_t>(&v)) return *s;
  if (const auto* l = std::get_if<std::int32_t>(&v)) return *l;
  return std::get<double>(v);
}

// Null becomes ObjectRef{} (id 0, Nothing). A non-null object must answer the private IID with its
// number; any other dispatch object is refused as BadArgument.
ObjectRef RefOf(IUnknown* object) {
  if (object == nullptr) return ObjectRef{};
  void* ours = nullptr;
  if (FAILED(object->QueryInterface(kRemoteObjectIid, &ours)) || ours == nullptr) throw BadArgument{};
  const ObjectRef ref = *static_cast<const ObjectRef*>(ours);
  return ref;
}

WireValue ToWire(const VARIANT& given);

// An array of the caller: typed arrays keep their type; an array of variants becomes the one
// type all its elements share (numbers: 16-bit integers when all are, else doubles).
WireValue ArrayToWire(SAFEARRAY* array) {
  // Only one-dimensional arrays are taken. A matrix or a null array is refused.
  if (array == nullptr || ::SafeArrayGetDim(array) != 1) throw BadArgument{};
  VARTYPE type = VT_EMPTY;
  if (FAILED(::SafeArrayGetVartype(array, &type))) throw BadArgument{};
  LONG lower = 0;
  // These start as an empty range (0..-1), so if the bound calls fail the loop reads no elements.
  LONG upper = -1;
  ::SafeArrayGetLBound(array, 1, &lower);
  ::SafeArrayGetUBound(array, 1, &upper);
  std::vector<WireValue> items;
  // Runs from the array's own lower bound, which need not be 0.
  for (LONG i = lower; i <= upper; ++i) {
    Variant element;
    VARIANT& v = *element.get();
    if (type == VT_VARIANT) {
      if (FAILED(::SafeArrayGetElement(array, &i, &v))) throw BadArgument{};
    } else if (type == VT_BSTR) {
      BSTR text = nullptr;
      if (FAILED(::SafeArrayGetElement(array, &i, &text))) throw BadArgument{};
      V_VT(&v) = VT_BSTR;
      V_BSTR(&v) = text;
    } else if (type == VT_DISPATCH || type == VT_UNKNOWN) {
      IDispatch* object = nullptr;
      if (FAILED(::SafeArrayGetElement(array, &i, &object))) throw BadArgument{};
      V_VT(&v) = VT_DISPATCH;
      V_DISPATCH(&v) = object;
    } else if (type == VT_R8 || type == VT_R4 || type == VT_I4 || type == VT_I2 || type == VT_UI1 || type == VT_BOOL) {
      V_VT(&v) = type;
      // The element is read straight into the variant's value union, which is tagged with the
      // array's element type. The union is large enough for any of these types.
      if (FAILED(::SafeArrayGetElement(array, &i, &V_UI1(&v)))) throw BadArgument{};
    } else {
      throw BadArgument{};
    }
    items.push_back(ToWire(v));
  }
  // With no elements to inspect, the array's declared type picks the result, and any other type
  // gives an empty Doubles.
  if (items.empty()) {
    if (type == VT_BSTR) return Strings{};
    if (type == VT_I2) return Shorts{};
    if (type == VT_DISPATCH || type == VT_UNKNOWN) return Objects{};
    return Doubles{};
  }
  const auto all = [&](auto test) {
    for (const WireValue& item : items) {
      if (!test(item)) return false;
    }
    return true;
  };
  // The checks go from narrowest to widest. Texts and objects need every element to share that
  // kind, and any mix of kinds falls through to the number test or the refusal.
  if (!items.empty() && all([](const WireValue& v) { return std::holds_alternative<std::string>(v); })) {
    Strings texts;
    for (WireValue& item : items) texts.push_back(std::move(std::get<std::string>(item)));
    return texts;
  }
  if (!items.empty() && all([](const WireValue& v) { return std::holds_alternative<ObjectRef>(v); })) {
    Objects objects;
    for (const WireValue& item : items) objects.push_back(std::get<ObjectRef>(item));
    return objects;
  }
  // Example: a variant array holding 1 and 2 as VT_I2 becomes Shorts {1, 2}. The test on the array
  // type keeps typed arrays of floating values out of this branch.
  if (!items.empty() && all([](const WireValue& v) { return std::holds_alternative<std::int16_t>(v); }) &&
      type != VT_R8 && type != VT_R4) {
    Shorts shorts;
    for (const WireValue& item : items) shorts.push_back(std::get<std::int16_t>(item));
    return shorts;
  }
  // Example: the variants 1 (VT_I2) and 2.5 (VT_R8) become Doubles {1.0, 2.5}, and a VT_I4 element
  // also lands here.
  if (all(IsNumber)) {
    Doubles numbers;
    for (const WireValue& item : items) numbers.push_back(NumberOf(item));
    return numbers;
  }
  // Reached by mixes such as a text and a number, or by elements that are not numbers, such as
  // booleans.
  throw BadArgument{};
}

// Works on the variant after Dereferenced, and also handles the by-reference forms of the common
// types itself.
WireValue ToWire(const VARIANT& given) {
  const VARIANT& v = host::automation::Dereferenced(given);
  const VARTYPE type = V_VT(&v);
  // A by-reference array is followed to the array it points at.
  if ((type & VT_ARRAY) != 0) return ArrayToWire((type & VT_BYREF) ? *V_ARRAYREF(&v) : V_ARRAY(&v));
  switch (type) {
    case VT_EMPTY:
    case VT_NULL: return std::monostate{};
    case VT_ERROR: return Missing{};
    // Any value other than VARIANT_FALSE counts as true, so both -1 and 1 read as true.
    case VT_BOOL: return V_BOOL(&v) != VARIANT_FALSE;
    case VT_BYREF | VT_BOOL: return *V_BOOLREF(&v) != VARIANT_FALSE;
    // A byte widens to a 16-bit integer, so it takes the same path as VT_I2.
    case VT_UI1: return static_cast<std::int16_t>(V_UI1(&v));
    case VT_I2: return V_I2(&v);
    case VT_BYREF | VT_I2: return *V_I2REF(&v);
    case VT_I4: return static_cast<std::int32_t>(V_I4(&v));
    case VT_BYREF | VT_I4: return static_cast<std::int32_t>(*V_I4REF(&v));
    case VT_BSTR: return Narrow(V_BSTR(&v));
    case VT_BYREF | VT_BSTR: return Narrow(*V_BSTRREF(&v));
    // Dispatch and unknown pointers are treated alike. Both must be proxies made here (or null).
    case VT_DISPATCH:
    case VT_UNKNOWN: return RefOf(V_UNKNOWN(&v));
    case VT_BYREF | VT_DISPATCH:
    case VT_BYREF | VT_UNKNOWN: return RefOf(*V_UNKNOWNREF(&v));
    default: break;
  }
  // Every other scalar type (VT_R4, VT_R8, currency, dates and the rest) goes through the system's
  // conversion to double. One that does not convert is refused as BadArgument.
  Variant number;
  if (FAILED(::VariantChangeType(number.get(), const_cast<VARIANT*>(&v), 0, VT_R8))) throw BadArgument{};
  return V_R8(number.get());
}

// Builds a zero-based array of the given element type with one slot per item. The array is
// attached to the result before it is filled, and put writes each slot.
template <class Item, class Put>
Variant ArrayOf(VARTYPE type, const std::vector<Item>& items, Put put) {
  SAFEARRAY* array = ::SafeArrayCreateVector(type, 0, static_cast<ULONG>(items.size()));
  if (array == nullptr) throw std::bad_alloc();
  Variant out;
  V_VT(out.get()) = VT_ARRAY | type;
  V_ARRAY(out.get()) = array;
  for (LONG i = 0; i < static_cast<LONG>(items.size()); ++i) put(array, i, items[static_cast<std::size_t>(i)]);
  return out;
}

Variant FromWire(const WireValue& value);

// A failed put is reported as bad_alloc, which Invoke answers with E_OUTOFMEMORY.
void PutVariant(SAFEARRAY* array, LONG i, const Variant& element) {
  if (FAILED(::SafeArrayPutElement(array, &i, const_cast<VARIANT*>(element.get())))) throw std::bad_alloc();
}

// Points and vertex lists come as arrays of doubles, as the host hands them out; the other
// arrays as arrays of variants.
Variant FromWire(const WireValue& value) {
  namespace au = host::automation;
  if (const auto* b = std::get_if<bool>(&value)) return au::FromBool(*b);
  if (const auto* s = std::get_if<std::int16_t>(&value)) {
    Variant out;
    V_VT(out.get()) = VT_I2;
    V_I2(out.get()) = *s;
    return out;
  }
  if (const auto* l = std::get_if<std::int32_t>(&value)) return au::FromLong(*l);
  if (const auto* d = std::get_if<double>(&value)) return au::FromDouble(*d);
  if (const auto* text = std::get_if<std::string>(&value)) return au::FromString(*text);
  // Id 0 becomes a null dispatch (Nothing). Any other id gets a new proxy, so handing out the same
  // object twice yields two proxies for one number.
  if (const auto* ref = std::get_if<ObjectRef>(&value)) {
    Variant out;
    V_VT(out.get()) = VT_DISPATCH;
    V_DISPATCH(out.get()) = nullptr;
    if (ref->id != 0) {
      V_DISPATCH(out.get()) = NewRemoteObject(ref->id);
      if (V_DISPATCH(out.get()) == nullptr) throw std::bad_alloc();
    }
    return out;
  }
  if (const auto* numbers = std::get_if<Doubles>(&value)) return au::FromCoordinates(*numbers);
  // Texts, shorts and objects go out as arrays of variants and not as typed arrays, so a VBScript
  // caller can index them.
  if (const auto* texts = std::get_if<Strings>(&value)) {
    return ArrayOf(VT_VARIANT, *texts,
                   [](SAFEARRAY* a, LONG i, const std::string& t) { PutVariant(a, i, au::FromString(t)); });
  }
  if (const auto* shorts = std::get_if<Shorts>(&value)) {
    return ArrayOf(VT_VARIANT, *shorts, [](SAFEARRAY* a, LONG i, std::int16_t s) { PutVariant(a, i, FromWire(s)); });
  }
  if (const auto* objects = std::get_if<Objects>(&value)) {
    return ArrayOf(VT_VARIANT, *objects, [](SAFEARRAY* a, LONG i, ObjectRef r) { PutVariant(a, i, FromWire(r)); });
  }
  // A missing value uses the standard automation mark for an omitted optional argument.
  if (std::holds_alternative<Missing>(value)) {
    Variant out;
    V_VT(out.get()) = VT_ERROR;
    V_ERROR(out.get()) = DISP_E_PARAMNOTFOUND;
    return out;
  }
  // An empty wire value becomes an empty variant.
  return Variant();
}

// Does nothing when the caller passed no EXCEPINFO. Otherwise the structure is reset first, so
// that fields not set here are zero. The description is the host's text widened from UTF-8.
void FillException(EXCEPINFO* info, const std::string& description) {
  if (info == nullptr) return;
  *info = EXCEPINFO{};
  info->bstrSource = ::SysAllocString(L"Trabex.Host");
  const std::wstring text = Widen(description);
  info->bstrDescription = ::SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  info->scode = MAKE_HRESULT(SEVERITY_ERROR, FACILITY_CONTROL, static_cast<unsigned>(ErrorNumber::Automation));
}

// Holds only the server's object number. Every member call is answered by the server.
class RemoteObject final : public ComObject<RemoteObject, IDispatch> {
 public:
  explicit RemoteObject(std::uint32_t id) : ComObject(IID_IDispatch), ref_{id} {}
  // Tells the server the number is no longer held, so the object there lives as long as this
  // proxy.
  ~RemoteObject() { ReleaseOnHost(ref_.id); }
  RemoteObject(const RemoteObject&) = delete;
  RemoteObject& operator=(const RemoteObject&) = delete;

  // The private IID answers with a pointer to ref_, not with an interface. RefOf reads the number
  // from that pointer when a proxy comes back as an argument.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    // Not a COM interface: the object's number, for the arguments that pass our objects back.
    if (object != nullptr && IsEqualIID(iid, kRemoteObjectIid)) {
      *object = &ref_;
      return S_OK;
    }
    return ComObject::QueryInterface(iid, object);
  }

  // With no type information, callers have to bind late, through GetIDsOfNames and Invoke.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    if (count == nullptr) return E_POINTER;
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT /*index*/, LCID /*locale*/, ITypeInfo** info) override {
    if (info != nullptr) *info = nullptr;
    return DISP_E_BADINDEX;
  }
  // Only the member name gets an id. Named-parameter names are marked unknown, and
  // DISP_E_UNKNOWNNAME is reported when any are given, so named arguments are not supported.
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID /*iid*/, LPOLESTR* names, UINT count, LCID /*locale*/,
                                          DISPID* ids) override {
    if (names == nullptr || ids == nullptr) return E_POINTER;
    if (count == 0) return S_OK;
    ids[0] = Names().Id(names[0]);
    for (UINT i = 1; i < count; ++i) ids[i] = DISPID_UNKNOWN;
    return count > 1 ? DISP_E_UNKNOWNNAME : S_OK;
  }

  // Builds one Request, sends it and maps the Response back. Host refusals become DISP_E_EXCEPTION
  // with the host's text, and conversion failures become DISP_E_TYPEMISMATCH.
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID /*iid*/, LCID /*locale*/, WORD flags, DISPPARAMS* parameters,
                                   VARIANT* result, EXCEPINFO* exception, UINT* argumentError) override {
    // DISPID_VALUE keeps the empty default-member name. Any other id must come from GetIDsOfNames,
    // or the call answers DISP_E_MEMBERNOTFOUND.
    Request request{ref_.id, CallKind::Get, kDefaultMember, {}};
    if (id != DISPID_VALUE && !Names().Name(id, request.member)) return DISP_E_MEMBERNOTFOUND;
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    const DISPPARAMS& given = parameters != nullptr ? *parameters : none;
    // A property write must carry exactly one argument, named DISPID_PROPERTYPUT, which is how
    // automation passes the new value.
    const bool put = (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0;
    if (put) {
      if (given.cNamedArgs != 1 || given.rgdispidNamedArgs[0] != DISPID_PROPERTYPUT || given.cArgs != 1) {
        return DISP_E_BADPARAMCOUNT;
      }
      request.kind = CallKind::Put;
    } else if (given.cNamedArgs != 0) {
      return DISP_E_NONAMEDARGS;
    }
    // Automation hands the arguments over last first.
    for (UINT i = given.cArgs; i-- > 0;) {
      // Walking from the last slot down restores the caller's order. With three arguments,
      // rgvarg[2] becomes arguments[0].
      try {
        request.arguments.push_back(ToWire(given.rgvarg[i]));
      } catch (const BadArgument&) {
        // The position reported is the rgvarg index, which counts from the last argument.
        if (argumentError != nullptr) *argumentError = i;
        return DISP_E_TYPEMISMATCH;
      }
    }
    try {
      // Arguments are fully converted before anything reaches the server, so a bad argument never
      // leads to a call.
      const Response response = CallHost(request);
      if (!response.ok) {
        FillException(exception, response.error);
        return DISP_E_EXCEPTION;
      }
      // Outputs are in the caller's order, so output k goes back into rgvarg[cArgs-1-k]. With
      // three arguments, output 0 fills rgvarg[2].
      for (std::size_t k = 0; k < response.outputs.size() && k < given.cArgs; ++k) {
        if (std::holds_alternative<std::monostate>(response.outputs[k])) continue;
        VARIANT& slot = given.rgvarg[given.cArgs - 1 - k];
        // Only by-reference variant slots can take a value back. Other slots are left as they are,
        // even when the server sent an output for them.
        if (V_VT(&slot) != (VT_BYREF | VT_VARIANT) || V_VARIANTREF(&slot) == nullptr) continue;
        Variant out = FromWire(response.outputs[k]);
        ::VariantClear(V_VARIANTREF(&slot));
        *V_VARIANTREF(&slot) = out.Release();
      }
      // The result variant passes to the caller, who then owns it.
      if (result != nullptr) *result = FromWire(response.result).Release();
      return S_OK;
    } catch (const std::bad_alloc&) {
      return E_OUTOFMEMORY;
    } catch (const std::exception& error) {
      FillException(exception, error.what());
      return DISP_E_EXCEPTION;
    }
  }

 private:
  ObjectRef ref_;
};

}  // namespace

// Uses nothrow allocation, so a failed allocation gives null instead of an exception.
IDispatch* NewRemoteObject(std::uint32_t id) { return new (std::nothrow) RemoteObject(id); }

// The connection is made before the proxy exists, so a failed connection throws and no application
// proxy is returned.
IDispatch* NewHostApplication() {
  ConnectToHost();
  return NewRemoteObject(kApplicationObject);
}

}  // namespace bexel::host::stand_in
