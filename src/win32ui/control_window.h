#pragma once
// Keeps one control of a dialog model and its Windows control in step, both ways.
//
// Model to window: every Changed notification of the control is written into the window
// (enabled, visible, colours, tool tip, geometry, container, caption, text and selection,
// lock, value, items, list index, combo style, drop-down rows, scroll range), inside a write
// scope of the form's view, so that what the window reports meanwhile is no user action.
//
// Window to model: the user's actions go through the control's User... methods. Keys typed
// into a text field pass the model's KeyPress (the field never edits by itself; after the
// model applied a key its text and selection are written back, so a dropped key leaves the
// field as it was): characters, Enter 13, Escape 27, backspace 8, Ctrl with a letter as its
// control code, the clipboard commands as copy 3, paste 22 and cut 24; arrows, Home, End and
// Delete are the model's KeyDown keys; Shift with a caret key and the mouse select, reported
// to the model afterwards. Then focus moves, clicks on buttons, check boxes and option
// buttons, picks in combo and list boxes, scroll bar actions, timer ticks, and the mouse on
// labels, frames, images, pictures and list boxes.
#include <string>

#include "forms/control.h"
#include "forms/control_updates.h"
#include "forms/mouse_forwarder.h"
#include "win32ui/form_window.h"
#include "win32ui/windows_api.h"

namespace bexel::win32ui {

class ControlWindow {
 public:
  // Creates the window that shows `control` (none for timers and menu items) as a child of
  // its container's window in `view`, and binds the two.
  ControlWindow(forms::Control& control, FormWindow& view);
  ~ControlWindow();
  ControlWindow(const ControlWindow&) = delete;
  ControlWindow& operator=(const ControlWindow&) = delete;

  forms::Control& control() const { return control_; }
  // The window, or null for a control without one.
  HWND Handle() const { return window_; }

  // Lets go of the window before the form's window takes it down with its own: the window no
  // longer reports to this object, and the timer stops.
  void Detach();
  // Writes the whole state of the control into the window.
  void Refresh();
  // Moves the keyboard focus to the window, as the model moved it to the control.
  void TakeFocus();
  // Runs or stops a timer's clock (running while enabled with an interval, on a loaded form).
  void UpdateTimer();
  // A timer's clock ticked.
  void TimerTick();
  bool CanTakeFocusNow() const;
  // Whether this is a reachable button, check box or option button whose caption marks `key`
  // as its mnemonic ("确定(&O)" answers Alt+O).
  bool AnswersMnemonic(wchar_t key) const;

  // Messages about this control that its parent received.
  void Command(int code);
  void HorizontalScroll(int request);
  HBRUSH Colours(HDC dc);

 private:
  using Updating = FormWindow::WriteScope;

  // control_window.cpp: creation and model to window, through the front ends' table of
  // updates; each setter is called only for the control kinds its update concerns.
  void Create();
  void Destroy();
  static const forms::ControlSetters<ControlWindow>& Setters();
  void Apply(forms::Property property);
  void WriteBack();
  void ApplyEnabled();
  void ApplyVisible();
  void Repaint();
  void ApplyGeometry();
  void ApplyContainer();
  void ApplyCaption();
  void ApplyToolTip();
  void ApplyEditState();
  void ApplyItems();
  void ApplyListIndex();
  void ApplyValue();
  void ApplyRange();
  void ApplyComboStyle();
  // The edit field of a text box or an editable combo box, or null.
  HWND EditField() const;

  // control_input.cpp: user to model.
  static LRESULT CALLBACK Subclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                   DWORD_PTR self);
  static LRESULT CALLBACK OwnProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Input(HWND window, UINT message, WPARAM wParam, LPARAM lParam, bool& handled);
  LRESULT OwnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  bool EditKey(WPARAM key);
  void EditCharacter(wchar_t unit);
  void ReportSelection();
  void ReportFocus();
  bool Mouse(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  forms::MouseEvent ModelMouse(HWND window, LPARAM lParam, int button, WPARAM keyState) const;
  void PaintOwn(HWND window, HDC dc);
  // Runs a user action, then writes the model's state back into the window.
  void Act(const std::function<void()>& action);

  forms::Control& control_;
  FormWindow& view_;
  HWND window_ = nullptr;
  HWND edit_ = nullptr;     // the edit field of an editable combo box
  HWND toolTip_ = nullptr;  // the tool tip window, made when the control has a tip
  forms::MouseForwarder mouse_;
  std::size_t connection_ = 0;
  bool comboEditable_ = false;
  bool timerRunning_ = false;
  int timerInterval_ = 0;
  wchar_t pendingSurrogate_ = 0;  // the first half of a character typed in two messages
};

}  // namespace bexel::win32ui
