#pragma once
// The member settings record (the dialog's inputs kept from one use to the next, line 1 of
// the data file) and the member result handed back to the loader.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "member/check_inputs.h"
#include "member/confirm_checks.h"

namespace bexel::member {

// Field positions of the settings record; the member result shares positions 1 to 56.
enum SettingsField : std::size_t {
  kSpecName,             // txtGouJianName
  kTaperedDepth,         // chkJieMian
  kHeight1,              // txtJieMian1
  kHeight2,              // txtJieMian2
  kTwoWidths,            // chkWidth
  kWidth1,               // txtWidth1
  kWidth2,               // txtWidth2
  kWeb,                  // txtFuBanHou
  kTwoFlanges,           // chkYiHou
  kFlange1,              // txtYiHou1
  kFlange2,              // txtYiHou2
  kCentred,              // chkDuiZhong
  kAnnotateSection,      // chkZiGaoJM
  kSectionTextHeight,    // txtZiGaoJM
  kFixedSlope,           // chkAngle
  kSlope,                // cboAngle
  kFixedLength,          // chkDingChang
  kLength,               // txtDingChang
  kThickEndPlates,       // chkDuanBan
  kEndPlateFactor,       // cboDuanBan as the list shows it, "" while chkDuanBan is off
  kThickFlanges,         // chkYiBan
  kFlangeFactor,         // cboYiBan as the list shows it, "" while chkYiBan is off
  kExtension1,           // txtShen1
  kPlateWidth1,          // txtKuanDu1
  kPlateThickness1,      // cboHouDu1
  kPlateSlope1,          // cboPoDu1
  kMemberType,           // the type code
  kStiffener1,           // cboMode1 list position
  kExtension2,           // txtShen2
  kPlateWidth2,          // txtKuanDu2
  kPlateThickness2,      // cboHouDu2
  kPlateSlope2,          // cboPoDu2
  kLastNames,            // the remembered name of each type, joined by single blanks
  kStiffener2,           // cboMode2 list position
  kLeftJoint,            // chkZuoJie
  kLeftBeamHeight,       // txtZuoGao
  kLeftPlateThickness,   // txtZuoHou
  kLeftExtension,        // txtZuoShen
  kLeftHangDown,         // chkXiaGuaZuo
  kRightJoint,           // chkYouJie
  kRightBeamHeight,      // txtYouGao
  kRightPlateThickness,  // txtYouHou
  kRightExtension,       // txtYouShen
  kRightHangDown,        // chkXiaGuaYou
  kDetail,               // chkXTu
  kMemberName,           // member name after the confirm checks
  kMemberCount,          // member count after the confirm checks
  kLabelTotalWeight,     // chkGouJian
  kLabelPartWeights,     // chkFenJian
  kDetailTextHeight,     // detail text height after the confirm checks
  kBlock,                // chkBlock
  kInset1,               // txtNeiShou1
  kInset2,               // txtNeiShou2
  kNumbering,            // chkID
  kFirstNumber,          // first number after the confirm checks
  kLeftHangLength,       // txtZuoXia
  kRightHangLength,      // txtYouXia
  kSettingsFieldCount
};
static_assert(kSettingsFieldCount == 57);

using MemberSettings = std::array<std::string, kSettingsFieldCount>;
using LastNames = std::array<std::string, 4>;  // index = member type

inline constexpr std::size_t kResultFieldCount = 59;

// The settings of the dialog on confirm: every text trimmed except the two enlargement
// factors, check boxes as "0"/"1", list positions and the type as decimal integers.
MemberSettings CollectSettings(const CheckInputs& dialog, const LastNames& lastNames, const ConfirmedValues& confirmed);

// The record joined by the field separator. The separator and line breaks are dropped from
// every field, so that a field can never split the record or the data file's line.
std::string JoinSettings(const MemberSettings& settings);
// The record of a stored line; nothing unless the line holds exactly 57 fields.
std::optional<MemberSettings> SplitSettings(std::string_view line);

// "G3", "", "L1", "" → "G3  L1 ".
std::string JoinLastNames(const LastNames& names);
// The four names of a stored field, or nothing unless it holds at least three blanks; the
// field is split at single blanks and its first four pieces taken.
std::optional<LastNames> SplitLastNames(std::string_view field);

// The member result: the untrimmed section text, fields 1 to 56 of the settings, "1" when the
// slope is to be dimensioned (chkDimPoDu enabled and checked) else "0", and "1".
std::vector<std::string> MemberResultFields(std::string_view specText, const MemberSettings& settings,
                                            bool dimSlopeEnabled, bool dimSlopeChecked);
// The same fields joined by the field separator (dropped from inside the fields, like line
// breaks).
std::string JoinResult(const std::vector<std::string>& fields);

}  // namespace bexel::member
