/*
 * Checks that a bolt-hole record joins into a pipe-separated line and splits back unchanged, that
 * splitting rejects a wrong field count, and that sub-values split on a separator.
 */
#include <gtest/gtest.h>

#include "boltholes/bolt_record.h"

namespace bexel::boltholes {
namespace {

TEST(BoltRecord, SplitsOnlyIntoExactlyTwentySevenFields) {
  BoltHoleRecord record;
  // Field 5 stays empty so the round trip also covers an empty field between separators.
  for (std::size_t i = 0; i < kFieldCount; ++i) record[i] = i == 5 ? "" : std::to_string(i);
  const std::string line = JoinRecord(record);
  EXPECT_EQ(line.substr(0, 6), "0|1|2|");
  EXPECT_EQ(SplitRecord(line), record);
  EXPECT_FALSE(SplitRecord(line + "|x"));
  // Cutting at the last '|' drops the final field, leaving one too few.
  EXPECT_FALSE(SplitRecord(line.substr(0, line.rfind('|'))));
  EXPECT_TRUE(SubValues("", ',').empty());
  EXPECT_EQ(SubValues("50,100", ','), (std::vector<std::string>{"50", "100"}));
}

}  // namespace
}  // namespace bexel::boltholes
