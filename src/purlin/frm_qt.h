#pragma once
// The purlin and wall-girt gusset-plate dialog: the type, the purlin height, the dimension
// option, the two points picked on screen, the purlin group (first distance, spacing, count) and
// the wall-girt group (ten rows of facing, spacing and running sum, the mirror option), the
// profile preview, and the buttons that pick, preview, confirm and cancel.
//
// The handlers are split by job: frm_qt_layout.cpp (controls and their design-time state),
// frm_qt_load.cpp (load, restore from the settings, unload), frm_qt_mode.cpp (type, mode and the
// profile preview), frm_qt_rows.cpp (count, running sums, row images, keys, dimension option,
// help), frm_qt_exits.cpp (checks, the layout drawn into the drawing, the settings, the result).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/geometry.h"
#include "forms/forms.h"
#include "purlin/layout.h"
#include "purlin/settings_record.h"

namespace bexel::purlin {

inline constexpr std::string_view kQtCaption = "墙檩节板布置 V1.0";
inline constexpr std::string_view kQtMessageTitle = "Trabex";
inline constexpr std::string_view kHelpTitle = "Trabex V1.0";
inline constexpr std::string_view kHelpText =
    "可以通过起点终点位置,自动激活执行墙梁节板\r\n或檩条节板模块,墙梁节板模块从下往上方向排\r\n节板,"
    "檩条节板模块从高往低方向排节板！";
inline constexpr forms::Color kDialogGrey = forms::Color::Rgb(212, 208, 200);
inline constexpr forms::Color kBlack = forms::Color::Rgb(0, 0, 0);

class frmQT : public forms::Dialog {
 public:
  explicit frmQT(forms::Ui& ui);
  ~frmQT() override;

  // Dialog state, for the plug-in, the report and tests.
  int Type() const { return mType; }
  bool WallMode() const { return mWallMode; }
  bool IsLoaded() const { return mLoaded; }
  Point Start() const { return mStart; }
  Point End() const { return mEnd; }
  std::int32_t Length() const { return mLength; }
  float Angle() const { return mAngle; }
  std::int32_t Count() const { return mCount; }

  // The 42 settings as the controls hold them now.
  PurlinSettings CollectSettings() const;
  // What the layout reads from the controls.
  LayoutInput CollectLayoutInput() const;

 protected:
  void OnLoad() override;
  void OnQueryUnload(forms::UnloadMode mode, bool& cancel) override;
  void OnUnload(bool& cancel) override;

 private:
  // frm_qt_layout.cpp
  void CreateDialogControls();
  void SetDesignState();

  // frm_qt_load.cpp
  void Restore(const std::vector<std::string>& fields);
  void ShowPoints();

  // frm_qt_mode.cpp
  void WireMode();
  void TypeChanged(int index);
  void ShowMode();
  void UpdateAngle();
  void DrawProfile();

  // frm_qt_rows.cpp
  void WireRows();
  void UpdateCount();
  void CountOnEdit();
  void UpdateSums();
  void SetRowImage(int row);
  void MoveBetweenRows(int row, int& key);
  void SetPurlinGroup(bool available);
  void SetWallGroup(bool available);

  // frm_qt_exits.cpp
  void WireExits();
  bool ChecksPass();
  void RemovePreview();
  void DrawPlates();
  void Answer(std::string_view code);
  void PickPoints();
  void Preview();
  void Confirm();
  void Cancel();

  bool HasPoints() const;

  std::int16_t mType = 0;
  Point mStart;
  Point mEnd;
  std::int32_t mLength = 0;
  float mAngle = 0;
  std::int32_t mCount = 0;
  bool mWallMode = false;
  bool mLoaded = false;

  // The spacing boxes and their sum labels, found once: every keystroke in a box rewrites the sums.
  std::array<forms::TextBox*, kRowCount> rowBoxes_{};
  std::array<forms::Label*, kRowCount> sumLabels_{};
};

}  // namespace bexel::purlin
