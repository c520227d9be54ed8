#include "preview/fit.h"

#include <gtest/gtest.h>

namespace bexel::preview {
namespace {

TEST(FitTest, ViewSizeKeepsAFortyPixelMargin) {
  // 6000 + 6000 / 486 · 40 = 6493.83
  EXPECT_EQ(FitViewSize(6000, 1.0), 6494);
  // 486 + 40 = 526, scaled by the zoom limits
  EXPECT_EQ(FitViewSize(486, 8.2252598), 4326);  // 526 · 8.2252598 = 4326.49
  EXPECT_EQ(FitViewSize(486, 0.01478), 8);       // 7.774
  // halves go to the even neighbour: 243 + 20 = 263, · 0.5 = 131.5
  EXPECT_EQ(FitViewSize(243, 0.5), 132);
  EXPECT_EQ(FitViewSize(243, 1.5), 394);  // 394.5
}

}  // namespace
}  // namespace bexel::preview
