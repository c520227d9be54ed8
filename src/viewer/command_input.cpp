/*
 * Parses the text typed on the command line. A typed point is trimmed, its full-width commas are
 * replaced, an optional leading '@' is taken off, and it is split at its single comma. Each half
 * must be a whole finite number. A command line splits into whitespace-separated words.
 * FormatPoint produces the echoed form of a point.
 */
#include "viewer/command_input.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace bexel::viewer {
namespace {

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// The trimmed text must be consumed entirely by strtod, so "3x" or "1 2" give nothing. Overflowing
// input such as "1e400" becomes infinite and is refused too.
std::optional<double> Number(std::string_view text) {
  const std::string value(Trimmed(text));
  if (value.empty()) return std::nullopt;
  char* end = nullptr;
  const double number = std::strtod(value.c_str(), &end);
  if (end != value.c_str() + value.size() || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace

std::optional<Point> ParseTypedPoint(std::string_view text, std::optional<Point> last) {
  std::string value(Trimmed(text));
  const std::string wideComma = "，";
  for (auto at = value.find(wideComma); at != std::string::npos; at = value.find(wideComma)) {
    value.replace(at, wideComma.size(), ",");
  }
  const bool relative = !value.empty() && value[0] == '@';
  if (relative) value.erase(0, 1);
  const auto comma = value.find(',');
  // Exactly one comma is accepted: "1,2,3" and "12" both give nothing.
  if (comma == std::string::npos || value.find(',', comma + 1) != std::string::npos) return std::nullopt;
  const auto x = Number(std::string_view(value).substr(0, comma));
  const auto y = Number(std::string_view(value).substr(comma + 1));
  if (!x || !y) return std::nullopt;
  if (!relative) return Point{*x, *y};
  if (!last) return std::nullopt;
  // A relative point adds to the last point: "@3,-2" after (10,5) gives (13,3).
  return Point{last->x + *x, last->y + *y};
}

std::string FormatPoint(Point at) {
  const auto text = [](double value) {
    std::ostringstream out;
    out.precision(4);
    // Values within 5e-5 of zero print as 0, so "-0" never appears. The other values are rounded
    // to four decimals.
    out << std::fixed << (std::fabs(value) < 5e-5 ? 0.0 : value);
    std::string s = out.str();
    // Trailing zeros and then a bare point are cut: 2.5 becomes "2.5000" and then "2.5", and 3
    // becomes "3.0000", then "3.", then "3".
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
  };
  return text(at.x) + "," + text(at.y);
}

std::optional<TypedCommand> ParseCommandLine(std::string_view line, const std::optional<TypedCommand>& last) {
  std::istringstream words{std::string(Trimmed(line))};
  TypedCommand command;
  // A line with no word repeats `last` with its options, and gives nothing when there was no
  // earlier command.
  if (!(words >> command.name)) return last;
  for (std::string word; words >> word;) command.options.push_back(word);
  return command;
}

}  // namespace bexel::viewer
