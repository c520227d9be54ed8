#pragma once
// The registry file's contents in memory, and its text form (see registry_store.h).
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bexel::host::kit {

struct RegistryValue {
  std::string name;
  std::string data;
};

struct RegistryKey {
  std::string path;
  std::vector<RegistryValue> values;
};

// Keys in file order. Lookups compare case-insensitively.
struct RegistryContents {
  std::vector<RegistryKey> keys;

  RegistryKey* FindKey(std::string_view path);
  const RegistryKey* FindKey(std::string_view path) const;
  // The key and every parent of it, created when missing; returns the key.
  RegistryKey& CreateKey(std::string_view path);
};

bool SameName(std::string_view a, std::string_view b);

// A missing file is empty contents; a file that is no registry text raises a RuntimeError
// that names the file and the line.
RegistryContents LoadRegistryFile(const std::filesystem::path& file);
// Replaces the file atomically: a temporary file beside it, flushed to disk, renamed over it.
void SaveRegistryFile(const std::filesystem::path& file, const RegistryContents& contents);

std::string FormatRegistry(const RegistryContents& contents);
// `where` names the source in the error message.
RegistryContents ParseRegistry(std::string_view text, const std::string& where);

}  // namespace bexel::host::kit
