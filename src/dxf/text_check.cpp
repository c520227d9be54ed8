/*
 * Collects the non-ASCII values of a file with their counts and first place, then tests each
 * distinct value once against a code page to build one warning.
 */
#include "dxf/text_check.h"

#include "dxf/code_page.h"

namespace bexel::dxf {
namespace {

// A header value is named by its variable, a value outside any record by its section alone, and
// any other value by section, record and the record's first line.
std::string Where(const TextPlace& place) {
  std::string where = "第 " + std::to_string(place.line) + " 行（";
  if (place.section == "HEADER") {
    where += "HEADER 段的头变量 " + std::string(place.record);
  } else if (place.record.empty()) {
    where += std::string(place.section) + " 段";
  } else {
    where += std::string(place.section) + " 段第 " + std::to_string(place.recordLine) + " 行起的 " +
             std::string(place.record);
  }
  return where + "）";
}

}  // namespace

void TextCheck::NoteForeign(std::string_view value, const TextPlace& place) {
  // A repeat of the previous value skips the hash lookup; last_ stays valid because rehashing an
  // unordered_map keeps element addresses.
  if (last_ != nullptr && value == lastValue_) {
    ++last_->count;
    return;
  }
  // The map keeps views, so the noted bytes must outlive the check.
  Seen& seen = values_[value];
  if (seen.count++ == 0) seen.first = place;
  lastValue_ = value;
  last_ = &seen;
}

std::string TextCheck::Message(const CodePage& codePage, bool declared) const {
  std::size_t texts = 0, failed = 0;
  const TextPlace* first = nullptr;
  for (const auto& [value, seen] : values_) {
    texts += seen.count;
    if (codePage.Holds(value)) continue;
    failed += seen.count;
    // Map order is arbitrary, so the first failure is chosen by the lowest line.
    if (first == nullptr || seen.first.line < first->line) first = &seen.first;
  }
  if (failed == 0) return "";
  const std::string named = codePage.IsUtf8() ? "UTF-8（R2007 及以后版本的 DXF 文件）"
                            : declared        ? codePage.DxfName() + "（头变量 $DWGCODEPAGE）"
                                       : codePage.DxfName() + "（文件没有 $DWGCODEPAGE，按此代码页读取）";
  const std::string kept = "这些文字按文件中的字节原样保留，保存时原样写回";
  if (failed == texts) {
    // Not one text beyond ASCII fits: the code page is most likely not the drawing's.
    return "文字与图形的代码页 " + named + "不符：共有 " + std::to_string(failed) +
           " 处文字不是该代码页的有效编码，第一处在" + Where(*first) + "。" + kept +
           "，但在本程序中可能显示为乱码；请确认图形的代码页";
  }
  return "有 " + std::to_string(failed) + " 处文字无法按代码页 " + named + "转换，第一处在" + Where(*first) + "。" +
         kept;
}

}  // namespace bexel::dxf
