/*
 * Creates the Windows control that shows one form control and writes the model's state into it.
 * Create picks a system class (EDIT, COMBOBOX, LISTBOX, BUTTON, STATIC, SCROLLBAR) or one of three
 * own classes by the control's kind, makes the window a child of its container's window, registers
 * it with the form's view and subclasses the system ones. The constructor then connects to the
 * control's Changed signal, and each notification runs through Apply and the table of setters
 * inside a write scope of the view. Timers get no window; their clock is a SetTimer on the view's
 * window, keyed by this object's address. Destroy takes the window down, while Detach only lets go
 * of it.
 */
#include "win32ui/control_window.h"

#include <algorithm>
#include <cwctype>

#include "forms/forms.h"
#include "win32ui/gdi_convert.h"
#include "win32ui/wide_text.h"
#include "win32ui/window_class.h"

// The control's window: its creation and the model-to-window half (control_input.cpp holds
// the user's).

namespace bexel::win32ui {
namespace {

using forms::ControlKind;
using forms::Property;

// Own window classes for the kinds with no system counterpart, all run by OwnProc.
constexpr wchar_t kFrameClass[] = L"BexelFrame";
constexpr wchar_t kPictureClass[] = L"BexelPicture";
constexpr wchar_t kImageClass[] = L"BexelImage";
// One subclass id serves both the window and a combo box's edit field; RemoveWindowSubclass must
// be given the same id to undo either.
constexpr UINT_PTR kSubclassId = 1;
// Rows a combo box drops down when the model says nothing.
constexpr int kDefaultDropDownRows = 10;

// The buffer has room for the terminating null that GetWindowTextW writes, and is then cut to the
// count copied: "abc" gets a buffer of 4 and ends at 3 units, and an empty text gives an empty
// string.
std::wstring WindowText(HWND window) {
  std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

// Only a combo box in DropDown style has a field to type in; every other kind and style answers
// false.
bool IsEditable(const forms::Control& control) {
  return control.Kind() == ControlKind::ComboBox &&
         static_cast<const forms::ComboBox&>(control).Style() == forms::ComboStyle::DropDown;
}

}  // namespace

// The window is made before the signal is connected. Apply copes with a window that is still null,
// which happens for timers and failed creation.
ControlWindow::ControlWindow(forms::Control& control, FormWindow& view)
    : control_(control), view_(view), mouse_(control) {
  Create();
  connection_ = control_.Changed.Connect([this](const forms::Control&, Property property) { Apply(property); });
}

ControlWindow::~ControlWindow() {
  // Disconnecting first keeps any late notification from reaching a half-destroyed object.
  control_.Changed.Disconnect(connection_);
  // The timer id is this object's address, the same one UpdateTimer set it with.
  if (timerRunning_) ::KillTimer(view_.Handle(), reinterpret_cast<UINT_PTR>(this));
  Destroy();
}

void ControlWindow::Create() {
  DWORD style = WS_CHILD | WS_CLIPSIBLINGS;
  DWORD exStyle = 0;
  const wchar_t* windowClass = nullptr;
  bool native = true;
  // Reset before the switch, so that recreating a combo box or creating any other kind starts from
  // a non-editable state.
  comboEditable_ = false;
  switch (control_.Kind()) {
    case ControlKind::TextBox:
      windowClass = L"EDIT";
      style |= WS_TABSTOP | ES_AUTOHSCROLL;
      exStyle = WS_EX_CLIENTEDGE;
      break;
    case ControlKind::ComboBox:
      windowClass = L"COMBOBOX";
      comboEditable_ = IsEditable(control_);
      style |= WS_TABSTOP | WS_VSCROLL | CBS_AUTOHSCROLL | (comboEditable_ ? CBS_DROPDOWN : CBS_DROPDOWNLIST);
      break;
    case ControlKind::ListBox:
      windowClass = L"LISTBOX";
      style |= WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
      exStyle = WS_EX_CLIENTEDGE;
      break;
    case ControlKind::CheckBox:
      windowClass = L"BUTTON";
      style |= WS_TABSTOP | BS_3STATE | BS_MULTILINE;
      break;
    case ControlKind::OptionButton:
      windowClass = L"BUTTON";
      style |= WS_TABSTOP | BS_RADIOBUTTON | BS_MULTILINE;
      break;
    case ControlKind::CommandButton:
      windowClass = L"BUTTON";
      style |= WS_TABSTOP | BS_PUSHBUTTON | BS_MULTILINE;
      break;
    case ControlKind::Label:
      windowClass = L"STATIC";
      style |= SS_LEFT | SS_NOTIFY;
      break;
    case ControlKind::HScrollBar:
      windowClass = L"SCROLLBAR";
      style |= WS_TABSTOP | SBS_HORZ;
      break;
    case ControlKind::Frame:
      // The class's own procedure is OwnProc, so no subclass is installed (native is false). The
      // creation parameter `this` binds the window to this object.
      windowClass = EnsureWindowClass(kFrameClass, &ControlWindow::OwnProc);
      style |= WS_CLIPCHILDREN;
      exStyle = WS_EX_CONTROLPARENT;
      native = false;
      break;
    case ControlKind::PictureBox:
      windowClass = EnsureWindowClass(kPictureClass, &ControlWindow::OwnProc);
      style |= WS_CLIPCHILDREN | WS_TABSTOP;
      exStyle = WS_EX_CONTROLPARENT;
      native = false;
      break;
    case ControlKind::Image:
      windowClass = EnsureWindowClass(kImageClass, &ControlWindow::OwnProc);
      native = false;
      break;
    // No window is made: window_ stays null, and Apply, Refresh and WriteBack stop before any
    // setter.
    case ControlKind::Timer:
    case ControlKind::MenuItem: return;
  }
  // PixelRect gives edges, so width and height are right-left and bottom-top.
  const RECT at = PixelRect(control_);
  window_ = ::CreateWindowExW(exStyle, windowClass, L"", style, at.left, at.top, at.right - at.left, at.bottom - at.top,
                              view_.ContainerHandle(control_.Container()), nullptr, ThisModule(), this);
  // A failed creation leaves window_ null, so the control is skipped like a windowless one.
  if (window_ == nullptr) return;
  // Like the Qt view, a control made later lies above those made before it.
  ::SetWindowPos(window_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  ::SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(DialogFont()), FALSE);
  // The view maps the handle to this object; Destroy and Detach undo this.
  view_.Register(window_, *this);
  if (native) ::SetWindowSubclass(window_, &ControlWindow::Subclass, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
  if (comboEditable_) {
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    // An editable combo box's inner edit field is registered and subclassed like the combo itself,
    // so its keys reach the same object; EditField returns it.
    if (::GetComboBoxInfo(window_, &info) && info.hwndItem != nullptr) {
      edit_ = info.hwndItem;
      view_.Register(edit_, *this);
      ::SetWindowSubclass(edit_, &ControlWindow::Subclass, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
    }
  }
}

// Unlike Destroy, no window is destroyed here. Subclasses, user data and registrations are removed
// from the edit field and then the main window, and only the pointers are dropped.
void ControlWindow::Detach() {
  if (timerRunning_) ::KillTimer(view_.Handle(), reinterpret_cast<UINT_PTR>(this));
  timerRunning_ = false;
  for (const HWND handle : {edit_, window_}) {
    if (handle == nullptr) continue;
    ::RemoveWindowSubclass(handle, &ControlWindow::Subclass, kSubclassId);
    ::SetWindowLongPtrW(handle, GWLP_USERDATA, 0);
    view_.Unregister(handle);
  }
  edit_ = nullptr;
  window_ = nullptr;
  // (no comment)
  toolTip_ = nullptr;  // owned by the form's window, which destroys it
}

// The tool tip is destroyed here because this object made it. The combo box's edit field is not
// destroyed separately, since as a child it goes down with the combo's window.
void ControlWindow::Destroy() {
  if (toolTip_ != nullptr) ::DestroyWindow(toolTip_);
  toolTip_ = nullptr;
  if (edit_ != nullptr) {
    ::RemoveWindowSubclass(edit_, &ControlWindow::Subclass, kSubclassId);
    view_.Unregister(edit_);
  }
  edit_ = nullptr;
  // The subclass is removed and the handle unregistered before DestroyWindow, so the messages sent
  // while the window is torn down no longer reach this object.
  if (window_ != nullptr) {
    ::RemoveWindowSubclass(window_, &ControlWindow::Subclass, kSubclassId);
    view_.Unregister(window_);
    ::SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    ::DestroyWindow(window_);
  }
  window_ = nullptr;
}

// A text box's own window is its field; for other kinds this is edit_, which is null except for an
// editable combo box.
HWND ControlWindow::EditField() const {
  if (control_.Kind() == ControlKind::TextBox) return window_;
  return edit_;
}

bool ControlWindow::CanTakeFocusNow() const {
  return window_ != nullptr && control_.CanTakeFocus() && control_.IsReachable();
}

// Only the first single "&" counts. For "&&Save &As", the pair at the start is skipped, then "&A"
// matches key 'a' or 'A'. A "&" as the last character is never read, since the loop needs a
// character after it.
bool ControlWindow::AnswersMnemonic(wchar_t key) const {
  const ControlKind kind = control_.Kind();
  if (kind != ControlKind::CommandButton && kind != ControlKind::CheckBox && kind != ControlKind::OptionButton) {
    return false;
  }
  if (window_ == nullptr || !control_.IsReachable()) return false;
  const std::wstring caption = Widen(static_cast<const forms::CaptionedControl&>(control_).Caption());
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != L'&') continue;
    if (caption[i + 1] != L'&') return std::towlower(caption[i + 1]) == std::towlower(key);
    ++i;  // "&&" is a plain "&"
  }
  return false;
}

// The window's part of the front ends' table of updates (forms/control_updates.h). Colours and
// pictures are painted on request, from the model: a change of them repaints the window.
const forms::ControlSetters<ControlWindow>& ControlWindow::Setters() {
  using forms::ControlUpdate;
  // Built once; ApplyChange, ApplyAll and ApplyWriteBack choose entries from it by update and
  // control kind.
  static constexpr forms::ControlSetters<ControlWindow> kSetters{
      {ControlUpdate::Enabled, &ControlWindow::ApplyEnabled},
      {ControlUpdate::Visible, &ControlWindow::ApplyVisible},
      {ControlUpdate::Repaint, &ControlWindow::Repaint},
      {ControlUpdate::ToolTip, &ControlWindow::ApplyToolTip},
      {ControlUpdate::Geometry, &ControlWindow::ApplyGeometry},
      {ControlUpdate::Container, &ControlWindow::ApplyContainer},
      {ControlUpdate::Caption, &ControlWindow::ApplyCaption},
      {ControlUpdate::EditState, &ControlWindow::ApplyEditState},
      {ControlUpdate::Value, &ControlWindow::ApplyValue},
      {ControlUpdate::Items, &ControlWindow::ApplyItems},
      {ControlUpdate::ListIndex, &ControlWindow::ApplyListIndex},
      {ControlUpdate::ComboStyle, &ControlWindow::ApplyComboStyle},
      {ControlUpdate::Range, &ControlWindow::ApplyRange},
  };
  return kSetters;
}

void ControlWindow::Apply(Property property) {
  // The clock is checked before the null-window return, because a timer never has a window.
  if (forms::MovesClock(property)) UpdateTimer();
  if (window_ == nullptr) return;
  // The write scope lasts through the setters, so notifications the window sends back while being
  // written are not taken as user actions.
  Updating updating(view_);
  forms::ApplyChange(property, control_.Kind(), Setters(), *this);
}

void ControlWindow::Refresh() {
  UpdateTimer();
  if (window_ == nullptr) return;
  Updating updating(view_);
  forms::ApplyAll(control_.Kind(), Setters(), *this);
}

void ControlWindow::WriteBack() {
  if (window_ == nullptr) return;
  Updating updating(view_);
  forms::ApplyWriteBack(control_.Kind(), Setters(), *this);
}

void ControlWindow::TakeFocus() {
  if (window_ == nullptr) return;
  // For an editable combo box the focus goes to its inner edit field, so the caret lands where
  // typing happens.
  const HWND field = EditField();
  ::SetFocus(field != nullptr ? field : window_);
}

void ControlWindow::UpdateTimer() {
  if (control_.Kind() != ControlKind::Timer) return;
  const auto& timer = static_cast<const forms::Timer&>(control_);
  // Example: Interval 0, a disabled timer or an unloaded form stops the clock. Changing the
  // interval from 100 to 250 calls SetTimer again with the same id, which replaces the running
  // timer.
  const bool run = timer.Enabled() && timer.Interval() > 0 && timer.Parent().IsLoaded();
  const auto id = reinterpret_cast<UINT_PTR>(this);
  if (!run) {
    if (timerRunning_) ::KillTimer(view_.Handle(), id);
    timerRunning_ = false;
  } else if (!timerRunning_ || timerInterval_ != timer.Interval()) {
    ::SetTimer(view_.Handle(), id, static_cast<UINT>(timer.Interval()), nullptr);
    timerRunning_ = true;
    timerInterval_ = timer.Interval();
  }
}

void ControlWindow::TimerTick() {
  // The tick runs through the view's Act like a user action.
  view_.Act([this] { static_cast<forms::Timer&>(control_).Tick(); });
}

void ControlWindow::ApplyEnabled() { ::EnableWindow(window_, control_.Enabled()); }

// SW_SHOWNA shows the window without activating it.
void ControlWindow::ApplyVisible() { ::ShowWindow(window_, control_.Visible() ? SW_SHOWNA : SW_HIDE); }

void ControlWindow::Repaint() { ::InvalidateRect(window_, nullptr, TRUE); }

// A combo box's window also holds its dropped list: the closed box keeps the control's height.
void ControlWindow::ApplyGeometry() {
  // Example: a 24-pixel combo box sets the selection field to 18 pixels (CB_SETITEMHEIGHT with
  // -1). With the default 10 rows of 16-pixel items, the window becomes 24 + 160 + 2 = 186 pixels
  // tall. max(..., 1) keeps a zero or failed item height from collapsing the list.
  const RECT at = PixelRect(control_);
  int height = at.bottom - at.top;
  if (control_.Kind() == ControlKind::ComboBox) {
    const auto& combo = static_cast<const forms::ComboBox&>(control_);
    ::SendMessageW(window_, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), std::max(1, height - 6));
    const int rows = combo.DropDownRows() > 0 ? combo.DropDownRows() : kDefaultDropDownRows;
    const auto item = static_cast<int>(::SendMessageW(window_, CB_GETITEMHEIGHT, 0, 0));
    height += rows * std::max(item, 1) + 2;
  }
  ::SetWindowPos(window_, nullptr, at.left, at.top, at.right - at.left, height, SWP_NOZORDER | SWP_NOACTIVATE);
  ::InvalidateRect(window_, nullptr, TRUE);
}

void ControlWindow::ApplyContainer() {
  const HWND parent = view_.ContainerHandle(control_.Container());
  // Reparenting happens only on a real change. Geometry follows because the position is relative
  // to the new parent, and visibility is then written again.
  if (::GetParent(window_) != parent) ::SetParent(window_, parent);
  ApplyGeometry();
  ApplyVisible();
}

void ControlWindow::ApplyCaption() {
  ::SetWindowTextW(window_, Widen(static_cast<const forms::CaptionedControl&>(control_).Caption()).c_str());
  // A frame is invalidated so that its painted caption follows the new text.
  if (control_.Kind() == ControlKind::Frame) ::InvalidateRect(window_, nullptr, TRUE);
}

void ControlWindow::ApplyToolTip() {
  const std::wstring text = Widen(control_.ToolTipText());
  // With no tip and no tool tip window, nothing is made. A tip later emptied deactivates the
  // existing window rather than destroying it.
  if (text.empty() && toolTip_ == nullptr) return;
  TOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  // The tool is identified by the control's handle and registered on the view's window.
  // TTF_SUBCLASS lets the tool tip watch the control's mouse messages itself.
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = view_.Handle();
  tool.uId = reinterpret_cast<UINT_PTR>(window_);
  tool.lpszText = const_cast<wchar_t*>(text.c_str());
  if (toolTip_ == nullptr) {
    toolTip_ =
        ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                          CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, view_.Handle(), nullptr, ThisModule(), nullptr);
    ::SendMessageW(toolTip_, WM_SETFONT, reinterpret_cast<WPARAM>(DialogFont()), FALSE);
    ::SendMessageW(toolTip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  } else {
    ::SendMessageW(toolTip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
  }
  ::SendMessageW(toolTip_, TTM_ACTIVATE, !text.empty(), 0);
}

// Text, selection and lock of a text field. Only what differs is written, so that a selection
// the user is making is not disturbed by its own report coming back.
void ControlWindow::ApplyEditState() {
  // Called for text boxes and combo boxes. A combo without an edit field (DropDownList) returns at
  // the null check.
  const auto& edit = static_cast<const forms::EditControl&>(control_);
  const HWND field = EditField();
  if (field == nullptr) return;
  const std::wstring text = Widen(edit.Text());
  const bool readOnly = (::GetWindowLongPtrW(field, GWL_STYLE) & ES_READONLY) != 0;
  if (readOnly != edit.Locked()) ::SendMessageW(field, EM_SETREADONLY, edit.Locked(), 0);
  if (WindowText(field) != text) ::SetWindowTextW(field, text.c_str());
  // Like the platform's edit fields, a field shows its selection only while it has the focus
  // (a combo box's field would show it always); the caret marks where the selection starts,
  // and a focus coming in shows it again.
  const int start = Utf16Index(text, edit.SelStart());
  // Utf16Index maps the model's positions onto the UTF-16 text. Example: SelStart 2 and SelLength
  // 3 give 2..5 when focused, and the caret alone at 2 otherwise.
  const int end = ::GetFocus() == field ? Utf16Index(text, edit.SelStart() + edit.SelLength()) : start;
  DWORD shownStart = 0;
  DWORD shownEnd = 0;
  ::SendMessageW(field, EM_GETSEL, reinterpret_cast<WPARAM>(&shownStart), reinterpret_cast<LPARAM>(&shownEnd));
  if (static_cast<int>(shownStart) != start || static_cast<int>(shownEnd) != end) {
    ::SendMessageW(field, EM_SETSEL, static_cast<WPARAM>(start), end);
  }
}

void ControlWindow::ApplyItems() {
  // The list is rebuilt in full, which also clears the window's selection; ApplyListIndex writes
  // the index. Each Widen temporary lives until the end of its SendMessageW statement, so the
  // pointer stays valid during the call.
  if (control_.Kind() == ControlKind::ComboBox) {
    const auto& model = static_cast<const forms::ComboBox&>(control_);
    ::SendMessageW(window_, CB_RESETCONTENT, 0, 0);
    for (int i = 0; i < model.ListCount(); ++i) {
      ::SendMessageW(window_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(model.List(i)).c_str()));
    }
  } else if (control_.Kind() == ControlKind::ListBox) {
    const auto& model = static_cast<const forms::ListBox&>(control_);
    ::SendMessageW(window_, LB_RESETCONTENT, 0, 0);
    for (int i = 0; i < model.ListCount(); ++i) {
      ::SendMessageW(window_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(model.List(i)).c_str()));
    }
  }
}

