// The member preview drawn into a picture on the embedded host.
#include "member/geometry/member_preview.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "forms/form.h"
#include "forms/scripted_ui.h"
#include "member/geometry/preview_painter.h"
#include "preview/host_session_testing.h"

namespace bexel::member {
namespace {

using preview::testing::CountingSource;
using preview::testing::HostSession;

// Title the counting source is built with, together with the scripted UI.
constexpr const char* kTitle = "Trabex V1.0";

// 400 × 200 × 6 × 10, 6000 long, bare ends: fitted, the view is N = 6494 units and the member
// centre (3247, 3247); flange 1's outer face runs at y = 3447 from x = 247 to 6247.
PreviewInputs PlainBeam() {
  PreviewInputs in;
  MemberParameters& p = in.member;
  p.type = MemberType::Beam;
  p.h1 = p.h2 = 400;
  p.b1 = p.b2 = 200;
  p.tw = 6;
  p.tf1 = p.tf2 = 10;
  p.length = 6000;
  p.end1.extension = p.end2.extension = 100;
  in.specText = "H400X200X6X10";
  // A count of "2" doubles the single weight in the "all" label: 295.79 kg gives 591.6 kg.
  in.countText = "2";
  // With the section label enabled and checked, a default draw includes it. Tests switch it off
  // when they need the member alone.
  in.labels.section = {
      .annotationEnabled = true, .annotationChecked = true, .annotationHeight = 350, .detailTextHeight = 100};
  return in;
}

struct Box {
  // The bounds start inverted, so the first point sets every bound. An empty line list leaves
  // these sentinels, giving a negative width and height.
  double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
  double Width() const { return maxX - minX; }
  double Height() const { return maxY - minY; }
  Point Centre() const { return {(minX + maxX) / 2, (minY + maxY) / 2}; }
};

// Grows the box by both ends of every line, so a text drawn as many short strokes is measured by
// its overall outline.
Box BoxOf(const std::vector<forms::LineShape>& lines) {
  Box b;
  for (const auto& l : lines) {
    for (const Point p : {l.from, l.to}) {
      b.minX = std::min(b.minX, p.x), b.maxX = std::max(b.maxX, p.x);
      b.minY = std::min(b.minY, p.y), b.maxY = std::max(b.maxY, p.y);
    }
  }
  return b;
}

// Compares each axis separately, so the tolerance is a square, not a radius.
bool Near(Point a, Point b, double tolerance) {
  return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance;
}

class MemberPreviewTest : public ::testing::Test {
 protected:
  MemberPreviewTest() {
    // Every test draws into the same placed and coloured picture, so coordinates and colours are
    // comparable across tests.
    picture_.Move(5070, 75, 7290, 7290);
    picture_.SetBackColor(forms::Color::Rgb(0, 0, 0));
    picture_.SetForeColor(ToColor(Colour::Green));
  }

  // The redraw as the dialog runs it after its checks: clear, then draw.
  PreviewOutcome Draw(const PreviewInputs& in, const preview::ViewState& view = {}) {
    // Clearing first leaves only this draw's items in Display(). TextLines depends on that when it
    // counts lines.
    picture_.Cls();
    return DrawMemberPreview(picture_, in, view, outlines_, counting_.Source());
  }

  // The lines drawn after the member itself: its texts and the slope mark.
  std::vector<forms::LineShape> TextLines(const PreviewInputs& in, const preview::ViewState& view = {}) {
    // First draw with the section label and the slope mark off, to count the member's own lines.
    // The second draw, with them on, adds the texts after those lines, so erasing that many from
    // the front leaves only the text lines.
    PreviewInputs bare = in;
    bare.labels.section.annotationChecked = false;
    bare.labels.slopeMarkChecked = false;
    Draw(bare, view);
    const std::size_t member = forms::LinesOf(picture_.Display()).size();
    EXPECT_TRUE(Draw(in, view).labelsDrawn);
    std::vector<forms::LineShape> lines = forms::LinesOf(picture_.Display());
    lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(member));
    return lines;
  }

  // Matches a line in either direction, within 1e-6 per coordinate, and only in the given colour.
  bool HasLine(Point a, Point b, Colour colour) const {
    const auto lines = forms::LinesOf(picture_.Display());
    return std::any_of(lines.begin(), lines.end(), [&](const forms::LineShape& l) {
      return l.color == ToColor(colour) &&
             ((Near(l.from, a, 1e-6) && Near(l.to, b, 1e-6)) || (Near(l.from, b, 1e-6) && Near(l.to, a, 1e-6)));
    });
  }
  int CountLines(Colour colour) const {
    const auto lines = forms::LinesOf(picture_.Display());
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const auto& l) { return l.color == ToColor(colour); }));
  }

  // Construction follows declaration order. ui_ must come before form_ and counting_, which take
  // it. picture_ is a reference into form_ and so must follow it.
  HostSession host_;
  forms::ScriptedUi ui_;
  forms::Form form_{ui_, "Form1"};
  forms::PictureBox& picture_ = form_.Add<forms::PictureBox>("Pic");
  CountingSource counting_{ui_, kTitle};
  preview::PreviewOutlines outlines_;
};

