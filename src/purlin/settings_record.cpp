/*
 * Writes PurlinSettings as one record of kPurlinFieldCount texts joined by kPurlinSeparator, in a
 * fixed order. Field 0 is the type and 1 the dimensions flag; 2 is the text height, 3 to 6 are the
 * start and end points, and 7 to 10 are the height, distances and count caption. Fields 11 to 20
 * hold the facing flags, 21 to 30 the rows, 31 to 40 the sums and 41 the mirror flag. The other
 * functions rely on these positions to check, wrap, split and patch a record.
 */
#include "purlin/settings_record.h"

#include <cmath>

#include "common/error.h"
#include "common/numbers.h"
#include "common/text_ops.h"

namespace bexel::purlin {

std::string JoinPurlinSettings(const PurlinSettings& s) {
  std::vector<std::string> fields;
  fields.reserve(kPurlinFieldCount);
  fields.push_back(std::to_string(s.type));
  fields.push_back(std::to_string(s.dimensions));
  // Typed texts are trimmed; the count caption and the sums are written as they are.
  fields.push_back(Trim(s.textHeight));
  fields.push_back(NumberText(s.start.x));
  fields.push_back(NumberText(s.start.y));
  fields.push_back(NumberText(s.end.x));
  fields.push_back(NumberText(s.end.y));
  fields.push_back(Trim(s.height));
  fields.push_back(Trim(s.firstDistance));
  fields.push_back(Trim(s.spacing));
  fields.push_back(s.countCaption);
  for (int value : s.facing) fields.push_back(std::to_string(value));
  for (const std::string& row : s.rows) fields.push_back(Trim(row));
  for (const std::string& sum : s.sums) fields.push_back(sum);
  fields.push_back(std::to_string(s.mirror));
  return JoinText(fields, kPurlinSeparator);
}

std::optional<std::vector<std::string>> PurlinFields(std::string_view text) {
  // An empty text is rejected before it is split.
  if (text.empty()) return std::nullopt;
  std::vector<std::string> fields = SplitText(text, kPurlinSeparator);
  // Any other count, whether short or long, gives nothing instead of a partial record.
  if (fields.size() != kPurlinFieldCount) return std::nullopt;
  return fields;
}

std::string PurlinResult(std::string_view code, const PurlinSettings& settings) {
  return std::string(code) + kPurlinSeparator + JoinPurlinSettings(settings);
}

std::optional<SplitResult> SplitPurlinResult(std::string_view result) {
  const std::size_t bar = result.find(kPurlinSeparator);
  // Only the first separator splits the text, so "3|0|1|…" gives code "3" and the remaining
  // record; a missing code ("|…") or no separator at all gives nothing, while "3|" gives an empty
  // settings text.
  if (bar == std::string_view::npos || bar == 0) return std::nullopt;
  return SplitResult{std::string(result.substr(0, bar)), std::string(result.substr(bar + 1))};
}

// The floor runs before CInt, so the value is already whole when it is converted: "1.7" gives 1
// and "-0.5" gives -1.
int IntegerPartField(std::string_view field) { return CInt(std::floor(CDbl(field))); }
int RoundedField(std::string_view field) { return CInt(CDbl(field)); }
double NumberField(std::string_view field) { return CDbl(field); }

std::string WithPoints(std::string_view settings, Point start, Point end) {
  std::vector<std::string> fields = SplitText(settings, kPurlinSeparator);
  // A text of the wrong shape comes back unchanged.
  if (fields.size() != kPurlinFieldCount) return std::string(settings);
  // These are the same positions 3 to 6 that JoinPurlinSettings writes the start and end points
  // to.
  fields[3] = NumberText(start.x);
  fields[4] = NumberText(start.y);
  fields[5] = NumberText(end.x);
  fields[6] = NumberText(end.y);
  return JoinText(fields, kPurlinSeparator);
}

}  // namespace bexel::purlin
