// The live checks as the dialog shows them: the banner of the first failure, the focus on its
// control, and the buttons that wait for a valid member.
#include <algorithm>
#include <utility>
#include <vector>

#include "member/form1_fixture.h"
#include "member/member_types.h"

namespace bexel::member::testing {
namespace {

struct BannerCase {
  const char* what;
  int type;
  std::vector<std::pair<const char*, const char*>> pastes;  // in order
  std::vector<const char*> clicks;                          // after the pastes
  std::vector<std::string> banner;
  const char* focus;  // the active control afterwards
};

const std::vector<BannerCase>& Cases() {
  // clang-format off
  static const std::vector<BannerCase> cases = {
      {"a height below the range", kColumn, {{"txtJieMian1", "98"}}, {},
       {"请填写第一个截面高度,", "范围：99～2500之间的整数。"}, "txtJieMian1"},
      {"an empty spec name", kColumn, {{"txtGouJianName", ""}}, {}, {"请填写规格名,1～2个字母。"}, "txtGouJianName"},
      {"a wider flange moves the focus to the plate width", kColumn, {{"txtWidth1", "250"}}, {},
       {"端板1宽度要求不小于截面宽度1（250），", "且≤800，整数。"}, "txtKuanDu1"},
      {"end 2 of a column is its top plate", kColumn, {{"cboHouDu2", "7"}}, {},
       {"请填写顶板厚度,范围:8～50之间的整数，", "也可以为0,表示无端板。"}, "cboHouDu2"},
      {"end 2 of a beam is an end plate", kBeam, {{"cboHouDu2", "7"}}, {},
       {"请填写端板2厚度,范围:8～50之间的整数，", "也可以为0,表示无端板。"}, "cboHouDu2"},
      {"a column slope must be vertical", kColumn, {{"cboAngle", "10"}}, {}, {"柱子只能为“90度”或“270度”。"}, "cboAngle"},
      {"insets that leave less than 200", kBeam,
       {{"txtNeiShou1", "2000"}, {"txtNeiShou2", "2000"}, {"txtDingChang", "4000"}}, {},
       {"两个端板的内收长度过大,内收后,构件实际长度不能小", "于200。请调整端板1或端板2的内收长度。"}, "txtNeiShou1"},
      {"an unchecked box leaves its input unchecked", kColumn, {{"txtZiGaoJM", "100"}}, {"chkZiGaoJM"}, {},
       "chkZiGaoJM"},
      {"a checked box brings its input back into the checks", kColumn, {{"txtZiGaoJM", "100"}}, {},
       {"标注截面字高需要300～700之间的整数。"}, "txtZiGaoJM"},
      {"a disabled control cannot take the focus", kColumn, {}, {"chkYouJie"},
       {"类型为柱子时,左接和右接至少选中一个。"}, "chkYouJie"},
  };
  // clang-format on
  return cases;
}

TEST_F(Form1Test, AFailedCheckShowsItsBannerFocusesItsControlAndHoldsTheButtons) {
  for (const BannerCase& c : Cases()) {
    SCOPED_TRACE(c.what);
    Open();
    user_->Click({"optType", c.type});
    for (const auto& [control, text] : c.pastes) user_->Paste(control, text);
    for (const char* control : c.clicks) user_->Click(control);

    EXPECT_EQ(Banner(), c.banner);
    EXPECT_EQ(ActiveName(), c.focus);
    const bool failed = !c.banner.empty();
    for (const char* button : {"cmdOk", "HSrScale", "cmdAdd"}) EXPECT_EQ(Enabled(button), !failed) << button;
    EXPECT_FALSE(Enabled("cmdZoom"));
  }
}

TEST_F(Form1Test, TheFocusedControlGetsItsWholeTextSelectedUnlessTheUserIsTypingThere) {
  Open();
  user_->Paste("txtKuanDu2", "300");
  user_->Paste("txtWidth1", "250");
  const auto& plate = form_->Get<forms::TextBox>("txtKuanDu1");
  EXPECT_EQ(ActiveName(), "txtKuanDu1");
  EXPECT_EQ(plate.SelStart(), 0);
  EXPECT_EQ(plate.SelLength(), 3);
  const auto& pic = form_->Get<forms::PictureBox>("Pic");
  const auto band = forms::ShapesOf<forms::BoxShape>(pic.Display());
  ASSERT_EQ(band.size(), 1u);
  EXPECT_EQ(band[0].color, forms::Color::Rgb(49, 106, 197));
  for (const auto& line : forms::ShapesOf<forms::TextShape>(pic.Display())) {
    EXPECT_EQ(line.color, forms::Color::Rgb(255, 255, 255));
  }

  user_->Select("txtKuanDu1", 3, 0);
  user_->Type("txtKuanDu1", "\b\b\b25");  // "25" fails as well: the caret stays behind it
  EXPECT_EQ(Banner().at(0), "端板1宽度要求不小于截面宽度1（250），");
  EXPECT_EQ(plate.SelStart(), 2);
  EXPECT_EQ(plate.SelLength(), 0);

  user_->Type("txtKuanDu1", "0");
  EXPECT_TRUE(Banner().empty());
  EXPECT_TRUE(Enabled("cmdOk"));
  EXPECT_TRUE(Enabled("HSrScale"));
  EXPECT_EQ(pic.ForeColor(), forms::Color::Rgb(0, 255, 0));
  EXPECT_EQ(Text("txtGuiGe"), "H300~500x250x6x8");
}

// Where the banner's shapes land on the screen, in pixels from the picture's top-left corner.
struct BannerOnScreen {
  forms::PixelPoint bandTopLeft, bandBottomRight;
  std::vector<forms::PixelPoint> lines;  // the top-left corner of each line
};

BannerOnScreen BannerPixels(const forms::DisplayList& list) {
  BannerOnScreen seen;
  for (const forms::DisplayItem& item : list.items) {
    const forms::CoordinateSystem& system = list.systems.at(item.system);
    if (const auto* band = std::get_if<forms::BoxShape>(&item.shape)) {
      const forms::PixelPoint a = forms::ToPixels(system, band->corner);
      const forms::PixelPoint b = forms::ToPixels(system, band->opposite);
      seen.bandTopLeft = {std::min(a.x, b.x), std::min(a.y, b.y)};
      seen.bandBottomRight = {std::max(a.x, b.x), std::max(a.y, b.y)};
      seen.lines.clear();
    } else if (const auto* text = std::get_if<forms::TextShape>(&item.shape)) {
      seen.lines.push_back(forms::ToPixels(system, text->at));
    }
  }
  return seen;
}

// The banner of a failure looks the same whether or not the preview has drawn before: its two
// white lines lie inside the blue band. Before the first drawing the picture has its pixel
// units (y down); the band then takes the view the drawing would set, or the picture's pixels
// when the inputs give none.
TEST_F(Form1Test, TheBannerShowsItsLinesInsideTheBandAlsoOnTheFirstRedraw) {
  Open();
  user_->Paste("txtFuBanHou", "0");
  const BannerOnScreen afterDrawing = BannerPixels(form_->Get<forms::PictureBox>("Pic").Display());
  ASSERT_EQ(afterDrawing.lines.size(), 2u);

  struct FirstRedraw {
    const char* what;
    std::vector<std::pair<const char*, const char*>> texts;  // set before the dialog loads
    std::pair<const char*, const char*> fix;                 // a correction, if any
  };
  // clang-format off
  const FirstRedraw cases[] = {
      {"a web out of range", {{"txtFuBanHou", "0"}}, {"txtFuBanHou", "6"}},
      {"no dimensions at all: an empty view",
       {{"txtJieMian1", ""}, {"txtJieMian2", ""}, {"txtDingChang", ""}, {"txtShen1", ""},
        {"txtShen2", ""}, {"txtZuoShen", ""}, {"txtYouShen", ""}},
       {}},
      {"negative dimensions: a view that would mirror the banner",
       {{"txtJieMian1", "-999"}, {"txtJieMian2", "-999"}, {"txtDingChang", "-5000"},
        {"txtShen1", "-999"}, {"txtShen2", "-999"}},
       {}},
  };
  // clang-format on
  for (const FirstRedraw& c : cases) {
    SCOPED_TRACE(c.what);
    user_.reset();
    form_ = std::make_unique<Form1>(ui_);
    // The dialog's hold on redraws while inputs are rewritten: the first redraw comes as it loads.
    auto& hold = form_->Get<forms::CheckBox>("chkYouJie");
    hold.SetTag("1");
    for (const auto& [control, text] : c.texts) form_->Get<forms::EditControl>(control).SetText(text);
    hold.SetTag("");
    const std::size_t messages = ui_.Messages().size();
    form_->Show();
    EXPECT_EQ(ui_.Messages().size(), messages);  // no failure while the banner was drawn
    const auto& pic = form_->Get<forms::PictureBox>("Pic");
    EXPECT_EQ(Banner().size(), 2u);
    const BannerOnScreen first = BannerPixels(pic.Display());
    ASSERT_EQ(first.lines.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
      SCOPED_TRACE(i);
      const forms::PixelPoint top = first.lines[i];
      EXPECT_GE(top.x, first.bandTopLeft.x);
      EXPECT_GE(top.y, first.bandTopLeft.y);
      EXPECT_LE(top.y + forms::EmPixels(pic.TextFont()), first.bandBottomRight.y);
      EXPECT_NEAR(top.x, afterDrawing.lines[i].x, 1e-6);
      EXPECT_NEAR(top.y, afterDrawing.lines[i].y, 1e-6);
    }
    EXPECT_NEAR(first.bandTopLeft.y, afterDrawing.bandTopLeft.y, 1e-6);
    EXPECT_NEAR(first.bandBottomRight.y, afterDrawing.bandBottomRight.y, 1e-6);
    if (c.fix.first != nullptr) {  // the band's view is the one the drawing takes afterwards
      const double banded = pic.ScaleWidth();
      user_ = std::make_unique<forms::User>(*form_);
      user_->Paste(c.fix.first, c.fix.second);
      EXPECT_TRUE(Banner().empty());
      EXPECT_EQ(pic.ScaleWidth(), banded);
    }
  }
}

}  // namespace
}  // namespace bexel::member::testing
