// The redraw of the member dialog: the live checks, then either the error banner of the first
// failure or a fresh picture with the section text written back, the section text list kept in step, the
// member drawn with its weights and text outlines, and the buttons that need a valid member.
#include <cmath>
#include <exception>

#include "common/error.h"
#include "common/numbers.h"
#include "member/form1.h"
#include "member/form1_inputs.h"
#include "member/form1_preview_inputs.h"
#include "member/geometry/member_fit.h"
#include "member/geometry/member_preview.h"
#include "member/live_checks.h"
#include "member/member_types.h"
#include "member/spec_text.h"

namespace bexel::member {
namespace {

constexpr forms::Color kPreviewGreen = forms::Color::Rgb(0, 255, 0);
constexpr forms::Color kBannerWhite = forms::Color::Rgb(255, 255, 255);
constexpr forms::Color kBannerBlue = forms::Color::Rgb(49, 106, 197);

}  // namespace

void Form1::YuLan() {
  // A type switch rewrites many inputs at once; it redraws once when it is done.
  if (!Chk("chkYouJie").Tag().empty()) return;
  Trapped([this] { Redraw(); });
}

void Form1::Redraw() {
  // A gable column has one depth, width and flange thickness. Applying a section text (a pick on
  // screen, a list entry) checks the second-value boxes, whose handlers offer the inputs again;
  // every redraw takes them away, so the checks, the section text and the member agree.
  if (mMemberType == kGableColumn) {
    for (const char* second : {"txtJieMian2", "txtWidth2", "txtYiHou2"}) SetAvailable(second, false);
  }
  if (const std::optional<CheckFailure> failure = FirstFailingLiveCheck(*inputs_)) {
    redrawPassed_ = false;
    previewPoints_ = {};
    ShowPreviewError(failure->firstLine, failure->secondLine, Ctl(failure->focus));
    return;
  }
  ClearPicture();
  const std::string spec = CurrentSpecText();
  Txt("txtGuiGe").SetText(spec);
  SyncSpecList(spec);
  redrawPassed_ = true;
  DrawMember();
  EnableAfterRedraw();
}

// A second value counts while its box is checked and its input is available: a gable column
// keeps the boxes' values but has no second depth, width or flange, so its section text names one
// depth, one width and one flange, like the member the preview draws.
std::string Form1::CurrentSpecText() const {
  const auto second = [this](std::string_view box, std::string_view input) {
    return Checked(box) && Ctl(input).Enabled();
  };
  SectionInputs section;
  section.name = Trim(Txt("txtGouJianName").Text());
  section.taperedDepth = second("chkJieMian", "txtJieMian2");
  section.height1 = Txt("txtJieMian1").Text();
  section.height2 = Txt("txtJieMian2").Text();
  section.twoWidths = second("chkWidth", "txtWidth2");
  section.width1 = Txt("txtWidth1").Text();
  section.width2 = Txt("txtWidth2").Text();
  section.web = Txt("txtFuBanHou").Text();
  section.twoFlanges = second("chkYiHou", "txtYiHou2");
  section.flange1 = Txt("txtYiHou1").Text();
  section.flange2 = Txt("txtYiHou2").Text();
  return BuildSpecText(section);
}

void Form1::ClearPicture() {
  auto& pic = Pic();
  if (pic.ForeColor() != kPreviewGreen) pic.SetForeColor(kPreviewGreen);
  pic.Cls();
}

void Form1::DrawMember() {
  const member::PreviewOutcome outcome = member::DrawMemberPreview(Pic(), PreviewInputsOf(*inputs_), view_, outlines_,
                                                                   preview::HostOutlines(ui(), MessageTitle()));
  previewPoints_ = outcome.points;
  if (outcome.weights) {
    Get<forms::Label>("lbMeiMi").SetCaption(outcome.weights->perMetre);
    Get<forms::Label>("lbDanJian").SetCaption(outcome.weights->single);
    Get<forms::Label>("lbZong").SetCaption(outcome.weights->all);
  }
}

std::vector<NamedPoint> Form1::ReportedPoints() const {
  std::vector<NamedPoint> points;
  for (const auto& [name, at] : previewPoints_.All()) points.push_back({name, at});
  return points;
}

void Form1::EnableAfterRedraw() {
  SetAvailable("cmdOk", true);
  SetAvailable("HSrScale", true);
  SetAvailable("cmdZoom", !view_.IsFitted());
}

void Form1::ShowPreviewError(std::string_view firstLine, std::string_view secondLine, forms::Control& offender) {
  for (const char* name : {"cmdOk", "HSrScale", "cmdZoom", "cmdAdd"}) SetAvailable(name, false);
  try {
    DrawBanner(firstLine, secondLine);
  } catch (const forms::UiScriptError&) {
    throw;
  } catch (...) {
    forms::ReportTrapped(ui(), kBannerFailureTitle, std::current_exception());
    return;
  }
  if (!mReady || ActiveControl() == &offender || !forms::TryFocus(offender)) return;
  if (offender.Kind() == forms::ControlKind::TextBox) forms::SelectWholeText(offender);
}

// A blue band over the picture's upper middle with the two lines in white, measured in the
// picture's units with y running upwards, as the preview sets them.
void Form1::DrawBanner(std::string_view firstLine, std::string_view secondLine) {
  auto& pic = Pic();
  if (pic.ScaleHeight() > 0) ScaleAsPreview();
  const double w = pic.TextWidth("1");
  const double sw = pic.ScaleWidth();
  const double sh = pic.ScaleHeight();
  const Point corner{w / 2, std::abs(sh) / 1.8 + 0.8 * w};
  pic.FilledBox(corner, Point{corner.x + sw - 1.1 * w, corner.y - 5.8 * w}, kBannerBlue);
  pic.SetForeColor(kBannerWhite);
  pic.SetCurrentX(w);
  pic.SetCurrentY(sh < 0 ? std::abs(sh) / 1.8 : std::abs(sh) / 2.2);
  pic.Print(firstLine);
  const double down = sh < 0 ? -1.0 : 1.0;
  pic.SetCurrentX(w);
  pic.SetCurrentY(pic.CurrentY() + down * w / 2);
  pic.Print(secondLine);
}

// Until the preview has drawn, the picture keeps its pixel units with y running down, and the
// band's formula would put the lines above the band. The picture takes the view the drawing
// would set for the current inputs, or its pixel size when they give none.
void Form1::ScaleAsPreview() {
  auto& pic = Pic();
  double n = 0;
  try {
    n = preview::FitViewSize(member::FitExtent(PreviewInputsOf(*inputs_).member), view_.ViewScale);
  } catch (const RuntimeError&) {  // an overflow: no view to take
  }
  if (n <= 0) n = pic.PixelWidth();
  pic.Scale({0, n}, {n, 0});
}

}  // namespace bexel::member
