// The full-size drawing of a placed member: its lines on their layers, the end marks at the
// working points, the label and the dimensions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "loader/member_sheet.h"
#include "loader/result_fields.h"
#include "loader/sheet_extent.h"

namespace bexel::loader {
namespace {

using namespace member;
using testing::BeamResult;
using testing::ColumnResult;

constexpr double kGap = 800;

MemberSheet Sheet(const testing::Fields& fields, Point start = {1000, 2000}, std::optional<Point> end = {}) {
  const MemberOrder order = MemberFromResult(fields);
  return LayOutMember(order, PlaceMember(order, start, end), kGap);
}

std::map<std::pair<std::string, int>, int> LinesByStyle(const MemberSheet& sheet) {
  std::map<std::pair<std::string, int>, int> count;
  for (const SheetLine& line : sheet.lines) ++count[{line.layer, line.colour}];
  return count;
}

// The measurement of a rotated dimension: the extension points' distance along its rotation.
double Measured(const SheetDimension& d) {
  return std::fabs((d.ext2.x - d.ext1.x) * std::cos(d.rotation) + (d.ext2.y - d.ext1.y) * std::sin(d.rotation));
}

void ExpectNear(Point actual, Point expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-6);
  EXPECT_NEAR(actual.y, expected.y, 1e-6);
}

TEST(MemberSheetTest, LevelTaperedBeamAtItsStartPoint) {
  const MemberSheet sheet = Sheet(BeamResult({{kFixedSlope, "0"}}));
  ExpectNear(sheet.start, {1000, 2000});
  ExpectNear(sheet.end, {7000, 2000});
  ASSERT_EQ(sheet.marks.size(), 2u);
  ExpectNear(sheet.marks[1].at, sheet.end);

  // Outline, inner faces, both plates, and at each end two ribs and two corner marks.
  const std::map<std::pair<std::string, int>, int> expected = {{{"H-构件", 256}, 2},
                                                               {{"H-构件细线", 3}, 2},
                                                               {{"H-构件细线", 6}, 4},
                                                               {{"H-构件细线", 2}, 4},
                                                               {{"H-构件细线", 4}, 8}};
  EXPECT_EQ(LinesByStyle(sheet), expected);
  for (const SheetLine& line : sheet.lines) EXPECT_NE(line.a, line.b);

  double low = 1e9, high = -1e9, left = 1e9, right = -1e9;
  for (const SheetLine& line : sheet.lines) {
    for (Point p : {line.a, line.b}) {
      low = std::min(low, p.y), high = std::max(high, p.y), left = std::min(left, p.x), right = std::max(right, p.x);
    }
  }
  ASSERT_TRUE(sheet.Label());
  EXPECT_EQ(sheet.Label()->text, "H300~500x200x6x8");
  EXPECT_DOUBLE_EQ(sheet.Label()->height, 350);
  EXPECT_LT(sheet.Label()->at.y, low);

  ASSERT_EQ(sheet.dimensions.size(), 3u);
  const SheetDimension& length = sheet.dimensions[0];
  EXPECT_TRUE(length.aligned);
  ExpectNear(length.ext1, sheet.start);
  ExpectNear(length.ext2, sheet.end);
  EXPECT_NEAR(length.line.y, high + kGap, 1e-6);
  EXPECT_NEAR(Measured(sheet.dimensions[1]), 300, 1e-6);
  EXPECT_NEAR(sheet.dimensions[1].line.x, left - kGap, 1e-6);
  EXPECT_NEAR(Measured(sheet.dimensions[2]), 500, 1e-6);
  EXPECT_NEAR(sheet.dimensions[2].line.x, right + kGap, 1e-6);
}

TEST(MemberSheetTest, DrawsFullSizeWhateverTheDisplayMagnification) {
  const MemberSheet plain = Sheet(BeamResult());
  const MemberSheet thick =
      Sheet(BeamResult({{kThickEndPlates, "1"}, {kEndPlateFactor, "4"}, {kThickFlanges, "1"}, {kFlangeFactor, "3"}}));
  ASSERT_EQ(plain.lines.size(), thick.lines.size());
  for (std::size_t i = 0; i < plain.lines.size(); ++i) {
    ExpectNear(thick.lines[i].a, plain.lines[i].a);
    ExpectNear(thick.lines[i].b, plain.lines[i].b);
  }
}

TEST(MemberSheetTest, EndsOfSlopedPickedAndMirroredMembers) {
  const double slope = std::atan(0.1);
  const double sloped = 6000 / std::cos(slope);
  struct Case {
    const char* what;
    MemberSheet sheet;
    Point end;
    std::size_t marks;
  };
  // clang-format off
  const Case cases[] = {
      {"1 in 10, 6000 along X", Sheet(BeamResult()), {1000 + 6000, 2000 + 600}, 2},
      {"picked end point", Sheet(BeamResult({{kFixedSlope, "0"}, {kFixedLength, "0"}}), {0, 0}, Point{-3000, 4000}),
       {-3000, 4000}, 2},
      {"column with the left connection only (drawn mirrored)",
       Sheet(ColumnResult({{kRightJoint, "0"}}), {0, 0}), {0, 4500}, 2},
      {"column with both connections", Sheet(ColumnResult(), {0, 0}), {0, 4500}, 2},
      {"gable column: no end marks", Sheet(BeamResult({{kMemberType, "3"}, {kFixedSlope, "0"}}), {0, 0}),
       {6000, 0}, 0},
  };
  // clang-format on
  EXPECT_NEAR(Distance({1000, 2000}, cases[0].end), sloped, 1e-6);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectNear(c.sheet.end, c.end);
    EXPECT_EQ(c.sheet.marks.size(), c.marks);
  }
}

