// The member command on the embedded host: a scripted user confirms the dialog, the picks place
// the member, and the drawing receives it on its layers (or as one block).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <numbers>

#include "forms/scripted_ui.h"
#include "forms/user.h"
#include "host/embedded/application.h"
#include "loader/member_command.h"
#include "loader/scripted_picker.h"
#include "member/settings_record.h"
#include "plugin/module_state.h"
#include "session/session.h"
#include "support/temp_root.h"

namespace bexel::loader {
namespace {

using Entities = std::vector<std::shared_ptr<host::Entity>>;

class MemberCommandTest : public ::testing::Test {
 protected:
  MemberCommandTest() {
    plugin::ResetModuleState();
    app_ = host::embedded::ApplicationImpl::Start();
  }
  ~MemberCommandTest() override { plugin::ResetModuleState(); }

  MemberCommandResult Run(std::function<void(forms::User&)> dialog) {
    ui_.AddScript(std::move(dialog));
    return RunMemberCommand(bexel_, app_, picker_);
  }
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
    if (result.blockName.empty()) return Items(Space());
    return Items(*app_->ActiveDocument()->Blocks()->Item(result.blockName));
  }
  static std::map<std::string, int> CountByKind(const Entities& entities) {
    std::map<std::string, int> count;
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
  ScriptedPicker picker_;
  std::shared_ptr<host::embedded::ApplicationImpl> app_;
  std::shared_ptr<host::ModelSpace> space_;
};

void ExpectAt(const host::Coordinates& c, double x, double y) {
  ASSERT_EQ(c.size(), 3u);
  EXPECT_NEAR(c[0], x, 1e-6);
  EXPECT_NEAR(c[1], y, 1e-6);
}

TEST_F(MemberCommandTest, TheOpeningColumnBecomesOneBlockAtTheStartPoint) {
  picker_.AddPoint({1000, 500});
  const MemberCommandResult result = Run([](forms::User& user) { user.Click("cmdOk"); });

  ASSERT_EQ(result.status, CommandStatus::Drawn) << (result.problems.empty() ? "" : result.problems[0]);
  ASSERT_EQ(result.fields.size(), member::kResultFieldCount);
  EXPECT_EQ(result.blockName, "H-构件1");
  EXPECT_EQ(result.entities, 1);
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
  EXPECT_EQ(count.at("AcDbRotatedDimension H_标注详") + count.at("AcDbAlignedDimension H_标注详"), 3);
  const auto points = OfKind<host::PointEntity>(inside);
  ExpectAt(points[0]->Coordinates(), 1000, 500);
  ExpectAt(points[1]->Coordinates(), 1000, 500 + 5000);  // a column at 90度, 5000 long
  const auto label = OfKind<host::Text>(inside)[0];
  EXPECT_EQ(label->TextString(), result.fields[0]);
  EXPECT_NEAR(label->Rotation(), std::numbers::pi / 2, 1e-12);  // along the column
  EXPECT_TRUE(ui_.Messages().empty());
  EXPECT_EQ(session::Session().gApp, nullptr);  // released
}

TEST_F(MemberCommandTest, ABeamWithoutBlockLiesInModelSpaceOnItsSlope) {
  picker_.AddPoint({0, 0});
  const MemberCommandResult result = Run([](forms::User& user) {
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

TEST_F(MemberCommandTest, WithoutAFixedLengthTheEndPointIsPicked) {
  picker_.AddPoint({0, 0});
  picker_.AddPoint({-3000, 4000});
  const MemberCommandResult result = Run([](forms::User& user) {
    user.Click({"optType", 0});
    user.Click("chkAngle");
    user.Click("chkDingChang");
    user.Click("chkBlock");
    user.Click("cmdOk");
  });
  ASSERT_EQ(result.status, CommandStatus::Drawn);
  EXPECT_EQ(picker_.Prompts(), (std::vector<std::string>{"指定构件起点", "指定构件终点"}));
  const auto points = OfKind<host::PointEntity>(Items(Space()));
  ASSERT_EQ(points.size(), 2u);
  ExpectAt(points[1]->Coordinates(), -3000, 4000);
}

TEST_F(MemberCommandTest, APickedSpecTextReachesTheDialog) {
  picker_.AddText("H500x200x8x12");
  picker_.AddPoint({0, 0});
  int shows = 0;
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
  const Case cases[] = {
      {"the dialog", [](forms::User& user) { user.Click("cmdCancel"); }, false},
      {"the close box", [](forms::User& user) { user.Close(); }, false},
      {"the start point", [](forms::User& user) { user.Click("cmdOk"); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.pickCancelled) picker_.AddCancel();
    const MemberCommandResult result = Run(c.dialog);
    EXPECT_EQ(result.status, CommandStatus::Cancelled);
    EXPECT_EQ(Space().Count(), 0);
    EXPECT_EQ(result.entities, 0);
    EXPECT_EQ(session::Session().gApp, nullptr);
  }
}

}  // namespace
}  // namespace bexel::loader
