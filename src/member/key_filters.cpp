/*
 * Decides, key by key, what each member dialog input accepts, using two tables. The first table
 * maps a control name to a filter kind, and the second maps a filter kind to its accepted digits,
 * letters and extra code points. KeyFilterFor picks a control's filter, and FilterKey then judges
 * each typed key against it and may rewrite the key in place.
 */
#include "member/key_filters.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace bexel::member {
namespace {

// Shared by the Digits and SpecName rules. The other rules write out their own lists with these
// same codes appended, so editing this constant does not reach them.
constexpr std::u32string_view kEditingKeys = U"\x08\x03\x16\x18";  // backspace, copy, paste, cut

// There is one row for each filter kind except Any, which FilterKey settles before it looks a row
// up.
struct FilterRule {
  KeyFilter filter;
  bool digits;
  bool letters;  // A-Z, after turning a-z into capitals
  // Further code points accepted as they are, searched one by one.
  std::u32string_view others;
};

// clang-format off
constexpr FilterRule kRules[] = {
    {KeyFilter::Digits, true, false, kEditingKeys},
    {KeyFilter::SignedDigits, true, false, U"-\x08\x03\x16\x18"},
    {KeyFilter::Slope, true, false, U"-.\x08\x03\x16\x18"},
    {KeyFilter::Angle, true, false, U":-.度°\x08\x03\x16\x18"},
    {KeyFilter::SpecName, false, true, kEditingKeys},
    {KeyFilter::FirstNumber, true, false, U"\x08"},
};
// clang-format on

struct ControlFilter {
  // Only controls with a stricter rule are listed. For example, txtGJName is absent and so takes
  // every key.
  std::string_view control;
  KeyFilter filter;
};

// clang-format off
constexpr ControlFilter kControls[] = {
    {"txtJieMian1", KeyFilter::Digits},  {"txtJieMian2", KeyFilter::Digits},
    {"txtWidth1", KeyFilter::Digits},    {"txtWidth2", KeyFilter::Digits},
    {"txtFuBanHou", KeyFilter::Digits},  {"txtYiHou1", KeyFilter::Digits},
    {"txtYiHou2", KeyFilter::Digits},    {"txtZiGaoJM", KeyFilter::Digits},
    {"txtDingChang", KeyFilter::Digits}, {"txtShen1", KeyFilter::Digits},
    {"txtShen2", KeyFilter::Digits},     {"txtKuanDu1", KeyFilter::Digits},
    {"txtKuanDu2", KeyFilter::Digits},   {"cboHouDu1", KeyFilter::Digits},
    {"cboHouDu2", KeyFilter::Digits},    {"txtZuoGao", KeyFilter::Digits},
    {"txtZuoHou", KeyFilter::Digits},    {"txtZuoShen", KeyFilter::Digits},
    {"txtYouGao", KeyFilter::Digits},    {"txtYouHou", KeyFilter::Digits},
    {"txtYouShen", KeyFilter::Digits},   {"txtGJNum", KeyFilter::Digits},
    {"txtXTZiGao", KeyFilter::Digits},   {"txtNeiShou1", KeyFilter::SignedDigits},
    {"txtNeiShou2", KeyFilter::SignedDigits}, {"cboPoDu1", KeyFilter::Slope},
    {"cboPoDu2", KeyFilter::Slope},      {"cboAngle", KeyFilter::Angle},
    {"txtGouJianName", KeyFilter::SpecName}, {"txtID", KeyFilter::FirstNumber},
};
// clang-format on

}  // namespace

KeyFilter KeyFilterFor(std::string_view control) {
  const auto it = std::find_if(std::begin(kControls), std::end(kControls),
                               [control](const ControlFilter& row) { return row.control == control; });
  // A name not in the table falls back to Any.
  return it == std::end(kControls) ? KeyFilter::Any : it->filter;
}

bool FilterKey(KeyFilter filter, char32_t& key) {
  // Any must return here: it has no row in kRules, and the lookup below would otherwise run off
  // the end. Each of the other six kinds has exactly one row.
  if (filter == KeyFilter::Any) return true;
  const auto rule = std::find_if(std::begin(kRules), std::end(kRules),
                                 [filter](const FilterRule& row) { return row.filter == filter; });
  // Only SpecName has letters set. The key is rewritten through the reference, so the caller
  // receives "H" for a typed "h".
  if (rule->letters && key >= U'a' && key <= U'z') key = key - U'a' + U'A';
  // Under SpecName a digit is refused, because digits is false there; "1" falls through to the
  // extra list and is not found.
  if (rule->digits && key >= U'0' && key <= U'9') return true;
  if (rule->letters && key >= U'A' && key <= U'Z') return true;
  // For example, "." is accepted under Slope and Angle but dropped under Digits. FirstNumber
  // accepts backspace but not copy, paste or cut.
  return rule->others.find(key) != std::u32string_view::npos;
}

bool DigitKeyFilter(char32_t& key) { return FilterKey(KeyFilter::Digits, key); }

}  // namespace bexel::member
