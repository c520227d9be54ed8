// The full-size drawing of a placed member: its lines on their layers, the end marks at the
// working points, the label and the dimensions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "loader/member_sheet.h"
#include "loader/result_fields.h"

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
  ASSERT_EQ(sheet.endMarks.size(), 2u);
  ExpectNear(sheet.endMarks[1], sheet.end);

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
  ASSERT_TRUE(sheet.label);
  EXPECT_EQ(sheet.label->text, "H300~500x200x6x8");
  EXPECT_DOUBLE_EQ(sheet.label->height, 350);
  EXPECT_LT(sheet.label->at.y, low);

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
  const MemberSheet thick = Sheet(BeamResult({{kThickEndPlates, "1"}, {kEndPlateFactor, "4"},
                                              {kThickFlanges, "1"}, {kFlangeFactor, "3"}}));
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
  EXPECT_NEAR(Distance({1000, 2000}, cases[0].end), sloped, 1e-6);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectNear(c.sheet.end, c.end);
    EXPECT_EQ(c.sheet.endMarks.size(), c.marks);
  }
}

TEST(MemberSheetTest, LabelOnlyWhenAskedAndNeverAcrossASteepMember) {
  EXPECT_FALSE(Sheet(BeamResult({{kAnnotateSection, "0"}})).label);
  const MemberSheet detail = Sheet(BeamResult({{kDetail, "1"}, {kDetailTextHeight, "100"}}));
  ASSERT_TRUE(detail.label);  // the detail drawing labels inside the member
  EXPECT_DOUBLE_EQ(detail.label->height, 150);
  EXPECT_EQ(detail.label->side, LabelSide::Centred);

  // Level text beside a column starts right of it (or ends left of it when it points down).
  for (const auto& [slope, side] : {std::pair{"90度", LabelSide::StartsAt}, {"270度", LabelSide::EndsAt}}) {
    SCOPED_TRACE(slope);
    const MemberSheet column = Sheet(ColumnResult({{kSlope, slope}}), {0, 0});
    ASSERT_TRUE(column.label);
    EXPECT_EQ(column.label->side, side);
    for (const SheetLine& line : column.lines) {
      for (Point p : {line.a, line.b}) {
        const double beyond = side == LabelSide::StartsAt ? column.label->at.x - p.x : p.x - column.label->at.x;
        EXPECT_GT(beyond, 0);
      }
    }
  }
}

}  // namespace
}  // namespace bexel::loader
