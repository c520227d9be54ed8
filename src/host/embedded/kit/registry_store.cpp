/*
 * Each registry operation loads the file afresh, changes the loaded contents and, when something
 * changed, saves them; nothing is kept between calls, so each call sees the file as it is at that
 * moment. A load error propagates before anything is written.
 */
#include "host/embedded/kit/registry_store.h"

#include <algorithm>

#include "host/embedded/kit/registry_file.h"

namespace bexel::host::kit {

RegistryStore::RegistryStore(std::filesystem::path file) : file_(std::move(file)) {}

bool RegistryStore::KeyExists(std::string_view key) const { return LoadRegistryFile(file_).FindKey(key) != nullptr; }

void RegistryStore::CreateKey(std::string_view key) {
  RegistryContents contents = LoadRegistryFile(file_);
  // CreateKey appends only missing keys, so an unchanged count means the key and all its parents
  // existed and the file is not rewritten.
  const std::size_t before = contents.keys.size();
  contents.CreateKey(key);
  if (contents.keys.size() != before) SaveRegistryFile(file_, contents);
}

std::optional<std::string> RegistryStore::ReadString(std::string_view key, std::string_view valueName) const {
  const RegistryContents contents = LoadRegistryFile(file_);
  const RegistryKey* found = contents.FindKey(key);
  if (found == nullptr) return std::nullopt;
  for (const auto& value : found->values) {
    if (SameName(value.name, valueName)) return value.data;
  }
  return std::nullopt;
}

void RegistryStore::WriteString(std::string_view key, std::string_view valueName, std::string_view value) {
  RegistryContents contents = LoadRegistryFile(file_);
  RegistryKey& target = contents.CreateKey(key);
  const auto existing = std::find_if(target.values.begin(), target.values.end(),
                                     [&](const RegistryValue& v) { return SameName(v.name, valueName); });
  if (existing != target.values.end()) {
    existing->data = value;
  } else {
    target.values.push_back({std::string(valueName), std::string(value)});
  }
  // The file is saved even when the value already held the same data.
  SaveRegistryFile(file_, contents);
}

bool RegistryStore::DeleteValue(std::string_view key, std::string_view valueName) {
  RegistryContents contents = LoadRegistryFile(file_);
  RegistryKey* target = contents.FindKey(key);
  if (target == nullptr) return false;
  // Every case-insensitive match is removed; when none is removed, nothing is saved and the result
  // is false.
  const auto removed =
      std::erase_if(target->values, [&](const RegistryValue& v) { return SameName(v.name, valueName); });
  if (removed == 0) return false;
  SaveRegistryFile(file_, contents);
  return true;
}

}  // namespace bexel::host::kit
