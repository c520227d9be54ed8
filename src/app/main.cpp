// trabex: makes drawings from the template and runs a command of the command table on a
// drawing, with the Qt dialogs where a display exists, or headless with a script of user actions.
// The Qt front end is a module loaded only for windows and PNG files (app/gui_module_loader.h).
#include <unistd.h>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "app/command_line.h"
#include "app/drawing_run.h"
#include "app/gui_module_loader.h"
#include "app/recording_ui.h"
#include "app/report.h"
#include "app/run_picker.h"
#include "forms/picture_box.h"
#include "forms/scripted_ui.h"
#include "loader/terminal_picker.h"
#include "script/script_player.h"

namespace bexel::app {
namespace {

bool HasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x != nullptr && *x != '\0') || (wayland != nullptr && *wayland != '\0');
}

int Say(int code, const std::string& message) {
  (code == kExitOk ? std::cout : std::cerr) << message << "\n";
  return code;
}

// The script's actions, or the exit code of a script that cannot be read.
std::variant<std::vector<script::ScriptAction>, int> ReadScript(const std::string& path) {
  if (path.empty()) return std::vector<script::ScriptAction>{};
  std::ifstream in(path);
  if (!in) return Say(kExitBadScript, "无法读取脚本“" + path + "”");
  try {
    return script::ParseScript(in);
  } catch (const script::ScriptError& error) {
    return Say(kExitBadScript, "脚本“" + path + "”" + error.what());
  }
}

class Run {
 public:
  // `front`: the Qt front end's entries, loaded when the run shows windows or writes a PNG.
  Run(const CommandLine& line, std::vector<script::ScriptAction> actions, bool gui, const gui::GuiModuleEntries* front)
      : line_(line), gui_(gui), front_(front), player_(std::move(actions)) {}

  int Execute(int argc, char** argv);

 private:
  void PrepareGui(int argc, char** argv);
  void PrepareHeadless();
  void RenderPreview(forms::Form& form);

  const CommandLine& line_;
  bool gui_;
  const gui::GuiModuleEntries* front_;
  script::ScriptPlayer player_;
  forms::ScriptedUi scripted_;
  std::unique_ptr<forms::Ui> windows_;
  std::unique_ptr<RecordingUi> ui_;
  std::exception_ptr scriptFailure_;
};

void Run::PrepareGui(int argc, char** argv) {
  front_->startWindows(argc, argv);
  windows_.reset(front_->newWindowsUi());
  ui_ = std::make_unique<RecordingUi>(*windows_);
  player_.SetScreenshot([this](forms::Form& form, const std::string& file) {
    return front_->screenshotForm(*windows_, form, file.c_str());
  });
  // The script plays on the shown window once its event loop runs; what is left is the user's.
  ui_->OnShow([this](forms::Form& form) {
    if (!player_.DialogActionsLeft()) return;
    front_->runSoon([this, &form] {
      try {
        forms::User user(form);
        player_.PlayDialog(user);
      } catch (...) {
        scriptFailure_ = std::current_exception();
        form.Hide();
      }
    });
  });
}

void Run::PrepareHeadless() {
  ui_ = std::make_unique<RecordingUi>(scripted_);
  player_.QueueAnswers(scripted_);
  ui_->OnShow([this](forms::Form&) { scripted_.AddScript([this](forms::User& user) { player_.PlayDialog(user); }); });
}

void Run::RenderPreview(forms::Form& form) {
  if (line_.png.empty()) return;
  if (const auto* picture = dynamic_cast<const forms::PictureBox*>(form.Find("Pic"))) {
    front_->writePicturePng(*picture, line_.png.c_str());
  }
}

