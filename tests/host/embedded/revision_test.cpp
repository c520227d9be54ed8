// The drawing's revision and change notice: every change made through the host interfaces
// raises it (a view that missed one would show a stale drawing), and reading or a refused
// call leaves it.
#include <gtest/gtest.h>

#include <functional>
#include <numbers>

#include "host/embedded/document.h"
#include "host/embedded/drawing.h"
#include "host/embedded/entity_kinds.h"

namespace bexel::host::embedded {
namespace {

// The constructor body runs after every member is initialised, so drawing is valid and notices is
// 0 when the counter is registered; document must be declared before space and drawing, which are
// both taken from it.
class RevisionTest : public ::testing::Test {
 protected:
  RevisionTest() {
    drawing.SetChangeNotice([this] { ++notices; });
  }

  std::shared_ptr<DocumentImpl> document = DocumentImpl::New("Drawing1.dxf");
  std::shared_ptr<host::ModelSpace> space = document->ModelSpace();
  Drawing& drawing = *document->drawing();
  int notices = 0;
};

// The entities are made before the cases, and each case is measured on its own: the revision must
// rise and the notice count grow. Cases run in order, so "block deleted" depends on the block
// added just before it.
TEST_F(RevisionTest, EveryChangeRaisesTheRevisionAndIsNoticed) {
  auto line = space->AddLine({0, 0, 0}, {100, 0, 0});
  auto polyline = space->AddLightWeightPolyline({0, 0, 100, 0, 100, 100});
  auto text = space->AddText("端板", {0, 0, 0}, 50);
  auto dimension = space->AddDimRotated({0, 0, 0}, {100, 0, 0}, {50, -20, 0}, 0);
  auto reference = space->InsertBlock({0, 0, 0}, "H-T节板", 1, 1, 1, 0);
  struct Case {
    const char* what;
    std::function<void()> change;
    // clang-format off
  } cases[] = {
      {"line added", [&] { space->AddLine({0, 0, 0}, {1, 1, 0}); }},
      {"point added", [&] { space->AddPoint({5, 5, 0}); }},
      {"block inserted", [&] { space->InsertBlock({10, 0, 0}, "H-T节板", 1, 1, 1, 0); }},
      {"layer", [&] { line->SetLayer("H-构件"); }},
      {"colour", [&] { line->SetColor(3); }},
      {"linetype", [&] { line->SetLinetype("ByLayer"); }},
      {"lineweight", [&] { line->SetLineweight(25); }},
      {"extended data", [&] { line->SetXData("TRABEX", {"GL-1"}); }},
      {"scaled", [&] { line->ScaleEntity({0, 0, 0}, 2); }},
      {"polyline closed", [&] { polyline->SetClosed(true); }},
      {"polyline width", [&] { polyline->SetConstantWidth(5); }},
      {"text string", [&] { text->SetTextString("加劲肋"); }},
      {"text height", [&] { text->SetHeight(80); }},
      {"text rotation", [&] { text->SetRotation(std::numbers::pi / 4); }},
      {"text alignment", [&] { text->SetAlignment(kAlignmentMiddle); }},
      {"text alignment point", [&] { text->SetTextAlignmentPoint({10, 10, 0}); }},
      {"dimension scale", [&] { dimension->SetScaleFactor(100); }},
      {"dimension text position", [&] { dimension->SetTextPosition({50, -40, 0}); }},
      {"reference deleted", [&] { reference->Delete(); }},
      {"block added", [&] { document->Blocks()->Add({0, 0, 0}, "GL-1构件"); }},
      {"block deleted", [&] { document->Blocks()->Item("GL-1构件")->Delete(); }},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Only growth is required, so a change may raise the revision by more than one.
    const std::uint64_t before = drawing.Revision();
    const int noticed = notices;
    c.change();
    EXPECT_GT(drawing.Revision(), before) << c.what;
    EXPECT_GT(notices, noticed) << c.what;
  }
}

// Reads and two refused setters must leave both the revision and the notice count as they were;
// EXPECT_ANY_THROW accepts any exception type.
TEST_F(RevisionTest, ReadingAndRefusedCallsLeaveIt) {
  auto line = space->AddLine({0, 0, 0}, {100, 0, 0});
  const std::uint64_t before = drawing.Revision();
  const int noticed = notices;
  (void)line->Layer();
  (void)line->Color();
  (void)line->GetBoundingBox();
  (void)space->Count();
  (void)space->Item(0);
  // Colour 257 and an absent layer are both refused, as in the entities tests.
  EXPECT_ANY_THROW(line->SetColor(257));
  EXPECT_ANY_THROW(line->SetLayer("没有的图层"));
  EXPECT_EQ(drawing.Revision(), before);
  EXPECT_EQ(notices, noticed);
}

}  // namespace
}  // namespace bexel::host::embedded
