/*
 * Plays dialogs from a script file instead of showing them. The outermost ShowModal reads the file
 * named by the environment variable anew, into a fresh ScriptedUi and ScriptPlayer. Every
 * ShowModal, nested ones included, adds a step that lets that player drive the dialog. Message
 * boxes take their answer from the scripted UI and are then logged.
 */
#include "automation_server/dialog_script_ui.h"

#include "com/windows_headers.h"

#include <fstream>
#include <sstream>

#include "host/automation/variant.h"
#include "script/script.h"
#include "script/script_player.h"
#include "win32ui/message_log.h"

namespace bexel::automation_server {
namespace {

constexpr const wchar_t* kVariable = L"BEXEL_DIALOG_SCRIPT";

// The variable's value now (a loader may change it while the process runs).
std::wstring ScriptFile() {
  // With no buffer the call returns the size needed, counting the terminating null; zero means
  // unset or empty.
  const DWORD size = ::GetEnvironmentVariableW(kVariable, nullptr, 0);
  if (size == 0) return {};
  std::wstring file(size, L'\0');
  // The second call returns the length without the null, so the resize drops it.
  file.resize(::GetEnvironmentVariableW(kVariable, file.data(), size));
  return file;
}

class Depth {
 public:
  explicit Depth(int& depth) : depth_(depth) { ++depth_; }
  ~Depth() { --depth_; }
  Depth(const Depth&) = delete;
  Depth& operator=(const Depth&) = delete;

 private:
  int& depth_;
};

}  // namespace

bool DialogScriptRequested() {
  ::SetLastError(ERROR_SUCCESS);
  // An empty value also makes the size query return 0, so the last error tells a set but empty
  // variable from an unset one.
  return ::GetEnvironmentVariableW(kVariable, nullptr, 0) != 0 || ::GetLastError() != ERROR_ENVVAR_NOT_FOUND;
}

DialogScriptUi::DialogScriptUi() : ui_(std::make_unique<forms::ScriptedUi>()) {}
DialogScriptUi::~DialogScriptUi() = default;

void DialogScriptUi::LoadScript() {
  const std::wstring file = ScriptFile();
  const std::string shown = host::automation::Narrow(file);
  if (file.empty()) throw forms::UiScriptError("对话框脚本未指定（环境变量 BEXEL_DIALOG_SCRIPT 为空）");
  std::ifstream in(file.c_str(), std::ios::binary);
  if (!in) throw forms::UiScriptError("对话框脚本打不开：" + shown);
  std::vector<script::ScriptAction> actions;
  try {
    actions = script::ParseScript(in);
  } catch (const script::ScriptError& error) {
    throw forms::UiScriptError("对话框脚本 " + shown + " " + error.what());
  }
  // A fresh scripted UI on each load, so answers queued for an earlier dialog do not carry over
  // into this one.
  ui_ = std::make_unique<forms::ScriptedUi>();
  player_ = std::make_unique<script::ScriptPlayer>(std::move(actions));
  player_->QueueAnswers(*ui_);
}

forms::MessageResult DialogScriptUi::MessageBox(std::string_view text, std::string_view title, forms::MessageIcon icon,
                                                forms::MessageButtons buttons) {
  const forms::MessageResult result = ui_->MessageBox(text, title, icon, buttons);
  win32ui::LogMessage(icon, text);
  return result;
}

void DialogScriptUi::ShowModal(forms::Form& form) {
  // Only the outermost dialog loads the file; a dialog opened from inside it keeps the same player
  // and plays on from the same script.
  if (depth_ == 0) LoadScript();
  // The guard raises the depth for the whole call and lowers it again even when the dialog throws.
  const Depth depth(depth_);
  script::ScriptPlayer* player = player_.get();
  // The captured pointer stays valid while the dialog is shown, because LoadScript, the only place
  // that replaces the player, runs only at depth 0.
  ui_->AddScript([player](forms::User& user) { player->PlayDialog(user); });
  ui_->ShowModal(form);
}

}  // namespace bexel::automation_server
