// Entities through the host interface: what the host refuses, and what a refused property
// leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

#include "common/error.h"
#include "host/embedded/document.h"
#include "host/embedded/drawing.h"
#include "host/embedded/refusal_of.h"

namespace bexel::host::embedded {
namespace {

using testing::Refusal;

// Fixture giving each test a fresh document and its model space; document is declared before
// space, so member initialisation creates the document before space is taken from it, and swapping
// the two would dereference an empty pointer.
class EntitiesTest : public ::testing::Test {
 protected:
  std::shared_ptr<DocumentImpl> document = DocumentImpl::New("Drawing1.dxf");
  std::shared_ptr<host::ModelSpace> space = document->ModelSpace();
};

// The cases share line, text and dimension and run in array order, so each case expects its call
// to be refused and none relies on an earlier one having changed anything; deleted is deleted up
// front so that the last cases find it gone, including a second Delete.
TEST_F(EntitiesTest, RefusesWhatTheDrawingLacksOrCannotHold) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  auto line = space->AddLine({0, 0, 0}, {1, 0, 0});
  auto text = space->AddText("A", {0, 0, 0}, 10);
  auto dimension = space->AddDimRotated({0, 0, 0}, {100, 0, 0}, {50, -20, 0}, 0);
  auto deleted = space->AddLine({0, 0, 0}, {1, 1, 0});
  deleted->Delete();
  struct Case {
    const char* what;
    std::function<void()> call;
    const char* message;
    // clang-format off
  } cases[] = {
      {"missing layer", [&] { line->SetLayer("没有的图层"); }, "图层“没有的图层”不存在"},
      {"missing linetype", [&] { line->SetLinetype("DASHED"); }, "线型“DASHED”不存在"},
      {"colour above 256", [&] { line->SetColor(257); }, "颜色值无效"},
      {"lineweight off the list", [&] { line->SetLineweight(7); }, "线宽值无效"},
      {"missing text style", [&] { text->SetStyleName("仿宋"); }, "文字样式“仿宋”不存在"},
      {"missing dimension style", [&] { dimension->SetStyleName("ISO-25"); }, "标注样式“ISO-25”不存在"},
      {"negative dimension scale", [&] { dimension->SetScaleFactor(-1); }, "比例因子无效"},
      {"zero measurement factor", [&] { dimension->SetLinearScaleFactor(0); }, "线性比例因子无效"},
      {"missing block", [&] { space->InsertBlock({0, 0, 0}, "H-X型钢", 1, 1, 1, 0); }, "块“H-X型钢”不存在"},
      {"two-number point", [&] { space->AddLine({0, 0}, {1, 1, 0}); }, "点无效"},
      {"point with NaN", [&] { space->AddText("A", {0, nan, 0}, 1); }, "点无效"},
      {"point entity off the plane of numbers", [&] { space->AddPoint({0, 0, nan}); }, "点无效"},
      {"odd vertex list", [&] { space->AddLightWeightPolyline({0, 0, 1, 1, 2}); }, "顶点列表无效"},
      {"one vertex", [&] { space->AddLightWeightPolyline({0, 0}); }, "顶点列表无效"},
      {"zero text height", [&] { space->AddText("A", {0, 0, 0}, 0); }, "文字高度无效"},
      {"text that is no UTF-8", [&] { space->AddText("梁\xFF", {0, 0, 0}, 1); }, "不是有效的 UTF-8"},
      {"text changed to no UTF-8", [&] { text->SetTextString("\xE6\xA2"); }, "不是有效的 UTF-8"},
      {"zero width factor", [&] { text->SetScaleFactor(0); }, "宽度因子无效"},
      {"text turned by NaN", [&] { text->SetRotation(nan); }, "旋转角度无效"},
      {"text turned without end", [&] { text->SetRotation(std::numeric_limits<double>::infinity()); }, "旋转角度无效"},
      {"alignment point of a left text", [&] { text->SetTextAlignmentPoint({1, 1, 0}); }, "左对齐的文字没有对齐点"},
      {"zero scale", [&] { line->ScaleEntity({0, 0, 0}, 0); }, "比例因子无效"},
      {"deleted entity read", [&] { deleted->Layer(); }, "对象已被删除"},
      {"deleted entity written", [&] { deleted->SetColor(1); }, "对象已被删除"},
      {"deleted entity deleted", [&] { deleted->Delete(); }, "对象已被删除"},
      {"index past the end", [&] { space->Item(space->Count()); }, "下标越界"},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Refusal gives "" when the call does not throw, and find on "" yields npos, so a call that
    // goes through fails here and prints an empty message; Refusal also checks the error number.
    std::string message = Refusal(c.call);
    // Only a substring is required, so the host may add context around the expected words; the
    // case name and the whole message are printed on failure.
    EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": \"" << message << "\"";
  }
}

// Table lookups ignore case but the entity keeps the table's spelling: "bylayer" comes back as
// "ByLayer" and "defpoints" as "Defpoints".
TEST_F(EntitiesTest, TableNamesCompareWithoutCaseAndKeepTheirSpelling) {
  auto line = space->AddLine({0, 0, 0}, {1, 0, 0});
  line->SetLinetype("bylayer");
  line->SetLayer("defpoints");
  EXPECT_EQ(line->Linetype(), "ByLayer");
  EXPECT_EQ(line->Layer(), "Defpoints");
}

// New dimensions take the style the header names at the time, in any case, whatever the header
// or the style table went through since the last one.
TEST_F(EntitiesTest, ANewDimensionTakesTheStyleTheHeaderNamesNow) {
  // The header is edited as raw tags, bypassing the host interfaces, so each step changes only
  // what the next new dimension reads.
  Drawing& drawing = *document->drawing();
  // Each call adds another rotated dimension to model space; only its style name is read.
  const auto styleOfNew = [&] { return space->AddDimRotated({0, 0, 0}, {100, 0, 0}, {50, -20, 0}, 0)->StyleName(); };
  // Finds the name tag (code 9, "$DIMSTYLE") by searching every time and returns the tag after it
  // as the value; it must only be called while that tag exists, since otherwise it would step past
  // the end.
  const auto value = [&]() -> std::string& {
    const auto at = std::find_if(drawing.header.begin(), drawing.header.end(),
                                 [](const Tag& t) { return t.code == 9 && t.value == "$DIMSTYLE"; });
    return (at + 1)->value;
  };
  // The new document's header names DIMN-H100.
  EXPECT_EQ(styleOfNew(), "DIMN-H100");
  // A lower-case header value still resolves to the table's spelling.
  value() = "dimn-h100";
  EXPECT_EQ(styleOfNew(), "DIMN-H100");

  value() = "NewStyle";  // not in the drawing yet: the fallback
  // The fallback is recorded, not fixed, so the check below only needs it to differ from the
  // absent name.
  const std::string fallback = styleOfNew();
  EXPECT_NE(fallback, "NewStyle");
  // Once the record exists the same header value resolves, so the style is looked up for each new
  // dimension rather than remembered from the last one.
  drawing.AddTableRecord("DIMSTYLE", {"NewStyle", drawing.AllocateHandle(), {}});
  EXPECT_EQ(styleOfNew(), "NewStyle");

  // The variable moves in the header (a header read from another file), then goes.
  drawing.header.erase(drawing.header.begin(), drawing.header.begin() + 2);
  value() = "dimn-H100";
  EXPECT_EQ(styleOfNew(), "DIMN-H100");
  // With the name tag gone no $DIMSTYLE remains, and a new dimension gets the same fallback as
  // when the named style was absent.
  std::erase_if(drawing.header, [](const Tag& t) { return t.value == "$DIMSTYLE"; });
  EXPECT_EQ(styleOfNew(), fallback);
}

// Each drawing primitive sets its properties in a fixed order; a refused one ends the
// sequence and the entity keeps what was set before.
TEST_F(EntitiesTest, ARefusedPropertyKeepsTheEarlierOnesAndTheEntity) {
  // Layer, linetype and lineweight are set in that order before the style is refused.
  auto dimension = space->AddDimRotated({0, 0, 0}, {1000, 0, 0}, {500, -300, 0}, 0);
  dimension->SetLayer("H_标注详");
  dimension->SetLinetype("ByLayer");
  dimension->SetLineweight(-1);
  EXPECT_NE(Refusal([&] { dimension->SetStyleName("没有的样式"); }), "");
  // The refused call leaves the dimension in model space.
  EXPECT_EQ(space->Count(), 1);
  EXPECT_EQ(dimension->Layer(), "H_标注详");
  // The style given at creation stays after the refused change.
  EXPECT_EQ(dimension->StyleName(), "DIMN-H100");  // the template's current style
  // Colour was never set and keeps 256, the DXF colour number for ByLayer.
  EXPECT_EQ(dimension->Color(), 256);

  auto polyline = space->AddLightWeightPolyline({0, 0, 10, 0, 10, 10});
  EXPECT_NE(Refusal([&] { polyline->SetLayer("H-没有"); }), "");
  // The refused layer leaves the polyline on layer "0".
  EXPECT_EQ(polyline->Layer(), "0");
  EXPECT_EQ(space->Count(), 2);
}

// A scale of 0 is stored as given, yet the box stays under 400 units tall, which only the ticks
// and text of a scale-1 dimension fit; the measurement, 1000, does not depend on scale.
TEST_F(EntitiesTest, DimensionScaleZeroIsKeptAndDrawnAtOne) {
  auto dimension = space->AddDimRotated({0, 0, 0}, {1000, 0, 0}, {500, -300, 0}, 0);
  dimension->SetStyleName("DIMN-H100");
  EXPECT_EQ(dimension->ScaleFactor(), 100);  // the style's until set
  dimension->SetScaleFactor(0);
  EXPECT_EQ(dimension->ScaleFactor(), 0);
  EXPECT_EQ(dimension->Measurement(), 1000);
  auto box = dimension->GetBoundingBox();
  EXPECT_LT(box.maxPoint[1] - box.minPoint[1], 400);  // ticks and text of a 1:1 dimension
}

TEST_F(EntitiesTest, DimensionLinePointLiesOnTheSecondExtensionLine) {
  // At angle 0 the dimension line point takes x from the second extension point (1000) and y from
  // the given location (-500), and the measurement is the horizontal span 1000, ignoring the rise
  // of 200.
  auto rotated = space->AddDimRotated({0, 0, 0}, {1000, 200, 0}, {300, -500, 0}, 0);
  EXPECT_EQ(rotated->DimLinePoint(), (host::Coordinates{1000, -500, 0}));
  EXPECT_EQ(rotated->Measurement(), 1000);
  auto aligned = space->AddDimAligned({0, 0, 0}, {300, 400, 0}, {0, 0, 0});
  // The aligned length is sqrt(300² + 400²) = 500, compared with DOUBLE_EQ since it comes from a
  // square root.
  EXPECT_DOUBLE_EQ(aligned->Measurement(), 500);
}

// Removing a preview deletes the newest entity again and again until the count is back.
TEST_F(EntitiesTest, DeletingTheNewestItemsRestoresTheCount) {
  // The line added first makes base 1 and stays at index 0.
  space->AddLine({0, 0, 0}, {1, 0, 0});
  const long base = space->Count();
  for (int i = 0; i < 3; ++i) space->InsertBlock({i * 100.0, 0, 0}, "H-C型钢200", -1, 0.8, 1, 0);
  while (space->Count() > base) space->Item(space->Count() - 1)->Delete();
  EXPECT_EQ(space->Count(), base);
  // Only the three references went, and index 0 is still the line.
  EXPECT_TRUE(std::dynamic_pointer_cast<host::Line>(space->Item(0)));
}

TEST_F(EntitiesTest, BoundingBoxAndScaleOfBlockReferences) {
  // The box spans 70 by 100 from the insertion point; scaling by 2 about that same point keeps
  // minPoint and doubles the span to 140 by 200.
  auto reference = space->InsertBlock({1000, 0, 0}, "H-C型钢200", 1, 0.5, 1, 0);
  auto box = reference->GetBoundingBox();
  EXPECT_EQ(box.minPoint, (host::Coordinates{1000, 0, 0}));
  EXPECT_EQ(box.maxPoint, (host::Coordinates{1070, 100, 0}));
  reference->ScaleEntity({1000, 0, 0}, 2);
  EXPECT_EQ(reference->GetBoundingBox().maxPoint, (host::Coordinates{1140, 200, 0}));
}

// A turned reference's box holds its block's points as placed; a block without entities has no
// box.
TEST_F(EntitiesTest, BoundingBoxOfTurnedAndEmptyBlockReferences) {
  auto blocks = document->Blocks();
  auto frame = blocks->Add({10, 0, 0}, "框");
  frame->AddLine({10, 0, 0}, {110, 0, 0});
  frame->AddLine({10, 0, 0}, {10, 50, 5});
  // Relative to the base (10,0,0) the block holds (0,0,0), (100,0,0) and (0,50,5); scaling by 2,
  // 2, 3 gives (0,0,0), (200,0,0) and (0,100,15); a quarter turn maps (x,y) to (-y,x), giving
  // (0,0), (0,200) and (-100,0); moving to (1000,0,0) then gives the box (900,0,0) to
  // (1000,200,15).
  auto turned = space->InsertBlock({1000, 0, 0}, "框", 2, 2, 3, std::numbers::pi / 2);
  const host::BoundingBox box = turned->GetBoundingBox();
  const host::Coordinates low{900, 0, 0}, high{1000, 200, 15};
  for (int i = 0; i < 3; ++i) {
    // The tolerance absorbs cos(π/2), which is not exactly zero in double.
    EXPECT_NEAR(box.minPoint[i], low[i], 1e-9) << i;
    EXPECT_NEAR(box.maxPoint[i], high[i], 1e-9) << i;
  }
  blocks->Add({0, 0, 0}, "空");
  auto empty = space->InsertBlock({0, 0, 0}, "空", 1, 1, 1, 0);
  // A reference to a block with no entities refuses to give a box.
  EXPECT_NE(Refusal([&] { empty->GetBoundingBox(); }).find("对象没有范围"), std::string::npos);
}

// The box that holds `box` turned by `angle` about `pivot`.
host::BoundingBox Turned(const host::BoundingBox& box, double angle, double px, double py) {
  const double c = std::cos(angle), s = std::sin(angle);
  host::BoundingBox turned{{1e300, 1e300, 0}, {-1e300, -1e300, 0}};
  for (double x : {box.minPoint[0], box.maxPoint[0]}) {
    for (double y : {box.minPoint[1], box.maxPoint[1]}) {
      const double tx = px + c * (x - px) - s * (y - py), ty = py + s * (x - px) + c * (y - py);
      turned.minPoint = {std::min(turned.minPoint[0], tx), std::min(turned.minPoint[1], ty), 0};
      turned.maxPoint = {std::max(turned.maxPoint[0], tx), std::max(turned.maxPoint[1], ty), 0};
    }
  }
  return turned;
}

// Compares only x and y, within 1e-6, matching Turned, which leaves z at 0.
void ExpectBox(const host::BoundingBox& actual, const host::BoundingBox& expected) {
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(actual.minPoint[i], expected.minPoint[i], 1e-6) << "min " << i;
    EXPECT_NEAR(actual.maxPoint[i], expected.maxPoint[i], 1e-6) << "max " << i;
  }
}

