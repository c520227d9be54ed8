// Every picture a dialog shows by name: one line per picture, drawn by the function named.
#include "gui/named_pictures.h"
#include "gui/pictures/command_icons.h"
#include "gui/pictures/joint_pictures.h"
#include "gui/pictures/purlin_rows.h"

namespace bexel::gui {

namespace {

constexpr QSize kIcon(32, 32);
constexpr QSize kFlatRow(25, 14);  // C and T rows of the purlin dialog
constexpr QSize kZRow(25, 15);
constexpr QSize kJoint(pictures::kJointPictureWidth, pictures::kJointPictureHeight);

// clang-format off
const NamedPicture kPictures[] = {
    {"icon_trabex", kIcon, &pictures::DrawMemberIcon},
    {"icon_deltbs", kIcon, &pictures::DrawDeleteMemberIcon},
    {"icon_deltbf", kIcon, &pictures::DrawDeleteAuxiliaryIcon},
    {"icon_pjbsc", kIcon, &pictures::DrawPurlinPlateIcon},
    {"icon_dakonghg", kIcon, &pictures::DrawBoltHoleIcon},
    {"CS", kFlatRow, &pictures::DrawRowCS},
    {"CX", kFlatRow, &pictures::DrawRowCX},
    {"CSJ", kFlatRow, &pictures::DrawRowCSJ},
    {"CXJ", kFlatRow, &pictures::DrawRowCXJ},
    {"ZS", kZRow, &pictures::DrawRowZS},
    {"ZX", kZRow, &pictures::DrawRowZX},
    {"ZSJ", kZRow, &pictures::DrawRowZSJ},
    {"ZXJ", kZRow, &pictures::DrawRowZXJ},
    {"TS", kFlatRow, &pictures::DrawRowTS},
    {"TX", kFlatRow, &pictures::DrawRowTX},
    {"LIANGZHU", kJoint, &pictures::DrawColumnBeamJoint},
    {"LIANGL", kJoint, &pictures::DrawBeamBeamJoint},
    {"WUJI", kJoint, &pictures::DrawRidgeJoint},
};
// clang-format on

}  // namespace

std::span<const NamedPicture> NamedPictures() { return kPictures; }

}  // namespace bexel::gui
