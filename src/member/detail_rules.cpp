/*
 * Name rules on the trimmed name: " 9A" starts with a digit, and "A B" has an inner blank.
 */
#include "member/detail_rules.h"

#include <string>

#include "common/numbers.h"
#include "common/text_ops.h"

namespace bexel::member {

bool NameStartsWithDigit(std::string_view name) {
  const std::string t = Trim(name);
  return !t.empty() && IsAsciiDigit(t[0]);
}

bool NameHasBlank(std::string_view name) { return Trim(name).find(' ') != std::string::npos; }

}  // namespace bexel::member
