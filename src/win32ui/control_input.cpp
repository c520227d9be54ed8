// The user's side of a control's window: keys, selections, focus, clicks, picks, scroll bar
// actions and the mouse go to the control's User... methods; afterwards the model's state is
// written back into the window. Also the painting of the front end's own windows (frames,
// images, pictures).
#include "forms/forms.h"
#include "win32ui/control_window.h"
#include "win32ui/gdi_convert.h"
#include "win32ui/gdi_picture.h"
#include "win32ui/gdi_picture_painter.h"
#include "win32ui/wide_text.h"

namespace bexel::win32ui {
namespace {

using forms::ControlKind;

// The indent of a frame's title from the frame's left edge, and the gap either side of it.
constexpr int kFrameTitleIndent = 6;
constexpr int kFrameTitleGap = 2;

bool IsHighSurrogate(wchar_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(wchar_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The model's KeyDown key of a caret or delete key, or 0.
int CaretKeyCode(WPARAM key) {
  switch (key) {
    case VK_LEFT: return forms::kKeyLeft;
    case VK_RIGHT: return forms::kKeyRight;
    case VK_HOME: return forms::kKeyHome;
    case VK_END: return forms::kKeyEnd;
    case VK_DELETE: return forms::kKeyDelete;
    default: return 0;
  }
}

bool IsMouseMessage(UINT message) { return message >= WM_MOUSEFIRST && message <= WM_MBUTTONDBLCLK; }

// An etched frame whose line runs through the middle of its title, which interrupts it (a
// frame without a title has its line at the top).
void PaintFrame(HWND window, HDC dc, const forms::Frame& frame) {
  RECT client;
  ::GetClientRect(window, &client);
  ::FillRect(dc, &client, BrushOf(frame.BackColor()));
  const HGDIOBJ previous = ::SelectObject(dc, DialogFont());
  const std::wstring title = Widen(frame.Caption());
  RECT titleBox{0, 0, 0, 0};
  ::DrawTextW(dc, title.c_str(), static_cast<int>(title.size()), &titleBox, DT_CALCRECT | DT_SINGLELINE);
  RECT line = client;
  if (!title.empty()) line.top += (titleBox.bottom - titleBox.top) / 2;
  ::DrawEdge(dc, &line, EDGE_ETCHED, BF_RECT);
  if (!title.empty()) {
    RECT box{kFrameTitleIndent, 0, kFrameTitleIndent + titleBox.right + 2 * kFrameTitleGap, titleBox.bottom};
    ::FillRect(dc, &box, BrushOf(frame.BackColor()));
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, frame.Enabled() ? ColorRefOf(frame.ForeColor()) : ::GetSysColor(COLOR_GRAYTEXT));
    ::DrawTextW(dc, title.c_str(), static_cast<int>(title.size()), &box, DT_CENTER | DT_SINGLELINE);
  }
  ::SelectObject(dc, previous);
}

}  // namespace

LRESULT CALLBACK ControlWindow::Subclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR /*id*/,
                                         DWORD_PTR self) {
  if (message == WM_NCDESTROY) {
    ::RemoveWindowSubclass(window, &ControlWindow::Subclass, 1);
    return ::DefSubclassProc(window, message, wParam, lParam);
  }
  auto* view = reinterpret_cast<ControlWindow*>(self);
  bool handled = false;
  LRESULT result = 0;
  try {
    result = view->Input(window, message, wParam, lParam, handled);
  } catch (...) {  // nothing may unwind through the system's frames
    view->view_.Act([failure = std::current_exception()] { std::rethrow_exception(failure); });
    handled = true;
  }
  return handled ? result : ::DefSubclassProc(window, message, wParam, lParam);
}

LRESULT CALLBACK ControlWindow::OwnProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
    ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<ControlWindow*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) return ::DefWindowProcW(window, message, wParam, lParam);
  try {
    return self->OwnMessage(window, message, wParam, lParam);
  } catch (...) {
    self->view_.Act([failure = std::current_exception()] { std::rethrow_exception(failure); });
    return 0;
  }
}

