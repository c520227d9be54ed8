// Every picture a dialog shows by name: one line per picture, drawn by the function named.
#include "forms/pictures/command_icons.h"
#include "forms/pictures/joint_pictures.h"
#include "forms/pictures/named_pictures.h"
#include "forms/pictures/purlin_rows.h"

namespace bexel::forms::pictures {

namespace {

// Pixel size of a picture; each table entry copies its width and height separately.
struct Size {
  int width;
  int height;
};
constexpr Size kIcon{32, 32};
// The row functions scale their drawing grid (25 by 14, or 25 by 15 for Z) to the area they are
// given, so a size here with other proportions would stretch the picture rather than clip it.
constexpr Size kFlatRow{25, 14};  // C and T rows of the purlin dialog
constexpr Size kZRow{25, 15};
constexpr Size kJoint{kJointPictureWidth, kJointPictureHeight};

// clang-format off
const NamedPicture kPictures[] = {
    {"icon_trabex", kIcon.width, kIcon.height, &DrawMemberIcon},
    {"icon_deltbs", kIcon.width, kIcon.height, &DrawDeleteMemberIcon},
    {"icon_deltbf", kIcon.width, kIcon.height, &DrawDeleteAuxiliaryIcon},
    {"icon_pjbsc", kIcon.width, kIcon.height, &DrawPurlinPlateIcon},
    {"icon_dakonghg", kIcon.width, kIcon.height, &DrawBoltHoleIcon},
    {"CS", kFlatRow.width, kFlatRow.height, &DrawRowCS},
    {"CX", kFlatRow.width, kFlatRow.height, &DrawRowCX},
    {"CSJ", kFlatRow.width, kFlatRow.height, &DrawRowCSJ},
    {"CXJ", kFlatRow.width, kFlatRow.height, &DrawRowCXJ},
    {"ZS", kZRow.width, kZRow.height, &DrawRowZS},
    {"ZX", kZRow.width, kZRow.height, &DrawRowZX},
    {"ZSJ", kZRow.width, kZRow.height, &DrawRowZSJ},
    {"ZXJ", kZRow.width, kZRow.height, &DrawRowZXJ},
    {"TS", kFlatRow.width, kFlatRow.height, &DrawRowTS},
    {"TX", kFlatRow.width, kFlatRow.height, &DrawRowTX},
    {"LIANGZHU", kJoint.width, kJoint.height, &DrawColumnBeamJoint},
    {"LIANGL", kJoint.width, kJoint.height, &DrawBeamBeamJoint},
    {"WUJI", kJoint.width, kJoint.height, &DrawRidgeJoint},
};
// clang-format on

}  // namespace

// The span views the static table, so it stays valid for the whole run and lists the pictures in
// the order written above.
std::span<const NamedPicture> NamedPictures() { return kPictures; }

}  // namespace bexel::forms::pictures
