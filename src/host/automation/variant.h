#pragma once
// Automation values: VARIANTs owned by a small wrapper, automation strings (BSTR) to and from
// UTF-8, and the arrays of doubles that carry points and vertex lists.
#include "com/windows_headers.h"

#include <string>
#include <string_view>
#include <vector>

#include "common/utf16.h"
#include "host/interfaces/values.h"

namespace bexel::host::automation {

// A VARIANT cleared when it goes out of scope.
class Variant {
 public:
  Variant() { ::VariantInit(&value_); }
  ~Variant() { ::VariantClear(&value_); }
  Variant(const Variant& other);
  Variant& operator=(const Variant& other);
  Variant(Variant&& other) noexcept;
  Variant& operator=(Variant&& other) noexcept;

  VARIANT* get() { return &value_; }
  const VARIANT* get() const { return &value_; }
  // Hands the value over (for a caller's result slot); this one is left empty.
  VARIANT Release();

 private:
  VARIANT value_;
};

using bexel::Narrow;
using bexel::Widen;
std::string Narrow(BSTR text);  // a null BSTR is the empty string

Variant FromString(std::string_view utf8);
Variant FromDouble(double value);
Variant FromLong(long value);
Variant FromBool(bool value);
// An array of doubles (VT_ARRAY | VT_R8): a point or a vertex list.
Variant FromCoordinates(const Coordinates& values);
// An array of strings (VT_ARRAY | VT_BSTR).
Variant FromStrings(const std::vector<std::string>& values);
// The dispatch object, taking a reference of its own (null gives Nothing).
Variant FromDispatch(IDispatch* object);

// The value behind any number of by-reference and variant-in-variant layers.
const VARIANT& Dereferenced(const VARIANT& value);

// Conversions with the platform's coercion rules; a value that does not convert raises the
// type-mismatch error (overflow for a number out of range).
std::string ToString(const VARIANT& value);
double ToDouble(const VARIANT& value);
float ToFloat(const VARIANT& value);
long ToLong(const VARIANT& value);
short ToShort(const VARIANT& value);
bool ToBool(const VARIANT& value);
// A one-dimensional array of numbers (typed or of variants), in index order.
Coordinates ToCoordinates(const VARIANT& value);
// A one-dimensional array of strings (typed or of variants).
std::vector<std::string> ToStrings(const VARIANT& value);
// The dispatch object it holds (with a reference of the caller's own), or null for Nothing and
// an empty value; anything else is a type mismatch.
IDispatch* ToDispatch(const VARIANT& value);

}  // namespace bexel::host::automation
