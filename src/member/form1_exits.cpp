// The ways out of the member dialog: confirm (checks, record, result, data file), cancel, the
// close box (see OnQueryUnload), "屏幕选取", which hides the dialog so that a section text can be
// picked in the drawing, and the help button, which opens the help dialog over it.
#include <variant>

#include "commands/frm_help.h"
#include "common/data_file.h"
#include "common/paths.h"
#include "member/confirm_checks.h"
#include "member/form1.h"
#include "member/form1_inputs.h"
#include "session/session.h"

namespace bexel::member {
namespace {

// The result that hands the dialog back for a section text picked on screen.
constexpr std::string_view kPickOnScreenResult = "2";

}  // namespace

void Form1::WireExits() {
  Get<forms::CommandButton>("cmdOk").OnClick = Handler([this] { Confirm(); });
  Get<forms::CommandButton>("cmdCancel").OnClick = Handler([this] {
    session::Session().gResult.clear();
    Unload();
  });
  Get<forms::CommandButton>("cmdHelp").OnClick = Handler([this] {
    commands::frmHelp help(ui());
    help.ShowModal();
  });
  Get<forms::CommandButton>("cmdReadGuiGe").OnClick = Handler([this] {
    session::Session().gResult = std::string(kPickOnScreenResult);
    Hide();
  });
}

void Form1::Confirm() {
  const ConfirmInputs in{Txt("txtGJName").Text(),   Ctl("txtGJName").Enabled(), Txt("txtGJNum").Text(),
                         Ctl("txtGJNum").Enabled(), Txt("txtXTZiGao").Text(),   Ctl("txtXTZiGao").Enabled(),
                         Txt("txtID").Text(),       Ctl("txtID").Enabled()};
  const ConfirmOutcome outcome = RunConfirmChecks(in);
  if (const auto* failure = std::get_if<ConfirmFailure>(&outcome)) {
    forms::Control& box = Ctl(failure->focus);
    if (failure->selectLength) {
      forms::ShowInputError(*this, failure->message, box, *failure->selectLength);
    } else {
      forms::ShowInputError(*this, failure->message, box);
    }
    return;
  }
  const auto& confirmed = std::get<ConfirmedValues>(outcome);
  if (!confirmed.name.empty()) mLastName[static_cast<std::size_t>(mMemberType)] = confirmed.name;

  const MemberSettings settings = CollectSettings(*inputs_, mLastName, confirmed);
  const auto& dimSlope = Chk("chkDimPoDu");
  session::Session().gResult =
      JoinResult(MemberResultFields(Txt("txtGuiGe").Text(), settings, dimSlope.Enabled(), dimSlope.Value() == 1));
  // The member goes back to the loader even when its settings cannot be kept: the failure is
  // reported and the dialog closes with the result set.
  Trapped([&] { SaveDataFile(settings); });
  Unload();
}

void Form1::SaveDataFile(const MemberSettings& settings) {
  WriteQuotedLines(MapWindowsPath(session::InstallFile("Bexel.dat")), {JoinSettings(settings), specs_.Line()});
}

}  // namespace bexel::member
