#pragma once
// The per-user registry of the host, kept in a file that survives restarts. Keys are paths
// like "Software\\Microsoft\\MyLispSettings\\Trabex" under HKEY_CURRENT_USER; key and value
// names compare case-insensitively (ASCII letters) like the real registry, and keep the
// spelling they were created with. Values are strings (REG_SZ). Creating a key creates its
// parents. Every call reads the file afresh, so two stores (two host sessions) on one file see
// each other's changes; every change rewrites the file atomically (temporary file, flush,
// rename).
//
// The file is UTF-8 text in the style of a registry export:
//
//   ; per-user registry, HKEY_CURRENT_USER
//   [Software\Microsoft\MyLispSettings\Trabex]
//   "JHML"="TB DH DF PJB DK"
//
// A byte order mark at the start is skipped. Inside quotes a backslash escapes: \\ \" \n \r \t and \xHH for any other
// control byte or a byte that is not UTF-8. A file that does not read this way is refused with a RuntimeError by every
// call, writes included: the store never writes over a file it could not read, so nothing of it is lost; the user
// repairs or removes it.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace bexel::host::kit {

class RegistryStore {
 public:
  explicit RegistryStore(std::filesystem::path file);  // a missing file is an empty registry
  bool KeyExists(std::string_view key) const;
  // RuntimeError for an empty key, an empty part ("A\\\\B") or a control character in it.
  void CreateKey(std::string_view key);
  std::optional<std::string> ReadString(std::string_view key, std::string_view valueName) const;
  void WriteString(std::string_view key, std::string_view valueName, std::string_view value);  // creates the key
  bool DeleteValue(std::string_view key, std::string_view valueName);

  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
};

}  // namespace bexel::host::kit
