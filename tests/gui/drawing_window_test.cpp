// The drawing window offscreen: the painter puts each entity kind's pixels where the drawing has
// it, and a scripted session runs the commands through the window's command line and pickers
// (typed coordinates, clicks snapped to the drawing, texts clicked, Esc).
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QTest>
#include <QToolBar>
#include <deque>
#include <functional>

#include <gtest/gtest.h>

#include "drawing_window_fixture.h"
#include "forms/scripted_ui.h"
#include "forms/user.h"
#include "gui/drawing_painter.h"
#include "gui_testing.h"
#include "host/embedded/application.h"
#include "plugin/module_state.h"
#include "support/temp_root.h"
#include "viewer/sample_drawing.h"

namespace bexel::gui {
namespace {

using viewer::ViewTransform;

QColor Pixel(const QImage& image, Point screen) {
  return image.pixelColor(static_cast<int>(screen.x), static_cast<int>(screen.y));
}

// Pixels of exactly that colour in the rectangle.
int CountColour(const QImage& image, QRect area, QColor colour) {
  area = area.intersected(image.rect());
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) count += image.pixelColor(x, y) == colour ? 1 : 0;
  }
  return count;
}

class DrawingPainterTest : public ::testing::Test {
 protected:
  DrawingPainterTest() {
    testing::TestApplication();
    bexel::testing::AddSampleEntities(*app_->ActiveDocument());
    scene_ = viewer::BuildScene(*app_->Active()->drawing());
  }
  QImage Paint() {
    QImage image(1000, 900, QImage::Format_RGB32);
    QPainter painter(&image);
    DrawingPainter().Paint(painter, scene_, view_);
    return image;
  }
  // The pixel of a drawing point.
  Point At(double x, double y) const { return view_.ToScreen({x, y}); }

  bexel::testing::TempRoot root_;
  std::shared_ptr<host::embedded::ApplicationImpl> app_ = host::embedded::ApplicationImpl::Start();
  viewer::Scene scene_;
  ViewTransform view_{{1000, 600}, 0.4, 1000, 900};
};

TEST_F(DrawingPainterTest, EachKindLeavesItsPixelsWhereTheDrawingHasIt) {
  const QImage image = Paint();
  EXPECT_EQ(Pixel(image, At(500, 0)), QColor(255, 0, 0)) << "line, red by layer";
  EXPECT_EQ(Pixel(image, At(500, 200)), QColor(0, 255, 255)) << "wide polyline, cyan by layer";
  EXPECT_EQ(Pixel(image, At(500, 208)), QColor(0, 255, 255)) << "within its width of 20";
  EXPECT_EQ(Pixel(image, At(1000, 300)), QColor(0, 255, 255)) << "closed: the last side";
  EXPECT_EQ(Pixel(image, At(500, 100)), kDrawingBackground);
  EXPECT_EQ(Pixel(image, At(1500, 1500)), QColor(255, 0, 255)) << "point";
  EXPECT_EQ(Pixel(image, At(2000, 100)), QColor(0, 0, 255)) << "block reference, turned and scaled, by block";
  EXPECT_EQ(Pixel(image, At(1980, 100)), QColor(255, 0, 0)) << "its line by layer";

  // Texts: glyph pixels in the box of the text, none beyond it.
  const auto box = [this](double x0, double y0, double x1, double y1) {
    const Point a = At(x0, y1), b = At(x1, y0);
    return QRect(QPoint(static_cast<int>(a.x), static_cast<int>(a.y)),
                 QPoint(static_cast<int>(b.x), static_cast<int>(b.y)));
  };
  EXPECT_GT(CountColour(image, box(0, 580, 700, 720), QColor(255, 255, 0)), 200) << "钢梁GL-1 in yellow";
  EXPECT_EQ(CountColour(image, box(800, 580, 1100, 720), QColor(255, 255, 0)), 0);
  EXPECT_GT(CountColour(image, box(0, 880, 400, 1020), QColor(255, 128, 0)), 50) << "H600 in its true colour";
  EXPECT_GT(CountColour(image, box(0, -480, 1000, -180), QColor(0, 255, 0)), 100) << "rotated dimension, green";
  EXPECT_GT(CountColour(image, box(1190, 0, 1500, 1000), QColor(255, 255, 255)), 100) << "aligned dimension";
}

TEST_F(DrawingPainterTest, LayersSwitchedOffAndPartsOutsideTheViewAreNotDrawn) {
  scene_.layers[*scene_.LayerIndex("H-螺栓孔")].on = false;
  view_.Pan(0, -2000);  // the drawing moves up out of the picture's top
  QImage image = Paint();
  EXPECT_EQ(CountColour(image, image.rect(), kDrawingBackground), image.width() * image.height());
  view_.Pan(0, 2000);
  image = Paint();
  EXPECT_EQ(Pixel(image, At(500, 0)), kDrawingBackground);
  EXPECT_EQ(Pixel(image, At(1980, 100)), kDrawingBackground);
  EXPECT_EQ(Pixel(image, At(2000, 100)), QColor(0, 0, 255));
}

