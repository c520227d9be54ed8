// The drawing's entities turned into the scene's primitives: each kind drawn as a CAD host
// draws it, block references through their blocks with their scales and rotation.
#include <cmath>
#include <map>
#include <tuple>
#include <unordered_map>

#include "common/error.h"
#include "host/embedded/block.h"
#include "host/embedded/dimension_geometry.h"
#include "host/embedded/drawing.h"
#include "host/embedded/entity_kinds.h"
#include "host/embedded/text_geometry.h"
#include "viewer/scene.h"

namespace bexel::viewer {
namespace {

using namespace host::embedded;
namespace kit = host::kit;

// Blocks nested deeper than this are not drawn (a drawing made elsewhere may nest them in a loop).
constexpr int kDeepestBlock = 16;

// x' = a x + c y + e, y' = b x + d y + f.
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
  Point operator()(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
  Point operator()(const Point3& p) const { return (*this)(Point{p.x, p.y}); }
  Affine Then(const Affine& inner) const {  // this after inner
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,     a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.e + c * inner.f + e, b * inner.e + d * inner.f + f};
  }
  double Scale() const { return std::sqrt(std::fabs(a * d - b * c)); }
  double Rotation() const { return std::atan2(b, a); }
};

// What an entity inside a block reference takes from the reference.
struct Inherited {
  Affine place;
  std::uint32_t layer = 0;   // the layer entities on layer "0" take
  Rgb color{255, 255, 255};  // what colour "by block" gives
  bool inBlock = false;
  int depth = 0;
};

class Builder final : public EntityVisitor {
 public:
  explicit Builder(const Drawing& drawing) : drawing_(drawing) {
    scene_.layers = ReadLayers(drawing);
    for (std::uint32_t i = 0; i < scene_.layers.size(); ++i) layerIndex_[UpperAscii(scene_.layers[i].name)] = i;
  }

  Scene Build() {
    const auto& entities = drawing_.ModelSpace().Entities();
    scene_.entities.resize(entities.size());
    // Most entities make a primitive or two of a few points.
    scene_.primitives.reserve(entities.size() * 2);
    scene_.points.reserve(entities.size() * 6);
    scene_.snaps.reserve(entities.size() * 3);
    for (std::uint32_t i = 0; i < entities.size(); ++i) {
      entity_ = i;
      inherited_ = Inherited{};
      entities[i]->Accept(*this);
    }
    scene_.Index();
    return std::move(scene_);
  }

  void Visit(const LineImpl& line) override {
    Begin(line, EntityKind::Line);
    const Point a = inherited_.place(line.data.start), b = inherited_.place(line.data.end);
    Stroke({a, b}, false, 0);
    Snap(a, SnapKind::End);
    Snap(b, SnapKind::End);
    Snap({(a.x + b.x) / 2, (a.y + b.y) / 2}, SnapKind::Middle);
  }

  void Visit(const PolylineImpl& polyline) override {
    Begin(polyline, EntityKind::Polyline);
    Polyline(polyline.data);
  }

  void Visit(const ImportedPolylineImpl& polyline) override {
    Begin(polyline, EntityKind::Polyline);
    Polyline(polyline.data);
  }

  void Visit(const DimensionEntity& dimension) override {
    Begin(dimension.AsDrawingEntity(), EntityKind::Dimension);
    const DimensionData& data = dimension.Data();
    DimStyleValues values;
    std::string textStyle = "Standard";
    try {
      const DimStyleInfo& style = drawing_.CheckDimStyle(data.style);
      values = style.values;
      if (!style.textStyleName.empty()) textStyle = style.textStyleName;
    } catch (const RuntimeError&) {
      // a style the drawing lacks: the defaults, as the writer's geometry block has them
    }
    const DimensionGeometry geometry = ComputeDimension(data, values);
    for (const auto& [from, to] : geometry.lines) Stroke({inherited_.place(from), inherited_.place(to)}, false, 0);
    kit::TextShape shape;
    shape.text = geometry.text.text;
    shape.height = geometry.text.height;
    shape.rotation = geometry.text.rotation;
    shape.anchor = {geometry.text.middle.x, geometry.text.middle.y};
    shape.alignment = kit::kAlignMiddle;
    Glyphs(shape, textStyle);
  }

  void Visit(const TextImpl& text) override {
    Begin(text, EntityKind::Text);
    if (!inherited_.inBlock) scene_.entities[entity_].text = text.data.text;
    if (text.data.trueColor) {
      const host::TrueColor& t = *text.data.trueColor;
      color_ = Rgb{t.red, t.green, t.blue};
    }
    const TextData& data = text.data;
    try {
      kit::TextShape shape;
      shape.text = data.text;
      shape.height = data.height;
      shape.widthFactor = data.widthFactor;
      shape.rotation = data.rotation;
      // A left aligned text starts at its insertion point; others are laid out from their
      // alignment point.
      const Point3 insertion = data.alignment == host::kAlignmentLeft ? data.insertion : InsertionOf(drawing_, data);
      shape.anchor = {insertion.x, insertion.y};
      Glyphs(std::move(shape), data.style);
      Snap(inherited_.place(insertion), SnapKind::Insertion);
    } catch (const RuntimeError&) {
      Snap(inherited_.place(data.insertion), SnapKind::Insertion);
    }
  }

