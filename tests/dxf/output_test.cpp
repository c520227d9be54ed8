// The text a save writes: the fast forms of numbers against the general ones they stand in
// for, and the chunked output against the whole text.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>

#include "common/error.h"
#include "dxf/number.h"
#include "dxf/output.h"

namespace bexel::dxf {
namespace {

// PutNumber's return value is used as the end pointer, so the string holds exactly what was
// written into the kNumberRoom buffer.
std::string Written(double value) {
  char buffer[kNumberRoom];
  return std::string(buffer, PutNumber(buffer, value));
}

// The general form: std::to_chars's shortest text, ".0" after a whole number without exponent.
std::string Shortest(double value) {
  // -0 == 0 holds, so both zeros give "0.0", and Written(-0.0) must match that.
  if (value == 0) return "0.0";
  char buffer[64];
  // to_chars with no format gives the shortest text that reads back to value, in fixed or exponent
  // form, whichever is shorter.
  std::string text(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
  // Exponent forms such as "1e+20" stay as they are, while "100" becomes "100.0".
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

TEST(DxfNumbers, AreTheShortestTextThatReadsBack) {
  // clang-format off
  const double edges[] = {
      0.0, -0.0, 1, -1, 0.5, 100.5, 3.25, 1e4, 1e5, 123400000, 120000, 1e14, 1e15, 999999999999999.0,
      9007199254740991.0, 9007199254740992.0, 0.1, 0.001, 0.0001, 0.0012, 0.00012, 1e-5, 1.0 / 3,
      8589934591.5, 8589934592.5, 4294967296.0001, 28.64788975654116, 5e-324,
      std::numeric_limits<double>::max(), std::numeric_limits<double>::min()};
  // clang-format on
  for (double value : edges) {
    EXPECT_EQ(Written(value), Shortest(value)) << value;
    EXPECT_EQ(Written(-value), Shortest(-value)) << -value;
  }
  // A fixed seed keeps the 200,000 rounds the same on every run.
  std::mt19937_64 random(7);
  for (int i = 0; i < 200000; ++i) {
    const double decimals = std::pow(10.0, static_cast<double>(random() % 7));
    // Per round: decimals with up to six places, scaled random mantissas, whole numbers times
    // powers of ten, and raw bit patterns, which may be NaN or infinite and are then skipped.
    const double values[] = {
        static_cast<double>(static_cast<std::int64_t>(random() % 2000000000000) - 1000000000000) / decimals,
        std::ldexp(static_cast<double>(random() >> 11), -static_cast<int>(random() % 80)),
        static_cast<double>(random() % 100000) * std::pow(10.0, static_cast<double>(random() % 12)),
        std::bit_cast<double>(random()),
    };
    for (double value : values) {
      if (!std::isfinite(value)) continue;
      const std::string written = Written(value);
      ASSERT_EQ(written, Shortest(value)) << value;
      double back = 0;
      // Reading the text back must give the same double, so the short form loses nothing.
      std::from_chars(written.data(), written.data() + written.size(), back);
      ASSERT_EQ(back, value) << written;
    }
  }
}

// Every kind of tag, codes in and outside the usual range, and a value longer than a chunk.
void WriteSample(DxfOutput& out, const std::string& longValue) {
  // Each code is also written as its own value, so a misplaced code column shows in the text.
  for (int code : {0, 9, 10, 99, 100, 999, 1000, 1071, 1072, 2000, -1, -9, -10, -100}) out.Integer(code, code);
  // These 150,000 entities make the text long enough for more than three chunks, as the test below
  // requires.
  for (int i = 0; i < 150000; ++i) {
    out.Text(0, "LINE");
    out.HandleTag(5, 0x1A2B + static_cast<Handle>(i));
    out.Text(100, "AcDbLine\twith a tab");
    out.Point(10, i * 1.5, -0.25 * i, 1.0 / (i + 3));
    out.Number(40, 28.64788975654116);
  }
  // 0 and the all-ones handle bound the hex form: "0" and sixteen F's.
  out.HandleTag(5, 0);
  out.HandleTag(5, ~Handle{0});
  out.Text(1, longValue);
  out.Text(1, "");
}

TEST(DxfOutput, TheChunkedTextIsTheTextMadeInMemory) {
  const std::string longValue(5 << 20, 'x');
  DxfOutput whole;
  WriteSample(whole, longValue);
  // Take returns the whole text of an output that has no sink; it is the reference for the chunked
  // run.
  const std::string expected = whole.Take();
  // Codes are right-aligned in three columns and every line ends in CR LF.
  EXPECT_EQ(expected.substr(0, 30), "  0\r\n0\r\n  9\r\n9\r\n 10\r\n10\r\n 99\r\n");
  EXPECT_NE(expected.find("1071\r\n1071\r\n1072\r\n1072\r\n2000\r\n2000\r\n -1\r\n-1\r\n -9\r\n-9\r\n-10\r\n-10\r\n"
                          "-100\r\n-100\r\n"),
            std::string::npos);
  EXPECT_NE(expected.find("  5\r\n0\r\n  5\r\nFFFFFFFFFFFFFFFF\r\n"), std::string::npos);
  // For i = 0 the point is (0, -0, 1/3); -0.25 * 0 is -0, yet it is written "0.0".
  EXPECT_NE(expected.find("  5\r\n1A2B\r\n100\r\nAcDbLine\twith a tab\r\n 10\r\n0.0\r\n 20\r\n0.0\r\n 30\r\n"
                          "0.3333333333333333\r\n 40\r\n28.64788975654116\r\n"),
            std::string::npos);

  // A sink that keeps the buffer it is handed and gives back another.
  std::string chunked, spare;
  int chunks = 0;
  {
    // The sink appends the first size bytes and then swaps in spare, so the output must carry on
    // in the buffer it is handed back.
    DxfOutput out([&](std::string& buffer, std::size_t size) {
      chunked.append(buffer, 0, size);
      ++chunks;
      buffer.swap(spare);
    });
    WriteSample(out, longValue);
    // Flush hands over what remains before the output is destroyed at the end of the block.
    out.Flush();
  }
  EXPECT_GT(chunks, 3);
  EXPECT_EQ(chunked.size(), expected.size());
  // Comparing with == inside EXPECT_TRUE avoids printing two multi-megabyte strings on failure.
  EXPECT_TRUE(chunked == expected);
}

TEST(DxfOutput, RefusesWhatWouldNotReadBack) {
  DxfOutput out;
  EXPECT_THROW(out.Text(1, "two\nlines"), RuntimeError);
  EXPECT_THROW(out.Text(1, std::string(20, 'a') + "\r"), RuntimeError);
  EXPECT_THROW(out.Number(10, std::nan("")), RuntimeError);
  EXPECT_THROW(out.Number(10, -HUGE_VAL), RuntimeError);
  // Each refused call throws before writing anything, so nothing has been written afterward.
  EXPECT_EQ(out.Take(), "");
}

}  // namespace
}  // namespace bexel::dxf