LRESULT ControlWindow::Input(HWND window, UINT message, WPARAM wParam, LPARAM lParam, bool& handled) {
  const bool field = window == EditField();
  handled = true;
  switch (message) {
    case WM_SETFOCUS: {
      const LRESULT result = ::DefSubclassProc(window, message, wParam, lParam);
      ReportFocus();
      return result;
    }
    case WM_KILLFOCUS: {
      const LRESULT result = ::DefSubclassProc(window, message, wParam, lParam);
      if (field) WriteBack();  // the selection is shown no more
      return result;
    }
    case WM_CHAR:
    case WM_IME_CHAR:
      if (!field) break;
      EditCharacter(static_cast<wchar_t>(wParam));
      return 0;
    case WM_KEYDOWN:
      if (!field) break;
      if (EditKey(wParam)) return 0;
      if (CaretKeyCode(wParam) != 0) {  // Shift with a caret key: the field selects, the model hears
        const LRESULT result = ::DefSubclassProc(window, message, wParam, lParam);
        ReportSelection();
        return result;
      }
      break;
    case WM_PASTE:
    case WM_CUT:
    case WM_COPY:
      if (!field) break;
      Act([&] {
        const int key = message == WM_PASTE ? forms::kKeyPaste : (message == WM_CUT ? forms::kKeyCut : forms::kKeyCopy);
        static_cast<forms::EditControl&>(control_).UserKeyPress(key);
      });
      return 0;
    case WM_CLEAR:
    case WM_UNDO:
    case EM_UNDO:
    case WM_CONTEXTMENU:
      if (field) return 0;  // a field edits only through the model
      break;
    default:
      if (!IsMouseMessage(message)) break;
      if (field) {
        const LRESULT result = ::DefSubclassProc(window, message, wParam, lParam);
        ReportSelection();
        return result;
      }
      if (Mouse(window, message, wParam, lParam)) return 0;
      break;
  }
  handled = false;
  return 0;
}

LRESULT ControlWindow::OwnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (view_.ForwardChildMessage(message, wParam, lParam, result)) return result;
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      const HDC dc = ::BeginPaint(window, &paint);
      PaintOwn(window, dc);
      ::EndPaint(window, &paint);
      return 0;
    }
    case WM_PRINTCLIENT: PaintOwn(window, reinterpret_cast<HDC>(wParam)); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_SETFOCUS: ReportFocus(); return 0;
    case WM_SETCURSOR:
      if (control_.Kind() == ControlKind::PictureBox &&
          static_cast<const forms::PictureBox&>(control_).MousePointer() == forms::PointerShape::Custom &&
          LOWORD(lParam) == HTCLIENT) {
        ::SetCursor(::LoadCursorW(nullptr, MAKEINTRESOURCEW(32646)));  // the size-all arrows
        return TRUE;
      }
      break;
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    default:
      if (IsMouseMessage(message) && Mouse(window, message, wParam, lParam)) return 0;
      break;
  }
  return ::DefWindowProcW(window, message, wParam, lParam);
}

// Paints into an image of the window first, so that a picture redrawn while dragged does not
// flicker.
void ControlWindow::PaintOwn(HWND window, HDC dc) {
  RECT client;
  ::GetClientRect(window, &client);
  const int width = std::max<int>(1, client.right);
  const int height = std::max<int>(1, client.bottom);
  const HDC memory = ::CreateCompatibleDC(dc);
  const HBITMAP bitmap = ::CreateCompatibleBitmap(dc, width, height);
  const HGDIOBJ previous = ::SelectObject(memory, bitmap);
  ::FillRect(memory, &client, BrushOf(control_.BackColor()));
  switch (control_.Kind()) {
    case ControlKind::Frame: PaintFrame(window, memory, static_cast<const forms::Frame&>(control_)); break;
    case ControlKind::PictureBox: PaintPictureBox(memory, static_cast<const forms::PictureBox&>(control_)); break;
    case ControlKind::Image:  // the picture stretched over the control
      PaintNamedPicture(memory, client, static_cast<const forms::Image&>(control_).PictureName());
      break;
    default: break;
  }
  ::BitBlt(dc, 0, 0, width, height, memory, 0, 0, SRCCOPY);
  ::SelectObject(memory, previous);
  ::DeleteObject(bitmap);
  ::DeleteDC(memory);
}

// Characters go to the model's KeyPress; a character outside the basic plane comes in two
// halves.
void ControlWindow::EditCharacter(wchar_t unit) {
  if (IsHighSurrogate(unit)) {
    pendingSurrogate_ = unit;
    return;
  }
  int key = unit;
  if (IsLowSurrogate(unit)) {
    if (pendingSurrogate_ == 0) return;
    key = 0x10000 + ((pendingSurrogate_ - 0xD800) << 10) + (unit - 0xDC00);
  }
  pendingSurrogate_ = 0;
  Act([&] { static_cast<forms::EditControl&>(control_).UserKeyPress(key); });
}

