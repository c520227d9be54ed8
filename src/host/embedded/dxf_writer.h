#pragma once
// Saving a drawing as DXF: the file's text, and the safe replacement of a file with it.
#include <filesystem>
#include <string>
#include <string_view>

namespace bexel::host::embedded {

class Drawing;

// The whole DXF file. Every rotated or aligned dimension gets its geometry block "*D<n>",
// so that programs that do not work dimensions out themselves show them.
std::string DxfText(const Drawing& drawing);

// Writes the DXF to a temporary file beside `file`, flushes it and renames it over `file`: the
// target is either the old or the new file, never a broken one. A symbolic link is written
// through (the file it points to is replaced, the link stays), the file keeps its mode, and a
// read-only file is refused. A failure (no space, the file-size limit, no permission, a
// read-only file system) is a RuntimeError that names the file and the system's reason; the
// temporary file is removed and the drawing's file left as it was. Temporary files that
// earlier saves of the drawing left behind when their process was killed are removed.
void SaveDxf(const Drawing& drawing, const std::filesystem::path& file);
void WriteDrawingFile(const std::filesystem::path& file, std::string_view text);

// The temporary file of a save is "<name>.tmp-<process id>" beside the drawing.
inline constexpr const char* kTemporaryMark = ".tmp-";

}  // namespace bexel::host::embedded
