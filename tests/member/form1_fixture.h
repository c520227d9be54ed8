#pragma once
// A member dialog shown to a scripted user (support/dialog_fixture.h), with what the member's
// tests read besides its controls: the preview's banner, the section list and the data file.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "member/form1.h"
#include "member/settings_record.h"
#include "support/dialog_fixture.h"

namespace bexel::member::testing {

class Form1Test : public bexel::testing::DialogTest<Form1> {
 protected:
  // The lines of the error banner shown since the picture was last cleared (empty: none).
  std::vector<std::string> Banner() const;
  std::vector<std::string> ListEntries() const;

  // The data file's two lines, and writing them.
  std::vector<std::string> DataFile() const;
  void WriteDataFile(const std::string& settings, const std::string& specs) const;
  // The record a fresh dialog stores when confirmed as it opens (a column).
  MemberSettings FreshRecord();
};

}  // namespace bexel::member::testing
