// The buttons that close the purlin dialog: pick the points, preview, confirm and cancel; the
// checks they run, the removal of an earlier preview, the layout drawn into model space, the
// settings and the result.
#include "common/numbers.h"
#include "forms/error_trap.h"
#include "purlin/checks.h"
#include "purlin/draw_layout.h"
#include "purlin/frm_qt.h"
#include "purlin/layout_rules.h"
#include "session/session.h"

namespace bexel::purlin {

void frmQT::WireExits() {
  Get<forms::CommandButton>("cmdGetPt").OnClick = [this] { PickPoints(); };
  Get<forms::CommandButton>("cmdYuLan").OnClick = [this] { Preview(); };
  Get<forms::CommandButton>("cmdOk").OnClick = [this] { Confirm(); };
  Get<forms::CommandButton>("cmdCancel").OnClick = [this] { Cancel(); };
}

bool frmQT::ChecksPass() {
  PurlinCheckContext context{*this, HasPoints(), mWallMode, mType, mLength};
  const std::optional<forms::CheckFailure> failure = FirstPurlinFailure(context);
  if (!failure) {
    if (!mWallMode) UpdateCount();
    return true;
  }
  if (failure->focus == "txtDt" && failure->focusIndex == 0) {
    // The first spacing takes the focus only, its text as it was.
    ui().Information(failure->Message(), MessageTitle());
    forms::TryFocus(Ctl("txtDt", 0));
  } else {
    ShowCheckFailure(*failure);
  }
  return false;
}

void frmQT::RemovePreview() { RemoveAbove(session::ModelSpace(), session::Session().gBaseCount); }

void frmQT::DrawPlates() { DrawLayout(session::ModelSpace(), LayOutPlates(CollectLayoutInput())); }

void frmQT::Answer(std::string_view code) { session::Session().gResult = PurlinResult(code, CollectSettings()); }

// A preview that cannot be removed is reported; the dialog still hands the pick back.
void frmQT::PickPoints() {
  Trapped([this] { RemovePreview(); });
  Answer(kPickPointsCode);
  Unload();
}

// A failure while the preview is drawn is reported, what was drawn of it removed, and the
// dialog closes with the result it had.
void frmQT::Preview() {
  bool checked = false;
  const bool drawn = forms::Trap(ui(), MessageTitle(), [&] {
    if (!ChecksPass()) return;
    checked = true;
    RemovePreview();
    DrawPlates();
    Answer(kPreviewCode);
  });
  if (drawn && !checked) return;
  if (!drawn) Trapped([this] { RemovePreview(); });
  Unload();
}

// A failure while the layout is drawn is reported and the dialog stays open; what was drawn
// goes with the next removal of the preview.
void frmQT::Confirm() {
  bool done = false;
  Trapped([&] {
    if (!ChecksPass()) return;
    RemovePreview();
    DrawPlates();
    Answer(kConfirmCode);
    done = true;
  });
  if (done) Unload();
}

void frmQT::Cancel() {
  Trapped([this] { RemovePreview(); });
  session::Session().gResult.clear();
  Unload();
}

PurlinSettings frmQT::CollectSettings() const {
  PurlinSettings s;
  s.type = mType;
  s.dimensions = Chk("chkDim").Value();
  s.textHeight = Txt("txtDimH").Text();
  s.start = mStart;
  s.end = mEnd;
  s.height = Txt("txtH").Text();
  s.firstDistance = Txt("txtD0").Text();
  s.spacing = Txt("txtD").Text();
  s.countCaption = Get<forms::Label>("lbBuZhi").Caption();
  for (int i = 0; i < kRowCount; ++i) {
    const auto at = static_cast<std::size_t>(i);
    s.facing[at] = Chk("chkFX", i).Value();
    s.rows[at] = Txt("txtDt", i).Text();
    s.sums[at] = Get<forms::Label>("lbLeiJi", i).Caption();
  }
  s.mirror = Chk("chkMirr").Value();
  return s;
}

LayoutInput frmQT::CollectLayoutInput() const {
  LayoutInput in;
  in.type = mType;
  in.wallMode = mWallMode;
  in.dimensions = Chk("chkDim").Value() == 1;
  in.textHeight = Txt("txtDimH").Text();
  in.referenceHeight = session::Session().gPurlinTextHeight;
  in.start = mStart;
  in.end = mEnd;
  in.angle = mAngle;
  in.height = Txt("txtH").Text();
  in.firstDistance = Txt("txtD0").Text();
  in.spacing = Txt("txtD").Text();
  in.count = mCount;
  for (int i = 0; i < kRowCount; ++i) {
    const auto at = static_cast<std::size_t>(i);
    in.facingUp[at] = Chk("chkFX", i).Value() == 1;
    in.rows[at] = Txt("txtDt", i).Text();
  }
  in.mirrored = Chk("chkMirr").Value() == 1;
  return in;
}

}  // namespace bexel::purlin
