/*
 * Keeps an edit control's text as code points in chars_, with a UTF-8 copy in text_, and a
 * selection given as a start and a length. Code setters, user actions and keys all end in
 * ReplaceSelection or Store. Store clamps the selection, notifies observers, runs TextReplaced and
 * fires Change only when the text differs. Typed keys pass through the KeyPress handler before
 * ApplyKey, and navigation keys arrive separately through KeyDownAction.
 */
#include "forms/edit_control.h"

#include <algorithm>
#include <limits>

#include "common/error.h"
#include "common/utf8.h"
#include "forms/form.h"
#include "forms/ui.h"

namespace bexel::forms {
namespace {

// Rejects control codes below 32, DEL (127), values past the last Unicode code point and the
// surrogate range; 65 passes, while 10 and 0xD800 do not.
bool Printable(int key) {
  if (key < 32 || key == 127 || key > 0x10FFFF) return false;
  return key < 0xD800 || key > 0xDFFF;
}

// A single-line control keeps what comes before the first line break.
std::u32string FirstLine(std::u32string text) {
  const auto end = text.find_first_of(U"\r\n");
  if (end != std::u32string::npos) text.resize(end);
  return text;
}

}  // namespace

EditControl::EditControl(Form& form, std::string name, int index) : Control(form, std::move(name), index) {
  InitColors(kWindowColor, kWindowTextColor);
}

void EditControl::SetText(std::string_view text) {
  std::u32string chars = DecodeUtf8(text);
  // The limit cuts code text only for subclasses whose LimitsCodeText is true, and a limit of 0
  // leaves the text whole.
  if (LimitsCodeText() && maxLength_ > 0 && chars.size() > static_cast<std::size_t>(maxLength_)) {
    chars.resize(static_cast<std::size_t>(maxLength_));
  }
  // An identical text returns before Store, so no Change and no selection notice fire, and the
  // selection stays where it was.
  if (chars == chars_) return;
  Store(std::move(chars), 0, 0, true);
}

void EditControl::SetMaxLength(int length) {
  if (length < 0) Raise(ErrorNumber::InvalidCall);
  if (length == maxLength_) return;
  maxLength_ = length;
  Notify(Property::MaxLength);
}

std::string EditControl::SelText() const {
  return EncodeUtf8(
      std::u32string_view(chars_).substr(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_)));
}

void EditControl::SetSelStart(int start) {
  if (start < 0) Raise(ErrorNumber::InvalidCall);
  selStart_ = std::min(start, TextLength());
  selLength_ = 0;
  Notify(Property::Selection);
}

void EditControl::SetSelLength(int length) {
  if (length < 0) Raise(ErrorNumber::InvalidCall);
  // Counts from the current start: with 10 characters and SelStart 7, a length of 5 becomes 3.
  selLength_ = std::min(length, TextLength() - selStart_);
  Notify(Property::Selection);
}

void EditControl::SetSelText(std::string_view text) { ReplaceSelection(DecodeUtf8(text), LimitsCodeText()); }

void EditControl::SelectAll() {
  selStart_ = 0;
  selLength_ = TextLength();
  Notify(Property::Selection);
}

void EditControl::SetLocked(bool locked) {
  if (locked == locked_) return;
  locked_ = locked;
  Notify(Property::Locked);
}

bool EditControl::UserKeyPress(int key) {
  if (!IsReachable()) return false;
  UserFocus();
  // The handler may change or clear the key and may also hide or disable the control, so
  // reachability is checked again before the key acts; the call still reports that it was handled.
  OnKeyPress(key);
  if (key != 0 && IsReachable()) ApplyKey(key);
  return true;
}

bool EditControl::UserSetText(std::string_view text) {
  if (!IsReachable() || !AcceptsTyping()) return false;
  UserFocus();
  std::u32string chars = FirstLine(DecodeUtf8(text));
  // Here the length limit applies whatever LimitsCodeText says, and the caret lands after the last
  // character.
  if (maxLength_ > 0 && chars.size() > static_cast<std::size_t>(maxLength_)) {
    chars.resize(static_cast<std::size_t>(maxLength_));
  }
  const int end = static_cast<int>(chars.size());
  Store(std::move(chars), end, 0, true);
  return true;
}

