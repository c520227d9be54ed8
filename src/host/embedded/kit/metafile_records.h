#pragma once
// Record layouts of Windows metafiles as the writer and the reader of metafile.cpp use them.
// All values are little-endian; sizes of records count 16-bit words.
#include <cstdint>

namespace bexel::host::kit::wmf {

inline constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;
inline constexpr std::size_t kPlaceableBytes = 22;  // key, handle, box, units per inch, reserved, checksum
inline constexpr std::size_t kHeaderBytes = 18;     // type, header size, version, size, objects, max record, members
inline constexpr std::uint16_t kHeaderWords = 9;
inline constexpr std::uint16_t kMemoryMetafile = 1;
inline constexpr std::uint16_t kDiskMetafile = 2;
inline constexpr std::uint16_t kVersion300 = 0x0300;
inline constexpr std::uint16_t kVersion100 = 0x0100;
inline constexpr std::size_t kRecordHeaderBytes = 6;  // size (32 bits), function (16 bits)

enum Function : std::uint16_t {
  kEof = 0x0000,
  kSetMapMode = 0x0103,
  kSetPolyFillMode = 0x0106,
  kSelectObject = 0x012D,
  kDeleteObject = 0x01F0,
  kSetWindowOrg = 0x020B,
  kSetWindowExt = 0x020C,
  kCreatePenIndirect = 0x02FA,
  kCreateBrushIndirect = 0x02FC,
  kPolygon = 0x0324,
  kPolyline = 0x0325,
  kPolyPolygon = 0x0538,
};

inline constexpr std::uint16_t kMapModeAnisotropic = 8;
inline constexpr std::uint16_t kFillWinding = 2;
inline constexpr std::uint16_t kPenSolid = 0;
inline constexpr std::uint16_t kBrushNull = 1;

}  // namespace bexel::host::kit::wmf
