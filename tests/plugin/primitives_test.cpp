// The drawing primitives on the embedded host: each makes one entity with the fixed
// properties, reports refusals in an information box, and keeps what was set before a refusal.
#include <gtest/gtest.h>

#include <memory>

#include "common/paths.h"
#include "forms/scripted_ui.h"
#include "host/embedded/application.h"
#include "plugin/cls_bexel.h"
#include "session/session.h"
#include "support/temp_root.h"

namespace bexel::plugin {
namespace {

using host::Coordinates;

// Resets the shared session, starts a host and calls shouhg38 so every primitive has a drawing;
// space_ is the active document's model space.
class PrimitivesTest : public ::testing::Test {
 protected:
  PrimitivesTest() {
    session::ResetSession();
    app_ = host::embedded::ApplicationImpl::Start();
    bexel_.shouhg38(app_, 0, {0, 0, 0}, 0);
    space_ = app_->ActiveDocument()->ModelSpace();
  }
  ~PrimitivesTest() override { session::ResetSession(); }

  host::ModelSpace& Space() { return *space_; }
  template <class T>
  std::shared_ptr<T> Last() {
    auto entity = std::dynamic_pointer_cast<T>(Space().Item(Space().Count() - 1));
    EXPECT_NE(entity, nullptr);
    return entity;
  }

