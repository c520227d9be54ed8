/*
 * Turns a stored settings record into the ordered steps that put it back into the dialog. `Plan`
 * emits a type selection first, then walks `kRules` in table order, so the order of the steps
 * follows the table. Each rule reads one field, or two for the exchanged pairs, and emits zero,
 * one or two steps. `Plan` keeps a reference to the record, so the record must outlive `Build`.
 */
#include "member/restore_rules.h"

#include <algorithm>

#include "common/numbers.h"
#include "member/input_table.h"
#include "member/member_types.h"

namespace bexel::member {
namespace {

enum class Rule {
  Text,         // control := field
  OnWhenOne,    // field "1" → check box on
  OffWhenZero,  // field "0" → check box off
  CheckValue,   // check box := field ("1" on, anything else off)
  // A field of "0" makes the control unavailable. Any other value emits no step.
  DisableWhenZero,
  Factor,     // a list item of the combo → its text, anything else → item 0
  Stiffener,  // a list position 0..3 → the combo's position, anything else ignored
  EndPair,    // control, other := field, other field; exchanged for a beam
  Heights,    // like EndPair, but exchanged only for a tapered beam with both heights given
  LastNames,  // the four remembered names, when the field holds them
};

// One table row. `otherField` and `otherControl` are read only by `EndPair` and `Heights`;
// `LastNames` uses no control.
struct RestoreRule {
  Rule rule;
  SettingsField field;
  std::string_view control = {};
  SettingsField otherField = kSettingsFieldCount;
  std::string_view otherControl = {};
};

// In the order the dialog applies them (after the member type has been selected).
// clang-format off
constexpr RestoreRule kRules[] = {
    {Rule::Text, kSpecName, "txtGouJianName"},
    {Rule::OffWhenZero, kTaperedDepth, "chkJieMian"},
    {Rule::Heights, kHeight1, "txtJieMian1", kHeight2, "txtJieMian2"},
    {Rule::OnWhenOne, kTwoWidths, "chkWidth"},
    {Rule::Text, kWidth1, "txtWidth1"},
    {Rule::Text, kWidth2, "txtWidth2"},
    {Rule::Text, kWeb, "txtFuBanHou"},
    {Rule::OnWhenOne, kTwoFlanges, "chkYiHou"},
    {Rule::Text, kFlange1, "txtYiHou1"},
    {Rule::Text, kFlange2, "txtYiHou2"},
    {Rule::OffWhenZero, kAnnotateSection, "chkZiGaoJM"},
    {Rule::Text, kSectionTextHeight, "txtZiGaoJM"},
    {Rule::OffWhenZero, kFixedSlope, "chkAngle"},
    {Rule::DisableWhenZero, kFixedSlope, "cboAngle"},
    {Rule::Text, kSlope, "cboAngle"},
    {Rule::OffWhenZero, kFixedLength, "chkDingChang"},
    {Rule::Text, kLength, "txtDingChang"},
    {Rule::OnWhenOne, kThickEndPlates, "chkDuanBan"},
    {Rule::Factor, kEndPlateFactor, "cboDuanBan"},
    {Rule::OnWhenOne, kThickFlanges, "chkYiBan"},
    {Rule::Factor, kFlangeFactor, "cboYiBan"},
    {Rule::Text, kPlateWidth1, "txtKuanDu1"},
    {Rule::EndPair, kPlateThickness1, "cboHouDu1", kPlateThickness2, "cboHouDu2"},
    {Rule::Stiffener, kStiffener1, "cboMode1"},
    {Rule::Text, kPlateWidth2, "txtKuanDu2"},
    {Rule::Stiffener, kStiffener2, "cboMode2"},
    {Rule::OnWhenOne, kLeftJoint, "chkZuoJie"},
    {Rule::Text, kLeftBeamHeight, "txtZuoGao"},
    {Rule::Text, kLeftPlateThickness, "txtZuoHou"},
    {Rule::Text, kLeftExtension, "txtZuoShen"},
    {Rule::OffWhenZero, kLeftHangDown, "chkXiaGuaZuo"},
    {Rule::CheckValue, kRightJoint, "chkYouJie"},
    {Rule::Text, kRightBeamHeight, "txtYouGao"},
    {Rule::Text, kRightPlateThickness, "txtYouHou"},
    {Rule::Text, kRightExtension, "txtYouShen"},
    {Rule::OffWhenZero, kRightHangDown, "chkXiaGuaYou"},
    {Rule::Text, kMemberCount, "txtGJNum"},
    {Rule::OffWhenZero, kLabelTotalWeight, "chkGouJian"},
    {Rule::OffWhenZero, kLabelPartWeights, "chkFenJian"},
    {Rule::Text, kDetailTextHeight, "txtXTZiGao"},
    {Rule::CheckValue, kBlock, "chkBlock"},
    {Rule::LastNames, kLastNames},
    {Rule::EndPair, kExtension1, "txtShen1", kExtension2, "txtShen2"},
    {Rule::EndPair, kPlateSlope1, "cboPoDu1", kPlateSlope2, "cboPoDu2"},
    {Rule::OnWhenOne, kDetail, "chkXTu"},
    {Rule::OnWhenOne, kNumbering, "chkID"},
    {Rule::Text, kFirstNumber, "txtID"},
    {Rule::Text, kLeftHangLength, "txtZuoXia"},
    {Rule::Text, kRightHangLength, "txtYouXia"},
};
// clang-format on

class Plan {
 public:
  Plan(const MemberSettings& stored, int type) : stored_(stored), type_(type) {}

