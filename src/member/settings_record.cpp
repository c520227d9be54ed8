/*
 * Moves member settings between the dialog, a 57-field record and its stored line, and builds the
 * member result. `CollectSettings` walks the `kSources` table; each row names a field and where
 * its value comes from. `JoinSettings` and `SplitSettings` write and read the line.
 * `JoinLastNames` and `SplitLastNames` pack the four remembered names into one field.
 * `MemberResultFields` and `JoinResult` produce the result line from the collected settings.
 */
#include "member/settings_record.h"

#include <algorithm>
#include <iterator>

#include "common/like_pattern.h"
#include "common/numbers.h"
#include "common/text_ops.h"

namespace bexel::member {
namespace {

// Where a settings field comes from when the dialog is confirmed.
enum class Source {
  Text,       // the trimmed text of `control`
  Check,      // "1" when `control` is checked, else "0"
  Factor,     // the text of combo `control` as shown while check box `check` is on, else ""
  ListIndex,  // the list position of `control`
  Type,       // the member type
  LastNames,  // the remembered names
  Name,       // the confirmed values
  // These three, like `Name`, copy the matching member of `ConfirmedValues`, the values as left by
  // the confirm checks.
  Count,
  TextHeight,
  FirstNumber,
};

// `check` is read only by `Factor` rows, which take the combo text only while that box is on.
struct FieldSource {
  SettingsField field;
  Source source;
  std::string_view control = {};
  std::string_view check = {};
};

// clang-format off
constexpr FieldSource kSources[] = {
    {kSpecName, Source::Text, "txtGouJianName"},
    {kTaperedDepth, Source::Check, "chkJieMian"},
    {kHeight1, Source::Text, "txtJieMian1"},
    {kHeight2, Source::Text, "txtJieMian2"},
    {kTwoWidths, Source::Check, "chkWidth"},
    {kWidth1, Source::Text, "txtWidth1"},
    {kWidth2, Source::Text, "txtWidth2"},
    {kWeb, Source::Text, "txtFuBanHou"},
    {kTwoFlanges, Source::Check, "chkYiHou"},
    {kFlange1, Source::Text, "txtYiHou1"},
    {kFlange2, Source::Text, "txtYiHou2"},
    {kCentred, Source::Check, "chkDuiZhong"},
    {kAnnotateSection, Source::Check, "chkZiGaoJM"},
    {kSectionTextHeight, Source::Text, "txtZiGaoJM"},
    {kFixedSlope, Source::Check, "chkAngle"},
    {kSlope, Source::Text, "cboAngle"},
    {kFixedLength, Source::Check, "chkDingChang"},
    {kLength, Source::Text, "txtDingChang"},
    {kThickEndPlates, Source::Check, "chkDuanBan"},
    {kEndPlateFactor, Source::Factor, "cboDuanBan", "chkDuanBan"},
    {kThickFlanges, Source::Check, "chkYiBan"},
    {kFlangeFactor, Source::Factor, "cboYiBan", "chkYiBan"},
    {kExtension1, Source::Text, "txtShen1"},
    {kPlateWidth1, Source::Text, "txtKuanDu1"},
    {kPlateThickness1, Source::Text, "cboHouDu1"},
    {kPlateSlope1, Source::Text, "cboPoDu1"},
    {kMemberType, Source::Type},
    {kStiffener1, Source::ListIndex, "cboMode1"},
    {kExtension2, Source::Text, "txtShen2"},
    {kPlateWidth2, Source::Text, "txtKuanDu2"},
    {kPlateThickness2, Source::Text, "cboHouDu2"},
    {kPlateSlope2, Source::Text, "cboPoDu2"},
    {kLastNames, Source::LastNames},
    {kStiffener2, Source::ListIndex, "cboMode2"},
    {kLeftJoint, Source::Check, "chkZuoJie"},
    {kLeftBeamHeight, Source::Text, "txtZuoGao"},
    {kLeftPlateThickness, Source::Text, "txtZuoHou"},
    {kLeftExtension, Source::Text, "txtZuoShen"},
    {kLeftHangDown, Source::Check, "chkXiaGuaZuo"},
    {kRightJoint, Source::Check, "chkYouJie"},
    {kRightBeamHeight, Source::Text, "txtYouGao"},
    {kRightPlateThickness, Source::Text, "txtYouHou"},
    {kRightExtension, Source::Text, "txtYouShen"},
    {kRightHangDown, Source::Check, "chkXiaGuaYou"},
    {kDetail, Source::Check, "chkXTu"},
    {kMemberName, Source::Name},
    {kMemberCount, Source::Count},
    {kLabelTotalWeight, Source::Check, "chkGouJian"},
    {kLabelPartWeights, Source::Check, "chkFenJian"},
    {kDetailTextHeight, Source::TextHeight},
    {kBlock, Source::Check, "chkBlock"},
    {kInset1, Source::Text, "txtNeiShou1"},
    {kInset2, Source::Text, "txtNeiShou2"},
    {kNumbering, Source::Check, "chkID"},
    {kFirstNumber, Source::FirstNumber},
    {kLeftHangLength, Source::Text, "txtZuoXia"},
    {kRightHangLength, Source::Text, "txtYouXia"},
};
// clang-format on
static_assert(std::size(kSources) == kSettingsFieldCount);

// The "1"/"0" form that the restore rules compare against.
std::string Flag(bool on) { return on ? "1" : "0"; }

std::string FieldValue(const FieldSource& row, const CheckInputs& dialog, const LastNames& lastNames,
                       const ConfirmedValues& confirmed) {
  switch (row.source) {
    // Only text sources are trimmed; the factor below keeps the combo text as shown.
    case Source::Text: return Trim(dialog.Text(row.control));
    case Source::Check: return Flag(dialog.Checked(row.control));
    case Source::Factor: return dialog.Checked(row.check) ? dialog.Text(row.control) : "";
    case Source::ListIndex: return std::to_string(dialog.ListIndex(row.control));
    case Source::Type: return std::to_string(dialog.MemberType());
    case Source::LastNames: return JoinLastNames(lastNames);
    case Source::Name: return confirmed.name;
    case Source::Count: return confirmed.count;
    case Source::TextHeight: return confirmed.textHeight;
    case Source::FirstNumber: return confirmed.firstNumber;
  }
  // Reached only for a value outside the enumeration.
  return "";
}

// The separator goes only between fields, so n fields give n - 1 separators. `WithoutRecordBreaks`
// removes separators from inside each field, which lets `SplitText` find the same count again:
// {"a", "", "b"} joins to "a", separator, separator, "b" and splits back into three fields.
std::string JoinFields(const std::string* begin, const std::string* end) {
  std::string out;
  for (const std::string* field = begin; field != end; ++field) {
    if (field != begin) out += kFieldSeparator;
    out += WithoutRecordBreaks(*field);
  }
  return out;
}

}  // namespace

MemberSettings CollectSettings(const CheckInputs& dialog, const LastNames& lastNames,
                               const ConfirmedValues& confirmed) {
  MemberSettings settings;
  // Each row writes the field it names, so the table's row order does not decide a field's
  // position.
  for (const FieldSource& row : kSources) settings[row.field] = FieldValue(row, dialog, lastNames, confirmed);
  return settings;
}

std::string JoinSettings(const MemberSettings& settings) {
  // `std::array` storage is contiguous, so `data()` to `data() + size()` covers all 57 fields in
  // position order.
  return JoinFields(settings.data(), settings.data() + settings.size());
}

std::optional<MemberSettings> SplitSettings(std::string_view line) {
  const std::vector<std::string> fields = SplitText(line, kFieldSeparator);
  // A line of 56 or 58 fields is rejected whole rather than padded or cut.
  if (fields.size() != kSettingsFieldCount) return std::nullopt;
  MemberSettings settings;
  std::copy(fields.begin(), fields.end(), settings.begin());
  return settings;
}

std::string JoinLastNames(const LastNames& names) {
  // Empty names still get their blanks, so the field always holds exactly three blanks from the
  // joining.
  return names[0] + " " + names[1] + " " + names[2] + " " + names[3];
}

std::optional<LastNames> SplitLastNames(std::string_view field) {
  // At least three blanks give at least four pieces from `SplitText`, so `copy_n` of four never
  // reads past the end. "A B C D E" keeps "A" to "D" and drops "E".
  if (!LikeMatches(field, "* * * *")) return std::nullopt;
  const std::vector<std::string> pieces = SplitText(field, ' ');
  LastNames names;
  std::copy_n(pieces.begin(), names.size(), names.begin());
  return names;
}

std::vector<std::string> MemberResultFields(std::string_view specText, const MemberSettings& settings,
                                            bool dimSlopeEnabled, bool dimSlopeChecked) {
  // Copies all 57 fields and replaces field 0 with the untrimmed spec text. Two more fields are
  // appended, which gives 59, the result count.
  std::vector<std::string> fields(settings.begin(), settings.end());
  fields[kSpecName] = std::string(specText);
  fields.push_back(Flag(dimSlopeEnabled && dimSlopeChecked));
  fields.push_back("1");
  return fields;
}

std::string JoinResult(const std::vector<std::string>& fields) {
  // Uses the same joining as the settings line, so a separator inside a field is dropped here too.
  return JoinFields(fields.data(), fields.data() + fields.size());
}

}  // namespace bexel::member
