/*
 * Binds one Win32 popup window to a forms::Form model and keeps the two in step. The constructor
 * creates the window and one ControlWindow per model control, then subscribes to the form's
 * Changed signal so that Follow copies each changed property into the window. Proc routes system
 * messages to Handle, and ForwardChildMessage passes child notifications to the owning
 * ControlWindow through the handle map that Register fills. RunModal pumps its own loop, offering
 * every message to TakeKey first, until the form turns invisible or Fail stores a failure. Model
 * calls driven by the user go through Act, and writes from the model into the windows run inside a
 * WriteScope.
 */
#include "win32ui/form_window.h"

#include <algorithm>
#include <cmath>

#include "forms/error_trap.h"
#include "forms/ui.h"
#include "win32ui/control_window.h"
#include "win32ui/gdi_convert.h"
#include "win32ui/wide_text.h"
#include "win32ui/window_class.h"

namespace bexel::win32ui {
namespace {

// The class name every form window is created with; EnsureWindowClass ties it to Proc.
constexpr wchar_t kFormClass[] = L"BexelForm";
// Posted to the window once it is up, to run what RunModal was given.
constexpr UINT kShownMessage = WM_APP + 1;
// WS_CLIPCHILDREN keeps the background fill of WM_ERASEBKGND off the child controls. ApplySize
// passes this style and kExStyle to AdjustWindowRectEx, so changing either one changes the outer
// size computed there.
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;

// Every live FormWindow: the constructor appends it, the destructor erases it, and Of searches it
// in order. A function-local static exists from its first use.
std::vector<FormWindow*>& OpenWindows() {
  static std::vector<FormWindow*> windows;
  return windows;
}

// True only for list boxes and combo boxes, which TakeKey hands the wheel message directly; a null
// view gives false, so the form takes the turn.
bool TakesWheelItself(const ControlWindow* view) {
  if (view == nullptr) return false;
  const forms::ControlKind kind = view->control().Kind();
  return kind == forms::ControlKind::ListBox || kind == forms::ControlKind::ComboBox;
}

}  // namespace

// CreateWindowExW gets `this` as its creation parameter. Proc stores it during WM_NCCREATE and
// sets window_ before CreateWindowExW returns, so messages sent during creation already reach
// Handle. The 100×100 size holds only until ApplySize sets the real one.
FormWindow::FormWindow(forms::Form& form, HWND owner) : form_(form) {
  ::InitCommonControls();
  EnsureWindowClass(kFormClass, &FormWindow::Proc);
  window_ = ::CreateWindowExW(kExStyle, kFormClass, Widen(form_.Caption()).c_str(), kStyle, CW_USEDEFAULT,
                              CW_USEDEFAULT, 100, 100, owner, nullptr, ThisModule(), this);
  // From here Of finds this window.
  OpenWindows().push_back(this);
  ::SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(DialogFont()), FALSE);
  // Views are built in the form's control order, which is also the Tab order in MoveFocus and the
  // search order of PressMnemonic.
  for (forms::Control* control : form_.Controls()) {
    controls_.push_back(std::make_unique<ControlWindow>(*control, *this));
  }
  // Containers may come after the controls they hold: place everything once all exist.
  for (const auto& control : controls_) control->Refresh();
  // Geometry and z-order match the model before RunModal first shows the window.
  ApplySize();
  ApplyTopMost();
  // The id is kept for the destructor's Disconnect; from now on each property change of the form
  // runs Follow.
  connection_ = form_.Changed.Connect([this](forms::Property property) { Follow(property); });
}

// Disconnecting first stops Follow from running during teardown. Controls are detached before the
// windows are destroyed, and the windows are destroyed before the ControlWindow objects are freed;
// the registry entry goes last.
FormWindow::~FormWindow() {
  form_.Changed.Disconnect(connection_);
  for (const auto& control : controls_) control->Detach();
  ::DestroyWindow(window_);  // with every control's window
  controls_.clear();
  std::erase(OpenWindows(), this);
}

