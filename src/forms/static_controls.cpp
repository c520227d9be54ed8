/*
 * The constructors only pass through to their bases; Image alone keeps state, its picture name,
 * and notifies Property::Picture only when a different name is set.
 */
#include "forms/static_controls.h"

namespace bexel::forms {

Label::Label(Form& form, std::string name, int index) : CaptionedControl(form, std::move(name), index) {}

Frame::Frame(Form& form, std::string name, int index) : CaptionedControl(form, std::move(name), index) {}

Image::Image(Form& form, std::string name, int index) : Control(form, std::move(name), index) {}

void Image::SetPictureName(std::string name) {
  if (name == pictureName_) return;
  pictureName_ = std::move(name);
  Notify(Property::Picture);
}

}  // namespace bexel::forms