bool EditControl::UserSelect(int start, int length) {
  if (!IsReachable()) return false;
  UserFocus();
  // Unlike SetSelStart and SetSelLength, out-of-range values from the user are clamped, never
  // raised.
  selStart_ = std::clamp(start, 0, TextLength());
  selLength_ = std::clamp(length, 0, TextLength() - selStart_);
  Notify(Property::Selection);
  return true;
}

void EditControl::ApplyKey(int key) {
  // Copy is handled before the AcceptsTyping check, so it still works on a locked control.
  if (key == kKeyCopy) {
    if (selLength_ > 0) Parent().ui().SetClipboardText(SelText());
    return;
  }
  if (!AcceptsTyping()) return;
  if (key == kKeyCut) {
    if (selLength_ == 0) return;
    Parent().ui().SetClipboardText(SelText());
    ReplaceSelection({}, false);
  } else if (key == kKeyPaste) {
    ReplaceSelection(FirstLine(DecodeUtf8(Parent().ui().ClipboardText())), true);
  } else if (key == kKeyBackspace) {
    // With no selection, Backspace selects the character left of the caret and then deletes it; at
    // position 0 nothing happens.
    if (selLength_ == 0 && selStart_ > 0) {
      --selStart_;
      selLength_ = 1;
    }
    if (selLength_ > 0) ReplaceSelection({}, false);
  } else if (Printable(key) && Room() > 0) {
    ReplaceSelection(std::u32string(1, static_cast<char32_t>(key)), true);
  }
}

void EditControl::KeyDownAction(int keyCode, int /*shift*/) {
  // The caret is the end of the selection: with start 2 and length 3 it is 5, so Left moves it to
  // 4 and collapses the selection.
  int caret = Caret();
  switch (keyCode) {
    case kKeyLeft: caret = std::max(caret - 1, 0); break;
    case kKeyRight: caret = std::min(caret + 1, TextLength()); break;
    case kKeyHome: caret = 0; break;
    case kKeyEnd: caret = TextLength(); break;
    case kKeyDelete:
      if (!AcceptsTyping()) return;
      // Delete removes the selection or, when there is none, the character after the caret; at the
      // end of the text it does nothing.
      if (selLength_ == 0 && selStart_ < TextLength()) selLength_ = 1;
      if (selLength_ > 0) ReplaceSelection({}, false);
      return;
    default: return;
  }
  selStart_ = caret;
  selLength_ = 0;
  Notify(Property::Selection);
}

std::size_t EditControl::Room() const {
  if (maxLength_ == 0) return std::numeric_limits<std::size_t>::max();
  // The selection will be replaced, so it is not counted: limit 5 and 4 characters with 1 selected
  // give room 2. A text already over a lowered limit gives 0.
  const auto kept = chars_.size() - static_cast<std::size_t>(selLength_);
  const auto limit = static_cast<std::size_t>(maxLength_);
  return kept >= limit ? 0 : limit - kept;
}

void EditControl::ReplaceSelection(std::u32string insert, bool limited) {
  if (limited) insert.resize(std::min(insert.size(), Room()));
  std::u32string chars = chars_;
  chars.replace(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_), insert);
  // Inserting two characters at start 2 leaves the caret at 4 with an empty selection.
  const int caret = selStart_ + static_cast<int>(insert.size());
  Store(std::move(chars), caret, 0, true);
}

void EditControl::Store(std::u32string chars, int selStart, int selLength, bool fireChange) {
  const bool changed = chars != chars_;
  chars_ = std::move(chars);
  if (changed) text_ = EncodeUtf8(chars_);
  selStart_ = std::clamp(selStart, 0, TextLength());
  selLength_ = std::clamp(selLength, 0, TextLength() - selStart_);
  if (changed) Notify(Property::Text);
  // The selection notice fires even when nothing changed, and TextReplaced runs after observers
  // see the new text but before Change.
  Notify(Property::Selection);
  if (changed) TextReplaced();
  if (changed && fireChange) OnChange();
}

TextBox::TextBox(Form& form, std::string name, int index) : EditControl(form, std::move(name), index) {}

}  // namespace bexel::forms
