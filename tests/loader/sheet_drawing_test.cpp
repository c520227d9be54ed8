// A sheet of every kind drawn into the embedded host: each entity on its layer in the drawing
// order, and a refusal counted and told without stopping the rest.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/scripted_ui.h"
#include "host/embedded/application.h"
#include "loader/sheet_drawing.h"
#include "plugin/module_state.h"
#include "support/temp_root.h"

namespace bexel::loader {
namespace {

class SheetDrawingTest : public ::testing::Test {
 protected:
  // Module state is cleared before the set-up calls. The destructor calls dfhrstas before clearing
  // it again, so each test starts and ends from a reset state.
  SheetDrawingTest() {
    plugin::ResetModuleState();
    bexel_.shouhg38(app_, 0, {0, 0, 0}, 0);
    bexel_.gh6ds3g5(100);
  }
  ~SheetDrawingTest() override {
    bexel_.dfhrstas();
    plugin::ResetModuleState();
  }

  // "ObjectName layer" of each entity of model space, in order.
  std::vector<std::string> Drawn() const {
    // Names and layers are read fresh from model space on each call, in its item order.
    auto space = app_->ActiveDocument()->ModelSpace();
    std::vector<std::string> entities;
    for (long i = 0; i < space->Count(); ++i)
      entities.push_back(space->Item(i)->ObjectName() + " " + space->Item(i)->Layer());
    return entities;
  }

  bexel::testing::TempRoot root_;
  // Members initialize in declaration order (root_, app_, ui_, then bexel_ from ui_). The
  // constructor body runs after all of them, so app_ already exists when shouhg38 receives it.
  std::shared_ptr<host::embedded::ApplicationImpl> app_ = host::embedded::ApplicationImpl::Start();
  forms::ScriptedUi ui_;
  plugin::clsBexel bexel_{ui_};
};

// The sheet holds one item of each of six kinds. Only the block name varies, so the refusal test
// can pass a name the drawing lacks.
Sheet OneOfEach(std::string block) {
  Sheet sheet;
  sheet.lines = {{{0, 0}, {100, 0}, kOutlineLayer}};
  sheet.polylines = {{{{0, 0}, {10, 0}, {10, 10}}, true, kInnerLayer, 3}};
  sheet.texts = {{"H300~200x6x8", {50, 50}, 100}};
  sheet.dimensions = {{.aligned = true, .ext1 = {0, 0}, .ext2 = {100, 0}, .line = {50, 20}}};
  sheet.marks = {{{0, 0}}};
  sheet.blocks = {{std::move(block), {50, 80}, 1, 0, kOutlineLayer}};
  return sheet;
}

// The drawn order is lines, marks, texts, dimensions, polylines, blocks, not the Sheet's field
// order. So the polyline is item 4, checked closed with color 3 as given. The dimension's layer is
// not compared, only its type prefix.
TEST_F(SheetDrawingTest, DrawsEveryKindOnItsLayerInOrder) {
  auto space = app_->ActiveDocument()->ModelSpace();
  const DrawnSheet drawn = DrawSheet(bexel_, *space, OneOfEach("H-T节板"));
  EXPECT_EQ(drawn.calls, 6);
  EXPECT_EQ(drawn.failures, 0) << (drawn.messages.empty() ? "" : drawn.messages[0]);
  const std::vector<std::string> drawnKinds = Drawn();
  ASSERT_EQ(drawnKinds.size(), 6u);
  EXPECT_EQ(drawnKinds[0], "AcDbLine H-构件");
  EXPECT_EQ(drawnKinds[1], "AcDbPoint H-辅助线");
  EXPECT_EQ(drawnKinds[2], "AcDbText H-文字");
  EXPECT_EQ(drawnKinds[3].rfind("AcDbAlignedDimension ", 0), 0u);
  EXPECT_EQ(drawnKinds[4], "AcDbPolyline H-构件细线");
  EXPECT_EQ(drawnKinds[5], "AcDbBlockReference H-构件");
  auto polyline = std::dynamic_pointer_cast<host::LightWeightPolyline>(space->Item(4));
  ASSERT_TRUE(polyline);
  EXPECT_TRUE(polyline->Closed());
  EXPECT_EQ(polyline->Color(), 3);
}

// An unknown block still costs one of the six calls. It adds one failure and one message, and the
// other five entities are drawn.
TEST_F(SheetDrawingTest, ARefusalIsCountedAndToldAndTheRestIsDrawn) {
  auto space = app_->ActiveDocument()->ModelSpace();
  const DrawnSheet drawn = DrawSheet(bexel_, *space, OneOfEach("没有这个块"));
  EXPECT_EQ(drawn.calls, 6);
  EXPECT_EQ(drawn.failures, 1);
  ASSERT_EQ(drawn.messages.size(), 1u);
  EXPECT_EQ(drawn.messages[0].rfind("图块未能绘制：", 0), 0u) << drawn.messages[0];
  EXPECT_EQ(Drawn().size(), 5u);
}

}  // namespace
}  // namespace bexel::loader
