// Text outlines made through the embedded host, and the outlines the preview keeps.
#include "preview/text_outline.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "common/error.h"
#include "forms/form.h"
#include "forms/picture_box.h"
#include "forms/scripted_ui.h"
#include "host_session_testing.h"
#include "preview/outline_cache.h"

namespace bexel::preview {
namespace {

using testing::CountingSource;
using testing::HostSession;

// The title every message box is expected to carry.
constexpr const char* kTitle = "Trabex V1.0";

// Starts from inverted bounds so the first point sets both limits; an empty outline leaves min
// above max.
struct Extent {
  double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
};

Extent ExtentOf(const Outline& outline) {
  Extent e;
  for (const OutlinePoint& p : outline.points) {
    e.minX = std::min<double>(e.minX, p.x), e.maxX = std::max<double>(e.maxX, p.x);
    e.minY = std::min<double>(e.minY, p.y), e.maxY = std::max<double>(e.maxY, p.y);
  }
  return e;
}

TEST(TextOutlineTest, CentredHalfTheDivisorTallClosedAndNothingLeftBehind) {
  struct Case {
    double divisor;
    bool setPrepared;  // the dialog has made the export set, or not
  };
  // kSectionDivisor with the export selection set made beforehand and kSlopeDivisor without it;
  // both must work.
  for (const Case c : {Case{kSectionDivisor, true}, Case{kSlopeDivisor, false}}) {
    SCOPED_TRACE(c.divisor);
    HostSession host;
    if (c.setPrepared) host.Document().SelectionSets()->Add("qad#%hg");
    // Taken after the set is added, so that set counts as already there.
    const HostSession::Footprint before = host.Now();
    forms::ScriptedUi ui;
    Outline outline;
    ASSERT_TRUE(TextOutline("HEH", c.divisor, outline, ui, kTitle));
    EXPECT_TRUE(ui.Messages().empty());

    const Extent e = ExtentOf(outline);
    EXPECT_NEAR((e.minX + e.maxX) / 2, 0, 1.5);
    EXPECT_NEAR((e.minY + e.maxY) / 2, 0, 1.5);
    // For a divisor of 600 the height must be 300 within 18.
    EXPECT_NEAR(e.maxY - e.minY, c.divisor / 2, 0.03 * c.divisor) << "capitals are D/2 tall";
    EXPECT_GT(e.maxX - e.minX, e.maxY - e.minY);

    // Every glyph contour is closed: each polyline ends where it starts.
    ASSERT_EQ(outline.counts.size(), 3u);  // H, E and H are one contour each
    std::size_t start = 0;
    for (const std::int32_t count : outline.counts) {
      ASSERT_GE(count, 5);
      // First and last point of each contour are equal, so the contour is closed.
      EXPECT_EQ(outline.points[start], outline.points[start + count - 1]);
      start += count;
    }
    // The counts add up to exactly the number of points.
    EXPECT_EQ(start, outline.points.size());
    // Entities, blocks, selection sets and the metafile are all as before.
    EXPECT_EQ(host.Now(), before);
  }
}

TEST(TextOutlineTest, AHostFailureIsShownAndLeavesNothingBehind) {
  struct Case {
    const char* what;
    void (*breakSession)(session::SessionState&);
    std::string inMessage;
    double divisor = kSectionDivisor;
  };
  // clang-format off
  const Case cases[] = {
      {"a layer the drawing lacks", [](session::SessionState& s) { s.gTextLayer = "H-缺失"; },
       "H-缺失"},
      {"an install folder that is gone",
       [](session::SessionState& s) { s.gInstallDir = "C:\\缺失目录"; }, "fhg23rt59"},
      {"a released session",
       [](session::SessionState& s) { s.gDoc.reset(), s.gModelSpace.reset(); },
       DescriptionOf(ErrorNumber::ObjectNotSet)},
      {"points beyond the integer range, after the import", [](session::SessionState&) {},
       DescriptionOf(ErrorNumber::Overflow), 1e12},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HostSession host;
    const HostSession::Footprint before = host.Now();
    // Applied to the live session after the footprint is taken.
    c.breakSession(session::Session());
    forms::ScriptedUi ui;
    // Preset to one point so the test can see that a failure leaves the outline untouched.
    Outline outline{{{1, 2}}, {1}};
    const Outline kept = outline;
    EXPECT_FALSE(TextOutline("H", c.divisor, outline, ui, kTitle));
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_NE(ui.Messages()[0].text.find(c.inMessage), std::string::npos) << ui.Messages()[0].text;
    EXPECT_EQ(ui.Messages()[0].title, kTitle);
    EXPECT_EQ(ui.Messages()[0].icon, forms::MessageIcon::Information);
    EXPECT_EQ(outline.points, kept.points);
    EXPECT_EQ(outline.counts, kept.counts);
    // The install folder is put back before the footprint is compared.
    session::Session().gInstallDir = "C:\\MERVANE";
    EXPECT_EQ(host.Now(), before);
  }
}

// The same failure again (an install folder that cannot be written fails on every redraw) is
// not shown again; the metafile's name is the process's own.
TEST(TextOutlineTest, TheSameFailureIsShownOnceAndTheFileNameIsThePrecesssOwn) {
  HostSession host;
  session::Session().gInstallDir = "C:\\缺失目录";
  forms::ScriptedUi ui;
  Outline outline;
  // Five failures in a row show a single message.
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(TextOutline("H", kSectionDivisor, outline, ui, kTitle));
  EXPECT_EQ(ui.Messages().size(), 1u);
  // The metafile name carries the process id after a fixed stem.
  EXPECT_NE(OutlineFileName().find("fhg23rt59-" + std::to_string(::getpid())), std::string::npos) << OutlineFileName();
  session::Session().gInstallDir = "C:\\MERVANE";
  // Once the folder is back, the same call succeeds.
  EXPECT_TRUE(TextOutline("H", kSectionDivisor, outline, ui, kTitle));
}

TEST(TurnedOutlineTest, EachRedrawPlacesThePointsAsTheyArePlacedOneByOne) {
  // A kept outline is turned again when the rotation or the scale changes or it is forgotten;
  // a move alone reuses the turned points. Every redraw must give the placed points exactly.
  Outline square{{{0, 0}, {125, 0}, {125, 125}, {0, 125}, {0, 0}, {-37, 61}, {211, -9}}, {5, 2}};
  Outline other{{{300, -40}, {-70, 90}, {15, 15}}, {3}};
  struct Step {
    const char* what;
    const Outline* outline;
    OutlinePlacement placement;
    bool forget;
  };
  // clang-format off
  const Step steps[] = {
      {"first", &square, {{4300.5, 2871.25}, 350 / 300.0, 0}, false},
      {"moved", &square, {{4421.5, 2790.75}, 350 / 300.0, 0}, false},
      {"turned", &square, {{4421.5, 2790.75}, 350 / 300.0, 0.0996686524911620}, false},
      {"scaled", &square, {{4421.5, 2790.75}, 1.5, 0.0996686524911620}, false},
      {"another outline", &other, {{4421.5, 2790.75}, 1.5, 0.0996686524911620}, true},
      {"a quarter turn", &other, {{-1e6, 3.5}, 3, 1.5707963267948966}, false},
  };
  // clang-format on
  forms::ScriptedUi ui;
  forms::Form form(ui, "Form1");
  auto& picture = form.Add<forms::PictureBox>("Pic");
  TurnedOutline turned;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    // Forgetting makes the kept outline be turned again for a different outline.
    if (step.forget) turned.Forget();
    // Clearing the picture leaves only this step's polylines to count.
    picture.Cls();
    turned.Draw(picture, *step.outline, step.placement);
    const forms::DisplayList& list = picture.Display();
    std::vector<Point> drawn;
    for (const auto& polyline : forms::ShapesOf<forms::PolylineShape>(list)) {
      for (const Point& p : list.Vertices(polyline)) drawn.push_back(p);
    }
    ASSERT_EQ(drawn.size(), step.outline->points.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      const OutlinePoint& o = step.outline->points[i];
      // The reference places each point alone, and the drawn point must match it exactly, not
      // within a tolerance.
      const Point want = PlaceOutlinePoint({static_cast<double>(o.x), static_cast<double>(o.y)}, step.placement);
      EXPECT_EQ(drawn[i].x, want.x) << i;
      EXPECT_EQ(drawn[i].y, want.y) << i;
    }
  }
}

TEST(TurnedOutlineTest, APointBeyondALongRaisesTheOverflowError) {
  forms::ScriptedUi ui;
  forms::Form form(ui, "Form1");
  auto& picture = form.Add<forms::PictureBox>("Pic");
  const Outline outline{{{0, 0}, {1000, 0}}, {2}};
  TurnedOutline turned;
  turned.Draw(picture, outline, {{0, 0}, 1, 0});
  try {
    // 2147483000 + 1000 = 2147484000, above 2147483647, so placing the second point overflows.
    turned.Draw(picture, outline, {{2147483000.0, 0}, 1, 0});
    FAIL() << "no error";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.number(), ErrorNumber::Overflow);
  }
}

