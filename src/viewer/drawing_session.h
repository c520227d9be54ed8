#pragma once
// What the drawing window works on, without the window: the embedded host with its one open
// drawing, the command line's commands (the table's commands by full or short name, the
// program's "help", and NEW, OPEN, SAVE, SAVEAS, UNDO, ZOOM), undo of whole commands, whether
// the drawing has unsaved changes, and the scene of the drawing, rebuilt when it changed.
// The window supplies the Ui the dialogs show through, the picker, and a shell for what only
// the window can do.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "forms/ui.h"
#include "host/embedded/application.h"
#include "loader/command_table.h"
#include "picking/picker.h"
#include "plugin/cls_bexel.h"
#include "viewer/command_input.h"
#include "viewer/scene.h"
#include "viewer/undo_history.h"

namespace bexel::viewer {

// What the session asks of the window around it.
class SessionShell {
 public:
  virtual ~SessionShell();
  virtual void ZoomExtents() = 0;
  // A drawing file to open or to save to; nothing when the user cancels.
  virtual std::optional<std::filesystem::path> AskOpenFile() = 0;
  virtual std::optional<std::filesystem::path> AskSaveFile(const std::filesystem::path& suggested) = 0;
};

class DrawingSession {
 public:
  DrawingSession(forms::Ui& ui, picking::Picker& picker, SessionShell& shell);
  ~DrawingSession();

  // Opens a drawing in place of the current one; false (said on the command line, and in
  // `problem` when given) when it cannot be read, and the current one stays.
  bool Open(const std::filesystem::path& file, std::string* problem = nullptr);
  // A new drawing from the template in place of the current one.
  void New();

  // Runs one line typed on the command line; an empty line repeats the last command.
  void Execute(std::string_view line);
  // Where the window shows the drawing: the drawing takes it when a command starts (what the
  // host's VIEWCTR and VIEWSIZE give, what is saved), not while the user zooms during a pick.
  void SetViewSource(std::function<host::embedded::View()> source) { viewSource_ = std::move(source); }
  bool Running() const { return running_; }

  // The scene of the drawing as it is now: rebuilt when the drawing changed since it was last
  // asked for (`changed` tells whether it was).
  const Scene& CurrentScene(bool* changed = nullptr);
  // Called at every change of the drawing shown, as it happens (a dialog drawing its preview
  // while the user works in it), so that the window redraws without asking again and again.
  // The notice must not change the drawing; it follows the drawing through NEW, OPEN and UNDO.
  void SetChangeNotice(std::function<void()> notice);
  // Switches a layer of the scene on or off in the window (the drawing keeps its own setting).
  void SetLayerOn(std::uint32_t layer, bool on);

  bool Modified() const { return modified_; }
  // Asks to save unsaved changes (yes, no, cancel); false when the user cancels or the save fails.
  bool ConfirmDiscard();
  // The window title: the host's main window title ("... - [name]"), with "*" for unsaved changes.
  std::string Title() const;
  bool ToolbarVisible() const;

  host::embedded::ApplicationImpl& application() { return *application_; }
  host::embedded::DocumentImpl& document() { return *application_->Active(); }

 private:
  struct Fingerprint {
    const void* document = nullptr;
    const void* drawing = nullptr;
    std::uint64_t revision = 0;
    long generation = 0;
    friend bool operator==(const Fingerprint&, const Fingerprint&) = default;
  };
  Fingerprint Current() const;
  // Puts the change notice on the drawing now shown (and takes it off the one before).
  void Watch();
  void Adopt(const std::shared_ptr<host::embedded::DocumentImpl>& previous);
  void RunHostCommand(const loader::CommandRow& row);
  bool RunWindowCommand(const TypedCommand& command);
  bool Save(std::optional<std::filesystem::path> file);
  void Undo();
  void Zoom(const TypedCommand& command);

  forms::Ui& ui_;
  picking::Picker& picker_;
  SessionShell& shell_;
  std::shared_ptr<host::embedded::ApplicationImpl> application_;
  plugin::clsBexel bexel_;
  UndoHistory undo_;
  std::optional<TypedCommand> last_;
  std::function<host::embedded::View()> viewSource_;
  bool running_ = false;
  bool modified_ = false;
  long generation_ = 0;  // counts changes of the session (a drawing adopted, undo)
  std::function<void()> changeNotice_;
  std::weak_ptr<host::embedded::Drawing> watched_;
  Scene scene_;
  std::optional<Fingerprint> built_;
};

}  // namespace bexel::viewer
