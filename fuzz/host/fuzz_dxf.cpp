// Any bytes given to the DXF reader: a drawing or a RuntimeError, never a crash. A drawing it
// reads is saved (never refused: whatever the reader accepts, the writer writes), the saved
// text loads again, and saving that gives the same bytes: the two models agree.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/error.h"
#include "host/embedded/drawing.h"
#include "host/embedded/dxf_reader.h"
#include "host/embedded/dxf_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace bexel::host::embedded;
  std::shared_ptr<Drawing> drawing;
  try {
    drawing = ReadDxf(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const bexel::RuntimeError&) {
    return 0;
  }
  const std::string saved = DxfText(*drawing);  // a refusal here escapes: a finding
  const std::shared_ptr<Drawing> again = ReadDxf(saved);
  if (DxfText(*again) != saved) __builtin_trap();
  return 0;
}