TEST(PreviewOutlinesTest, EachTextIsMadeOnlyWhenItChanges) {
  using Made = CountingSource::Made;
  HostSession host;
  forms::ScriptedUi ui;
  CountingSource counting(ui, kTitle);
  const OutlineSource source = counting.Source();
  PreviewOutlines outlines;

  ASSERT_TRUE(outlines.PrepareSection("H400X200", source));
  // Section text is made with divisor 600, slope texts with 200.
  EXPECT_EQ(counting.Take(), (Made{{"H400X200", 600}}));
  const Outline section = outlines.Section();
  ASSERT_TRUE(outlines.PrepareSection("H400X200", source));
  EXPECT_TRUE(counting.Take().empty());
  ASSERT_TRUE(outlines.PrepareSection("H500X200", source));
  EXPECT_EQ(counting.Take(), (Made{{"H500X200", 600}}));
  EXPECT_NE(outlines.Section().points, section.points);

  ASSERT_TRUE(outlines.PrepareSlope(10, source));
  // A slope makes "1" and its number; -10 reuses both, so the sign is not part of the text.
  EXPECT_EQ(counting.Take(), (Made{{"1", 200}, {"10", 200}}));
  const Outline ten = outlines.SlopeNumber();
  ASSERT_TRUE(outlines.PrepareSlope(-10, source));
  EXPECT_TRUE(counting.Take().empty());
  EXPECT_EQ(outlines.SlopeNumber().points, ten.points);
  ASSERT_TRUE(outlines.PrepareSlope(20, source));
  // Only the new number is made; "1" is kept.
  EXPECT_EQ(counting.Take(), (Made{{"20", 200}}));
  EXPECT_TRUE(ui.Messages().empty());
}

TEST(PreviewOutlinesTest, AFailedTextIsTriedAgainOnTheNextRedraw) {
  HostSession host;
  forms::ScriptedUi ui;
  const OutlineSource source = HostOutlines(ui, kTitle);
  PreviewOutlines outlines;
  session::Session().gTextLayer = "H-缺失";
  // A missing layer fails both section and slope.
  EXPECT_FALSE(outlines.PrepareSection("H400X200", source));
  EXPECT_FALSE(outlines.PrepareSlope(10, source));
  EXPECT_EQ(ui.Messages().size(), 1u);  // the same failure is shown once
  session::Session().gTextLayer = "H-文字";
  // After the layer is restored the failed texts are made again.
  EXPECT_TRUE(outlines.PrepareSection("H400X200", source));
  EXPECT_FALSE(outlines.Section().Empty());
  EXPECT_TRUE(outlines.PrepareSlope(10, source));
  EXPECT_FALSE(outlines.One().Empty());
  EXPECT_FALSE(outlines.SlopeNumber().Empty());
  EXPECT_EQ(ui.Messages().size(), 1u);
}

}  // namespace
}  // namespace bexel::preview
