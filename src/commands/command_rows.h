#pragma once
// The five commands the tool gives the host, in their fixed order: the full command name, the
// default short name, the description the help dialog shows and the name of the command's icon.
#include <array>
#include <string_view>

namespace bexel::commands {

struct CommandRow {
  std::string_view fullName;
  std::string_view shortName;
  std::string_view description;
  std::string_view icon;  // a picture drawn in code (gui)
};

inline constexpr int kCommandCount = 5;

// clang-format off
inline constexpr std::array<CommandRow, kCommandCount> kCommandRows = {{
    {"Trabex", "TB", "绘制H钢", "icon_trabex"},
    {"deltbs", "DH", "删除H钢", "icon_deltbs"},
    {"deltbf", "DF", "删除辅助线", "icon_deltbf"},
    {"pjbsc", "PJB", "墙檩节板生成", "icon_pjbsc"},
    {"DaKongHG", "DK", "端板打孔", "icon_dakonghg"},
}};
// clang-format on

// The default short names as one text.
inline constexpr std::string_view kDefaultShortNames = "TB DH DF PJB DK";

}  // namespace bexel::commands
