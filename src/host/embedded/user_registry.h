#pragma once
// The current user's registry of the embedded host, kept in <root>/registry/HKCU.reg under the
// Windows root, so that it survives restarts.
#include <filesystem>

#include "host/embedded/kit/registry_store.h"
#include "host/interfaces/registry.h"

namespace bexel::host::embedded {

class UserRegistry final : public host::Registry {
 public:
  UserRegistry();  // the file under bexel::WindowsRoot()
  explicit UserRegistry(std::filesystem::path file) : store_(std::move(file)) {}
  bool KeyExists(const std::string& key) const override { return store_.KeyExists(key); }
  void CreateKey(const std::string& key) override { store_.CreateKey(key); }
  std::optional<std::string> ReadString(const std::string& key, const std::string& valueName) const override {
    return store_.ReadString(key, valueName);
  }
  void WriteString(const std::string& key, const std::string& valueName, const std::string& value) override {
    store_.WriteString(key, valueName, value);
  }

 private:
  kit::RegistryStore store_;
};

}  // namespace bexel::host::embedded
