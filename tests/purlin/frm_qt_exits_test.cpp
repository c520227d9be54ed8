// QiangLin and the purlin dialog's buttons: the result codes with their settings, the preview
// drawn into model space and removed again, the released session, and failures while drawing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "frm_qt_fixture.h"
#include "host/embedded/document.h"
#include "plugin/cls_bexel.h"
#include "plugin/module_state.h"
#include "session/session.h"

namespace bexel::purlin::testing {
namespace {

using Script = std::function<void(forms::User&)>;

class QiangLinTest : public FrmQTTest {
 protected:
  QiangLinTest() : bexel_(ui_) { base_ = Entities(); }

  // Queues the script so that it acts on the dialog QiangLin shows, then runs the whole command
  // against the fixture's session. The default text height of 100 matches the gPurlinTextHeight
  // the fixture sets.
  std::string Call(const std::string& settings, Script script, double textHeight = 100) {
    ui_.AddScript(std::move(script));
    return bexel_.QiangLin(app_, textHeight, settings, base_);
  }
  // Takes the settings part of a result so it can be handed to the next Call, the way the loader
  // hands the dialog's settings back.
  static std::string Settings(const std::string& result) { return SplitPurlinResult(result)->settings; }
  // Saves the drawing as DXF and reads the raw bytes, so a drawing can be compared with an earlier
  // one byte for byte.
  std::string Bytes() {
    const auto file = root_.path() / "drawing.dxf";
    std::dynamic_pointer_cast<host::embedded::DocumentImpl>(app_->ActiveDocument())->SaveAs(file);
    std::ifstream in(file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    // The handle seed moves on with every entity made, deleted or not.
    const std::size_t seed = bytes.find("$HANDSEED\r\n  5\r\n");
    // The search for the line end starts one character into the value line, past the 16 characters
    // of the name and group-code lines, so the erase removes the name, the group code and the
    // seed's value together.
    if (seed != std::string::npos) bytes.erase(seed, bytes.find("\r\n", seed + 17) - seed);
    return bytes;
  }

  // Built on the fixture's UI so that the form QiangLin creates is driven by the queued scripts.
  plugin::clsBexel bexel_;
  // Model-space entity count taken once the fixture has prepared the drawing; the tests state
  // every later count relative to it.
  long base_ = 0;
};

const Script kPreview = [](forms::User& u) { u.Click("cmdYuLan"); };
const Script kConfirm = [](forms::User& u) { u.Click("cmdOk"); };
const Script kCancel = [](forms::User& u) { u.Click("cmdCancel"); };

// A pick hands back code 1 with the spacing entered so far (field 9). The session keeps only the
// result and releases the application and model space.
TEST_F(QiangLinTest, PickAnswersCodeOneAndReleasesTheSession) {
  const std::string result = Call("", [](forms::User& u) {
    u.Paste("txtD", "1800");
    u.Click("cmdGetPt");
  });
  const auto split = SplitPurlinResult(result);
  ASSERT_TRUE(split);
  EXPECT_EQ(split->code, "1");
  const auto fields = PurlinFields(split->settings);
  ASSERT_TRUE(fields);
  EXPECT_EQ((*fields)[9], "1800");
  EXPECT_EQ(session::Session().gResult, result);
  EXPECT_FALSE(session::Session().gApp);
  EXPECT_FALSE(session::Session().gModelSpace);
  EXPECT_EQ(session::Session().gBaseCount, base_);
  EXPECT_EQ(session::Session().gPurlinTextHeight, 100);
}

// Along the 9000 rafter, a first distance of 200 and a spacing of 1500 give 6 purlins, 6 plates
// and 6 dimensions, so 12 entities. At a spacing of 3000 there are 3 purlins with 9000 − 200 −
// 2·3000 = 2800 left over. The second preview replaces the first instead of adding to it, and
// confirming keeps that preview as the final layout.
TEST_F(QiangLinTest, PreviewTwiceKeepsOnePreviewAndConfirmLeavesOneLayout) {
  const std::string rafter = SettingsWith(0, {0, 0}, {9000, 0});
  std::string result = Call(rafter, kPreview);
  ASSERT_TRUE(result.starts_with("2|"));
  EXPECT_EQ(Entities(), base_ + 12);
  result = Call(Settings(result), [](forms::User& u) {
    u.Paste("txtD", "3000");
    u.Click("cmdYuLan");
  });
  ASSERT_TRUE(result.starts_with("2|"));
  EXPECT_EQ(Entities(), base_ + 6);  // 3 plates, 3 dimensions
  result = Call(Settings(result), kConfirm);
  ASSERT_TRUE(result.starts_with("3|"));
  EXPECT_EQ(Entities(), base_ + 6);
  EXPECT_EQ((*PurlinFields(Settings(result)))[10], "布墙檩3根,余2800。");
}

// The loop runs each way of leaving the dialog after a fresh preview. The drawing must return to
// its entity count and, after the loop, to its saved bytes apart from the handle seed.
TEST_F(QiangLinTest, CancelAndCloseBoxAfterAPreviewLeaveTheDrawingAsItWas) {
  const std::string before = Bytes();
  for (const Script& leave : {kCancel, Script([](forms::User& u) { u.Close(); })}) {
    const std::string preview = Call(SettingsWith(0, {0, 0}, {0, 6000}), kPreview);
    ASSERT_TRUE(preview.starts_with("2|"));
    EXPECT_EQ(Entities(), base_ + 12);
    EXPECT_EQ(Call(Settings(preview), leave), "");
    EXPECT_EQ(Entities(), base_);
  }
  EXPECT_TRUE(Bytes() == before);
}

// A text height of 0.4 makes the preview report the division-by-zero message. The command then
// answers with an empty result and leaves no entities behind.
TEST_F(QiangLinTest, ReferenceHeightZeroReportsAndRemovesThePreview) {
  EXPECT_EQ(Call(SettingsWith(0, {0, 0}, {9000, 0}), kPreview, 0.4), "");
  EXPECT_EQ(ui_.MessageTexts(), std::vector<std::string>{"除数为零"});
  EXPECT_EQ(Entities(), base_);
}

// Deleting the block that type 1 needs makes the preview fail with one message. Confirming with
// type 1 adds a second message and keeps the dialog open. After switching to type 0, confirming
// succeeds and draws 12 entities.
TEST_F(QiangLinTest, AMissingBlockStopsThePreviewAndConfirmKeepsTheDialogOpen) {
  app_->ActiveDocument()->Blocks()->Item("H-Z型钢200")->Delete();
  const std::string zRafter = SettingsWith(1, {0, 0}, {9000, 0});
  EXPECT_EQ(Call(zRafter, kPreview), "");
  ASSERT_EQ(ui_.Messages().size(), 1u);
  EXPECT_EQ(Entities(), base_);
  const std::string result = Call(zRafter, [](forms::User& u) {
    u.Click("cmdOk");
    EXPECT_TRUE(u.form().Visible());
    u.Click(forms::ControlRef("optType", 0));
    u.Click("cmdOk");
  });
  EXPECT_EQ(ui_.Messages().size(), 2u);
  ASSERT_TRUE(result.starts_with("3|"));
  EXPECT_EQ(Entities(), base_ + 12);
}

// The host window's position and size, scaled by 15 into the form's units, centre the dialog on
// it.
TEST_F(QiangLinTest, DialogIsCentredOnTheHostWindow) {
  Call("", [&](forms::User& u) {
    const forms::Form& form = u.form();
    EXPECT_EQ(form.Left(), 15 * app_->WindowLeft() + (15 * app_->Width() - form.Width()) / 2);
    EXPECT_EQ(form.Top(), 15 * app_->WindowTop() + (15 * app_->Height() - form.Height()) / 2);
    u.Click("cmdCancel");
  });
}

}  // namespace
}  // namespace bexel::purlin::testing
