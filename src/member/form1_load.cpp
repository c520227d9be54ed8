// The life of the member dialog: construction, load (the data file, the restore of the last
// confirmed member, the section list, the named selection set), activation and unload.
#include <filesystem>

#include "common/data_file.h"
#include "common/error.h"
#include "common/paths.h"
#include "member/form1.h"
#include "member/form1_inputs.h"
#include "member/member_types.h"
#include "member/restore_rules.h"
#include "session/session.h"

namespace bexel::member {
namespace {

std::filesystem::path DataFilePath() { return MapWindowsPath(session::InstallFile("Bexel.dat")); }

}  // namespace

Form1::Form1(forms::Ui& ui) : forms::Dialog(ui, "Form1"), inputs_(std::make_unique<Inputs>(*this)) {
  CreateControls();
  SetInitialValues();
  SetDesignState();
  WireOptions();
  WireKeys();
  WireExchanges();
  WireSpecSet();
  WireExits();
  WireView();
}

Form1::~Form1() = default;

void Form1::OnLoad() {
  mReady = false;
  view_ = preview::ViewState{};  // the zoom bar does not zoom until loading ends
  // A data file that cannot be read is reported; the dialog then opens as without one.
  if (!forms::Trap(ui(), MessageTitle(), [this] { ReadDataFile(); })) ApplyMissingFileDefaults();
  if (specs_.empty()) SetAvailable("cmdDel", false);
  Trapped([this] { PrepareSpecSelection(); });
  SizeDropDowns();
  mReady = true;
  view_.ScrollSyncEnabled = true;
  SetTopMost(true);
  Get<forms::Timer>("Timer1").SetEnabled(true);
}

void Form1::OnActivate() { YuLan(); }

void Form1::OnQueryUnload(forms::UnloadMode mode, bool& /*cancel*/) {
  if (mode == forms::UnloadMode::ControlMenu) session::Session().gResult.clear();
}

void Form1::OnUnload(bool& /*cancel*/) {
  Trapped([this] {
    std::shared_ptr<host::SelectionSet> selection = std::move(specSelection_);
    if (selection) selection->Delete();
  });
}

void Form1::ReadDataFile() {
  const std::filesystem::path file = DataFilePath();
  if (!std::filesystem::exists(file)) {
    ApplyMissingFileDefaults();
    return;
  }
  const std::vector<std::string> lines = ReadQuotedStrings(file, 2);
  if (const std::optional<MemberSettings> stored = SplitSettings(lines[0])) {
    // A record of the right length names the type to select first; a type that is none of the
    // four stops the load, like any other failure reading the file, and the file stays.
    const std::optional<std::vector<RestoreStep>> plan = RestorePlan(*stored);
    if (!plan) {
      throw RuntimeError(ErrorNumber::SubscriptOutOfRange,
                         "上次保存的构件类型“" + (*stored)[kMemberType] + "”无效，应为0～3。");
    }
    ApplyRestorePlan(*plan);
  } else {
    // Only the settings fall back to their defaults: the file and its section list line stay (the
    // next confirm writes the file anew).
    ApplyUnusableRecordDefaults();
  }
  specs_.Load(lines[1]);
  ShowSpecSet(-1);
}

void Form1::ApplyRestorePlan(const std::vector<RestoreStep>& plan) {
  for (const RestoreStep& step : plan) {
    switch (step.action) {
      case RestoreAction::SelectType: Get<forms::OptionButton>("optType", step.number).SetValue(true); break;
      case RestoreAction::SetText: Edit(step.control).SetText(step.text); break;
      case RestoreAction::SetCheck: Chk(step.control).SetValue(step.number); break;
      case RestoreAction::SetListIndex: Cbo(step.control).SetListIndex(step.number); break;
      case RestoreAction::Disable: SetAvailable(step.control, false); break;
      case RestoreAction::SetLastName: mLastName[static_cast<std::size_t>(step.number)] = step.text; break;
    }
  }
}

void Form1::ApplyMissingFileDefaults() {
  Get<forms::OptionButton>("optType", kColumn).SetValue(true);
  Cbo("cboAngle").SetListIndex(0);
  Cbo("cboDuanBan").SetListIndex(0);
  Cbo("cboYiBan").SetListIndex(0);
  Cbo("cboMode1").SetText("1");
  Cbo("cboMode2").SetText("1");
}

// A record of the wrong length (or with no valid type) is not applied. The dialog then shows
// a beam: the type the record's absence leaves in mMemberType, selected so that the inputs are
// switched as a beam's and the member returned is the member shown.
void Form1::ApplyUnusableRecordDefaults() {
  Cbo("cboAngle").SetText("0");
  Cbo("cboDuanBan").SetListIndex(0);
  Cbo("cboYiBan").SetListIndex(0);
  Cbo("cboMode1").SetListIndex(0);
  Cbo("cboMode2").SetListIndex(0);
  Get<forms::OptionButton>("optType", kBeam).SetValue(true);
}

// The set is taken over when the drawing already has it (emptied), else added.
void Form1::PrepareSpecSelection() {
  specSelection_.reset();
  std::shared_ptr<host::SelectionSets> sets = session::Doc().SelectionSets();
  try {
    specSelection_ = sets->Item(std::string(kSpecSelectionSet));
  } catch (const RuntimeError&) {
    specSelection_ = sets->Add(std::string(kSpecSelectionSet));
    return;
  }
  specSelection_->Clear();
}

// Every item of the lists shows at once; the caret goes behind the longest value typed there.
void Form1::SizeDropDowns() {
  struct Caret {
    std::string_view combo;
    int position;
  };
  constexpr Caret kCarets[] = {{"cboAngle", 4}, {"cboHouDu1", 4}, {"cboHouDu2", 4}, {"cboPoDu1", 6}, {"cboPoDu2", 6}};
  for (const Caret& caret : kCarets) {
    forms::ComboBox& combo = Cbo(caret.combo);
    combo.SetDropDownRows(combo.ListCount());
    combo.SetSelStart(caret.position);
  }
}

}  // namespace bexel::member
