#pragma once
// A dialog: it owns its controls, tracks the focus and runs the platform's lifecycle
// (Load once, Activate each time it becomes active, QueryUnload that may cancel, Unload).
//
// A concrete dialog derives from Form, creates its controls in its constructor with their
// design-time values and overrides the lifecycle procedures it needs. Controls are found by
// name and index, so that front ends, reports and scripts reach them without knowing the
// dialog's class.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "forms/control.h"

namespace bexel::forms {

class MenuItem;
class Ui;

// Why a form is being unloaded, numbered as the platform numbers it.
enum class UnloadMode { ControlMenu = 0, Code = 1 };

// A turn of the mouse wheel over the form: the pointer in screen pixels and the wheel delta
// (120 per notch, positive away from the user).
struct WheelEvent {
  int screenX = 0;
  int screenY = 0;
  int delta = 0;
};

struct ScreenPoint {
  double x = 0;
  double y = 0;
};

class Form {
 public:
  Form(Ui& ui, std::string name);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  Ui& ui() const { return ui_; }
  const std::string& Name() const { return name_; }

  // Creates a control of the form. A second control with the same name and index is a
  // programming fault (std::logic_error).
  template <class T>
  T& Add(std::string name, int index = kNoIndex) {
    auto control = std::make_unique<T>(*this, std::move(name), index);
    T& added = *control;
    Adopt(std::move(control));
    return added;
  }
  // The control with this name and index, or null.
  Control* Find(std::string_view name, int index = kNoIndex) const;
  // Like Find, but a missing control or one of another class is a programming fault
  // (std::logic_error).
  template <class T>
  T& Get(std::string_view name, int index = kNoIndex) const {
    auto* control = dynamic_cast<T*>(Find(name, index));
    if (control == nullptr) throw std::logic_error(MissingControl(name, index));
    return *control;
  }
  // The members of a control array, by ascending index.
  template <class T>
  std::vector<T*> Array(std::string_view name) const {
    std::vector<T*> members;
    for (Control* control : ArrayMembers(name)) {
      if (auto* member = dynamic_cast<T*>(control)) members.push_back(member);
    }
    return members;
  }
  // Every control in the order of creation, which is also the tab order.
  std::vector<Control*> Controls() const;

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  const std::string& Icon() const { return icon_; }
  void SetIcon(std::string icon);
  // The title of the dialog's message boxes: the caption unless set otherwise.
  const std::string& MessageTitle() const;
  void SetMessageTitle(std::string title);

  // Outer position on the screen and outer size, in twips.
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void Move(int left, int top, int width, int height);
  // Size of the client area in pixels.
  int ScaleWidth() const { return scaleWidth_; }
  int ScaleHeight() const { return scaleHeight_; }
  void SetScaleSize(int width, int height);
  // The screen pixel of the client area's top-left corner: the border width is half the
  // difference of outer and client width, the caption height the rest of the height
  // difference (both rounded to whole pixels, halves to even).
  ScreenPoint ClientOrigin() const;

  // The platform's topmost switch: while set, the window stays above the other windows.
  // Switching it neither moves nor resizes the window.
  bool TopMost() const { return topMost_; }
  void SetTopMost(bool topMost);

  bool IsLoaded() const { return loaded_; }
  bool Visible() const { return visible_; }

  // Fires Load the first time; later calls do nothing. A form unloaded and loaded again keeps
  // its controls' values: an owner that wants a fresh dialog creates a new form.
  void Load();
  // Loads the form if needed and makes it visible; fires Activate and then gives the focus to
  // the first control that can take it when no control has it. Used by the Ui to show a form.
  void Show();
  // Shows the form modally through the Ui and returns when it is hidden or unloaded. A form
  // that is already shown raises the invalid-call error.
  void ShowModal();
  // Makes the form invisible; it stays loaded with all its state.
  void Hide();
  // QueryUnload (which may cancel), Unload (which may cancel), then the form is hidden and
  // unloaded. Returns false when cancelled.
  bool Unload(UnloadMode mode = UnloadMode::Code);
  // The form becomes the active window again (after a modal form over it closed): Activate.
  void Reactivate();

  Control* ActiveControl() const { return active_; }

  // Asks the Ui to pop up the items of `menu` at the pointer.
  void PopupMenu(MenuItem& menu);
  // For KeyPress handlers: drops the key (sets it to 0) and sounds the beep.
  void DropKey(int& key);

  // The user closes the window with its close box (QueryUnload with the close-box mode).
  bool UserClose();
  // The user turns the mouse wheel while the form is shown.
  bool UserWheel(const WheelEvent& event);

  Signal<Property> Changed;

 protected:
  virtual void OnLoad() {}
  virtual void OnActivate() {}
  virtual void OnQueryUnload(UnloadMode /*mode*/, bool& /*cancel*/) {}
  virtual void OnUnload(bool& /*cancel*/) {}
  virtual void OnMouseWheel(const WheelEvent& /*event*/) {}

 private:
  friend class Control;
  void Adopt(std::unique_ptr<Control> control);
  std::vector<Control*> ArrayMembers(std::string_view name) const;
  static std::string MissingControl(std::string_view name, int index);
  // Moves the focus (LostFocus on the old control, then GotFocus on the new one).
  void FocusTo(Control* control);
  // Takes the focus from a control that can no longer have it.
  void CheckFocus();
  void FocusFirstControl();

  Ui& ui_;
  std::string name_;
  std::vector<std::unique_ptr<Control>> controls_;
  // The controls by name (the members of an array share one entry), for Find.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  std::unordered_map<std::string, std::vector<Control*>, NameHash, std::equal_to<>> byName_;
  std::string caption_;
  std::string icon_;
  std::string messageTitle_;
  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
  int scaleWidth_ = 0;
  int scaleHeight_ = 0;
  bool topMost_ = false;
  bool loaded_ = false;
  bool visible_ = false;
  bool unloading_ = false;
  Control* active_ = nullptr;
};

}  // namespace bexel::forms
