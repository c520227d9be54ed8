#pragma once
// The action scripts of headless runs: one action per line, acting on the dialog as a user
// would, answering its questions and making the picks in the drawing. Blank lines and lines
// starting with "#" are skipped. Controls are named as the dialog names them, a member of a
// control array as NAME(INDEX) (click, dblclick and rightclick also take NAME INDEX).
//
//   type CONTROL TEXT        types TEXT key by key (the key filters see every key)
//   set CONTROL TEXT         replaces the whole text, as by pasting over it (TEXT may be empty)
//   key CONTROL KEY          one key: a character, or backspace, copy, paste, cut,
//                            left, right, home, end, delete
//   select CONTROL START LENGTH   selects part of a text
//   focus CONTROL            moves the focus there (the tab key)
//   click CONTROL [INDEX]    a left click (buttons, check boxes, option buttons, labels)
//   check CONTROL 0|1        clicks a check box only when its value differs (makes sure it is
//                            cleared or checked, whatever the dialog restored)
//   dblclick CONTROL [INDEX] / rightclick CONTROL [INDEX]
//   pick CONTROL ITEM        picks the list item whose text is ITEM; pick CONTROL #N picks item N
//   scroll CONTROL VALUE     drags a scroll bar's thumb to VALUE
//   wheel CONTROL X Y DELTA  turns the wheel over pixel (X, Y) of a picture (120 per notch)
//   drag CONTROL X1 Y1 X2 Y2 [right|middle]   drags across a picture, in its pixels
//   close                    the window's close box
//   screenshot FILE          saves a picture of the dialog's window as PNG (only when the
//                            dialog is shown on a display; headless runs note it and go on)
//   confirm / cancel         click cmdOk / cmdCancel
//   answer yes|no|cancel|ok  the answer to the next question box (answers are used in order)
//   menu ITEM                the item to choose from the next popup menu ("" dismisses)
//   pickpoint X Y            the next point picked in the drawing (also "X,Y")
//   picktext TEXT            the next text picked in the drawing: its string
//   pickcancel               the next pick is cancelled (the escape key)
//
// Dialog actions run in order each time the dialog is shown, until it closes; answers, menu
// choices and picks are used in their own order, when the dialog or the command asks for one.
#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace bexel::script {

enum class ActionKind {
  Type,
  Set,
  Key,
  Select,
  Focus,
  Click,
  Check,
  DblClick,
  RightClick,
  Pick,
  Scroll,
  Wheel,
  Drag,
  Close,
  Screenshot,
  Answer,
  Menu,
  PickPoint,
  PickText,
  PickCancel,
};

struct ScriptAction {
  int line = 0;
  ActionKind kind = ActionKind::Click;
  std::string control;          // dialog actions
  int index = -1;               // member of a control array; -1 for none
  std::string text;             // typed or set text, key, item, answer, menu item, picked text
  int item = -1;                // pick by position (#N)
  std::vector<double> numbers;  // select, scroll, wheel, drag, pickpoint

  bool IsDialogAction() const;
};

// A line the parser cannot read: its number and what is wrong.
class ScriptError : public std::runtime_error {
 public:
  ScriptError(int line, const std::string& problem);
  int line() const { return line_; }

 private:
  int line_;
};

// Reads the whole script; the first bad line raises ScriptError.
std::vector<ScriptAction> ParseScript(std::istream& in);

}  // namespace bexel::script