TEST_F(DrawingWindowTest, TypedCommandsDrawAMemberAndAPlateAtPickedPoints) {
  ui_.AddScript([](forms::User& user) { user.Click("cmdOk"); });
  ThenType("1000,500");
  Type("TB");
  ASSERT_EQ(Count(), 1);
  EXPECT_TRUE(Shown("指定构件起点: 1000,500")) << window_.commandLine().History();
  EXPECT_EQ(window_.commandLine().Prompt(), kCommandPrompt);
  EXPECT_EQ(window_.session().CurrentScene().entities.size(), 1u) << "the window shows the member";
  EXPECT_NE(window_.windowTitle().toStdString().find("Drawing1.dxf *"), std::string::npos);

  // DK by its short name; the plate's origin clicked beside the member's insertion point snaps to it.
  window_.view().transform() = ViewTransform({1000, 500}, 2, window_.view().width(), window_.view().height());
  ui_.AddScript([](forms::User& user) { user.Click("cmdOk"); });
  ThenClickNear({1000, 500});
  Type("dk");
  EXPECT_GT(Count(), 1);
  EXPECT_TRUE(Shown("指定端板上端中点: 1000,500")) << window_.commandLine().History();

  // UNDO takes the plate away, as one command.
  Type("UNDO");
  EXPECT_EQ(Count(), 1);
  EXPECT_TRUE(answers_.empty());
}

// What the README tells a new user: on the drawing the program made, type TB, confirm the
// member, click its start point, see it drawn, SAVE, and open the drawing again.
TEST_F(DrawingWindowTest, TheWalkthroughDrawsSavesAndReopensAMember) {
  const auto file = root_.path() / "member.dxf";
  Type(QString::fromStdString("SAVEAS " + file.string()));  // the new drawing, as `trabex new` leaves it
  ASSERT_TRUE(window_.session().Open(file));
  ui_.AddScript([](forms::User& user) { user.Click("cmdOk"); });
  answers_.push_back([this] { ClickAt(window_.view().transform().ToDrawing({550, 300})); });
  Type("TB");
  ASSERT_EQ(Count(), 1);
  EXPECT_EQ(window_.session().CurrentScene().entities.size(), 1u);
  const QImage drawn = window_.view().grab().toImage();
  EXPECT_LT(CountColour(drawn, drawn.rect(), kDrawingBackground), drawn.width() * drawn.height() - 500)
      << "the member shows";
  Type("SAVE");
  EXPECT_FALSE(window_.session().Modified());
  Type("NEW");
  EXPECT_EQ(Count(), 0);
  Type(QString::fromStdString("OPEN " + file.string()));
  EXPECT_EQ(Count(), 1);
  EXPECT_EQ(window_.session().document().Name(), "member.dxf");
  EXPECT_EQ(window_.session().CurrentScene().entities.size(), 1u);
}

TEST_F(DrawingWindowTest, EscCancelsAPickAndTheCommandLeavesTheDrawing) {
  ui_.AddScript([](forms::User& user) { user.Click("cmdOk"); });
  answers_.push_back([this] { QTest::keyClick(&Input(), Qt::Key_Escape); });
  Type("TB");
  EXPECT_EQ(Count(), 0);
  EXPECT_TRUE(Shown("*取消*"));
  EXPECT_FALSE(window_.session().Modified()) << "the dialog's preview took handles, nothing more";

  // A point that is no point is asked again, then an empty Enter ends the pick.
  ui_.AddScript([](forms::User& user) { user.Click("cmdOk"); });
  answers_.push_back([this] {
    Type("here");  // no point: asked again, on the same prompt
    QTest::keyClick(&Input(), Qt::Key_Return);
  });
  Type("Trabex");
  EXPECT_TRUE(Shown("需要点：输入 x,y 或 @dx,dy，或在图中点取"));
  EXPECT_EQ(Count(), 0);
}

TEST_F(DrawingWindowTest, ATextIsPickedByClickingIt) {
  auto text = window_.session().document().ModelSpace()->AddText("H600~400x220x6x10", {0, 0, 0}, 100);
  text->SetStyleName("DIM-FONT");
  window_.session().document().ModelSpace()->AddLine({0, -500, 0}, {3000, -500, 0});
  window_.ZoomExtents();
  answers_.push_back([this] {
    ClickNear({1500, -300});  // no text there: asked again
    ClickNear({300, 50});
  });
  const auto picked = window_.picker().PickText("选择规格文字");
  ASSERT_TRUE(picked);
  EXPECT_EQ(*picked, "H600~400x220x6x10");
  EXPECT_TRUE(Shown("所选对象不是文字"));
}

TEST_F(DrawingWindowTest, ShowsTheToolbarAndLayersAsTheHostHasThem) {
  EXPECT_EQ(window_.toolbar().objectName(), "ID_BEXEL");
  EXPECT_EQ(window_.toolbar().actions().size(), 5);
  EXPECT_TRUE(window_.toolbar().isVisible());
  window_.session().application().menuGroups()->Item(0)->Toolbars()->Item(0)->SetVisible(false);
  window_.Refresh();
  EXPECT_FALSE(window_.toolbar().isVisible());

  QListWidget& layers = window_.layerList();
  ASSERT_GT(layers.count(), 5);
  QListWidgetItem* item = layers.item(0);
  item->setCheckState(Qt::Unchecked);
  EXPECT_FALSE(window_.session().CurrentScene().layers[0].on);

  // F3 switches the snap off and on.
  EXPECT_TRUE(window_.view().Snap());
  QTest::keyClick(&Input(), Qt::Key_F3);
  EXPECT_FALSE(window_.view().Snap());
}

TEST_F(DrawingWindowTest, AsksBeforeClosingADrawingWithUnsavedChanges) {
  ui_.AddScript([](forms::User& user) { user.Click("cmdOk"); });
  ThenType("0,0");
  Type("TB");
  ui_.AddAnswer(forms::MessageResult::Cancel);
  EXPECT_FALSE(window_.close());
  EXPECT_TRUE(window_.isVisible());
  ui_.AddAnswer(forms::MessageResult::No);
  EXPECT_TRUE(window_.close());
  ASSERT_EQ(ui_.Messages().size(), 2u);
  EXPECT_EQ(ui_.Messages()[0].text, "是否将改动保存到“Drawing1.dxf”？");
}

}  // namespace
}  // namespace bexel::gui
