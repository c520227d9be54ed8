#pragma once
// The member command ("Trabex"): what the loader does from the session set-up to its release.
//
// 1. shouhg38 with the host; gh6ds3g5 with the dimension scale.
// 2. jkdf4u with the text colour, width factor and layer. While the dialog answers "2"
//    ("屏幕选取"), the user picks a section text in the drawing and jkdf4u runs again with it
//    (with "" when the pick was cancelled, so the dialog comes back unchanged).
// 3. A cancelled dialog ends the command. Otherwise the user picks the member's start point,
//    and its end point when the dialog fixed no length (see member_placement.h).
// 4. The member is drawn at full size (member_sheet.h, sheet_drawing.h); with "制块" its
//    entities then become one block referenced at the start point (member_block.h).
// 5. dfhrstas, whatever happened.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/interfaces/application.h"
#include "loader/command_result.h"
#include "loader/command_table.h"
#include "loader/member_sheet.h"
#include "picking/picker.h"
#include "plugin/cls_bexel.h"

namespace bexel::loader {

struct MemberCommandOptions {
  float dimensionScale = 100;  // matches the dimension style "DIMN-H100"
  std::optional<host::TrueColor> textColour = host::TrueColor{0, 255, 0};
  float textScale = 1;
  std::string textLayer = "H-文字";
  double dimensionGap = 800;              // 8 mm on paper at 1:100
  std::filesystem::path billOfMaterials;  // written once the member is drawn; empty: none
};

struct MemberCommandResult {
  CommandStatus status = CommandStatus::Cancelled;
  std::vector<std::string> fields;    // the dialog's last answer
  std::optional<MemberSheet> sheet;   // what was drawn
  int entities = 0;                   // entities the command added to model space
  std::string blockName;              // the member's block, when one was made
  std::vector<std::string> problems;  // why the command failed, as printed
};

MemberCommandResult RunMemberCommand(plugin::clsBexel& bexel, const std::shared_ptr<host::Application>& application,
                                     picking::Picker& picker, const MemberCommandOptions& options = {});

// The member command as a row of the command table: with the default options, its result
// told command-neutrally, the member's figures as the details of the section "member".
CommandResult RunMember(CommandContext& context);
CommandResult ToCommandResult(const MemberCommandResult& member);

}  // namespace bexel::loader
