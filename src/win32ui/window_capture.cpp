/*
 * Captures the part of the screen a window covers as an RGB image and writes it as a PNG without a
 * compression library. CaptureWindow copies the pixels under the window's rectangle into a 32-bit
 * top-down DIB and repacks them as red, green and blue. WritePng puts a filter byte before each
 * row and wraps the rows in stored deflate blocks inside a zlib stream. It then frames the header,
 * data and end chunks, each with its length and CRC.
 */
#include "win32ui/window_capture.h"

#include <array>
#include <fstream>
#include <string>

namespace bexel::win32ui {
namespace {

// Most significant byte first, as PNG and zlib store their numbers: 0x0102 becomes 00 00 01 02.
void PutBig32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
  // The lookup table is built once, on the first call.
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t crc = 0xFFFFFFFFU;
  // Reflected CRC-32, started with all bits set and inverted at the end, as PNG chunks require.
  for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFU;
}

void PutChunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
  PutBig32(out, static_cast<std::uint32_t>(data.size()));
  // The CRC covers the type and the data but not the length, so it starts after the length is
  // written.
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  PutBig32(out, Crc32(out.data() + start, out.size() - start));
}

// A zlib stream of stored (uncompressed) deflate blocks.
std::vector<std::uint8_t> StoredZlib(const std::vector<std::uint8_t>& raw) {
  std::vector<std::uint8_t> out{0x78, 0x01};
  constexpr std::size_t kBlock = 65535;
  std::size_t at = 0;
  // The do-while gives even empty input one block. Each block holds up to 65535 bytes, so 200000
  // bytes become blocks of 65535, 65535, 65535 and 3395, and only the last is flagged final.
  do {
    const std::size_t size = std::min(kBlock, raw.size() - at);
    const bool last = at + size == raw.size();
    out.push_back(last ? 1 : 0);
    // LEN and its ones' complement NLEN are stored low byte first, unlike the stream's other
    // numbers.
    out.push_back(static_cast<std::uint8_t>(size & 0xFF));
    out.push_back(static_cast<std::uint8_t>(size >> 8));
    out.push_back(static_cast<std::uint8_t>(~size & 0xFF));
    out.push_back(static_cast<std::uint8_t>((~size >> 8) & 0xFF));
    out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
               raw.begin() + static_cast<std::ptrdiff_t>(at + size));
    at += size;
  } while (at < raw.size());
  // Adler-32 of the uncompressed bytes, appended big-endian as the zlib trailer.
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (const std::uint8_t byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  PutBig32(out, (b << 16) | a);
  return out;
}

}  // namespace

RgbImage CaptureWindow(HWND window) {
  RgbImage image;
  RECT outer;
  // A failed GetWindowRect returns the image with zero sizes, which WritePng refuses.
  if (!::GetWindowRect(window, &outer)) return image;
  image.width = outer.right - outer.left;
  image.height = outer.bottom - outer.top;
  if (image.width <= 0 || image.height <= 0) return {};
  const HDC screen = ::GetDC(nullptr);
  const HDC memory = ::CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = image.width;
  info.bmiHeader.biHeight = -image.height;  // top-down rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  const HBITMAP bitmap = ::CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  const HGDIOBJ previous = ::SelectObject(memory, bitmap);
  // What the screen shows there: the window as its controls painted it.
  ::BitBlt(memory, 0, 0, image.width, image.height, screen, outer.left, outer.top, SRCCOPY);
  ::GdiFlush();
  const auto* source = static_cast<const std::uint8_t*>(bits);
  image.pixels.reserve(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 3);
  // Each 32-bit pixel becomes three bytes, so the image ends with width × height × 3 bytes.
  for (int i = 0; i < image.width * image.height; ++i) {
    const std::uint8_t* pixel = source + static_cast<std::size_t>(i) * 4;  // blue, green, red, unused
    image.pixels.insert(image.pixels.end(), {pixel[2], pixel[1], pixel[0]});
  }
  ::SelectObject(memory, previous);
  ::DeleteObject(bitmap);
  ::DeleteDC(memory);
  ::ReleaseDC(nullptr, screen);
  return image;
}

bool WritePng(const std::filesystem::path& file, const RgbImage& image) {
  if (image.width <= 0 || image.height <= 0) return false;
  std::vector<std::uint8_t> raw;
  // pixels must hold width × 3 bytes per row. With its filter byte, a row 2 pixels wide takes 7
  // bytes in raw.
  const std::size_t row = static_cast<std::size_t>(image.width) * 3;
  raw.reserve((row + 1) * static_cast<std::size_t>(image.height));
  for (int y = 0; y < image.height; ++y) {
    raw.push_back(0);  // no filter
    const auto start = image.pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y));
    raw.insert(raw.end(), start, start + static_cast<std::ptrdiff_t>(row));
  }
  std::vector<std::uint8_t> header;
  PutBig32(header, static_cast<std::uint32_t>(image.width));
  PutBig32(header, static_cast<std::uint32_t>(image.height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, truecolour, deflate, no filter, no interlace
  std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", StoredZlib(raw));
  PutChunk(png, "IEND", {});
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  // False reports a file that could not be opened or fully written.
  return static_cast<bool>(out);
}

}  // namespace bexel::win32ui
