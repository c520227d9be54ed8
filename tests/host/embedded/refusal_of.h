#pragma once
// The description of the host's refusal of a call.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/error.h"

namespace bexel::host::embedded::testing {

// The description of the refusal, or "" when the call went through.
inline std::string Refusal(const std::function<void()>& call) {
  try {
    call();
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.number(), ErrorNumber::Automation);
    return error.description();
  }
  return "";
}

}  // namespace bexel::host::embedded::testing
