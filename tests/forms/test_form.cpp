/*
 * Builds the test dialog and routes its controls' events into the string logs that tests compare.
 */
#include "test_form.h"

#include <algorithm>

namespace bexel::forms::testing {

// Form is built first, so Add can run in the initialiser list; the references are bound in their
// declaration order, each to the control Add makes. The numbers are the option indices of the
// optType array and the index 11 of Label1.
TestForm::TestForm(Ui& ui)
    : Form(ui, "frmTest"),
      txt(Add<TextBox>("txtA")),
      cbo(Add<ComboBox>("cboA")),
      lst(Add<ListBox>("lstA")),
      chk(Add<CheckBox>("chkA")),
      opt0(Add<OptionButton>("optType", 0)),
      opt1(Add<OptionButton>("optType", 1)),
      opt2(Add<OptionButton>("optType", 2)),
      cmd(Add<CommandButton>("cmdOk")),
      lbl(Add<Label>("Label1", 11)),
      fra(Add<Frame>("Frame1")),
      txtInFrame(Add<TextBox>("txtB")),
      hsr(Add<HScrollBar>("HSrScale")),
      pic(Add<PictureBox>("Pic")),
      tmr(Add<Timer>("Timer1")),
      mnuRight(Add<MenuItem>("mnuRight")),
      mnuZoom(Add<MenuItem>("mnuZoom")) {
  SetCaption("测试");
  txtInFrame.SetContainer(&fra);
  // mnuZoom becomes the item of the hidden mnuRight, which PopupMenu shows.
  mnuRight.SetVisible(false);
  mnuRight.Append(mnuZoom);
  // Click and focus events for every control, then change and key events for the three edit
  // controls through the EditControl overload.
  for (Control* control : Controls()) Watch(*control);
  Watch(txt);
  Watch(cbo);
  Watch(txtInFrame);
  // The scroll bar's Change and Scroll events are logged by these two handlers.
  hsr.OnChange = [this] { events.push_back("HSrScale.Change"); };
  hsr.OnScroll = [this] { events.push_back("HSrScale.Scroll"); };
}

int TestForm::Count(const std::string& event) const {
  return static_cast<int>(std::count(events.begin(), events.end(), event));
}

void TestForm::OnQueryUnload(UnloadMode mode, bool& cancel) {
  lifecycle.push_back("QueryUnload(" + std::to_string(static_cast<int>(mode)) + ")");
  // cancel keeps the dialog loaded while refuseUnload is set.
  cancel = refuseUnload;
}

void TestForm::Watch(Control& control) {
  // Each handler holds a reference to its control, so it must not outlive the form.
  control.OnClick = [this, &control] { events.push_back(control.Id() + ".Click"); };
  control.OnGotFocus = [this, &control] { events.push_back(control.Id() + ".GotFocus"); };
  control.OnLostFocus = [this, &control] { events.push_back(control.Id() + ".LostFocus"); };
}

void TestForm::Watch(EditControl& control) {
  control.OnChange = [this, &control] { events.push_back(control.Id() + ".Change"); };
  control.OnKeyPress = [this, &control](int&) { events.push_back(control.Id() + ".KeyPress"); };
}

}  // namespace bexel::forms::testing
