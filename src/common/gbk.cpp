#include "common/gbk.h"

#include <iconv.h>

#include <cerrno>
#include <optional>
#include <string>

#include "common/error.h"
#include "common/utf8.h"

namespace bexel {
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

  // Converts all of `input`; returns the offset of the first byte it could not convert, or
  // nothing when the whole text converted.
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

std::string Utf8ToGbk(std::string_view utf8) {
  std::string gbk;
  const auto failure = Converter("GBK", "UTF-8").Convert(utf8, gbk);
  if (!failure) return gbk;
  const std::string_view rest = utf8.substr(*failure);
  const std::size_t length = Utf8SequenceLength(rest);  // 0: not UTF-8 at all
  if (length == 0) throw RuntimeError(ErrorNumber::InvalidCall, "文本不是有效的 UTF-8 编码。");
  throw RuntimeError(ErrorNumber::InvalidCall,
                     "字符“" + std::string(rest.substr(0, length)) + "”无法用代码页 936 (GBK) 表示。");
}

std::string GbkToUtf8(std::string_view gbk) {
  std::string utf8;
  if (Converter("UTF-8", "GBK").Convert(gbk, utf8)) {
    throw RuntimeError(ErrorNumber::InvalidCall, "文本不是有效的代码页 936 (GBK) 编码。");
  }
  return utf8;
}

}  // namespace bexel
