/*
 * Export walks the entities with a visitor that turns each drawable kind into 2D contours, drops
 * the empty ones, frames the rest by their extent and writes the bytes the metafile kit makes.
 * Import goes the other way: the kit's contours become polylines of a new block, and one reference
 * to that block is placed in model space.
 */
#include "host/embedded/metafile_exchange.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "host/embedded/block.h"
#include "host/embedded/drawing.h"
#include "host/embedded/dxf_records.h"
#include "host/embedded/entity_kinds.h"
#include "host/embedded/entity_memory.h"
#include "host/embedded/kit/metafile.h"
#include "host/embedded/refusal.h"
#include "host/embedded/text_geometry.h"

namespace bexel::host::embedded {
namespace {

// Z coordinates are dropped throughout; dimensions, points, block references and foreign entities
// add no contours.
class OutlineCollector final : public EntityVisitor {
 public:
  explicit OutlineCollector(const Drawing& drawing) : drawing_(drawing) {}
  std::vector<kit::Contour> contours;

  void Visit(const LineImpl& line) override {
    // A line becomes an open contour of its two end points.
    contours.push_back({{{line.data.start.x, line.data.start.y}, {line.data.end.x, line.data.end.y}}, false});
  }
  void Visit(const PolylineImpl& polyline) override {
    kit::Contour contour;
    for (const Point3& p : polyline.data.vertices) contour.points.push_back({p.x, p.y});
    contour.closed = polyline.data.closed;
    contours.push_back(std::move(contour));
  }
  void Visit(const ImportedPolylineImpl& polyline) override {
    kit::Contour contour;
    for (const Point3& p : polyline.data.vertices) contour.points.push_back({p.x, p.y});
    contour.closed = polyline.data.closed;
    contours.push_back(std::move(contour));
  }
  void Visit(const TextImpl& text) override {
    // Text is shaped with its style at its insertion point, and each glyph outline becomes a
    // contour of its own.
    auto glyphs = kit::GlyphOutlines(ShapeAtInsertion(drawing_, text.data));
    contours.insert(contours.end(), std::make_move_iterator(glyphs.begin()), std::make_move_iterator(glyphs.end()));
  }
  void Visit(const DimensionEntity&) override {}
  void Visit(const PointImpl&) override {}
  void Visit(const BlockReferenceImpl&) override {}
  void Visit(const ForeignEntity&) override {}

 private:
  const Drawing& drawing_;
};

// Needs at least one contour with a first point; ExportMetafile ensures this by erasing empty
// contours and refusing when none are left. The box starts at that first point, so no infinities
// are needed.
kit::Box ExtentOf(const std::vector<kit::Contour>& contours) {
  kit::Box box{contours.front().points.front(), contours.front().points.front()};
  for (const kit::Contour& contour : contours) {
    for (const Point& p : contour.points) {
      box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
      box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
    }
  }
  return box;
}

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  // The stream state is checked after close, so a failed open, write or flush all end in a
  // refusal.
  if (!out) Refuse("无法写入文件“" + file.string() + "”");
}

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) Refuse("文件“" + file.string() + "”不存在或无法读取");
  std::string bytes;
  char chunk[8192];
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
  return bytes;
}

}  // namespace

void ExportMetafile(const Drawing& drawing, const std::vector<std::shared_ptr<DrawingEntity>>& entities,
                    const std::filesystem::path& file) {
  OutlineCollector collector(drawing);
  for (const auto& entity : entities) entity->Accept(collector);
  std::erase_if(collector.contours, [](const kit::Contour& c) { return c.points.empty(); });
  if (collector.contours.empty()) Refuse("选择集中没有可以输出的对象");
  WriteFile(file, kit::WriteMetafile(collector.contours, ExtentOf(collector.contours)));
}

std::shared_ptr<BlockReferenceImpl> ImportMetafile(Drawing& drawing, const std::filesystem::path& file,
                                                   const Point3& insertionPoint, double scale) {
  // The scale is checked before the file is read, so a bad scale is refused without touching the
  // file.
  CheckPositive(scale, "比例因子");
  std::vector<kit::Contour> contours = kit::ReadMetafile(ReadFile(file));
  std::shared_ptr<BlockImpl> block = NewBlock(drawing, drawing.FreeBlockName("WMF"));
  for (const kit::Contour& contour : contours) {
    // A contour of fewer than two points cannot make a polyline and is skipped.
    if (contour.points.size() < 2) continue;
    PolylineData data;
    data.vertices.reserve(contour.points.size());
    for (const Point& p : contour.points) data.vertices.push_back({p.x, p.y, 0});
    data.closed = contour.closed;
    auto polyline = MakeEntity<ImportedPolylineImpl>(drawing, std::move(data));
    polyline->handle = drawing.AllocateHandle();
    // Colour ByBlock lets the imported figure take the colour of the reference.
    polyline->common.color = kColorByBlock;
    block->Append(polyline);
  }
  BlockReferenceData reference;
  reference.name = block->Name();
  reference.insertion = insertionPoint;
  // One factor for all three axes, so the figure keeps its proportions.
  reference.xScale = reference.yScale = reference.zScale = scale;
  auto inserted = MakeEntity<BlockReferenceImpl>(drawing, std::move(reference));
  inserted->handle = drawing.AllocateHandle();
  drawing.ModelSpace().Append(inserted);
  return inserted;
}

}  // namespace bexel::host::embedded
