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
  std::unique_ptr<QApplication> application;
  if (QApplication::instance() == nullptr) application = std::make_unique<QApplication>(argc, argv);
  UseCjkFont();
  QtUi ui;
  DrawingWindow window(ui);
  // Read once, before the window shows, so that a drawing that cannot be read is said plainly.
  std::string problem;
  if (!run.drawing.empty() && !window.session().Open(run.drawing, &problem)) {
    outcome.problem = "无法读取图形“" + run.drawing.string() + "”：" + problem;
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
