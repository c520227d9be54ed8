/*
 * Builds the bill of materials as one string and hands it to WriteFileAtomically, so the file is
 * written in a single step. BillOfMaterialsCsv starts with the byte order mark and a header row.
 * It then adds one row per part, with pieces and weights multiplied by the member count, and ends
 * with a total row.
 */
#include "loader/bill_of_materials.h"

#include <vector>

#include "common/data_file.h"
#include "common/numbers.h"

namespace bexel::loader {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A field is quoted when it holds a separator, a quote or a line break; quotes are doubled.
std::string Field(const std::string& value) {
  // A value without any of these characters is returned as it is; a,b is written as "a,b" and 5"
  // as "5""".
  if (value.find_first_of(",\"\r\n") == std::string::npos) return value;
  std::string quoted = "\"";
  for (char c : value) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string Row(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) line += (i == 0 ? "" : ",") + Field(fields[i]);
  return line + "\r\n";
}

}  // namespace

std::string BillOfMaterialsCsv(const PartsList& list, const std::string& memberName, int count) {
  std::string csv(kByteOrderMark);
  csv += Row({"构件", "编号", "名称", "规格", "数量", "单重(kg)", "重量(kg)"});
  int pieces = 0;
  for (std::size_t i = 0; i < list.parts.size(); ++i) {
    const MemberPart& part = list.parts[i];
    // An unnumbered part takes its 1-based position, so the third part is numbered 3.
    const std::string number = part.number.empty() ? std::to_string(i + 1) : part.number;
    // With 2 pieces per member and count 4, the row shows 8 and the total grows by 8.
    pieces += part.pieces * count;
    csv += Row({memberName, number, part.name, part.size, std::to_string(part.pieces * count),
                FormatFixed(part.unitKg, 2), FormatFixed(part.kg * count, 2)});
  }
  csv += Row({memberName, "", "合计", "", std::to_string(pieces), "", FormatFixed(list.totalKg * count, 2)});
  return csv;
}

void WriteBillOfMaterials(const std::filesystem::path& file, const PartsList& list, const std::string& memberName,
                          int count) {
  WriteFileAtomically(file, BillOfMaterialsCsv(list, memberName, count));
}

}  // namespace bexel::loader
