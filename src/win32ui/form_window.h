#pragma once
// The Windows view of a dialog model. Like the Qt view it holds no dialog logic: one window
// per form with the form's caption and client size (ScaleWidth × ScaleHeight), one child
// window per control at the control's twip position and size inside its container's window,
// each bound to its control (control_window.h), in the dialog font.
//
// The close box asks the model to close (QueryUnload with the close-box reason); the window
// stays while the model refuses. Enter and Escape belong to the controls; Tab and Shift+Tab
// move the focus along the order of the controls, and Alt with a caption's mnemonic clicks it. The keyboard focus
// follows the form's active control. Wheel turns go to the form with the pointer in the screen pixels of the form's own
// geometry. The window stays above the others while the form's topmost switch is set.
//
// RunModal disables the owner and runs a message loop of its own until the model hides or
// unloads the form.
#include <exception>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "forms/form.h"
#include "win32ui/windows_api.h"

namespace bexel::win32ui {

class ControlWindow;

class FormWindow {
 public:
  // Creates the window (hidden) and the controls' windows, owned by `owner` (may be null).
  FormWindow(forms::Form& form, HWND owner);
  ~FormWindow();
  FormWindow(const FormWindow&) = delete;
  FormWindow& operator=(const FormWindow&) = delete;

  // The window that shows this form now, or null.
  static FormWindow* Of(const forms::Form& form);

  forms::Form& form() const { return form_; }
  HWND Handle() const { return window_; }
  // The window of a control (null for controls without one: timers, menu items).
  HWND HandleOf(const forms::Control& control) const;
  ControlWindow* ViewOf(const forms::Control* control) const;
  ControlWindow* ViewOf(HWND window) const;
  // Where the children of a container go: its window, or the form's client area for none.
  HWND ContainerHandle(const forms::Control* container) const;

  // Shows the window and runs it modally until the model hides or unloads the form. `onShown`
  // (may be empty) runs once from the window's own message loop, while the window is up. A
  // script fault (forms::UiScriptError) raised by `onShown` or by a user action ends the run
  // and is raised again here, after the owner is enabled again.
  void RunModal(const std::function<void()>& onShown);

  // Runs a user's action on the model. A failure that no handler trapped is shown as the
  // error trap shows it; a script fault ends the modal run.
  void Act(const std::function<void()>& action);

  // Marks a write of the model's state into the windows; while one runs, what the windows
  // report is no user action.
  class WriteScope {
   public:
    explicit WriteScope(FormWindow& view) : depth_(view.writeDepth_) { ++depth_; }
    ~WriteScope() { --depth_; }
    WriteScope(const WriteScope&) = delete;
    WriteScope& operator=(const WriteScope&) = delete;

   private:
    int& depth_;
  };
  bool Writing() const { return writeDepth_ > 0; }

  // Messages the window takes before the controls see them (RunModal's loop hands it every
  // message first): Tab and Shift+Tab, Alt with a caption's mnemonic (a click on that button,
  // check box or option button), and wheel turns, which go to what is under the pointer.
  bool TakeKey(const MSG& message);

  // Registers a child window (a control's window or a part of it, such as a combo box's edit
  // field) as belonging to `view`.
  void Register(HWND window, ControlWindow& view);
  void Unregister(HWND window);
  // Hands a message a container received for its children (commands, scroll bars, colours)
  // to the control it is about; false when it is about none.
  bool ForwardChildMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

 private:
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  void MoveFocus(bool backwards);
  bool PressMnemonic(wchar_t key);
  void Follow(forms::Property property);
  void ApplySize();
  void ApplyTopMost();
  void FocusActiveControl();
  void Wheel(WPARAM wParam, LPARAM lParam);
  void Fail(std::exception_ptr failure);

  forms::Form& form_;
  HWND window_ = nullptr;
  std::vector<std::unique_ptr<ControlWindow>> controls_;
  std::unordered_map<HWND, ControlWindow*> byHandle_;
  std::size_t connection_ = 0;
  int writeDepth_ = 0;
  std::function<void()> onShown_;
  std::exception_ptr failure_;
};

}  // namespace bexel::win32ui
