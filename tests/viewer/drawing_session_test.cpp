// The drawing window's session without the window: the command line runs the table's commands
// by full and short name and repeats on an empty line, UNDO restores the drawing exactly, and
// the drawing's files and unsaved changes are handled.
#include <gtest/gtest.h>

#include <algorithm>

#include "forms/scripted_ui.h"
#include "forms/user.h"
#include "host/embedded/dxf_writer.h"
#include "plugin/module_state.h"
#include "script/scripted_picker.h"
#include "support/temp_root.h"
#include "viewer/drawing_session.h"

namespace bexel::viewer {
namespace {

class CountingShell : public SessionShell {
 public:
  void ZoomExtents() override { ++zooms; }
  std::optional<std::filesystem::path> AskOpenFile() override { return std::nullopt; }
  std::optional<std::filesystem::path> AskSaveFile(const std::filesystem::path&) override { return saveTo; }
  int zooms = 0;
  std::optional<std::filesystem::path> saveTo;
};

class DrawingSessionTest : public ::testing::Test {
 protected:
  DrawingSessionTest() { plugin::ResetModuleState(); }
  ~DrawingSessionTest() override { plugin::ResetModuleState(); }

  std::string Text() { return host::embedded::DxfText(*session_.document().drawing()); }
  long Count() { return session_.document().ModelSpace()->Count(); }
  bool Printed(const std::string& line) {
    const auto& printed = picker_.Printed();
    return std::find(printed.begin(), printed.end(), line) != printed.end();
  }
  // The member dialog confirmed as it opens: a column drawn as one block at the picked point.
  void ConfirmMember(Point at) {
    ui_.AddScript([](forms::User& user) { user.Click("cmdOk"); });
    picker_.AddPoint(at);
  }