void ControlWindow::ApplyListIndex() {
  if (control_.Kind() == ControlKind::ComboBox) {
    const int index = static_cast<const forms::ComboBox&>(control_).ListIndex();
    // With nothing selected, CB_GETCURSEL returns -1, so a model index of -1 needs no message;
    // otherwise CB_SETCURSEL with -1 clears the selection.
    if (static_cast<int>(::SendMessageW(window_, CB_GETCURSEL, 0, 0)) != index) {
      ::SendMessageW(window_, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    }
  } else if (control_.Kind() == ControlKind::ListBox) {
    const int index = static_cast<const forms::ListBox&>(control_).ListIndex();
    if (static_cast<int>(::SendMessageW(window_, LB_GETCURSEL, 0, 0)) != index) {
      ::SendMessageW(window_, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    }
  }
}

void ControlWindow::ApplyValue() {
  switch (control_.Kind()) {
    case ControlKind::CheckBox: {
      const int value = static_cast<const forms::CheckBox&>(control_).Value();
      // 0 is unchecked, 1 is checked, and any other value (such as 2) is the third state that
      // BS_3STATE allows.
      const WPARAM state = value == 0 ? BST_UNCHECKED : (value == 1 ? BST_CHECKED : BST_INDETERMINATE);
      if (static_cast<WPARAM>(::SendMessageW(window_, BM_GETCHECK, 0, 0)) != state) {
        ::SendMessageW(window_, BM_SETCHECK, state, 0);
      }
      break;
    }
    case ControlKind::OptionButton: {
      const WPARAM state = static_cast<const forms::OptionButton&>(control_).Value() ? BST_CHECKED : BST_UNCHECKED;
      if (static_cast<WPARAM>(::SendMessageW(window_, BM_GETCHECK, 0, 0)) != state) {
        ::SendMessageW(window_, BM_SETCHECK, state, 0);
      }
      break;
    }
    // A scroll bar's position depends on its range, so the value is written with it.
    case ControlKind::HScrollBar: ApplyRange(); break;
    default: break;
  }
}

// The bar's range runs upwards; a bar whose Min exceeds its Max is shown mirrored, so that
// its right end is still Max.
void ControlWindow::ApplyRange() {
  const auto& model = static_cast<const forms::HScrollBar&>(control_);
  const int low = std::min(model.Min(), model.Max());
  const int high = std::max(model.Min(), model.Max());
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_RANGE | SIF_POS | SIF_PAGE;
  info.nMin = low;
  info.nMax = high;
  info.nPage = 0;
  // Example: Min 100, Max 0 and Value 30 give range 0..100 and position 70, so Value 100 sits at
  // the left end.
  info.nPos = model.Min() > model.Max() ? low + high - model.Value() : model.Value();
  ::SetScrollInfo(window_, SB_CTL, &info, TRUE);
}

// The style of a combo box is fixed when its window is made: a change makes it anew.
void ControlWindow::ApplyComboStyle() {
  // CBS_DROPDOWN and CBS_DROPDOWNLIST cannot be switched on a live window. Destroy and Create make
  // the new one (comboEditable_ is set anew), and Refresh writes the whole state into it. The
  // signal connection is kept throughout.
  if (IsEditable(control_) != comboEditable_) {
    Destroy();
    Create();
    Refresh();
    return;
  }
  // With the same style, only the drop-down rows can have changed, and they affect the window's
  // height.
  ApplyGeometry();
}

}  // namespace bexel::win32ui
