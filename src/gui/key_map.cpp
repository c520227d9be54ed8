/*
 * Turns one Qt key press in a text box or combo edit field into a KeyAction: the route to the
 * model and, for Press, the character codes, or for Down, the virtual key and shift state.
 * MapEditKey tests its cases in a fixed order, and the first match wins: widget keys and Alt
 * chords, then named keys, then Ctrl chords, caret keys and last plain text.
 */
#include "gui/key_map.h"

#include "forms/control.h"
#include "forms/edit_control.h"
#include "gui/qt_convert.h"

namespace bexel::gui {
namespace {

KeyAction Press(std::vector<int> characters) {
  KeyAction action;
  action.route = KeyAction::Route::Press;
  action.characters = std::move(characters);
  return action;
}

// toUcs4 yields whole code points, so a character outside the basic plane becomes one code, not
// two surrogate halves.
KeyAction PressText(const QString& text) {
  std::vector<int> characters;
  for (const char32_t c : text.toUcs4()) characters.push_back(static_cast<int>(c));
  return Press(std::move(characters));
}

KeyAction Route(KeyAction::Route route) {
  KeyAction action;
  action.route = route;
  return action;
}

// The platform's virtual key of a caret or delete key, or 0.
int CaretKeyCode(int key) {
  switch (key) {
    case Qt::Key_Left: return forms::kKeyLeft;
    case Qt::Key_Right: return forms::kKeyRight;
    case Qt::Key_Home: return forms::kKeyHome;
    case Qt::Key_End: return forms::kKeyEnd;
    case Qt::Key_Delete: return forms::kKeyDelete;
    default: return 0;
  }
}

bool StaysWithWidget(int key) {
  switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_F4: return true;
    default: return false;
  }
}

}  // namespace

KeyAction MapEditKey(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  const bool shift = modifiers & Qt::ShiftModifier;
  const bool ctrl = modifiers & Qt::ControlModifier;
  const bool alt = modifiers & Qt::AltModifier;
  // Alt without Ctrl stays with the widget; Ctrl+Alt falls through so that AltGr text below can
  // still type.
  if (StaysWithWidget(key) || (alt && !ctrl)) return Route(KeyAction::Route::Widget);
  if (key == Qt::Key_Return || key == Qt::Key_Enter) return Press({13});
  if (key == Qt::Key_Escape) return Press({27});
  // Ctrl+Backspace is sent as 127, not as the backspace code.
  if (key == Qt::Key_Backspace) return Press({ctrl ? 127 : forms::kKeyBackspace});
  if (key == Qt::Key_Insert && ctrl) return Press({forms::kKeyCopy});
  if (key == Qt::Key_Insert && shift) return Press({forms::kKeyPaste});
  if (key == Qt::Key_Delete && shift) return Press({forms::kKeyCut});
  if (ctrl && alt && !text.isEmpty()) return PressText(text);  // AltGr on some layouts
  // A letter with Ctrl gives its control code, for example Ctrl+C: Key_C - Key_A + 1 = 3.
  if (ctrl && key >= Qt::Key_A && key <= Qt::Key_Z) return Press({key - Qt::Key_A + 1});
  if (const int code = CaretKeyCode(key); code != 0) {
    if (shift) return Route(KeyAction::Route::Widget);
    KeyAction action = Route(KeyAction::Route::Down);
    action.keyCode = code;
    action.shift = ShiftOf(modifiers);
    return action;
  }
  // Reached by Ctrl with a non-letter key and by keys with no text, such as function keys.
  if (ctrl || text.isEmpty()) return Route(KeyAction::Route::Swallow);
  return PressText(text);
}

KeyAction MapEditKey(const QKeyEvent& event) { return MapEditKey(event.key(), event.modifiers(), event.text()); }

}  // namespace bexel::gui
