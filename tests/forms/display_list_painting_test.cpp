/*
 * Checks that PaintDisplayList and PaintPictureBox turn a DisplayList into painter calls in a
 * fixed frame: Save, antialiasing off, the back color filled over the surface, each item in list
 * order mapped to whole device pixels, then Restore. RecordingPainter logs each call as a line of
 * text, so a test compares whole call sequences. Calls that only a picture drawn in design units
 * makes are all logged as "design", whatever their arguments. The second test shows a named
 * picture painted between the background fill and the display list's shapes, inside its own Save,
 * ClipTo and Restore.
 */
#include "forms/display_list_painting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "test_form.h"

namespace bexel::forms {
namespace {

using pictures::DevicePixel;
using testing::TestForm;

// System colors print as their enum value; any other color prints as rgb(r,g,b) with each channel
// converted to int.
std::string Text(Color color) {
  if (color.IsSystem()) return "system(" + std::to_string(static_cast<int>(color.Which())) + ')';
  std::ostringstream out;
  out << "rgb(" << int{color.Red()} << ',' << int{color.Green()} << ',' << int{color.Blue()} << ')';
  return out.str();
}
std::string Text(DevicePixel pixel) { return std::to_string(pixel.x) + ',' + std::to_string(pixel.y); }

// Writes down each call as a line of text; the calls of pictures drawn in code as "design".
class RecordingPainter final : public pictures::PicturePainter {
 public:
  std::vector<std::string> calls;

