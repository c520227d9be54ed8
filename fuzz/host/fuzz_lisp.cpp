// Any text given to the LISP machine as the host gives alias definitions: read, evaluate, then
// run every command it knows. Errors are RuntimeErrors; nothing but the listed forms runs.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/error.h"
#include "host/embedded/kit/lisp.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  bexel::host::kit::LispMachine lisp;
  int runs = 0;
  lisp.DefineNativeCommand("Trabex", [&runs] { ++runs; });
  lisp.DefineNativeCommand("deltbs", [&runs] { ++runs; });
  try {
    const auto form = lisp.Read(std::string_view(reinterpret_cast<const char*>(data), size));
    (void)bexel::host::kit::LispMachine::Print(form);
    (void)lisp.Eval(form);
  } catch (const bexel::RuntimeError&) {
  }
  for (const auto& name : lisp.CommandNames()) {
    try {
      lisp.RunCommand(name);
    } catch (const bexel::RuntimeError&) {
    }
  }
  return 0;
}
