// The mode, angle, T-plate line, plate count, running sums and row image rules.
#include <gtest/gtest.h>

#include <cmath>

#include "common/geometry.h"
#include "purlin/layout_rules.h"
#include "purlin/profile_preview.h"

namespace bexel::purlin {
namespace {

TEST(PurlinMode, SteeperThan45DegreesOrVerticalOrPlateIsWallGirt) {
  struct Case {
    Point start, end;
    bool plate;
    bool wall;
  };
  // clang-format off
  const Case cases[] = {
      {{0, 0}, {1000, 1000}, false, false},   // exactly 45° stays purlin mode
      {{0, 0}, {-1000, 1000}, false, false},  // 45° to the left too
      {{0, 0}, {1000, 1001}, false, true},    // steeper
      {{0, 0}, {9000, -900}, false, false},   // a rafter
      {{5, 0}, {5, 3000}, false, true},       // vertical
      {{5, 0}, {5, 0}, false, true},          // one point: vertical by the rule
      {{0, 0}, {9000, 0}, true, true},        // T plate whatever the line
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(SelectsWallMode(c.plate, c.start, c.end), c.wall) << c.end.x << "," << c.end.y;
  }
}

TEST(PurlinMode, AngleSignAndCaption) {
  const float pi = static_cast<float>(kPi);
  struct Case {
    Point end;
    float angle;
    const char* caption;
  };
  // clang-format off
  const Case cases[] = {
      {{1000, 100}, static_cast<float>(std::atan(0.1)), "角度:5.71°"},
      {{1000, -100}, -static_cast<float>(std::atan(0.1)), "角度:-5.71°"},  // falls to the right
      {{-1000, 100}, -static_cast<float>(std::atan(0.1)), "角度:-5.71°"},  // rises to the left
      {{-1000, -100}, static_cast<float>(std::atan(0.1)), "角度:5.71°"},
      {{1000, 0}, 0.0f, "角度:0.00°"},
      {{-1000, 0}, pi, "角度:180.00°"},
      {{0, 500}, pi / 2, "角度:90.00°"},
  };
  // clang-format on
  for (const Case& c : cases) {
    const float angle = PurlinAngle({0, 0}, c.end);
    EXPECT_FLOAT_EQ(angle, c.angle) << c.end.x << "," << c.end.y;
    EXPECT_EQ(AngleCaption(angle), c.caption);
  }
}

TEST(PurlinMode, PlateLineStartsAtTheLowerPointAndRunsVertically) {
  const PlateLine topFirst = VerticalFromLower({100, 5000}, {300, 200});
  EXPECT_EQ(topFirst.start, (Point{300, 200}));
  EXPECT_EQ(topFirst.end, (Point{300, 5000}));
  const PlateLine bottomFirst = VerticalFromLower({100, 200}, {300, 5000});
  EXPECT_EQ(bottomFirst.start, (Point{100, 200}));
  EXPECT_EQ(bottomFirst.end, (Point{100, 5000}));
}

TEST(PlateCount, CountsFromTheRidgeAndShowsTheRest) {
  struct Case {
    std::int32_t length;
    double first;
    std::int16_t spacing;
    std::int32_t count;
    const char* caption;
  };
  // clang-format off
  const Case cases[] = {
      {9000, 200, 1500, 6, "布墙檩6根,余1300。"},
      {200, 200, 1500, 1, "布墙檩1根,余0。"},
      {199, 200, 1500, 0, "布墙檩0根,余199。"},
      {9200, 200, 1500, 7, "布墙檩7根,余0。"},
      {3000, 0, 500, 7, "布墙檩7根,余0。"},
  };
  // clang-format on
  for (const Case& c : cases) {
    const PlateCount count = CountPlates(c.length, c.first, c.spacing);
    EXPECT_EQ(count.count, c.count) << c.length;
    EXPECT_EQ(count.caption, c.caption);
  }
}

TEST(RunningSums, BlankRowsShowNothingAndAddNothing) {
  std::array<std::string, kRowCount> rows = {"1200", "1500", "2200", "2500", "1500", "2000", "", "", "", ""};
  EXPECT_EQ(RunningSums(rows),
            (std::array<std::string, kRowCount>{"1200", "2700", "4900", "7400", "8900", "10900", "", "", "", ""}));
  rows = {"0", "", " 300 ", "abc", "0.5", "1.5", "", "", "", "99"};
  // 300.5 rounds to 300 (halves to even), then 301.5 to 302.
  EXPECT_EQ(RunningSums(rows),
            (std::array<std::string, kRowCount>{"0", "", "300", "", "300", "302", "", "", "", "401"}));
}

TEST(RowImages, ByTypeFacingAndMirror) {
  EXPECT_EQ(RowImageName(kTypeC, true, false), "CS");
  EXPECT_EQ(RowImageName(kTypeC, false, true), "CXJ");
  EXPECT_EQ(RowImageName(kTypeZ, true, true), "ZSJ");
  EXPECT_EQ(RowImageName(kTypeZ, false, false), "ZX");
  EXPECT_EQ(RowImageName(kTypeT, true, true), "TS");
  EXPECT_EQ(RowImageName(kTypeT, false, true), "TX");
}

}  // namespace
}  // namespace bexel::purlin

namespace bexel::purlin {
namespace {

TEST(ProfilePreview, SignAndAngleFromTheRafterAngle) {
  const Point c0 = ShapeC()[0];  // (70, 103)
  struct Case {
    float angle;
    Point first;  // where the C outline starts: its last point, turned
  };
  const Point last = ShapeC().back();  // (70, 79)
  const double a = 0.5;
  // clang-format off
  const Case cases[] = {
      {static_cast<float>(kPi), {last.x, last.y}},   // unturned
      {0.0f, {-last.x, last.y}},                     // mirrored
      {static_cast<float>(a), {last.x * std::cos(a) - last.y * std::sin(a), last.x * std::sin(a) + last.y * std::cos(a)}},
      {static_cast<float>(-a), {-(last.x * std::cos(a) - last.y * std::sin(a)), last.x * std::sin(a) + last.y * std::cos(a)}},
  };
  // clang-format on
  EXPECT_EQ(c0, (Point{70, 103}));
  for (const Case& c : cases) {
    const auto paths = ProfilePreview(kTypeC, c.angle);
    ASSERT_EQ(paths.size(), 3u);
    EXPECT_EQ(paths[0].points.size(), 13u);  // closed: from the last point through all twelve
    EXPECT_NEAR(paths[0].points[0].x, c.first.x, 1e-5) << c.angle;
    EXPECT_NEAR(paths[0].points[0].y, c.first.y, 1e-5) << c.angle;
    EXPECT_EQ(paths[0].colour, kProfileColour);
    EXPECT_EQ(paths[2].points.size(), 4u);  // the gusset is an open line
    EXPECT_EQ(paths[2].colour, kPlateColour);
  }
  EXPECT_TRUE(ProfilePreview(kTypeT, 0.5f).empty());
  EXPECT_EQ(ProfilePreview(kTypeZ, 0.0f)[0].points.size(), 13u);
}

}  // namespace
}  // namespace bexel::purlin
