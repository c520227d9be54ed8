#pragma once
// A member dialog shown to a scripted user, over a session with an embedded drawing and an
// install folder in a temporary root; the preview's texts go to the layer "H-文字".
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "forms/scripted_ui.h"
#include "forms/user.h"
#include "host/embedded/application.h"
#include "member/form1.h"
#include "member/settings_record.h"
#include "support/temp_root.h"

namespace bexel::member::testing {

class Form1Test : public ::testing::Test {
 protected:
  Form1Test();
  ~Form1Test() override;

  // A new dialog, loaded and shown (not modally) for `user` to act on.
  Form1& Open();

  const std::string& Text(std::string_view control) const;
  bool Enabled(std::string_view control, int index = forms::kNoIndex) const;
  bool Checked(std::string_view control) const;
  std::string ActiveName() const;
  // The lines of the error banner shown since the picture was last cleared (empty: none).
  std::vector<std::string> Banner() const;
  std::vector<std::string> ListEntries() const;

  // The data file's two lines, and writing them.
  std::vector<std::string> DataFile() const;
  void WriteDataFile(const std::string& settings, const std::string& specs) const;
  // The record a fresh dialog stores when confirmed as it opens (a column).
  MemberSettings FreshRecord();

  bexel::testing::TempRoot root_;
  forms::ScriptedUi ui_;
  std::shared_ptr<host::embedded::ApplicationImpl> app_;
  std::unique_ptr<Form1> form_;
  std::unique_ptr<forms::User> user_;
};

}  // namespace bexel::member::testing
