/*
 * Builds LispValues through static factories that set the variant directly, reads them back
 * through accessors that share one type check, and prints them as text. A symbol is stored in
 * ASCII upper case, and an empty list is stored as nil, so equal-looking values compare equal.
 * Print recurses through lists and writes reals and strings in a form the reader accepts again.
 */
#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/error.h"
#include "host/embedded/kit/lisp.h"

namespace bexel::host::kit {
namespace {

template <class T, class Variant>
const T& Get(const Variant& data) {
  // std::get_if gives null for any other alternative, which becomes the type-mismatch error.
  const T* value = std::get_if<T>(&data);
  if (value == nullptr) throw RuntimeError(ErrorNumber::TypeMismatch);
  return *value;
}

// Only ASCII a-z change; other bytes, including UTF-8 sequences, are kept as they are.
std::string UpperCase(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
  return out;
}

std::string PrintReal(double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value > 0 ? "1.#INF" : "-1.#INF";
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  std::string text(buffer, end);
  // std::to_chars writes 2.0 as "2", so ".0" is added to keep it a real when read back. "1e+20"
  // already has an 'e' and is left alone.
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

// Escapes the characters the reader turns back with Escaped.
std::string PrintString(const std::string& value) {
  std::string out = "\"";
  for (const char c : value) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default: out += c;
    }
  }
  return out + "\"";
}

}  // namespace

LispValue LispValue::Integer(std::int32_t value) {
  LispValue v;
  v.data_ = value;
  return v;
}
LispValue LispValue::Real(double value) {
  LispValue v;
  v.data_ = value;
  return v;
}
LispValue LispValue::String(std::string value) {
  LispValue v;
  v.data_ = std::move(value);
  return v;
}
LispValue LispValue::MakeSymbol(std::string_view name) {
  LispValue v;
  v.data_ = Symbol{UpperCase(name)};
  return v;
}
LispValue LispValue::MakeList(List items) {
  LispValue v;
  // An empty list stays monostate, that is nil.
  if (!items.empty()) v.data_ = std::move(items);
  return v;
}

std::int32_t LispValue::AsInteger() const { return Get<std::int32_t>(data_); }
double LispValue::AsReal() const { return Get<double>(data_); }
const std::string& LispValue::AsString() const { return Get<std::string>(data_); }
const std::string& LispValue::SymbolName() const { return Get<Symbol>(data_).name; }
const LispValue::List& LispValue::Items() const { return Get<List>(data_); }

std::string LispMachine::Print(const Value& value) {
  if (value.IsNil()) return "nil";
  if (value.IsInteger()) return std::to_string(value.AsInteger());
  if (value.IsReal()) return PrintReal(value.AsReal());
  if (value.IsString()) return PrintString(value.AsString());
  if (value.IsSymbol()) return value.SymbolName();
  std::string out = "(";
  // A space goes before every item but the first: after "(" and one item the size is above 1. The
  // list (QUOTE A) prints as "(QUOTE A)".
  for (const auto& item : value.Items()) out += (out.size() > 1 ? " " : "") + Print(item);
  return out + ")";
}

}  // namespace bexel::host::kit
