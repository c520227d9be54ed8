/*
 * Drives the TestForm text box txtA through code setters and through simulated user input (User
 * and UserKeyPress). It checks the resulting text, selection, clipboard, beeps and the Change and
 * KeyPress events recorded in form.events. The fixture shows the form before each test.
 * Table-driven tests clear the length limit before setting each case's initial text and clear the
 * events after setup, so only the action under test is counted.
 */
#include <gtest/gtest.h>

#include <functional>

#include "common/error.h"
#include "test_form.h"

namespace bexel::forms {
namespace {

using testing::TestForm;

class TextBoxTest : public ::testing::Test {
 protected:
  // The form is shown up front; hidden forms refuse focus, as focus_test checks.
  TextBoxTest() { form.Show(); }

  ScriptedUi ui;
  TestForm form{ui};
  User user{form};
};

TEST_F(TextBoxTest, TextSetByCodeFiresChangeOnceWhenItDiffersAndIsCutToMaxLength) {
  struct Case {
    const char* initial;
    int maxLength;
    const char* set;
    const char* expected;
    int changes;
  };
  // clang-format off
  const Case cases[] = {
      {"", 0, "abc", "abc", 1},
      {"abc", 0, "abc", "abc", 0},
      {"abc", 0, "", "", 1},
      {"", 3, "abcdef", "abc", 1},
      {"abc", 3, "abcdef", "abc", 0},  // the cut text is the same text
      {"", 2, "端板厚", "端板", 1},      // the limit counts characters, not bytes
  };
  // clang-format on
  for (const Case& c : cases) {
    // A limit of 0 means no limit (case one keeps "abc"). Clearing it first stops the previous
    // case's limit from cutting this case's initial text.
    form.txt.SetMaxLength(0);
    form.txt.SetText(c.initial);
    form.txt.SetMaxLength(c.maxLength);
    // Cleared after setup, so the Change from setting the initial text is not counted.
    form.events.clear();
    form.txt.SetText(c.set);
    EXPECT_EQ(form.txt.Text(), c.expected) << c.set;
    EXPECT_EQ(form.Count("txtA.Change"), c.changes) << c.initial << " -> " << c.set;
  }
}

TEST_F(TextBoxTest, MalformedUtf8IsRefused) {
  form.txt.SetText("ok");
  // The malformed text raises RuntimeError, and the previous text "ok" is kept.
  EXPECT_THROW(form.txt.SetText("\xE7\xAB"), RuntimeError);
  EXPECT_EQ(form.txt.Text(), "ok");
}

enum class Filter { None, DigitsOnly, Capitals };

// A KeyPress handler for the cases. DigitsOnly drops every non-digit except the editing keys
// through Form::DropKey, which makes the box beep. Capitals shifts a to z down by 'a' - 'A', so
// 'g' becomes 'G' before insertion.
void ApplyFilter(Form& form, Filter filter, int& key) {
  const bool editing = key == kKeyBackspace || key == kKeyCopy || key == kKeyPaste || key == kKeyCut;
  if (filter == Filter::DigitsOnly && !editing && (key < '0' || key > '9')) form.DropKey(key);
  if (filter == Filter::Capitals && key >= 'a' && key <= 'z') key -= 'a' - 'A';
}

TEST_F(TextBoxTest, TypedKeysPassTheKeyPressFilterAndActLikeAnEditControl) {
  struct Case {
    const char* name;
    const char* initial;
    int selStart;
    int selLength;
    int maxLength;
    Filter filter;
    std::vector<int> keys;
    const char* expected;
    int changes;
    int beeps;
    int caret;
  };
  // clang-format off
  const Case cases[] = {
      {"insert at caret", "12", 1, 0, 0, Filter::None, {'x'}, "1x2", 1, 0, 2},
      {"each key one Change", "", 0, 0, 0, Filter::None, {'3', '4', '5'}, "345", 3, 0, 3},
      {"replace selection", "12", 0, 2, 0, Filter::None, {'9'}, "9", 1, 0, 1},
      {"full box refuses", "12", 2, 0, 2, Filter::None, {'3'}, "12", 0, 0, 2},
      {"selection makes room", "12", 0, 1, 2, Filter::None, {'3'}, "32", 1, 0, 1},
      {"backspace", "12", 2, 0, 0, Filter::None, {kKeyBackspace}, "1", 1, 0, 1},
      {"backspace at start", "12", 0, 0, 0, Filter::None, {kKeyBackspace}, "12", 0, 0, 0},
      {"backspace deletes selection", "123", 1, 2, 0, Filter::None, {kKeyBackspace}, "1", 1, 0, 1},
      {"wide characters", "端板", 1, 0, 3, Filter::None, {U'厚', U'度'}, "端厚板", 1, 0, 2},
      {"dropped key beeps", "1", 1, 0, 0, Filter::DigitsOnly, {'a', '2'}, "12", 1, 1, 2},
      {"filter lets editing keys through", "12", 2, 0, 0, Filter::DigitsOnly, {kKeyBackspace}, "1", 1, 0, 1},
      {"filter changes the key", "", 0, 0, 0, Filter::Capitals, {'g', 'l'}, "GL", 2, 0, 2},
      {"control keys insert nothing", "1", 1, 0, 0, Filter::None, {13, 27, 9}, "1", 0, 0, 1},
  };
  // clang-format on
  for (const Case& c : cases) {
    form.txt.SetMaxLength(0);
    form.txt.SetText(c.initial);
    form.txt.SetMaxLength(c.maxLength);
    form.txt.SetSelStart(c.selStart);
    form.txt.SetSelLength(c.selLength);
    // Both handlers capture the current case by reference and replace the previous case's
    // handlers. OnChange is set again because the handlers stay on the form between cases.
    form.txt.OnKeyPress = [&](int& key) { ApplyFilter(form, c.filter, key); };
    form.txt.OnChange = [&] { form.events.push_back("txtA.Change"); };
    form.events.clear();
    const int beepsBefore = ui.Beeps();
    // Each key is accepted by UserKeyPress even when it inserts nothing. For example, with a limit
    // of 3, "端板" takes '厚' at the caret and then refuses '度': one Change, no beep.
    for (const int key : c.keys) EXPECT_TRUE(form.txt.UserKeyPress(key));
    EXPECT_EQ(form.txt.Text(), c.expected) << c.name;
    EXPECT_EQ(form.Count("txtA.Change"), c.changes) << c.name;
    EXPECT_EQ(ui.Beeps() - beepsBefore, c.beeps) << c.name;
    EXPECT_EQ(form.txt.SelStart(), c.caret) << c.name;
    // Every case ends with an empty selection, the caret after the last inserted character.
    EXPECT_EQ(form.txt.SelLength(), 0) << c.name;
  }
}

TEST_F(TextBoxTest, CopyCutAndPasteGoThroughTheClipboardAndPasteKeepsTheLimit) {
  form.txt.SetText("abcd");
  form.txt.SetSelStart(1);
  form.txt.SetSelLength(2);
  // Copy puts the selection "bc" on the clipboard and leaves the text alone. Cut also removes the
  // selection, leaving "ad".
  user.KeyPress(form.txt, kKeyCopy);
  EXPECT_EQ(ui.ClipboardText(), "bc");
  EXPECT_EQ(form.txt.Text(), "abcd");

  user.KeyPress(form.txt, kKeyCut);
  EXPECT_EQ(ui.ClipboardText(), "bc");
  EXPECT_EQ(form.txt.Text(), "ad");

  form.txt.SetMaxLength(5);
  ui.SetClipboardText("xyzw\r\nsecond line");
  form.events.clear();
  user.KeyPress(form.txt, kKeyPaste);
  // "ad" leaves room for 3 of the 5 characters, and only the first clipboard line "xyzw" is used.
  // So "xyz" goes in at caret 1, and the caret ends at 4.
  EXPECT_EQ(form.txt.Text(), "axyzd");  // only what fits, and only the first line
  EXPECT_EQ(form.txt.SelStart(), 4);
  EXPECT_EQ(form.Count("txtA.Change"), 1);
}

TEST_F(TextBoxTest, ALockedBoxFiresKeyPressButKeepsItsText) {
  form.txt.SetText("12");
  form.txt.SetLocked(true);
  form.events.clear();
  // A locked box still raises KeyPress for both typed keys ('3' and backspace). Neither of them,
  // nor Delete, nor a paste (which returns false) changes the text.
  user.Type(form.txt, "3\b");
  user.KeyDown(form.txt, kKeyDelete);
  EXPECT_FALSE(user.Paste(form.txt, "99"));
  EXPECT_EQ(form.txt.Text(), "12");
  EXPECT_EQ(form.Count("txtA.KeyPress"), 2);
  EXPECT_EQ(form.Count("txtA.Change"), 0);
}

TEST_F(TextBoxTest, PastingOverTheWholeTextSkipsKeyPressAndFiresOneChange) {
  form.txt.SetText("old");
  form.txt.SetMaxLength(6);
  form.events.clear();
  // Pasting over the whole text takes only the first line, "new text", and cuts it to the limit of
  // 6. It raises no KeyPress and exactly one Change.
  EXPECT_TRUE(user.Paste(form.txt, "new text\nmore"));
  EXPECT_EQ(form.txt.Text(), "new te");
  EXPECT_EQ(form.events, (std::vector<std::string>{"txtA.Change"}));
  user.Paste(form.txt, "new te");  // the same text: nothing changed, no Change
  ui.SetClipboardText("zz");
  user.KeyPress(form.txt, kKeyPaste);  // the box is full: nothing fits
  EXPECT_EQ(form.Count("txtA.Change"), 1);
}

TEST_F(TextBoxTest, KeyDownMovesTheCaretUnlessTheHandlerCancelsIt) {
  form.txt.SetText("abc");
  form.txt.SetSelStart(3);
  int seenCaret = -1;
  // The handler runs before the key acts. Setting key to 0 cancels it, so Right at the end of the
  // text leaves the caret at 3.
  form.txt.OnKeyDown = [&](int& key, int) {
    seenCaret = form.txt.SelStart();
    if (key == kKeyRight && form.txt.SelStart() == form.txt.TextLength()) key = 0;
  };
  user.KeyDown(form.txt, kKeyRight);
  EXPECT_EQ(form.txt.SelStart(), 3);
  user.KeyDown(form.txt, kKeyLeft);
  EXPECT_EQ(seenCaret, 3);  // the handler sees the caret before the key moves it
  EXPECT_EQ(form.txt.SelStart(), 2);
  form.events.clear();
  // The caret is at 2 after Left, so Delete removes the 'c' and fires one Change.
  user.KeyDown(form.txt, kKeyDelete);
  EXPECT_EQ(form.txt.Text(), "ab");
  EXPECT_EQ(form.Count("txtA.Change"), 1);
}

TEST_F(TextBoxTest, SelectionSettersClampToTheTextAndRefuseNegativeValues) {
  form.txt.SetText("端板厚度");
  form.txt.SetSelStart(1);
  // Positions count characters. From start 1 in a 4-character text, only 3 can be selected, so the
  // length 10 is clamped to 3.
  form.txt.SetSelLength(10);
  EXPECT_EQ(form.txt.SelLength(), 3);
  EXPECT_EQ(form.txt.SelText(), "板厚度");
  // A start past the end is clamped to the text length 4 and collapses the selection.
  form.txt.SetSelStart(9);
  EXPECT_EQ(form.txt.SelStart(), 4);
  EXPECT_EQ(form.txt.SelLength(), 0);
  EXPECT_THROW(form.txt.SetSelStart(-1), RuntimeError);
  EXPECT_THROW(form.txt.SetSelLength(-1), RuntimeError);
  form.txt.SetSelStart(0);
  form.txt.SetSelLength(1);
  form.events.clear();
  // SetSelText replaces the one selected character and fires one Change.
  form.txt.SetSelText("钢");
  EXPECT_EQ(form.txt.Text(), "钢板厚度");
  EXPECT_EQ(form.Count("txtA.Change"), 1);
}

}  // namespace
}  // namespace bexel::forms
