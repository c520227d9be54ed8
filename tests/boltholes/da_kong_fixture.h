#pragma once
// The bolt-hole dialog shown to a scripted user over an install folder in a temporary root.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "boltholes/frm_da_kong.h"
#include "forms/scripted_ui.h"
#include "forms/user.h"
#include "support/temp_root.h"

namespace bexel::boltholes::testing {

// The record the default dialog returns (with no section history).
inline constexpr std::string_view kDefaultRecord =
    "20x240x900|700x180x6x8|60|60|10,0.099668652491162|10|1|1|0|0|1|1|1|2|24|0.55|0.5|3|300|"
    "50,100,100,100|50,100,100,100|8|100|24|40|20x240x900|700x180x6x8";

class DaKongTest : public ::testing::Test {
 protected:
  DaKongTest();
  ~DaKongTest() override;

  // A new dialog, loaded and shown (not modally) for `user` to act on.
  frmDaKong& Open();
  // Clicks "确定"; returns the result it left (empty when the dialog stayed open).
  std::string Confirm();

  forms::User& user() { return *user_; }
  frmDaKong& form() { return *form_; }
  std::string Label(int index) const;
  const std::string& Text(std::string_view control, int index = forms::kNoIndex) const;
  std::string ActiveName() const;
  std::string LastMessage() const;

  // The settings file's line, and writing one.
  std::string StoredLine() const;
  void Store(const std::string& line) const;

  bexel::testing::TempRoot root_;
  forms::ScriptedUi ui_;
  std::unique_ptr<frmDaKong> form_;
  std::unique_ptr<forms::User> user_;
};

}  // namespace bexel::boltholes::testing
