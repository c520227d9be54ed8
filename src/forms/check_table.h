#pragma once
// The ordered checks of a dialog: a table of rows, each with the condition under which it
// applies, the rule its value must pass, the message lines and the control to focus. The rows
// run in table order and the first failure wins.
//
// A row's functions receive the dialog's check context (the values the checks read, and any
// state a rule leaves for the message, such as a bound it compared against) and the row
// itself, so that a few rule functions serve many rows through the row's input and bounds.
#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "forms/control.h"

namespace bexel::forms {

// Read access to a dialog's controls by name, for check contexts.
class ControlValues {
 public:
  virtual ~ControlValues() = default;
  // The text of a text box or combo box as it stands (untrimmed).
  virtual std::string Text(std::string_view control, int index = kNoIndex) const = 0;
  virtual bool Enabled(std::string_view control, int index = kNoIndex) const = 0;
  // A check box's value is 1.
  virtual bool Checked(std::string_view control, int index = kNoIndex) const = 0;
  // A combo box's list position, -1 for none.
  virtual int ListIndex(std::string_view control, int index = kNoIndex) const = 0;
};

// The first failing row: its number (1 for the first row of the table), the message lines with
// their placeholders filled in, and the control to focus.
struct CheckFailure {
  int row = 0;
  std::string firstLine;
  std::string secondLine;  // may be empty
  std::string focus;
  int focusIndex = kNoIndex;
  friend bool operator==(const CheckFailure&, const CheckFailure&) = default;

  // Both lines as one message.
  std::string Message() const { return firstLine + secondLine; }
};

// What a rule decides: the row passes, fails, or cannot be judged because a value it needs
// failed an earlier row (which is then reported instead).
class Verdict {
 public:
  static constexpr Verdict Pass() { return Verdict(0); }
  static constexpr Verdict Fail() { return Verdict(-1); }
  static constexpr Verdict FailAt(int earlierRow) { return Verdict(earlierRow); }
  static constexpr Verdict PassIf(bool passes) { return passes ? Pass() : Fail(); }

  constexpr bool Passes() const { return row_ == 0; }
  // The row reported for a failure of row `own`.
  constexpr int FailingRow(int own) const { return row_ < 0 ? own : row_; }

 private:
  constexpr explicit Verdict(int row) : row_(row) {}
  int row_;
};

template <class Context>
struct CheckRow {
  using Condition = bool (*)(const Context&, const CheckRow&);
  using Rule = Verdict (*)(Context&, const CheckRow&);

  Condition applies = nullptr;  // nullptr: the row always applies
  Rule rule = nullptr;
  std::string_view input = {};  // the control the rule reads, if any
  double lo = 0;                // bounds of a range rule
  double hi = 0;
  std::string_view firstLine = {};
  std::string_view secondLine = {};
  std::string_view focus = {};  // the control to focus; the input when empty
  int focusIndex = kNoIndex;
  int inputIndex = kNoIndex;  // the input's index in its control array
};

// A context may fill placeholders of the message lines with `std::string Fill(std::string_view)`.
template <class Context>
concept FillsMessages = requires(const Context& context, std::string_view line) {
  { context.Fill(line) } -> std::convertible_to<std::string>;
};

// Runs the rows in order and returns the first failure, or nothing when every applicable row
// passes.
template <class Context>
std::optional<CheckFailure> FirstFailure(std::span<const CheckRow<Context>> rows, Context& context) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const CheckRow<Context>& row = rows[i];
    if (row.applies != nullptr && !row.applies(context, row)) continue;
    const Verdict verdict = row.rule(context, row);
    if (verdict.Passes()) continue;
    const int number = verdict.FailingRow(static_cast<int>(i) + 1);
    const CheckRow<Context>& failed = rows[static_cast<std::size_t>(number) - 1];
    auto fill = [&](std::string_view line) -> std::string {
      if constexpr (FillsMessages<Context>) {
        return context.Fill(line);
      } else {
        return std::string(line);
      }
    };
    const bool focusInput = failed.focus.empty();
    return CheckFailure{number, fill(failed.firstLine), fill(failed.secondLine),
                        std::string(focusInput ? failed.input : failed.focus),
                        focusInput ? failed.inputIndex : failed.focusIndex};
  }
  return std::nullopt;
}

template <class Context, std::size_t N>
std::optional<CheckFailure> FirstFailure(const CheckRow<Context> (&rows)[N], Context& context) {
  return FirstFailure(std::span<const CheckRow<Context>>(rows, N), context);
}

// Rules and conditions that many dialogs use, for contexts that read controls through
// `Text(name, index)`, `Enabled(name, index)` and `Checked(name, index)` (ControlValues or a
// class with the same members). Texts are trimmed before they are judged.
namespace check_rules {

// The input is an integer in [lo, hi].
template <class Context>
Verdict IntegerInRange(Context& context, const CheckRow<Context>& row);
// The input has at most one decimal and lies in [lo, hi].
template <class Context>
Verdict OneDecimalInRange(Context& context, const CheckRow<Context>& row);
// The input is numeric and lies in [lo, hi].
template <class Context>
Verdict NumberInRange(Context& context, const CheckRow<Context>& row);

// The row applies while its input is enabled.
template <class Context>
bool InputEnabled(const Context& context, const CheckRow<Context>& row) {
  return context.Enabled(row.input, row.inputIndex);
}

}  // namespace check_rules

}  // namespace bexel::forms

#include "forms/check_rules_impl.h"
