/*
 * Runs the confirm checks as a check table over ConfirmContext, which maps the four control names
 * to the ConfirmInputs fields. The first failing row that FirstFailure finds becomes a
 * ConfirmFailure, carrying that row's select length from kOnFailure. With no failure, the trimmed
 * values are returned, and each row whose rule still fails replaces its value with the row's
 * replacement.
 */
#include "member/confirm_checks.h"

#include <iterator>

#include "common/numbers.h"
#include "forms/check_table.h"
#include "member/detail_rules.h"

namespace bexel::member {
namespace {

using forms::Verdict;

// The confirm inputs as the rows read them, by control name.
struct ConfirmContext {
  const ConfirmInputs& in;

  // The index argument is ignored; each control is a single box.
  std::string Text(std::string_view control, int = forms::kNoIndex) const { return Box(control).text; }
  bool Enabled(std::string_view control, int = forms::kNoIndex) const { return Box(control).enabled; }

  struct Field {
    const std::string& text;
    bool enabled;
  };
  Field Box(std::string_view control) const {
    if (control == "txtGJName") return {in.name, in.nameEnabled};
    if (control == "txtGJNum") return {in.count, in.countEnabled};
    if (control == "txtXTZiGao") return {in.textHeight, in.textHeightEnabled};
    // Any control name other than the three above reads the first number.
    return {in.firstNumber, in.firstNumberEnabled};  // "txtID"
  }
};

using Row = forms::CheckRow<ConfirmContext>;

Verdict NotEmpty(ConfirmContext& c, const Row& row) { return Verdict::PassIf(!Trim(c.Text(row.input)).empty()); }
Verdict NoLeadingDigit(ConfirmContext& c, const Row& row) {
  return Verdict::PassIf(!NameStartsWithDigit(c.Text(row.input)));
}
Verdict NoBlank(ConfirmContext& c, const Row& row) { return Verdict::PassIf(!NameHasBlank(c.Text(row.input))); }

constexpr auto IfEnabled = &forms::check_rules::InputEnabled<ConfirmContext>;
constexpr auto Integer = &forms::check_rules::IntegerInRange<ConfirmContext>;

// {condition, rule, input, lo, hi, message}
// clang-format off
constexpr Row kConfirmChecks[] = {
    {IfEnabled, NotEmpty, "txtGJName", 0, 0, kMemberNameMissingMessage},
    {IfEnabled, NoLeadingDigit, "txtGJName", 0, 0, kNameStartsWithDigitMessage},
    {IfEnabled, NoBlank, "txtGJName", 0, 0, kNameHasBlankMessage},
    {IfEnabled, Integer, "txtGJNum", 1, 999, kMemberCountMessage},
    {IfEnabled, Integer, "txtXTZiGao", 50, 150, kDetailTextHeightMessage},
    {IfEnabled, Integer, "txtID", 1, 999, kFirstNumberMessage},
};
// clang-format on

// Per row: what is selected in the box when it fails (the whole text when nothing), and the
// value a disabled box whose value fails takes instead.
struct OnFailure {
  std::optional<int> selectLength;
  std::string_view replacement;
};
// clang-format off
constexpr OnFailure kOnFailure[] = {{std::nullopt, ""}, {6, ""}, {6, ""}, {4, "1"}, {4, "100"}, {4, "0"}};
// clang-format on
static_assert(std::size(kOnFailure) == std::size(kConfirmChecks));

std::string& Value(ConfirmedValues& out, std::string_view control) {
  if (control == "txtGJName") return out.name;
  if (control == "txtGJNum") return out.count;
  if (control == "txtXTZiGao") return out.textHeight;
  return out.firstNumber;
}

}  // namespace

ConfirmOutcome RunConfirmChecks(const ConfirmInputs& in) {
  ConfirmContext context{in};
  if (const std::optional<forms::CheckFailure> failure = forms::FirstFailure(kConfirmChecks, context)) {
    // failure->row counts from 1, so a failing count (row 4) selects kOnFailure[3] and the first 4
    // characters.
    return ConfirmFailure{failure->Message(), failure->focus, kOnFailure[failure->row - 1].selectLength};
  }
  ConfirmedValues out{Trim(in.name), Trim(in.count), Trim(in.textHeight), Trim(in.firstNumber)};
  for (std::size_t i = 0; i < std::size(kConfirmChecks); ++i) {
    const Row& row = kConfirmChecks[i];
    // The rules run here without their IfEnabled condition. So a disabled count of "abc" becomes
    // "1", and a disabled name "9A" becomes "". All three name rows replace the name with "", so
    // it does not matter which of them fails.
    if (!row.rule(context, row).Passes()) Value(out, row.input) = std::string(kOnFailure[i].replacement);
  }
  return out;
}

}  // namespace bexel::member
