#pragma once
// The bolt-hole dialog: the end plate, the section on it, the bolt and the row spacings of an
// end-plate splice; live spacing sums, overhangs and capacity figures; the confirmed layout as
// a BoltHoleRecord, kept in "Bexel_DK.dat".
//
// Files: frm_da_kong_layout.cpp (controls and design-time values), frm_da_kong_load.cpp (load
// and restore), frm_da_kong_handlers.cpp (joint type, position, stiffeners, change handlers and
// the live labels), frm_da_kong_confirm.cpp (confirm, cancel, help). The decisions live in the
// logic files of this folder; the dialog moves values between them and its controls.
#include <string>
#include <string_view>
#include <vector>

#include "boltholes/bolt_record.h"
#include "boltholes/capacity.h"
#include "forms/forms.h"

namespace bexel::boltholes {

class DaKongCheck;

inline constexpr std::string_view kDaKongCaption = "端板高强螺栓对接打孔";
// The pictures of the joint types, by joint type.
inline constexpr std::string_view kJointPictures[] = {"LIANGZHU", "LIANGL", "WUJI"};
// The title of the box that reports a failure inside the silent check.
inline constexpr std::string_view kSilentCheckTitle = "sD1sD2";

class frmDaKong : public forms::Dialog {
 public:
  explicit frmDaKong(forms::Ui& ui);

  // Runs the checks behind the capacity figures; fills UpperList and LowerList.
  bool SilentCheck();
  // Recomputes P, Nv, M0 and M1 from the inputs (nothing while loading).
  void RefreshCapacity();

  // The accepted spacings of the last check, joined by ",".
  const std::string& UpperList() const { return mUpperList; }
  const std::string& LowerList() const { return mLowerList; }
  bool Loading() const;

  // The checks read the spacing boxes on every keystroke: those come from the boxes at hand.
  std::string Text(std::string_view control, int index = forms::kNoIndex) const override;

 protected:
  void OnLoad() override;
  void OnQueryUnload(forms::UnloadMode mode, bool& cancel) override;

 private:
  // frm_da_kong_layout.cpp
  void CreateLayout();
  void SetDesignValues();

  // frm_da_kong_load.cpp
  void ApplyDefaults();
  void Restore(const BoltHoleRecord& record);
  void RestoreSpacings(std::string_view field, std::string_view group);

  // frm_da_kong_handlers.cpp
  void WireHandlers();
  void JointTypeClick(int index);
  void PositionClick(int index);
  void StiffenerClick();
  void PlateChange();
  void SectionChange();
  void SpacingChange(bool upper);
  void ShowSum(bool upper);
  void ShowOverhangs(int position);
  void ShowCapacity();
  int SelectedOption(std::string_view name) const;
  void PlaceUnitLabels(int moment);
  // The silent check on `check`, under its own error trap; keeps the lists.
  bool RunSilentCheck(DaKongCheck& check);

  // frm_da_kong_confirm.cpp
  void WireExits();
  void Confirm();
  BoltHoleRecord BuildRecord(const DaKongCheck& check) const;

  std::string mUpperList;
  std::string mLowerList;
  std::vector<forms::TextBox*> upperBoxes_;  // txtDJia(0..12)
  std::vector<forms::TextBox*> lowerBoxes_;  // txtDJian(0..12)
};

}  // namespace bexel::boltholes
