#pragma once
// Names proposed for the next member, from the last confirmed name of its type.
//
// A remembered name is counted on by one of two patterns: "?#*" (one character, then a digit,
// then anything: the prefix is the first character, the number the digits that follow it) and
// "??#" (exactly two characters and a digit: the prefix is the two characters, the number the
// digit). The proposal is the prefix followed by the number + 1, cut to 3 characters; a name
// that fits neither pattern is proposed as it is (cut to 3 characters as well).
//
// The number of "?#*" is the run of digits after the first character, so "Z1A" gives "Z2" and
// "Z1.5" gives "Z2"; the text after that run is dropped. The count is made on the digit text,
// so no name is too long to count on ("Z99999" gives "Z100000", cut to "Z10").
#include <string>
#include <string_view>

namespace bexel::member {

// "G1", "Z1", "L1" or "P1". A type outside 0..3 raises the subscript error.
std::string DefaultMemberName(int type);

// The proposal when the type is selected: "??#" first for a beam, "?#*" first for the others;
// an empty memory gives the default name.
std::string NextMemberName(int type, std::string_view lastName);

// The proposal when the detail drawing is switched on: "?#*" first for every type; an empty
// memory gives the type's letter followed by "1".
std::string DetailMemberName(int type, std::string_view lastName);

}  // namespace bexel::member
