// Named selection sets and the group-code filter.
#include <gtest/gtest.h>

#include "common/error.h"
#include "host/embedded/document.h"

namespace bexel::host::embedded {
namespace {

// The filter the member dialog reads section texts with.
const std::vector<int> kCodes = {0, 1};
// Group code 0 takes the entity type and 1 the text contents. The test's expected results trace
// it: H400~300x200x6x10/12 and h300X200x6x8 pass, while 300x200x6x8, which starts with a digit,
// HX1, with too few x-separated parts, and 说明 are left out.
const std::vector<std::string> kSpecFilter = {"TEXT", "@[A-Za-z0-9(]#*[Xx]##*[Xx]#*[Xx]#*"};

// Precondition: every item in the set is a Text; any other entity gives a null pointer from the
// cast.
std::vector<std::string> Texts(const host::SelectionSet& set) {
  std::vector<std::string> texts;
  for (long i = 0; i < set.Count(); ++i) {
    texts.push_back(std::dynamic_pointer_cast<host::Text>(set.Item(i))->TextString());
  }
  return texts;
}

// The line added after the texts checks that the TEXT type filter skips other kinds, and the
// expected list keeps the order the texts were added.
TEST(SelectionSets, SelectAllWithTheSpecFilterTakesMatchingTextsInDrawingOrder) {
  auto document = DocumentImpl::New("Drawing1.dxf");
  auto space = document->ModelSpace();
  for (const char* text : {"H400~300x200x6x10/12", "说明", "300x200x6x8", "H(400)x200x6x8", "HX1", "h300X200x6x8"}) {
    space->AddText(text, {0, 0, 0}, 100);
  }
  space->AddLine({0, 0, 0}, {1, 1, 0});
  auto sets = document->SelectionSets();
  auto set = sets->Add("qad#%hg");
  set->Select(kSelectAll, kCodes, kSpecFilter);
  EXPECT_EQ(Texts(*set), (std::vector<std::string>{"H400~300x200x6x10/12", "H(400)x200x6x8", "h300X200x6x8"}));
  set->Clear();
  EXPECT_EQ(set->Count(), 0);
  // The type name is matched regardless of case, so "line" finds the one LINE.
  set->Select(kSelectAll, {0}, {"line"});
  EXPECT_EQ(set->Count(), 1);
}

// Set names are matched regardless of case. Adding the same entity twice keeps one entry, and
// deleting an entity drops it from every set holding it. Entities of another document are
// rejected, as are selection modes other than kSelectAll and unsupported group codes such as 8. A
// deleted set can no longer be used, and its name is free again.
TEST(SelectionSets, NamedSetsLiveUntilDeletedAndDropDeletedEntities) {
  auto document = DocumentImpl::New("Drawing1.dxf");
  auto space = document->ModelSpace();
  auto sets = document->SelectionSets();
  EXPECT_THROW(sets->Item("qad#%hg"), RuntimeError);
  auto set = sets->Add("qad#%hg");
  EXPECT_THROW(sets->Add("QAD#%HG"), RuntimeError);
  EXPECT_EQ(sets->Item("QAD#%hg"), set);

  auto a = space->AddText("A", {0, 0, 0}, 1);
  auto b = space->AddLine({0, 0, 0}, {1, 0, 0});
  // a is listed twice but counted once: 2, not 3.
  set->AddItems({a, b, a});
  EXPECT_EQ(set->Count(), 2);
  b->Delete();
  EXPECT_EQ(set->Count(), 1);

  auto other = DocumentImpl::New("Drawing2.dxf");
  auto stranger = other->ModelSpace()->AddLine({0, 0, 0}, {1, 0, 0});
  EXPECT_THROW(set->AddItems({stranger}), RuntimeError);
  EXPECT_THROW(set->Select(1, {}, {}), RuntimeError);
  EXPECT_THROW(set->Select(kSelectAll, {8}, {"0"}), RuntimeError);

  set->Delete();
  EXPECT_THROW(set->Count(), RuntimeError);
  EXPECT_THROW(sets->Item("qad#%hg"), RuntimeError);
  EXPECT_NO_THROW(sets->Add("qad#%hg"));
}

TEST(Variables, ViewCentreSizeAndScreenComeFromTheDocument) {
  auto document = DocumentImpl::New("Drawing1.dxf");
  // The five numbers are centre x, centre y, view size, and screen width and height; variable
  // names are matched regardless of case, and the centre comes back with z 0.
  document->SetView({1500, -200, 4000, 1600, 900});
  EXPECT_EQ(std::get<host::Coordinates>(document->GetVariable("viewctr")), (host::Coordinates{1500, -200, 0}));
  EXPECT_EQ(std::get<double>(document->GetVariable("VIEWSIZE")), 4000);
  EXPECT_EQ(std::get<host::Coordinates>(document->GetVariable("screensize")), (host::Coordinates{1600, 900}));
  EXPECT_THROW(document->GetVariable("nosuchvar"), RuntimeError);
}

}  // namespace
}  // namespace bexel::host::embedded
