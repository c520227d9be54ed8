#pragma once
// The short command names: the registry value that keeps them (shared with the loader), how a
// stored value is read and normalised, the checks a name must pass, and the LISP expression
// that defines a name as an alias of its command.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "commands/command_rows.h"
#include "forms/check_table.h"
#include "host/interfaces/registry.h"

namespace bexel::commands {

inline constexpr const char* kShortNamesKey = "Software\\Microsoft\\MyLispSettings\\Trabex";
inline constexpr const char* kShortNamesValue = "JHML";
// The reading buffer holds 301 bytes with its terminating zero.
inline constexpr std::size_t kStoredValueLimit = 300;
// The longest name the dialog's boxes take.
inline constexpr int kShortNameMaxLength = 15;

using ShortNameSet = std::array<std::string, kCommandCount>;

// The stored value: nothing when the key is missing; an empty text when the value is missing
// or does not fit the reading buffer; otherwise the value cut at its first zero character.
std::optional<std::string> ReadStoredValue(const host::Registry& registry);

// The names of a stored value: pairs of blanks become one blank until none are left, the text
// is trimmed, one pair of enclosing parentheses is dropped, an empty text means the defaults,
// and the rest is split at each blank.
std::vector<std::string> SplitStoredNames(std::string_view stored);

// The five names joined by single blanks, as they are written.
std::string JoinShortNames(const ShortNameSet& names);

// The checks of a short name, in order: no blank, apostrophe, double quote, ".", ";", "(" or
// ")"; no leading "!"; not a lone "?"; not empty. One block of rows per command row, reading
// and focusing the box txtNm(row); the rules read the trimmed text.
struct NameCheckContext {
  const forms::ControlValues& values;
  std::string name;  // the name the last rule judged, for the messages
  int row = 0;
  std::string Text(std::string_view control, int index) const { return values.Text(control, index); }
  std::string Fill(std::string_view line) const;
};
std::span<const forms::CheckRow<NameCheckContext>> NameChecks();
// The rows that judge box `row` only.
std::span<const forms::CheckRow<NameCheckContext>> NameChecks(int row);

// The first failure among the five boxes, rows in order.
std::optional<forms::CheckFailure> FirstNameFailure(const forms::ControlValues& boxes);
// The failure of one name taken as the name of command row `row`, or nothing when it passes.
std::optional<forms::CheckFailure> CheckShortName(std::string_view name, int row);

// The names read from a stored value as the help dialog fills its boxes: each of the first
// five that passes the checks, with the first refusal; and whether fewer than five were stored.
struct ReadNames {
  std::array<std::optional<std::string>, kCommandCount> names;  // nothing: missing or refused
  std::optional<forms::CheckFailure> refusal;                   // the first refused name
  bool tooFew = false;
};
ReadNames ReadShortNames(std::string_view stored);

// The names the loader defines: the stored ones that pass the checks, the default name of its
// row for any other (missing key, missing or refused name).
ShortNameSet LoaderShortNames(const host::Registry& registry);

// "(progn(defun C:TB()(C:Trabex))1)": defines `shortName` as a command that runs the command
// `fullName`. Only a name that passes the checks is put into an expression; any other raises
// the invalid-call error, so that no text can add forms of its own to the definition.
std::string AliasExpression(std::string_view shortName, int row);

}  // namespace bexel::commands