TEST_F(MemberPreviewTest, ABeamIsDrawnInItsColoursWithItsWeightsAndLabel) {
  const PreviewOutcome outcome = Draw(PlainBeam());
  ASSERT_TRUE(outcome.labelsDrawn);
  ASSERT_TRUE(outcome.weights.has_value());
  EXPECT_EQ(outcome.weights->perMetre, "49.30 kg/m");
  EXPECT_EQ(outcome.weights->single, "295.79 kg");
  EXPECT_EQ(outcome.weights->all, "591.6 kg");

  // The top is at 6494 and the height is negative, so y grows upwards from 0 at the bottom. The
  // view spans the fitted N = 6494 in both directions.
  const forms::CoordinateSystem& system = picture_.Display().Current();
  EXPECT_DOUBLE_EQ(system.left, 0);
  EXPECT_DOUBLE_EQ(system.top, 6494);
  EXPECT_DOUBLE_EQ(system.width, 6494);
  EXPECT_DOUBLE_EQ(system.height, -6494);

  EXPECT_TRUE(HasLine({247, 3447}, {6247, 3447}, Colour::White));  // flange 1, outer face
  EXPECT_TRUE(HasLine({247, 3047}, {6247, 3047}, Colour::White));  // flange 2
  EXPECT_TRUE(HasLine({247, 3437}, {6247, 3437}, Colour::Green));  // inner faces
  EXPECT_TRUE(HasLine({247, 3057}, {6247, 3057}, Colour::Green));
  EXPECT_TRUE(HasLine({247, 3447}, {247, 3047}, Colour::Green));  // bare ends
  EXPECT_TRUE(HasLine({6247, 3447}, {6247, 3047}, Colour::Green));
  // The bare beam draws nothing in magenta, yellow or cyan.
  EXPECT_EQ(CountLines(Colour::Magenta) + CountLines(Colour::Yellow) + CountLines(Colour::Cyan), 0);
  const auto dots = forms::ShapesOf<forms::DotShape>(picture_.Display());
  // Exactly two dots are drawn, and the first is white.
  ASSERT_EQ(dots.size(), 2u);
  EXPECT_EQ(dots[0].color, ToColor(Colour::White));
}

TEST_F(MemberPreviewTest, TheSectionLabelIsAsTallAsTheUserSetsBelowTheMember) {
  for (const int height : {350, 700}) {
    PreviewInputs in = PlainBeam();
    in.labels.section.annotationHeight = height;
    const auto lines = TextLines(in);
    ASSERT_FALSE(lines.empty());
    const Box label = BoxOf(lines);
    // Height within 5% of the setting, and width above five times the height: the label is drawn
    // lying along the member, not upright.
    EXPECT_NEAR(label.Height(), height, 0.05 * height);
    EXPECT_GT(label.Width(), 5 * label.Height());
    // Centred on flange 1's outer face (y 3447) less the height and the deeper end with its
    // extension (400 + 100).
    EXPECT_TRUE(Near(label.Centre(), {3247, 3447 - height - 500.0}, 0.02 * height))
        << label.Centre().x << ", " << label.Centre().y;
    for (const auto& line : lines) EXPECT_EQ(line.color, ToColor(Colour::Green));
  }
  // Across both heights and all four draws, the source records a single made text.
  EXPECT_EQ(counting_.Take().size(), 1u);
}

TEST_F(MemberPreviewTest, ZoomAndPanRedrawWithoutWeightsOrHostTexts) {
  const PreviewInputs in = PlainBeam();
  ASSERT_TRUE(Draw(in).labelsDrawn);
  // Take() empties the source's record, so the check after the redraw sees only what the redraw
  // makes.
  counting_.Take();
  const HostSession::Footprint before = host_.Now();
  const std::size_t fitted = picture_.Display().items.size();

  preview::ViewState view;
  view.ViewScale = 1.1f;
  view.ViewPanX = 500;
  view.ViewOnlyRedraw = true;
  const PreviewOutcome outcome = Draw(in, view);
  EXPECT_TRUE(outcome.labelsDrawn);
  EXPECT_FALSE(outcome.weights.has_value());
  EXPECT_TRUE(counting_.Take().empty());
  // The host footprint is unchanged, so a view-only redraw touches nothing on the host.
  EXPECT_EQ(host_.Now(), before);
  EXPECT_EQ(picture_.Display().items.size(), fitted);
  // The fitted view size before rounding is 6493.827. Scaled by the float 1.1 and rounded to a
  // whole unit, it gives the new width.
  const double n = std::nearbyint(6493.827 * 1.1f);
  EXPECT_DOUBLE_EQ(picture_.Display().Current().width, n);
  // The pan of 500 moves the member centre to n/2 + 500 in x. Flange 1 stays 200 above the centre,
  // and the 6000 length spans ±3000 around it.
  EXPECT_TRUE(HasLine({n / 2 + 500 - 3000, n / 2 + 200}, {n / 2 + 500 + 3000, n / 2 + 200}, Colour::White));
}