// Matches by the identity of the form object, not its contents; null when no live window shows it.
FormWindow* FormWindow::Of(const forms::Form& form) {
  for (FormWindow* window : OpenWindows()) {
    if (&window->form() == &form) return window;
  }
  return nullptr;
}

// Matches by control address; null for a control without a view and for a null argument.
ControlWindow* FormWindow::ViewOf(const forms::Control* control) const {
  for (const auto& view : controls_) {
    if (&view->control() == control) return view.get();
  }
  return nullptr;
}

// Only handles given to Register are found. For an unregistered child part the result is null, and
// TakeKey and MoveFocus then try its parent.
ControlWindow* FormWindow::ViewOf(HWND window) const {
  const auto found = byHandle_.find(window);
  return found == byHandle_.end() ? nullptr : found->second;
}

HWND FormWindow::HandleOf(const forms::Control& control) const {
  const ControlWindow* view = ViewOf(&control);
  return view != nullptr ? view->Handle() : nullptr;
}

// Falls back to the form's own window both for a null container and for a container without a
// window handle, so a child is never given a null parent.
HWND FormWindow::ContainerHandle(const forms::Control* container) const {
  if (container == nullptr) return window_;
  const HWND handle = HandleOf(*container);
  return handle != nullptr ? handle : window_;
}

// A second Register for the same handle replaces the earlier view.
void FormWindow::Register(HWND window, ControlWindow& view) { byHandle_[window] = &view; }

void FormWindow::Unregister(HWND window) { byHandle_.erase(window); }

void FormWindow::RunModal(const std::function<void()>& onShown) {
  const HWND owner = ::GetWindow(window_, GW_OWNER);
  // Only an owner that is enabled now gets disabled, so an owner that was already disabled stays
  // disabled after the run.
  const bool disableOwner = owner != nullptr && ::IsWindowEnabled(owner);
  if (disableOwner) ::EnableWindow(owner, FALSE);
  // Stored before the window is shown; Handle takes it out when the posted kShownMessage arrives.
  onShown_ = onShown;
  ::ShowWindow(window_, SW_SHOW);
  ::SetForegroundWindow(window_);
  ::UpdateWindow(window_);
  {
    // Setting the first focus writes model state into the windows, so it is no user focus move.
    WriteScope writing(*this);
    FocusActiveControl();
  }
  // Posted rather than called, so onShown runs from inside the loop below, once the window is
  // shown and painted.
  if (onShown_) ::PostMessageW(window_, kShownMessage, 0, 0);
  MSG message{};
  // Follow posts WM_NULL when the model hides the form, and Fail posts WM_NULL when it stores a
  // failure; either way GetMessageW wakes up and this test ends the loop.
  while (form_.Visible() && !failure_) {
    const BOOL got = ::GetMessageW(&message, nullptr, 0, 0);
    // GetMessageW returns 0 for WM_QUIT and -1 on error; both leave the loop.
    if (got <= 0) {
      if (got == 0) ::PostQuitMessage(static_cast<int>(message.wParam));  // for the loop above ours
      break;
    }
    // A message that TakeKey takes is neither translated nor dispatched.
    if (TakeKey(message)) continue;
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
  // The owner is enabled before the window goes, so that it becomes the active window again.
  if (disableOwner) ::EnableWindow(owner, TRUE);
  ::ShowWindow(window_, SW_HIDE);
  // Drops an onShown that never ran because the loop ended before the posted message was handled.
  onShown_ = nullptr;
  // The failure is cleared before it is raised again, so a later RunModal on this window does not
  // end at once.
  if (failure_) {
    const std::exception_ptr failure = failure_;
    failure_ = nullptr;
    std::rethrow_exception(failure);
  }
}

// Once a failure is stored, further actions are dropped until RunModal raises it. A script fault
// ends the run. Any other exception goes to ReportTrapped to be shown, and a script fault raised
// while reporting also ends the run.
void FormWindow::Act(const std::function<void()>& action) {
  if (failure_) return;
  try {
    action();
  } catch (const forms::UiScriptError&) {
    Fail(std::current_exception());
  } catch (...) {
    try {
      forms::ReportTrapped(form_.ui(), form_.MessageTitle(), std::current_exception());
    } catch (const forms::UiScriptError&) {
      Fail(std::current_exception());
    } catch (...) {  // the report itself failed: there is nobody left to tell
    }
  }
}

// Only the first failure is kept; later ones are discarded, but every call still wakes the loop.
void FormWindow::Fail(std::exception_ptr failure) {
  if (!failure_) failure_ = std::move(failure);
  ::PostMessageW(window_, WM_NULL, 0, 0);  // wakes the modal loop
}

LRESULT CALLBACK FormWindow::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // WM_NCCREATE is the first message that carries the creation parameter; it is kept in
  // GWLP_USERDATA for every later message.
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
    ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    static_cast<FormWindow*>(create->lpCreateParams)->window_ = window;
  }
  auto* self = reinterpret_cast<FormWindow*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
  // Messages that arrive before WM_NCCREATE, and any after WM_NCDESTROY, get the default handling.
  if (self == nullptr) return ::DefWindowProcW(window, message, wParam, lParam);
  // Cleared on the last message a window gets, so nothing later reaches this object; WM_NCDESTROY
  // itself still goes to Handle, since self was read first.
  if (message == WM_NCDESTROY) ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
  try {
    return self->Handle(message, wParam, lParam);
  } catch (...) {  // nothing may unwind through the system's frames
    self->Fail(std::current_exception());
    return 0;
  }
}

