#pragma once
// The base of every control: identity (name and index in a control array), the common
// properties, focus, mouse and key events, and the change signal that front ends observe.
//
// Two paths change a control. Code (the dialog's handlers) calls the setters, which fire the
// events the platform fires for a change by code. A user (a front end, or the scripted user of
// tests) calls the User... methods, which act only on a reachable control (enabled and visible,
// inside enabled and visible containers, on a shown form) and fire the events a real user's
// action fires; they return false when the control was out of reach and nothing happened.
#include <string>

#include "forms/color.h"
#include "forms/signal.h"

namespace bexel::forms {

class Form;

inline constexpr int kNoIndex = -1;
inline constexpr int kTwipsPerPixel = 15;

enum class ControlKind {
  TextBox,
  ComboBox,
  ListBox,
  CheckBox,
  OptionButton,
  CommandButton,
  Label,
  Frame,
  Image,
  PictureBox,
  HScrollBar,
  Timer,
  MenuItem,
};

// What changed, as the Changed signals of controls and forms report it.
enum class Property {
  Enabled,
  Visible,
  BackColor,
  ForeColor,
  Tag,
  ToolTipText,
  Geometry,  // Left, Top, Width, Height
  Container,
  Caption,
  Text,
  Selection,  // SelStart, SelLength
  MaxLength,
  Locked,
  Value,
  Items,
  ListIndex,
  Style,
  DropDownRows,
  Range,  // Min, Max, SmallChange, LargeChange
  Interval,
  Picture,  // the display list, the coordinate system or the picture resource
  MousePointer,
  Font,
  MenuItems,
  Icon,
  Loaded,
  ActiveControl,
  TopMost,  // a form's topmost switch
};

// Mouse buttons and shift keys, numbered as the platform numbers them.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;
inline constexpr int kShiftMask = 1;
inline constexpr int kCtrlMask = 2;
inline constexpr int kAltMask = 4;

struct MouseEvent {
  int button = kLeftButton;  // the button pressed or released; in MouseMove the buttons held
  int shift = 0;
  double x = 0;  // in the control's own units: user units for a picture, twips otherwise
  double y = 0;
};

// Key codes of KeyDown (virtual keys) that the edit controls act on.
inline constexpr int kKeyEnd = 35;
inline constexpr int kKeyHome = 36;
inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyRight = 39;
inline constexpr int kKeyDelete = 46;

class Control {
 public:
  Control(Form& form, std::string name, int index);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  virtual ControlKind Kind() const = 0;
  Form& Parent() const { return form_; }
  const std::string& Name() const { return name_; }
  int Index() const { return index_; }
  // "txtGuiGe", or "Label1(11)" for a member of a control array.
  std::string Id() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  Color BackColor() const { return backColor_; }
  void SetBackColor(Color color);
  Color ForeColor() const { return foreColor_; }
  void SetForeColor(Color color);
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag);
  const std::string& ToolTipText() const { return toolTip_; }
  void SetToolTipText(std::string text);

  // Position in the container and size, in twips.
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int left) { Move(left, top_, width_, height_); }
  void SetTop(int top) { Move(left_, top, width_, height_); }
  void SetWidth(int width) { Move(left_, top_, width, height_); }
  void SetHeight(int height) { Move(left_, top_, width_, height); }
  // A negative width or height raises the invalid-call error.
  void Move(int left, int top, int width, int height);

  // The frame or picture that holds the control; none means the form itself.
  Control* Container() const { return container_; }
  void SetContainer(Control* container);

  // Gives the control the keyboard focus (GotFocus here, LostFocus on the control that had
  // it). A control that cannot take the focus now (disabled, invisible, in a disabled or
  // invisible container, on a form that is not shown) or never (labels, frames, images,
  // timers, menu items) raises the invalid-call error.
  void SetFocus();
  bool HasFocus() const;
  virtual bool CanTakeFocus() const { return true; }
  // Enabled and visible up the container chain, on a shown form.
  bool IsReachable() const;

  Signal<const Control&, Property> Changed;

  Handler<> OnClick;
  Handler<> OnDblClick;
  Handler<> OnGotFocus;
  Handler<> OnLostFocus;
  Handler<const MouseEvent&> OnMouseDown;
  Handler<const MouseEvent&> OnMouseMove;
  Handler<const MouseEvent&> OnMouseUp;
  // Key code (a handler may set it to 0 to cancel the key's own action) and shift state.
  Handler<int&, int> OnKeyDown;

  // A left click: the focus moves here (for controls that take it on a click), MouseDown and
  // MouseUp at the control's centre, then the control's own click action (Click, toggling a
  // check box, selecting an option button).
  bool UserClick();
  // MouseDown, MouseUp, the click action, DblClick, MouseUp: the platform's order.
  bool UserDblClick();
  bool UserMouseDown(const MouseEvent& event);
  bool UserMouseMove(const MouseEvent& event);
  bool UserMouseUp(const MouseEvent& event);
  // A key that produces no character (arrows, Home, End, Delete): KeyDown, then the key's
  // own action unless the handler cancelled it.
  bool UserKeyDown(int keyCode, int shift = 0);
  // The user moves the focus here (tab key or a click); false when the control cannot take it.
  bool UserFocus();

 protected:
  // Tells observers; `AfterChange` runs first so that a control can react to its own change.
  void Notify(Property property);
  virtual void AfterChange(Property) {}
  // The control-specific part of a user click (default: fire Click).
  virtual void ClickAction() { OnClick(); }
  virtual void KeyDownAction(int /*keyCode*/, int /*shift*/) {}
  // Whether a user's click moves the focus here (default: when the control can take it).
  virtual bool FocusOnClick() const { return CanTakeFocus(); }
  virtual MouseEvent CentreEvent(int button) const;
  // Used by constructors: the design-time colours of the kind.
  void InitColors(Color back, Color fore) {
    backColor_ = back;
    foreColor_ = fore;
  }

 private:
  Form& form_;
  std::string name_;
  int index_;
  bool enabled_ = true;
  bool visible_ = true;
  Color backColor_ = kButtonFaceColor;
  Color foreColor_ = kButtonTextColor;
  std::string tag_;
  std::string toolTip_;
  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
  Control* container_ = nullptr;
};

// A control with a caption (labels, frames, buttons, check boxes, option buttons, menu items).
class CaptionedControl : public Control {
 public:
  using Control::Control;
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);

 private:
  std::string caption_;
};

}  // namespace bexel::forms
