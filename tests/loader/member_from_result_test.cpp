// Reading a confirmed member result: the numbers of the elevation, with the inputs the member
// type makes unavailable counting as off, and malformed results refused.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "common/error.h"
#include "common/geometry.h"
#include "loader/member_order.h"
#include "loader/result_fields.h"

namespace bexel::loader {
namespace {

using namespace member;  // field names
using member::MemberType;
using testing::BeamResult;
using testing::ColumnResult;
using testing::Fields;

// One labelled case: a dialog result built from the beam or column defaults with a few fields
// replaced, and the checks its parsed order must pass.
struct Case {
  const char* what;
  Fields fields;
  // Runs its EXPECTs on the order parsed from the fields, so each case checks only what it is
  // about.
  std::function<void(const MemberOrder&)> check;
};

TEST(MemberFromResultTest, DerivesTheElevationAsTheDialogHadIt) {
  // clang-format off
  const Case cases[] = {
      {"tapered beam", BeamResult(),
       [](const MemberOrder& o) {
         EXPECT_EQ(o.params.type, MemberType::Beam);
         EXPECT_EQ(o.specText, "H300~500x200x6x8");
         // The spec text reads heights 300 rising to 500, width 200, web 6 and flange 8; the
         // numbers come out split into these fields.
         EXPECT_EQ(o.params.h1, 300);
         EXPECT_EQ(o.params.h2, 500);
         EXPECT_EQ(o.params.b2, 200);  // second width off: the first
         EXPECT_EQ(o.params.tf2, 8);
         // A slope of 1 in 10 becomes the angle whose tangent is 0.1, about 0.0997 rad.
         EXPECT_DOUBLE_EQ(o.params.angle, std::atan(0.1));
         EXPECT_TRUE(o.lengthFixed);
         EXPECT_EQ(o.params.length, 6000);
         EXPECT_EQ(o.params.end1.thickness, 20);
         EXPECT_EQ(o.params.end2.extension, 100);
         EXPECT_FALSE(o.params.left.on);  // a beam has no connections, whatever the boxes hold
         EXPECT_FALSE(o.params.right.on);
         EXPECT_TRUE(o.label.annotationEnabled && o.label.annotationChecked);
         EXPECT_EQ(o.label.annotationHeight, 350);
         EXPECT_TRUE(o.block);
       }},
      {"constant depth, no fixed slope or length (its length text is not read)",
       BeamResult({{kTaperedDepth, "0"}, {kFixedSlope, "0"}, {kFixedLength, "0"}, {kLength, "abc"}}),
       [](const MemberOrder& o) {
         // With the tapered depth off, the second height takes the first, 300.
         EXPECT_EQ(o.params.h2, 300);
         EXPECT_EQ(o.params.angle, 0);
         EXPECT_FALSE(o.slopeFixed);
         EXPECT_FALSE(o.lengthFixed);
         // The length is not fixed, so "abc" is never parsed and no error is raised; the default
         // length stands in.
         EXPECT_EQ(o.params.length, kDefaultLength);
       }},
      {"gable column: second values and plate widths unavailable, the kept slope in force",
       BeamResult({{kMemberType, "3"}, {kTwoWidths, "1"}, {kWidth2, "300"}, {kPlateWidth1, "x"}, {kCentred, "1"},
                   {kThickFlanges, "1"}, {kFlangeFactor, "2"}, {kSlope, "90度"}}),
       [](const MemberOrder& o) {
         // Type text "3" selects the gable column.
         EXPECT_EQ(o.params.type, MemberType::GableColumn);
         // The second height and second width are unavailable here, so they fall back to the first
         // even though the second width field holds 300.
         EXPECT_EQ(o.params.h2, 300);
         EXPECT_EQ(o.params.b2, 200);
         // "90度" is read in degrees: 90 degrees gives pi/2.
         EXPECT_DOUBLE_EQ(o.params.angle, kPi / 2);
         EXPECT_TRUE(o.slopeFixed);
         // The plate width "x" is not read; an unavailable width counts as 0.
         EXPECT_EQ(o.params.end1.width, 0);
         EXPECT_TRUE(o.params.centred);
         // The flange factor 2 is dropped for this type.
         EXPECT_EQ(o.params.flangeMagnification, 0);
       }},
      {"gable column: a kept slope no check accepts leaves it level",
       BeamResult({{kMemberType, "3"}, {kSlope, "0.3"}}),
       [](const MemberOrder& o) {
         // "0.3" passes none of the gable column's slope checks, so the member stays level and its
         // slope is not fixed.
         EXPECT_EQ(o.params.angle, 0);
         EXPECT_FALSE(o.slopeFixed);
       }},
      {"column with both connections, the right one hanging down",
       ColumnResult({{kRightHangDown, "1"}, {kRightHangLength, "120"}, {kExtension2, "zz"}}),
       [](const MemberOrder& o) {
         EXPECT_DOUBLE_EQ(o.params.angle, kPi / 2);
         EXPECT_TRUE(o.params.left.on);
         EXPECT_FALSE(o.params.left.hangsDown);
         EXPECT_EQ(o.params.left.beamHeight, 600);
         EXPECT_TRUE(o.params.right.on);
         // The right plate hangs down by the given 120.
         EXPECT_EQ(o.params.right.HangDown(), 120);
         EXPECT_EQ(o.params.end2.extension, 0);  // the cap plate has none
         EXPECT_EQ(o.params.end2.thickness, 16);
       }},
      {"column-type beam: bottom connection always on, no left one, no hang-down, no cap slope",
       ColumnResult({{kMemberType, "2"}, {kSlope, "10"}, {kRightJoint, "0"}, {kRightHangDown, "1"},
                     {kPlateSlope2, "?"}}),
       [](const MemberOrder& o) {
         // Type "2" turns the left connection off even though the column defaults have it on.
         EXPECT_FALSE(o.params.left.on);
         // The right connection stays on although its box holds "0".
         EXPECT_TRUE(o.params.right.on);
         EXPECT_FALSE(o.params.right.hangsDown);
         // The cap slope "?" is not read, so it stays 0.
         EXPECT_EQ(o.params.end2.slope, 0);
       }},
      {"thickened plates only while the detail drawing is off",
       BeamResult({{kThickEndPlates, "1"}, {kEndPlateFactor, "3"}, {kThickFlanges, "1"}, {kFlangeFactor, "2"}}),
       [](const MemberOrder& o) {
         // Both factors hold because the detail drawing is off.
         EXPECT_EQ(o.params.plateMagnification, 3);
         EXPECT_EQ(o.params.flangeMagnification, 2);
       }},
      {"detail drawing: magnification and the annotation box unavailable",
       BeamResult({{kDetail, "1"}, {kThickEndPlates, "1"}, {kEndPlateFactor, "3"}, {kMemberName, "GL-1"},
                   {kMemberCount, "4"}, {kDetailTextHeight, "120"}}),
       [](const MemberOrder& o) {
         // The factor 3 is ignored because the detail drawing is on.
         EXPECT_EQ(o.params.plateMagnification, 0);
         EXPECT_FALSE(o.label.annotationEnabled);
         EXPECT_EQ(o.label.detailTextHeight, 120);
         EXPECT_EQ(o.detail.memberName, "GL-1");
         EXPECT_EQ(o.detail.count, 4);
       }},
      {"annotation off: its height is not read", BeamResult({{kAnnotateSection, "0"}, {kSectionTextHeight, ""}}),
       [](const MemberOrder& o) { EXPECT_FALSE(o.label.annotationChecked); }},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Labels any failure with the case it came from.
    SCOPED_TRACE(c.what);
    c.check(MemberFromResult(c.fields));
  }
}

TEST(MemberFromResultTest, RefusesMalformedResults) {
  // Dropping the last field leaves 58, one short of a full result.
  Fields shorter = BeamResult();
  shorter.pop_back();
  // clang-format off
  const std::pair<const char*, Fields> cases[] = {
      {"58 fields", shorter},
      {"not a member result", BeamResult({{58, "2"}})},
      {"unknown type", BeamResult({{kMemberType, "4"}})},
      {"height no number", BeamResult({{kHeight1, "abc"}})},
      {"second height in use but empty", BeamResult({{kHeight2, ""}})},
      {"rib pattern out of range", BeamResult({{kStiffener1, "4"}})},
      {"fixed length no number", BeamResult({{kLength, ""}})},
  };
  // clang-format on
  for (const auto& [what, fields] : cases) {
    SCOPED_TRACE(what);
    // Every one of these must be refused with a RuntimeError rather than yield an order.
    EXPECT_THROW(MemberFromResult(fields), RuntimeError);
  }
}

}  // namespace
}  // namespace bexel::loader
