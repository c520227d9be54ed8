#pragma once
// Converting text between character sets through glibc's iconv.
#include <iconv.h>

#include <string>
#include <string_view>

namespace bexel::dxf {

// One iconv conversion from the character set `from` to `to` (iconv's names: "UTF-8", "GBK",
// "CP1252", ...). A descriptor is not shared between threads; make one per conversion job.
class EncodingConverter {
 public:
  // A RuntimeError when iconv does not know one of the two names.
  EncodingConverter(const char* from, const char* to);
  ~EncodingConverter();
  EncodingConverter(const EncodingConverter&) = delete;
  EncodingConverter& operator=(const EncodingConverter&) = delete;

  // Appends the conversion of `input` to `output` and returns how many bytes of `input` it
  // converted: all of them, or the offset of the first sequence that is no character of
  // `from` (a truncated one at the end included) or that `to` cannot hold.
  std::size_t Append(std::string_view input, std::string& output);

 private:
  iconv_t handle_;
};

}  // namespace bexel::dxf
