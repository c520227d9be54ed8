/*
 * Checks short command names and reads, joins and turns them into LISP aliases. AllChecks builds
 * four check rows per command row at compile time. FirstNameFailure runs them all over the
 * dialog's boxes, while CheckShortName runs one row's block over a single name wrapped in
 * SingleName. Each rule goes through Judged, which records the trimmed name and row in the shared
 * NameCheckContext; Fill uses these to complete the failure message. The stored registry value
 * passes through ReadStoredValue, SplitStoredNames and ReadShortNames. LoaderShortNames falls back
 * to the defaults, and AliasExpression only builds LISP from a name that passes.
 */
#include "commands/short_names.h"

#include "common/error.h"
#include "common/numbers.h"
#include "common/text_ops.h"

namespace bexel::commands {
namespace {

using Row = forms::CheckRow<NameCheckContext>;

constexpr std::string_view kBox = "txtNm";
// The blank, apostrophe, double quote, dot, semicolon and parentheses are refused because the name
// is pasted into LISP text. A name such as "a)(x" would close the defun early.
constexpr std::string_view kForbidden = " '\".;()";

// The trimmed name the row judges, kept for the message.
const std::string& Judged(NameCheckContext& context, const Row& row) {
  // Every rule records its row and trimmed name here before judging, so the context always
  // describes the rule that failed when its message is filled.
  context.row = row.inputIndex;
  context.name = Trim(context.Text(row.input, row.inputIndex));
  return context.name;
}

forms::Verdict NoForbiddenCharacter(NameCheckContext& context, const Row& row) {
  return forms::Verdict::PassIf(Judged(context, row).find_first_of(kForbidden) == std::string::npos);
}

forms::Verdict NoLeadingBang(NameCheckContext& context, const Row& row) {
  return forms::Verdict::PassIf(!Judged(context, row).starts_with('!'));
}

forms::Verdict NotLoneQuestionMark(NameCheckContext& context, const Row& row) {
  return forms::Verdict::PassIf(Judged(context, row) != "?");
}

forms::Verdict NotEmpty(NameCheckContext& context, const Row& row) {
  return forms::Verdict::PassIf(!Judged(context, row).empty());
}

constexpr int kChecksPerRow = 4;

// Order matters: an empty name passes the first three rules, so it is reported by NotEmpty with
// the default name offered through {D}.
constexpr std::array<Row, kChecksPerRow> RowChecks(int row) {
  return {{
      {nullptr,
       NoForbiddenCharacter,
       kBox,
       0,
       0,
       "命令名称{N}中不能含有以下字符：\n",
       "' ( ) \" . ; 及空格！",
       {},
       forms::kNoIndex,
       row},
      {nullptr, NoLeadingBang, kBox, 0, 0, "命令名称{N}不能以!开头。", {}, {}, forms::kNoIndex, row},
      {nullptr, NotLoneQuestionMark, kBox, 0, 0, "命令名称不能使用单独一个问号。", {}, {}, forms::kNoIndex, row},
      {nullptr, NotEmpty, kBox, 0, 0, "命令名称不能为空白，可以使用默认简化命令：{D}。", {}, {}, forms::kNoIndex, row},
  }};
}

// Row r's four checks go to positions r×4 to r×4+3; for example, row 2's NotEmpty lands at index
// 11.
constexpr std::array<Row, kChecksPerRow * kCommandCount> AllChecks() {
  std::array<Row, kChecksPerRow * kCommandCount> rows{};
  for (int row = 0; row < kCommandCount; ++row) {
    const auto checks = RowChecks(row);
    for (int i = 0; i < kChecksPerRow; ++i)
      rows[static_cast<std::size_t>(row * kChecksPerRow + i)] = checks[static_cast<std::size_t>(i)];
  }
  return rows;
}

constexpr auto kNameChecks = AllChecks();

// One name as the box of its row, for the checks.
class SingleName final : public forms::ControlValues {
 public:
  // Answers every control and index with the one name, so the checks meant for txtNm(row) judge
  // it.
  explicit SingleName(std::string_view name) : name_(name) {}
  std::string Text(std::string_view, int) const override { return name_; }
  bool Enabled(std::string_view, int) const override { return true; }
  bool Checked(std::string_view, int) const override { return false; }
  int ListIndex(std::string_view, int) const override { return -1; }

