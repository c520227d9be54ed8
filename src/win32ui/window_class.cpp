/*
 * Finds the module that holds this code and registers window classes in it, once per class name
 * per process.
 */
#include "win32ui/window_class.h"

#include <set>
#include <string>

namespace bexel::win32ui {

HINSTANCE ThisModule() {
  // Passing this function's own address finds the module that contains it. The unchanged-refcount
  // flag means the handle needs no release, and the static computes it once.
  static const HINSTANCE module = [] {
    HMODULE handle = nullptr;
    ::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                         reinterpret_cast<LPCWSTR>(&ThisModule), &handle);
    return handle;
  }();
  return module;
}

const wchar_t* EnsureWindowClass(const wchar_t* name, WNDPROC proc) {
  static std::set<std::wstring> registered;
  // Registration happens only when a name is first inserted. Later calls with the same name ignore
  // their proc.
  if (registered.insert(name).second) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = proc;
    windowClass.hInstance = ThisModule();
    windowClass.hCursor = ::LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // the arrow
    windowClass.lpszClassName = name;
    ::RegisterClassExW(&windowClass);
  }
  return name;
}

}  // namespace bexel::win32ui