  void Save() override { calls.push_back("Save"); }
  void Restore() override { calls.push_back("Restore"); }
  // Every design-unit call logs the same word, so a test can count them without depending on their
  // arguments.
  void Translate(double, double) override { calls.push_back("design"); }
  void Scale(double, double) override { calls.push_back("design"); }
  void SetAntialiasing(bool on) override { calls.push_back(on ? "Antialiasing on" : "Antialiasing off"); }
  void SetPen(const pictures::Pen&) override { calls.push_back("design"); }
  void SetBrush(std::optional<Color>) override { calls.push_back("design"); }
  void SetFont(double, bool) override { calls.push_back("design"); }
  void FillRect(double x, double y, double width, double height, Color color) override {
    std::ostringstream out;
    out << "FillRect " << x << ',' << y << ' ' << width << 'x' << height << ' ' << Text(color);
    calls.push_back(out.str());
  }
  void DrawLine(Point, Point) override { calls.push_back("design"); }
  void DrawRect(double, double, double, double) override { calls.push_back("design"); }
  void DrawPolygon(std::span<const Point>) override { calls.push_back("design"); }
  void DrawPolyline(std::span<const Point>) override { calls.push_back("design"); }
  void DrawEllipse(Point, double, double) override { calls.push_back("design"); }
  void DrawText(Point, std::string_view) override { calls.push_back("design"); }
  // The clip area is logged in full so it can be matched against the named picture's width and
  // height.
  void ClipTo(const pictures::PictureArea& area) override {
    calls.push_back("ClipTo " + std::to_string(area.left) + ',' + std::to_string(area.top) + ' ' +
                    std::to_string(area.width) + 'x' + std::to_string(area.height));
  }
  void SetPixelPen(Color color) override { calls.push_back("SetPixelPen " + Text(color)); }
  void DrawPixelLine(DevicePixel from, DevicePixel to) override {
    calls.push_back("DrawPixelLine " + Text(from) + ' ' + Text(to));
  }
  void FillPixels(DevicePixel topLeft, DevicePixel bottomRight, Color color) override {
    calls.push_back("FillPixels " + Text(topLeft) + ' ' + Text(bottomRight) + ' ' + Text(color));
  }
  void DrawPixel(DevicePixel at, Color color) override { calls.push_back("DrawPixel " + Text(at) + ' ' + Text(color)); }
  void SetTextFont(const Font& font, Color color) override {
    std::ostringstream out;
    out << "SetTextFont " << font.name << ' ' << font.size << (font.bold ? " bold " : " ") << Text(color);
    calls.push_back(out.str());
  }
  void DrawTextRow(DevicePixel topLeft, int em, std::string_view utf8) override {
    calls.push_back("DrawTextRow " + Text(topLeft) + ' ' + std::to_string(em) + " [" + std::string(utf8) + ']');
  }
};

constexpr Color kRed = Color::Rgb(255, 0, 0);
constexpr Color kBlue = Color::Rgb(0, 0, 255);
constexpr Color kGreen = Color::Rgb(0, 160, 0);

// Two coordinate systems: pixels, and one that halves and flips y about a 100 by 50 surface;
// every shape kind once, the text with an empty line and carriage returns.
DisplayList EveryShape() {
  DisplayList list;
  list.backColor = Color::Rgb(1, 2, 3);
  // The first system maps 100 by 50 units onto the 100 by 50 surface one to one. The second has
  // origin (0, 100) and extent 200 by -100 over the same surface, so a point (x, y) lands on (x /
  // 2, (100 - y) / 2).
  list.systems = {CoordinateSystem{0, 0, 100, 50, 100, 50}, CoordinateSystem{0, 100, 200, -100, 100, 50}};
  // Shared vertex pool. A PolylineShape names a start and a count in it, so {0, 3} uses the first
  // three points and {3, 1} uses only (3, 4).
  list.vertices = {{0, 0}, {10.4, 0}, {10.5, 20.5}, {3, 4}};
  Font bold;
  bold.bold = true;
  // Each item pairs a shape with the index of its coordinate system. Only the blue polyline uses
  // the flipping system. The dot at (7.5, 8.5) rounds to pixel 8,9, and the box's corners (20,10)
  // and (4,2) are reordered into top-left 4,2 and bottom-right 20,10.
  list.items = {
      {LineShape{{1, 2}, {30, 2}, kRed}, 0},
      {PolylineShape{0, 3, kBlue}, 1},
      {BoxShape{{20, 10}, {4, 2}, kGreen}, 0},
      {DotShape{{7.5, 8.5}, kRed}, 0},
      {TextShape{{5, 6}, "ab\r\n\n中文\r", kBlue, bold}, 0},
      {PolylineShape{3, 1, kGreen}, 0},
  };
  return list;
}

TEST(DisplayListPaintingTest, PaintsTheBackThenEveryShapeInOrderInWholePixels) {
  RecordingPainter painter;
  // The text "ab\r\n\n中文\r" is split into three rows: ab, an empty row and 中文. The carriage
  // returns are dropped, and each row sits 12 pixels (the em) below the one before.
  PaintDisplayList(painter, EveryShape());
  const std::vector<std::string> expected = {
      "Save",
      "Antialiasing off",
      "FillRect 0,0 100x50 rgb(1,2,3)",
      "SetPixelPen rgb(255,0,0)",
      "DrawPixelLine 1,2 30,2",
      // (x / 2, (100 - y) / 2), halves rounded up: 10.4 -> 5.2 -> 5, 10.5 -> 5.25 -> 5, 20.5 -> 39.75 -> 40
      "SetPixelPen rgb(0,0,255)",
      "DrawPixelLine 0,50 5,50",
      "DrawPixelLine 5,50 5,40",
      "FillPixels 4,2 20,10 rgb(0,160,0)",
      "DrawPixel 8,9 rgb(255,0,0)",
      "SetTextFont SimSun 9 bold rgb(0,0,255)",
      "DrawTextRow 5,6 12 [ab]",
      "DrawTextRow 5,18 12 []",
      "DrawTextRow 5,30 12 [中文]",
      "SetPixelPen rgb(0,160,0)",  // a polyline of one point draws no line
      "Restore",
  };
  EXPECT_EQ(painter.calls, expected);
}

TEST(DisplayListPaintingTest, APictureBoxShowsItsNamedPictureClippedBetweenTheBackAndTheShapes) {
  ScriptedUi ui;
  TestForm form{ui};
  PictureBox& pic = form.pic;
  pic.Move(0, 0, 1500, 1500);
  // Scaling from (0,0) to the box's pixel size makes picture units equal pixels, so the line from
  // (1,1) to (5,1) becomes DrawPixelLine 1,1 5,1.
  pic.Scale({0, 0}, {static_cast<double>(pic.PixelWidth()), static_cast<double>(pic.PixelHeight())});
  pic.Line({1, 1}, {5, 1}, kRed);

  RecordingPainter plain;
  PaintPictureBox(plain, pic);
  // The expected back fill is built from the box's own pixel size and back color, so the test does
  // not depend on TestForm's defaults.
  const std::string back = "FillRect 0,0 " + std::to_string(pic.PixelWidth()) + 'x' +
                           std::to_string(pic.PixelHeight()) + ' ' + Text(pic.Display().backColor);
  EXPECT_EQ(plain.calls, (std::vector<std::string>{"Save", "Antialiasing off", back, "SetPixelPen rgb(255,0,0)",
                                                   "DrawPixelLine 1,1 5,1", "Restore"}));

  pic.SetPictureName("icon_trabex");
  const pictures::NamedPicture* named = pictures::FindNamedPicture("icon_trabex");
  ASSERT_NE(named, nullptr);
  RecordingPainter shown;
  PaintPictureBox(shown, pic);
  const std::string clip = "ClipTo 0,0 " + std::to_string(named->width) + 'x' + std::to_string(named->height);
  const auto& calls = shown.calls;
  // More than nine calls means five lead calls, four trailing calls and at least one call of the
  // named picture between them.
  ASSERT_GT(calls.size(), 9u);
  // calls[2] is the background fill. It is compared with itself because only its position matters
  // here.
  EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 5),
            (std::vector<std::string>{"Save", "Antialiasing off", calls[2], "Save", clip}));
  EXPECT_EQ(std::vector<std::string>(calls.end() - 4, calls.end()),
            (std::vector<std::string>{"Restore", "SetPixelPen rgb(255,0,0)", "DrawPixelLine 1,1 5,1", "Restore"}));
  // Recognizes the device-pixel calls. None of them may appear inside the named picture's span.
  const auto pixelCall = [](const std::string& call) {
    for (const char* name : {"ClipTo", "SetPixelPen", "DrawPixel", "FillPixels", "SetTextFont", "DrawTextRow"}) {
      if (call.starts_with(name)) return true;
    }
    return false;
  };
  EXPECT_TRUE(std::none_of(calls.begin() + 5, calls.end() - 4, pixelCall))
      << "the named picture draws in its design units only";
  EXPECT_GT(std::count(calls.begin() + 5, calls.end() - 4, "design"), 0);
}

}  // namespace
}  // namespace bexel::forms