LRESULT FormWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  // Child notifications go to the controls first; only the messages they leave reach the switch.
  if (ForwardChildMessage(message, wParam, lParam, result)) return result;
  switch (message) {
    // The close box only asks the model. Returning 0 without DefWindowProcW keeps the system from
    // destroying the window, which stays until the model hides or unloads the form.
    case WM_CLOSE: Act([this] { form_.UserClose(); }); return 0;
    case WM_ERASEBKGND: {
      RECT client;
      ::GetClientRect(window_, &client);
      ::FillRect(reinterpret_cast<HDC>(wParam), &client, BrushOf(forms::kButtonFaceColor));
      // Nonzero tells the system the background is erased.
      return 1;
    }
    case WM_MOUSEWHEEL: Wheel(wParam, lParam); return 0;
    // A control's timer id is its ControlWindow address, so the tick goes to the control whose
    // pointer equals wParam.
    case WM_TIMER:
      for (const auto& control : controls_) {
        if (reinterpret_cast<UINT_PTR>(control.get()) == wParam) control->TimerTick();
      }
      return 0;
    case WM_ACTIVATE:
      // Covers both activation kinds; the focus goes back to the model's active control.
      if (LOWORD(wParam) != WA_INACTIVE) {
        // A window coming back (after a message box or another program) is no focus move.
        WriteScope writing(*this);
        FocusActiveControl();
        return 0;
      }
      // Deactivation gets the default handling.
      break;
    case kShownMessage:
      if (onShown_) {
        // Taken out and cleared before the call, so a second or re-entrant kShownMessage finds
        // nothing to run. Unlike Act, an exception of any kind here ends the run.
        const std::function<void()> shown = std::move(onShown_);
        onShown_ = nullptr;
        try {
          shown();
        } catch (...) {
          Fail(std::current_exception());
        }
      }
      return 0;
    default: break;
  }
  return ::DefWindowProcW(window_, message, wParam, lParam);
}

