// The member command on the embedded host: a scripted user confirms the dialog, the picks place
// the member, and the drawing receives it on its layers (or as one block).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>

#include "common/numbers.h"
#include "forms/scripted_ui.h"
#include "forms/user.h"
#include "host/embedded/application.h"
#include "loader/drawing_layers.h"
#include "loader/member_command.h"
#include "loader/member_parts.h"
#include "member/settings_record.h"
#include "plugin/module_state.h"
#include "script/scripted_picker.h"
#include "session/session.h"
#include "support/temp_root.h"

namespace bexel::loader {
namespace {

using Entities = std::vector<std::shared_ptr<host::Entity>>;

// Dialogs are scripted through ui_ and picks are queued on picker_, and each queue is used in the
// order it was filled. model space is read through app_.
class MemberCommandTest : public ::testing::Test {
 protected:
  // Module state is reset before the application starts and again on destruction, so no test
  // inherits state left by another.
  MemberCommandTest() {
    plugin::ResetModuleState();
    app_ = host::embedded::ApplicationImpl::Start();
  }
  ~MemberCommandTest() override { plugin::ResetModuleState(); }

  // Queues the script for the next form shown, then runs the whole command. Any picks must be
  // queued before this call.
  MemberCommandResult Run(std::function<void(forms::User&)> dialog) {
    ui_.AddScript(std::move(dialog));
    return RunMemberCommand(bexel_, app_, picker_);
  }
  // Model space is fetched again on each call and held in space_, so the returned reference stays
  // valid.
  host::ModelSpace& Space() {
    space_ = app_->ActiveDocument()->ModelSpace();
    return *space_;
  }
  static Entities Items(const host::EntityCollection& collection) {
    Entities items;
    for (long i = 0; i < collection.Count(); ++i) items.push_back(collection.Item(i));
    return items;
  }
  // The member's entities: those of its block when it made one.
  Entities MemberEntities(const MemberCommandResult& result) {
    // An empty block name means the entities went straight into model space.
    if (result.blockName.empty()) return Items(Space());
    return Items(*app_->ActiveDocument()->Blocks()->Item(result.blockName));
  }
  static std::map<std::string, int> CountByKind(const Entities& entities) {
    std::map<std::string, int> count;
    // Each key joins object name and layer, for example "AcDbLine H-构件", so one map checks kinds
    // and layers together.
    for (const auto& e : entities) ++count[e->ObjectName() + " " + e->Layer()];
    return count;
  }
  template <class T>
  static std::vector<std::shared_ptr<T>> OfKind(const Entities& entities) {
    std::vector<std::shared_ptr<T>> found;
    for (const auto& e : entities) {
      if (auto typed = std::dynamic_pointer_cast<T>(e)) found.push_back(typed);
    }
    return found;
  }

