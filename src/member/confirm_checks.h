#pragma once
// The checks of the confirm button on the detail-drawing inputs and the first number. A value
// that fails on an enabled box stops the confirm with a message; one that fails on a disabled
// box is replaced silently.
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace bexel::member {

inline constexpr std::string_view kMemberNameMissingMessage = "请填写构件名称。";
inline constexpr std::string_view kFirstNumberMessage = "编号起始号需要1～999之间的整数。";

struct ConfirmInputs {
  std::string name;  // txtGJName
  bool nameEnabled = false;
  std::string count;  // txtGJNum
  bool countEnabled = false;
  std::string textHeight;  // txtXTZiGao
  bool textHeightEnabled = false;
  std::string firstNumber;  // txtID
  bool firstNumberEnabled = false;
};

// A failed check: the message (information box), the box to focus and what to select in it:
// the first `selectLength` characters, or the whole text when there is no length.
struct ConfirmFailure {
  std::string message;
  std::string focus;
  std::optional<int> selectLength;
};

// The values that go into the record: trimmed, or the replacements of disabled boxes
// (name "", count "1", detail text height "100", first number "0").
struct ConfirmedValues {
  std::string name;
  std::string count;
  std::string textHeight;
  std::string firstNumber;
};

using ConfirmOutcome = std::variant<ConfirmFailure, ConfirmedValues>;

// The six checks in order: name not empty, name not beginning with a digit, name without a
// blank, count 1..999, detail text height 50..150, first number 1..999. Values are trimmed.
ConfirmOutcome RunConfirmChecks(const ConfirmInputs& inputs);

}  // namespace bexel::member