TEST_F(MemberPreviewTest, TheSlopeMarkFlipsWithTheSignAndIsMadeOnce) {
  struct Case {
    int slope;
    Point legFrom, legTo;  // the vertical leg of the triangle
    double oneX;           // where the "1" stands
  };
  // P1 (247, 3447): the triangle's top edge from x0 = 397 to 3397 at y0 = 4947, 300 deep.
  // clang-format off
  const Case cases[] = {
      {10, {397, 4947}, {397, 4647}, 397 - 240},
      {-10, {3397, 4947}, {3397, 4647}, 3397 + 240},
  };
  // clang-format on
  PreviewInputs in = PlainBeam();
  in.labels.section.annotationChecked = false;
  in.labels.slopeMarkEnabled = in.labels.slopeMarkChecked = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slope);
    in.labels.slope = c.slope;
    // TextLines redraws with the mark on, so HasLine below inspects the display of that second
    // draw.
    const auto lines = TextLines(in);
    EXPECT_TRUE(HasLine({397, 4947}, {3397, 4947}, Colour::White));
    EXPECT_TRUE(HasLine(c.legFrom, c.legTo, Colour::White));
    EXPECT_EQ(CountLines(Colour::White), 2 + 3 + 4);  // flanges, triangle, working-point crosses
    // The "1" (its lines follow the three of the triangle) is 300 tall, beside the leg.
    std::size_t oneLines = 0;
    // A run of count points is drawn as count − 1 lines, so the sum is how many lines the "1"
    // took.
    for (const std::int32_t count : outlines_.One().counts) oneLines += count - 1;
    const std::vector<forms::LineShape> one(lines.begin() + 3, lines.begin() + 3 + oneLines);
    EXPECT_NEAR(BoxOf(one).Height(), 300, 15);
    EXPECT_NEAR(BoxOf(one).Centre().x, c.oneX, 5);
    EXPECT_NEAR(BoxOf(one).Centre().y, 4947 - 150, 5);
  }
  // Only "1" and "10" are recorded, each once, across both slopes. No "-10" text is made for the
  // negative slope.
  EXPECT_EQ(counting_.Take(), (CountingSource::Made{{"1", 200}, {"10", 200}}));
}

TEST_F(MemberPreviewTest, AMemberAtThreeQuarterTurnsIsLabelledAsAtAQuarterTurn) {
  PreviewInputs up = PlainBeam();
  up.member.angle = kPi / 2;
  PreviewInputs down = PlainBeam();
  down.member.angle = 1.5 * kPi;
  const auto upLines = TextLines(up);
  const auto downLines = TextLines(down);
  // Both orientations must yield the same number of text lines.
  ASSERT_EQ(upLines.size(), downLines.size());
  EXPECT_GT(BoxOf(upLines).Height(), 5 * BoxOf(upLines).Width());  // reads upwards
  // Each stroke of the label at 1.5π must point the same way as at π/2, within 2 units, so both
  // labels are drawn the same way round.
  for (std::size_t i = 0; i < upLines.size(); ++i) {
    const Point a{upLines[i].to.x - upLines[i].from.x, upLines[i].to.y - upLines[i].from.y};
    const Point b{downLines[i].to.x - downLines[i].from.x, downLines[i].to.y - downLines[i].from.y};
    ASSERT_TRUE(Near(a, b, 2)) << i;
  }
}

TEST_F(MemberPreviewTest, AFailedTextIsLeftOutAndTheRestIsDrawn) {
  PreviewInputs in = PlainBeam();
  in.labels.slopeMarkEnabled = in.labels.slopeMarkChecked = true;
  in.labels.slope = 10;
  const HostSession::Footprint before = host_.Now();
  // This layer name makes the label text fail. Setting it comes after the footprint is taken, so
  // the footprint check below covers only the draw.
  session::Session().gTextLayer = "H-缺失";
  const PreviewOutcome outcome = Draw(in);
  // The labels are reported as not drawn, but the weights are still computed and a single message
  // is shown.
  EXPECT_FALSE(outcome.labelsDrawn);
  ASSERT_TRUE(outcome.weights.has_value());
  EXPECT_EQ(outcome.weights->single, "295.79 kg");
  EXPECT_EQ(ui_.Messages().size(), 1u);
  // The member and the slope triangle are still drawn in full: 2 + 3 + 4 white lines.
  EXPECT_EQ(CountLines(Colour::White), 2 + 3 + 4);  // flanges, the slope mark's triangle, crosses
  EXPECT_EQ(host_.Now(), before);
}

}  // namespace
}  // namespace bexel::member
