#pragma once
// What a dialog showed when it closed: every control's state, the lines of the preview's error
// banner and the weight texts.
#include <optional>
#include <string>
#include <vector>

#include "forms/dialog.h"

namespace bexel::app {

struct ControlState {
  std::string name;
  int index = -1;
  std::string kind;  // "TextBox", "ComboBox", ...
  bool enabled = true;
  bool visible = true;
  std::optional<std::string> text;     // text and combo boxes, the selected list box item
  std::optional<std::string> caption;  // captioned controls
  std::optional<std::string> picture;  // images and picture boxes: the picture shown by name
  std::optional<int> value;            // check boxes (0, 1, 2), option buttons (0, 1), scroll bars
  std::optional<int> listIndex;        // combo and list boxes
  std::vector<std::string> items;      // combo and list boxes
};

struct DialogSnapshot {
  std::string form;
  std::string caption;
  std::optional<std::string> focus;  // the control with the focus, "name" or "name(index)"
  std::vector<ControlState> controls;
  std::vector<std::string> bannerLines;  // the texts printed on the picture "Pic" after its last box
  std::vector<std::string> weightTexts;  // lbMeiMi, lbDanJian, lbZong
  std::vector<NamedPoint> points;        // what the dialog reports of its picture
};

DialogSnapshot Snapshot(const forms::Form& form);

}  // namespace bexel::app
