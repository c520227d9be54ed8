/*
 * Implements the Windows user interface for dialogs, message boxes, popup menus and the clipboard,
 * with unattended paths for tests. Queued scripts and menu choices stand in for the user. When the
 * message log is requested, message boxes go to the log, a dialog without a script is an error and
 * a menu without a choice is dismissed. ShowModal keeps the open modal windows on the stack
 * modal_, so each new dialog is owned by the one on top and the one below is reactivated when it
 * closes. MakeMenu turns a MenuItem tree into a system popup menu whose command numbers index the
 * flat list of leaf items that PopupMenu clicks.
 */
#include "win32ui/win32_ui.h"

#include "win32ui/windows_api.h"

#include <cstdlib>
#include <cstring>

#include "common/error.h"
#include "forms/form.h"
#include "forms/menu_item.h"
#include "win32ui/form_window.h"
#include "win32ui/message_log.h"
#include "win32ui/wide_text.h"

namespace bexel::win32ui {
namespace {

UINT IconFlag(forms::MessageIcon icon) {
  switch (icon) {
    case forms::MessageIcon::Critical: return MB_ICONERROR;
    case forms::MessageIcon::Question: return MB_ICONQUESTION;
    case forms::MessageIcon::Exclamation: return MB_ICONWARNING;
    case forms::MessageIcon::Information: return MB_ICONINFORMATION;
    case forms::MessageIcon::None: break;
  }
  return 0;
}

// A value outside the enumeration falls back to a plain OK box.
UINT ButtonsFlag(forms::MessageButtons buttons) {
  switch (buttons) {
    case forms::MessageButtons::Ok: return MB_OK;
    case forms::MessageButtons::OkCancel: return MB_OKCANCEL;
    case forms::MessageButtons::AbortRetryIgnore: return MB_ABORTRETRYIGNORE;
    case forms::MessageButtons::YesNoCancel: return MB_YESNOCANCEL;
    case forms::MessageButtons::YesNo: return MB_YESNO;
    case forms::MessageButtons::RetryCancel: return MB_RETRYCANCEL;
  }
  return MB_OK;
}

// The items of a menu as a popup menu of the system, numbered from 1 in `items`; "-" is a
// separator.
HMENU MakeMenu(const forms::MenuItem& menu, std::vector<forms::MenuItem*>& items) {
  const HMENU popup = ::CreatePopupMenu();
  // An invisible item is skipped together with its subitems. The separator test comes first, so a
  // "-" item with children still becomes a separator.
  for (forms::MenuItem* item : menu.Items()) {
    if (!item->Visible()) continue;
    const UINT enabled = item->Enabled() ? MF_ENABLED : MF_GRAYED;
    if (item->Caption() == "-") {
      ::AppendMenuW(popup, MF_SEPARATOR, 0, nullptr);
    } else if (!item->Items().empty()) {
      ::AppendMenuW(popup, MF_POPUP | enabled, reinterpret_cast<UINT_PTR>(MakeMenu(*item, items)),
                    Widen(item->Caption()).c_str());
    } else {
      // items is shared through the recursion, so numbers stay unique across submenus. An item A
      // followed by a submenu holding B and C numbers them 1, 2 and 3. Separators take 0, which is
      // never an index.
      items.push_back(item);
      ::AppendMenuW(popup, MF_STRING | enabled, items.size(), Widen(item->Caption()).c_str());
    }
  }
  return popup;
}

// Takes a window off the modal stack however its run ends.
class ModalEntry {
 public:
  // The constructor pushes and the destructor pops, so modal_ stays balanced even when RunModal
  // throws, as a failing script does.
  ModalEntry(std::vector<FormWindow*>& stack, FormWindow& window) : stack_(stack) { stack_.push_back(&window); }
  ~ModalEntry() { stack_.pop_back(); }
  ModalEntry(const ModalEntry&) = delete;
  ModalEntry& operator=(const ModalEntry&) = delete;

