#pragma once
// The editing core shared by text boxes and combo boxes: text, caret and selection, a length
// limit, a read-only lock, KeyPress and Change.
//
// Positions and lengths count characters (code points). Setting a different text by code
// fires Change once, the same text fires nothing. The user's keys go through the KeyPress
// handler first (which may change the key, or set it to 0 to drop it), then act like an edit
// control: a printable character replaces the selection unless that would exceed the length
// limit, 8 is backspace, 3 copies, 22 pastes, 24 cuts (through the Ui's clipboard). Each text
// change a key causes fires Change once.
#include <string>
#include <string_view>

#include "forms/control.h"

namespace bexel::forms {

// Character codes of the editing keys as KeyPress receives them.
inline constexpr int kKeyCopy = 3;
inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyPaste = 22;
inline constexpr int kKeyCut = 24;

class EditControl : public Control {
 public:
  const std::string& Text() const { return text_; }
  // Malformed UTF-8 raises the invalid-call error.
  virtual void SetText(std::string_view text);
  int TextLength() const { return static_cast<int>(chars_.size()); }

  // Longest text the user can enter; 0 means no limit. A negative limit raises the
  // invalid-call error. A lower limit leaves a longer text as it is.
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int length);

  int SelStart() const { return selStart_; }
  int SelLength() const { return selLength_; }
  std::string SelText() const;
  // Moves the caret (clamped to the text) and clears the selection; negative raises.
  void SetSelStart(int start);
  // Selects from SelStart on (clamped to the text); negative raises.
  void SetSelLength(int length);
  // Replaces the selection; the caret follows the new text. Change when the text changed.
  void SetSelText(std::string_view text);
  void SelectAll();

  // A locked control keeps its text against the user (KeyPress still fires; copying works).
  bool Locked() const { return locked_; }
  void SetLocked(bool locked);

  Handler<> OnChange;
  Handler<int&> OnKeyPress;  // the character code; set it to 0 to drop the key

  // The user types one character code (see the class comment).
  bool UserKeyPress(int key);
  // The user replaces the whole text, as by pasting over it: no KeyPress; the text is cut at
  // its first line break and to the length limit.
  bool UserSetText(std::string_view text);
  // The user selects with the mouse.
  bool UserSelect(int start, int length);

 protected:
  EditControl(Form& form, std::string name, int index);

  // Whether the length limit also cuts texts set by code.
  virtual bool LimitsCodeText() const = 0;
  virtual bool AcceptsTyping() const { return !locked_; }
  // Runs after every text change, before Change fires.
  virtual void TextReplaced() {}
  void KeyDownAction(int keyCode, int shift) override;

  // Stores a text and a selection, tells observers, runs TextReplaced, and fires Change when
  // `fireChange` is set and the text differs.
  void Store(std::u32string chars, int selStart, int selLength, bool fireChange);
  const std::u32string& Chars() const { return chars_; }

 private:
  void ApplyKey(int key);
  // Replaces the selection with `insert`, cut to the room the length limit leaves when
  // `limited` is set.
  void ReplaceSelection(std::u32string insert, bool limited);
  std::size_t Room() const;
  int Caret() const { return selStart_ + selLength_; }

  std::u32string chars_;
  std::string text_;
  int maxLength_ = 0;
  int selStart_ = 0;
  int selLength_ = 0;
  bool locked_ = false;
};

class TextBox : public EditControl {
 public:
  TextBox(Form& form, std::string name, int index);
  ControlKind Kind() const override { return ControlKind::TextBox; }

 protected:
  bool LimitsCodeText() const override { return true; }
};

}  // namespace bexel::forms
