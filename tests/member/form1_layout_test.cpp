// The dialog's layout, which the front ends take as it stands: every control lies inside its
// frame and the client area, and no two controls a user works with overlap.
#include <vector>

#include "member/form1_fixture.h"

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

TEST_F(Form1Test, ControlsStayInsideTheirFramesAndTheClientAreaWithoutOverlapping) {
  Open();
  const int clientWidth = form_->ScaleWidth() * forms::kTwipsPerPixel;
  const int clientHeight = form_->ScaleHeight() * forms::kTwipsPerPixel;
  const auto& pic = form_->Get<forms::PictureBox>("Pic");
  EXPECT_EQ(pic.PixelWidth(), 486);
  EXPECT_EQ(pic.PixelHeight(), 486);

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

}  // namespace
}  // namespace bexel::member::testing
