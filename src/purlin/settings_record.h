#pragma once
// PurlinSettings: the purlin dialog's 42 fields joined by "|", written by its pick, preview and
// confirm buttons and read back when it loads; and the result handed to the loader, a one-digit
// code, "|" and the settings.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/geometry.h"

namespace bexel::purlin {

inline constexpr char kPurlinSeparator = '|';
inline constexpr std::size_t kPurlinFieldCount = 42;
inline constexpr int kRowCount = 10;

// The result codes the dialog answers with (an empty result is a cancel).
inline constexpr std::string_view kPickPointsCode = "1";
inline constexpr std::string_view kPreviewCode = "2";
inline constexpr std::string_view kConfirmCode = "3";

struct PurlinSettings {
  int type = 0;                             // 0 C, 1 Z, 2 T
  int dimensions = 1;                       // chkDim
  std::string textHeight;                   // txtDimH, trimmed
  Point start;                              // mStart
  Point end;                                // mEnd
  std::string height;                       // txtH
  std::string firstDistance;                // txtD0
  std::string spacing;                      // txtD
  std::string countCaption;                 // lbBuZhi
  std::array<int, kRowCount> facing{};      // chkFX(i)
  std::array<std::string, kRowCount> rows;  // txtDt(i)
  std::array<std::string, kRowCount> sums;  // lbLeiJi(i)
  int mirror = 0;                           // chkMirr
  friend bool operator==(const PurlinSettings&, const PurlinSettings&) = default;
};

// The 42 fields joined by "|" (points as number texts of up to 15 significant digits).
std::string JoinPurlinSettings(const PurlinSettings& settings);

// The fields of a settings text when there are exactly 42 of them; otherwise nothing (a text
// of another shape is ignored without a message).
std::optional<std::vector<std::string>> PurlinFields(std::string_view text);

// A dialog result: code, "|" and the settings. Splits a result back into code and settings
// (nothing for "" or a text without a code).
std::string PurlinResult(std::string_view code, const PurlinSettings& settings);
struct SplitResult {
  std::string code;
  std::string settings;
};
std::optional<SplitResult> SplitPurlinResult(std::string_view result);

// Field readers of the restore: the integer part (type), the value rounded (check boxes) and
// the double (points). A text that is no number raises the type-mismatch error.
int IntegerPartField(std::string_view field);
int RoundedField(std::string_view field);
double NumberField(std::string_view field);

// Settings text with the points of fields 3 to 6 replaced (what the loader does after a pick).
std::string WithPoints(std::string_view settings, Point start, Point end);

}  // namespace bexel::purlin
