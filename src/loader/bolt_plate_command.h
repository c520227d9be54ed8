#pragma once
// The bolt-hole command ("DaKongHG", short "DK"): what the loader does from the session set-up
// to its release.
//
// 1. shouhg38 with the host.
// 2. DaKong: the bolt-hole dialog. A cancelled dialog ends the command.
// 3. The drawing must have the plate's layers (bolt_plate_sheet.h); the user picks the middle of
//    the plate's upper end.
// 4. gh6ds3g5 with the record's dimension text height over the style's 2.5; the plate is drawn
//    through the primitives (outlines as polylines, dimensions with the measurement factor
//    1 / magnification) and the title texts through the host.
// 5. dfhrstas, whatever happened.
#include "loader/bolt_plate_sheet.h"
#include "loader/command_result.h"
#include "loader/command_table.h"

namespace bexel::loader {

CommandResult RunBoltHoles(CommandContext& context);

}  // namespace bexel::loader
