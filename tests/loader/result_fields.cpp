/*
 * Builds full member-result rows of strings for the loader's tests. BeamResult spells out one
 * complete beam row. ColumnResult rewrites named indices of that row into a column. Both apply the
 * caller's overrides last, so a test changes only the fields it names.
 */
#include "loader/result_fields.h"

namespace bexel::loader::testing {

namespace {

// at() makes an index past the end throw std::out_of_range instead of growing the row. Overrides
// apply in order, so a repeated index takes its last value. Fields arrive by value, leaving the
// caller's row untouched.
Fields Apply(Fields fields, std::initializer_list<Override> overrides) {
  for (const auto& [index, value] : overrides) fields.at(index) = value;
  return fields;
}

}  // namespace

// This literal fixes the row at 59 fields, and overrides can only replace entries. "G1   " keeps
// its trailing spaces as given.
Fields BeamResult(std::initializer_list<Override> overrides) {
  return Apply({"H300~500x200x6x8",
                "1",
                "300",
                "500",
                "0",
                "200",
                "",
                "6",
                "0",
                "8",
                "",
                "0",
                "1",
                "350",
                "1",
                "10",
                "1",
                "6000",
                "0",
                "",
                "0",
                "",
                "100",
                "200",
                "20",
                "0",
                "0",
                "0",
                "100",
                "200",
                "20",
                "0",
                "G1   ",
                "0",
                "0",
                "600",
                "20",
                "100",
                "1",
                "0",
                "600",
                "20",
                "100",
                "1",
                "0",
                "",
                "1",
                "1",
                "1",
                "100",
                "1",
                "0",
                "0",
                "0",
                "0",
                "90",
                "90",
                "0",
                "1"},
               overrides);
}

// The column is the beam row with named member:: indices overridden, so both rows share one
// length. Every field not named keeps its beam value.
Fields ColumnResult(std::initializer_list<Override> overrides) {
  using namespace member;
  Fields column = BeamResult({{kSpecName, "H400x250x8x12"},
                              {kTaperedDepth, "0"},
                              {kHeight1, "400"},
                              {kHeight2, ""},
                              {kWidth1, "250"},
                              {kWeb, "8"},
                              {kFlange1, "12"},
                              {kSlope, "90度"},
                              {kLength, "4500"},
                              {kMemberType, "1"},
                              {kPlateWidth1, "250"},
                              {kPlateWidth2, "250"},
                              {kPlateThickness1, "20"},
                              {kPlateThickness2, "16"},
                              {kLeftJoint, "1"},
                              {kRightJoint, "1"},
                              {kLeftHangDown, "0"},
                              {kRightHangDown, "0"},
                              {kBlock, "0"}});
  // The caller's overrides apply after the column's own, so they can change any column value too.
  return Apply(std::move(column), overrides);
}

}  // namespace bexel::loader::testing
