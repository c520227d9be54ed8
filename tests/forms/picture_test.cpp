/*
 * Checks the PictureBox drawing model: how its user coordinate system maps to pixels and back, how
 * text is measured in user units, how drawing calls are recorded in a display list with their
 * colours and coordinate systems, and how a drag reports its positions. The fixture gives the
 * picture 7290 by 7290 units, which the first test shows to be 486 pixels, so 15 units a pixel.
 * Scale and the drawing calls share the picture's current position and current system, so tests
 * call Scale before drawing whenever they need user units.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "common/error.h"
#include "test_form.h"

namespace bexel::forms {
namespace {

using testing::TestForm;

constexpr Color kGreen = Color::Rgb(0, 255, 0);
constexpr Color kWhite = Color::Rgb(255, 255, 255);
constexpr Color kBlue = Color::Rgb(49, 106, 197);

class PictureTest : public ::testing::Test {
 protected:
  // Every pixel figure below rests on this square of 7290 units, 486 pixels a side.
  PictureTest() { pic.Move(5070, 75, 7290, 7290); }

  ScriptedUi ui;
  TestForm form{ui};
  // A reference into form, so it is valid only while form lives; members are built in declaration
  // order, so ui, form and pic must stay in this order.
  PictureBox& pic = form.pic;
};

TEST_F(PictureTest, AnUpwardUserSystemMapsCornersAndCentreToPixelsAndBack) {
  EXPECT_EQ(pic.PixelWidth(), 486);
  // The first corner is the top left and the second the bottom right, so y grows upwards and
  // ScaleHeight is 0 − 2000.
  pic.Scale({0, 2000}, {2000, 0});
  EXPECT_EQ(pic.ScaleHeight(), -2000);
  struct Case {
    Point user;
    PixelPoint pixel;
  };
  // clang-format off
  const Case cases[] = {
      {{0, 2000}, {0, 0}},
      {{2000, 0}, {486, 486}},
      {{1000, 1000}, {243, 243}},
      {{500, 1500}, {121.5, 121.5}},
      {{-1000, 3000}, {-243, -243}},  // outside the picture: still mapped
  };
  // clang-format on
  for (const Case& c : cases) {
    // Worked case: (500, 1500) is a quarter of 2000 in from the left and from the top, so 486 / 4
    // = 121.5; pixel positions keep their fractions rather than being rounded.
    const PixelPoint pixel = ToPixels(pic.Coordinates(), c.user);
    EXPECT_DOUBLE_EQ(pixel.x, c.pixel.x) << c.user.x << "," << c.user.y;
    EXPECT_DOUBLE_EQ(pixel.y, c.pixel.y) << c.user.x << "," << c.user.y;
    // Mapping back must give the exact user point, fractions included.
    const Point back = ToUser(pic.Coordinates(), pixel);
    EXPECT_DOUBLE_EQ(back.x, c.user.x);
    EXPECT_DOUBLE_EQ(back.y, c.user.y);
  }
  // Both corners have y 5, a zero height, which defines no mapping.
  EXPECT_THROW(pic.Scale({0, 5}, {10, 5}), RuntimeError);
}

TEST_F(PictureTest, TextMetricsFollowTheFontInUserUnits) {
  // 972 units over 486 pixels.
  pic.Scale({0, 972}, {972, 0});                 // two units a pixel, y upwards
  EXPECT_DOUBLE_EQ(pic.TextWidth("1"), 12);      // 6 px
  EXPECT_DOUBLE_EQ(pic.TextWidth("端板2"), 60);  // 12 + 12 + 6 px
  // The width is that of the widest line: "ab" is 12 px and the two wide characters 24 px, so 48
  // units; the line break adds no width.
  EXPECT_DOUBLE_EQ(pic.TextWidth("ab\r\n端板"), 48);
  // Negative because user y grows upwards while text runs down the screen.
  EXPECT_DOUBLE_EQ(pic.TextHeight("1"), -24);  // 12 px, downwards on the screen
  // Two lines of 12 px each.
  EXPECT_DOUBLE_EQ(pic.TextHeight("a\nb"), -48);
  pic.SetTextFont(Font{"SimSun", 12, false});  // 16 px em
  // A digit is half the 16 px em, 8 px, which is 16 units at two units a pixel.
  EXPECT_DOUBLE_EQ(pic.TextWidth("1"), 16);
}

TEST_F(PictureTest, DrawingIsRecordedInOrderWithColoursAndMovesTheCurrentPosition) {
  pic.SetBackColor(Color::Rgb(0, 0, 0));
  pic.SetForeColor(kGreen);
  pic.Scale({0, 972}, {972, 0});
  // Cls empties the display list, so only the shapes drawn after it are counted below.
  pic.Cls();
  pic.Line({10, 20}, {30, 40});
  pic.Line({0, 0}, {5, 5}, kWhite);
  pic.FilledBox({6, 700}, {900, 600}, kBlue);
  // PSet moves the current position to the point it sets.
  pic.PSet({1, 2}, kWhite);
  EXPECT_EQ(pic.CurrentX(), 1);
  EXPECT_EQ(pic.CurrentY(), 2);
  pic.SetCurrentX(12);
  pic.SetCurrentY(540);
  pic.SetForeColor(kWhite);
  // Printing moves the current position to the left edge, 0, and down one 12 px line, 24 units, as
  // checked below.
  pic.Print("请填写腹板厚度,");
  EXPECT_EQ(pic.CurrentX(), 0);
  EXPECT_EQ(pic.CurrentY(), 540 - 24);

  const DisplayList& list = pic.Display();
  EXPECT_EQ(list.backColor, Color::Rgb(0, 0, 0));
  // The two lines, the box, the point and the text, in call order.
  ASSERT_EQ(list.items.size(), 5u);
  const auto lines = ShapesOf<LineShape>(list);
  ASSERT_EQ(lines.size(), 2u);
  // A line drawn without a colour takes the fore colour in force when it was drawn.
  EXPECT_EQ(lines[0].color, kGreen);
  EXPECT_EQ(lines[0].to, (Point{30, 40}));
  EXPECT_EQ(lines[1].color, kWhite);
  const auto box = std::get<BoxShape>(list.items[2].shape);
  EXPECT_EQ(box.corner, (Point{6, 700}));
  EXPECT_EQ(box.color, kBlue);
  const auto text = std::get<TextShape>(list.items[4].shape);
  EXPECT_EQ(text.at, (Point{12, 540}));
  EXPECT_EQ(text.text, "请填写腹板厚度,");
  EXPECT_EQ(text.color, kWhite);
  // Current() is the system in force, whose height is 0 − 972.
  EXPECT_EQ(list.Current().height, -972);

  pic.Cls();
  EXPECT_TRUE(pic.Display().items.empty());
  // The y position returns to 0, not to the top of the system, 972.
  EXPECT_EQ(pic.CurrentY(), 0);
}

TEST_F(PictureTest, APolylineIsOneShapeWhoseLinesAreThoseBetweenItsPoints) {
  pic.SetForeColor(kGreen);
  pic.Line({0, 0}, {1, 1}, kWhite);
  const Point points[] = {{10, 20}, {30, 40}, {50, 20}};
  // One shape for the three points, in the fore colour; the current position ends at the last
  // point.
  pic.Polyline(points);
  EXPECT_EQ(pic.CurrentX(), 50);
  EXPECT_EQ(pic.CurrentY(), 20);
  const Point lone[] = {{7, 8}};
  pic.Polyline(lone);  // moves there, draws nothing
  // An empty span neither draws nor moves.
  pic.Polyline({});
  EXPECT_EQ(pic.CurrentX(), 7);
  EXPECT_EQ(pic.CurrentY(), 8);
  // This run does not start from the lone point (7, 8): its first line starts at (10, 20).
  pic.Polyline(points);

  const DisplayList& list = pic.Display();
  // The white line and two polylines; the lone and the empty calls add no items.
  ASSERT_EQ(list.items.size(), 3u);
  const auto polylines = ShapesOf<PolylineShape>(list);
  ASSERT_EQ(polylines.size(), 2u);
  EXPECT_EQ(polylines[0].color, kGreen);
  // Points are kept in the list's shared vertices, and Vertices gives one polyline's slice of
  // them.
  ASSERT_EQ(list.Vertices(polylines[1]).size(), 3u);
  EXPECT_EQ(list.Vertices(polylines[1])[2], (Point{50, 20}));
  const auto lines = LinesOf(list);
  // One white line plus two lines for each three-point polyline.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0].color, kWhite);
  EXPECT_EQ(lines[2].from, (Point{30, 40}));
  EXPECT_EQ(lines[2].to, (Point{50, 20}));
  EXPECT_EQ(lines[3].from, (Point{10, 20}));
  EXPECT_EQ(lines[4].color, kGreen);

  pic.Cls();
  // Cls empties the shared vertex store as well as the items.
  EXPECT_TRUE(pic.Display().vertices.empty());
  pic.Polyline(points);
  EXPECT_EQ(LinesOf(pic.Display()).size(), 2u);
}

TEST_F(PictureTest, PolylinesDrawWhatOnePolylineARunDraws) {
  // Six points shared by all the runs of every case.
  const Point points[] = {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}};
  struct Case {
    const char* what;
    std::vector<std::int32_t> counts;
  };
  // clang-format off
  const Case cases[] = {
      {"runs that use every point", {2, 3, 1}},
      {"a lone point between runs", {2, 1, 3}},
      {"an empty and a negative run", {0, 3, -4, 3}},
      {"a run cut short where the points end", {4, 9, 2}},
  };
  // clang-format on
  ScriptedUi otherUi;
  TestForm other{otherUi};
  PictureBox& expected = other.pic;
  // Both entry points must match: the in-place one hands the callback a span of the total size to
  // fill, the other takes the points directly.
  for (const bool inPlace : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (inPlace ? ", written in place" : ""));
      for (PictureBox* p : {&pic, &expected}) {
        p->Cls();
        p->SetForeColor(kGreen);
        p->Line({0, 0}, {1, 1}, kWhite);
      }
      if (inPlace) {
        pic.PolylinesInPlace(std::size(points), c.counts,
                             [&](std::span<Point> to) { std::copy(std::begin(points), std::end(points), to.begin()); });
      } else {
        pic.Polylines(points, c.counts);
      }
      std::size_t j = 0;
      for (const std::int32_t count : c.counts) {
        // The reference: a negative count counts as zero and a run stops where the points end, so
        // counts {4, 9, 2} give runs of 4, 2 and 0 points.
        const std::size_t n = std::min<std::size_t>(std::max(count, 0), std::size(points) - j);
        expected.Polyline(std::span<const Point>(points).subspan(j, n));
        j += n;
      }
      const DisplayList& got = pic.Display();
      const DisplayList& want = expected.Display();
      ASSERT_EQ(got.items.size(), want.items.size());
      EXPECT_EQ(got.vertices, want.vertices);  // nothing left over from lone points or past the runs
      const auto gotLines = LinesOf(got);
      const auto wantLines = LinesOf(want);
      ASSERT_EQ(gotLines.size(), wantLines.size());
      for (std::size_t i = 0; i < gotLines.size(); ++i) {
        EXPECT_EQ(gotLines[i].from, wantLines[i].from) << i;
        EXPECT_EQ(gotLines[i].to, wantLines[i].to) << i;
        EXPECT_EQ(gotLines[i].color, wantLines[i].color) << i;
      }
      EXPECT_EQ(pic.CurrentX(), expected.CurrentX());
      EXPECT_EQ(pic.CurrentY(), expected.CurrentY());
    }
  }
}

TEST_F(PictureTest, ShapesKeepTheSystemTheyWereDrawnInAndANewBackColourErases) {
  pic.Scale({0, 100}, {100, 0});
  pic.Line({0, 0}, {100, 100});
  pic.Scale({0, 200}, {200, 0});
  pic.Scale({0, 400}, {400, 0});  // nothing drawn in the 200 system: it is replaced
  pic.Line({0, 0}, {400, 400});
  const DisplayList& list = pic.Display();
  // Only the 100 and 400 systems remain, each item naming its own by index.
  ASSERT_EQ(list.systems.size(), 2u);
  const auto& first = list.systems[list.items[0].system];
  const auto& second = list.systems[list.items[1].system];
  // The first line's end (100, 100) is the bottom right of its 100-unit system, 486 px, though the
  // picture was rescaled after it was drawn.
  EXPECT_DOUBLE_EQ(ToPixels(first, {100, 100}).x, 486);
  EXPECT_DOUBLE_EQ(ToPixels(second, {400, 400}).x, 486);

  std::vector<Property> seen;
  pic.Changed.Connect([&](const Control&, Property p) { seen.push_back(p); });
  pic.SetBackColor(Color::Rgb(212, 208, 200));
  // A new back colour erases every shape, keeps only the current system and announces the change
  // as Property::Picture.
  EXPECT_TRUE(pic.Display().items.empty());
  EXPECT_EQ(pic.Display().systems.size(), 1u);
  EXPECT_EQ(pic.Display().backColor, Color::Rgb(212, 208, 200));
  EXPECT_NE(std::find(seen.begin(), seen.end(), Property::Picture), seen.end());
}

TEST_F(PictureTest, ADragReportsUserUnitsWithTheButtonHeld) {
  pic.Scale({0, 1000}, {1000, 0});
  std::vector<std::string> mouse;
  // Builds a handler that logs the event's name, button and user coordinates cut to integers.
  auto log = [&](const char* what) {
    return [&mouse, what](const MouseEvent& e) {
      mouse.push_back(std::string(what) + " " + std::to_string(e.button) + " " + std::to_string(static_cast<int>(e.x)) +
                      "," + std::to_string(static_cast<int>(e.y)));
    };
  };
  pic.OnMouseDown = log("down");
  pic.OnMouseMove = log("move");
  pic.OnMouseUp = log("up");
  form.Show();
  User user(form);
  // Two steps from (100, 100) to (300, 500) give one move at the midpoint (200, 300) and one at
  // the end, where the button is released; the middle button is reported as 4.
  EXPECT_TRUE(user.Drag(pic, {100, 100}, {300, 500}, kMiddleButton, 2));
  EXPECT_EQ(mouse, (std::vector<std::string>{"down 4 100,100", "move 4 200,300", "move 4 300,500", "up 4 300,500"}));
  EXPECT_NE(form.ActiveControl(), &pic);  // pressing on a picture does not focus it
}

}  // namespace
}  // namespace bexel::forms