  void Visit(const PointImpl& point) override {
    Begin(point, EntityKind::Point);
    const Point at = inherited_.place(point.data.position);
    Dot(at);
    Snap(at, SnapKind::End);
  }

  void Visit(const BlockReferenceImpl& reference) override {
    Begin(reference, EntityKind::BlockReference);
    const BlockReferenceData& data = reference.data;
    const Point at = inherited_.place(data.insertion);
    Snap(at, SnapKind::Insertion);
    const auto block = drawing_.FindBlock(data.name);
    if (!block || inherited_.depth >= kDeepestBlock) return;
    const double c = std::cos(data.rotation), s = std::sin(data.rotation);
    const Affine scaled{data.xScale * c, data.xScale * s,  -data.yScale * s,
                        data.yScale * c, data.insertion.x, data.insertion.y};
    const Affine toBase{1, 0, 0, 1, -block->basePoint.x, -block->basePoint.y};
    const Inherited outer = inherited_;
    const Rgb outerColor = color_;
    const std::uint32_t outerLayer = layer_;
    inherited_ = {outer.place.Then(scaled.Then(toBase)), layer_, color_, true, outer.depth + 1};
    for (const auto& entity : block->Entities()) entity->Accept(*this);
    inherited_ = outer;
    color_ = outerColor;
    layer_ = outerLayer;
  }

  void Visit(const ForeignEntity& entity) override { Begin(entity, EntityKind::Other); }

 private:
  std::uint32_t Layer(const std::string& name) {
    const std::string upper = UpperAscii(name);
    if (inherited_.inBlock && upper == "0") return inherited_.layer;
    const auto found = layerIndex_.find(upper);
    if (found != layerIndex_.end()) return found->second;
    scene_.layers.push_back({name, {255, 255, 255}, true});
    return layerIndex_[upper] = static_cast<std::uint32_t>(scene_.layers.size() - 1);
  }

  // The layer and colour the entity's primitives get.
  void Begin(const DrawingEntity& entity, EntityKind kind) {
    layer_ = Layer(entity.common.layer);
    if (!inherited_.inBlock) {
      scene_.entities[entity_].kind = kind;
      scene_.entities[entity_].layer = layer_;
    }
    const int color = entity.common.color;
    if (color == host::kColorByLayer)
      color_ = scene_.layers[layer_].color;
    else if (color == host::kColorByBlock)
      color_ = inherited_.color;
    else
      color_ = IndexColor(color);
  }

  Primitive& Add(PrimitiveKind kind) {
    Primitive& primitive = scene_.primitives.emplace_back();
    primitive.kind = kind;
    primitive.color = color_;
    primitive.entity = entity_;
    primitive.layer = layer_;
    primitive.first = static_cast<std::uint32_t>(scene_.points.size());
    return primitive;
  }

  // Ends the primitive whose points were appended to the scene's since it was added.
  void Finish(Primitive& primitive) {
    primitive.count = static_cast<std::uint32_t>(scene_.points.size()) - primitive.first;
    for (const Point& p : scene_.PointsOf(primitive)) primitive.box.Add(p);
    if (primitive.width > 0) {
      primitive.box.min = {primitive.box.min.x - primitive.width / 2, primitive.box.min.y - primitive.width / 2};
      primitive.box.max = {primitive.box.max.x + primitive.width / 2, primitive.box.max.y + primitive.width / 2};
    }
    scene_.extents.Add(primitive.box);
    scene_.entities[entity_].box.Add(primitive.box);
  }

  void Stroke(std::initializer_list<Point> points, bool closed, double width) {
    Primitive& primitive = Add(PrimitiveKind::Stroke);
    scene_.points.insert(scene_.points.end(), points);
    primitive.closed = closed;
    primitive.width = width;
    Finish(primitive);
  }

  void Dot(Point at) {
    Primitive& primitive = Add(PrimitiveKind::Dot);
    scene_.points.push_back(at);
    Finish(primitive);
  }

  void Polyline(const PolylineData& data) {
    Primitive& primitive = Add(PrimitiveKind::Stroke);
    for (const Point3& v : data.vertices) scene_.points.push_back(inherited_.place(v));
    const std::size_t first = primitive.first, n = scene_.points.size() - first;
    for (std::size_t i = 0; i < n; ++i) {
      const Point at = scene_.points[first + i];
      Snap(at, SnapKind::End);
      const bool last = i + 1 == n;
      if (last && !data.closed) break;
      const Point next = scene_.points[first + (last ? 0 : i + 1)];
      Snap({(at.x + next.x) / 2, (at.y + next.y) / 2}, SnapKind::Middle);
    }
    primitive.closed = data.closed;
    primitive.width = data.constantWidth * inherited_.place.Scale();
    Finish(primitive);
  }

