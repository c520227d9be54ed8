// Every picture a dialog shows by name: one line per picture, drawn by the function named.
#include "gui/named_pictures.h"
#include "gui/pictures/command_icons.h"

namespace bexel::gui {

namespace {

constexpr QSize kIcon(32, 32);

// clang-format off
const NamedPicture kPictures[] = {
    {"icon_trabex", kIcon, &pictures::DrawMemberIcon},
    {"icon_deltbs", kIcon, &pictures::DrawDeleteMemberIcon},
    {"icon_deltbf", kIcon, &pictures::DrawDeleteAuxiliaryIcon},
    {"icon_pjbsc", kIcon, &pictures::DrawPurlinPlateIcon},
    {"icon_dakonghg", kIcon, &pictures::DrawBoltHoleIcon},
};
// clang-format on

}  // namespace

std::span<const NamedPicture> NamedPictures() { return kPictures; }

}  // namespace bexel::gui
