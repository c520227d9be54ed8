/*
 * Ties the embedded host application to the drawing window. Execute routes each typed line to the
 * window's own commands, then to the program's command table, and then to the host. RunHostCommand
 * wraps each table command with an undo snapshot and the modified flag. Adopt resets this state
 * whenever another drawing becomes active. CurrentScene rebuilds the scene only when a fingerprint
 * (document, drawing, revision, generation_) differs from the one it was built for. Watch keeps
 * the window's change notice on whichever drawing is now active.
 */
#include "viewer/drawing_session.h"

#include "common/error.h"
#include "common/text_ops.h"
#include "host/embedded/block.h"
#include "loader/commands.h"
#include "session/session.h"

namespace bexel::viewer {
namespace {

constexpr const char* kTitle = "Trabex";

// clang-format off
// The window's own commands: full name, short name.
struct WindowCommand { std::string_view name, alias; };
// Looked up case-insensitively by full name or by a non-empty short name, so "qsave" and "Save"
// both give "SAVE". Names not listed give an empty string.
constexpr WindowCommand kWindowCommands[] = {
    {"NEW", ""},
    {"OPEN", ""},
    {"SAVE", "QSAVE"},
    {"SAVEAS", ""},
    {"UNDO", "U"},
    {"ZOOM", "Z"},
};
// clang-format on

std::string WindowCommandOf(std::string_view typed) {
  for (const WindowCommand& command : kWindowCommands) {
    if (EqualsIgnoreCase(typed, command.name) || (!command.alias.empty() && EqualsIgnoreCase(typed, command.alias)))
      return std::string(command.name);
  }
  return {};
}

}  // namespace

SessionShell::~SessionShell() = default;

// Puts the host's registry and desktop into the module-wide session so that code reaching them
// through session::UserRegistry and session::Windows finds them. Adopt(nullptr) then sets up the
// first drawing without closing anything.
DrawingSession::DrawingSession(forms::Ui& ui, picking::Picker& picker, SessionShell& shell)
    : ui_(ui), picker_(picker), shell_(shell), application_(host::embedded::ApplicationImpl::Start()), bexel_(ui) {
  session::Session().gRegistry = &application_->registry();
  session::Session().gDesktop = application_->desktop().get();
  Adopt(nullptr);
}

DrawingSession::~DrawingSession() {
  if (const auto watched = watched_.lock()) watched->SetChangeNotice(nullptr);
  // Clears the session pointers only while they still point at this application's services, so
  // services another owner set in the meantime stay in place.
  if (session::Session().gRegistry == &application_->registry()) session::Session().gRegistry = nullptr;
  if (session::Session().gDesktop == application_->desktop().get()) session::Session().gDesktop = nullptr;
}

// The commands of the table in the drawing now active, and the drawing that was open before closed.
void DrawingSession::Adopt(const std::shared_ptr<host::embedded::DocumentImpl>& previous) {
  // The command table is defined again for each drawing adopted, with problems printed on the
  // command line. Undo history and the modified flag start afresh. generation_ is bumped so the
  // next CurrentScene rebuilds.
  if (previous) application_->Close(previous);
  const loader::DefinedCommands defined =
      loader::DefineHostCommands(*application_, *application_, application_->registry(),
                                 [this](const loader::CommandRow& row) { RunHostCommand(row); });
  for (const std::string& problem : defined.problems) picker_.Print(problem);
  undo_.Clear();
  modified_ = false;
  ++generation_;
  Watch();
}

bool DrawingSession::Open(const std::filesystem::path& file, std::string* problem) {
  // The active document is taken before Open replaces it, so that Adopt can close it afterwards.
  // On failure Adopt is not reached and the old drawing stays active.
  const auto previous = application_->Active();
  try {
    application_->Open(file);
  } catch (const RuntimeError& error) {
    picker_.Print("无法打开图形“" + file.string() + "”：" + error.description());
    if (problem != nullptr) *problem = error.description();
    return false;
  }
  Adopt(previous);
  shell_.ZoomExtents();
  return true;
}

void DrawingSession::New() {
  const auto previous = application_->Active();
  application_->New();
  Adopt(previous);
  shell_.ZoomExtents();
}

void DrawingSession::RunHostCommand(const loader::CommandRow& row) {
  // A table row without a handler only prints that the command is not provided.
  if (row.run == nullptr) {
    picker_.Print("命令“" + std::string(row.fullName) + "”尚未提供");
    return;
  }
  loader::CommandContext context{bexel_, application_, picker_, {}, &application_->registry()};
  // The snapshot and the contents are taken before the command runs. A command that reports Drawn,
  // or that leaves different contents behind, records the snapshot as one undo step and marks the
  // drawing modified.
  std::string before = UndoHistory::Snapshot(*document().drawing());
  const auto contents = UndoHistory::Contents(*document().drawing());
  const loader::CommandResult result = row.run(context);
  if (!result.summary.empty()) picker_.Print(result.summary);
  // A command that changed nothing is no step to undo and leaves nothing to save.
  if (result.status == loader::CommandStatus::Drawn || UndoHistory::Contents(*document().drawing()) != contents) {
    undo_.Record(std::move(before));
    modified_ = true;
  }
  // Bumped even when nothing changed, so the scene is rebuilt after every command.
  ++generation_;
}

void DrawingSession::Execute(std::string_view line) {
  // Lines typed while a command is still running, for instance during one of its picks, are
  // ignored.
  if (running_) return;
  const std::optional<TypedCommand> command = ParseCommandLine(line, last_);
  if (!command) return;
  // Stored before running, so an empty line repeats this command with the same options even when
  // it failed.
  last_ = command;
  running_ = true;
  // The window's current view is handed to the drawing before the command starts, so commands that
  // read or save the view see what the window shows.
  if (viewSource_) document().SetView(viewSource_());
  picker_.Print("命令: " + command->name);
  try {
    // Window commands win over table commands of the same name. Names known to neither are passed
    // to the host. RuntimeErrors of any of them only print their description.
    if (!RunWindowCommand(*command)) {
      if (const auto* program = loader::FindCommand(loader::ProgramCommands(), command->name)) {
        RunHostCommand(*program);
      } else {
        application_->RunCommand(command->name);
      }
    }
  } catch (const RuntimeError& error) {
    picker_.Print(error.description());
  }
  running_ = false;
}

bool DrawingSession::RunWindowCommand(const TypedCommand& command) {
  const std::string name = WindowCommandOf(command.name);
  if (name.empty()) return false;
  // The first option, when given, is taken as a file path.
  const std::optional<std::filesystem::path> given =
      command.options.empty() ? std::nullopt : std::optional<std::filesystem::path>(command.options[0]);
  if (name == "NEW") {
    if (ConfirmDiscard()) New();
  } else if (name == "OPEN") {
    // Returns true even when the user cancels, so a window command is never passed on to the host.
    if (!ConfirmDiscard()) return true;
    const auto file = given ? given : shell_.AskOpenFile();
    if (file) Open(*file);
  } else if (name == "SAVE") {
    // A drawing that already has a file name saves there and ignores the option. An unnamed one
    // uses the option, or asks through Save.
    Save(document().FullName().empty() ? given : std::optional(document().FullName()));
  } else if (name == "SAVEAS") {
    Save(given ? given : shell_.AskSaveFile(document().FullName()));
  } else if (name == "UNDO") {
    Undo();
  } else if (name == "ZOOM") {
    Zoom(command);
  }
  return true;
}

bool DrawingSession::Save(std::optional<std::filesystem::path> file) {
  // Without a path the user is asked, with the current file name suggested, or the bare drawing
  // name when it has never been saved. A cancelled dialog gives false and leaves the modified flag
  // unchanged.
  if (!file)
    file = shell_.AskSaveFile(document().FullName().empty() ? std::filesystem::path(document().Name())
                                                            : document().FullName());
  if (!file) return false;
  try {
    document().SaveAs(*file);
  } catch (const RuntimeError& error) {
    picker_.Print("图形未能保存：" + error.description());
    return false;
  }
  modified_ = false;
  picker_.Print("图形已保存：" + file->string());
  return true;
}

void DrawingSession::Undo() {
  // After an undo the drawing is still marked modified. Watch runs because the undo may have put a
  // different drawing object in place.
  if (!undo_.Undo(document())) {
    picker_.Print("没有可放弃的命令");
    return;
  }
  modified_ = true;
  ++generation_;
  Watch();
  picker_.Print("已放弃上一个命令");
}

void DrawingSession::Zoom(const TypedCommand& command) {
  std::string option = command.options.empty() ? std::string() : command.options[0];
  // Without an option the user is asked. A cancelled prompt does nothing, and only "E" (any case)
  // zooms to extents.
  if (option.empty()) {
    const auto typed = picker_.PickText("输入选项 [范围(E)]");
    if (!typed) return;
    option = *typed;
  }
  if (EqualsIgnoreCase(option, "E")) {
    shell_.ZoomExtents();
  } else {
    picker_.Print("无效的选项“" + option + "”");
  }
}

bool DrawingSession::ConfirmDiscard() {
  if (!modified_) return true;
  // A drawing without unsaved changes is never asked about. Yes saves to the current file, or asks
  // for one when it has none. The result of that save decides whether to go on.
  const forms::MessageResult answer = ui_.MessageBox("是否将改动保存到“" + document().Name() + "”？", kTitle,
                                                     forms::MessageIcon::Question, forms::MessageButtons::YesNoCancel);
  if (answer == forms::MessageResult::Cancel) return false;
  if (answer == forms::MessageResult::No) return true;
  return Save(document().FullName().empty() ? std::nullopt : std::optional(document().FullName()));
}

std::string DrawingSession::Title() const {
  const auto active = application_->Active();
  std::string title = host::embedded::kApplicationTitle;
  if (active) title += " - [" + active->Name() + (modified_ ? " *" : "") + "]";
  return title;
}

bool DrawingSession::ToolbarVisible() const {
  // The first toolbar tagged "ID_BEXEL" in any menu group decides the result. Without one it is
  // false.
  for (long i = 0; i < application_->menuGroups()->Count(); ++i) {
    const auto group = application_->menuGroups()->Item(i);
    const auto toolbars = group->Toolbars();
    for (long j = 0; j < toolbars->Count(); ++j) {
      if (toolbars->Item(j)->TagString() == "ID_BEXEL") return toolbars->Item(j)->Visible();
    }
  }
  return false;
}

DrawingSession::Fingerprint DrawingSession::Current() const {
  // Requires an active document with a drawing. The document and drawing addresses tell a replaced
  // drawing apart even when its revision happens to match.
  const auto& drawing = *application_->Active()->drawing();
  return {application_->Active().get(), &drawing, drawing.Revision(), generation_};
}

void DrawingSession::SetChangeNotice(std::function<void()> notice) {
  changeNotice_ = std::move(notice);
  // The new notice goes straight onto the drawing already watched. Watch then moves it when the
  // active drawing has changed.
  if (const auto watched = watched_.lock()) watched->SetChangeNotice(changeNotice_);
  Watch();
}

void DrawingSession::Watch() {
  const std::shared_ptr<host::embedded::Drawing>& drawing = document().drawing();
  const auto watched = watched_.lock();
  // Nothing to do while the same drawing is still watched. An expired weak pointer locks to null,
  // so there is then no old drawing to clear.
  if (watched == drawing) return;
  if (watched) watched->SetChangeNotice(nullptr);
  watched_ = drawing;
  if (drawing) drawing->SetChangeNotice(changeNotice_);
}

const Scene& DrawingSession::CurrentScene(bool* changed) {
  Watch();
  const Fingerprint now = Current();
  // Rebuilds on the first call and whenever any part of the fingerprint differs.
  const bool rebuild = !built_ || !(*built_ == now);
  if (rebuild) {
    std::vector<LayerInfo> before = std::move(scene_.layers);
    scene_ = BuildScene(*application_->Active()->drawing());
    // Layers switched on or off in the window stay so in the rebuilt scene.
    if (built_ && built_->document == now.document) {
      for (const LayerInfo& layer : before) {
        if (const auto index = scene_.LayerIndex(layer.name)) scene_.layers[*index].on = layer.on;
      }
    }
    built_ = now;
  }
  if (changed != nullptr) *changed = rebuild;
  return scene_;
}

}  // namespace bexel::viewer

namespace bexel::viewer {

void DrawingSession::SetLayerOn(std::uint32_t layer, bool on) {
  // An out-of-range layer number is ignored. The change lives only in the scene and survives
  // rebuilds of the same document.
  if (layer < scene_.layers.size()) scene_.layers[layer].on = on;
}

}  // namespace bexel::viewer
