#pragma once
// The purlin command ("pjbsc", short "PJB"): the loader's loop around the purlin dialog.
//
// 1. The base count is model space's count now; the settings are those the last confirmed
//    layout kept (the user's registry, value "QLSet" beside the short names), or none.
// 2. QiangLin with the application, the text height, the settings and the base count.
//    - code 1: the user picks the start and the end point; their coordinates go into the
//      settings and QiangLin runs again. A cancelled pick ends the command (the dialog already
//      removed any preview).
//    - code 2: the dialog drew a preview; QiangLin runs again with its settings and the same
//      base count, so that the next button removes the preview first.
//    - code 3: the layout is final; its settings are kept in the registry for the next time.
//    - "": cancelled; the dialog removed any preview, the drawing is as it was.
#include <memory>
#include <string>
#include <vector>

#include "host/interfaces/application.h"
#include "host/interfaces/registry.h"
#include "loader/command_result.h"
#include "loader/command_table.h"
#include "picking/picker.h"
#include "plugin/cls_bexel.h"

namespace bexel::loader {

inline constexpr const char* kPurlinCommand = "pjbsc";
inline constexpr const char* kPurlinSettingsValue = "QLSet";

struct PurlinCommandOptions {
  double textHeight = 100;  // ZiGao: the text height the layout's dimension scale refers to
};

struct PurlinCall {
  std::string result;      // what QiangLin returned
  long entitiesAfter = 0;  // model space's count after the call
};

struct PurlinCommandResult {
  CommandStatus status = CommandStatus::Cancelled;
  long baseCount = 0;
  std::vector<PurlinCall> calls;
  std::string settings;             // the settings kept after a confirm
  std::vector<std::string> layout;  // what the confirmed layout drew, entity by entity
  int entities = 0;                 // entities the layout added to model space
  std::vector<std::string> problems;
};

// `registry` may be null: the dialog then opens without remembered settings and keeps none.
PurlinCommandResult RunPurlinCommand(plugin::clsBexel& bexel, const std::shared_ptr<host::Application>& application,
                                     host::Registry* registry, picking::Picker& picker,
                                     const PurlinCommandOptions& options = {});

// The command table's row: the loop above and its report (section "purlin": the base count,
// each call's code and settings with the entities after it, the settings kept).
CommandResult RunPurlin(CommandContext& context);

}  // namespace bexel::loader
