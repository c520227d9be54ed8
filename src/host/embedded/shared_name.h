#pragma once
// A name that many entities hold (their layer, their linetype): one copy of its text, shared
// by all that hold it, so that a drawing of a million entities keeps a few names, not millions.
#include <memory>
#include <string>
#include <string_view>

namespace bexel::host::embedded {

class SharedName {
 public:
  explicit SharedName(std::string text) : text_(std::make_shared<const std::string>(std::move(text))) {}
  const std::string& str() const { return *text_; }
  operator const std::string&() const { return *text_; }
  operator std::string_view() const { return *text_; }
  friend bool operator==(const SharedName& a, const SharedName& b) {
    return a.text_ == b.text_ || *a.text_ == *b.text_;
  }

 private:
  std::shared_ptr<const std::string> text_;
};

}  // namespace bexel::host::embedded
