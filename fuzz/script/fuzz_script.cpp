// Any bytes as an action script: its actions or a ScriptError naming the line, never a crash
// or another exception.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "script/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  try {
    const auto actions = bexel::script::ParseScript(in);
    for (const auto& action : actions) {
      if (action.line < 1) __builtin_trap();
    }
  } catch (const bexel::script::ScriptError& error) {
    if (error.line() < 1) __builtin_trap();
  }
  return 0;
}
