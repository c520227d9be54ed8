/*
 * Builds a form's controls from a table of ControlPlace rows. CreateControls walks the rows in
 * order and looks up each row's container once, before any of its members exist. For each member
 * of a control array it creates the control through CreateControl's switch on the kind, then sets
 * the container, place, caption, tool tip and length limit. A container must come from an earlier
 * row, because the lookup throws when it is not found.
 */
#include "forms/control_table.h"

#include <stdexcept>

#include "forms/buttons.h"
#include "forms/combo_box.h"
#include "forms/edit_control.h"
#include "forms/form.h"
#include "forms/list_box.h"
#include "forms/menu_item.h"
#include "forms/picture_box.h"
#include "forms/scroll_bar.h"
#include "forms/static_controls.h"
#include "forms/timer.h"

namespace bexel::forms {
namespace {

// An empty caption keeps whatever caption the control already has. A kind that is not a
// CaptionedControl ignores the caption without an error.
void SetCaptionOf(Control& control, std::string_view caption) {
  if (caption.empty()) return;
  if (auto* captioned = dynamic_cast<CaptionedControl*>(&control)) captioned->SetCaption(std::string(caption));
}

// An empty name means the form itself and gives null, so no container is set. A named container
// that is not on the form yet is a table-order fault and throws.
Control* ContainerOf(const Form& form, const ContainerRef& ref) {
  if (ref.name.empty()) return nullptr;
  Control* container = form.Find(ref.name, ref.index);
  if (container == nullptr) {
    throw std::logic_error("container " + std::string(ref.name) + " is not created before its controls");
  }
  return container;
}

}  // namespace

Control& CreateControl(Form& form, ControlKind kind, std::string name, int index) {
  switch (kind) {
    case ControlKind::TextBox: return form.Add<TextBox>(std::move(name), index);
    case ControlKind::ComboBox: return form.Add<ComboBox>(std::move(name), index);
    case ControlKind::ListBox: return form.Add<ListBox>(std::move(name), index);
    case ControlKind::CheckBox: return form.Add<CheckBox>(std::move(name), index);
    case ControlKind::OptionButton: return form.Add<OptionButton>(std::move(name), index);
    case ControlKind::CommandButton: return form.Add<CommandButton>(std::move(name), index);
    case ControlKind::Label: return form.Add<Label>(std::move(name), index);
    case ControlKind::Frame: return form.Add<Frame>(std::move(name), index);
    case ControlKind::Image: return form.Add<Image>(std::move(name), index);
    case ControlKind::PictureBox: return form.Add<PictureBox>(std::move(name), index);
    case ControlKind::HScrollBar: return form.Add<HScrollBar>(std::move(name), index);
    case ControlKind::Timer: return form.Add<Timer>(std::move(name), index);
    case ControlKind::MenuItem: return form.Add<MenuItem>(std::move(name), index);
  }
  // Reached only for a value outside the listed enumerators, because every case returns.
  throw std::logic_error("unknown control kind");
}

void CreateControls(Form& form, std::span<const ControlPlace> table) {
  for (const ControlPlace& row : table) {
    Control* container = ContainerOf(form, row.container);
    for (int member = 0; member < row.count; ++member) {
      // Members count up from the row's first index: index 0 with count 13 gives indices 0 through
      // 12. A single control without an index keeps kNoIndex. A count of 0 or less creates
      // nothing.
      const int index = row.index == kNoIndex ? kNoIndex : row.index + member;
      if (row.count > 1 && row.index == kNoIndex) throw std::logic_error("a control array needs a first index");
      Control& control = CreateControl(form, row.kind, std::string(row.name), index);
      if (container != nullptr) control.SetContainer(container);
      // Each member steps on from the one before: top 360 with stepTop 300 puts member 2 at 960.
      // Width and height are the same for every member.
      control.Move(row.left + member * row.stepLeft, row.top + member * row.stepTop, row.width, row.height);
      SetCaptionOf(control, row.caption);
      if (!row.tip.empty()) control.SetToolTipText(std::string(row.tip));
      // A length of 0 or less leaves the control unlimited, and only edit controls take the limit.
      if (row.maxLength > 0) {
        if (auto* edit = dynamic_cast<EditControl*>(&control)) edit->SetMaxLength(row.maxLength);
      }
    }
  }
}

}  // namespace bexel::forms