// How far the member's lines reach on either side of the label's line (its baseline direction
// through the anchor).
struct Reach {
  double low = 1e300, high = -1e300;
};

Reach ReachAcrossLabel(const MemberSheet& sheet) {
  const Point across{-std::sin(sheet.Label()->rotation), std::cos(sheet.Label()->rotation)};
  Reach reach;
  for (const SheetLine& line : sheet.lines) {
    for (Point p : {line.a, line.b}) {
      const double offset = (p.x - sheet.Label()->at.x) * across.x + (p.y - sheet.Label()->at.y) * across.y;
      reach.low = std::min(reach.low, offset);
      reach.high = std::max(reach.high, offset);
    }
  }
  return reach;
}

TEST(MemberSheetTest, LabelOnlyWhenAskedAndInsideTheMemberWithTheDetailDrawing) {
  EXPECT_FALSE(Sheet(BeamResult({{kAnnotateSection, "0"}})).Label());
  const MemberSheet detail = Sheet(BeamResult({{kDetail, "1"}, {kDetailTextHeight, "100"}}));
  ASSERT_TRUE(detail.Label());
  EXPECT_DOUBLE_EQ(detail.Label()->height, 150);
  EXPECT_NEAR(detail.Label()->rotation, std::atan(0.1), 1e-12);
  // Between the flanges: the member reaches past the label on both sides.
  const Reach reach = ReachAcrossLabel(detail);
  EXPECT_GT(reach.high, detail.Label()->height / 2);
  EXPECT_LT(reach.low, -detail.Label()->height / 2);
}

// The label turns with the member, a member pointing down (or, placed by a picked end point,
// anywhere to the left) labelled as one pointing the other way, so the label never reads upside
// down. It runs along the member, clear of it.
TEST(MemberSheetTest, TheLabelTurnsWithTheMemberAndStaysBesideIt) {
  const double pi = std::numbers::pi;
  struct Case {
    const char* what;
    MemberSheet sheet;
    double rotation;
    // clang-format off
  } cases[] = {
      {"beam rising 1 in 10", Sheet(BeamResult()), std::atan(0.1)},
      {"beam falling 1 in 10", Sheet(BeamResult({{kSlope, "-10"}})), -std::atan(0.1)},
      {"column upwards", Sheet(ColumnResult(), {0, 0}), pi / 2},
      {"column downwards", Sheet(ColumnResult({{kSlope, "270度"}}), {0, 0}), pi / 2},
      {"picked up and to the left", Sheet(BeamResult({{kFixedSlope, "0"}, {kFixedLength, "0"}}), {0, 0}, Point{-3000, 4000}),
       std::atan2(4000, -3000) - pi},
      {"picked straight down", Sheet(BeamResult({{kFixedSlope, "0"}, {kFixedLength, "0"}}), {0, 0}, Point{0, -4000}),
       pi / 2},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(c.sheet.Label());
    EXPECT_NEAR(c.sheet.Label()->rotation, c.rotation, 1e-12);
    // All of the member on one side of the text, clear of it (half its height from the anchor).
    const Reach reach = ReachAcrossLabel(c.sheet);
    EXPECT_TRUE(reach.low > c.sheet.Label()->height / 2 || reach.high < -c.sheet.Label()->height / 2)
        << reach.low << " .. " << reach.high;
  }
}

}  // namespace
}  // namespace bexel::loader

namespace bexel::loader {
namespace {

// Every dimension's line and text stay clear of the section label, the slope mark and the
// detail drawing's texts, and of each other, whatever the member.
TEST(MemberSheetTest, NoDimensionOverlapsALabelOrAnotherDimension) {
  // clang-format off
  const std::pair<const char*, testing::Fields> members[] = {
      {"sloped beam with slope mark", BeamResult({{57, "1"}})},
      {"level beam, label 700 high", BeamResult({{kFixedSlope, "0"}, {kSectionTextHeight, "700"}})},
      {"beam with detail drawing", BeamResult({{kDetail, "1"}, {kLabelPartWeights, "1"}, {kLabelTotalWeight, "1"}})},
      {"column, both connections", ColumnResult()},
      {"column, left connection only", ColumnResult({{kRightJoint, "0"}})},
      {"column, right connection only", ColumnResult({{kLeftJoint, "0"}})},
      {"column at 270度, left only", ColumnResult({{kRightJoint, "0"}, {kSlope, "270度"}})},
      {"column-type beam", ColumnResult({{kMemberType, "2"}, {kSlope, "10"}, {kLeftJoint, "0"}})},
      {"gable column", BeamResult({{kMemberType, "3"}, {kSlope, "90度"}})},
  };
  // clang-format on
  for (const auto& [what, fields] : members) {
    SCOPED_TRACE(what);
    const MemberSheet sheet = Sheet(fields);
    std::vector<std::array<Point, 4>> texts;
    for (const SheetText& text : sheet.texts) texts.push_back(TextCorners(text));
    ASSERT_FALSE(texts.empty());
    for (std::size_t i = 0; i < sheet.dimensions.size(); ++i) {
      const auto band = DimensionBand(sheet.dimensions[i]);
      for (std::size_t t = 0; t < texts.size(); ++t) EXPECT_FALSE(QuadsOverlap(band, texts[t])) << i << " " << t;
      for (std::size_t j = i + 1; j < sheet.dimensions.size(); ++j) {
        EXPECT_FALSE(QuadsOverlap(band, DimensionBand(sheet.dimensions[j]))) << i << " " << j;
      }
    }
  }
}

}  // namespace
}  // namespace bexel::loader
