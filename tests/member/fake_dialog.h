#pragma once
// A member dialog as a table of control states, starting from the dialog's initial values,
// with the enabled states each member type gives its inputs.
#include <map>
#include <string>
#include <string_view>

#include "member/check_inputs.h"

namespace bexel::member::testing {

class FakeDialog : public CheckInputs {
 public:
  struct Control {
    std::string text;
    bool enabled = true;
    bool checked = false;
    int listIndex = -1;
  };

  static FakeDialog Column();       // the dialog as it first opens: type 1
  static FakeDialog Beam();         // type 0
  static FakeDialog ColumnBeam();   // type 2
  static FakeDialog GableColumn();  // type 3

  FakeDialog& Set(std::string_view control, std::string text);
  FakeDialog& Check(std::string_view control, bool checked);
  FakeDialog& Enable(std::string_view control, bool enabled);
  FakeDialog& SetType(int type) {
    type_ = type;
    return *this;
  }

  // The member dialog's checks read no control arrays.
  std::string Text(std::string_view control, int = forms::kNoIndex) const override { return At(control).text; }
  bool Enabled(std::string_view control, int = forms::kNoIndex) const override { return At(control).enabled; }
  bool Checked(std::string_view control, int = forms::kNoIndex) const override { return At(control).checked; }
  int ListIndex(std::string_view control, int = forms::kNoIndex) const override { return At(control).listIndex; }
  int MemberType() const override { return type_; }
  std::string EndTwoPlateName() const override { return plateName_; }

  Control& operator[](std::string_view control);

 private:
  FakeDialog();
  // A misspelt control name throws instead of reading an empty state.
  const Control& At(std::string_view control) const;

  std::map<std::string, Control, std::less<>> controls_;
  int type_ = 1;
  std::string plateName_ = "顶板";
};

}  // namespace bexel::member::testing
