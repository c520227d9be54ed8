#pragma once
// The window services the tool needs: top-level windows in z-order and repainting.
#include <string>
#include <vector>

#include "host/interfaces/application.h"

namespace bexel::host {

class Desktop {
 public:
  virtual ~Desktop();
  // The titles of the top-level windows, topmost first.
  virtual std::vector<std::string> TopLevelWindowTitles() const = 0;
  // The first top-level window after `after` in z-order (from the top when `after` is 0)
  // whose title equals `title` exactly; 0 when there is none.
  virtual WindowHandle FindWindowAfter(WindowHandle after, const std::string& title) const = 0;
  // Repaints the window at once; false when there is no such window.
  virtual bool UpdateWindow(WindowHandle window) = 0;
};

}  // namespace bexel::host
