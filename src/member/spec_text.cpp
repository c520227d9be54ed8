/*
 * Builds section texts from the dialog's inputs, splits a section text back into the values that
 * applying it sets, and turns texts found in a drawing into section texts or "". Building converts
 * every value with CLng, applying keeps every value as it stands, and normalising checks each
 * value against fixed ranges and keeps its text. The helpers in the unnamed namespace are grouped
 * by these three paths. NormalizePair and the range checks share ParseNumber, so a value that
 * passed a check is known to parse.
 */
#include "member/spec_text.h"

#include <cmath>
#include <vector>

#include "common/error.h"
#include "common/numbers.h"
#include "common/text_ops.h"

namespace bexel::member {
namespace {

// ---- building ----

std::string IntegerText(std::string_view value) { return std::to_string(CLng(value)); }

// "a" or "a<sep>b" when the second value is in effect and differs from the first.
std::string Pair(std::string_view first, bool twoValues, std::string_view second, char separator) {
  // The second value is compared after conversion, so inputs "300" and "300.0" both become "300"
  // and only one value is written.
  std::string text = IntegerText(first);
  if (twoValues) {
    const std::string other = IntegerText(second);
    if (other != text) text += separator + other;
  }
  return text;
}

// ---- applying ----

SpecValues SplitValues(const std::string& part, char separator) {
  // Only exactly two values make a pair; one value, or three such as "10/12/14", keep the whole
  // part as the first value so the later checks report it.
  const std::vector<std::string> values = SplitText(part, separator);
  if (values.size() == 2) return {values[0], values[1]};
  return {part, std::nullopt};
}

// ---- normalising ----

struct Range {
  double lo, hi;
};

// The fraction is cut off before the range test, so 98.9 (whole part 98) fails the heights and
// 2500.7 (whole part 2500) passes.
bool IntegerPartIn(std::string_view text, Range range) {
  const std::optional<double> value = ParseNumber(text);
  if (!value) return false;
  const double whole = std::trunc(*value);
  return whole >= range.lo && whole <= range.hi;
}

// Unlike IntegerPartIn, the text itself must be an integer, so "10.5" fails even though it lies
// inside the range.
bool WholeNumberIn(std::string_view text, Range range) {
  const std::optional<double> value = ParseNumber(text);
  return value && IsInteger(text) && *value >= range.lo && *value <= range.hi;
}

// One or two values joined by `separator`, each passing `valid`; the normalised text of the
// part, or nothing.
template <typename Valid>
std::optional<std::string> NormalizePair(const std::string& part, char separator, Valid valid) {
  const std::vector<std::string> values = SplitText(part, separator);
  // Three or more values make the whole part invalid, not just the surplus.
  if (values.size() > 2) return std::nullopt;
  for (const std::string& value : values) {
    if (!valid(value)) return std::nullopt;
  }
  // Dereferencing is sound because every value passed `valid`, which parsed it; "10/10.0" gives
  // "10", since the numbers are equal and the first text is kept.
  if (values.size() == 1 || *ParseNumber(values[0]) == *ParseNumber(values[1])) return values[0];
  return values[0] + separator + values[1];
}

std::string WithoutPartSuffix(std::string text) {
  const std::size_t n = text.size();
  // Strips one trailing "-<digit>", so "H400X200X6X10-2" loses "-2"; "-12" keeps its "2" because
  // the character before the last digit is not "-".
  if (n >= 2 && text[n - 2] == '-' && IsAsciiDigit(text[n - 1])) text.resize(n - 2);
  return text;
}

std::string WithoutParentheses(const std::string& part) {
  // "(400~300)" gives "400~300"; a single "(" with no closing ")" is left as it is and then fails
  // the height check.
  if (part.size() >= 2 && part.front() == '(' && part.back() == ')') return part.substr(1, part.size() - 2);
  return part;
}

// Every bound is inclusive: a web of 3 or 20 passes and 21 fails.
constexpr Range kHeights{99, 2500}, kWidths{99, 550}, kWeb{3, 20}, kFlanges{6, 40}, kLength{50, 16000};

}  // namespace

std::string BuildSpecText(const SectionInputs& in) {
  return Trim(in.name) + Pair(in.height1, in.taperedDepth, in.height2, '~') + "x" +
         Pair(in.width1, in.twoWidths, in.width2, '/') + "x" + IntegerText(in.web) + "x" +
         Pair(in.flange1, in.twoFlanges, in.flange2, '/');
}

AppliedSpec ParseAppliedSpec(std::string_view text) {
  // "-" is rewritten before splitting, so "H400-300x200x6x10" reads as a tapered height; a capital
  // "X" is no separator here.
  const std::vector<std::string> parts = SplitText(ReplaceAll(text, "-", "~"), 'x');
  if (parts.size() < 4) Raise(ErrorNumber::SubscriptOutOfRange);
  std::size_t letters = 0;
  while (letters < parts[0].size() && IsAsciiLetter(parts[0][letters])) ++letters;
  AppliedSpec spec;
  // The heights start at the first non-letter, so "H400~300" gives name "H" and heights "400" and
  // "300".
  spec.name = parts[0].substr(0, letters);
  spec.heights = SplitValues(parts[0].substr(letters), '~');
  spec.widths = SplitValues(parts[1], '/');
  spec.web = parts[2];
  spec.flanges = SplitValues(parts[3], '/');
  return spec;
}

std::optional<std::string> PrepareListSpec(std::string_view entry) {
  // A capital X in the name is a letter of the name ("X", "HX"), not a separator.
  std::size_t name = 0;
  while (name < entry.size() && IsAsciiLetter(entry[name]) && entry[name] != 'x') ++name;
  // For "HX400X200X6X10" the name loop keeps "HX" (capitals are letters, and only a lower-case "x"
  // stops it) and the rest becomes "400x200x6x10".
  std::string t = std::string(entry.substr(0, name)) + ReplaceAll(ReplaceAll(entry.substr(name), "X", "x"), "-", "~");
  if (t.empty() || !IsAsciiLetter(t[0]) || SplitText(t, 'x').size() != 4) return std::nullopt;
  return t;
}

std::string NormalizeSpecText(std::string_view text) {
  // Trim, then upper-case, then the suffix is removed, then the full-width tilde is replaced; the
  // separator below is therefore the capital "X".
  const std::string t = ReplaceAll(WithoutPartSuffix(ToUpperAscii(Trim(text))), "～", "~");
  if (t.empty() || !IsAsciiLetter(t[0])) return "";
  // A second letter counts as part of the name, so "HX400X200X6X10" gets the name "HX" and is
  // split from "400" on.
  const std::size_t nameLength = t.size() > 1 && IsAsciiLetter(t[1]) ? 2 : 1;
  const std::vector<std::string> parts = SplitText(std::string_view(t).substr(nameLength), 'X');
  // A fifth part is allowed only as the member length, which is checked below and never written
  // out.
  if (parts.size() != 4 && parts.size() != 5) return "";
  const auto heights =
      NormalizePair(WithoutParentheses(parts[0]), '~', [](auto& v) { return IntegerPartIn(v, kHeights); });
  const auto widths = NormalizePair(parts[1], '/', [](auto& v) { return IntegerPartIn(v, kWidths); });
  const auto flanges = NormalizePair(parts[3], '/', [](auto& v) { return WholeNumberIn(v, kFlanges); });
  if (!heights || !widths || !WholeNumberIn(parts[2], kWeb) || !flanges) return "";
  if (parts.size() == 5 && !WholeNumberIn(parts[4], kLength)) return "";
  // The web is written exactly as found, while the heights, widths and flanges come from
  // NormalizePair.
  return t.substr(0, nameLength) + *heights + "x" + *widths + "x" + parts[2] + "x" + *flanges;
}

}  // namespace bexel::member
