#pragma once
// What the user types on the window's command line: a point ("x,y", or "@dx,dy" from the last
// point), or a command with its options ("ZOOM E"); an empty line repeats the last command.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/geometry.h"

namespace bexel::viewer {

// A typed point: absolute "x,y" (also "x，y" with the full-width comma), or "@dx,dy" relative
// to `last`. Nothing for any other text, or for a relative point without a last point.
std::optional<Point> ParseTypedPoint(std::string_view text, std::optional<Point> last);

// A point as the command line echoes it: "x,y" with at most four decimals.
std::string FormatPoint(Point at);

struct TypedCommand {
  std::string name;                  // as typed, without the blanks around it
  std::vector<std::string> options;  // the words after it
};

// The command of a line; an empty line gives `last` again (nothing when there was none).
std::optional<TypedCommand> ParseCommandLine(std::string_view line, const std::optional<TypedCommand>& last);

}  // namespace bexel::viewer