// For every message handled here, lParam is the child window's handle.
bool FormWindow::ForwardChildMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  const auto child = reinterpret_cast<HWND>(lParam);
  switch (message) {
    case WM_COMMAND:
      // A null lParam marks a menu or accelerator command, which is left to the default handling.
      if (ControlWindow* view = ViewOf(child); view != nullptr && child != nullptr) {
        // HIWORD of wParam is the notification code, such as BN_CLICKED.
        view->Command(HIWORD(wParam));
        result = 0;
        return true;
      }
      return false;
    case WM_HSCROLL:
      if (ControlWindow* view = ViewOf(child); view != nullptr && child != nullptr) {
        // LOWORD of wParam is the scroll request code.
        view->HorizontalScroll(LOWORD(wParam));
        result = 0;
        return true;
      }
      return false;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX:
      // When the control gives no brush, false lets DefWindowProcW supply the default colours.
      if (ControlWindow* view = ViewOf(child)) {
        if (const HBRUSH brush = view->Colours(reinterpret_cast<HDC>(wParam))) {
          result = reinterpret_cast<LRESULT>(brush);
          return true;
        }
      }
      return false;
    default: return false;
  }
}

bool FormWindow::TakeKey(const MSG& message) {
  // Messages for windows outside this form, such as other top-level windows, pass through
  // untouched.
  const bool ours = message.hwnd == window_ || ::IsChild(window_, message.hwnd);
  if (!ours) return false;
  // Only a plain or shifted Tab moves the focus; a negative GetKeyState means the key is down, so
  // Ctrl+Tab and Alt+Tab are left alone.
  if (message.message == WM_KEYDOWN && message.wParam == VK_TAB && ::GetKeyState(VK_CONTROL) >= 0 &&
      ::GetKeyState(VK_MENU) >= 0) {
    MoveFocus(::GetKeyState(VK_SHIFT) < 0);
    return true;
  }
  // WM_SYSCHAR carries the character pressed with Alt; when no control answers it, the system
  // handles it as usual.
  if (message.message == WM_SYSCHAR && PressMnemonic(static_cast<wchar_t>(message.wParam))) return true;
  // The wheel goes to what is under the pointer, not to the window with the focus: lists and
  // combo boxes scroll themselves, everything else hands it to the form.
  if (message.message == WM_MOUSEWHEEL) {
    // A wheel message carries screen coordinates.
    const POINT at{GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam)};
    const HWND under = ::WindowFromPoint(at);
    // With the pointer outside this form, the message goes its normal way.
    if (under != window_ && !::IsChild(window_, under)) return false;
    ControlWindow* view = ViewOf(under);
    // A registered child part, such as a combo box's edit field, is tried first, then its parent.
    if (view == nullptr && under != nullptr) view = ViewOf(::GetParent(under));
    if (TakesWheelItself(view)) {
      ::SendMessageW(view->Handle(), WM_MOUSEWHEEL, message.wParam, message.lParam);
    } else {
      Wheel(message.wParam, message.lParam);
    }
    return true;
  }
  return false;
}

// The order is rebuilt on each press from the controls that can take the focus now. With 3 entries
// and the focus on entry 0, backwards gives (0+3-1)%3 = 2, the last one, and forwards from 2 gives
// 0. When the focus is on none of them, forwards picks the first entry and backwards the last.
void FormWindow::MoveFocus(bool backwards) {
  std::vector<ControlWindow*> order;
  for (const auto& view : controls_) {
    if (view->CanTakeFocusNow()) order.push_back(view.get());
  }
  if (order.empty()) return;
  const HWND focus = ::GetFocus();
  ControlWindow* current = ViewOf(focus);
  if (current == nullptr && focus != nullptr) current = ViewOf(::GetParent(focus));
  const auto at = std::find(order.begin(), order.end(), current);
  std::size_t next = 0;
  if (at == order.end()) {
    next = backwards ? order.size() - 1 : 0;
  } else {
    const std::size_t i = static_cast<std::size_t>(at - order.begin());
    // Adding the size before subtracting 1 keeps the unsigned index from wrapping below zero.
    next = backwards ? (i + order.size() - 1) % order.size() : (i + 1) % order.size();
  }
  order[next]->TakeFocus();  // the control reports the focus move to the model itself
}