  // The font file of a text style, looked up once per style; nothing when there is no font.
  const std::string* FontOf(const std::string& style) {
    auto found = fonts_.find(style);
    if (found == fonts_.end()) {
      std::optional<std::string> file;
      try {
        file = FontFileOf(drawing_, style);
      } catch (const RuntimeError&) {
        try {
          file = kit::DefaultFontFile();
        } catch (const RuntimeError&) {
        }
      }
      found = fonts_.emplace(style, std::move(file)).first;
    }
    return found->second ? &*found->second : nullptr;
  }

  // The index of the glyph outline of a text laid out at the origin, unturned: made once for
  // each text, font, size and alignment (drawings repeat their texts: section names, dimension
  // values).
  using OutlineKey = std::tuple<std::string, std::string, double, double, int>;
  struct OutlineKeyHash {
    std::size_t operator()(const OutlineKey& key) const {
      std::size_t h = std::hash<std::string>()(std::get<0>(key));
      h = h * 31 + std::hash<std::string>()(std::get<1>(key));
      h = h * 31 + std::hash<double>()(std::get<2>(key));
      h = h * 31 + std::hash<double>()(std::get<3>(key));
      return h * 31 + std::hash<int>()(std::get<4>(key));
    }
  };
  std::uint32_t OutlineOf(const kit::TextShape& shape) {
    OutlineKey key{shape.fontFile, shape.text, shape.height, shape.widthFactor, shape.alignment};
    auto found = outlines_.find(key);
    if (found != outlines_.end()) return found->second;
    kit::TextShape atOrigin = shape;
    atOrigin.anchor = {0, 0};
    atOrigin.rotation = 0;
    GlyphOutline outline;
    for (const kit::Contour& contour : kit::GlyphOutlines(atOrigin)) {
      outline.points.insert(outline.points.end(), contour.points.begin(), contour.points.end());
      outline.ends.push_back(static_cast<std::uint32_t>(outline.points.size()));
    }
    for (const Point& p : outline.points) outline.box.Add(p);
    scene_.outlines.push_back(std::move(outline));
    const auto index = static_cast<std::uint32_t>(scene_.outlines.size() - 1);
    outlines_.emplace(std::move(key), index);
    return index;
  }

  // The outlines of a text in the font of `style`, filled.
  void Glyphs(kit::TextShape shape, const std::string& style) {
    const std::string* font = FontOf(style);
    if (font == nullptr) return;
    shape.fontFile = *font;
    if (!std::isfinite(shape.rotation) || !std::isfinite(shape.anchor.x) || !std::isfinite(shape.anchor.y)) return;
    std::uint32_t outline = 0;
    try {
      outline = OutlineOf(shape);
    } catch (const RuntimeError&) {
      return;  // no font to draw it with: the text stays invisible, the drawing still shows
    }
    const Box local = scene_.outlines[outline].box;
    if (local.Empty()) return;  // blanks
    // Turned about the anchor and moved there, as the outlines of the placed text are.
    const double c = std::cos(shape.rotation), s = std::sin(shape.rotation);
    const Affine m = inherited_.place.Then(Affine{c, s, -s, c, shape.anchor.x, shape.anchor.y});
    Primitive& primitive = Add(PrimitiveKind::Fill);
    primitive.first = static_cast<std::uint32_t>(scene_.placements.size());
    scene_.placements.push_back({outline, m.a, m.b, m.c, m.d, m.e, m.f});
    // The box of the placed outline's box: exact for a text that is not turned.
    for (const Point corner : {local.min, Point{local.max.x, local.min.y}, local.max, Point{local.min.x, local.max.y}})
      primitive.box.Add(m(corner));
    scene_.extents.Add(primitive.box);
    scene_.entities[entity_].box.Add(primitive.box);
  }

  void Snap(Point at, SnapKind kind) { scene_.snaps.push_back({at, kind, layer_}); }

  const Drawing& drawing_;
  Scene scene_;
  std::map<std::string, std::uint32_t> layerIndex_;
  std::unordered_map<std::string, std::optional<std::string>> fonts_;
  std::unordered_map<OutlineKey, std::uint32_t, OutlineKeyHash> outlines_;
  Inherited inherited_;
  std::uint32_t entity_ = 0;
  std::uint32_t layer_ = 0;
  Rgb color_;
};

}  // namespace

Scene BuildScene(const host::embedded::Drawing& drawing) { return Builder(drawing).Build(); }

}  // namespace bexel::viewer
