#pragma once
// Saving a drawing as DXF: the file's text, and the safe replacement of a file with it.
#include <filesystem>
#include <string>

namespace bexel::host::embedded {

class Drawing;

// The whole DXF file. Every rotated or aligned dimension gets its geometry block "*D<n>",
// so that programs that do not work dimensions out themselves show them.
std::string DxfText(const Drawing& drawing);

// Writes the DXF to a temporary file beside `file`, flushes it and renames it over `file`: the
// target is either the old or the new file, never a broken one.
void SaveDxf(const Drawing& drawing, const std::filesystem::path& file);

}  // namespace bexel::host::embedded
