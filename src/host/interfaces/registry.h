#pragma once
// The current user's registry (HKEY_CURRENT_USER): string values under key paths such as
// "Software\Microsoft\MyLispSettings\Trabex". Key paths compare without regard to case.
#include <optional>
#include <string>

namespace bexel::host {

class Registry {
 public:
  virtual ~Registry();
  virtual bool KeyExists(const std::string& key) const = 0;
  virtual void CreateKey(const std::string& key) = 0;
  // The value, or nothing when the key or the value is missing.
  virtual std::optional<std::string> ReadString(const std::string& key, const std::string& valueName) const = 0;
  // Creates the key when needed; a failure throws a RuntimeError.
  virtual void WriteString(const std::string& key, const std::string& valueName, const std::string& value) = 0;
};

}  // namespace bexel::host
