/*
 * Keeps the desktop's top-level windows in one vector ordered topmost first, so the z-order is
 * simply the vector's order. Every lookup is a linear search by handle. A handle that is not found
 * makes the queries answer 0, empty or false, and makes the changing calls do nothing. Handles
 * come from a counter that steps by 0x10 for each opened window, so a closed window's handle is
 * not handed out again by the same desktop.
 */
#include "host/embedded/desktop.h"

#include <algorithm>

namespace bexel::host::embedded {

std::vector<std::string> DesktopImpl::TopLevelWindowTitles() const {
  std::vector<std::string> titles;
  for (const Window& window : windows_) titles.push_back(window.title);
  return titles;
}

// A nonzero `after` that is not open gives 0 rather than a search from the top. Otherwise the
// search starts just below `after`, so repeated calls walk every window of that title down the
// z-order.
WindowHandle DesktopImpl::FindWindowAfter(WindowHandle after, const std::string& title) const {
  auto start = windows_.begin();
  if (after != 0) {
    start = std::find_if(windows_.begin(), windows_.end(), [&](const Window& w) { return w.handle == after; });
    if (start == windows_.end()) return 0;
    ++start;
  }
  auto found = std::find_if(start, windows_.end(), [&](const Window& w) { return w.title == title; });
  return found == windows_.end() ? 0 : found->handle;
}

std::vector<DesktopImpl::Window>::iterator DesktopImpl::Find(WindowHandle window) {
  return std::find_if(windows_.begin(), windows_.end(), [&](const Window& w) { return w.handle == window; });
}

bool DesktopImpl::UpdateWindow(WindowHandle window) {
  auto found = Find(window);
  if (found == windows_.end()) return false;
  ++found->paints;
  return true;
}

WindowHandle DesktopImpl::OpenWindow(const std::string& title, WindowHandle above) {
  Window window{next_, title, 0};
  next_ += 0x10;
  auto at = above != 0 ? Find(above) : windows_.end();
  // Inserting after `above` puts the new window just below it. With no `above`, or one that is not
  // found, the window goes at the end, which is the bottom.
  windows_.insert(at == windows_.end() ? at : std::next(at), window);
  return window.handle;
}

void DesktopImpl::CloseWindow(WindowHandle window) {
  auto found = Find(window);
  if (found != windows_.end()) windows_.erase(found);
}

void DesktopImpl::SetTitle(WindowHandle window, const std::string& title) {
  auto found = Find(window);
  if (found != windows_.end()) found->title = title;
}

void DesktopImpl::BringToTop(WindowHandle window) {
  auto found = Find(window);
  if (found == windows_.end()) return;
  // The window is copied before the erase, because erasing invalidates `found`.
  Window moved = *found;
  windows_.erase(found);
  windows_.insert(windows_.begin(), moved);
}

int DesktopImpl::PaintCount(WindowHandle window) const {
  auto found = std::find_if(windows_.begin(), windows_.end(), [&](const Window& w) { return w.handle == window; });
  return found == windows_.end() ? 0 : found->paints;
}

}  // namespace bexel::host::embedded
