#pragma once
// A number of a DXF file as text: the shortest form that reads back as the same double, exactly
// as std::to_chars writes it, with ".0" after a whole number written without an exponent (and
// "0.0" for zero, also for -0). Whole numbers and numbers with a few decimals, which most of a
// drawing's numbers are, are written without the general shortest-form search.
#include <cstddef>

namespace bexel::dxf {

// Room a number needs at `at`.
inline constexpr std::size_t kNumberRoom = 32;

// Writes the finite `value` at `at` and returns the end.
char* PutNumber(char* at, double value);
// The same in two steps: a whole number or one with a few decimals (else nullptr, and nothing
// is written), and any number by the general search.
char* PutShortNumber(char* at, double value);
char* PutGeneralNumber(char* at, double value);

}  // namespace bexel::dxf