 private:
  std::string name_;
};

}  // namespace

// {N} becomes the judged name and {D} the default short name of the judged row.
std::string NameCheckContext::Fill(std::string_view line) const {
  std::string text = ReplaceAll(line, "{N}", name);
  return ReplaceAll(text, "{D}", kCommandRows[static_cast<std::size_t>(row)].shortName);
}

std::span<const Row> NameChecks() { return kNameChecks; }

// For example, row 1 gives entries 4 to 7 of the whole table.
std::span<const Row> NameChecks(int row) {
  return NameChecks().subspan(static_cast<std::size_t>(row * kChecksPerRow), kChecksPerRow);
}

std::optional<forms::CheckFailure> FirstNameFailure(const forms::ControlValues& boxes) {
  NameCheckContext context{boxes, {}, 0};
  return forms::FirstFailure(NameChecks(), context);
}

// For example, an empty name for row 2 fails the fourth check of its block, at 3, and is reported
// as row 3 + 8 = 11.
std::optional<forms::CheckFailure> CheckShortName(std::string_view name, int row) {
  const SingleName box(name);
  NameCheckContext context{box, {}, 0};
  auto failure = forms::FirstFailure(NameChecks(row), context);
  if (failure) failure->row += row * kChecksPerRow;  // the row number in the whole table
  return failure;
}

std::optional<std::string> ReadStoredValue(const host::Registry& registry) {
  if (!registry.KeyExists(kShortNamesKey)) return std::nullopt;
  std::string value = registry.ReadString(kShortNamesKey, kShortNamesValue).value_or("");
  // A value such as "TB\0junk" is cut to "TB".
  if (const auto zero = value.find('\0'); zero != std::string::npos) value.resize(zero);
  // A value over 300 bytes reads as empty, which SplitStoredNames then turns into the default
  // names.
  if (value.size() > kStoredValueLimit) return std::string();
  return value;
}

std::vector<std::string> SplitStoredNames(std::string_view stored) {
  std::string text(stored);
  while (text.find("  ") != std::string::npos) text = ReplaceAll(text, "  ", " ");
  text = Trim(text);
  // Only one enclosing pair is dropped: "(A B)" becomes "A B", but "((A B))" becomes "(A B)".
  if (text.size() >= 2 && text.front() == '(' && text.back() == ')') text = text.substr(1, text.size() - 2);
  if (text.empty()) text = kDefaultShortNames;
  return SplitText(text, ' ');
}

std::string JoinShortNames(const ShortNameSet& names) {
  return JoinText(std::vector<std::string>(names.begin(), names.end()), ' ');
}

ReadNames ReadShortNames(std::string_view stored) {
  const std::vector<std::string> names = SplitStoredNames(stored);
  ReadNames read;
  // Extra names past kCommandCount are ignored by the loop bound below; only a shortfall is
  // flagged.
  read.tooFew = names.size() < static_cast<std::size_t>(kCommandCount);
  for (std::size_t i = 0; i < names.size() && i < read.names.size(); ++i) {
    auto failure = CheckShortName(names[i], static_cast<int>(i));
    if (!failure) {
      read.names[i] = names[i];
    } else if (!read.refusal) {
      read.refusal = std::move(failure);
    }
  }
  return read;
}

ShortNameSet LoaderShortNames(const host::Registry& registry) {
  const ReadNames read = ReadShortNames(ReadStoredValue(registry).value_or(""));
  ShortNameSet names;
  for (std::size_t i = 0; i < names.size(); ++i)
    names[i] = read.names[i].value_or(std::string(kCommandRows[i].shortName));
  return names;
}

std::string AliasExpression(std::string_view shortName, int row) {
  // The row is checked before it indexes kCommandRows.
  if (row < 0 || row >= kCommandCount) Raise(ErrorNumber::SubscriptOutOfRange);
  const std::string name = Trim(shortName);
  // A refused name raises InvalidCall carrying the check's filled message, so no expression is
  // ever built from it.
  if (const auto failure = CheckShortName(name, row)) throw RuntimeError(ErrorNumber::InvalidCall, failure->Message());
  // For example, " TB " for row 0 is trimmed to "TB" and gives "(progn(defun C:TB()(C:" + fullName
  // + "))1)". The progn then evaluates to 1.
  return "(progn(defun C:" + name + "()(C:" + std::string(kCommandRows[static_cast<std::size_t>(row)].fullName) +
         "))1)";
}

}  // namespace bexel::commands
