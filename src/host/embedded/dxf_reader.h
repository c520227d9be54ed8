#pragma once
// Loading DXF files (R2000 and later, ASCII): the sections, tables and objects are kept as
// read; entities of the kinds the host models become objects, the others are kept as they are.
// A file that cannot be read gives a RuntimeError with a clear description, never a partial
// drawing.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace bexel::host::embedded {

class Drawing;

std::shared_ptr<Drawing> ReadDxf(std::string_view bytes);
// Refusals name the file and, for a problem of the drawing, the line; so do the drawing's
// load messages (see Drawing::loadMessages).
std::shared_ptr<Drawing> ReadDxfFile(const std::filesystem::path& file);

}  // namespace bexel::host::embedded