// The first control in form order that answers wins, and it is clicked as if pressed.
bool FormWindow::PressMnemonic(wchar_t key) {
  for (const auto& view : controls_) {
    if (view->AnswersMnemonic(key)) {
      view->Command(BN_CLICKED);
      return true;
    }
  }
  return false;
}

// A zero delta is ignored.
void FormWindow::Wheel(WPARAM wParam, LPARAM lParam) {
  const int delta = GET_WHEEL_DELTA_WPARAM(wParam);
  if (delta == 0) return;
  POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  ::ScreenToClient(window_, &at);
  // Screen coordinates become client coordinates, then are offset by the form's client origin into
  // the model's screen pixels. With origin (200.5, 150) and client point (10, 20), the model gets
  // floor(210.5) = 210 and 170.
  const forms::ScreenPoint origin = form_.ClientOrigin();
  const forms::WheelEvent wheel{static_cast<int>(std::floor(origin.x + at.x)),
                                static_cast<int>(std::floor(origin.y + at.y)), delta};
  Act([&] { form_.UserWheel(wheel); });
}

// Every change runs under a WriteScope, so what the windows report meanwhile is no user action.
void FormWindow::Follow(forms::Property property) {
  WriteScope writing(*this);
  switch (property) {
    case forms::Property::Caption: ::SetWindowTextW(window_, Widen(form_.Caption()).c_str()); break;
    case forms::Property::Geometry: ApplySize(); break;
    case forms::Property::ActiveControl: FocusActiveControl(); break;
    case forms::Property::TopMost: ApplyTopMost(); break;
    case forms::Property::Visible:
    case forms::Property::Loaded:
      // A change in Visible or Loaded may start or stop the controls' timers.
      for (const auto& control : controls_) control->UpdateTimer();
      if (!form_.Visible()) ::PostMessageW(window_, WM_NULL, 0, 0);  // the modal loop ends
      break;
    default: break;
  }
}

// The client area is the form's ScaleWidth × ScaleHeight; the window stands where the form's
// geometry puts it, or in the middle of the screen for a form at the origin.
void FormWindow::ApplySize() {
  // Without a positive client size, the window keeps its current geometry.
  if (form_.ScaleWidth() <= 0 || form_.ScaleHeight() <= 0) return;
  RECT outer{0, 0, form_.ScaleWidth(), form_.ScaleHeight()};
  ::AdjustWindowRectEx(&outer, kStyle, FALSE, kExStyle);
  const int width = outer.right - outer.left;
  const int height = outer.bottom - outer.top;
  int left = TwipsToPixels(form_.Left());
  int top = TwipsToPixels(form_.Top());
  // A form at twip origin (0, 0) is centred instead. On a 1920-pixel-wide screen, a 400-pixel
  // window gets left = 760; a window wider than the screen gets 0.
  if (left == 0 && top == 0) {
    left = std::max(0, (::GetSystemMetrics(SM_CXSCREEN) - width) / 2);
    top = std::max(0, (::GetSystemMetrics(SM_CYSCREEN) - height) / 2);
  }
  ::SetWindowPos(window_, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormWindow::ApplyTopMost() {
  // SetWindowPos is skipped when the topmost state already matches the model.
  const bool onTop = (::GetWindowLongPtrW(window_, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
  if (onTop == form_.TopMost()) return;
  ::SetWindowPos(window_, form_.TopMost() ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// With no active control the form's window itself takes the focus.
void FormWindow::FocusActiveControl() {
  // A control without a window, such as a timer, falls to the else branch. The form window takes
  // the focus only while it is visible and does not already hold it.
  if (ControlWindow* view = ViewOf(form_.ActiveControl()); view != nullptr && view->Handle() != nullptr) {
    view->TakeFocus();
  } else if (::GetFocus() != window_ && ::IsWindowVisible(window_)) {
    ::SetFocus(window_);
  }
}

}  // namespace bexel::win32ui
