// The help dialog's short names: filling the boxes from the registry, the default names, saving
// (checks, registry, aliases in the open drawing) and the question on closing.
#include <string>

#include "commands/frm_help.h"
#include "common/error.h"
#include "common/numbers.h"
#include "forms/error_trap.h"
#include "session/session.h"

namespace bexel::commands {
namespace {

constexpr std::string_view kSaved = "简化命令保存成功！";
constexpr std::string_view kSavedTitle = "保存";
constexpr std::string_view kDefineFailed = "简化命令定义失败,需重新打开CAD文档使简化命令生效。";
constexpr std::string_view kAskSave = "简化命令已修改，要保存吗？";
constexpr std::string_view kAskSaveTitle = "保存简化命令";

// The last `count` characters of a text (bytes: the expressions end in ASCII).
std::string Tail(const std::string& text, std::size_t count) {
  return text.size() <= count ? text : text.substr(text.size() - count);
}

}  // namespace

frmHelp::frmHelp(forms::Ui& ui) : Dialog(ui, "frmHelp") {
  CreateLayout();
  Get<forms::CommandButton>("cmdDefault").OnClick = Handler([this] { SetDefaults(); });
  Get<forms::CommandButton>("cmdSave").OnClick = Handler([this] { SaveShortNames(); });
  Get<forms::CommandButton>("cmdClose").OnClick = Handler([this] { Unload(); });
  Chk("chkOpen").OnClick = [this] { ToolbarOptionClicked(); };
}

frmHelp::~frmHelp() = default;

const std::string& frmHelp::SavedName(int row) const { return Ctl("txtNm", row).Tag(); }

void frmHelp::OnLoad() {
  Trapped([this] {
    WriteUsageLabels();
    ReadToolbarOption();
    ReadShortNames();
  });
}

void frmHelp::ReadShortNames() {
  const std::optional<std::string> stored = ReadStoredValue(session::UserRegistry());
  if (!stored) return;  // no key: the boxes keep their design texts and empty saved copies
  const ReadNames read = commands::ReadShortNames(*stored);
  for (int row = 0; row < kCommandCount; ++row) {
    const auto& name = read.names[static_cast<std::size_t>(row)];
    if (!name) continue;  // missing or refused: the box keeps its text
    Txt("txtNm", row).SetText(*name);
    Ctl("txtNm", row).SetTag(*name);
  }
  // A stored name that is no plain command name is not taken; the box keeps its text and
  // closing the dialog offers to store a good one.
  if (read.refusal) ui().Information(read.refusal->Message(), MessageTitle());
  if (read.tooFew) Raise(ErrorNumber::SubscriptOutOfRange);
}

void frmHelp::SetDefaults() {
  for (int row = 0; row < kCommandCount; ++row) {
    Txt("txtNm", row).SetText(kCommandRows[static_cast<std::size_t>(row)].shortName);
  }
}

bool frmHelp::SaveShortNames() {
  return forms::Trap(ui(), MessageTitle(), false, [this] {
    if (const auto failure = FirstNameFailure(*this)) {
      ShowCheckFailure(*failure);
      return false;
    }
    ShortNameSet names;
    for (int row = 0; row < kCommandCount; ++row) names[static_cast<std::size_t>(row)] = Trim(Txt("txtNm", row).Text());
    if (!WriteRegistry(JoinShortNames(names))) return false;

    OpenVisualLisp();
    bool defined = true;
    for (int row = 0; row < kCommandCount; ++row) {
      const std::string& name = names[static_cast<std::size_t>(row)];
      Ctl("txtNm", row).SetTag(name);
      const LispResult result = EvalLisp(AliasExpression(name, row));
      if (const long* code = std::get_if<long>(&result); code != nullptr && *code == kEvalFailed) defined = false;
    }
    vlApp_.reset();
    if (defined) {
      ui().Information(kSaved, kSavedTitle);
      return true;
    }
    ui().Information(kDefineFailed, MessageTitle());
    return false;
  });
}

bool frmHelp::WriteRegistry(const std::string& value) {
  try {
    host::Registry& registry = session::UserRegistry();
    registry.CreateKey(kShortNamesKey);
    registry.WriteString(kShortNamesKey, kShortNamesValue, value);
  } catch (const RuntimeError&) {
    return false;  // silent: the save reports false
  }
  registryWrites_.push_back(value);
  return true;
}

// The VisualLISP object of the host's version and its active document's functions. When the
// host cannot give them, every evaluation fails and says why.
void frmHelp::OpenVisualLisp() {
  functions_.reset();
  try {
    host::Application& app = session::App();
    const bool version15 = app.Version().substr(0, 2) == "15";
    vlApp_ = app.GetInterfaceObject(version15 ? "VL.Application.1" : "VL.Application.16");
    functions_ = vlApp_->ActiveDocument()->Functions();
  } catch (const RuntimeError&) {
    vlApp_.reset();
  }
}

LispResult frmHelp::EvalLisp(const std::string& expr) {
  std::optional<RuntimeError> last;
  for (int attempt = 0; attempt < kEvalAttempts; ++attempt) {
    try {
      if (!functions_) Raise(ErrorNumber::ObjectNotSet);
      auto form = functions_->Item("read")->funcall({expr});
      auto value = functions_->Item("eval")->funcall({form});
      evaluations_.push_back({expr, value ? value->Print() : "nil"});
      return value;
    } catch (const RuntimeError& error) {
      last = error;
    }
  }
  evaluations_.push_back({expr, std::to_string(kEvalFailed)});
  ui().Information(last->description(), std::to_string(static_cast<long>(last->number())) + "," + Tail(expr, 2));
  return kEvalFailed;
}

std::optional<int> frmHelp::FirstModifiedRow() const {
  for (int row = 0; row < kCommandCount; ++row) {
    if (Trim(Txt("txtNm", row).Text()) != Ctl("txtNm", row).Tag()) return row;
  }
  return std::nullopt;
}

void frmHelp::OnQueryUnload(forms::UnloadMode /*mode*/, bool& cancel) {
  Trapped([&] {
    if (!FirstModifiedRow()) return;
    switch (ui().Question(kAskSave, kAskSaveTitle)) {
      case forms::MessageResult::Yes: cancel = !SaveShortNames(); break;
      case forms::MessageResult::No: break;
      default: cancel = true; break;
    }
  });
}

void frmHelp::OnUnload(bool& /*cancel*/) {
  functions_.reset();
  vlApp_.reset();
}

}  // namespace bexel::commands
