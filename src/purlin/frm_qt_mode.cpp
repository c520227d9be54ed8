// The type, the mode the points select and the profile preview of purlin mode.
#include <cmath>

#include "common/numbers.h"
#include "common/text_ops.h"
#include "purlin/frm_qt.h"
#include "purlin/layout_rules.h"
#include "purlin/profile_preview.h"

namespace bexel::purlin {

// Clicks are ignored until mLoaded, so setting an option in SetDesignState or Restore does not
// fire TypeChanged; Restore calls it itself at the end.
void frmQT::WireMode() {
  for (int i = 0; i < 3; ++i) {
    Get<forms::OptionButton>("optType", i).OnClick = [this, i] {
      if (mLoaded) TypeChanged(i);
    };
  }
}

// The start label reads just the three-character "起点:" until a point is shown, so more characters
// means points exist.
bool frmQT::HasPoints() const { return Characters(Get<forms::Label>("lbPt1").Caption()).size() > 3; }

void frmQT::TypeChanged(int index) {
  mType = static_cast<std::int16_t>(index);
  // A T plate always means wall mode and has no height field.
  const bool plate = index == kTypeT;
  SetAvailable("lbH", !plate);
  SetAvailable("txtH", !plate);
  if (plate) {
    mWallMode = true;
    if (HasPoints()) {
      // The line is made vertical from its lower point and the length becomes |dy|:
      // (0,0)–(100,3000) becomes (0,0)–(0,3000), length 3000.
      const PlateLine line = VerticalFromLower(mStart, mEnd);
      mStart = line.start;
      mEnd = line.end;
      mLength = CLng(std::fabs(mEnd.y - mStart.y));
      ShowPoints();
    }
  }
  ShowMode();
}

void frmQT::ShowMode() {
  SetPurlinGroup(!mWallMode);
  SetWallGroup(mWallMode);
  auto& pic = Get<forms::PictureBox>("Pic");
  if (mWallMode) {
    for (int i = 0; i < kRowCount; ++i) SetRowImage(i);
    Get<forms::Label>("lbAngle").SetCaption(std::string(kWallAngleCaption));
    pic.Cls();
    pic.SetBackColor(kDialogGrey);
    Ctl("lbDi").SetBackColor(kBlack);
    return;
  }
  if (HasPoints()) {
    // Without points the previous mAngle is kept, which is π after a fresh load.
    mAngle = PurlinAngle(mStart, mEnd);
    Get<forms::Label>("lbAngle").SetCaption(AngleCaption(mAngle));
    UpdateCount();
  }
  pic.SetBackColor(kBlack);
  Ctl("lbDi").SetBackColor(kDialogGrey);
  DrawProfile();
}

void frmQT::DrawProfile() {
  auto& pic = Get<forms::PictureBox>("Pic");
  pic.Cls();
  for (const PreviewPath& path : ProfilePreview(mType, mAngle)) {
    for (std::size_t i = 1; i < path.points.size(); ++i) pic.Line(path.points[i - 1], path.points[i], path.colour);
  }
}

}  // namespace bexel::purlin
