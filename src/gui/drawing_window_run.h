#pragma once
// The drawing window as the program opens it: one call that starts the Qt application when
// there is none, opens the drawing in the window and runs until the window closes.
#include <filesystem>
#include <string>

namespace bexel::gui {

struct DrawingWindowRun {
  std::filesystem::path drawing;  // the drawing to open; empty: a new drawing from the template
  std::string greeting;           // a first line on the command line ("输入 TB ..."); empty: none
};

struct DrawingWindowOutcome {
  bool opened = false;  // false: the drawing could not be read (`problem` says why)
  std::string problem;
};

DrawingWindowOutcome RunDrawingWindow(int argc, char** argv, const DrawingWindowRun& run);

}  // namespace bexel::gui
