#pragma once
// The bill of materials of a member order as a CSV file a spreadsheet opens: UTF-8 with a byte
// order mark, CR LF line ends, one row per part and a total row.
//
// Columns: 构件 (member name), 编号 (part number; the row's position when the parts are not
// numbered), 名称, 规格, 数量 (pieces for all members of the order), 单重(kg) (one piece), 重量(kg)
// (all pieces of the order). The total row's weight is the dialog's single weight times the
// member count, so the weights add up to the dialog's total.
#include <filesystem>
#include <string>

#include "loader/member_parts.h"

namespace bexel::loader {

std::string BillOfMaterialsCsv(const PartsList& list, const std::string& memberName, int count);

// Writes the CSV, replacing the file safely; a RuntimeError when it cannot be written.
void WriteBillOfMaterials(const std::filesystem::path& file, const PartsList& list, const std::string& memberName,
                          int count);

}  // namespace bexel::loader
