// Code page 936 through glibc's iconv ("GBK").
#include <iconv.h>

#include <cerrno>

#include "common/error.h"
#include "common/gbk_convert.h"

namespace bexel::gbk_detail {
namespace {

// One iconv conversion descriptor, opened per call: descriptors are not safe to share between
// threads, and opening one is cheap next to the file or drawing work around a conversion.
class Converter {
 public:
  Converter(const char* to, const char* from) : handle_(::iconv_open(to, from)) {
    if (handle_ == reinterpret_cast<iconv_t>(-1)) {
      throw RuntimeError(ErrorNumber::InvalidCall, "系统不支持代码页 936 的转换。");
    }
  }
  ~Converter() { ::iconv_close(handle_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  std::optional<std::size_t> Convert(std::string_view input, std::string& output) {
    output.assign(input.size() * 2 + 16, '\0');
    char* in = const_cast<char*>(input.data());  // iconv's signature; the input is not written
    std::size_t inLeft = input.size();
    char* out = output.data();
    std::size_t outLeft = output.size();
    while (inLeft > 0) {
      if (::iconv(handle_, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1)) continue;
      if (errno != E2BIG) return static_cast<std::size_t>(in - input.data());
      const auto used = static_cast<std::size_t>(out - output.data());
      output.resize(output.size() * 2);
      out = output.data() + used;
      outLeft = output.size() - used;
    }
    output.resize(static_cast<std::size_t>(out - output.data()));
    return std::nullopt;
  }

 private:
  iconv_t handle_;
};

}  // namespace

std::optional<std::size_t> Convert(Direction direction, std::string_view input, std::string& output) {
  if (direction == Direction::Utf8ToGbk) return Converter("GBK", "UTF-8").Convert(input, output);
  return Converter("UTF-8", "GBK").Convert(input, output);
}

}  // namespace bexel::gbk_detail
