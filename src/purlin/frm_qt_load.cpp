// The life of the purlin dialog: construction, load (the restore from the settings the loader
// kept, or the design-time values), the close box and unload (the session is released).
#include "common/error.h"
#include "common/numbers.h"
#include "purlin/draw_layout.h"
#include "purlin/frm_qt.h"
#include "purlin/layout_rules.h"
#include "session/session.h"

namespace bexel::purlin {

frmQT::frmQT(forms::Ui& ui) : forms::Dialog(ui, "frmQT") {
  CreateDialogControls();
  SetDesignState();
  WireMode();
  WireRows();
  WireExits();
}

frmQT::~frmQT() = default;

void frmQT::OnLoad() {
  mLoaded = false;
  mAngle = 0;
  Trapped([this] {
    const std::optional<std::vector<std::string>> fields = PurlinFields(session::Session().gPurlinSet);
    if (fields) {
      Restore(*fields);
      return;
    }
    mAngle = static_cast<float>(kPi);
    DrawProfile();
    mLoaded = true;
  });
}

// Field by field, in the record's order; a field that cannot be read ends the restore there and
// leaves the handlers inactive.
void frmQT::Restore(const std::vector<std::string>& f) {
  const int type = IntegerPartField(f[0]);
  if (type < 0 || type > 2) Raise(ErrorNumber::SubscriptOutOfRange);
  mType = static_cast<std::int16_t>(type);
  Get<forms::OptionButton>("optType", type).SetValue(true);
  Chk("chkDim").SetValue(RoundedField(f[1]));
  Txt("txtDimH").SetText(f[2]);
  mStart = {NumberField(f[3]), NumberField(f[4])};
  mEnd = {NumberField(f[5]), NumberField(f[6])};
  Txt("txtH").SetText(f[7]);
  Txt("txtD0").SetText(f[8]);
  Txt("txtD").SetText(f[9]);
  Get<forms::Label>("lbBuZhi").SetCaption(f[10]);
  for (int i = 0; i < kRowCount; ++i) Chk("chkFX", i).SetValue(RoundedField(f[static_cast<std::size_t>(11 + i)]));
  for (int i = 0; i < kRowCount; ++i) Txt("txtDt", i).SetText(f[static_cast<std::size_t>(21 + i)]);
  for (int i = 0; i < kRowCount; ++i) Get<forms::Label>("lbLeiJi", i).SetCaption(f[static_cast<std::size_t>(31 + i)]);
  Chk("chkMirr").SetValue(RoundedField(f[41]));

  mWallMode = SelectsWallMode(mType == kTypeT, mStart, mEnd);
  mLength = WholeLength(mStart, mEnd);
  ShowPoints();
  mLoaded = true;
  TypeChanged(mType);
}

void frmQT::ShowPoints() {
  Get<forms::Label>("lbPt1").SetCaption(PointCaption("起点:", mStart));
  Get<forms::Label>("lbPt2").SetCaption(PointCaption("终点:", mEnd));
  Get<forms::Label>("lbLength").SetCaption("总长:" + std::to_string(mLength));
}

void frmQT::OnQueryUnload(forms::UnloadMode mode, bool& /*cancel*/) {
  if (mode != forms::UnloadMode::ControlMenu) return;
  // A preview that cannot be removed is reported; the window still closes as a cancel.
  Trapped([this] { RemovePreview(); });
  session::Session().gResult.clear();
}

void frmQT::OnUnload(bool& /*cancel*/) {
  session::SessionState& state = session::Session();
  state.gModelSpace.reset();
  state.gDoc.reset();
  state.gApp.reset();
}

}  // namespace bexel::purlin