// Keys that edit without a character: the caret and delete keys are the model's KeyDown keys,
// Ctrl+Insert, Shift+Insert and Shift+Delete copy, paste and cut. Returns false for a key the
// field keeps (Shift with a caret key, the list keys of a combo box, and the rest, which do
// not edit).
bool ControlWindow::EditKey(WPARAM key) {
  const int shift = ShiftNow();
  auto& edit = static_cast<forms::EditControl&>(control_);
  const auto press = [&](int code) { Act([&] { edit.UserKeyPress(code); }); };
  if (key == VK_INSERT) {
    if (shift & forms::kCtrlMask) press(forms::kKeyCopy);
    if (shift == forms::kShiftMask) press(forms::kKeyPaste);
    return true;
  }
  if (key == VK_DELETE && shift == forms::kShiftMask) {
    press(forms::kKeyCut);
    return true;
  }
  const int code = CaretKeyCode(key);
  if (code == 0 || (shift & forms::kShiftMask)) return false;
  Act([&] { edit.UserKeyDown(code, shift); });
  return true;
}

// Selections made with the mouse or Shift keys, in code points.
void ControlWindow::ReportSelection() {
  const HWND field = EditField();
  if (view_.Writing() || field == nullptr || ::GetFocus() != field) return;
  auto& edit = static_cast<forms::EditControl&>(control_);
  std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(field)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(::GetWindowTextW(field, text.data(), static_cast<int>(text.size()))));
  if (Narrow(text) != edit.Text()) return;
  DWORD start16 = 0;
  DWORD end16 = 0;
  ::SendMessageW(field, EM_GETSEL, reinterpret_cast<WPARAM>(&start16), reinterpret_cast<LPARAM>(&end16));
  const int start = CodePointIndex(text, static_cast<int>(start16));
  const int length = CodePointIndex(text, static_cast<int>(end16)) - start;
  if (start == edit.SelStart() && length == edit.SelLength()) return;
  Act([&] { edit.UserSelect(start, length); });
}

// A focus the model gave is no user action, nor is one coming back to the active control.
void ControlWindow::ReportFocus() {
  if (view_.Writing() || control_.Parent().ActiveControl() == &control_) {
    WriteBack();
    return;
  }
  Act([this] { control_.UserFocus(); });
}

void ControlWindow::Command(int code) {
  if (view_.Writing()) return;
  switch (control_.Kind()) {
    case ControlKind::CommandButton:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
      if (code == BN_CLICKED) Act([this] { control_.UserClick(); });
      break;
    case ControlKind::ComboBox: {
      // A pick: the choice that closes the dropped list, or a change of the closed box (keys,
      // the wheel).
      const bool dropped = ::SendMessageW(window_, CB_GETDROPPEDSTATE, 0, 0) != 0;
      const auto index = static_cast<int>(::SendMessageW(window_, CB_GETCURSEL, 0, 0));
      if ((code == CBN_SELENDOK || (code == CBN_SELCHANGE && !dropped)) && index >= 0) {
        Act([&] { static_cast<forms::ComboBox&>(control_).UserPick(index); });
      } else if (code == CBN_EDITCHANGE || code == CBN_SELENDCANCEL) {
        WriteBack();  // the field changed behind the model: its text is put back
      }
      break;
    }
    case ControlKind::ListBox:
      if (code == LBN_SELCHANGE) {
        const auto index = static_cast<int>(::SendMessageW(window_, LB_GETCURSEL, 0, 0));
        if (index >= 0) Act([&] { static_cast<forms::ListBox&>(control_).UserPick(index); });
      }
      break;
    case ControlKind::TextBox:
      if (code == EN_CHANGE) WriteBack();
      break;
    default: break;
  }
}

