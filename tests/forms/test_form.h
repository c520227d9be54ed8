#pragma once
// A small dialog with one control of each kind, and a log of the events its controls fire.
#include <string>
#include <vector>

#include "forms/forms.h"
#include "forms/scripted_ui.h"

namespace bexel::forms::testing {

class TestForm : public Form {
 public:
  explicit TestForm(Ui& ui);

  // Every Change, Click, KeyPress, Scroll and focus event, as "txtA.Change" and the like.
  std::vector<std::string> events;
  // Lifecycle events: "Load", "Activate", "QueryUnload(0)", "Unload".
  std::vector<std::string> lifecycle;
  std::vector<WheelEvent> wheels;
  bool refuseUnload = false;

  TextBox& txt;
  ComboBox& cbo;
  ListBox& lst;
  CheckBox& chk;
  OptionButton& opt0;
  OptionButton& opt1;
  OptionButton& opt2;
  CommandButton& cmd;
  Label& lbl;
  Frame& fra;
  TextBox& txtInFrame;
  HScrollBar& hsr;
  PictureBox& pic;
  Timer& tmr;
  MenuItem& mnuRight;
  MenuItem& mnuZoom;

  int Count(const std::string& event) const;

 protected:
  void OnLoad() override { lifecycle.push_back("Load"); }
  void OnActivate() override { lifecycle.push_back("Activate"); }
  void OnQueryUnload(UnloadMode mode, bool& cancel) override;
  void OnUnload(bool& /*cancel*/) override { lifecycle.push_back("Unload"); }
  void OnMouseWheel(const WheelEvent& event) override { wheels.push_back(event); }

 private:
  void Watch(Control& control);
  void Watch(EditControl& control);
};

}  // namespace bexel::forms::testing
