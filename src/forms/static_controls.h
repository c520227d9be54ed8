#pragma once
// Controls that show something and never take the focus: labels, frames and images. They
// still have Click and the mouse events of every control.
#include <string>

#include "forms/control.h"

namespace bexel::forms {

class Label : public CaptionedControl {
 public:
  Label(Form& form, std::string name, int index);
  ControlKind Kind() const override { return ControlKind::Label; }
  bool CanTakeFocus() const override { return false; }
};

// A frame groups controls: it is their container, so disabling or hiding it puts them out of
// the user's reach.
class Frame : public CaptionedControl {
 public:
  Frame(Form& form, std::string name, int index);
  ControlKind Kind() const override { return ControlKind::Frame; }
  bool CanTakeFocus() const override { return false; }
};

// Shows a bitmap resource, found by its name.
class Image : public Control {
 public:
  Image(Form& form, std::string name, int index);
  ControlKind Kind() const override { return ControlKind::Image; }
  bool CanTakeFocus() const override { return false; }
  const std::string& PictureName() const { return pictureName_; }
  void SetPictureName(std::string name);

 private:
  std::string pictureName_;
};

}  // namespace bexel::forms
