// New blocks, the entities a block makes, copies of entities, and the rule that a block never
// holds itself.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>

#include "host/embedded/document.h"
#include "host/embedded/entity_description.h"
#include "host/embedded/entity_kinds.h"
#include "host/embedded/refusal_of.h"
#include "host/embedded/sample_drawing.h"

namespace bexel::host::embedded {
namespace {

using testing::DescribeAll;
using testing::Refusal;

// Each test gets a fresh document and takes its model space and block collection from it; members
// are initialized in declaration order, so document must stay declared before the two that read
// it.
class BlocksTest : public ::testing::Test {
 protected:
  std::shared_ptr<DocumentImpl> document = DocumentImpl::New("Drawing1.dxf");
  std::shared_ptr<host::ModelSpace> space = document->ModelSpace();
  std::shared_ptr<host::Blocks> blocks = document->Blocks();
};

TEST_F(BlocksTest, ANewBlockIsEmptyLastAndPlacedByItsBasePoint) {
  // The count is taken first because a new document may already hold blocks; the new block is
  // expected at index count, one past the old last index.
  const long count = blocks->Count();
  auto block = blocks->Add({1000, 500, 0}, "构件 A-1");
  ASSERT_EQ(blocks->Count(), count + 1);
  EXPECT_EQ(blocks->Item(count), block);
  // The lookup spells the Latin letter in lower case, so finding the block shows that names match
  // without regard to Latin case.
  EXPECT_EQ(blocks->Item("构件 a-1"), block);
  EXPECT_EQ(block->Count(), 0);
  EXPECT_EQ(block->Origin(), (host::Coordinates{1000, 500, 0}));
  block->AddLine({1000, 500, 0}, {1100, 600, 0});
  // Drawing into the block leaves model space empty; only the insertion below puts the line's
  // shape there.
  EXPECT_EQ(space->Count(), 0);
  // The block's line from (1000,500) to (1100,600) is stored relative to the base point
  // (1000,500), so it spans (0,0) to (100,100); inserted at the origin with x and y scale 2 it
  // spans (0,0) to (200,200), the box checked below.
  auto box = space->InsertBlock({0, 0, 0}, "构件 A-1", 2, 2, 1, 0)->GetBoundingBox();
  EXPECT_EQ(box.minPoint, (host::Coordinates{0, 0, 0}));
  EXPECT_EQ(box.maxPoint, (host::Coordinates{200, 200, 0}));
}

TEST_F(BlocksTest, RefusesANameThatIsTakenOrThatNoBlockCanHave) {
  // Every refused call must leave the block count where it is now, which the last check compares
  // against.
  const long count = blocks->Count();
  struct Case {
    std::string name;
    const char* message;
    // clang-format off
  } cases[] = {
      {"h-t节板", "块“h-t节板”已存在"},
      {"", "块名不能为空"},
      {"梁\r\n1", "控制字符"},
      {"梁\xFF", "不是有效的 UTF-8"},
      {std::string(256, 'A'), "太长"},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Refusal yields the message of the error the call raised; only a fragment is looked for, so a
    // message may carry more text than the case names.
    std::string message = Refusal([&] { blocks->Add({0, 0, 0}, c.name); });
    EXPECT_NE(message.find(c.message), std::string::npos) << c.name << ": \"" << message << "\"";
  }
  // Iterating the literal visits each forbidden character alone, backslash and double quote
  // included, each placed between two allowed characters so only it can cause the refusal.
  for (char bad : std::string("<>/\\\":;?*|,=`")) {
    std::string message = Refusal([&] { blocks->Add({0, 0, 0}, std::string("梁") + bad + "1"); });
    EXPECT_NE(message.find("不能含有字符"), std::string::npos) << bad << ": \"" << message << "\"";
  }
  // A base point given with only two coordinates is refused as an invalid point, even with a fresh
  // name.
  EXPECT_NE(Refusal([&] { blocks->Add({0, 0}, "梁1"); }).find("点无效"), std::string::npos);
  EXPECT_EQ(blocks->Count(), count);
}

TEST_F(BlocksTest, ABlockMakesEveryKindOfEntityThatModelSpaceMakes) {
  // Each case adds through the EntityContainer interface, so one list serves model space and the
  // block alike; the reference inserts H-T节板, a name the new document already holds, as the
  // refusal test shows it is taken.
  auto block = blocks->Add({0, 0, 0}, "B");
  using Add = std::function<std::shared_ptr<host::Entity>(host::EntityContainer&)>;
  // clang-format off
  const std::pair<const char*, Add> cases[] = {
      {"AcDbLine", [](auto& c) { return c.AddLine({0, 0, 0}, {1, 0, 0}); }},
      {"AcDbPolyline", [](auto& c) { return c.AddLightWeightPolyline({0, 0, 1, 0, 1, 1}); }},
      {"AcDbRotatedDimension", [](auto& c) { return c.AddDimRotated({0, 0, 0}, {100, 0, 0}, {50, -20, 0}, 0); }},
      {"AcDbAlignedDimension", [](auto& c) { return c.AddDimAligned({0, 0, 0}, {100, 100, 0}, {0, 50, 0}); }},
      {"AcDbText", [](auto& c) { return c.AddText("端板", {0, 0, 0}, 10); }},
      {"AcDbPoint", [](auto& c) { return c.AddPoint({5, 5, 0}); }},
      {"AcDbBlockReference", [](auto& c) { return c.InsertBlock({0, 0, 0}, "H-T节板", 1, 1, 1, 0); }},
  };
  // clang-format on
  for (host::EntityContainer* container :
       {static_cast<host::EntityContainer*>(space.get()), static_cast<host::EntityContainer*>(block.get())}) {
    for (const auto& [objectName, add] : cases) {
      auto entity = add(*container);
      EXPECT_EQ(entity->ObjectName(), objectName);
      // Every new entity must become the container's last item.
      EXPECT_EQ(container->Item(container->Count() - 1), entity) << objectName;
    }
    // A count equal to the number of cases shows that both containers started empty and that each
    // add made exactly one entity.
    EXPECT_EQ(container->Count(), static_cast<long>(std::size(cases)));
  }
}

TEST_F(BlocksTest, ABlockNeverHoldsItself) {
  auto outer = blocks->Add({0, 0, 0}, "外");
  auto inner = blocks->Add({0, 0, 0}, "内");
  inner->AddLine({0, 0, 0}, {10, 20, 0});
  auto nested = outer->InsertBlock({100, 0, 0}, "内", 1, 1, 1, 0);
  auto shown = space->InsertBlock({1000, 0, 0}, "外", 1, 1, 1, 0);
  // Inner holds a line ending at (10,20), outer holds inner at (100,0), and model space holds
  // outer at (1000,0), so the far corner of the extent is 1000 + 100 + 10 = 1110 in x and 20 in y.
  EXPECT_EQ(shown->GetBoundingBox().maxPoint, (host::Coordinates{1110, 20, 0}));
  // Inserting outer into inner would close a loop through outer's reference to inner; copying
  // nested, which shows inner, into inner is a direct self-insertion; copying shown, which shows
  // outer, into inner closes the same loop as the second case.
  struct Case {
    const char* what;
    std::function<void()> call;
    const char* message;
    // clang-format off
  } cases[] = {
      {"into itself", [&] { outer->InsertBlock({0, 0, 0}, "外", 1, 1, 1, 0); }, "块“外”不能插入自身"},
      {"through another block", [&] { inner->InsertBlock({0, 0, 0}, "外", 1, 1, 1, 0); }, "不能插入其中"},
      {"a copy into the block it shows", [&] { document->CopyObjects({nested}, inner); }, "块“内”不能插入自身"},
      {"a copy into a block it holds", [&] { document->CopyObjects({shown}, inner); }, "不能插入其中"},
  };
  // clang-format on
  for (const Case& c : cases) {
    std::string message = Refusal(c.call);
    EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": \"" << message << "\"";
  }
  // Each block still holds only what it held before the refusals: inner its line, outer its
  // reference to inner.
  EXPECT_EQ(outer->Count(), 1);
  EXPECT_EQ(inner->Count(), 1);

  // A drawing made elsewhere may hold such a loop: its extent is refused, not followed for ever.
  std::dynamic_pointer_cast<BlockReferenceImpl>(nested)->data.name = "外";
  // The cast reaches the reference's stored block name to make outer hold itself, a state the
  // public calls above refuse to create.
  EXPECT_NE(Refusal([&] { shown->GetBoundingBox(); }).find("引用了自身"), std::string::npos);
}

TEST(CopyObjects, CopiesKeepEveryPropertyAndTheOriginalsStay) {
  // The sample drawing's model space supplies the originals, and before records each one's
  // description in order so that copies can be compared property by property.
  auto document = testing::SampleDocument();
  auto space = document->ModelSpace();
  std::vector<std::shared_ptr<host::Entity>> originals;
  for (long i = 0; i < space->Count(); ++i) originals.push_back(space->Item(i));
  const auto before = DescribeAll(*space);

  auto block = document->Blocks()->Add({0, 0, 0}, "副本");
  // The copies come back in the order of the originals and are appended to the block in that
  // order, as the index check below confirms.
  auto copies = document->CopyObjects(originals, block);
  EXPECT_EQ(DescribeAll(*block), before);
  EXPECT_EQ(DescribeAll(*space), before);
  ASSERT_EQ(copies.size(), originals.size());
  for (std::size_t i = 0; i < copies.size(); ++i) EXPECT_EQ(copies[i], block->Item(static_cast<long>(i)));
  // Changing a copy's layer leaves the original on its own layer, so each copy is a separate
  // entity.
  copies[0]->SetLayer("0");
  EXPECT_EQ(originals[0]->Layer(), "H-构件");

  // Without an owner the copy goes beside its original.
  auto beside = document->CopyObjects({originals[1]}, nullptr);
  // The copy is appended after the originals, which raises the model space count by exactly one.
  ASSERT_EQ(space->Count(), static_cast<long>(originals.size()) + 1);
  EXPECT_EQ(space->Item(space->Count() - 1), beside.at(0));
  EXPECT_EQ(testing::Describe(beside[0]), before[1]);
}

TEST(CopyObjects, ARefusedCopyCopiesNothing) {
  // Each case mixes a valid line with one bad entity or owner; the counts at the end show that the
  // valid line was not copied either, so a refused call copies nothing at all.
  auto document = DocumentImpl::New("Drawing1.dxf");
  auto space = document->ModelSpace();
  auto line = space->AddLine({0, 0, 0}, {1, 0, 0});
  auto deleted = space->AddLine({0, 0, 0}, {2, 0, 0});
  // A deleted entity no longer counts in model space, which is why the final check expects 1.
  deleted->Delete();
  auto other = DocumentImpl::New("Drawing2.dxf");
  auto stranger = other->ModelSpace()->AddLine({0, 0, 0}, {3, 0, 0});
  auto block = document->Blocks()->Add({0, 0, 0}, "B");
  auto gone = document->Blocks()->Add({0, 0, 0}, "C");
  // The block is deleted before it is used, which makes it a deleted owner for the last case.
  gone->Delete();
  struct Case {
    const char* what;
    std::vector<std::shared_ptr<host::Entity>> entities;
    std::shared_ptr<host::EntityContainer> owner;
    const char* message;
    // clang-format off
  } cases[] = {
      {"a deleted entity", {line, deleted}, block, "对象已被删除"},
      {"another drawing's entity", {line, stranger}, block, "不是本图形中的对象"},
      {"no entity", {line, nullptr}, block, "对象无效"},
      {"another drawing's model space", {line}, other->ModelSpace(), "不是本图形的模型空间或块"},
      {"a deleted block", {line}, gone, "对象已被删除"},
  };
  // clang-format on
  for (const Case& c : cases) {
    std::string message = Refusal([&] { document->CopyObjects(c.entities, c.owner); });
    EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": \"" << message << "\"";
  }
  EXPECT_EQ(block->Count(), 0);
  EXPECT_EQ(space->Count(), 1);
  // The other document's model space keeps only stranger, so nothing was copied into it.
  EXPECT_EQ(other->ModelSpace()->Count(), 1);
}

}  // namespace
}  // namespace bexel::host::embedded
