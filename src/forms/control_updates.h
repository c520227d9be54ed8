#pragma once
// What a front end writes into the widget of a control, and when: one table for every front
// end. A front end names one setter per update it has (ControlSetters) and runs the updates of
// a Changed notification (ApplyChange), of a whole refresh (ApplyAll) and of the write-back
// after a user action (ApplyWriteBack) through it.
//
// The table decides which updates a property needs and in which order (items before the list
// index, the list index before the edit field that shows the chosen item), and which control
// kinds an update concerns, so that a setter is only called for a control that has what it
// sets. An update a front end has no setter for is skipped: the Windows front end repaints
// where the Qt one sets a palette, the Qt one draws an image control's picture where the
// Windows one paints it on request.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "forms/control.h"

namespace bexel::forms {

enum class ControlUpdate : std::uint8_t {
  Enabled,
  Visible,
  Repaint,  // the widget paints itself anew from the model (colours, picture, font)
  Colours,  // back and fore colour set on the widget
  ToolTip,
  Geometry,
  Image,  // an image control's named picture drawn into the widget
  Container,
  Caption,
  EditState,  // text, selection, length limit and lock of an edit field
  Value,
  Items,
  ListIndex,
  ComboStyle,  // editable or not, and the rows dropped down
  Range,
};
inline constexpr std::size_t kControlUpdateCount = static_cast<std::size_t>(ControlUpdate::Range) + 1;

namespace control_updates {

using Kinds = std::uint16_t;

constexpr Kinds Of(std::initializer_list<ControlKind> kinds) {
  Kinds set = 0;
  for (const ControlKind kind : kinds) set |= static_cast<Kinds>(1u << static_cast<unsigned>(kind));
  return set;
}

using K = ControlKind;
inline constexpr Kinds kAll = 0xffff;
inline constexpr Kinds kCaptioned =
    Of({K::CommandButton, K::CheckBox, K::OptionButton, K::Label, K::Frame, K::MenuItem});
inline constexpr Kinds kEdited = Of({K::TextBox, K::ComboBox});
inline constexpr Kinds kListed = Of({K::ComboBox, K::ListBox});
// A picture box paints its own back colour, a scroll bar shows none.
inline constexpr Kinds kColoured = kAll & ~Of({K::PictureBox, K::HScrollBar});

// The control kinds each update concerns, in the order of ControlUpdate.
// clang-format off
inline constexpr std::array<Kinds, kControlUpdateCount> kConcerned{
    kAll,                                               // Enabled
    kAll,                                               // Visible
    kAll,                                               // Repaint
    kColoured,                                          // Colours
    kAll,                                               // ToolTip
    kAll,                                               // Geometry
    Of({K::Image}),                                     // Image
    kAll,                                               // Container
    kCaptioned,                                         // Caption
    kEdited,                                            // EditState
    Of({K::CheckBox, K::OptionButton, K::HScrollBar}),  // Value
    kListed,                                            // Items
    kListed,                                            // ListIndex
    Of({K::ComboBox}),                                  // ComboStyle
    Of({K::HScrollBar}),                                // Range
};
// clang-format on

using U = ControlUpdate;
// clang-format off
inline constexpr U kEnabled[] = {U::Enabled, U::Repaint};
inline constexpr U kVisible[] = {U::Visible};
inline constexpr U kColours[] = {U::Colours, U::Repaint};
inline constexpr U kToolTip[] = {U::ToolTip};
inline constexpr U kGeometry[] = {U::Geometry, U::Image};
inline constexpr U kContainer[] = {U::Container};
inline constexpr U kCaption[] = {U::Caption};
inline constexpr U kEditState[] = {U::EditState};
inline constexpr U kValue[] = {U::Value};
inline constexpr U kItems[] = {U::Items, U::ListIndex, U::EditState};
inline constexpr U kListIndex[] = {U::ListIndex, U::EditState};  // an editable combo shows its text, item or not
inline constexpr U kComboStyle[] = {U::ComboStyle};
inline constexpr U kRange[] = {U::Range};
inline constexpr U kPicture[] = {U::Image, U::Repaint};
inline constexpr U kFont[] = {U::Repaint};

// The whole state, the container (and with it the place and visibility) first.
inline constexpr U kRefresh[] = {U::Container, U::Enabled, U::ToolTip, U::Colours, U::Caption, U::Image,
                                 U::ComboStyle, U::Items, U::ListIndex, U::EditState, U::Value, U::Range};
// What a user action may have changed.
inline constexpr U kWriteBack[] = {U::ListIndex, U::EditState, U::Value};
// clang-format on

}  // namespace control_updates

// Whether `update` concerns a control of `kind`.
constexpr bool Concerns(ControlUpdate update, ControlKind kind) {
  return (control_updates::kConcerned[static_cast<std::size_t>(update)] >> static_cast<unsigned>(kind)) & 1u;
}

// The updates a change of `property` needs, in order; none for what the front ends do not show
// through the binder (a picture box follows its display list and pointer itself, a form its
// own properties).
constexpr std::span<const ControlUpdate> UpdatesFor(Property property) {
  namespace u = control_updates;
  switch (property) {
    case Property::Enabled: return u::kEnabled;
    case Property::Visible: return u::kVisible;
    case Property::BackColor:
    case Property::ForeColor: return u::kColours;
    case Property::ToolTipText: return u::kToolTip;
    case Property::Geometry: return u::kGeometry;
    case Property::Container: return u::kContainer;
    case Property::Caption: return u::kCaption;
    case Property::Text:
    case Property::Selection:
    case Property::MaxLength:
    case Property::Locked: return u::kEditState;
    case Property::Value: return u::kValue;
    case Property::Items: return u::kItems;
    case Property::ListIndex: return u::kListIndex;
    case Property::Style:
    case Property::DropDownRows: return u::kComboStyle;
    case Property::Range: return u::kRange;
    case Property::Picture: return u::kPicture;
    case Property::Font: return u::kFont;
    case Property::Tag:
    case Property::Interval:
    case Property::MousePointer:
    case Property::MenuItems:
    case Property::Icon:
    case Property::Loaded:
    case Property::ActiveControl:
    case Property::TopMost: break;
  }
  return {};
}

// Whether a change of `property` may start or stop a timer's clock (the front end keeps the
// clock whether the control has a widget or not).
constexpr bool MovesClock(Property property) { return property == Property::Enabled || property == Property::Interval; }

// A front end's setters, one per update it has; each writes one part of the control's state
// into the widget of the front end `Front`.
template <class Front>
class ControlSetters {
 public:
  using Setter = void (Front::*)();
  struct Row {
    ControlUpdate update;
    Setter setter;
  };

