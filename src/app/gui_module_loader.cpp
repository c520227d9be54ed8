#include "app/gui_module_loader.h"

#include <dlfcn.h>

#include <system_error>

namespace bexel::app {
namespace {

struct Loaded {
  const gui::GuiModuleEntries* entries = nullptr;
  std::string problem;
};

Loaded Load() {
  const std::filesystem::path path = GuiModulePath();
  // Every symbol is bound now, so that a module that does not fit fails here and not halfway
  // through a dialog. The module stays loaded until the process ends.
  void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) {
    const char* why = ::dlerror();
    return {nullptr, "无法加载图形界面模块“" + path.string() + "”：" + (why != nullptr ? why : "") +
                         "；没有它不能显示对话框，也不能写出 PNG"};
  }
  auto function = reinterpret_cast<gui::GuiModuleFunction>(::dlsym(module, gui::kGuiModuleSymbol));
  const gui::GuiModuleEntries* entries = function != nullptr ? function() : nullptr;
  if (entries == nullptr || entries->version != gui::kGuiModuleVersion ||
      entries->size != sizeof(gui::GuiModuleEntries)) {
    return {nullptr, "图形界面模块“" + path.string() + "”与本程序不是同一次构建，请重新构建"};
  }
  return {entries, {}};
}

}  // namespace

std::filesystem::path GuiModulePath() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return (error ? std::filesystem::path() : self.parent_path()) / gui::kGuiModuleFile;
}

const gui::GuiModuleEntries* LoadGuiModule(std::string& problem) {
  static const Loaded loaded = Load();
  problem = loaded.problem;
  return loaded.entries;
}

}  // namespace bexel::app
