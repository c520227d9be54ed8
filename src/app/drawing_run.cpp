/*
 * Opens a drawing file in an embedded host application, checks that it has the layers and styles
 * the member drawing needs, runs one command on it and saves it only when the command drew.
 * OpenDrawing turns path, open and missing-content failures into a RunOutcome with its exit code,
 * or returns the open document. RunOnDrawing defines the host commands with a callback that runs
 * their table row through RunRow into one shared outcome, so `outcome.ran` later tells whether any
 * row ran. Finish then picks the message and decides the save. CheckRun repeats the opening and
 * command lookup without running anything.
 */
#include "app/drawing_run.h"

#include <cctype>
#include <system_error>
#include <variant>

#include "common/error.h"
#include "host/embedded/application.h"
#include "host/embedded/document.h"
#include "loader/command_table.h"
#include "loader/commands.h"
#include "loader/drawing_layers.h"
#include "plugin/cls_bexel.h"
#include "session/session.h"

namespace bexel::app {

namespace {

// MissingIn reports absent layers in this order, then the text style, then the dimension style.
constexpr const char* kNeededLayers[] = {loader::kOutlineLayer, loader::kInnerLayer, loader::kAuxiliaryLayer,
                                         loader::kTextLayer, "H_标注详"};
constexpr const char* kTextStyle = "DIM-FONT";
constexpr const char* kDimensionStyle = "DIMN-H100";

std::string Quoted(const std::filesystem::path& file) { return "“" + file.string() + "”"; }

// The style checks report absence by throwing RuntimeError, so each catch records a missing item
// instead of passing the error on. An empty result means the drawing has everything.
std::vector<std::string> MissingIn(const host::embedded::Drawing& drawing) {
  std::vector<std::string> missing;
  for (const char* layer : kNeededLayers) {
    if (!drawing.HasLayer(layer)) missing.push_back(std::string("图层“") + layer + "”");
  }
  try {
    drawing.CheckTextStyle(kTextStyle);
  } catch (const RuntimeError&) {
    missing.push_back(std::string("文字样式“") + kTextStyle + "”");
  }
  try {
    drawing.CheckDimStyle(kDimensionStyle);
  } catch (const RuntimeError&) {
    missing.push_back(std::string("标注样式“") + kDimensionStyle + "”");
  }
  return missing;
}

// No separator before the first part: {"a", "b", "c"} gives "a、b、c"; an empty list gives an empty
// string.
std::string Joined(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : "、") + part;
  return text;
}

// Only Drawn reaches the save. Cancelled and Done leave the exit code as it was. Failed sets
// kExitCommandFailed and appends the last problem, or nothing when there are none.
void Finish(RunOutcome& outcome, host::embedded::DocumentImpl& document, const std::filesystem::path& file) {
  using loader::CommandStatus;
  const loader::CommandResult& result = outcome.result;
  switch (result.status) {
    case CommandStatus::Cancelled: outcome.message = "命令已取消，图形未改动"; return;
    case CommandStatus::Failed:
      outcome.exitCode = kExitCommandFailed;
      outcome.message = result.summary + "，图形未改动：" + (result.problems.empty() ? "" : result.problems.back());
      return;
    case CommandStatus::Done: outcome.message = result.summary + "，图形未改动"; return;
    case CommandStatus::Drawn: break;
  }
  // A failed save turns the run into a failure, and `saved` stays false.
  try {
    document.SaveAs(file);
    outcome.saved = true;
    outcome.message = result.summary + "，图形已保存：" + file.string();
  } catch (const RuntimeError& error) {
    outcome.exitCode = kExitCommandFailed;
    outcome.message = "图形未能保存：" + error.description();
  }
}

// Runs a row of the command table; a row without a run function is refused, not faked.
void RunRow(RunOutcome& outcome, const loader::CommandRow& row, loader::CommandContext& context) {
  // `ran` stays false here, so RunOnDrawing returns before Finish and nothing is saved.
  if (row.run == nullptr) {
    outcome.exitCode = kExitUsage;
    outcome.message =
        "命令“" + std::string(row.fullName) + "”（" + std::string(row.description) + "）尚未提供，图形未改动";
    return;
  }
  // `ran` is set before the row runs, so an error thrown from inside the command is recognised in
  // RunOnDrawing and passed on instead of being taken for an unknown command.
  outcome.ran = true;
  outcome.result = row.run(context);
}

// A path that cannot be a drawing file; nothing when it can.
std::optional<std::string> PathProblem(const std::filesystem::path& file) {
  // The error_code overload keeps an absent or unreadable path from throwing. Such a path is no
  // problem here; it fails later, at open or save.
  std::error_code error;
  if (std::filesystem::is_directory(file, error)) return Quoted(file) + "是文件夹，不是图形文件";
  return std::nullopt;
}

// The comparison ignores case: "A.DXF" passes. "a.dxf.bak" fails, because extension() gives only
// the last part.
bool HasDxfExtension(const std::filesystem::path& file) {
  std::string extension = file.extension().string();
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension == ".dxf";
}

// The drawing opened in `application`, or the outcome that says why it cannot be.
std::variant<std::shared_ptr<host::embedded::DocumentImpl>, RunOutcome> OpenDrawing(
    host::embedded::ApplicationImpl& application, const std::filesystem::path& file) {
  // This exit code covers the path and open failures; missing content overrides it below.
  RunOutcome outcome;
  outcome.exitCode = kExitUnreadableDrawing;
  if (const auto problem = PathProblem(file)) {
    outcome.message = "无法读取图形：" + *problem;
    return outcome;
  }
  std::shared_ptr<host::embedded::DocumentImpl> document;
  try {
    // The document that is active at start is fetched before Open and closed only after Open
    // succeeded; if Open throws, Close is skipped.
    auto blank = application.Active();
    document = application.Open(file);
    application.Close(blank);
  } catch (const RuntimeError& error) {
    outcome.message = "无法读取图形" + Quoted(file) + "：" + error.description();
    return outcome;
  }
  if (const auto missing = MissingIn(*document->drawing()); !missing.empty()) {
    outcome.exitCode = kExitMissingContent;
    outcome.message = "图形" + Quoted(file) + "缺少" + Joined(missing) + "，请用 trabex new 按样板生成图形";
    return outcome;
  }
  return document;
}

// Host command names match byte by byte, ignoring ASCII case. Program commands are matched by
// FindCommand's own rule.
bool Known(const loader::DefinedCommands& defined, const std::string& command) {
  const auto same = [&command](std::string_view name) {
    // The length check comes first so that the loop can index both strings.
    if (name.size() != command.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
      if (std::tolower(static_cast<unsigned char>(name[i])) != std::tolower(static_cast<unsigned char>(command[i]))) {
        return false;
      }
    }
    return true;
  };
  for (const std::string& name : defined.names) {
    if (same(name)) return true;
  }
  return loader::FindCommand(loader::ProgramCommands(), command) != nullptr;
}

// Host command names come first, then the full names of the program's commands.
std::string CommandList(const loader::DefinedCommands& defined) {
  std::vector<std::string> names = defined.names;
  for (const loader::CommandRow& row : loader::ProgramCommands()) names.emplace_back(row.fullName);
  return Joined(names);
}

}  // namespace

