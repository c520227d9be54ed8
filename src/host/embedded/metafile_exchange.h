#pragma once
// The host's metafile export of selected entities and its import of a metafile as a block.
#include <filesystem>
#include <memory>
#include <vector>

#include "host/embedded/point3.h"

namespace bexel::host::embedded {

class BlockReferenceImpl;
class Drawing;
class DrawingEntity;

// Writes the outlines of the entities (texts as the glyphs of their style's font, lines and
// polylines as they are) as a Windows metafile framed by their extent.
void ExportMetafile(const Drawing& drawing, const std::vector<std::shared_ptr<DrawingEntity>>& entities,
                    const std::filesystem::path& file);

// Reads the polygons and polylines of a metafile into a new block "WMF<n>" (the last block of
// the drawing) and inserts a reference to it into model space at the point with the scale.
std::shared_ptr<BlockReferenceImpl> ImportMetafile(Drawing& drawing, const std::filesystem::path& file,
                                                   const Point3& insertionPoint, double scale);

}  // namespace bexel::host::embedded
