// CadTB and the member dialog's help button, through the automation object.
#include <gtest/gtest.h>

#include "common/error.h"
#include "forms/scripted_ui.h"
#include "host/embedded/application.h"
#include "plugin/cls_bexel.h"
#include "plugin/module_state.h"
#include "session/session.h"
#include "support/temp_root.h"

namespace bexel::plugin {
namespace {

class CadTBTest : public ::testing::Test {
 protected:
  CadTBTest() {
    ResetModuleState();
    bexel_ = std::make_unique<clsBexel>(ui_);
    app_ = host::embedded::ApplicationImpl::Start();
    session::Session().gDesktop = app_->desktop().get();
    session::Session().gRegistry = &app_->registry();
  }
  ~CadTBTest() override { ResetModuleState(); }

  bexel::testing::TempRoot root_;
  forms::ScriptedUi ui_;
  std::unique_ptr<clsBexel> bexel_;
  std::shared_ptr<host::embedded::ApplicationImpl> app_;
};

TEST_F(CadTBTest, FindsTheLastDrawingsWindowOnlyWithTwoDrawings) {
  auto& desktop = *app_->desktop();
  // One drawing: 0 without searching, even though its window exists.
  EXPECT_EQ(bexel_->CadTB(app_), 0);
  auto second = app_->New();
  EXPECT_EQ(bexel_->CadTB(app_), 1);
  // The title must match exactly, and the window must come after the main window.
  desktop.SetTitle(desktop.FindWindowAfter(app_->hwnd(), second->Name()), second->Name() + " ");
  EXPECT_EQ(bexel_->CadTB(app_), 0);
  const auto above = desktop.OpenWindow(second->Name());
  desktop.BringToTop(above);
  EXPECT_EQ(desktop.FindWindowAfter(0, second->Name()), above);
  EXPECT_EQ(bexel_->CadTB(app_), 0);
  // No trap: a failure reaches the caller and nothing is shown.
  EXPECT_THROW(bexel_->CadTB(nullptr), RuntimeError);
  EXPECT_TRUE(ui_.Messages().empty());
}

TEST_F(CadTBTest, TheMemberDialogsHelpButtonOpensTheHelpDialog) {
  bexel_->shouhg38(app_, 0, {0, 0, 0}, 0);
  ui_.AddScript([](forms::User& user) {
    EXPECT_TRUE(user.Click("cmdHelp"));
    user.Click("cmdCancel");
  });
  ui_.AddScript([](forms::User& user) {
    EXPECT_EQ(user.form().Name(), "frmHelp");
    user.Click("cmdClose");
  });
  ui_.AddAnswer(forms::MessageResult::No);  // no names stored yet: closing asks
  EXPECT_TRUE(bexel_->jkdf4u(host::TrueColor{0, 255, 0}, 0.8f, "H-文字", "").empty());
  EXPECT_EQ(ui_.ModalForms(), (std::vector<std::string>{"Form1", "frmHelp"}));
}

}  // namespace
}  // namespace bexel::plugin