// The checks run in this order: extension (usage), folder, existing file unless `replace`, then
// the write. For "out.DWG" the message suggests "out.dxf".
RunOutcome MakeNewDrawing(const std::filesystem::path& file, bool replace) {
  RunOutcome outcome;
  if (!HasDxfExtension(file)) {
    outcome.exitCode = kExitUsage;
    outcome.message = "新图形的文件名须以 .dxf 结尾：" + file.string() + "（例如 " +
                      std::filesystem::path(file).replace_extension(".dxf").string() + "），未生成";
    return outcome;
  }
  if (const auto problem = PathProblem(file)) {
    outcome.exitCode = kExitUnreadableDrawing;
    outcome.message = "无法生成新图形：" + *problem;
    return outcome;
  }
  if (!replace && std::filesystem::exists(file)) {
    outcome.exitCode = kExitUnreadableDrawing;
    outcome.message = "文件" + Quoted(file) + "已存在，未覆盖（要覆盖请加 --force）";
    return outcome;
  }
  try {
    // The new document is named after the file's last component and saved to the full path.
    host::embedded::DocumentImpl::New(file.filename().string())->SaveAs(file);
    outcome.saved = true;
    outcome.message = "已按样板生成新图形：" + file.string();
  } catch (const RuntimeError& error) {
    outcome.exitCode = kExitCommandFailed;
    outcome.message = "新图形未能保存：" + error.description();
  }
  return outcome;
}

