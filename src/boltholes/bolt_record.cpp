/*
 * Turns a bolt-hole record into one separator-joined line and back, and keeps the last record in
 * the settings file. Loading tells a missing file apart from a file whose first line does not
 * split into a full record, and deletes the file in the second case, so the next load finds no
 * file.
 */
#include "boltholes/bolt_record.h"

#include <system_error>

#include "common/data_file.h"
#include "common/paths.h"
#include "common/text_ops.h"
#include "session/session.h"

namespace bexel::boltholes {

std::string JoinRecord(const BoltHoleRecord& record) {
  // Fields are joined without escaping, so a field that holds "|" makes the line split into more
  // than 27 fields and read back as no record.
  return JoinText(std::vector<std::string>(record.begin(), record.end()), kRecordSeparator);
}

std::optional<BoltHoleRecord> SplitRecord(std::string_view line) {
  const std::vector<std::string> fields = SplitText(line, kRecordSeparator);
  // Any other count rejects the whole line; a line of 26 or 28 fields gives nothing.
  if (fields.size() != kFieldCount) return std::nullopt;
  BoltHoleRecord record;
  for (std::size_t i = 0; i < kFieldCount; ++i) record[i] = fields[i];
  return record;
}

std::vector<std::string> SubValues(std::string_view field, char separator) {
  // An empty field gives no values rather than one empty value.
  if (field.empty()) return {};
  return SplitText(field, separator);
}

std::filesystem::path SettingsFile() { return MapWindowsPath(session::InstallFile(std::string(kSettingsFileName))); }

void SaveSettings(const BoltHoleRecord& record) { WriteQuotedLines(SettingsFile(), {JoinRecord(record)}); }

StoredSettings LoadSettings() {
  const std::filesystem::path file = SettingsFile();
  // No file: present stays false and there is no record.
  if (!std::filesystem::exists(file)) return {};
  const std::vector<std::string> lines = ReadQuotedLines(file);
  // An empty file counts as present, with no record.
  StoredSettings stored{true, lines.empty() ? std::nullopt : SplitRecord(lines.front())};
  if (!stored.record) {
    std::error_code ignored;
    // Removal errors are ignored; the load reports the file present with no record either way.
    std::filesystem::remove(file, ignored);
  }
  return stored;
}

}  // namespace bexel::boltholes