  bexel::testing::TempRoot root_;
  forms::ScriptedUi ui_;
  script::ScriptedPicker picker_;
  CountingShell shell_;
  DrawingSession session_{ui_, picker_, shell_};
};

TEST_F(DrawingSessionTest, RunsCommandsByNameAndAliasAndRepeatsOnAnEmptyLine) {
  ConfirmMember({1000, 500});
  session_.Execute("tb");
  EXPECT_EQ(Count(), 1);
  EXPECT_TRUE(session_.Modified());
  EXPECT_TRUE(Printed("构件已绘制"));

  ConfirmMember({5000, 500});
  session_.Execute("");  // Enter on an empty line: TB again
  EXPECT_EQ(Count(), 2);

  // DH (deltbs) picks the first member, then Enter ends the picking.
  picker_.AddPoint({1000, 500});
  picker_.AddCancel();
  session_.Execute("DH");
  EXPECT_EQ(Count(), 1);
  EXPECT_EQ(picker_.Prompts().back(), "选择H钢构件（回车结束）");

  session_.Execute("ZOOM E");
  EXPECT_EQ(shell_.zooms, 1);
  session_.Execute("NoSuchCommand");
  EXPECT_FALSE(session_.Running());
  EXPECT_NE(picker_.Printed().back().find("NoSuchCommand"), std::string::npos) << picker_.Printed().back();
  EXPECT_EQ(picker_.Pending(), 0u);
}

TEST_F(DrawingSessionTest, UndoRestoresTheDrawingExactlyOneCommandAtATime) {
  const std::string empty = Text();
  EXPECT_FALSE(session_.Modified());
  ConfirmMember({1000, 500});
  session_.Execute("TB");
  const std::string one = Text();
  ConfirmMember({5000, 500});
  session_.Execute("Trabex");
  ASSERT_EQ(Count(), 2);

  session_.Execute("UNDO");
  EXPECT_EQ(Text(), one);
  session_.Execute("U");
  EXPECT_EQ(Text(), empty);
  EXPECT_EQ(Count(), 0);
  session_.Execute("U");
  EXPECT_TRUE(Printed("没有可放弃的命令"));

  // A command that changed nothing is no step: the undo after it undoes the one before. The
  // member dialog's preview takes handles and gives the entities back: no change either.
  ConfirmMember({1000, 500});
  session_.Execute("TB");
  const std::string drawn = Text();
  ui_.AddScript([](forms::User& user) { user.Click("cmdCancel"); });
  session_.Execute("DK");
  ui_.AddScript([](forms::User& user) { user.Click("cmdOk"); });
  picker_.AddCancel();
  session_.Execute("TB");
  EXPECT_EQ(Count(), 1);
  session_.Execute("UNDO");
  EXPECT_EQ(Text(), empty);
  EXPECT_NE(drawn, empty);
}

TEST_F(DrawingSessionTest, SavesOpensAndAsksBeforeDroppingChanges) {
  const auto file = root_.path() / "frame.dxf";
  ConfirmMember({1000, 500});
  session_.Execute("TB");
  session_.Execute("SAVEAS " + file.string());
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_FALSE(session_.Modified());
  EXPECT_EQ(session_.document().Name(), "frame.dxf");
  EXPECT_NE(session_.Title().find("frame.dxf"), std::string::npos);

  // NEW with unsaved changes asks; Cancel keeps the drawing, No drops the changes.
  ConfirmMember({5000, 500});
  session_.Execute("TB");
  ui_.AddAnswer(forms::MessageResult::Cancel);
  session_.Execute("NEW");
  EXPECT_EQ(Count(), 2);
  ui_.AddAnswer(forms::MessageResult::No);
  session_.Execute("NEW");
  EXPECT_EQ(Count(), 0);
  EXPECT_EQ(ui_.Messages().size(), 2u);
  EXPECT_EQ(ui_.Messages()[0].text, "是否将改动保存到“frame.dxf”？");

  session_.Execute("OPEN " + file.string());
  EXPECT_EQ(Count(), 1) << "the saved drawing, without the unsaved member";
  EXPECT_FALSE(session_.Modified());
  session_.Execute("OPEN " + (root_.path() / "missing.dxf").string());
  EXPECT_EQ(session_.document().Name(), "frame.dxf");
  EXPECT_NE(picker_.Printed().back().find("无法打开图形"), std::string::npos);

  // Yes saves before the drawing goes.
  ConfirmMember({9000, 500});
  session_.Execute("TB");
  ui_.AddAnswer(forms::MessageResult::Yes);
  EXPECT_TRUE(session_.ConfirmDiscard());
  session_.Execute("OPEN " + file.string());
  EXPECT_EQ(Count(), 2);
}

TEST_F(DrawingSessionTest, TheSceneIsRebuiltWhenTheDrawingChangesAndKeepsLayersSwitchedOff) {
  bool changed = false;
  session_.CurrentScene(&changed);
  EXPECT_TRUE(changed);
  session_.CurrentScene(&changed);
  EXPECT_FALSE(changed);
  const auto layer = *session_.CurrentScene().LayerIndex("H-构件");
  session_.SetLayerOn(layer, false);
  session_.document().ModelSpace()->AddLine({0, 0, 0}, {10, 0, 0});  // as a dialog's preview draws
  const Scene& scene = session_.CurrentScene(&changed);
  EXPECT_TRUE(changed);
  EXPECT_EQ(scene.entities.size(), 1u);
  EXPECT_FALSE(scene.layers[layer].on);
}

TEST_F(DrawingSessionTest, AChangedPropertyRebuildsTheSceneAndEveryChangeIsNoticed) {
  int notices = 0;
  session_.SetChangeNotice([&notices] { ++notices; });
  auto line = session_.document().ModelSpace()->AddLine({0, 0, 0}, {10, 0, 0});
  EXPECT_EQ(notices, 1);
  bool changed = false;
  session_.CurrentScene(&changed);
  EXPECT_TRUE(changed);
  line->SetColor(1);  // the same entities and handles: only the revision tells
  EXPECT_EQ(notices, 2);
  session_.CurrentScene(&changed);
  EXPECT_TRUE(changed);
  session_.CurrentScene(&changed);
  EXPECT_FALSE(changed);

  // The notice follows the drawing shown: a new one notices, the one before no longer does.
  const auto before = session_.document().drawing();
  session_.Execute("NEW");
  notices = 0;
  session_.document().ModelSpace()->AddLine({0, 0, 0}, {5, 5, 0});
  EXPECT_EQ(notices, 1);
  before->NoteChange();
  EXPECT_EQ(notices, 1);
}

}  // namespace
}  // namespace bexel::viewer