  // Naming an update twice does not compile in a constant table.
  constexpr ControlSetters(std::initializer_list<Row> rows) {
    for (const Row& row : rows) {
      Setter& slot = setters_[static_cast<std::size_t>(row.update)];
      if (slot != nullptr) throw "an update has two setters";
      slot = row.setter;
    }
  }

  constexpr Setter operator[](ControlUpdate update) const { return setters_[static_cast<std::size_t>(update)]; }

 private:
  std::array<Setter, kControlUpdateCount> setters_{};
};

// Runs the setters of `updates` that concern a control of `kind`, in order.
template <class Front>
void RunUpdates(std::span<const ControlUpdate> updates, ControlKind kind, const ControlSetters<Front>& setters,
                Front& front) {
  for (const ControlUpdate update : updates) {
    const auto setter = setters[update];
    if (setter != nullptr && Concerns(update, kind)) (front.*setter)();
  }
}

template <class Front>
void ApplyChange(Property property, ControlKind kind, const ControlSetters<Front>& setters, Front& front) {
  RunUpdates(UpdatesFor(property), kind, setters, front);
}

template <class Front>
void ApplyAll(ControlKind kind, const ControlSetters<Front>& setters, Front& front) {
  RunUpdates(control_updates::kRefresh, kind, setters, front);
}

template <class Front>
void ApplyWriteBack(ControlKind kind, const ControlSetters<Front>& setters, Front& front) {
  RunUpdates(control_updates::kWriteBack, kind, setters, front);
}

}  // namespace bexel::forms
