/*
 * Checks MapEditKey against a table of keys as the platform delivers them: a key, its modifiers
 * and the text that comes with it. Each case names the route it expects: Press with character
 * codes, Down with a key code, Widget to leave the key to the widget, or Swallow to drop it. Some
 * chorded keys come with empty text and still map to a code.
 */
#include "gui/key_map.h"

#include <gtest/gtest.h>

namespace bexel::gui {
namespace {

using Route = KeyAction::Route;

// Only Press cases expect characters, and only Down cases a nonzero keyCode; all the rest expect
// them empty and zero.
struct KeyCase {
  const char* name;
  int key;
  Qt::KeyboardModifiers modifiers;
  QString text;
  Route route;
  std::vector<int> characters;
  int keyCode;
};

TEST(KeyMapTest, KeysReachTheModelAsThePlatformDeliversThem) {
  // clang-format off
  const KeyCase cases[] = {
      {"digit", Qt::Key_5, Qt::NoModifier, "5", Route::Press, {'5'}, 0},
      {"shifted letter", Qt::Key_A, Qt::ShiftModifier, "A", Route::Press, {'A'}, 0},
      {"Chinese character", 0, Qt::NoModifier, "度", Route::Press, {0x5EA6}, 0},
      {"character beyond 16 bits", 0, Qt::NoModifier, "😀", Route::Press, {0x1F600}, 0},
      {"backspace", Qt::Key_Backspace, Qt::NoModifier, "\b", Route::Press, {8}, 0},
      {"ctrl+backspace", Qt::Key_Backspace, Qt::ControlModifier, "", Route::Press, {127}, 0},
      {"copy", Qt::Key_C, Qt::ControlModifier, "", Route::Press, {3}, 0},
      {"paste", Qt::Key_V, Qt::ControlModifier, "\x16", Route::Press, {22}, 0},
      {"cut", Qt::Key_X, Qt::ControlModifier, "", Route::Press, {24}, 0},
      {"ctrl+z is a control code, not an undo", Qt::Key_Z, Qt::ControlModifier, "", Route::Press,
       {26}, 0},
      {"ctrl+insert copies", Qt::Key_Insert, Qt::ControlModifier, "", Route::Press, {3}, 0},
      {"shift+insert pastes", Qt::Key_Insert, Qt::ShiftModifier, "", Route::Press, {22}, 0},
      {"shift+delete cuts", Qt::Key_Delete, Qt::ShiftModifier, "", Route::Press, {24}, 0},
      {"enter", Qt::Key_Return, Qt::NoModifier, "\r", Route::Press, {13}, 0},
      {"escape", Qt::Key_Escape, Qt::NoModifier, "\x1b", Route::Press, {27}, 0},
      {"left", Qt::Key_Left, Qt::NoModifier, "", Route::Down, {}, 37},
      {"end", Qt::Key_End, Qt::NoModifier, "", Route::Down, {}, 35},
      {"delete", Qt::Key_Delete, Qt::NoModifier, "", Route::Down, {}, 46},
      {"shift+left extends the selection", Qt::Key_Left, Qt::ShiftModifier, "", Route::Widget,
       {}, 0},
      {"tab", Qt::Key_Tab, Qt::NoModifier, "\t", Route::Widget, {}, 0},
      {"down in a combo", Qt::Key_Down, Qt::NoModifier, "", Route::Widget, {}, 0},
      {"alt mnemonic", Qt::Key_O, Qt::AltModifier, "o", Route::Widget, {}, 0},
      {"function key", Qt::Key_F2, Qt::NoModifier, "", Route::Swallow, {}, 0},
      {"insert", Qt::Key_Insert, Qt::NoModifier, "", Route::Swallow, {}, 0},
  };
  // clang-format on
  for (const KeyCase& c : cases) {
    // A key of 0 with text, as for 度 or 😀, is mapped from the text alone; 😀 must come back as the
    // single code 0x1F600, not as two 16-bit halves.
    const KeyAction action = MapEditKey(c.key, c.modifiers, c.text);
    // The case's name goes with each failure, so a broken row can be told apart from the others in
    // the loop.
    EXPECT_EQ(action.route, c.route) << c.name;
    EXPECT_EQ(action.characters, c.characters) << c.name;
    EXPECT_EQ(action.keyCode, c.keyCode) << c.name;
  }
}

}  // namespace
}  // namespace bexel::gui
