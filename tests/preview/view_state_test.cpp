#include "preview/view_state.h"

#include <gtest/gtest.h>

#include "forms/form.h"
#include "forms/picture_box.h"
#include "forms/scripted_ui.h"
#include "member/geometry/member_fit.h"

namespace bexel::preview {
namespace {

constexpr int kScrollMax = 80;
constexpr std::int32_t kExtent = 6000;  // a 6000 long beam

// The view size a redraw at the view's scale gives, as the wheel sees it afterwards.
double ScaleWidth(const ViewState& view) { return FitViewSize(kExtent, view.ViewScale); }

// A picture at its place on the screen: 542, 128 to 1028, 614 pixels, its edges included.
class WheelTest : public ::testing::Test {
 protected:
  WheelTest() {
    form_.Move(3000, 1500, 12500, 8200);  // 200, 100 pixels; 833 × 547 outside
    form_.SetScaleSize(826, 520);         // borders of 4 pixels, caption 23
    picture_.Move(5070, 75, 7290, 7290);
  }
  ScreenRect Rect() const { return PictureOnScreen(form_, picture_); }
  bool Turn(ViewState& view, double x, double y, int delta) const {
    return WheelZoom(view, {x, y, delta}, Rect(), ScaleWidth(view));
  }

  forms::ScriptedUi ui_;
  forms::Form form_{ui_, "Form1"};
  forms::PictureBox& picture_ = form_.Add<forms::PictureBox>("Pic");
};

TEST_F(WheelTest, ThePictureLiesWhereTheFormAndItsPlaceSay) {
  const ScreenRect r = Rect();
  EXPECT_DOUBLE_EQ(r.left, 542);
  EXPECT_DOUBLE_EQ(r.top, 128);
  EXPECT_DOUBLE_EQ(r.width, 486);
  EXPECT_DOUBLE_EQ(r.height, 486);
}

TEST_F(WheelTest, ZoomsOnlyWithThePointerOnThePictureItsEdgesIncluded) {
  struct Case {
    double x, y;
    bool zooms;
  };
  // clang-format off
  const Case cases[] = {
      {1028, 300, true},  {1029, 300, false},  // right edge, one pixel beyond
      {542, 300, true},   {541, 300, false},   // left edge
      {700, 128, true},   {700, 127, false},   // top edge
      {700, 614, true},   {700, 615, false},   // bottom edge
  };
  // clang-format on
  for (const Case& c : cases) {
    ViewState view;
    EXPECT_EQ(Turn(view, c.x, c.y, -120), c.zooms) << c.x << ", " << c.y;
    EXPECT_EQ(view.IsFitted(), !c.zooms) << c.x << ", " << c.y;
  }
}

TEST_F(WheelTest, StepsStopAtTheLimitsWithThePansLeftAsTheyWere) {
  struct Case {
    int delta;
    int steps;          // before the step that reaches the limit
    double scaleAfter;  // after those steps
    float limit;
  };
  // clang-format off
  const Case cases[] = {
      {-120, 22, 8.14, kMaxViewScale},  // towards the user: the view widens
      {120, 44, 0.0151, kMinViewScale},
  };
  // clang-format on
  const double x = 900, y = 200;  // off the centre, so that ordinary steps move the view
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delta);
    ViewState view;
    for (int i = 0; i < c.steps; ++i) ASSERT_TRUE(Turn(view, x, y, c.delta));
    EXPECT_NEAR(view.ViewScale, c.scaleAfter, 0.005 * c.scaleAfter);
    EXPECT_NE(view.ViewPanX, 0);
    EXPECT_NE(view.ViewPanY, 0);
    const int value = ScrollValueFor(view.ViewScale);
    EXPECT_EQ(value, c.delta < 0 ? 20 : 80);

    const ViewState before = view;
    ASSERT_TRUE(Turn(view, x, y, c.delta));
    EXPECT_EQ(view.ViewScale, c.limit);
    EXPECT_EQ(view.ViewPanX, before.ViewPanX);
    EXPECT_EQ(view.ViewPanY, before.ViewPanY);
    EXPECT_EQ(ScrollValueFor(view.ViewScale), value);
  }
}

TEST_F(WheelTest, AStepMovesTheViewByATenthOfThePointersOffset) {
  // 100 pixels right of and 50 above the centre (785, 371) in a view of N units.
  ViewState view;
  const double n = ScaleWidth(view);
  ASSERT_TRUE(Turn(view, 885, 321, -120));
  EXPECT_NEAR(view.ViewPanX, 100 * 0.1 * n / 486, 1e-9);
  EXPECT_NEAR(view.ViewPanY, 50 * 0.1 * n / 486, 1e-9);
  ViewState away;
  ASSERT_TRUE(Turn(away, 885, 321, 120));
  EXPECT_NEAR(away.ViewPanX, -100 * 0.1 * n / 486, 1e-9);
  EXPECT_NEAR(away.ViewPanY, -50 * 0.1 * n / 486, 1e-9);
}

TEST(ScrollZoomTest, TheBarSetsPowersOfNineTenthsAndRestoreGoesBack) {
  ViewState view;
  ScrollZoom(view, 40, kScrollMax);
  EXPECT_TRUE(view.IsFitted());
  ScrollZoom(view, 20, kScrollMax);
  EXPECT_NEAR(view.ViewScale, 8.2252598, 1e-5);
  ScrollZoom(view, 80, kScrollMax);
  EXPECT_NEAR(view.ViewScale, 0.01478, 1e-6);
  for (int value = 20; value <= kScrollMax; ++value) {
    ScrollZoom(view, value, kScrollMax);
    EXPECT_EQ(ScrollValueFor(view.ViewScale), value);
  }
  view.ViewPanX = 12;
  view.ViewPanY = -3;
  RestoreView(view);
  EXPECT_TRUE(view.IsFitted());
  EXPECT_EQ(RestoredScrollValue(kScrollMax), 40);
}

TEST(DragTest, PansFollowThePointerWithinTheLimit) {
  struct Case {
    double scaleWidth;
    std::int32_t length;  // the member length that widens the limit
    double limit;
  };
  // clang-format off
  const Case cases[] = {
      {3000, 5000, 8000},    // S ≤ L: S + L
      {5000, 5000, 10000},
      {6000, 5000, 6000},    // S > L: S
      {1500, 2000, 3500},
      {2500, 2000, 2500},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scaleWidth);
    ViewState view;
    view.ViewPanX = 100;
    StartDrag(view, 1000, 2000);  // the pointer 900, 2000 from the pan
    DragTo(view, 1500, 1000, c.scaleWidth, c.length);
    EXPECT_DOUBLE_EQ(view.ViewPanX, 600);
    EXPECT_DOUBLE_EQ(view.ViewPanY, -1000);
    DragTo(view, 1e6, -1e6, c.scaleWidth, c.length);
    EXPECT_DOUBLE_EQ(view.ViewPanX, c.limit);
    EXPECT_DOUBLE_EQ(view.ViewPanY, -c.limit);
  }
}

}  // namespace
}  // namespace bexel::preview
