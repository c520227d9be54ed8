// The look the dialogs are laid out for.
#include <gtest/gtest.h>
#include <QGroupBox>
#include <QImage>

#include "gui_testing.h"

namespace bexel::gui {
namespace {

// The dialogs place their first row of controls a title's height (11 pixels) below the top of
// a frame with a title, one pixel below the top of a frame without: the frame's line must run
// above that row, not through it.
TEST(DialogLookTest, AFramesLineRunsAboveItsFirstRowOfControls) {
  testing::TestApplication();
  struct Case {
    const char* title;
    int firstRow;
  };
  const Case cases[] = {{"端板1特征", 11}, {"", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    QGroupBox frame(QString::fromUtf8(c.title));
    frame.resize(160, 60);
    const QImage image = frame.grab().toImage();
    const QColor background = frame.palette().color(QPalette::Window);
    const int x = 140;  // right of the title, left of the frame's right edge
    int line = -1;      // the first row the frame draws on at that column
    for (int y = 0; y < image.height() && line < 0; ++y) {
      if (image.pixelColor(x, y) != background) line = y;
    }
    EXPECT_GE(line, 0);
    EXPECT_LT(line, c.firstRow);
  }
}

}  // namespace
}  // namespace bexel::gui
