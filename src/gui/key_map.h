#pragma once
// How a key typed into a text box or a combo box's edit field reaches the model.
//
// Characters go through the model's KeyPress path: a printable key as its code point, Enter
// 13, Escape 27, backspace 8, and Ctrl with a letter as the control code (Ctrl+C 3, Ctrl+V 22,
// Ctrl+X 24, ...), so that a key filter sees editing keys as it would on the platform; Ctrl+
// Insert, Shift+Insert and Shift+Delete are copy, paste and cut too. Arrows, Home, End and
// Delete without Shift are the model's KeyDown keys. Focus keys (Tab), list keys (Up, Down,
// Page Up, Page Down, F4), Alt chords and Shift with a caret key (which only extends the
// selection, reported to the model afterwards) stay with the widget. Any other key is
// swallowed so that the widget never edits its text behind the model's back.
#include <QKeyEvent>
#include <QString>
#include <Qt>
#include <vector>

namespace bexel::gui {

struct KeyAction {
  enum class Route { Widget, Press, Down, Swallow };
  Route route = Route::Swallow;
  std::vector<int> characters;  // Press: the character codes, in order
  int keyCode = 0;              // Down: the virtual key code
  int shift = 0;                // Down: the shift state
  friend bool operator==(const KeyAction&, const KeyAction&) = default;
};

KeyAction MapEditKey(int key, Qt::KeyboardModifiers modifiers, const QString& text);
KeyAction MapEditKey(const QKeyEvent& event);

}  // namespace bexel::gui
