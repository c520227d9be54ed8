#pragma once
// The Windows services beside the host: the current user's registry (HKEY_CURRENT_USER) and
// the top-level windows.
#include "host/interfaces/desktop.h"
#include "host/interfaces/registry.h"

namespace bexel::host::automation {

class WindowsRegistry final : public Registry {
 public:
  bool KeyExists(const std::string& key) const override;
  void CreateKey(const std::string& key) override;
  std::optional<std::string> ReadString(const std::string& key, const std::string& valueName) const override;
  void WriteString(const std::string& key, const std::string& valueName, const std::string& value) override;
};

class WindowsDesktop final : public Desktop {
 public:
  std::vector<std::string> TopLevelWindowTitles() const override;
  WindowHandle FindWindowAfter(WindowHandle after, const std::string& title) const override;
  bool UpdateWindow(WindowHandle window) override;
};

}  // namespace bexel::host::automation