  // The type selection is the first step because the table's order assumes the member type is
  // already selected. `steps_` is moved out as the result.
  std::vector<RestoreStep> Build() {
    steps_.push_back({RestoreAction::SelectType, "", "", type_});
    for (const RestoreRule& rule : kRules) Apply(rule);
    return std::move(steps_);
  }

 private:
  void Apply(const RestoreRule& r) {
    // For `LastNames` this is the whole joined field of the four names.
    const std::string& value = stored_[r.field];
    switch (r.rule) {
      case Rule::Text: return Text(r.control, value);
      case Rule::OnWhenOne:
        // Only a "1" emits a step. Any other value, including "", leaves the check box unchanged.
        if (value == "1") Check(r.control, 1);
        return;
      case Rule::OffWhenZero:
        if (value == "0") Check(r.control, 0);
        return;
      // Unlike the two rules above, this always emits a step, so a value other than "1" turns the
      // box off.
      case Rule::CheckValue: return Check(r.control, value == "1" ? 1 : 0);
      case Rule::DisableWhenZero:
        if (value == "0") steps_.push_back({RestoreAction::Disable, std::string(r.control), "", 0});
        return;
      case Rule::Factor: return Factor(r.control, value);
      case Rule::Stiffener:
        // A stored "2" selects list position 2. A value such as "5" or "" emits nothing.
        if (IntegerInRange(value, 0, 3)) ListIndex(r.control, CInt(value));
        return;
      case Rule::EndPair: return Pair(r, type_ == kBeam);
      case Rule::Heights:
        // Example: a beam with `kTaperedDepth` "1" and heights "600" and "400" puts "400" into
        // txtJieMian1 and "600" into txtJieMian2. If either height is empty, or the section is not
        // tapered, each height goes to its own control.
        return Pair(
            r, type_ == kBeam && stored_[kTaperedDepth] == "1" && !value.empty() && !stored_[r.otherField].empty());
      case Rule::LastNames: return RememberedNames(value);
    }
  }

  void Text(std::string_view control, const std::string& text) {
    steps_.push_back({RestoreAction::SetText, std::string(control), text, 0});
  }
  void Check(std::string_view control, int value) {
    steps_.push_back({RestoreAction::SetCheck, std::string(control), "", value});
  }
  void ListIndex(std::string_view control, int index) {
    steps_.push_back({RestoreAction::SetListIndex, std::string(control), "", index});
  }
  void Factor(std::string_view control, const std::string& value) {
    // A value found among the combo's items is set as text; anything else, such as the "" stored
    // while the check box was off, selects position 0.
    const auto& items = ComboItems(control);
    if (std::find(items.begin(), items.end(), value) != items.end()) return Text(control, value);
    ListIndex(control, 0);
  }
  void Pair(const RestoreRule& r, bool exchanged) {
    const std::string& a = stored_[r.field];
    const std::string& b = stored_[r.otherField];
    // Each pair always emits two `SetText` steps, first for `control` and then for `otherControl`.
    Text(r.control, exchanged ? b : a);
    Text(r.otherControl, exchanged ? a : b);
  }
  void RememberedNames(const std::string& value) {
    // A field that does not split into four names emits no step, so the remembered names stay as
    // they were.
    const std::optional<LastNames> names = SplitLastNames(value);
    if (!names) return;
    // Emits one `SetLastName` step per type 0 to 3, with the type as `number` and that type's name
    // as text.
    for (int type = 0; type < kMemberTypeCount; ++type) {
      steps_.push_back({RestoreAction::SetLastName, "", (*names)[static_cast<std::size_t>(type)], type});
    }
  }

  const MemberSettings& stored_;
  int type_;
  std::vector<RestoreStep> steps_;
};

}  // namespace

// The type field must be an integer from 0 to 3. "" or "7" gives nothing, and no step is built for
// that record.
std::optional<std::vector<RestoreStep>> RestorePlan(const MemberSettings& stored) {
  const std::string& type = stored[kMemberType];
  if (!IntegerInRange(type, kBeam, kGableColumn)) return std::nullopt;
  return Plan(stored, CInt(type)).Build();
}

}  // namespace bexel::member
