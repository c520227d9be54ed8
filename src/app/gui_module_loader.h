#pragma once
// The Qt front end, loaded on demand: the program links no Qt, and only a run that shows
// windows or writes a PNG loads libtrabex_gui.so, from the folder of the program itself.
#include <filesystem>
#include <string>

#include "gui/gui_module.h"

namespace bexel::app {

// Where the module is looked for: beside the running program.
std::filesystem::path GuiModulePath();

// The module's entry table, loading the module on the first call (later calls give the same
// table). Null when it cannot be loaded or is of another build; `problem` then says why, in
// Chinese, for the user.
const gui::GuiModuleEntries* LoadGuiModule(std::string& problem);

}  // namespace bexel::app
