/*
 * Tells standard slope texts apart and supplies the fixed slope lists of the member dialog. Both
 * tests trim the text and look for an exact match in a fixed table, so "50.0" is not standard. The
 * lists are built once as function-local statics and handed out by reference.
 */
#include "member/standard_slopes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "common/numbers.h"

namespace bexel::member {
namespace {

constexpr std::array<std::string_view, 12> kStandard = {"50",  "30",  "20",  "15",  "12",  "10",
                                                        "-10", "-12", "-15", "-20", "-30", "-50"};
// Accepted only by IsStandardSlopeOnTypeSwitch; IsStandardSlope rejects "12.5".
constexpr std::array<std::string_view, 2> kTypeSwitchExtra = {"12.5", "-12.5"};
constexpr double kLargestKeptSlope = 50;

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& items, std::string_view text) {
  return std::find(items.begin(), items.end(), text) != items.end();
}

}  // namespace

bool IsStandardSlope(std::string_view text) { return Contains(kStandard, Trim(text)); }

bool IsStandardSlopeOnTypeSwitch(std::string_view text) {
  const std::string t = Trim(text);
  return Contains(kStandard, t) || Contains(kTypeSwitchExtra, t);
}

const std::vector<std::string>& BeamAngleList() {
  static const std::vector<std::string> list = {"90度", "270度", "50",  "30",    "20",  "15",  "12.5", "12", "10",
                                                "0",    "-10",   "-12", "-12.5", "-15", "-20", "-30",  "-50"};
  return list;
}

const std::vector<std::string>& ColumnAngleList() {
  static const std::vector<std::string> list = {"90度", "270度"};
  return list;
}

const std::vector<std::string>& ColumnBeamAngleList() {
  // Skipping two items drops "90度" and "270度", so this depends on those two staying first in
  // BeamAngleList.
  static const std::vector<std::string> list(BeamAngleList().begin() + 2, BeamAngleList().end());
  return list;
}

std::string RebuiltAngleText(std::string_view text) {
  const std::optional<double> value = ParseNumber(text);
  // The text is returned unchanged when kept: "-12.5" stays "-12.5", while "-60" or "90度" become
  // "10".
  if (value && std::fabs(*value) <= kLargestKeptSlope) return std::string(text);
  return "10";
}

}  // namespace bexel::member
