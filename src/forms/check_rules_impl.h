/*
 * Defines the range rules declared in check_table.h; each trims the input control's text through
 * the context and passes only when the trimmed text parses within the row's bounds lo and hi.
 */
#pragma once
// The shared rule templates of check_table.h.
#include <string>

#include "common/numbers.h"

namespace bexel::forms::check_rules {

template <class Context>
std::string Trimmed(const Context& context, const CheckRow<Context>& row) {
  return Trim(context.Text(row.input, row.inputIndex));
}

template <class Context>
Verdict IntegerInRange(Context& context, const CheckRow<Context>& row) {
  // The bounds are cast to long and so truncated toward zero, for example 2.9 becomes 2.
  return Verdict::PassIf(
      bexel::IntegerInRange(Trimmed(context, row), static_cast<long>(row.lo), static_cast<long>(row.hi)));
}

template <class Context>
Verdict OneDecimalInRange(Context& context, const CheckRow<Context>& row) {
  return Verdict::PassIf(bexel::OneDecimalInRange(Trimmed(context, row), row.lo, row.hi));
}

template <class Context>
Verdict NumberInRange(Context& context, const CheckRow<Context>& row) {
  const std::optional<double> value = ParseNumber(Trimmed(context, row));
  // A text that does not parse gives an empty optional and fails.
  return Verdict::PassIf(value && *value >= row.lo && *value <= row.hi);
}

}  // namespace bexel::forms::check_rules
