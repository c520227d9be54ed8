// The view of the member preview: zoom with the scroll bar or the wheel (about the pointer),
// pan by dragging, restore the fitted view (button, menu item, double click), and the timer
// that ends the dialog's topmost start. These redraws leave the weights as they are, and only
// act while the preview shows a member (HSrScale enabled), not the error banner.
#include <cstdint>

#include "member/form1.h"
#include "member/geometry/member_fit.h"

namespace bexel::member {

void Form1::WireView() {
  auto& bar = Get<forms::HScrollBar>("HSrScale");
  bar.OnChange = Handler([this] { ScrollBarZoom(); });
  bar.OnScroll = Handler([this] { ScrollBarZoom(); });
  Get<forms::CommandButton>("cmdZoom").OnClick = Handler([this] { RestoreFittedView(); });
  Get<forms::MenuItem>("mnuZoom").OnClick = Handler([this] { Get<forms::CommandButton>("cmdZoom").Press(); });
  auto& pic = Pic();
  pic.OnDblClick = Handler([this] { RestoreFittedView(); });
  pic.OnMouseDown = [this](const forms::MouseEvent& event) { Trapped([&] { StartPan(event); }); };
  pic.OnMouseMove = [this](const forms::MouseEvent& event) { Trapped([&] { Pan(event); }); };
  pic.OnMouseUp = [this](const forms::MouseEvent& event) { Trapped([&] { EndPan(event); }); };
  Get<forms::Timer>("Timer1").OnTimer = Handler([this] { EndTopMost(); });
}

void Form1::ViewOnlyYuLan() {
  view_.ViewOnlyRedraw = true;
  YuLan();
  view_.ViewOnlyRedraw = false;
}

void Form1::SetScrollValueQuietly(int value) {
  view_.ScrollSyncEnabled = false;
  Get<forms::HScrollBar>("HSrScale").SetValue(value);
  view_.ScrollSyncEnabled = true;
}

void Form1::ScrollBarZoom() {
  if (!view_.ScrollSyncEnabled) return;
  const auto& bar = Get<forms::HScrollBar>("HSrScale");
  preview::ScrollZoom(view_, bar.Value(), bar.Max());
  SetAvailable("cmdZoom", view_.ViewScale != 1.0f);
  ViewOnlyYuLan();
}

void Form1::RestoreFittedView() {
  preview::RestoreView(view_);
  SetScrollValueQuietly(preview::RestoredScrollValue(Get<forms::HScrollBar>("HSrScale").Max()));
  SetAvailable("cmdZoom", false);
  ViewOnlyYuLan();
}

// The wheel reaches the dialog wherever the pointer is; it zooms only over the picture. Like
// the window hook it stands for, it swallows its own failures.
void Form1::OnMouseWheel(const forms::WheelEvent& event) {
  try {
    WheelZoom(event);
  } catch (const forms::UiScriptError&) {
    throw;
  } catch (...) {  // NOLINT(bugprone-empty-catch): a failed wheel step is dropped
  }
}

void Form1::WheelZoom(const forms::WheelEvent& event) {
  if (!Ctl("HSrScale").Enabled()) return;
  const forms::PictureBox& pic = Pic();
  const preview::WheelTurn turn{static_cast<double>(event.screenX), static_cast<double>(event.screenY), event.delta};
  if (!preview::WheelZoom(view_, turn, preview::PictureOnScreen(*this, pic), pic.ScaleWidth())) return;
  ViewOnlyYuLan();
  SetScrollValueQuietly(preview::ScrollValueFor(view_.ViewScale));
}

void Form1::StartPan(const forms::MouseEvent& event) {
  if (event.button == forms::kRightButton || !Ctl("HSrScale").Enabled()) return;
  preview::StartDrag(view_, event.x, event.y);
  Pic().SetMousePointer(forms::PointerShape::Custom);
}

void Form1::Pan(const forms::MouseEvent& event) {
  if (!Ctl("HSrScale").Enabled()) return;
  forms::PictureBox& pic = Pic();
  // The wheel goes to the window with the focus: moving over the picture brings it here.
  if (ActiveControl() != &pic) forms::TryFocus(pic);
  if ((event.button & ~forms::kRightButton) == 0) return;
  const std::int32_t limitLength = member::PanLimitLength(Checked("chkDingChang"), Txt("txtDingChang").Text());
  preview::DragTo(view_, event.x, event.y, pic.ScaleWidth(), limitLength);
  ViewOnlyYuLan();
}

void Form1::EndPan(const forms::MouseEvent& event) {
  Pic().SetMousePointer(forms::PointerShape::Default);
  if (event.button != forms::kRightButton) return;
  auto& restore = Get<forms::MenuItem>("mnuZoom");
  restore.SetEnabled(Ctl("cmdZoom").Enabled());
  PopupMenu(Get<forms::MenuItem>("mnuRight"));
}

void Form1::EndTopMost() {
  SetTopMost(false);
  Get<forms::Timer>("Timer1").SetEnabled(false);
}

}  // namespace bexel::member
