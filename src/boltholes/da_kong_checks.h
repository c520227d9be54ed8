#pragma once
// The checks of the bolt-hole dialog as tables of the forms check engine: the confirm checks in
// their fixed order (the end plate, the section, b1 and b2, slope, magnification, stiffeners,
// bolt, friction, hole allowance, drawing number, text height, the row spacings, shelf plate
// and corner cut), and the silent check of the live capacity figures (the plate, the hole
// allowance, the bolt and the row spacings, without messages).
//
// A check leaves in its context what later checks, the record and the capacity figures use:
// the normalised section texts and their numbers, the drawing angle, the values that replace
// unavailable stiffener inputs, the hole allowance with one decimal and the accepted spacings
// of both groups.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "boltholes/spacing_limits.h"
#include "forms/check_table.h"

namespace bexel::boltholes {

class DaKongCheck {
 public:
  explicit DaKongCheck(const forms::ControlValues& values) : values_(values) {}

  // The controls, as the shared rules read them.
  std::string Text(std::string_view control, int index = forms::kNoIndex) const { return values_.Text(control, index); }
  bool Enabled(std::string_view control, int index = forms::kNoIndex) const { return values_.Enabled(control, index); }
  bool Checked(std::string_view control, int index = forms::kNoIndex) const { return values_.Checked(control, index); }
  // Fills the placeholders of the message lines with the values the failed check compared.
  std::string Fill(std::string_view line) const;

  // What the passed checks leave.
  std::string plateSpec;  // normalised
  long plateThickness = 0, plateWidth = 0, plateLength = 0;
  std::string sectionSpec;
  long sectionHeight = 0, sectionWidth = 0;
  long b1 = 0, b2 = 0;
  std::string slopeText;  // without blanks
  double angle = 0;       // radians
  std::string stiffenerThickness = "8";
  std::string stiffenerLength = "100";
  long boltDiameter = 0;
  std::string holeAllowance;         // one decimal
  double holeDiameter = 0;           // M + Da
  std::vector<long> upper, lower;    // accepted spacings, d00 first
  int lastUpper = 0, lastLower = 0;  // the last box of each group that was read
  // Whether each group (upper, lower) still counts rows: it ends at its first empty box.
  mutable bool upperOpen = true, lowerOpen = true;

  // What a failed spacing check compared, for its message.
  bool failedUpper = true;
  int failedRow = 0;
  SpacingLimit failedLimit;
  long failedSum = 0;

 private:
  const forms::ControlValues& values_;
};

using DaKongRow = forms::CheckRow<DaKongCheck>;

// The confirm checks in order. `holeAllowanceAccepted` runs as soon as the hole allowance has
// passed (with its one-decimal text), whatever later checks find.
std::optional<forms::CheckFailure> RunConfirmChecks(
    DaKongCheck& check, const std::function<void(const std::string&)>& holeAllowanceAccepted);

// The checks behind the live capacity figures: true when the plate, the hole allowance, the
// bolt diameter and every spacing pass; the spacings are then in `check`.
bool SilentCheck(DaKongCheck& check);

// The focus index of the sum rows: the last box of the group that was read.
inline constexpr int kLastReadBox = -2;

}  // namespace bexel::boltholes
