// The purlin command in the drawing window: the preview layout the dialog draws shows in the
// drawing under the dialog when it comes back, is gone while the points are picked again (the
// dialog removes it first), and after the dialog closes is gone (cancel) or replaced by the one
// layout of gussets (confirm).
#include <QImage>

#include "drawing_window_fixture.h"
#include "viewer/colors.h"

namespace bexel::gui {
namespace {

// How long the window needs to show a change a dialog made (it looks every 150 ms).
constexpr int kShowMilliseconds = 400;

class PurlinPreviewWindowTest : public DrawingWindowTest {
 protected:
  PurlinPreviewWindowTest() {
    // A rafter falling to the right from its ridge end, seen whole with room for the layout.
    window_.session().document().ModelSpace()->AddLine({0, 1000, 0}, {9000, 100, 0});
    window_.Refresh();
    window_.view().transform() =
        viewer::ViewTransform({4500, 1000}, 0.1, window_.view().width(), window_.view().height());
  }
  // The pixels the window shows in the colour of the layout's dimensions.
  int LayoutPixels() {
    const viewer::Rgb c = viewer::IndexColor(kDimensionColor);
    const QImage image = window_.view().grab().toImage().convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == QColor(c.r, c.g, c.b) ? 1 : 0;
    }
    return count;
  }
  // The points on the rafter, clicked near its ends (they snap there).
  void ThenPickTheRafter() {
    ThenClickNear({0, 1000});
    ThenClickNear({9000, 100});
  }
  static constexpr int kDimensionColor = 10;
  const forms::ScriptedUi::Script pick_ = [](forms::User& u) { u.Click("cmdGetPt"); };
  const forms::ScriptedUi::Script preview_ = [](forms::User& u) { u.Click("cmdYuLan"); };
};

TEST_F(PurlinPreviewWindowTest, ThePreviewShowsUnderTheDialogAndGoesWhenPickingAgainOrCancelling) {
  ASSERT_EQ(LayoutPixels(), 0);
  int underDialog = -1, whilePicking = -1, underDialogAgain = -1;
  ui_.AddScript(pick_);
  ThenPickTheRafter();
  ui_.AddScript(preview_);
  ui_.AddScript([&](forms::User& u) {
    QTest::qWait(kShowMilliseconds);
    underDialog = LayoutPixels();
    u.Click("cmdGetPt");
  });
  answers_.push_back([&] {
    whilePicking = LayoutPixels();
    ClickNear({0, 1000});
  });
  ThenClickNear({9000, 100});
  ui_.AddScript(preview_);
  ui_.AddScript([&](forms::User& u) {
    QTest::qWait(kShowMilliseconds);
    underDialogAgain = LayoutPixels();
    u.Click("cmdCancel");
  });
  Type("PJB");
  EXPECT_GT(underDialog, 100);
  EXPECT_EQ(whilePicking, 0);
  EXPECT_GT(underDialogAgain, 100);
  EXPECT_EQ(LayoutPixels(), 0) << "cancelled: the preview is gone";
  EXPECT_EQ(Count(), 1);
  EXPECT_TRUE(answers_.empty());
}

TEST_F(PurlinPreviewWindowTest, ConfirmLeavesOneLayoutInPlaceOfThePreview) {
  int underDialog = -1;
  long previewed = 0;
  ui_.AddScript(pick_);
  ThenPickTheRafter();
  ui_.AddScript(preview_);
  ui_.AddScript([&](forms::User& u) {
    QTest::qWait(kShowMilliseconds);
    underDialog = LayoutPixels();
    previewed = Count();
    u.Click("cmdOk");
  });
  Type("PJB");
  EXPECT_GT(underDialog, 100);
  EXPECT_GT(previewed, 1);
  EXPECT_EQ(Count(), previewed) << "the gussets replace the preview, not add to it";
  EXPECT_EQ(LayoutPixels(), underDialog) << "the same layout, now drawn for good";
  EXPECT_EQ(window_.session().CurrentScene().entities.size(), static_cast<std::size_t>(Count()));
}

}  // namespace
}  // namespace bexel::gui