  bexel::testing::TempRoot root_;
  forms::ScriptedUi ui_;
  plugin::clsBexel bexel_{ui_};
  script::ScriptedPicker picker_;
  std::shared_ptr<host::embedded::ApplicationImpl> app_;
  std::shared_ptr<host::ModelSpace> space_;
};

// Only x and y are compared, but all three coordinates must be present.
void ExpectAt(const host::Coordinates& c, double x, double y) {
  ASSERT_EQ(c.size(), 3u);
  EXPECT_NEAR(c[0], x, 1e-6);
  EXPECT_NEAR(c[1], y, 1e-6);
}

TEST_F(MemberCommandTest, TheOpeningColumnBecomesOneBlockAtTheStartPoint) {
  // With the dialog's defaults a single start point is enough; the column's end follows from its
  // 5000 length.
  picker_.AddPoint({1000, 500});
  const MemberCommandResult result = Run([](forms::User& user) { user.Click("cmdOk"); });

  ASSERT_EQ(result.status, CommandStatus::Drawn) << (result.problems.empty() ? "" : result.problems[0]);
  ASSERT_EQ(result.fields.size(), member::kResultFieldCount);
  EXPECT_EQ(result.blockName, "H-构件1");
  EXPECT_EQ(result.entities, 1);
  // Model space holds only the block reference, inserted at the picked point; the member's
  // entities are inside the block.
  ASSERT_EQ(Space().Count(), 1);
  auto reference = std::dynamic_pointer_cast<host::BlockReference>(Space().Item(0));
  ASSERT_NE(reference, nullptr);
  EXPECT_EQ(reference->Name(), "H-构件1");
  ExpectAt(reference->InsertionPoint(), 1000, 500);

  const Entities inside = MemberEntities(result);
  const auto count = CountByKind(inside);
  EXPECT_GT(count.at("AcDbLine H-构件"), 0);
  EXPECT_GT(count.at("AcDbLine H-构件细线"), 0);
  EXPECT_EQ(count.at("AcDbPoint H-辅助线"), 2);
  EXPECT_EQ(count.at("AcDbText H-文字"), 1);
  // The three dimensions may be rotated or aligned, so the two kinds are counted together.
  EXPECT_EQ(count.at("AcDbRotatedDimension H_标注详") + count.at("AcDbAlignedDimension H_标注详"), 3);
  const auto points = OfKind<host::PointEntity>(inside);
  ExpectAt(points[0]->Coordinates(), 1000, 500);
  ExpectAt(points[1]->Coordinates(), 1000, 500 + 5000);  // a column at 90度, 5000 long
  const auto label = OfKind<host::Text>(inside)[0];
  EXPECT_EQ(label->TextString(), result.fields[0]);
  EXPECT_NEAR(label->Rotation(), std::numbers::pi / 2, 1e-12);  // along the column
  EXPECT_TRUE(ui_.Messages().empty());
  // The command releases the session's application handle when it ends.
  EXPECT_EQ(session::Session().gApp, nullptr);  // released
}

TEST_F(MemberCommandTest, ABeamWithoutBlockLiesInModelSpaceOnItsSlope) {
  picker_.AddPoint({0, 0});
  const MemberCommandResult result = Run([](forms::User& user) {
    // Option 0 picks a beam; clicking chkBlock turns off the block that is on by default.
    user.Click({"optType", 0});
    user.Click("chkBlock");
    user.Click("cmdOk");
  });
  ASSERT_EQ(result.status, CommandStatus::Drawn);
  EXPECT_TRUE(result.blockName.empty());
  EXPECT_EQ(result.fields[member::kSlope], "10");
  const Entities drawn = Items(Space());
  EXPECT_EQ(result.entities, static_cast<int>(drawn.size()));
  const auto points = OfKind<host::PointEntity>(drawn);
  ASSERT_EQ(points.size(), 2u);
  ExpectAt(points[1]->Coordinates(), 5000, 500);  // 5000 along X at 1 in 10
  const auto aligned = OfKind<host::DimAligned>(drawn);
  ASSERT_EQ(aligned.size(), 1u);
  // The aligned dimension measures along the slope: 5000 / cos(atan 0.1) ≈ 5024.9, while the
  // dimension scale stays 100.
  EXPECT_NEAR(aligned[0]->Measurement(), 5000 / std::cos(std::atan(0.1)), 1e-6);
  EXPECT_DOUBLE_EQ(aligned[0]->ScaleFactor(), 100);
  const auto texts = OfKind<host::Text>(drawn);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->Alignment(), host::kAlignmentMiddle);
  EXPECT_NEAR(texts[0]->Rotation(), std::atan(0.1), 1e-12);  // along the slope
  for (const auto& line : OfKind<host::Line>(drawn)) {
    EXPECT_TRUE(line->Layer() == "H-构件" || line->Layer() == "H-构件细线") << line->Layer();
  }
}

// Clicking chkDingChang turns the fixed length off, so the end point is picked. The first end,
// sqrt(120² + 150²) ≈ 192 from the start, is below the 200 minimum and is asked for again.
TEST_F(MemberCommandTest, WithoutAFixedLengthTheEndPointIsPickedAgainWhileTooClose) {
  picker_.AddPoint({0, 0});
  picker_.AddPoint({120, -150});  // 192 from the start
  picker_.AddPoint({-3000, 4000});
  const MemberCommandResult result = Run([](forms::User& user) {
    user.Click({"optType", 0});
    user.Click("chkAngle");
    user.Click("chkDingChang");
    user.Click("chkBlock");
    user.Click("cmdOk");
  });
  ASSERT_EQ(result.status, CommandStatus::Drawn);
  // The end-point prompt repeats once, for the refused point.
  EXPECT_EQ(picker_.Prompts(), (std::vector<std::string>{"指定构件起点", "指定构件终点", "指定构件终点"}));
  ASSERT_FALSE(picker_.Printed().empty());
  EXPECT_EQ(picker_.Printed().front(), "终点离起点太近：构件长度192小于200，请重新指定终点");
  const auto points = OfKind<host::PointEntity>(Items(Space()));
  ASSERT_EQ(points.size(), 2u);
  ExpectAt(points[1]->Coordinates(), -3000, 4000);
}

// The gable column's slope box is unavailable but keeps the column's "90度": it stands up.
TEST_F(MemberCommandTest, AGableColumnAfterAColumnStandsVertical) {
  picker_.AddPoint({100, 200});
  const MemberCommandResult result = Run([](forms::User& user) {
    user.Click({"optType", 3});
    user.Click("cmdOk");
  });
  ASSERT_EQ(result.status, CommandStatus::Drawn);
  ASSERT_TRUE(result.sheet);
  // The angle is π/2 even though option 3 disables the slope box.
  EXPECT_DOUBLE_EQ(result.sheet->params.angle, std::numbers::pi / 2);
  EXPECT_NEAR(result.sheet->end.x, 100, 1e-6);
  // The end lies straight above the start, more than 1000 higher.
  EXPECT_GT(result.sheet->end.y, 200 + 1000);
}

// A level beam with the detail drawing: the parts table beside it carries the dialog's weights.
TEST_F(MemberCommandTest, TheDetailDrawingListsThePartsWithTheDialogsWeights) {
  picker_.AddPoint({0, 0});
  std::string single, all;
  const MemberCommandResult result = Run([&](forms::User& user) {
    user.Click({"optType", 0});
    user.Paste("cboAngle", "0");
    user.Click("chkXTu");
    user.Paste("txtGJName", "GL");
    user.Paste("txtGJNum", "3");
    // The detail text height is set to 120 here, and every note is checked against it below.
    user.Paste("txtXTZiGao", "120");
    user.Click("chkID");
    user.Paste("txtID", "7");
    if (user.form().Get<forms::CheckBox>("chkGouJian").Value() == 0) user.Click("chkGouJian");  // and 标分件重
    // The weight labels are read while the form is still shown, before OK closes it.
    single = user.form().Get<forms::Label>("lbDanJian").Caption();
    all = user.form().Get<forms::Label>("lbZong").Caption();
    user.Click("cmdOk");
  });
  ASSERT_EQ(result.status, CommandStatus::Drawn);
  const MemberSheet& sheet = *result.sheet;

  std::map<std::string, Point> texts;
  for (const SheetText& note : sheet.Notes()) {
    EXPECT_EQ(note.height, 120) << note.text;
    texts[note.text] = note.at;
  }
  for (const char* expected : {"GL  共3件", "编号", "名称", "规格", "数量", "单重(kg)", "重量(kg)", "7", "8", "翼缘板1",
                               "腹板", "端板1", "合计"}) {
    EXPECT_TRUE(texts.count(expected)) << expected;
  }
  // The total line joins the single weight, the count of 3 and the overall weight, as the dialog
  // showed them.
  EXPECT_TRUE(texts.count("总重：" + single + " × 3 = " + all)) << single << " " << all;
  // The table's weights add up to the dialog's single weight.
  const PartsList parts = ListParts(sheet.params, true, 7);
  EXPECT_EQ(FormatFixed(parts.totalKg, 2) + " kg", single);
  EXPECT_TRUE(texts.count(FormatFixed(parts.totalKg, 2)));
  // Beside the member: right of everything the member's own lines reach.
  double memberRight = -1e300;
  // Lines on the text layer belong to the parts table, so they are left out when finding the
  // member's rightmost point.
  for (const SheetLine& line : sheet.lines) {
    if (line.layer != kTextLayer) memberRight = std::max({memberRight, line.a.x, line.b.x});
  }
  EXPECT_GT(texts["编号"].x, memberRight);
  EXPECT_EQ(result.entities, static_cast<int>(Items(Space()).size()));
}

// The slope mark of the preview, at full size above end 1: the 1-in-10 triangle, "1" and "10".
TEST_F(MemberCommandTest, TheSlopeMarkIsDrawnWhenTheDialogDimensionsTheSlope) {
  // Runs once with the slope mark and once without; the pick and dialog queues are refilled on
  // each pass.
  for (bool mark : {true, false}) {
    SCOPED_TRACE(mark);
    picker_.AddPoint({0, 0});
    const MemberCommandResult result = Run([&](forms::User& user) {
      user.Click({"optType", 0});
      user.Paste("cboAngle", "10");
      if (mark) user.Click("chkDimPoDu");
      user.Click("cmdOk");
    });
    ASSERT_EQ(result.status, CommandStatus::Drawn);
    std::vector<SheetLine> triangle;
    for (const SheetLine& line : result.sheet->lines) {
      // Only lines on the text layer are collected as the triangle; without the mark there are
      // none.
      if (line.layer == kTextLayer) triangle.push_back(line);
    }
    if (!mark) {
      EXPECT_TRUE(triangle.empty());
      EXPECT_TRUE(result.sheet->Notes().empty());
      continue;
    }
    ASSERT_EQ(triangle.size(), 3u);
    EXPECT_NEAR(Distance(triangle[0].a, triangle[0].b), 3000, 1e-6);  // the level leg, 10 × 300
    ASSERT_EQ(result.sheet->Notes().size(), 2u);
    EXPECT_EQ(result.sheet->Notes()[0].text, "1");
    EXPECT_EQ(result.sheet->Notes()[1].text, "10");
    EXPECT_EQ(result.sheet->Notes()[1].height, 300);
    // Above end 1, clear of the member's outline.
    EXPECT_GT(triangle[0].a.y, result.sheet->start.y + 1000);
  }
}

TEST_F(MemberCommandTest, APickedSpecTextReachesTheDialog) {
  // The text pick is used by the read-spec button during the first showing, and the point pick
  // comes after OK.
  picker_.AddText("H500x200x8x12");
  picker_.AddPoint({0, 0});
  int shows = 0;
  // Pressing cmdReadGuiGe closes the form for the text pick and then shows it again, which is why
  // two scripts are queued and shows ends at 2.
  ui_.AddScript([&](forms::User& user) {
    ++shows;
    user.Click("cmdReadGuiGe");
  });
  ui_.AddScript([&](forms::User& user) {
    ++shows;
    user.Click("cmdOk");
  });
  const MemberCommandResult result = RunMemberCommand(bexel_, app_, picker_);
  ASSERT_EQ(result.status, CommandStatus::Drawn);
  EXPECT_EQ(shows, 2);
  // The picked text sets the height and web fields, and the whole text becomes field 0.
  EXPECT_EQ(result.fields[member::kHeight1], "500");
  EXPECT_EQ(result.fields[member::kWeb], "8");
  EXPECT_EQ(result.fields[0], "H500x200x8x12");
}

TEST_F(MemberCommandTest, NothingIsDrawnWhenTheUserCancels) {
  struct Case {
    const char* what;
    std::function<void(forms::User&)> dialog;
    bool pickCancelled;
  };
  // clang-format off
  const Case cases[] = {
      {"the dialog", [](forms::User& user) { user.Click("cmdCancel"); }, false},
      {"the close box", [](forms::User& user) { user.Close(); }, false},
      {"the start point", [](forms::User& user) { user.Click("cmdOk"); }, true},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Only the pick case queues a cancel; in the other cases the dialog ends the command before
    // any pick.
    if (c.pickCancelled) picker_.AddCancel();
    const MemberCommandResult result = Run(c.dialog);
    EXPECT_EQ(result.status, CommandStatus::Cancelled);
    // Nothing was added, no entities are reported, and the application handle is released,
    // whichever step was cancelled.
    EXPECT_EQ(Space().Count(), 0);
    EXPECT_EQ(result.entities, 0);
    EXPECT_EQ(session::Session().gApp, nullptr);
  }
}

}  // namespace
}  // namespace bexel::loader
