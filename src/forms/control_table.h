#pragma once
// A dialog's controls as data: kind, name and index, caption, container, position and size in
// twips, tool tip and longest text. A control array is one row with a count and the step from
// one member to the next (txtDJia(0..12) is one row of 13). Rows are created in table order,
// which is also the tab order.
#include <span>
#include <string>
#include <string_view>

#include "forms/control.h"

namespace bexel::forms {

class Form;

struct ContainerRef {
  std::string_view name;  // empty: the form itself
  int index = kNoIndex;
};

struct ControlPlace {
  ControlKind kind;
  std::string_view name;
  int index = kNoIndex;  // the first index of a control array
  std::string_view caption = {};
  ContainerRef container = {};
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int count = 1;     // members of a control array: index, index + 1, ...
  int stepLeft = 0;  // where each further member stands from the one before
  int stepTop = 0;
  std::string_view tip = {};
  int maxLength = 0;  // text and combo boxes; 0: no limit
};

// A new control of the kind, without position or caption.
Control& CreateControl(Form& form, ControlKind kind, std::string name, int index = kNoIndex);

// Creates the rows' controls, in order, with their places, captions, tips and lengths. A
// container must come before the controls it holds.
void CreateControls(Form& form, std::span<const ControlPlace> table);

}  // namespace bexel::forms
