#pragma once
// BoltHoleRecord: the 27 text fields of a confirmed bolt-hole dialog, joined by "|". The loader
// reads them by position; "," and "/" separate the sub-values of a few fields. The settings file
// "Bexel_DK.dat" in the install folder holds the last confirmed record as one quoted line.
#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bexel::boltholes {

inline constexpr char kRecordSeparator = '|';
inline constexpr std::string_view kSettingsFileName = "Bexel_DK.dat";

// The field positions.
enum Field : std::size_t {
  kPlateSpec = 0,    // "20x240x900", normalised
  kSectionSpec = 1,  // "700x180x6x8", normalised
  kB1 = 2,
  kB2 = 3,
  kSlope = 4,  // slope text without blanks, ",", the drawing angle in radians
  kMagnification = 5,
  kJointType = 6,   // 0 柱梁, 1 梁梁, 2 屋脊
  kPosition = 7,    // 0 靠前, 1 居中, 2 靠后
  kHoleSymbol = 8,  // 0 round, 1 diamond
  kSolidHoles = 9,
  kUpperStiffeners = 10,
  kMiddleStiffeners = 11,
  kLowerStiffeners = 12,
  kBoltGrade = 13,  // list index: 0 "4.8", 1 "8.8", 2 "10.9"
  kBoltDiameter = 14,
  kFriction = 15,
  kHoleAllowance = 16,  // one decimal
  kDrawingNumber = 17,
  kTextHeight = 18,
  kUpperSpacings = 19,  // d00,d01,... of the upper group
  kLowerSpacings = 20,
  kStiffenerThickness = 21,
  kStiffenerLength = 22,
  kShelfThickness = 23,
  kCornerCut = 24,
  kRecentPlates = 25,  // up to 10 section texts joined by "/", newest first
  kRecentSections = 26,
  kFieldCount = 27,
};

// A group's spacing list restores into its boxes only up to this many values.
inline constexpr std::size_t kMostSpacings = 13;

using BoltHoleRecord = std::array<std::string, kFieldCount>;

std::string JoinRecord(const BoltHoleRecord& record);
// The record of a line, or nothing when it does not split into exactly 27 fields.
std::optional<BoltHoleRecord> SplitRecord(std::string_view line);

// The sub-values of a field split at `separator`; an empty field has none.
std::vector<std::string> SubValues(std::string_view field, char separator);

// "C:\MERVANE\Bexel_DK.dat" mapped onto this system.
std::filesystem::path SettingsFile();
// Replaces the file with the quoted record line (atomically); a RuntimeError when it cannot.
void SaveSettings(const BoltHoleRecord& record);

// What the settings file holds: nothing (no file), a record, or a line that is no record (the
// file is then deleted). A file that cannot be read raises a RuntimeError.
struct StoredSettings {
  bool present = false;
  std::optional<BoltHoleRecord> record;
};
StoredSettings LoadSettings();

}  // namespace bexel::boltholes
