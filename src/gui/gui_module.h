#pragma once
// The entry table of the Qt front end as a loadable module (libtrabex_gui.so). The trabex
// program links no Qt: it loads the module with dlopen only when it shows windows or writes a
// PNG, and reaches the module through this one table. Both sides include this header; it names
// no Qt type.
//
// The module exports one C function, kGuiModuleSymbol, that returns the table. A new entry goes
// at the end of the table, and kGuiModuleVersion goes up by one, so that a program never calls
// an entry an older module lacks.
#include <cstdint>
#include <functional>
#include <string>

namespace bexel::forms {
class Form;
class PictureBox;
class Ui;
}  // namespace bexel::forms

namespace bexel::gui {

inline constexpr std::uint32_t kGuiModuleVersion = 2;
inline constexpr char kGuiModuleFile[] = "libtrabex_gui.so";
inline constexpr char kGuiModuleSymbol[] = "trabex_gui_module";

struct GuiModuleEntries {
  std::uint32_t version;  // kGuiModuleVersion of the module's build
  std::uint32_t size;     // sizeof(GuiModuleEntries) of the module's build

  // Starts the Qt application for windows with the program's arguments (once per process; it
  // lives until the process ends) and makes the CJK font the application font.
  void (*startWindows)(int argc, char** argv);
  // The Ui on real windows (message boxes, modal form views, the clipboard). Needs
  // startWindows; the caller owns the object.
  forms::Ui* (*newWindowsUi)();
  // Runs `task` from the event loop once it runs (a zero timer).
  void (*runSoon)(std::function<void()> task);
  // A screenshot of the window that `ui` (made by newWindowsUi) shows for `form`, written to
  // `pngFile`; false when no window shows the form.
  bool (*screenshotForm)(forms::Ui& ui, const forms::Form& form, const char* pngFile);
  // The picture painted as the picture widget paints it, written to `pngFile` (without a
  // window; an offscreen application is started when none runs). A file that cannot be
  // written raises the path/file access error.
  void (*writePicturePng)(const forms::PictureBox& picture, const char* pngFile);
  // Opens the drawing window on `drawing` (empty: a new drawing from the template) with
  // `greeting` as the command line's first line, and runs until the window closes. Starts the
  // application itself. False when the drawing cannot be read; `problem` then says why.
  bool (*runDrawingWindow)(int argc, char** argv, const char* drawing, const char* greeting, std::string& problem);
};

using GuiModuleFunction = const GuiModuleEntries* (*)();

}  // namespace bexel::gui
