#pragma once
// A fixture for scripted tests of any dialog: a host session (support/host_session.h), a
// scripted Ui that answers message boxes and records what was shown, and the dialog shown (not
// modally) to a scripted user:
//
//   class FrmHelpTest : public bexel::testing::DialogTest<commands::frmHelp> {};
//   TEST_F(FrmHelpTest, ...) { Open(); user_->Type({"txtNm", 0}, "X"); EXPECT_EQ(Text("txtNm", 0), "X"); }
//
// `Dialog` is a forms::Form constructed from a forms::Ui&.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "forms/buttons.h"
#include "forms/edit_control.h"
#include "forms/scripted_ui.h"
#include "forms/user.h"
#include "support/host_session.h"

namespace bexel::testing {

template <class Dialog>
class DialogTest : public ::testing::Test {
 protected:
  explicit DialogTest(float textScale = 0.8f) : session_(textScale) {}
  ~DialogTest() override {
    user_.reset();
    form_.reset();
  }

  // A new dialog, loaded and shown for `user_` to act on.
  Dialog& Open() {
    user_.reset();
    form_ = std::make_unique<Dialog>(ui_);
    form_->Show();
    user_ = std::make_unique<forms::User>(*form_);
    return *form_;
  }

  forms::Control& Control(std::string_view name, int index = forms::kNoIndex) const {
    forms::Control* found = form_->Find(name, index);
    if (found == nullptr) throw std::logic_error("no control " + std::string(name));
    return *found;
  }
  const std::string& Text(std::string_view control, int index = forms::kNoIndex) const {
    return form_->template Get<forms::EditControl>(control, index).Text();
  }
  bool Enabled(std::string_view control, int index = forms::kNoIndex) const {
    return Control(control, index).Enabled();
  }
  bool Checked(std::string_view control, int index = forms::kNoIndex) const {
    return form_->template Get<forms::CheckBox>(control, index).Value() == 1;
  }
  // The active control as "name" or "name(index)"; empty when none.
  std::string ActiveName() const {
    const forms::Control* active = form_->ActiveControl();
    return active == nullptr ? "" : active->Id();
  }

  HostSession session_;
  forms::ScriptedUi ui_;
  std::unique_ptr<Dialog> form_;
  std::unique_ptr<forms::User> user_;
};

}  // namespace bexel::testing
