/*
 * Checks the plate spec helpers. NormaliseSpec trims the spec and maps X and * to x, and SpecParts
 * splits on either separator. RecentSpecs keeps the ten newest specs first and leaves the list as
 * it is when a spec already in it is reused.
 */
#include <gtest/gtest.h>

#include "boltholes/plate_specs.h"

namespace bexel::boltholes {
namespace {

TEST(PlateSpecs, NormalisedAndSplit) {
  EXPECT_EQ(NormaliseSpec(" 20X240*900 "), "20x240x900");
  EXPECT_EQ(SpecParts("700*180X6x8"), (std::vector<std::string>{"700", "180", "6", "8"}));
}

TEST(PlateSpecs, RecentListKeepsTenNewestFirstAndReuseDoesNotMove) {
  std::vector<std::string> list;
  for (int i = 1; i <= 11; ++i) list = RecentSpecs(list, "20x240x" + std::to_string(900 + i));
  ASSERT_EQ(list.size(), 10u);
  EXPECT_EQ(list.front(), "20x240x911");
  EXPECT_EQ(list.back(), "20x240x902");  // the first one used fell out
  EXPECT_EQ(RecentSpecs(list, "20x240x905"), list);
}

}  // namespace
}  // namespace bexel::boltholes