  testing::TempRoot root_;
  forms::ScriptedUi ui_;
  clsBexel bexel_{ui_};
  std::shared_ptr<host::embedded::ApplicationImpl> app_;
  std::shared_ptr<host::ModelSpace> space_;
};

TEST_F(PrimitivesTest, LinesAndPolylinesGetTheirLayerColourAndTheFixedLineProperties) {
  ASSERT_TRUE(bexel_.lac3df({0, 0, 0}, {100, 50, 0}, "H-构件", 3));
  auto line = Last<host::Line>();
  EXPECT_EQ(line->Layer(), "H-构件");
  EXPECT_EQ(line->Color(), 3);
  // Linetype and lineweight are fixed ("ByLayer", -1) whatever arguments the primitive gets.
  EXPECT_EQ(line->Linetype(), "ByLayer");
  EXPECT_EQ(line->Lineweight(), -1);
  EXPECT_EQ(line->EndPoint(), (Coordinates{100, 50, 0}));

  // Only zero leaves the polyline open; -1 closes it.
  for (std::int16_t isClosed : {0, -1}) {
    ASSERT_TRUE(bexel_.j1hkqlk({0, 0, 100, 0, 100, 100}, "0", 256, isClosed));
    auto polyline = Last<host::LightWeightPolyline>();
    EXPECT_EQ(polyline->Closed(), isClosed != 0);
    EXPECT_EQ(polyline->ConstantWidth(), 0);
    EXPECT_EQ(polyline->Color(), 256);
    EXPECT_EQ(polyline->Coordinates(), (Coordinates{0, 0, 100, 0, 100, 100}));
  }
  EXPECT_TRUE(ui_.Messages().empty());
}

TEST_F(PrimitivesTest, DimensionsGetTheFixedLayerStyleColourAndTheSessionScale) {
  const Coordinates p1{0, 0, 0}, p2{1000, 0, 0}, p3{500, -300, 0}, p4{400, -300, 0};
  ASSERT_TRUE(bexel_.k1gjdfh(p1, p2, p3, 0));  // before gh6ds3g5 the scale is 0
  // The scale stays 0 until gh6ds3g5 sets one.
  EXPECT_EQ(Last<host::Dimension>()->ScaleFactor(), 0);

  // Every dimension drawn after this call gets scale 50.
  bexel_.gh6ds3g5(50);
  struct Case {
    const char* name;
    // The lambdas below capture nothing, so they convert to this plain function pointer.
    bool (*draw)(clsBexel&, const Coordinates&, const Coordinates&, const Coordinates&, const Coordinates&);
    bool placedText;
  };
  // clang-format off
  const Case cases[] = {
      {"k1gjdfh", [](clsBexel& b, auto& a, auto& c, auto& d, auto&) { return b.k1gjdfh(a, c, d, 0.5); }, false},
      {"rgaslkqt", [](clsBexel& b, auto& a, auto& c, auto& d, auto& e) { return b.rgaslkqt(a, c, d, e, 0.5); }, true},
      {"kauqmdh", [](clsBexel& b, auto& a, auto& c, auto& d, auto&) { return b.kauqmdh(a, c, d); }, false},
      {"qwpzmasf", [](clsBexel& b, auto& a, auto& c, auto& d, auto& e) { return b.qwpzmasf(a, c, d, e); }, true},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.draw(bexel_, p1, p2, p3, p4));
    auto dimension = Last<host::Dimension>();
    EXPECT_EQ(dimension->Layer(), "H_标注详");
    EXPECT_EQ(dimension->StyleName(), "DIMN-H100");
    EXPECT_EQ(dimension->Color(), 256);
    EXPECT_EQ(dimension->Linetype(), "ByLayer");
    EXPECT_EQ(dimension->Lineweight(), -1);
    EXPECT_EQ(dimension->ScaleFactor(), 50);
    // Only rgaslkqt and qwpzmasf take a text position, p4.
    if (c.placedText) {
      EXPECT_EQ(dimension->TextPosition(), p4);
    }
  }
  // Of the four drawn in order, Count() - 3 is rgaslkqt's dimension and Count() - 1 is qwpzmasf's:
  // rotated and aligned respectively.
  EXPECT_NE(std::dynamic_pointer_cast<host::DimRotated>(Space().Item(Space().Count() - 3)), nullptr);
  EXPECT_NE(std::dynamic_pointer_cast<host::DimAligned>(Space().Item(Space().Count() - 1)), nullptr);
}

TEST_F(PrimitivesTest, ARefusedPropertyEndsThePrimitiveAndKeepsTheEntityAsFarAsItGot) {
  const long before = Space().Count();
  // The layer does not exist in the drawing, so setting it is refused.
  EXPECT_FALSE(bexel_.lac3df({0, 0, 0}, {10, 0, 0}, "没有的图层", 5));
  ASSERT_EQ(ui_.Messages().size(), 1u);
  EXPECT_EQ(ui_.Messages()[0].icon, forms::MessageIcon::Information);
  EXPECT_EQ(ui_.Messages()[0].buttons, forms::MessageButtons::Ok);
  EXPECT_NE(ui_.Messages()[0].text.find("没有的图层"), std::string::npos) << ui_.Messages()[0].text;
  ASSERT_EQ(Space().Count(), before + 1);  // the line stays, with the layer it was created on
  auto line = Last<host::Line>();
  EXPECT_EQ(line->Layer(), "0");
  EXPECT_EQ(line->Color(), 256);  // the colour step never ran

  // This refusal comes before any entity is made, so the count does not grow.
  EXPECT_FALSE(bexel_.lac3df({0, 0}, {10, 0, 0}, "0", 5));  // a point of two numbers
  EXPECT_EQ(Space().Count(), before + 1);
  EXPECT_EQ(ui_.Messages().size(), 2u);
}

TEST_F(PrimitivesTest, AfterTheSessionEndsEveryPrimitiveFailsWithAMessage) {
  // dfhrstas ends the session and reports success.
  EXPECT_TRUE(bexel_.dfhrstas());
  EXPECT_FALSE(bexel_.lac3df({0, 0, 0}, {10, 0, 0}, "0", 1));
  EXPECT_FALSE(bexel_.kauqmdh({0, 0, 0}, {10, 0, 0}, {5, 5, 0}));
  ASSERT_EQ(ui_.Messages().size(), 2u);
  // The text is the description of the object-not-set error.
  EXPECT_EQ(ui_.Messages()[0].text, "对象变量或 With 块变量未设置");

  // shouhg38 returns 0 on success, and drawing works again.
  EXPECT_EQ(bexel_.shouhg38(app_, 0, {}, 0), 0);  // a new set-up draws again
  EXPECT_TRUE(bexel_.lac3df({0, 0, 0}, {10, 0, 0}, "0", 1));
}

TEST(SessionSetUpTest, InstallFolderIsMadeOnTheSystemDriveAndSetUpCapturesTheActiveDrawing) {
  testing::TempRoot root;
  session::ResetSession();
  forms::ScriptedUi ui;
  clsBexel first(ui);
  // Constructing clsBexel alone makes the install folder.
  EXPECT_TRUE(std::filesystem::is_directory(MapWindowsPath(session::Session().gInstallDir)));
  auto app = host::embedded::ApplicationImpl::Start();
  EXPECT_EQ(first.shouhg38(app, 7, {1, 2, 3}, 0.5), 0);
  clsBexel second(ui);  // another instance sees the same session
  EXPECT_TRUE(second.lac3df({0, 0, 0}, {1, 1, 0}, "0", 1));
  // shouhg38 stored the host's active document in the session, and the line went into its model
  // space.
  EXPECT_EQ(session::Session().gDoc, app->ActiveDocument());
  EXPECT_EQ(app->ActiveDocument()->ModelSpace()->Count(), 1);
  session::ResetSession();
}

}  // namespace
}  // namespace bexel::plugin
