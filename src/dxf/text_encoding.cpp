#include "dxf/text_encoding.h"

#include <cerrno>

#include "common/error.h"

namespace bexel::dxf {
namespace {

const iconv_t kNoHandle = reinterpret_cast<iconv_t>(-1);
constexpr std::size_t kFailed = static_cast<std::size_t>(-1);

}  // namespace

EncodingConverter::EncodingConverter(const char* from, const char* to) : handle_(::iconv_open(to, from)) {
  if (handle_ == kNoHandle) {
    throw RuntimeError(ErrorNumber::InvalidCall,
                       std::string("系统不支持从 ") + from + " 到 " + to + " 的文字编码转换。");
  }
}

EncodingConverter::~EncodingConverter() { ::iconv_close(handle_); }

std::size_t EncodingConverter::Append(std::string_view input, std::string& output) {
  ::iconv(handle_, nullptr, nullptr, nullptr, nullptr);  // a fresh start: no state from before
  std::size_t used = output.size();
  output.resize(used + input.size() * 2 + 16);
  char* in = const_cast<char*>(input.data());  // iconv's signature; the input is not written
  std::size_t inLeft = input.size();
  auto convert = [&](char** from, std::size_t* fromLeft) {
    for (;;) {
      char* out = output.data() + used;
      std::size_t outLeft = output.size() - used;
      const std::size_t result = ::iconv(handle_, from, fromLeft, &out, &outLeft);
      const int error = errno;
      used = static_cast<std::size_t>(out - output.data());
      if (result != kFailed) return true;
      if (error != E2BIG) return false;
      output.resize(output.size() * 2);
    }
  };
  const bool whole = convert(&in, &inLeft);
  // Character sets that combine marks (CP1255, CP1258) hold the last character back until the
  // state is flushed; it comes before the end or before the sequence that failed.
  const bool flushed = convert(nullptr, nullptr);
  output.resize(used);
  return whole && flushed ? input.size() : input.size() - inLeft;
}

}  // namespace bexel::dxf