void ControlWindow::HorizontalScroll(int request) {
  if (view_.Writing() || control_.Kind() != ControlKind::HScrollBar) return;
  auto& model = static_cast<forms::HScrollBar&>(control_);
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  ::GetScrollInfo(window_, SB_CTL, &info);
  const bool mirrored = model.Min() > model.Max();
  const auto valueAt = [&](int position) { return mirrored ? info.nMin + info.nMax - position : position; };
  Act([&] {
    switch (request) {
      case SB_LINERIGHT: model.UserArrow(1); break;
      case SB_LINELEFT: model.UserArrow(-1); break;
      case SB_PAGERIGHT: model.UserPage(1); break;
      case SB_PAGELEFT: model.UserPage(-1); break;
      case SB_LEFT: model.UserScroll(valueAt(info.nMin)); break;
      case SB_RIGHT: model.UserScroll(valueAt(info.nMax)); break;
      case SB_THUMBTRACK: model.UserScroll(valueAt(info.nTrackPos)); break;
      default: break;
    }
  });
}

// Edit fields and lists show their colours on their base, labels, check boxes and option
// buttons on their face; a fore colour only while enabled (disabled texts stay grey). Command
// buttons and scroll bars keep the system's look.
HBRUSH ControlWindow::Colours(HDC dc) {
  switch (control_.Kind()) {
    case ControlKind::TextBox:
    case ControlKind::ComboBox:
    case ControlKind::ListBox:
    case ControlKind::Label:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
      if (control_.Enabled()) ::SetTextColor(dc, ColorRefOf(control_.ForeColor()));
      ::SetBkColor(dc, ColorRefOf(control_.BackColor()));
      return BrushOf(control_.BackColor());
    default: return nullptr;
  }
}

// The mouse on a list box goes to the model besides selecting; on labels, frames, images and
// pictures it goes to the model only, in the platform's order. Returns whether the window
// must not see it.
bool ControlWindow::Mouse(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const ControlKind kind = control_.Kind();
  const int button = ButtonOf(message);
  const bool down = message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN;
  const bool doubled = message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDBLCLK || message == WM_MBUTTONDBLCLK;
  const bool up = message == WM_LBUTTONUP || message == WM_RBUTTONUP || message == WM_MBUTTONUP;
  if (kind == ControlKind::ListBox) {
    if (down || doubled) {
      Act([&] { control_.UserMouseDown(ModelMouse(window, lParam, button, wParam)); });
    } else if (up) {
      Act([&] { control_.UserMouseUp(ModelMouse(window, lParam, button, wParam)); });
    } else if (message == WM_MOUSEMOVE) {
      Act([&] { control_.UserMouseMove(ModelMouse(window, lParam, ButtonsOf(wParam), wParam)); });
    }
    return button == forms::kRightButton;  // the right button does not select
  }
  if (kind != ControlKind::Label && kind != ControlKind::Frame && kind != ControlKind::Image &&
      kind != ControlKind::PictureBox) {
    return false;
  }
  if (down) {
    ::SetCapture(window);
    Act([&] { mouse_.Press(ModelMouse(window, lParam, button, wParam)); });
  } else if (doubled) {
    ::SetCapture(window);
    Act([&] { mouse_.DoubleClick(ModelMouse(window, lParam, button, wParam)); });
  } else if (up) {
    if ((wParam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) == 0) ::ReleaseCapture();
    RECT client;
    ::GetClientRect(window, &client);
    const bool over = ::PtInRect(&client, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}) != 0;
    Act([&] { mouse_.Release(ModelMouse(window, lParam, button, wParam), over); });
  } else if (message == WM_MOUSEMOVE) {
    Act([&] { mouse_.Move(ModelMouse(window, lParam, ButtonsOf(wParam), wParam)); });
  } else {
    return false;
  }
  return true;
}

// Pictures take user units, other controls twips from their top-left corner.
forms::MouseEvent ControlWindow::ModelMouse(HWND /*window*/, LPARAM lParam, int button, WPARAM keyState) const {
  const double x = GET_X_LPARAM(lParam);
  const double y = GET_Y_LPARAM(lParam);
  if (control_.Kind() == ControlKind::PictureBox) {
    const auto& picture = static_cast<const forms::PictureBox&>(control_);
    const Point user = forms::ToUser(picture.Coordinates(), forms::PixelPoint{x, y});
    return forms::MouseEvent{button, ShiftOf(keyState), user.x, user.y};
  }
  return forms::MouseEvent{button, ShiftOf(keyState), x * forms::kTwipsPerPixel, y * forms::kTwipsPerPixel};
}

void ControlWindow::Act(const std::function<void()>& action) {
  view_.Act(action);
  WriteBack();
}

}  // namespace bexel::win32ui
