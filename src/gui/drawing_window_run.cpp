#include "gui/drawing_window_run.h"

#include <QApplication>
#include <memory>

#include "common/error.h"
#include "gui/drawing_window.h"
#include "gui/gui_application.h"
#include "gui/qt_ui.h"
#include "host/embedded/document.h"

namespace bexel::gui {

DrawingWindowOutcome RunDrawingWindow(int argc, char** argv, const DrawingWindowRun& run) {
  DrawingWindowOutcome outcome;
  if (!run.drawing.empty()) {
    // Read once before any window shows, so that a drawing that cannot be read is said plainly.
    try {
      host::embedded::DocumentImpl::Open(run.drawing);
    } catch (const bexel::RuntimeError& error) {
      outcome.problem = "无法读取图形“" + run.drawing.string() + "”：" + error.description();
      return outcome;
    }
  }
  std::unique_ptr<QApplication> application;
  if (QApplication::instance() == nullptr) application = std::make_unique<QApplication>(argc, argv);
  UseCjkFont();
  QtUi ui;
  DrawingWindow window(ui);
  if (!run.drawing.empty() && !window.session().Open(run.drawing)) {
    outcome.problem = "无法读取图形“" + run.drawing.string() + "”";
    return outcome;
  }
  outcome.opened = true;
  if (!run.greeting.empty()) window.picker().Print(run.greeting);
  window.show();
  window.ZoomExtents();
  QApplication::exec();
  return outcome;
}

}  // namespace bexel::gui
