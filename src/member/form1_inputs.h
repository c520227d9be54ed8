#pragma once
// The member dialog's controls as the checks and the settings record read them.
#include <string>
#include <string_view>

#include "member/check_inputs.h"
#include "member/form1.h"

namespace bexel::member {

class Form1::Inputs final : public CheckInputs {
 public:
  explicit Inputs(const Form1& form) : form_(form) {}

  std::string Text(std::string_view control, int index = forms::kNoIndex) const override;
  bool Enabled(std::string_view control, int index = forms::kNoIndex) const override;
  bool Checked(std::string_view control, int index = forms::kNoIndex) const override;
  int ListIndex(std::string_view control, int index = forms::kNoIndex) const override;
  int MemberType() const override;
  // The caption of the end-2 frame without "特征".
  std::string EndTwoPlateName() const override;

 private:
  const Form1& form_;
};

}  // namespace bexel::member
