#pragma once
// What a command of the table reports, whatever the command: how it ended, the dialog's
// returned fields, what it added to the drawing, its problems, and details of its own that
// the run's report lists under the command's section (the member's start, end, block, ...).
#include <string>
#include <variant>
#include <vector>

#include "common/geometry.h"
#include "common/named_point.h"

namespace bexel::loader {

// Drawn: the command changed the drawing, which is saved. Done: it ended well and left the
// drawing as it was (a dialog that draws nothing). Cancelled and Failed leave it as it was.
enum class CommandStatus { Drawn, Done, Cancelled, Failed };

// A value of a report detail: null, a flag, a count, a number, a text, a list of texts, a
// point (written as [x, y]) or named points (written as an object of points).
using DetailValue = std::variant<std::nullptr_t, bool, long long, double, std::string, std::vector<std::string>, Point,
                                 std::vector<NamedPoint>>;

struct ReportDetail {
  std::string name;
  DetailValue value;
};

struct CommandResult {
  CommandStatus status = CommandStatus::Cancelled;
  std::string summary;                // what the command did, as the program says it ("构件已绘制")
  std::vector<std::string> fields;    // the dialog's last answer
  int entities = 0;                   // entities the command added to model space
  std::vector<std::string> problems;  // why the command failed, as printed
  std::string section;                // the report's key for the details ("member"); empty: none
  std::vector<ReportDetail> details;
};

}  // namespace bexel::loader
