#pragma once
// Windows metafiles (WMF) of polygons: the host's export of text outlines and its import of
// such a file as a block of polylines.
#include <string>
#include <string_view>
#include <vector>

#include "host/embedded/kit/glyph_outlines.h"

namespace bexel::host::kit {

// A placeable Windows metafile of the contours: the rectangle `window` of the drawing is
// mapped onto the metafile's logical coordinates (y downwards, as in a metafile), about 30000
// logical units across its larger side. One drawing unit counts as one millimetre for the
// header's units per inch. Closed contours become POLYPOLYGON records, open ones POLYLINE
// records, drawn with a thin black pen and no fill. Raises a RuntimeError for a window that is
// empty, not finite or too large for the 16-bit coordinates, and for a contour that reaches
// beyond the coordinate range around the window.
std::string WriteMetafile(const std::vector<Contour>& shapes, Box window);

// Reads POLYGON, POLYLINE and POLYPOLYGON records of such a file (and of other simple WMF
// files) into contours in block units: the metafile's top-left corner is the origin, y up,
// and one drawing unit of the exported window becomes kImportUnitsPerDrawingUnit block units.
// The picture frame is the placeable header's box (units per inch from the header, one
// millimetre per drawing unit); the records' window (SETWINDOWORG/SETWINDOWEXT) maps onto it.
// A file without a placeable header counts one logical unit as one drawing unit. Other
// records are skipped; a polygon of fewer than two points is dropped. RuntimeError for a file
// that is no metafile, is cut short, or holds a record that does not fit in its size.
std::vector<Contour> ReadMetafile(std::string_view bytes);
inline constexpr double kImportUnitsPerDrawingUnit = 0.5;

}  // namespace bexel::host::kit
