#include "member/confirm_checks.h"

#include <utility>

#include "common/numbers.h"
#include "member/detail_rules.h"

namespace bexel::member {
namespace {

constexpr int kNameSelection = 6;
constexpr int kNumberSelection = 4;

ConfirmFailure Failure(std::string_view message, std::string_view focus, std::optional<int> selectLength) {
  return {std::string(message), std::string(focus), selectLength};
}

}  // namespace

ConfirmOutcome RunConfirmChecks(const ConfirmInputs& in) {
  ConfirmedValues out{Trim(in.name), Trim(in.count), Trim(in.textHeight), Trim(in.firstNumber)};

  if (in.nameEnabled && out.name.empty()) return Failure(kMemberNameMissingMessage, "txtGJName", std::nullopt);
  for (const auto& [fails, message] : {std::pair{NameStartsWithDigit(out.name), kNameStartsWithDigitMessage},
                                       std::pair{NameHasBlank(out.name), kNameHasBlankMessage}}) {
    if (!fails) continue;
    if (in.nameEnabled) return Failure(message, "txtGJName", kNameSelection);
    out.name.clear();
  }
  if (!ValidMemberCount(out.count)) {
    if (in.countEnabled) return Failure(kMemberCountMessage, "txtGJNum", kNumberSelection);
    out.count = "1";
  }
  if (!ValidDetailTextHeight(out.textHeight)) {
    if (in.textHeightEnabled) return Failure(kDetailTextHeightMessage, "txtXTZiGao", kNumberSelection);
    out.textHeight = "100";
  }
  if (!IntegerInRange(out.firstNumber, 1, 999)) {
    if (in.firstNumberEnabled) return Failure(kFirstNumberMessage, "txtID", kNumberSelection);
    out.firstNumber = "0";
  }
  return out;
}

}  // namespace bexel::member
