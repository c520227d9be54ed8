// Any bytes given to the registry file's reader: contents or a RuntimeError naming the line,
// never a crash. What it reads is written and read back as the same contents.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/error.h"
#include "host/embedded/kit/registry_file.h"

using namespace bexel::host::kit;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  RegistryContents contents;
  try {
    contents = ParseRegistry(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.reg");
  } catch (const bexel::RuntimeError&) {
    return 0;
  }
  const std::string text = FormatRegistry(contents);
  const RegistryContents again = ParseRegistry(text, "again.reg");  // a refusal escapes: a finding
  if (again.keys.size() != contents.keys.size()) __builtin_trap();
  for (std::size_t k = 0; k < again.keys.size(); ++k) {
    const RegistryKey& a = contents.keys[k];
    const RegistryKey& b = again.keys[k];
    if (a.path != b.path || a.values.size() != b.values.size()) __builtin_trap();
    for (std::size_t v = 0; v < a.values.size(); ++v) {
      if (a.values[v].name != b.values[v].name || a.values[v].data != b.values[v].data) __builtin_trap();
    }
  }
  if (FormatRegistry(again) != text) __builtin_trap();
  return 0;
}
