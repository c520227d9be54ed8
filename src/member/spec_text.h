#pragma once
// Section section texts such as "H400~300x200x6x10/12": a name of letters, the section height
// (two heights of a tapered member joined by "~"), "x", the flange width (two joined by "/"),
// "x", the web thickness, "x", the flange thickness (two joined by "/").
#include <optional>
#include <string>
#include <string_view>

namespace bexel::member {

// The section inputs of the dialog. A second value counts only while its check box is on.
struct SectionInputs {
  std::string name;           // txtGouJianName
  bool taperedDepth = false;  // chkJieMian
  std::string height1, height2;
  bool twoWidths = false;  // chkWidth
  std::string width1, width2;
  std::string web;
  bool twoFlanges = false;  // chkYiHou
  std::string flange1, flange2;
};

// The section text of checked inputs: every number as the decimal integer value of its input,
// a second value only when it differs from the first. A value that is no number raises the
// type-mismatch error (the checks keep such values from getting here).
std::string BuildSpecText(const SectionInputs& inputs);

// One or two values of a section text part, as they stand in the text.
struct SpecValues {
  std::string first;
  std::optional<std::string> second;
};

// What applying a section text sets: the name, and per part the first value and, when the part
// holds two, the second value with its check box on (one value: the check box off and the
// second box untouched).
struct AppliedSpec {
  std::string name;
  SpecValues heights;  // chkJieMian, txtJieMian1, txtJieMian2
  SpecValues widths;   // chkWidth, txtWidth1, txtWidth2
  std::string web;     // txtFuBanHou
  SpecValues flanges;  // chkYiHou, txtYiHou1, txtYiHou2
};

// Reads a section text handed in from outside: every "-" becomes "~", the text is split at the
// lower-case "x" into parts 0 to 3 (further parts are ignored), the name is the run of letters
// at the start of part 0. The values are taken as they stand; the checks judge them later.
// A part that holds more separators than two values allow is taken whole as one value, so the
// checks report it. A text with fewer than four parts raises the subscript error.
AppliedSpec ParseAppliedSpec(std::string_view text);

// The message shown when a picked list entry is no section text.
inline constexpr std::string_view kInvalidSpecMessage = "无效规格！";

// A section text picked from the section list, prepared for ParseAppliedSpec: every "X" after the name
// becomes "x" and every "-" "~"; the result must split at "x" into exactly 4 parts and begin
// with a letter, otherwise nothing (and the dialog shows kInvalidSpecMessage). The capitals of
// the name stay, so a name such as "X" or "HX" is not taken for a separator.
std::optional<std::string> PrepareListSpec(std::string_view entry);

// The section text found in a drawing text, or "" when the text is no section text. Accepts a part suffix
// "-<digit>", the full-width "～", a height part in parentheses, and a fifth part holding a
// member length (50 to 16000), which is checked and dropped. Heights must have integer parts
// in 99..2500, widths in 99..550; web 3..20 and flanges 6..40 must be whole numbers. The values
// are written as they stand in the (capitalised) text; a second value equal to the first is
// dropped.
std::string NormalizeSpecText(std::string_view text);

}  // namespace bexel::member
