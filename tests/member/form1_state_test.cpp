// The dialog's state after a run of user actions: what a type keeps from the type before it, a
// section text applied to a gable column, the slope dimension after the slope box is checked again,
// reading the drawing's section texts into a full set, and a stored record with a bad type.
#include <algorithm>
#include <string>
#include <vector>

#include "common/data_file.h"
#include "common/text_ops.h"
#include "forms/display_list.h"
#include "host/interfaces/collections.h"
#include "member/form1_fixture.h"
#include "member/member_types.h"
#include "member/settings_record.h"
#include "session/session.h"

namespace bexel::member::testing {
namespace {

constexpr forms::Color kWhite = forms::Color::Rgb(255, 255, 255);

// The extent of the white outline the preview drew, in the picture's units.
struct Extent {
  double width = 0, height = 0;
};

Extent WhiteOutline(const forms::PictureBox& pic) {
  double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
  for (const forms::DisplayItem& item : pic.Display().items) {
    const auto* line = std::get_if<forms::LineShape>(&item.shape);
    if (line == nullptr || line->color != kWhite) continue;
    for (Point p : {line->from, line->to}) {
      x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
      y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
  }
  return {x1 - x0, y1 - y0};
}

TEST_F(Form1Test, AGableColumnTakesTheDirectionOfTheSlopeItKeeps) {
  struct Case {
    const char* what;
    bool flatBeamFirst;  // else straight from the opening column at "90度"
    bool upright;
  };
  // clang-format off
  const Case cases[] = {
      {"after a column at 90度", false, true},
      {"after a flat beam", true, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open();
    if (c.flatBeamFirst) {
      user_->Click({"optType", kBeam});
      user_->Paste("cboAngle", "0");
    }
    user_->Click({"optType", kGableColumn});
    ASSERT_TRUE(Banner().empty());
    EXPECT_FALSE(Enabled("chkAngle"));
    const Extent outline = WhiteOutline(form_->Get<forms::PictureBox>("Pic"));
    EXPECT_EQ(outline.height > outline.width, c.upright) << outline.width << " x " << outline.height;
  }
}

TEST_F(Form1Test, AGableColumnHasOneDepthWidthAndFlangeWhateverSpecIsApplied) {
  Open();
  user_->Click({"optType", kGableColumn});
  // "屏幕选取" and a list entry both apply the section through JiShiGX.
  ASSERT_TRUE(form_->JiShiGX("H500~300x250/200x8x12/14"));
  for (const char* second : {"txtJieMian2", "txtWidth2", "txtYiHou2"}) EXPECT_FALSE(Enabled(second)) << second;
  EXPECT_TRUE(Checked("chkJieMian"));  // the box keeps its value
  EXPECT_EQ(Text("txtGuiGe"), "H500x250x8x12");
  EXPECT_TRUE(Banner().empty());

  // Any later redraw leaves them unavailable too.
  user_->Paste("txtFuBanHou", "10");
  EXPECT_FALSE(Enabled("txtJieMian2"));
  EXPECT_EQ(Text("txtGuiGe"), "H500x250x10x12");

  // Back to a beam the inputs follow their boxes again.
  user_->Click({"optType", kBeam});
  for (const char* second : {"txtJieMian2", "txtWidth2", "txtYiHou2"}) EXPECT_TRUE(Enabled(second)) << second;
}

// A beam keeps the connection boxes of the column before it (chkYouJie stays 1), unavailable;
// they are no connections of the beam and take nothing from its slope dimension.
TEST_F(Form1Test, OnlyAnOfferedConnectionTakesTheSlopeDimensionAway) {
  Open();
  ASSERT_TRUE(Checked("chkYouJie"));
  user_->Click({"optType", kBeam});
  ASSERT_FALSE(Enabled("chkYouJie"));
  ASSERT_TRUE(Checked("chkYouJie"));
  user_->Click("chkAngle");
  user_->Click("chkAngle");
  ASSERT_TRUE(Checked("chkAngle"));
  EXPECT_TRUE(Enabled("chkDimPoDu"));
  user_->Click("chkDimPoDu");
  user_->Click("cmdOk");
  const std::vector<std::string> result = SplitText(session::Session().gResult, kFieldSeparator);
  ASSERT_EQ(result.size(), kResultFieldCount);
  EXPECT_EQ(result[57], "1");

  // A column's connection does take it away.
  Open();
  user_->Click({"optType", kColumnBeam});
  user_->Click({"optType", kColumn});
  user_->Click("chkAngle");
  user_->Paste("cboAngle", "10");  // refused by the column's check, but the rule still runs
  user_->Click("chkAngle");
  user_->Click("chkAngle");
  EXPECT_FALSE(Enabled("chkDimPoDu"));
}

TEST_F(Form1Test, ReadingTheDrawingCutsTheSetOnceAfterAllItsTexts) {
  std::vector<std::string> stored;
  for (int i = 0; i < 20; ++i) stored.push_back("H" + std::to_string(300 + i) + "x200x6x8");
  std::string line;
  for (const std::string& s : stored) line += (line.empty() ? "" : std::string(1, kFieldSeparator)) + s;
  WriteDataFile(JoinSettings(FreshRecord()), line);
  Open();
  ASSERT_EQ(ListEntries(), stored);
  // A new section text, then the oldest entry of the set: the oldest is already there and is not
  // added again; the one cut makes room for the new section text.
  auto space = session::Doc().ModelSpace();
  space->AddText("H600x250x8x10", {0, 0, 0}, 100);
  space->AddText(stored.back(), {0, 500, 0}, 100);
  user_->Click("cmdRead");

  std::vector<std::string> expected = stored;
  expected.insert(expected.begin(), "H600x250x8x10");
  expected.pop_back();
  EXPECT_EQ(ListEntries(), expected);
}

TEST_F(Form1Test, AStoredRecordWithoutAMemberTypeIsReportedAndTheLoadStops) {
  for (const char* type : {"4", "x"}) {
    SCOPED_TRACE(type);
    MemberSettings stored = FreshRecord();
    stored[kMemberType] = type;
    WriteDataFile(JoinSettings(stored), "H300x200x6x8");
    const std::size_t before = ui_.Messages().size();
    Open();
    ASSERT_EQ(ui_.Messages().size(), before + 1);
    EXPECT_EQ(ui_.Messages().back().text, std::string("上次保存的构件类型“") + type + "”无效，应为0～3。");
    EXPECT_TRUE(ListEntries().empty());       // the section list is not read
    EXPECT_EQ(DataFile().size(), 2u);         // the file is kept
    EXPECT_EQ(form_->MemberType(), kColumn);  // the dialog opens as without a file
    EXPECT_TRUE(Banner().empty());
  }
}

}  // namespace
}  // namespace bexel::member::testing
