#pragma once
// The current user's registry of the embedded host, kept in <root>/registry/HKCU.reg under the
// Windows root, so that it survives restarts.
#include <filesystem>
#include <string>

#include "host/embedded/kit/registry_store.h"
#include "host/interfaces/registry.h"

namespace bexel::host::embedded {

class UserRegistry final : public host::Registry {
 public:
  UserRegistry();  // the file under bexel::WindowsRoot()
  explicit UserRegistry(std::filesystem::path file) : store_(std::move(file)) {}
  // A registry file that cannot be read (no registry text, bytes that are not UTF-8) reads as
  // empty, so the callers go on with their defaults; the problem is reported once on the
  // standard error and kept in Problem(). Writes stay refused, so the damaged file is never
  // overwritten: the user repairs or removes it.
  bool KeyExists(const std::string& key) const override;
  void CreateKey(const std::string& key) override { store_.CreateKey(key); }
  std::optional<std::string> ReadString(const std::string& key, const std::string& valueName) const override;
  void WriteString(const std::string& key, const std::string& valueName, const std::string& value) override {
    store_.WriteString(key, valueName, value);
  }
  // What was wrong with the registry file when it was last read ("" when nothing).
  const std::string& Problem() const { return problem_; }

 private:
  void Damaged(const std::string& description) const;
  kit::RegistryStore store_;
  mutable std::string problem_;
};

}  // namespace bexel::host::embedded
