// The measurement a dimension shows: its fast form against the "%.*f" it stands in for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

#include "host/embedded/dimension_geometry.h"

namespace bexel::host::embedded {
namespace {

// What "%.*f" writes of the measurement rounded halves away from zero.
TEST(DimensionText, TheMeasurementIsWhatPrintfWrites) {
  std::mt19937_64 random(11);
  const auto printed = [](double value, int decimals) {
    const int d = std::clamp(decimals, 0, 8);
    const double factor = std::pow(10.0, d);
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", d, std::round(value * factor) / factor);
    return std::string(buffer);
  };
  for (double value : {0.0, -0.0, -0.00001, 0.5, 2.5, -2.5, 0.125, 1234.56785, 1e12, 1e20, 1e40}) {
    for (int decimals = -1; decimals <= 9; ++decimals) {
      EXPECT_EQ(FormatMeasurement(value, decimals), printed(value, decimals)) << value << " " << decimals;
    }
  }
  for (int i = 0; i < 100000; ++i) {
    const int decimals = static_cast<int>(random() % 9);
    const double value = std::ldexp(static_cast<double>(random() >> 11), -static_cast<int>(random() % 60));
    ASSERT_EQ(FormatMeasurement(value, decimals), printed(value, decimals)) << value << " " << decimals;
    ASSERT_EQ(FormatMeasurement(-value, decimals), printed(-value, decimals)) << -value << " " << decimals;
  }
}

}  // namespace
}  // namespace bexel::host::embedded
