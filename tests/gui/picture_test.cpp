/*
 * Checks a picture box model against what Qt makes of it. The model's Line, FilledBox, PSet and
 * Print calls are rendered to a PNG and painted by a PictureWidget, and the two must agree pixel
 * for pixel. The fixture's size and scale make one user unit one pixel with y running upwards, so
 * a probe at user (x, y) reads pixel (x, 80 - y). The mouse and wheel tests send Qt events to the
 * widget and check that the model's handlers get user coordinates, in the order the platform
 * delivers them.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>
#include <QWheelEvent>

#include "forms/user.h"
#include "gui/picture_widget.h"
#include "gui/png_output.h"
#include "gui_testing.h"
#include "support/temp_root.h"

namespace bexel::gui {
namespace {

using forms::testing::TestForm;
using testing::SendMouse;

constexpr forms::Color kBlack = forms::Color::Rgb(0, 0, 0);
constexpr forms::Color kGreen = forms::Color::Rgb(0, 255, 0);
constexpr forms::Color kWhite = forms::Color::Rgb(255, 255, 255);
// The PNG probes repeat these components as QColor(49, 106, 197), so a change here must be made
// there too.
constexpr forms::Color kBlue = forms::Color::Rgb(49, 106, 197);

// A 100 × 80 pixel black picture with y running upwards: user (x, y) is pixel (x, 80 - y).
class PictureTest : public ::testing::Test {
 protected:
  // Scale puts user (0, 80) at the top-left corner and (100, 0) at the bottom-right, so on a 100 ×
  // 80 pixel box each user unit is one pixel and y grows upwards.
  PictureTest() {
    testing::TestApplication();
    pic.Move(300, 450, 1500, 1200);
    pic.SetBackColor(kBlack);
    // Line and Print without a colour of their own draw in the fore colour, which is why the line
    // probes expect green and CountGreenish finds the glyph.
    pic.SetForeColor(kGreen);
    pic.Scale({0, 80}, {100, 0});
  }

  // Where each item lands, traced through the scale: the line at user y 10 is pixel row 70, the
  // box from (20, 30) to (30, 40) covers columns 20 to 30 and rows 40 to 50, the dot at (50, 60)
  // is pixel (50, 20), and the text starts at pixel (60, 5).
  void DrawScene() {
    pic.Line({10, 10}, {90, 10});
    pic.FilledBox({20, 30}, {30, 40}, kBlue);
    pic.PSet({50, 60}, kWhite);
    // Print starts at CurrentX and CurrentY, so the glyph's top-left corner is pixel (60, 5),
    // where CountGreenish searches.
    pic.SetCurrentX(60);
    pic.SetCurrentY(75);
    pic.Print("端");
  }

  forms::ScriptedUi ui;
  TestForm form{ui};
  forms::PictureBox& pic = form.pic;
};

// Pixels of a glyph drawn in green on black: green, possibly smoothed towards black.
int CountGreenish(const QImage& image, QRect area) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      // Requiring zero red and zero blue keeps the white dot and the blue box out of the count,
      // and the threshold of 64 drops the faintest smoothed pixels.
      count += c.green() > 64 && c.red() == 0 && c.blue() == 0;
    }
  }
  return count;
}

// The PNG is written to a temporary folder and loaded again, so the probes check the encoded file
// and not only the image in memory.
TEST_F(PictureTest, ThePngShowsTheDisplayListWhereItSaysOnBlack) {
  DrawScene();
  const bexel::testing::TempRoot root;
  const auto path = root.path() / "pic.png";
  RenderPicturePng(pic, path);
  QImage image;
  ASSERT_TRUE(image.load(QString::fromStdString(path.string())));
  ASSERT_EQ(image.size(), QSize(100, 80));
  struct Probe {
    const char* what;
    QPoint pixel;
    QColor colour;
  };
  // clang-format off
  const Probe probes[] = {
      {"line start", {10, 70}, Qt::green},  {"line middle", {50, 70}, Qt::green},
      {"line end", {89, 70}, Qt::green},    {"above the line", {50, 69}, Qt::black},
      {"below the line", {50, 71}, Qt::black}, {"box corner", {20, 50}, QColor(49, 106, 197)},
      {"box inside", {25, 45}, QColor(49, 106, 197)}, {"beside the box", {31, 45}, Qt::black},
      {"dot", {50, 20}, Qt::white},         {"beside the dot", {51, 20}, Qt::black},
      {"background", {5, 5}, Qt::black},
  };
  // clang-format on
  for (const Probe& p : probes) EXPECT_EQ(image.pixelColor(p.pixel), p.colour) << p.what;
  // The Chinese character is drawn in the fore colour inside its 12-pixel em box.
  EXPECT_GT(CountGreenish(image, QRect(60, 5, 12, 12)), 15);
  // This region lies to the right of the glyph's box, columns 73 to 99 over rows 0 to 19, and it
  // must hold no green at all.
  EXPECT_EQ(CountGreenish(image, QRect(73, 0, 27, 20)), 0);
}

// Vertices at or just beside half-pixel boundaries (x.5, 2.49, 2.51) make any difference in
// rounding between Polyline and separate Line calls show up in the pixels.
TEST_F(PictureTest, APolylineIsPaintedExactlyAsItsLines) {
  // Slanting and crossing lines, whose end pixels two lines share.
  const Point points[] = {{3.4, 5.5}, {96.6, 41.2}, {12.5, 77.5}, {12.5, 2.49}, {88, 2.51}, {50.5, 60.5}};
  pic.Polyline(points);
  const QImage polyline = RenderPicture(pic);
  // Cls empties the display list, so the second rendering holds only the separate lines.
  pic.Cls();
  for (std::size_t i = 1; i < std::size(points); ++i) pic.Line(points[i - 1], points[i]);
  const QImage lines = RenderPicture(pic);
  EXPECT_EQ(polyline, lines);
  // Two empty renderings would also compare equal, so this checks that something was actually
  // drawn.
  EXPECT_GT(CountGreenish(lines, QRect(0, 0, 100, 80)), 200);
}

TEST_F(PictureTest, TheWidgetPaintsExactlyWhatThePngShows) {
  DrawScene();
  PictureWidget widget(pic);
  widget.resize(widget.sizeHint());
  EXPECT_EQ(GrabWidget(widget), RenderPicture(pic));
  // The line is added after the widget was made, so the widget has to paint the model's display
  // list as it stands at paint time.
  pic.Line({0, 0}, {99, 79}, kWhite);  // a later change is painted too
  EXPECT_EQ(GrabWidget(widget), RenderPicture(pic));
}

TEST_F(PictureTest, MouseEventsReachTheModelInUserUnitsInThePlatformsOrder) {
  form.Show();
  PictureWidget widget(pic);
  widget.resize(widget.sizeHint());
  std::vector<std::string> events;
  auto record = [&](const char* name) {
    // The inner lambda captures name by value because it outlives the call to record; the
    // coordinates are truncated to whole numbers before they are recorded.
    return [&events, name](const forms::MouseEvent& e) {
      events.push_back(std::string(name) + "(" + std::to_string(e.button) + " " +
                       std::to_string(static_cast<int>(e.x)) + "," + std::to_string(static_cast<int>(e.y)) + ")");
    };
  };
  pic.OnMouseDown = record("Down");
  pic.OnMouseMove = record("Move");
  pic.OnMouseUp = record("Up");
  // Click and DblClick carry no event data, so they are recorded by name alone.
  pic.OnClick = [&] { events.push_back("Click"); };
  pic.OnDblClick = [&] { events.push_back("DblClick"); };

  SendMouse(widget, QEvent::MouseButtonPress, Qt::LeftButton, {10, 70});
  SendMouse(widget, QEvent::MouseMove, Qt::NoButton, {20, 60}, Qt::LeftButton);
  SendMouse(widget, QEvent::MouseButtonRelease, Qt::LeftButton, {20, 60});
  testing::DoubleClick(widget, {50, 40});
  // Widget pixel (10, 70) becomes user (10, 10) under the fixture's scale. The double click gives
  // press, release and Click, and then DblClick and Up, with no second Down.
  const std::vector<std::string> expected = {"Down(1 10,10)", "Move(1 20,20)", "Up(1 20,20)",
                                             "Click",         "Down(1 50,40)", "Up(1 50,40)",
                                             "Click",         "DblClick",      "Up(1 50,40)"};
  EXPECT_EQ(events, expected);
}

TEST_F(PictureTest, TheWheelReachesTheFormAtTheScreenPixelTheModelComputes) {
  form.Move(1500, 1200, 9000, 6000);
  // Moving the form away from the origin and giving it its own scale size means both take part in
  // the model's conversion to screen coordinates.
  form.SetScaleSize(592, 366);
  form.Show();
  PictureWidget widget(pic);
  widget.resize(widget.sizeHint());
  const QPointF at(37, 21);
  QWheelEvent wheel(at, widget.mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  // sendEvent delivers the event at once, so form.wheels is already filled when it returns.
  QApplication::sendEvent(&widget, &wheel);
  ASSERT_EQ(form.wheels.size(), 1u);
  // Widget pixel (37, 21) is user (37, 59); the model converts that point to screen coordinates,
  // and the widget must report the wheel at the same point.
  const forms::ScreenPoint expected = forms::ScreenPointOf(pic, {37, 80 - 21});
  EXPECT_EQ(form.wheels[0].screenX, static_cast<int>(expected.x));
  EXPECT_EQ(form.wheels[0].screenY, static_cast<int>(expected.y));
  EXPECT_EQ(form.wheels[0].delta, -120);
}

TEST_F(PictureTest, TheCustomPointerIsTheDragHand) {
  PictureWidget widget(pic);
  // Switching back to Default must restore the arrow, so the widget follows the model's later
  // changes and not only its first setting.
  pic.SetMousePointer(forms::PointerShape::Custom);
  EXPECT_EQ(widget.cursor().shape(), Qt::ClosedHandCursor);
  pic.SetMousePointer(forms::PointerShape::Default);
  EXPECT_EQ(widget.cursor().shape(), Qt::ArrowCursor);
}

}  // namespace
}  // namespace bexel::gui
