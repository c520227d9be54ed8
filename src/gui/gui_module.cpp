// The module's entry table: thin calls into the front end.
#include "gui/gui_module.h"

#include <QApplication>
#include <QTimer>

#include "forms/picture_box.h"
#include "gui/drawing_window_run.h"
#include "gui/form_view.h"
#include "gui/gui_application.h"
#include "gui/png_output.h"
#include "gui/qt_ui.h"

namespace bexel::gui {
namespace {

void StartWindows(int argc, char** argv) {
  // QApplication keeps a reference to the count: it lives as long as the application, which is
  // kept until the process ends.
  static int count = argc;
  if (QCoreApplication::instance() == nullptr) new QApplication(count, argv);
  UseCjkFont();
}

forms::Ui* NewWindowsUi() { return new QtUi; }

void RunSoon(std::function<void()> task) { QTimer::singleShot(0, std::move(task)); }

bool ScreenshotForm(forms::Ui& ui, const forms::Form& form, const char* pngFile) {
  auto* qt = dynamic_cast<QtUi*>(&ui);
  FormView* view = qt != nullptr ? qt->ViewOf(form) : nullptr;
  if (view == nullptr) return false;
  QApplication::processEvents();
  GrabToPng(*view, pngFile);
  return true;
}

void WritePicturePng(const forms::PictureBox& picture, const char* pngFile) { RenderPicturePng(picture, pngFile); }

bool RunWindow(int argc, char** argv, const char* drawing, const char* greeting, std::string& problem) {
  const DrawingWindowOutcome outcome = RunDrawingWindow(argc, argv, {drawing, greeting});
  problem = outcome.problem;
  return outcome.opened;
}

// clang-format off
constexpr GuiModuleEntries kEntries{
    kGuiModuleVersion, sizeof(GuiModuleEntries), &StartWindows,    &NewWindowsUi,
    &RunSoon,          &ScreenshotForm,          &WritePicturePng,  &RunWindow,
};
// clang-format on

}  // namespace
}  // namespace bexel::gui

extern "C" __attribute__((visibility("default"))) const bexel::gui::GuiModuleEntries* trabex_gui_module() {
  return &bexel::gui::kEntries;
}
