// Choosing entities in the drawing window as the delete commands ask for them: a click on an
// entity, a window drawn from left to right (what lies wholly inside), a crossing window drawn
// from right to left (what it touches), Enter to end and Esc to cancel; DH and DF then act on
// exactly the members chosen.
#include <set>

#include "drawing_window_fixture.h"
#include "loader/drawing_layers.h"
#include "loader/member_marks.h"

namespace bexel::gui {
namespace {

class DrawingWindowSelectTest : public DrawingWindowTest {
 protected:
  // Three columns side by side, numbered 1, 2 and 3 from the left.
  DrawingWindowSelectTest() {
    for (double x : {0.0, 4000.0, 8000.0}) DrawMember({x, 0});
    window_.ZoomExtents();
  }
  const viewer::Box& BoxOf(std::uint32_t entity) { return window_.session().CurrentScene().entities.at(entity).box; }
  // Drawing units that make `pixels` on the screen.
  double Pixels(double pixels) { return pixels / window_.view().transform().scale(); }
  std::set<long> Members() {
    std::set<long> numbers;
    auto space = window_.session().document().ModelSpace();
    for (long i = 0; i < space->Count(); ++i) {
      if (const auto number = loader::MemberNumber(*space->Item(i))) numbers.insert(*number);
    }
    return numbers;
  }
  // The auxiliary marks a member keeps, in model space and in its block.
  int Marks(long member) {
    int marks = 0;
    auto& document = window_.session().document();
    auto space = document.ModelSpace();
    const auto count = [&](const host::EntityCollection& entities) {
      for (long i = 0; i < entities.Count(); ++i) {
        const auto entity = entities.Item(i);
        if (entity->Layer() == loader::kAuxiliaryLayer && loader::MemberNumber(*entity) == member) ++marks;
      }
    };
    count(*space);
    for (long i = 0; i < space->Count(); ++i) {
      const auto reference = std::dynamic_pointer_cast<host::BlockReference>(space->Item(i));
      if (reference && loader::MemberNumber(*reference) == member) count(*document.Blocks()->Item(reference->Name()));
    }
    return marks;
  }
};

TEST_F(DrawingWindowSelectTest, DeleteMembersTakesWhatAWindowHoldsNotWhatItOnlyTouches) {
  ASSERT_EQ(Members(), (std::set<long>{1, 2, 3}));
  const viewer::Box middle = BoxOf(1), right = BoxOf(2);
  const double margin = Pixels(20), mid = (right.min.y + right.max.y) / 2;
  answers_.push_back([=, this] {
    // Left to right round the middle column, dragged: it is chosen.
    Drag({middle.min.x - margin, middle.min.y - margin}, {middle.max.x + margin, middle.max.y + margin});
    // Left to right across the right column, two clicks: it is not wholly inside.
    ClickAt({right.min.x - margin, mid - margin});
    ClickAt({right.max.x + margin, mid + margin});
    QTest::keyClick(&Input(), Qt::Key_Return);
  });
  Type("DH");
  EXPECT_EQ(Members(), (std::set<long>{1, 3}));
  EXPECT_TRUE(Shown("找到 1 个，总计 1 个")) << window_.commandLine().History();
  EXPECT_TRUE(Shown("找到 0 个，总计 1 个"));
  EXPECT_TRUE(window_.view().Snap()) << "the snap is back on after the selection";
}

TEST_F(DrawingWindowSelectTest, DeleteMarksTakesTheMembersACrossingWindowTouches) {
  ASSERT_GT(Marks(1), 0);
  ASSERT_GT(Marks(3), 0);
  const viewer::Box right = BoxOf(2);
  const double margin = Pixels(20), mid = (right.min.y + right.max.y) / 2;
  answers_.push_back([=, this] {
    // Right to left across the right column: a crossing window.
    ClickAt({right.max.x + margin, mid + margin});
    ClickAt({right.min.x - margin, mid - margin});
    QTest::keyClick(&Input(), Qt::Key_Return);
  });
  Type("DF");
  EXPECT_EQ(Marks(3), 0);
  EXPECT_GT(Marks(1), 0) << "the other members keep their marks";
  EXPECT_GT(Marks(2), 0);
  EXPECT_EQ(Members(), (std::set<long>{1, 2, 3}));
}

TEST_F(DrawingWindowSelectTest, EscCancelsTheSelectionAndNothingIsDeleted) {
  const int marks = Marks(1) + Marks(2) + Marks(3);
  const viewer::Box left = BoxOf(0);
  answers_.push_back([=, this] {
    ClickAt({left.min.x, (left.min.y + left.max.y) / 2});  // on the left column's side
    QTest::keyClick(&Input(), Qt::Key_Escape);
  });
  Type("DH");
  EXPECT_TRUE(Shown("找到 1 个，总计 1 个")) << window_.commandLine().History();
  EXPECT_EQ(Members(), (std::set<long>{1, 2, 3}));
  // DF cancelled is not "every member": the marks stay.
  answers_.push_back([this] { QTest::keyClick(&Input(), Qt::Key_Escape); });
  Type("DF");
  EXPECT_EQ(Marks(1) + Marks(2) + Marks(3), marks);
}

}  // namespace
}  // namespace bexel::gui
