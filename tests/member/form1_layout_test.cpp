// The dialog's layout, which the front ends take as it stands: every control lies inside its
// frame and the client area with room for its caption, and no two controls a user works with
// overlap.
#include <cmath>
#include <string>
#include <vector>

#include "forms/text_metrics.h"
#include "member/form1_fixture.h"
#include "member/member_types.h"

namespace bexel::member::testing {
namespace {

struct Box {
  int left, top, right, bottom;
};

Box Absolute(const forms::Control& control) {
  Box box{control.Left(), control.Top(), control.Left() + control.Width(), control.Top() + control.Height()};
  for (const forms::Control* c = control.Container(); c != nullptr; c = c->Container()) {
    box.left += c->Left();
    box.right += c->Left();
    box.top += c->Top();
    box.bottom += c->Top();
  }
  return box;
}

bool Laid(const forms::Control& control) {
  switch (control.Kind()) {
    case forms::ControlKind::Timer:
    case forms::ControlKind::MenuItem: return false;
    default: return true;
  }
}

bool Interactive(const forms::Control& control) {
  return Laid(control) && control.Kind() != forms::ControlKind::Label && control.Kind() != forms::ControlKind::Frame;
}

// A caption as shown: "&&" is an ampersand, a single "&" marks the access key and is not shown.
std::string ShownCaption(const std::string& caption) {
  std::string shown;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    shown += caption[i];
  }
  return shown;
}

// The pixels a control needs beside its caption's text: the indicator and its gap for check
// boxes and option buttons, the raised border for buttons, the indent of a frame's title.
int CaptionMargin(forms::ControlKind kind) {
  switch (kind) {
    case forms::ControlKind::CheckBox:
    case forms::ControlKind::OptionButton: return 18;
    case forms::ControlKind::CommandButton:
    case forms::ControlKind::Frame: return 8;
    default: return 0;
  }
}

// The width in twips the control's caption needs, 0 for a control without one.
int CaptionWidth(const forms::Control& control) {
  const auto* captioned = dynamic_cast<const forms::CaptionedControl*>(&control);
  if (captioned == nullptr || captioned->Caption().empty()) return 0;
  const double text = forms::TextPixelWidth(forms::Font{}, ShownCaption(captioned->Caption()));
  return static_cast<int>(std::ceil(text + CaptionMargin(control.Kind()))) * forms::kTwipsPerPixel;
}

// Every type lays the dialog out in its own way (captions, the narrowed bottom connection box):
// each layout keeps its controls inside their frames and the client area, its captions within
// their controls, and the controls a user works with apart.
TEST_F(Form1Test, ControlsStayInsideTheirFramesAndTheClientAreaWithRoomForTheirCaptionsWithoutOverlapping) {
  Open();
  const int clientWidth = form_->ScaleWidth() * forms::kTwipsPerPixel;
  const int clientHeight = form_->ScaleHeight() * forms::kTwipsPerPixel;
  const auto& pic = form_->Get<forms::PictureBox>("Pic");
  EXPECT_EQ(pic.PixelWidth(), 486);
  EXPECT_EQ(pic.PixelHeight(), 486);

  for (const int type : {kBeam, kColumn, kColumnBeam, kGableColumn}) {
    SCOPED_TRACE(type);
    user_->Click({"optType", type});
    std::vector<const forms::Control*> interactive;
    for (const forms::Control* control : form_->Controls()) {
      if (!Laid(*control)) continue;
      SCOPED_TRACE(control->Id());
      const Box box = Absolute(*control);
      EXPECT_GE(box.left, 0);
      EXPECT_GE(box.top, 0);
      EXPECT_LE(box.right, clientWidth);
      EXPECT_LE(box.bottom, clientHeight);
      if (const forms::Control* frame = control->Container()) {
        EXPECT_LE(control->Left() + control->Width(), frame->Width());
        EXPECT_LE(control->Top() + control->Height(), frame->Height());
      }
      EXPECT_LE(CaptionWidth(*control), control->Width());
      if (Interactive(*control)) interactive.push_back(control);
    }
    for (std::size_t i = 0; i < interactive.size(); ++i) {
      for (std::size_t j = i + 1; j < interactive.size(); ++j) {
        const Box a = Absolute(*interactive[i]);
        const Box b = Absolute(*interactive[j]);
        const bool overlap = a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
        EXPECT_FALSE(overlap) << interactive[i]->Id() << " and " << interactive[j]->Id();
      }
    }
  }
}

}  // namespace
}  // namespace bexel::member::testing
