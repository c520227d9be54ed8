/*
 * Runs the help dialog as a command of its own. A session is opened with the host application, the
 * dialog is shown modally, and dfhrstas follows once it closes. The dialog's state is then read
 * back into a report, and the status is Done whatever the user did.
 */
#include "loader/help_command.h"

#include "commands/frm_help.h"

namespace bexel::loader {

CommandResult RunHelp(CommandContext& context) {
  plugin::clsBexel& bexel = context.bexel;
  bexel.shouhg38(context.application, 0, {0, 0, 0}, 0);
  commands::frmHelp help(bexel.ui());
  help.ShowModal();
  bexel.dfhrstas();

  CommandResult result;
  result.status = CommandStatus::Done;
  result.summary = "帮助已关闭";
  result.section = "help";
  std::vector<std::string> names, saved, evaluated;
  // One entry per command row: the text left in that row's txtNm box, beside the name the dialog
  // saved for it.
  for (int row = 0; row < commands::kCommandCount; ++row) {
    names.push_back(help.Get<forms::TextBox>("txtNm", row).Text());
    saved.push_back(help.SavedName(row));
  }
  for (const auto& evaluation : help.Evaluations())
    evaluated.push_back(evaluation.expression + " → " + evaluation.result);
  result.details = {{"names", names},
                    {"saved", saved},
                    {"registry", help.RegistryWrites()},
                    {"lisp", evaluated},
                    {"toolbar", help.Get<forms::CheckBox>("chkOpen").Value() == 1}};
  return result;
}

}  // namespace bexel::loader
