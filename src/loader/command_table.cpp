#include "loader/command_table.h"

#include <algorithm>

#include "common/text_ops.h"
#include "loader/member_command.h"

namespace bexel::loader {

namespace {

// clang-format off
const CommandRow kHostCommands[] = {
    {"Trabex", "TB", "绘制H钢", "icon_trabex", &RunMember},
    {"deltbs", "DH", "删除H钢", "icon_deltbs", nullptr},
    {"deltbf", "DF", "删除辅助线", "icon_deltbf", nullptr},
    {"pjbsc", "PJB", "墙檩节板生成", "icon_pjbsc", nullptr},
    {"DaKongHG", "DK", "端板打孔", "icon_dakonghg", nullptr},
};
// clang-format on

const CommandRow kProgramCommands[] = {
    {"help", "", "帮助", "", nullptr},
};

}  // namespace

std::span<const CommandRow> HostCommands() { return kHostCommands; }

std::span<const CommandRow> ProgramCommands() { return kProgramCommands; }

const CommandRow* FindCommand(std::span<const CommandRow> table, std::string_view fullName) {
  const auto found = std::find_if(table.begin(), table.end(),
                                  [fullName](const CommandRow& row) { return EqualsIgnoreCase(row.fullName, fullName); });
  return found == table.end() ? nullptr : &*found;
}

std::string DefaultShortNames() {
  std::string names;
  for (const CommandRow& row : kHostCommands) names += (names.empty() ? "" : " ") + std::string(row.shortName);
  return names;
}

}  // namespace bexel::loader
