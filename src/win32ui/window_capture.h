#pragma once
// A picture of a window as it stands on the screen, saved as a PNG file (24-bit colour): the
// frame, the caption and every control, as the window paints itself.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "win32ui/windows_api.h"

namespace bexel::win32ui {

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // rows top to bottom, red, green, blue
};

// The window with its frame; an empty image when it cannot be captured.
RgbImage CaptureWindow(HWND window);

// Writes an uncompressed PNG; false when the file cannot be written.
bool WritePng(const std::filesystem::path& file, const RgbImage& image);

}  // namespace bexel::win32ui
