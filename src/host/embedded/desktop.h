#pragma once
// The top-level windows of the embedded host's desktop, in z-order (topmost first).
#include <map>
#include <string>
#include <vector>

#include "host/interfaces/desktop.h"

namespace bexel::host::embedded {

class DesktopImpl final : public host::Desktop {
 public:
  std::vector<std::string> TopLevelWindowTitles() const override;
  WindowHandle FindWindowAfter(WindowHandle after, const std::string& title) const override;
  bool UpdateWindow(WindowHandle window) override;

  // A new window at the bottom of the z-order, or just below `above` when given.
  WindowHandle OpenWindow(const std::string& title, WindowHandle above = 0);
  void CloseWindow(WindowHandle window);
  void SetTitle(WindowHandle window, const std::string& title);
  void BringToTop(WindowHandle window);
  int PaintCount(WindowHandle window) const;  // how often UpdateWindow repainted it

 private:
  struct Window {
    WindowHandle handle;
    std::string title;
    int paints = 0;
  };
  std::vector<Window>::iterator Find(WindowHandle window);
  std::vector<Window> windows_;
  WindowHandle next_ = 0x10010;
};

}  // namespace bexel::host::embedded
