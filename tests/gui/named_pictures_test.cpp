// Pictures found by name: the table itself, a picture box showing its picture under what the
// code draws (the PNG and the widget alike), and an image control showing its picture.
#include <gtest/gtest.h>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <set>

#include "gui/form_view.h"
#include "gui/named_pictures.h"
#include "gui/picture_widget.h"
#include "gui/png_output.h"
#include "gui_testing.h"

namespace bexel::gui {
namespace {

using forms::testing::TestForm;

// A 20 × 10 test picture: its left half red, its right half left empty.
void DrawHalfRed(forms::pictures::PicturePainter& painter, const forms::pictures::PictureArea& area) {
  painter.FillRect(area.left, area.top, area.width / 2, area.height, forms::Color::Rgb(255, 0, 0));
}
const NamedPicture kTestTable[] = {{"half_red", 20, 10, &DrawHalfRed}};

int OpaquePixels(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y).alpha() > 0;
  }
  return count;
}

TEST(NamedPicturesTest, EveryPictureHasOneNameAndDrawsSomething) {
  testing::TestApplication();
  std::set<std::string_view> names;
  for (const NamedPicture& picture : NamedPictures()) {
    SCOPED_TRACE(std::string(picture.name));
    EXPECT_TRUE(names.insert(picture.name).second) << "named twice";
    EXPECT_EQ(FindNamedPicture(picture.name), &picture);
    const QImage image = NamedPictureImage(picture.name);
    ASSERT_EQ(image.size(), SizeOf(picture));
    EXPECT_GT(OpaquePixels(image), 0);
  }
}

// The pictures are described once for every front end; painted with Qt they keep the pixels
// they had when they were drawn with QPainter directly: fills, the plate's darker edge half
// over its fill, transparent ground.
TEST(NamedPicturesTest, QtPaintsThePicturesWithTheirKnownPixels) {
  testing::TestApplication();
  struct Sample {
    const char* picture;
    int x;
    int y;
    QColor colour;
  };
  // clang-format off
  const Sample samples[] = {
      {"icon_dakonghg", 10, 10, QColor(150, 110, 40)},   // the end plate
      {"icon_dakonghg", 12, 7, QColor(255, 255, 255)},   // a hole
      {"icon_dakonghg", 8, 15, QColor(113, 83, 30)},     // the plate's edge over its fill
      {"icon_trabex", 16, 16, QColor(40, 70, 140)},      // the web of the H
      {"icon_trabex", 2, 2, QColor(0, 0, 0, 0)},         // the ground
      {"icon_deltbs", 16, 16, QColor(200, 30, 30)},      // the cross
      {"icon_pjbsc", 16, 20, QColor(150, 110, 40)},      // the gusset plate
      {"LIANGL", 100, 250, QColor(225, 225, 225)},       // a beam
      {"LIANGL", 213, 150, QColor(170, 190, 215)},       // the end plates
      {"CS", 2, 7, QColor(30, 60, 150)},                 // the purlin's web
      {"CS", 22, 7, QColor(110, 110, 110)},              // the column flange
  };
  // clang-format on
  for (const Sample& sample : samples) {
    SCOPED_TRACE(std::string(sample.picture) + " at " + std::to_string(sample.x) + "," + std::to_string(sample.y));
    const QImage image = NamedPictureImage(sample.picture);
    EXPECT_EQ(image.pixelColor(sample.x, sample.y), sample.colour);
  }
}

TEST(NamedPicturesTest, UnknownAndEmptyNamesDrawNothing) {
  testing::TestApplication();
  for (const char* name : {"", "half", "HALF_RED", "no such picture"}) {
    EXPECT_EQ(FindNamedPicture(name, kTestTable), nullptr) << name;
    EXPECT_TRUE(NamedPictureImage(name, kTestTable).isNull()) << name;
  }
  const QImage image = NamedPictureImage("half_red", kTestTable);
  ASSERT_EQ(image.size(), QSize(20, 10));
  EXPECT_EQ(image.pixelColor(9, 5), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(10, 5).alpha(), 0);
}

// The member icon is an H: steel where the web is, the back colour beside it.
class PictureBoxPictureTest : public ::testing::Test {
 protected:
  PictureBoxPictureTest() {
    testing::TestApplication();
    pic.Move(300, 450, 1500, 1200);  // 100 × 80 pixels
    pic.SetBackColor(forms::Color::Rgb(255, 255, 255));
    pic.Scale({0, 80}, {100, 0});
  }
  forms::ScriptedUi ui;
  TestForm form{ui};
  forms::PictureBox& pic = form.pic;
};

TEST_F(PictureBoxPictureTest, ThePictureLiesUnderTheDrawingAtItsNaturalSize) {
  const QImage plain = RenderPicture(pic);
  pic.SetPictureName("icon_trabex");
  const QImage shown = RenderPicture(pic);
  const QPoint web(16, 16);
  EXPECT_EQ(plain.pixelColor(web), QColor(Qt::white));
  EXPECT_NE(shown.pixelColor(web), QColor(Qt::white));
  EXPECT_EQ(shown.pixelColor(QPoint(40, 16)), QColor(Qt::white)) << "drawn beyond its 32 pixels";
  pic.Line({0, 80 - 16}, {99, 80 - 16}, forms::Color::Rgb(0, 0, 0));  // the code draws over it
  EXPECT_EQ(RenderPicture(pic).pixelColor(web), QColor(Qt::black));

  PictureWidget widget(pic);
  widget.resize(widget.sizeHint());
  EXPECT_EQ(GrabWidget(widget), RenderPicture(pic));
  pic.SetPictureName("");
  EXPECT_EQ(GrabWidget(widget).pixelColor(QPoint(16, 10)), QColor(Qt::white));
}

TEST(ImagePictureTest, AnImageControlShowsItsPictureStretchedOverIt) {
  testing::TestApplication();
  forms::ScriptedUi ui;
  TestForm form{ui};
  auto& img = form.Add<forms::Image>("imgIcon");
  img.Move(0, 0, 960, 960);  // 64 × 64 pixels
  img.SetPictureName("icon_trabex");
  form.Show();
  FormView view(form);
  auto* label = view.WidgetAs<QLabel>(img);
  ASSERT_NE(label, nullptr);
  const QImage shown = label->pixmap().toImage();
  ASSERT_EQ(shown.size(), QSize(64, 64));
  EXPECT_GT(shown.pixelColor(32, 32).alpha(), 0);  // the web, twice as large
  EXPECT_EQ(shown.pixelColor(4, 32).alpha(), 0);
  img.SetPictureName("no such picture");
  EXPECT_TRUE(label->pixmap().isNull());
}

}  // namespace
}  // namespace bexel::gui
