// The preview inside the member dialog: the member drawn with its weights, zoom with the bar
// and the wheel, panning, the restore paths, the banner that stops them, text outlines made
// through the host, and the topmost start.
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "forms/display_list.h"
#include "member/form1_fixture.h"
#include "member/member_types.h"
#include "preview/view_state.h"
#include "session/session.h"

namespace bexel::member::testing {
namespace {

using forms::kLeftButton;
using forms::kRightButton;

// Adds a known plain beam and readers for the view state, the zoom scroll bar, the picture's
// display list and the host drawing's entity counts.
class Form1PreviewTest : public Form1Test {
 protected:
  // 400 × 200 × 6 × 10, 6000 long, horizontal, without end plates.
  void OpenPlainBeam() {
    Open();
    user_->Click({"optType", kBeam});
    // chkJieMian is clicked only while checked, so the second depth repeats the first whatever
    // state the beam starts in.
    if (Checked("chkJieMian")) user_->Click("chkJieMian");
    // clang-format off
    const std::pair<const char*, const char*> inputs[] = {
        {"txtJieMian1", "400"}, {"txtWidth1", "200"}, {"txtFuBanHou", "6"}, {"txtYiHou1", "10"},
        {"txtDingChang", "6000"}, {"cboAngle", "0"},  {"cboHouDu1", "0"},  {"cboHouDu2", "0"},
        {"cboPoDu1", "0"},        {"cboPoDu2", "0"},
    };
    // clang-format on
    for (const auto& [control, text] : inputs) user_->Paste(control, text);
    // An ASSERT in a helper returns only from the helper, but the failure still marks the test.
    // The zoom and pan tests depend on there being no banner.
    ASSERT_TRUE(Banner().empty());
  }

