#pragma once
// The purlin dialog shown to a scripted user over a session with an embedded drawing made from
// the template (its purlin blocks, layers and dimension style), as QiangLin sets it up.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "forms/scripted_ui.h"
#include "forms/user.h"
#include "host/embedded/application.h"
#include "purlin/frm_qt.h"
#include "purlin/settings_record.h"
#include "support/temp_root.h"

namespace bexel::purlin::testing {

// Settings of a dialog that had the points picked: the design-time values with these points and
// this type.
std::string SettingsWith(int type, Point start, Point end);

class FrmQTTest : public ::testing::Test {
 protected:
  FrmQTTest();
  ~FrmQTTest() override;

  // A new dialog restored from `settings`, loaded and shown (not modally) for `user` to act on.
  frmQT& Open(const std::string& settings = "");

  const std::string& Text(std::string_view control, int index = forms::kNoIndex) const;
  const std::string& Caption(std::string_view control, int index = forms::kNoIndex) const;
  bool Enabled(std::string_view control, int index = forms::kNoIndex) const;
  std::string ActiveName() const;
  std::string Image(int row) const;
  long Entities() const;

  bexel::testing::TempRoot root_;
  forms::ScriptedUi ui_;
  std::shared_ptr<host::embedded::ApplicationImpl> app_;
  std::unique_ptr<frmQT> form_;
  std::unique_ptr<forms::User> user_;
};

}  // namespace bexel::purlin::testing
