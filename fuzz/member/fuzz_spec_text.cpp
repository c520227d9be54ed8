// Arbitrary bytes as a drawing text, a section text handed in from outside and a remembered member name.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "common/error.h"
#include "member/member_names.h"
#include "member/spec_text.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

void CheckNormalized(std::string_view text) {
  using namespace bexel::member;
  const std::string spec = NormalizeSpecText(text);
  if (spec.empty()) return;
  // A section text found in a drawing can be picked from the list and applied.
  const std::optional<std::string> prepared = PrepareListSpec(spec);
  Require(prepared.has_value());
  const AppliedSpec applied = ParseAppliedSpec(*prepared);
  Require(!applied.name.empty() && applied.name.size() <= 2);
  // Without exponents and signs the section text reads back as itself.
  if (spec.find_first_of("E+-") == std::string::npos) Require(NormalizeSpecText(spec) == spec);
}

void CheckApplied(std::string_view text) {
  try {
    bexel::member::ParseAppliedSpec(text);
  } catch (const bexel::RuntimeError& e) {
    Require(e.number() == bexel::ErrorNumber::SubscriptOutOfRange);
  }
}

void CheckName(std::string_view text) {
  for (int type = 0; type < 4; ++type) {
    Require(!bexel::member::NextMemberName(type, text).empty() || text.empty());
    bexel::member::DetailMemberName(type, text);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  CheckNormalized(text);
  CheckApplied(text);
  CheckName(text);
  return 0;
}
