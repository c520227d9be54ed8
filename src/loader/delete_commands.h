#pragma once
// The two commands that only the loader has:
// - "deltbs" (删除H钢) deletes whole members that the tool drew: the user picks a point on any
//   entity of each, or selects entities by a window in the drawing window (an empty pick or
//   Enter ends the selection, Esc cancels the command), and every entity of those members goes,
//   with the block of a member drawn as one when no other reference uses it.
// - "deltbf" (删除辅助线) deletes the auxiliary marks (what lies on the auxiliary layer: the end
//   points) of the picked members, or of every member when the user picks none.
#include "loader/command_table.h"

namespace bexel::loader {

CommandResult RunDeleteMembers(CommandContext& context);
CommandResult RunDeleteMarks(CommandContext& context);

}  // namespace bexel::loader
