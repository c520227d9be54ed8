#pragma once
// Which typed keys each input of the member dialog accepts. A key is a character code point
// (the platform's key code for ASCII; "度" and "°" are U+5EA6 and U+00B0). The editing keys are
// backspace (8), copy (3), paste (22) and cut (24).
#include <string_view>

namespace bexel::member {

enum class KeyFilter {
  Digits,        // digits and the editing keys
  SignedDigits,  // digits, "-" and the editing keys (insets)
  Slope,         // digits, "-", "." and the editing keys (end plate slopes)
  Angle,         // digits, ":", "-", ".", "度", "°" and the editing keys (member slope)
  SpecName,      // the key is turned into its capital; then A-Z and the editing keys
  FirstNumber,   // digits and backspace only
  Any,           // every key
};

// The filter of an input; inputs without a rule of their own take every key.
KeyFilter KeyFilterFor(std::string_view control);

// True when the key is accepted, false when it must be dropped (and the beep sound). The
// section text-name filter rewrites a lower-case letter into its capital before deciding.
bool FilterKey(KeyFilter filter, char32_t& key);

// The filter of the plain number inputs (heights, widths, thicknesses, lengths, counts).
bool DigitKeyFilter(char32_t& key);

}  // namespace bexel::member