// A text turns about its alignment point (a left aligned one about its insertion point); its
// box and its scaling follow the turn, and the angle is kept as a turn in [0, 2π).
TEST_F(EntitiesTest, ATurnedTextKeepsItsPivotAndItsBoxTurnsWithIt) {
  const double pi = std::numbers::pi;
  struct Case {
    const char* what;
    int alignment;
    double angle;
    double kept;
    // clang-format off
  } cases[] = {
      {"left, a quarter turn", kAlignmentLeft, pi / 2, pi / 2},
      {"middle, 1 in 10", kAlignmentMiddle, std::atan(0.1), std::atan(0.1)},
      {"middle, a quarter turn back", kAlignmentMiddle, -pi / 2, 3 * pi / 2},
      {"left, beyond a full turn", kAlignmentLeft, 2 * pi + pi, pi},
      {"middle, a full turn", kAlignmentMiddle, 2 * pi, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a new text at (1000,500); non-left cases put their alignment point there too,
    // so every case turns about (1000,500) and Turned can use that pivot.
    auto text = space->AddText("H400x200x6x10", {1000, 500, 0}, 300);
    text->SetStyleName("DIM-FONT");
    text->SetAlignment(c.alignment);
    if (c.alignment != kAlignmentLeft) text->SetTextAlignmentPoint({1000, 500, 0});
    // The box before the turn is the one Turned rotates for the expected result.
    const host::BoundingBox level = text->GetBoundingBox();
    text->SetRotation(c.angle);
    // The angle is kept within [0, 2π): -π/2 becomes 3π/2, 3π becomes π and 2π becomes 0.
    EXPECT_NEAR(text->Rotation(), c.kept, 1e-12);
    ExpectBox(text->GetBoundingBox(), Turned(level, c.angle, 1000, 500));

    const host::BoundingBox before = text->GetBoundingBox();
    // Scaling by 2 about (-2000,100) maps x to -2000 + 2(x + 2000) = 2x + 2000 and y to 100 + 2(y
    // - 100) = 2y - 100, which is the expected box; the angle does not change.
    text->ScaleEntity({-2000, 100, 0}, 2);
    EXPECT_NEAR(text->Rotation(), c.kept, 1e-12);
    ExpectBox(text->GetBoundingBox(), {{2 * before.minPoint[0] + 2000, 2 * before.minPoint[1] - 100, 0},
                                       {2 * before.maxPoint[0] + 2000, 2 * before.maxPoint[1] - 100, 0}});
  }
}

TEST_F(EntitiesTest, APointIsItsOwnBoxAndMovesWhenScaledAboutAnotherPoint) {
  auto point = space->AddPoint({100, 50, 10});
  EXPECT_EQ(point->ObjectName(), "AcDbPoint");
  auto box = point->GetBoundingBox();
  EXPECT_EQ(box.minPoint, (host::Coordinates{100, 50, 10}));
  EXPECT_EQ(box.maxPoint, box.minPoint);
  // Scaling by 3 about (0,50,0) maps (100,50,10) to (0 + 3·100, 50 + 3·0, 0 + 3·10) = (300,50,30).
  point->ScaleEntity({0, 50, 0}, 3);
  EXPECT_EQ(point->Coordinates(), (host::Coordinates{300, 50, 30}));
}

TEST_F(EntitiesTest, BlocksAreDeletedOnlyWhenNoReferenceUsesThem) {
  auto blocks = document->Blocks();
  const long count = blocks->Count();
  auto plate = blocks->Item("H-T节板");
  auto reference = space->InsertBlock({0, 0, 0}, "H-T节板", 1, 1, 1, 0);
  // A block still referenced refuses deletion with a message containing "仍被引用".
  EXPECT_NE(Refusal([&] { plate->Delete(); }).find("仍被引用"), std::string::npos);
  // Item 0 is model space, which refuses deletion.
  EXPECT_NE(Refusal([&] { blocks->Item(0)->Delete(); }), "");  // model space
  reference->Delete();
  // With its only reference gone the block can be deleted, and the count drops by one.
  plate->Delete();
  EXPECT_EQ(blocks->Count(), count - 1);
  // The handle to the deleted block refuses reads, and inserting by its name is refused
  // afterwards.
  EXPECT_NE(Refusal([&] { plate->Count(); }), "");
  EXPECT_NE(Refusal([&] { space->InsertBlock({0, 0, 0}, "H-T节板", 1, 1, 1, 0); }), "");
}

}  // namespace
}  // namespace bexel::host::embedded
