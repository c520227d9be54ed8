/*
 * Converts between UTF-8 and code page 936 through gbk_detail::Convert and turns a failed
 * conversion into a RuntimeError whose message the user reads.
 */
#include "common/gbk.h"

#include <optional>
#include <string>

#include "common/error.h"
#include "common/gbk_convert.h"
#include "common/utf8.h"

namespace bexel {

std::string Utf8ToGbk(std::string_view utf8) {
  std::string gbk;
  const auto failure = gbk_detail::Convert(gbk_detail::Direction::Utf8ToGbk, utf8, gbk);
  if (!failure) return gbk;
  // For UTF-8 input the failing offset is used to quote the character that cannot be encoded, or
  // to report malformed UTF-8 when no valid sequence starts there.
  const std::string_view rest = utf8.substr(*failure);
  const std::size_t length = Utf8SequenceLength(rest);  // 0: not UTF-8 at all
  if (length == 0) throw RuntimeError(ErrorNumber::InvalidCall, "文本不是有效的 UTF-8 编码。");
  throw RuntimeError(ErrorNumber::InvalidCall,
                     "字符“" + std::string(rest.substr(0, length)) + "”无法用代码页 936 (GBK) 表示。");
}

std::string GbkToUtf8(std::string_view gbk) {
  std::string utf8;
  if (gbk_detail::Convert(gbk_detail::Direction::GbkToUtf8, gbk, utf8)) {
    throw RuntimeError(ErrorNumber::InvalidCall, "文本不是有效的代码页 936 (GBK) 编码。");
  }
  return utf8;
}

}  // namespace bexel