int Run::Execute(int argc, char** argv) {
  if (gui_) {
    PrepareGui(argc, argv);
  } else {
    PrepareHeadless();
  }
  ui_->OnClosed([this](forms::Form& form) { RenderPreview(form); });

  script::ScriptedPicker given;
  player_.QueuePicks(given);
  for (const std::string& pick : line_.picks) {
    const auto point = loader::ParsePointText(pick);
    if (!point) return Say(kExitUsage, "--pick 的点应写作 X,Y：" + pick);
    given.AddPoint(*point);
  }
  host::Document* opened = nullptr;
  // Picks nobody gave beforehand are asked on the terminal; input that is no terminal (a pipe)
  // is read as typed, and when it runs out the command says it could not ask.
  loader::TerminalPicker terminal(
      std::cin, std::cout,
      [&opened] { return opened ? loader::SpecTextsInDrawing(*opened) : std::vector<std::string>{}; },
      ::isatty(STDIN_FILENO) != 0);
  const bool scripted = !line_.script.empty() && !gui_;
  RunPicker picker(given, gui_ ? &terminal : nullptr, scripted);

  RunReport report;
  report.command = line_.command;
  report.drawing = line_.drawing;
  report.mode = gui_ ? "dialog" : "script";
  try {
    report.outcome = RunOnDrawing(
        line_.command, line_.drawing, *ui_, picker, [&opened](host::Document& document) { opened = &document; },
        line_.bom);
    if (scriptFailure_) std::rethrow_exception(scriptFailure_);
  } catch (const forms::UiScriptError& error) {
    report.outcome.exitCode = kExitBadScript;
    report.outcome.saved = false;
    report.outcome.message = std::string("脚本与对话框不符，图形未改动：") + error.what();
  }
  report.ui = ui_.get();
  report.printed = picker.Printed();
  report.notes = player_.Notes();
  for (const std::string& note : report.notes) std::cerr << "脚本" << note << "\n";
  if (!line_.report.empty()) {
    try {
      WriteReport(line_.report, report);
    } catch (const std::exception& error) {
      std::cerr << "报告未能写入：" << error.what() << "\n";
    }
  }
  return Say(report.outcome.exitCode, report.outcome.message);
}

bool IsDrawingFile(const std::string& name) {
  if (name.size() <= 4) return false;
  std::string extension = name.substr(name.size() - 4);
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension == ".dxf";
}

// "trabex FILE.dxf": the drawing window on the drawing, until the user closes it.
int OpenWindow(int argc, char** argv, const std::string& drawing) {
  if (!HasDisplay()) return Say(kExitUsage, "没有显示器（DISPLAY 或 WAYLAND_DISPLAY），不能打开绘图窗口");
  std::string problem;
  const gui::GuiModuleEntries* front = LoadGuiModule(problem);
  if (front == nullptr) return Say(kExitUsage, problem);
  if (!front->runDrawingWindow(argc, argv, drawing.c_str(), "在命令行输入 TB 并回车，设计构件；确定后在图中点取起点。",
                               problem)) {
    return Say(kExitUnreadableDrawing, problem);
  }
  return kExitOk;
}

int Main(int argc, char** argv) {
  const ParsedCommandLine parsed = ParseCommandLine(argc, argv);
  if (!parsed.line) return parsed.exitCode;
  const CommandLine& line = *parsed.line;
  if (line.drawing.empty() && IsDrawingFile(line.command)) return OpenWindow(argc, argv, line.command);
  if (line.command == "new") {
    if (line.drawing.empty()) return Say(kExitUsage, "new 需要一个图形文件");
    const RunOutcome outcome = MakeNewDrawing(line.drawing, line.force);
    return Say(outcome.exitCode, outcome.message);
  }
  auto actions = ReadScript(line.script);
  if (const int* code = std::get_if<int>(&actions)) return *code;
  const bool gui = line.gui || (!line.headless && line.script.empty() && HasDisplay());
  if (!HasDisplay() && (gui || line.script.empty())) {
    // A wrong command or drawing is said first: a display would not have helped.
    if (const auto failed = CheckRun(line.command, line.drawing)) return Say(failed->exitCode, failed->message);
    if (gui) return Say(kExitUsage, "没有显示器（DISPLAY 或 WAYLAND_DISPLAY），不能显示对话框");
    return Say(kExitUsage, "没有显示器时需要用 --script 给出对话框操作");
  }
  if (!gui && line.script.empty()) return Say(kExitUsage, "--headless 需要用 --script 给出对话框操作");
  const gui::GuiModuleEntries* front = nullptr;
  if (gui || !line.png.empty()) {
    std::string problem;
    front = LoadGuiModule(problem);
    if (front == nullptr) return Say(kExitUsage, problem);
  }
  Run run(line, std::move(std::get<0>(actions)), gui, front);
  return run.Execute(argc, argv);
}

}  // namespace
}  // namespace bexel::app

int main(int argc, char** argv) { return bexel::app::Main(argc, argv); }