 private:
  std::vector<FormWindow*>& stack_;
};

}  // namespace

void Win32Ui::AddScript(Script script) { scripts_.push_back(std::move(script)); }

void Win32Ui::AddMenuChoice(std::string item) { menuChoices_.push_back(std::move(item)); }

forms::MessageResult Win32Ui::MessageBox(std::string_view text, std::string_view title, forms::MessageIcon icon,
                                         forms::MessageButtons buttons) {
  // In a logged run nobody can answer. Only an OK-only box is accepted; it is logged and answered
  // with OK, and any other set of buttons raises UiScriptError.
  if (MessageLogRequested()) {
    if (buttons != forms::MessageButtons::Ok) {
      throw forms::UiScriptError("a question was asked in an unattended run: " + std::string(text));
    }
    LogMessage(icon, text);
    return forms::MessageResult::Ok;
  }
  const int answer = ::MessageBoxW(::GetActiveWindow(), Widen(text).c_str(), Widen(title).c_str(),
                                   IconFlag(icon) | ButtonsFlag(buttons) | MB_TASKMODAL);
  // The button identifier returned by MessageBoxW is cast straight to MessageResult.
  return static_cast<forms::MessageResult>(answer);
}

void Win32Ui::ShowModal(forms::Form& form) {
  std::function<void()> onShown;
  if (!scripts_.empty()) {
    // The script is moved out of the queue into the callback, so each modal show uses up exactly
    // one script.
    onShown = [&form, script = std::move(scripts_.front())] {
      forms::User user(form);
      script(user);
      // A script must hide or unload its dialog; if it leaves the dialog visible, a UiScriptError
      // naming the form is raised.
      if (form.Visible()) throw forms::UiScriptError("脚本结束时对话框仍然打开：" + form.Name());
    };
    scripts_.pop_front();
  } else if (MessageLogRequested()) {
    throw forms::UiScriptError("脚本没有对话框 " + form.Name() + " 的操作");
  }
  // The top of the modal stack owns the new window, so a nested dialog sits on its parent. The
  // first dialog is owned by whichever window is active.
  const HWND owner = !modal_.empty() ? modal_.back()->Handle() : ::GetActiveWindow();
  FormWindow window(form, owner);
  form.Show();
  if (!form.Visible()) return;  // the form unloaded or hid itself while loading
  {
    // The entry is scoped to the run alone, so the window is off the stack before the dialog
    // underneath is reactivated.
    ModalEntry entry(modal_, window);
    window.RunModal(onShown);
  }
  // Only a dialog still on the stack is reactivated; after the last one closes, nothing is.
  if (!modal_.empty()) modal_.back()->form().Reactivate();
}

void Win32Ui::Beep() { ::MessageBeep(MB_OK); }

void Win32Ui::PopupMenu(forms::Form& form, forms::MenuItem& menu) {
  // The scripted path is taken whenever choices are queued, and in a logged run even when none
  // are.
  if (!menuChoices_.empty() || MessageLogRequested()) {
    if (menuChoices_.empty()) return;  // nobody to choose: dismissed
    const std::string choice = std::move(menuChoices_.front());
    menuChoices_.pop_front();
    if (choice.empty()) return;
    // Only the menu's own items are matched by Name, not items in submenus. An unknown name raises
    // UiScriptError.
    for (forms::MenuItem* item : menu.Items()) {
      if (item->Name() == choice) {
        item->UserClick();
        return;
      }
    }
    throw forms::UiScriptError(menu.Id() + " 没有菜单项 " + choice);
  }
  std::vector<forms::MenuItem*> items;
  const HMENU popup = MakeMenu(menu, items);
  // Empty means no visible leaf item anywhere in the tree, so there is nothing to show.
  if (items.empty()) {
    ::DestroyMenu(popup);
    return;
  }
  const FormWindow* window = FormWindow::Of(form);
  const HWND owner = window != nullptr ? window->Handle() : ::GetActiveWindow();
  POINT at{};
  ::GetCursorPos(&at);
  // With TPM_RETURNCMD the call returns the chosen number instead of posting it, and returns 0
  // when the menu is dismissed. Numbers start at 1, so chosen - 1 indexes items.
  const auto chosen = static_cast<std::size_t>(::TrackPopupMenu(
      popup, TPM_RETURNCMD | TPM_NONOTIFY | TPM_LEFTALIGN | TPM_TOPALIGN, at.x, at.y, 0, owner, nullptr));
  ::DestroyMenu(popup);
  if (chosen >= 1 && chosen <= items.size()) items[chosen - 1]->UserClick();
}

// Returns an empty string when the clipboard cannot be opened or holds no Unicode text.
std::string Win32Ui::ClipboardText() const {
  std::string text;
  if (!::OpenClipboard(nullptr)) return text;
  if (const HANDLE data = ::GetClipboardData(CF_UNICODETEXT); data != nullptr) {
    if (const auto* wide = static_cast<const wchar_t*>(::GlobalLock(data)); wide != nullptr) {
      text = Narrow(std::wstring_view(wide));
      ::GlobalUnlock(data);
    }
  }
  ::CloseClipboard();
  return text;
}

void Win32Ui::SetClipboardText(std::string text) {
  const std::wstring wide = Widen(text);
  // The byte count includes the terminating null: "ab" becomes 3 UTF-16 units, which is 6 bytes.
  const SIZE_T bytes = (wide.size() + 1) * sizeof(wchar_t);
  const HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (memory == nullptr) return;
  if (void* target = ::GlobalLock(memory); target != nullptr) {
    std::memcpy(target, wide.c_str(), bytes);
    ::GlobalUnlock(memory);
  }
  // If the clipboard cannot be opened, the memory was never handed over and is freed here.
  if (!::OpenClipboard(nullptr)) {
    ::GlobalFree(memory);
    return;
  }
  ::EmptyClipboard();
  // Once SetClipboardData succeeds the clipboard owns the memory, so it is freed only when the
  // hand-over fails.
  if (::SetClipboardData(CF_UNICODETEXT, memory) == nullptr) ::GlobalFree(memory);
  ::CloseClipboard();
}

}  // namespace bexel::win32ui