// Unlike OpenDrawing, this starts no application, and a RuntimeError from Open reaches the caller.
std::vector<std::string> MissingTemplateContent(const std::filesystem::path& file) {
  return MissingIn(*host::embedded::DocumentImpl::Open(file)->drawing());
}

std::optional<RunOutcome> CheckRun(const std::string& command, const std::filesystem::path& file) {
  // Without a drawing, only a program command can run.
  if (file.empty()) {
    if (loader::FindCommand(loader::ProgramCommands(), command) != nullptr) return std::nullopt;
    RunOutcome outcome;
    outcome.exitCode = kExitUsage;
    outcome.message = "命令“" + command + "”需要一个图形文件";
    return outcome;
  }
  // The check starts its own application; the drawing opened here is never saved.
  auto application = host::embedded::ApplicationImpl::Start();
  auto opened = OpenDrawing(*application, file);
  if (auto* outcome = std::get_if<RunOutcome>(&opened)) return std::move(*outcome);
  const loader::DefinedCommands defined =
      loader::DefineHostCommands(*application, *application, application->registry(), [](const loader::CommandRow&) {});
  // Returning nothing means the run can go ahead.
  if (Known(defined, command)) return std::nullopt;
  RunOutcome outcome;
  outcome.exitCode = kExitUsage;
  outcome.message = "未知命令“" + command + "”（可用的命令：" + CommandList(defined) + "）";
  return outcome;
}

RunOutcome RunOnDrawing(const std::string& command, const std::filesystem::path& file, forms::Ui& ui,
                        picking::Picker& picker, const std::function<void(host::Document&)>& onOpened,
                        const std::filesystem::path& billOfMaterials) {
  RunOutcome outcome;
  auto application = host::embedded::ApplicationImpl::Start();
  // The platform's registry and windows are the embedded host's.
  session::Session().gRegistry = &application->registry();
  session::Session().gDesktop = application->desktop().get();
  const loader::CommandRow* programCommand = loader::FindCommand(loader::ProgramCommands(), command);
  // A command without a drawing runs without Finish, so nothing is saved, and the message is the
  // summary alone.
  if (file.empty()) {
    if (programCommand == nullptr) {
      outcome.exitCode = kExitUsage;
      outcome.message = "命令“" + command + "”需要一个图形文件";
      return outcome;
    }
    // The program's own command on a new drawing that is never saved.
    plugin::clsBexel bexel(ui);
    loader::CommandContext context{bexel, application, picker};
    loader::DefineHostCommands(*application, *application, application->registry(), [](const loader::CommandRow&) {});
    RunRow(outcome, *programCommand, context);
    if (outcome.ran) outcome.message = outcome.result.summary;
    return outcome;
  }
  auto opened = OpenDrawing(*application, file);
  if (auto* failed = std::get_if<RunOutcome>(&opened)) return std::move(*failed);
  // The shared_ptr keeps the document alive until Finish saves it.
  const auto document = std::get<std::shared_ptr<host::embedded::DocumentImpl>>(opened);
  // `onOpened` runs before the load messages are printed and before any command is defined or run.
  if (onOpened) onOpened(*document);
  // Messages from loading the file go through the picker, so they end up among its printed lines.
  for (const std::string& message : document->LoadMessages()) picker.Print(message);

  plugin::clsBexel bexel(ui);
  // Unlike the context used without a drawing, this one carries the bill path and the registry.
  loader::CommandContext context{bexel, application, picker, billOfMaterials, &application->registry()};
  const loader::DefinedCommands defined =
      loader::DefineHostCommands(*application, *application, application->registry(),
                                 [&](const loader::CommandRow& row) { RunRow(outcome, row, context); });
  for (const std::string& problem : defined.problems) picker.Print(problem);
  // A program command with this name is run directly; the host is not asked.
  if (programCommand != nullptr) {
    RunRow(outcome, *programCommand, context);
  } else {
    try {
      application->RunCommand(command);
    } catch (const RuntimeError& error) {
      // An error after a row started comes from the command itself and is rethrown. Only an error
      // before any row ran is reported as a usage error, with the list of commands.
      if (outcome.ran) throw;
      outcome.exitCode = kExitUsage;
      outcome.message = error.description() + "（可用的命令：" + CommandList(defined) + "）";
      return outcome;
    }
  }
  // When no row ran (for instance a refused one), the outcome is returned as it is and the drawing
  // is untouched.
  if (!outcome.ran) return outcome;
  Finish(outcome, *document, file);
  return outcome;
}

}  // namespace bexel::app
