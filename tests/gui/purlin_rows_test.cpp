// The purlin dialog's row pictures: their stated sizes, and facing and mirror each give a
// different picture.
#include <gtest/gtest.h>
#include <QImage>

#include "gui/named_pictures.h"
#include "gui_testing.h"

namespace bexel::gui {
namespace {

TEST(PurlinRowPicturesTest, SizesAndDistinctPictures) {
  testing::TestApplication();
  const char* names[] = {"CS", "CX", "CSJ", "CXJ", "ZS", "ZX", "ZSJ", "ZXJ", "TS", "TX"};
  std::vector<QImage> images;
  for (const char* name : names) {
    SCOPED_TRACE(name);
    const QImage image = NamedPictureImage(name);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), name[0] == 'Z' ? QSize(25, 15) : QSize(25, 14));
    for (const QImage& other : images) EXPECT_NE(image, other);
    images.push_back(image);
  }
}

}  // namespace
}  // namespace bexel::gui
