// DaKong end to end: the loader's call opens the bolt-hole dialog; a confirmed dialog returns
// its 27 fields, a cancelled or closed one no elements.
#include <gtest/gtest.h>

#include "forms/scripted_ui.h"
#include "plugin/cls_bexel.h"
#include "plugin/module_state.h"
#include "session/session.h"
#include "support/temp_root.h"

namespace bexel::plugin {
namespace {

class DaKongTest : public ::testing::Test {
 protected:
  DaKongTest() { ResetModuleState(); }
  ~DaKongTest() override { ResetModuleState(); }
  bexel::testing::TempRoot root_;
  forms::ScriptedUi ui_;
  clsBexel bexel_{ui_};
};

TEST_F(DaKongTest, ConfirmReturnsTheSplitRecord) {
  ui_.AddScript([](forms::User& user) {
    user.Paste({"txtDJia", 3}, "");
    user.Click("cmdOk");
  });
  const std::vector<std::string> fields = bexel_.DaKong();
  ASSERT_EQ(fields.size(), 27u);
  EXPECT_EQ(fields[0], "20x240x900");
  EXPECT_EQ(fields[19], "50,100,100");
  EXPECT_EQ(fields[26], "700x180x6x8");
}

TEST_F(DaKongTest, CancelAndTheCloseBoxReturnNoElements) {
  ui_.AddScript([](forms::User& user) { user.Click("cmdCancel"); });
  EXPECT_TRUE(bexel_.DaKong().empty());
  ui_.AddScript([](forms::User& user) {
    user.Click("cmdOk");  // a result is stored ...
  });
  ASSERT_EQ(bexel_.DaKong().size(), 27u);
  ui_.AddScript([](forms::User& user) { user.Close(); });
  EXPECT_TRUE(bexel_.DaKong().empty());  // ... and the next call starts without it
}

}  // namespace
}  // namespace bexel::plugin