  forms::PictureBox& Pic() const { return form_->Get<forms::PictureBox>("Pic"); }
  const std::string& Caption(const char* label) const { return form_->Get<forms::Label>(label).Caption(); }
  const preview::ViewState& View() const { return form_->View(); }
  int ScrollValue() const { return form_->Get<forms::HScrollBar>("HSrScale").Value(); }
  // The middle of the picture in its scale coordinates, so wheel steps and clicks land inside it
  // at any zoom or pan.
  Point Centre() const {
    const forms::PictureBox& pic = Pic();
    return {pic.ScaleLeft() + pic.ScaleWidth() / 2, pic.ScaleTop() + pic.ScaleHeight() / 2};
  }
  bool WheelAtCentre(int delta) { return user_->Wheel("Pic", Centre(), delta); }
  // A right click is a down followed by an up at the centre, and the result is what the button-up
  // handler reports.
  bool RightClick() {
    const Point at = Centre();
    user_->MouseDown("Pic", {kRightButton, 0, at.x, at.y});
    return user_->MouseUp("Pic", {kRightButton, 0, at.x, at.y});
  }
  std::size_t Shapes() const { return Pic().Display().items.size(); }
  // Counts of model-space entities and blocks in the host drawing. An unchanged pair shows that
  // nothing was added to the drawing.
  std::pair<long, long> Footprint() const {
    host::Document& doc = session::Doc();
    return {doc.ModelSpace()->Count(), doc.Blocks()->Count()};
  }
};

// Worked example: the web is (400 − 2×10) × 6 = 2280 mm² and the flanges are 2 × 200 × 10 = 4000
// mm², 6280 mm² in all. That gives 49.30 kg/m at 7850 kg/m³, and 295.79 kg over 6 m.
TEST_F(Form1PreviewTest, ThePlainBeamWeighsWhatItsPlatesAndWebWeigh) {
  OpenPlainBeam();
  EXPECT_EQ(Caption("lbDanJian"), "295.79 kg");
  EXPECT_EQ(Caption("lbMeiMi"), "49.30 kg/m");
  EXPECT_EQ(Caption("lbZong"), "295.8 kg");
  user_->Click("chkXTu");  // makes the member count available
  user_->Paste("txtGJNum", "2");
  // The total is the single weight times the count, shown to one decimal: 2 × 295.79 = 591.58,
  // shown as 591.6.
  EXPECT_EQ(Caption("lbZong"), "591.6 kg");

  const auto lines = forms::LinesOf(Pic().Display());
  const auto coloured = [&](forms::Color colour) {
    return std::count_if(lines.begin(), lines.end(), [&](const auto& l) { return l.color == colour; });
  };
  EXPECT_GE(coloured(forms::Color::Rgb(255, 255, 255)), 2);  // both flange faces
  EXPECT_GT(coloured(forms::Color::Rgb(0, 255, 0)), 50);     // inner lines, bare ends, the label
  EXPECT_TRUE(Enabled("cmdOk"));
  EXPECT_TRUE(Enabled("HSrScale"));
  EXPECT_FALSE(Enabled("cmdZoom"));
}

// A named step, so a nested loop can trace which pair of steps failed.
struct Action {
  const char* what;
  std::function<void()> act;
};

// Each of the four changes is paired with each of the three restores, 12 pairs in all, on one
// dialog in sequence. Every restore must leave the view fitted before the next change starts.
TEST_F(Form1PreviewTest, AnyZoomOrPanEnablesRestoreAndEveryRestorePathFitsTheViewAgain) {
  // clang-format off
  const Action changes[] = {
      {"a wheel step", [this] { WheelAtCentre(-120); }},
      {"a drag", [this] { user_->Drag("Pic", Centre(), {Centre().x + 500, Centre().y}); }},
      {"a scroll arrow", [this] { user_->ScrollArrow("HSrScale", 1); }},
      {"a click beside the thumb", [this] { user_->ScrollPage("HSrScale", -1); }},
  };
  // clang-format on
  // clang-format off
  const Action restores[] = {
      {"the button", [this] { user_->Click("cmdZoom"); }},
      {"a double click", [this] { user_->DoubleClick("Pic"); }},
      {"the context menu", [this] {
         ui_.AddMenuChoice("mnuZoom");
         RightClick();
       }},
  };
  // clang-format on
  OpenPlainBeam();
  for (const Action& change : changes) {
    for (const Action& restore : restores) {
      SCOPED_TRACE(std::string(change.what) + ", restored by " + restore.what);
      change.act();
      EXPECT_FALSE(View().IsFitted());
      EXPECT_TRUE(Enabled("cmdZoom"));
      // Overwriting the weight caption lets the check after the restore prove that only the view
      // was redrawn and the weights were not recomputed. It is set back at the end of each pair.
      form_->Get<forms::Label>("lbDanJian").SetCaption("unchanged");  // view-only redraws keep it

      restore.act();
      EXPECT_TRUE(View().IsFitted());
      EXPECT_FALSE(Enabled("cmdZoom"));
      // 40 is the scroll value of the fitted view. Wheel steps move it, as 39 and the limit values
      // 20 and 80 show.
      EXPECT_EQ(ScrollValue(), 40);
      EXPECT_EQ(Caption("lbDanJian"), "unchanged");
      EXPECT_EQ(Pic().ScaleWidth(), 6494);  // the fitted view of a 6000 long member
      form_->Get<forms::Label>("lbDanJian").SetCaption("295.79 kg");
    }
  }
}

TEST_F(Form1PreviewTest, WheelStepsAtThePictureCentreStopAtTheZoomLimits) {
  struct Case {
    int delta;
    // For -120, 22 steps reach about 8.14, and the 23rd step clamps to kMaxViewScale. For +120, 44
    // steps reach about 0.0151 before kMinViewScale.
    int steps;  // before the step that reaches the limit
    double scale;
    float limit;
    int scrollValue;
  };
  // clang-format off
  const Case cases[] = {
      {-120, 22, 8.14, preview::kMaxViewScale, 20},  // towards the user: the member gets smaller
      {120, 44, 0.0151, preview::kMinViewScale, 80},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delta);
    OpenPlainBeam();
    for (int i = 0; i < c.steps; ++i) ASSERT_TRUE(WheelAtCentre(c.delta));
    // The tolerance is 0.5% of the expected scale, because the scale is reached through many
    // repeated steps.
    EXPECT_NEAR(View().ViewScale, c.scale, 0.005 * c.scale);
    EXPECT_EQ(ScrollValue(), c.scrollValue);
    const double panX = View().ViewPanX;
    const double panY = View().ViewPanY;

    // The clamped step must leave the pan where it was, so a zoom that hits a limit does not shift
    // the view.
    WheelAtCentre(c.delta);
    EXPECT_EQ(View().ViewScale, c.limit);
    EXPECT_EQ(ScrollValue(), c.scrollValue);
    EXPECT_EQ(View().ViewPanX, panX);
    EXPECT_EQ(View().ViewPanY, panY);
  }
}

TEST_F(Form1PreviewTest, TheWheelZoomsOnThePictureEdgeButNotOnePixelBeyondIt) {
  OpenPlainBeam();
  const preview::ScreenRect rect = preview::PictureOnScreen(*form_, Pic());
  const int right = static_cast<int>(rect.left + rect.width);
  const int middle = static_cast<int>(rect.top + rect.height / 2);
  const std::size_t shapes = Shapes();

  // One pixel past the picture's right edge the wheel is ignored entirely: the view stays fitted
  // and the shape count shows no redraw.
  user_->WheelAt(right + 1, middle, -120);
  EXPECT_TRUE(View().IsFitted());
  EXPECT_EQ(ScrollValue(), 40);
  EXPECT_EQ(Shapes(), shapes);

  user_->WheelAt(right, middle, -120);
  EXPECT_FALSE(View().IsFitted());
  EXPECT_EQ(ScrollValue(), 39);
}

TEST_F(Form1PreviewTest, TheRightButtonPansNothingAndOpensTheMenuWithRestoreAsTheButtonIs) {
  OpenPlainBeam();
  // A right-button drag does not pan; it only opens mnuRight once, with mnuZoom disabled because
  // the view is still fitted.
  user_->Drag("Pic", Centre(), {Centre().x + 800, Centre().y + 300}, kRightButton);
  EXPECT_TRUE(View().IsFitted());
  EXPECT_EQ(ActiveName(), "Pic");  // moving over the picture gave it the focus
  EXPECT_THAT(ui_.PopupMenus(), ::testing::ElementsAre("mnuRight"));
  EXPECT_FALSE(Enabled("mnuZoom"));

  // After a wheel step the view is no longer fitted, so the second menu has mnuZoom enabled. No
  // choice is queued, so the menu closes without restoring.
  WheelAtCentre(120);
  RightClick();
  EXPECT_EQ(ui_.PopupMenus().size(), 2u);
  EXPECT_TRUE(Enabled("mnuZoom"));
  EXPECT_FALSE(View().IsFitted());  // the menu was dismissed
}

// The pan limit is the view width, widened by the 6000 length only when the view is no wider than
// the member. Fitted, 6494 > 6000 so the limit is 6494. One step in gives about 5900, so the limit
// is about 11900.
TEST_F(Form1PreviewTest, DraggingPansWithinTheViewWidenedByTheFixedLength) {
  struct Case {
    const char* what;
    int wheelSteps;  // away from the user before the drag
    bool widened;    // the view is not wider than the 6000 long member
  };
  // clang-format off
  const Case cases[] = {
      {"fitted: 6494 units, wider than the member", 0, false},
      {"one step in: about 5900 units", 1, true},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OpenPlainBeam();
    for (int i = 0; i < c.wheelSteps; ++i) WheelAtCentre(120);
    const double s = Pic().ScaleWidth();
    const double limit = c.widened ? s + 6000 : s;
    // A 1e6 drag overshoots in both directions, so the pan must settle on the clamp: +limit in x
    // and −limit in y.
    user_->Drag("Pic", Centre(), {Centre().x + 1e6, Centre().y - 1e6}, kLeftButton);
    EXPECT_DOUBLE_EQ(View().ViewPanX, limit);
    EXPECT_DOUBLE_EQ(View().ViewPanY, -limit);
    EXPECT_EQ(Pic().MousePointer(), forms::PointerShape::Default);
  }
}

TEST_F(Form1PreviewTest, ZoomAndPanRedrawFromTheCachedOutlinesWithoutTouchingTheDrawing) {
  OpenPlainBeam();
  // From here on, any new text outline would fail and report it. So the absence of messages and an
  // unchanged footprint prove that zoom, pan, scroll and restore all redraw from cached outlines.
  const auto footprint = Footprint();
  // A new outline would now fail and report it.
  session::Session().gTextLayer = "无此图层";
  WheelAtCentre(-120);
  user_->Drag("Pic", Centre(), {Centre().x - 700, Centre().y + 200});
  user_->ScrollArrow("HSrScale", -1);
  user_->Click("cmdZoom");
  EXPECT_TRUE(ui_.Messages().empty());
  EXPECT_EQ(Footprint(), footprint);
  EXPECT_GT(forms::LinesOf(Pic().Display()).size(), 50u);
}

TEST_F(Form1PreviewTest, TheBannerStopsZoomAndPan) {
  OpenPlainBeam();
  // A depth of 98 puts up the banner. After that, ScrollArrow is refused, and neither the wheel
  // nor the drag changes the view or the number of drawn shapes.
  user_->Paste("txtJieMian1", "98");
  ASSERT_FALSE(Banner().empty());
  const std::size_t shapes = Shapes();
  EXPECT_FALSE(user_->ScrollArrow("HSrScale", 1));
  WheelAtCentre(-120);
  user_->Drag("Pic", Centre(), {Centre().x + 500, Centre().y});
  EXPECT_TRUE(View().IsFitted());
  EXPECT_EQ(Shapes(), shapes);
  EXPECT_FALSE(Enabled("cmdZoom"));
}

// The first paste raises the banner, and the second clears it, but its label outline fails and is
// reported once. The third paste hits the same failure, which is not reported again, so exactly
// one message is expected.
TEST_F(Form1PreviewTest, AFailedTextOutlineIsReportedOnceAndTheMemberCanStillBeConfirmed) {
  OpenPlainBeam();
  session::Session().gTextLayer = "无此图层";
  user_->Paste("txtJieMian1", "98");   // the banner holds the buttons
  user_->Paste("txtJieMian1", "450");  // valid again, but its label cannot be made
  user_->Paste("txtJieMian1", "460");  // the same failure again is not shown again

  ASSERT_EQ(ui_.Messages().size(), 1u);
  EXPECT_THAT(ui_.Messages()[0].text, ::testing::HasSubstr("无此图层"));
  EXPECT_EQ(ui_.Messages()[0].title, form_->MessageTitle());
  // The weight has moved away from the 400-deep beam's 295.79 kg, so the member was recomputed
  // even though its label could not be outlined.
  EXPECT_NE(Caption("lbDanJian"), "295.79 kg");  // the deeper member's weight
  EXPECT_TRUE(Banner().empty());
  EXPECT_TRUE(Enabled("cmdOk"));
  EXPECT_TRUE(Enabled("HSrScale"));
}

// With chkJieMian checked, a beam's spec shows the depth range 300~500, while a gable column shows
// only the first depth.
TEST_F(Form1PreviewTest, TheSpecTextHasASecondDepthOnlyWhereTheTypeHasOne) {
  // clang-format off
  const std::pair<int, const char*> cases[] = {
      {kBeam, "H300~500x200x6x8"},
      {kGableColumn, "H300x200x6x8"},  // the depth box keeps its value but is unavailable
  };
  // clang-format on
  for (const auto& [type, spec] : cases) {
    SCOPED_TRACE(type);
    Open();
    ASSERT_TRUE(Checked("chkJieMian"));
    user_->Click({"optType", type});
    EXPECT_EQ(Text("txtGuiGe"), spec);
  }
}

// The first Timer1 tick drops the topmost state and disables the timer. A second tick is refused
// because the timer is disabled.
TEST_F(Form1PreviewTest, TheDialogStartsOnTopUntilTheFirstTimerTick) {
  Open();
  EXPECT_TRUE(form_->TopMost());
  EXPECT_TRUE(Enabled("Timer1"));
  EXPECT_TRUE(user_->Tick("Timer1"));
  EXPECT_FALSE(form_->TopMost());
  EXPECT_FALSE(Enabled("Timer1"));
  EXPECT_FALSE(user_->Tick("Timer1"));
}

}  // namespace
}  // namespace bexel::member::testing
