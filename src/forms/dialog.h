#pragma once
// The base of every dialog model: typed access to its controls by name, the availability and
// focus conventions of its inputs, its handlers' error trap, and its controls as the values
// the check tables read.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/named_point.h"

#include "forms/check_table.h"
#include "forms/color.h"
#include "forms/form.h"

namespace bexel::forms {

class CheckBox;
class ComboBox;
class EditControl;
class TextBox;

class Dialog : public Form, public ControlValues {
 public:
  using Form::Form;

  // ControlValues over the dialog's own controls.
  std::string Text(std::string_view control, int index = kNoIndex) const override;
  bool Enabled(std::string_view control, int index = kNoIndex) const override;
  bool Checked(std::string_view checkBox, int index = kNoIndex) const override;
  int ListIndex(std::string_view comboBox, int index = kNoIndex) const override;

  // Points the dialog's picture shows, by name, in the picture's user units, for reports (a
  // member's corners, a plate's holes); none by default.
  virtual std::vector<NamedPoint> ReportedPoints() const { return {}; }

 protected:
  TextBox& Txt(std::string_view name, int index = kNoIndex) const;
  ComboBox& Cbo(std::string_view name, int index = kNoIndex) const;
  CheckBox& Chk(std::string_view name, int index = kNoIndex) const;
  EditControl& Edit(std::string_view name, int index = kNoIndex) const;
  // Any control; a missing one is a programming fault (std::logic_error).
  Control& Ctl(std::string_view name, int index = kNoIndex) const;

  // Enabled, and for a text or combo box painted in the enabled colour; or disabled and
  // painted in the disabled colour.
  void SetAvailable(Control& control, bool available);
  void SetAvailable(std::string_view name, bool available, int index = kNoIndex);
  void SetAvailableColours(Color enabled, Color disabled);

  // The focus for an input: only while FocusMovesAllowed(); a text box gets its whole text
  // selected. A control that cannot take the focus is left alone.
  void FocusInput(Control& control);
  // False while a handler rewrites several inputs and the intermediate checks must not move
  // the focus.
  virtual bool FocusMovesAllowed() const { return true; }

  // The rejected-input convention for a failed check: an information box with both lines and
  // the focus on the offending control with its text selected.
  void ShowCheckFailure(const CheckFailure& failure);

  // Runs `body` under the dialog's error trap.
  void Trapped(const std::function<void()>& body);
  // `body` wrapped in the error trap, for wiring into a control's event.
  std::function<void()> Handler(std::function<void()> body);

 private:
  Color enabledBack_ = kWindowColor;
  Color disabledBack_ = kButtonFaceColor;
};

// Clears a dialog flag while a handler rewrites several inputs and sets it again however the
// handler ends.
class FlagPause {
 public:
  explicit FlagPause(bool& flag) : flag_(flag) { flag_ = false; }
  ~FlagPause() { flag_ = true; }
  FlagPause(const FlagPause&) = delete;
  FlagPause& operator=(const FlagPause&) = delete;

 private:
  bool& flag_;
};

// Sets a dialog flag while a handler runs and clears it again however the handler ends (a
// "loading" flag that makes the change handlers stand still).
class FlagHold {
 public:
  explicit FlagHold(bool& flag) : flag_(flag) { flag_ = true; }
  ~FlagHold() { flag_ = false; }
  FlagHold(const FlagHold&) = delete;
  FlagHold& operator=(const FlagHold&) = delete;

 private:
  bool& flag_;
};

}  // namespace bexel::forms
