/*
 * Captures a form's state as plain data: its name, caption, focus and reported points, one
 * ControlState per control, the texts shown in "Pic" and three weight captions. StateOf tests each
 * control against each interface with dynamic_cast, so a control matching several fills each
 * matching field.
 */
#include "app/dialog_snapshot.h"

#include "forms/forms.h"

namespace bexel::app {

namespace {

// A kind outside the switch gives "Control".
const char* KindName(forms::ControlKind kind) {
  using forms::ControlKind;
  switch (kind) {
    case ControlKind::TextBox: return "TextBox";
    case ControlKind::ComboBox: return "ComboBox";
    case ControlKind::ListBox: return "ListBox";
    case ControlKind::CheckBox: return "CheckBox";
    case ControlKind::OptionButton: return "OptionButton";
    case ControlKind::CommandButton: return "CommandButton";
    case ControlKind::Label: return "Label";
    case ControlKind::Frame: return "Frame";
    case ControlKind::Image: return "Image";
    case ControlKind::PictureBox: return "PictureBox";
    case ControlKind::HScrollBar: return "HScrollBar";
    case ControlKind::Timer: return "Timer";
    case ControlKind::MenuItem: return "MenuItem";
  }
  return "Control";
}

template <class List>
std::vector<std::string> Items(const List& list) {
  std::vector<std::string> items;
  for (int i = 0; i < list.ListCount(); ++i) items.push_back(list.List(i));
  return items;
}

ControlState StateOf(const forms::Control& control) {
  ControlState s;
  s.name = control.Name();
  s.index = control.Index();
  s.kind = KindName(control.Kind());
  s.enabled = control.Enabled();
  s.visible = control.Visible();
  if (const auto* captioned = dynamic_cast<const forms::CaptionedControl*>(&control)) s.caption = captioned->Caption();
  if (const auto* edit = dynamic_cast<const forms::EditControl*>(&control)) s.text = edit->Text();
  if (const auto* image = dynamic_cast<const forms::Image*>(&control)) s.picture = image->PictureName();
  if (const auto* combo = dynamic_cast<const forms::ComboBox*>(&control)) {
    s.listIndex = combo->ListIndex();
    s.items = Items(*combo);
  }
  // A list box also records its text, selection index and items.
  if (const auto* list = dynamic_cast<const forms::ListBox*>(&control)) {
    s.text = list->Text();
    s.listIndex = list->ListIndex();
    s.items = Items(*list);
  }
  if (const auto* check = dynamic_cast<const forms::CheckBox*>(&control)) s.value = check->Value();
  // Stored as 0 or 1 in the same value field that check boxes and scroll bars use.
  if (const auto* option = dynamic_cast<const forms::OptionButton*>(&control)) s.value = option->Value() ? 1 : 0;
  if (const auto* scroll = dynamic_cast<const forms::HScrollBar*>(&control)) s.value = scroll->Value();
  return s;
}

// Each box shape clears the lines collected so far, so text A, box, text B, text C gives B and C.
std::vector<std::string> BannerLines(const forms::PictureBox& picture) {
  std::vector<std::string> lines;
  for (const forms::DisplayItem& item : picture.Display().items) {
    if (std::holds_alternative<forms::BoxShape>(item.shape)) lines.clear();
    if (const auto* text = std::get_if<forms::TextShape>(&item.shape)) lines.push_back(text->text);
  }
  return lines;
}

}  // namespace

DialogSnapshot Snapshot(const forms::Form& form) {
  DialogSnapshot snapshot;
  snapshot.form = form.Name();
  snapshot.caption = form.Caption();
  // Focus stays unset when no control is active.
  if (const forms::Control* active = form.ActiveControl()) snapshot.focus = active->Id();
  if (const auto* dialog = dynamic_cast<const forms::Dialog*>(&form)) snapshot.points = dialog->ReportedPoints();
  for (const forms::Control* control : form.Controls()) snapshot.controls.push_back(StateOf(*control));
  // Banner lines are read only if a control named "Pic" exists and is a picture box.
  if (const auto* picture = dynamic_cast<const forms::PictureBox*>(form.Find("Pic"))) {
    snapshot.bannerLines = BannerLines(*picture);
  }
  // The labels are kept in this order. A missing label, or one that is not a Label, is skipped, so
  // fewer than three texts may result.
  for (const char* name : {"lbMeiMi", "lbDanJian", "lbZong"}) {
    if (const auto* label = dynamic_cast<const forms::Label*>(form.Find(name))) {
      snapshot.weightTexts.push_back(label->Caption());
    }
  }
  return snapshot;
}

}  // namespace bexel::app
