#pragma once
// The embedded host's drawing window: the drawing (DrawingView), the command line under it, the
// layer list beside it, the tool bar "Trabex" (ID_BEXEL) with the five commands, and a status
// bar with the pointer's coordinates. The commands run on this thread; each pick runs a nested
// event loop (WindowPicker) and the dialogs open modally over the window. Everything it shows
// comes from the session (viewer::DrawingSession); the window only forwards input.
#include <QMainWindow>
#include <memory>

#include "forms/ui.h"
#include "gui/command_line_widget.h"
#include "gui/drawing_view.h"
#include "gui/window_picker.h"
#include "viewer/drawing_session.h"

class QLabel;
class QListWidget;
class QToolBar;

namespace bexel::gui {

class DrawingWindow : public QMainWindow, public viewer::SessionShell {
 public:
  explicit DrawingWindow(forms::Ui& ui, QWidget* parent = nullptr);
  ~DrawingWindow() override;

  viewer::DrawingSession& session() { return *session_; }
  DrawingView& view() { return *view_; }
  WindowPicker& picker() { return *picker_; }
  CommandLineWidget& commandLine() { return *line_; }
  QToolBar& toolbar() { return *toolbar_; }
  QListWidget& layerList() { return *layers_; }

  // Runs a line as if typed on the command line and Enter pressed.
  void Enter(const std::string& line);
  // Shows what the drawing and the host hold now: the scene when it changed, the layers, the
  // title, the tool bar. Runs after every command and pick, and soon after each change of the
  // drawing, so that what a dialog draws shows behind it.
  void Refresh();

  void ZoomExtents() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  std::optional<std::filesystem::path> AskOpenFile() override;
  std::optional<std::filesystem::path> AskSaveFile(const std::filesystem::path& suggested) override;
  void BuildToolbar();
  void FillLayers();
  void ToggleSnap();
  // One refresh when the event loop next runs, however many changes come before it.
  void RefreshSoon();

  DrawingView* view_;
  CommandLineWidget* line_;
  QListWidget* layers_;
  QToolBar* toolbar_;
  QLabel* coordinates_;
  QLabel* snapState_;
  bool refreshPending_ = false;
  std::unique_ptr<WindowPicker> picker_;
  std::unique_ptr<viewer::DrawingSession> session_;
};

}  // namespace bexel::gui
