#pragma once
// The member dialog: the inputs of one welded H-section member, the section list, the preview area
// and the exits (confirm, cancel, pick a section text on screen).
//
// The handlers are split by job: form1_layout.cpp (controls and their design-time state),
// form1_load.cpp (load, restore, unload), form1_exits.cpp (confirm, cancel, close box, pick on
// screen), form1_types.cpp (the type switch), form1_options.cpp (check boxes and the rules
// between inputs), form1_spec.cpp (section texts and the section list), form1_preview.cpp (redraw and
// error banner), form1_preview_inputs.cpp (what the preview draws, read from the inputs),
// form1_view.cpp (zoom, pan, the wheel and the topmost start), form1_keys.cpp (key filters and
// the label exchanges), form1_controls.cpp (control access and the adapter the checks read).
//
// The decisions live in the logic files of this folder (checks, section texts, records, names,
// restore rules, key filters); the dialog only moves values between them and its controls.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "forms/forms.h"
#include "host/interfaces/collections.h"
#include "member/geometry/elevation.h"
#include "member/restore_rules.h"
#include "member/settings_record.h"
#include "member/spec_set.h"
#include "preview/outline_cache.h"
#include "preview/view_state.h"

namespace bexel::member {

inline constexpr std::string_view kForm1Caption = "Trabex V1.0";
inline constexpr std::string_view kForm1MessageTitle = "Trabex";
// The named selection set through which the drawing's texts are read into the section list.
inline constexpr std::string_view kSpecSelectionSet = "qad#%hg";
// The title of the box that reports a failure while the error banner is drawn.
inline constexpr std::string_view kBannerFailureTitle = "请完善参数";

class Form1 : public forms::Dialog {
 public:
  explicit Form1(forms::Ui& ui);
  ~Form1() override;

  // Applies a section text ("H400~300x200x6x10/12") to the section inputs and redraws;
  // loads the dialog first when needed. A text with fewer than four parts raises the
  // subscript error before any input changes. Returns true when it ran to its end.
  bool JiShiGX(std::string_view s);
  // Checks the inputs and redraws the preview, or shows the first failure as a banner.
  void YuLan();

  bool SpecSetContains(std::string_view text) const { return specs_.Contains(text); }
  int MemberType() const { return mMemberType; }
  const LastNames& LastMemberNames() const { return mLastName; }
  bool IsReady() const { return mReady; }
  // The preview's zoom and pan, reset when the dialog loads.
  const preview::ViewState& View() const { return view_; }
  // The construction points of the member the preview last drew (none before the first
  // complete drawing, and none after a failed check).
  std::vector<NamedPoint> ReportedPoints() const override;

  // One column of the type table (form1_types.cpp).
  struct TypeRules;

 protected:
  void OnLoad() override;
  void OnActivate() override;
  void OnQueryUnload(forms::UnloadMode mode, bool& cancel) override;
  void OnUnload(bool& cancel) override;
  void OnMouseWheel(const forms::WheelEvent& event) override;

 private:
  class Inputs;

  // form1_layout.cpp
  void CreateControls();
  void SetInitialValues();
  void SetDesignState();

  // form1_controls.cpp
  // Focus moves only while the dialog is ready, so that the redraws in the middle of a
  // handler that rewrites several inputs leave the focus alone.
  bool FocusMovesAllowed() const override { return mReady; }

  // form1_load.cpp
  void ReadDataFile();
  void ApplyRestorePlan(const std::vector<RestoreStep>& plan);
  void ApplyMissingFileDefaults();
  void ApplyUnusableRecordDefaults();
  void PrepareSpecSelection();
  void SizeDropDowns();

  // form1_exits.cpp
  void WireExits();
  void Confirm();
  void SaveDataFile(const MemberSettings& settings);

  // form1_types.cpp
  void SwitchType(int type);
  void ApplyTypeRules(int type);
  void ApplySectionRules(const TypeRules& rules);
  void ApplySlopeRules(const TypeRules& rules);
  void ApplyEndPlateRules(const TypeRules& rules);
  void ApplyJointRules(const TypeRules& rules);

  // form1_options.cpp
  void WireOptions();
  void WireCheckBox(std::string_view name, std::function<void()> rule);
  void SecondValueRule(std::string_view checkBox, std::string_view input);
  void AngleCheckRule();
  void SlopeTextRule();
  void LeftJointRule();
  void RightJointRule();
  void EndTwoRule();
  void DetailRule();
  void ThicknessRule(int end);
  bool SlopeIsStandard() const;
  bool AnyJointChecked() const;

  // form1_spec.cpp
  void WireSpecSet();
  void PickSpec();
  void AddSpec();
  void DeleteSpec();
  void ListMouseUp(const forms::MouseEvent& event);
  void ReadSpecsFromDrawing();
  std::shared_ptr<host::SelectionSet> SpecSelection();
  // Shows the section list in the list with `selected` selected, without firing the list's Click.
  void ShowSpecSet(int selected);
  void SelectListQuietly(int index);
  // The list's selection and buttons after a redraw that found the section text `section text` valid.
  void SyncSpecList(const std::string& spec);

  // form1_preview.cpp
  void Redraw();
  void ShowPreviewError(std::string_view firstLine, std::string_view secondLine, forms::Control& offender);
  void DrawBanner(std::string_view firstLine, std::string_view secondLine);
  void ScaleAsPreview();
  void ClearPicture();
  // The member's elevation, weights and text outlines; false when a text outline failed (the
  // host's message was shown) and the redraw stops where it stands.
  void DrawMember();
  void EnableAfterRedraw();
  std::string CurrentSpecText() const;

  // form1_view.cpp
  void WireView();
  forms::PictureBox& Pic() const { return Get<forms::PictureBox>("Pic"); }
  void ScrollBarZoom();
  void RestoreFittedView();
  void WheelZoom(const forms::WheelEvent& event);
  void StartPan(const forms::MouseEvent& event);
  void Pan(const forms::MouseEvent& event);
  void EndPan(const forms::MouseEvent& event);
  // The dialog is topmost from the end of loading until the first tick of Timer1: it comes up
  // above the host's window once and then behaves like an ordinary window.
  void EndTopMost();
  // A redraw for a new zoom or pan: the weights stay as they are.
  void ViewOnlyYuLan();
  // Moves the zoom bar without its Change zooming again.
  void SetScrollValueQuietly(int value);

  // form1_keys.cpp
  void WireKeys();
  void CapitaliseSpecName();
  void WireExchanges();
  void ExchangeTexts(std::string_view first, std::string_view second);
  void ExchangeStiffeners();
  void ExchangeHeights();

  int mMemberType = 0;
  LastNames mLastName;
  bool mReady = false;

  SpecSet specs_;
  preview::ViewState view_;
  preview::PreviewOutlines outlines_;
  member::NamedPoints previewPoints_;
  bool redrawPassed_ = false;
  std::shared_ptr<host::SelectionSet> specSelection_;
  std::unique_ptr<Inputs> inputs_;
};

}  // namespace bexel::member
