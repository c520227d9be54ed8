/*
 * Writes entities back as DXF tags. A Writer visitor writes each modelled entity afresh from its
 * data in a fixed order of tags. A foreign entity is written as read, or patched where its shared
 * properties or its paper-space flag changed. Dimensions are drawn through blocks:
 * PlanDimensionBlocks must run first, since Writer looks up each dimension's block in the plan.
 * The plan reuses the names and handles a dimension was read with where it can, otherwise it takes
 * new "*D" names and handles from nextHandle. WriteDimensionBlockRecord and WriteDimensionBlock
 * then write each planned block. EncodedNames encodes each shared name once.
 */
#include "host/embedded/dxf_entity_writer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_set>

#include "dxf/tags.h"
#include "host/embedded/block.h"
#include "host/embedded/drawing.h"
#include "host/embedded/dxf_entity_reader.h"
#include "host/embedded/text_geometry.h"

namespace bexel::host::embedded {

using dxf::DxfOutput;

namespace {

// A point of the model as the three tags x, y, z with the codes c, c + 10, c + 20.
void PutPoint(DxfOutput& out, int code, const Point3& point) { out.Point(code, point.x, point.y, point.z); }

double Degrees(double radians) { return DegreesOf(radians); }

// The horizontal (72) and vertical (73) justification of a text alignment.
std::pair<int, int> Justification(int alignment) {
  // Inverts the reader's mapping. Example: kAlignmentTopLeft + 4 gives row 1 and horizontal 1, so
  // the pair is (1, 2). Alignments up to kAlignmentFit carry no vertical justification.
  if (alignment <= kAlignmentFit) return {alignment, 0};
  int row = (alignment - kAlignmentTopLeft) / 3;  // top, middle, bottom
  return {(alignment - kAlignmentTopLeft) % 3, 3 - row};
}

// A text that every code page holds as it is: printable ASCII without a backslash (which could
// start an escape). Names and most texts of a drawing are such: they skip the converter.
bool PlainAscii(std::string_view text) {
  for (char c : text) {
    // Bytes of multi-byte UTF-8 fall outside ' '..'~' whether char is signed or not, so any
    // non-ASCII text goes to Encode.
    if (c < ' ' || c > '~' || c == '\\') return false;
  }
  return true;
}

// A text of the model in the drawing's code page.
void WriteEncoded(DxfOutput& out, const Drawing& drawing, int code, std::string_view text) {
  if (PlainAscii(text)) {
    out.Text(code, text);
  } else {
    out.Text(code, drawing.Encode(text));
  }
}

// Made for one WriteEntity call. `owner_` is the handle written as each entity's 330 tag.
class Writer final : public EntityVisitor {
 public:
  Writer(DxfOutput& out, const Drawing& drawing, Handle owner, const DimensionPlan& dims, EncodedNames& names)
      : out_(out), drawing_(drawing), owner_(owner), dims_(dims), names_(names) {}

  void Visit(const LineImpl& line) override {
    Start("LINE", line);
    out_.Text(100, "AcDbLine");
    PutPoint(out_, 10, line.data.start);
    PutPoint(out_, 11, line.data.end);
    End(line);
  }

  void Visit(const PolylineImpl& polyline) override {
    Start("LWPOLYLINE", polyline);
    out_.Text(100, "AcDbPolyline");
    out_.Integer(90, static_cast<long long>(polyline.data.vertices.size()));
    out_.Integer(70, polyline.data.closed ? 1 : 0);
    // The width is written even when it is zero.
    out_.Number(43, polyline.data.constantWidth);
    for (const Point3& p : polyline.data.vertices) out_.Point2(10, p.x, p.y);
    End(polyline);
  }

  void Visit(const ImportedPolylineImpl& polyline) override {
    Start("LWPOLYLINE", polyline);
    out_.Text(100, "AcDbPolyline");
    out_.Integer(90, static_cast<long long>(polyline.data.vertices.size()));
    out_.Integer(70, polyline.data.closed ? 1 : 0);
    out_.Number(43, 0);
    for (const Point3& p : polyline.data.vertices) out_.Point2(10, p.x, p.y);
    End(polyline);
  }

  void Visit(const DimensionEntity& dimension) override {
    const DimensionData& d = dimension.Data();
    // The plan must hold this dimension, that is, PlanDimensionBlocks ran over the same drawing.
    const DimensionBlock& block = dims_.For(dimension.AsDrawingEntity());
    Start("DIMENSION", dimension.AsDrawingEntity());
    out_.Text(100, "AcDbDimension");
    Encoded(2, block.name);
    PutPoint(out_, 10, d.dimLinePoint);
    // The 11 point is the text middle of the worked-out picture, not the stored text position; bit
    // 128 below tells a reader to take it as the position.
    PutPoint(out_, 11, block.geometry.text.middle);
    out_.Integer(70, (d.aligned ? 1 : 0) | 32 | (d.textPosition ? 128 : 0));
    Encoded(3, d.style);
    out_.Text(100, "AcDbAlignedDimension");
    PutPoint(out_, 13, d.ext1);
    PutPoint(out_, 14, d.ext2);
    if (!d.aligned) {
      out_.Number(50, Degrees(d.rotation));
      out_.Text(100, "AcDbRotatedDimension");
    }
    // The "ACAD" DSTYLE group has to be the last extended data, because the reader accepts it only
    // when it runs to the end of the tags.
    End(dimension.AsDrawingEntity());  // before the style override, which ends the entity
    if (d.scale || d.linearScale) {
      out_.Text(1001, "ACAD");
      out_.Text(1000, "DSTYLE");
      out_.Text(1002, "{");
      if (d.scale) {
        out_.Integer(1070, 40);
        out_.Number(1040, *d.scale);
      }
      if (d.linearScale) {
        out_.Integer(1070, 144);
        out_.Number(1040, *d.linearScale);
      }
      out_.Text(1002, "}");
    }
  }

  void Visit(const TextImpl& text) override {
    const TextData& t = text.data;
    Start("TEXT", text);
    // Packs the color back as 0xRRGGBB in the AcDbEntity part, ahead of the AcDbText marker.
    if (t.trueColor) out_.Integer(420, (t.trueColor->red << 16) | (t.trueColor->green << 8) | t.trueColor->blue);
    out_.Text(100, "AcDbText");
    // For an aligned text, InsertionOf works the point out from the style's font; this is why the
    // reader refuses such a text when its style is missing.
    PutPoint(out_, 10, InsertionOf(drawing_, t));
    out_.Number(40, t.height);
    Encoded(1, t.text);
    // Rotation, width factor and horizontal justification are left out at their defaults.
    if (t.rotation != 0) out_.Number(50, Degrees(t.rotation));
    if (t.widthFactor != 1) out_.Number(41, t.widthFactor);
    Encoded(7, t.style);
    auto [horizontal, vertical] = Justification(t.alignment);
    if (horizontal != 0) out_.Integer(72, horizontal);
    if (t.alignment != kAlignmentLeft) PutPoint(out_, 11, t.alignmentPoint);
    // The vertical justification stands after a second AcDbText marker.
    out_.Text(100, "AcDbText");
    if (vertical != 0) out_.Integer(73, vertical);
    End(text);
  }

  void Visit(const PointImpl& point) override {
    Start("POINT", point);
    out_.Text(100, "AcDbPoint");
    PutPoint(out_, 10, point.data.position);
    End(point);
  }

  void Visit(const BlockReferenceImpl& reference) override {
    const BlockReferenceData& r = reference.data;
    Start("INSERT", reference);
    out_.Text(100, "AcDbBlockReference");
    Encoded(2, r.name);
    PutPoint(out_, 10, r.insertion);
    if (r.xScale != 1) out_.Number(41, r.xScale);
    if (r.yScale != 1) out_.Number(42, r.yScale);
    if (r.zScale != 1) out_.Number(43, r.zScale);
    if (r.rotation != 0) out_.Number(50, Degrees(r.rotation));
    End(reference);
  }

  void Visit(const ForeignEntity& entity) override {
    out_.Text(0, entity.type);
    // Written as read only when no shared property changed and the paper-space flag still matches
    // the owner.
    const bool asRead = entity.common == entity.original && !SpaceFlagDisagrees(entity);
    out_.Write(asRead ? entity.tags : PatchCommonProperties(drawing_, entity));
  }

 private:
  void Encoded(int code, std::string_view text) { WriteEncoded(out_, drawing_, code, text); }

  // The entity's extended data, which ends its record.
  void End(const DrawingEntity& entity) {
    // Each group is written as its application name followed by its texts, in the order they were
    // read.
    for (const XData& group : entity.common.xdata.items()) {
      Encoded(1001, group.app);
      for (const std::string& text : group.texts) Encoded(1000, text);
    }
  }

  void Start(const char* type, const DrawingEntity& entity) {
    out_.Text(0, type);
    out_.HandleTag(5, entity.handle);
    out_.HandleTag(330, owner_);
    out_.Text(100, "AcDbEntity");
    // The paper-space flag is written only for entities owned by paper space.
    if (entity.owner() != nullptr && entity.owner()->IsPaperSpace()) out_.Integer(67, 1);
    const CommonProperties& c = entity.common;
    out_.Text(8, names_.Of(c.layer));
    // A linetype of "BYLAYER" in any spelling is left out; so are by-layer color and lineweight.
    if (!SameIgnoringCase(c.linetype.str(), "BYLAYER")) out_.Text(6, names_.Of(c.linetype));
    if (c.color != kColorByLayer) out_.Integer(62, c.color);
    if (c.lineweight != kLineweightByLayer) out_.Integer(370, c.lineweight);
  }

  DxfOutput& out_;
  const Drawing& drawing_;
  Handle owner_;
  const DimensionPlan& dims_;
  EncodedNames& names_;
};

// Every dimension of the drawing's blocks, in order, and the names of the blocks that
// references and dimensions kept as read show (upper case).
class DimensionCollector final : public EntityVisitor {
 public:
  explicit DimensionCollector(const Drawing& drawing) : drawing_(drawing) {}
  std::vector<const DimensionEntity*> found;
  std::vector<std::string> shown;
  void Visit(const LineImpl&) override {}
  void Visit(const PolylineImpl&) override {}
  void Visit(const ImportedPolylineImpl&) override {}
  void Visit(const DimensionEntity& dimension) override { found.push_back(&dimension); }
  void Visit(const TextImpl&) override {}
  void Visit(const PointImpl&) override {}
  void Visit(const BlockReferenceImpl& reference) override { shown.push_back(UpperAscii(reference.data.name)); }
  void Visit(const ForeignEntity& entity) override {
    if (entity.type != "INSERT" && entity.type != "DIMENSION") return;
    for (const Tag& tag : entity.tags) {
      // The name of an INSERT's block comes before its attributes; 2 tags after the first 0 tag
      // belong to them.
      if (tag.code == 0) break;  // the entities that follow an INSERT (attributes) show none
      if (tag.code == 2) shown.push_back(UpperAscii(drawing_.DecodeOrKeep(tag.value)));
    }
  }

 private:
  const Drawing& drawing_;
};

}  // namespace

// Steps: collect all block names, and the names that references and foreign dimensions show. Work
// out each dimension's picture. Reuse a read block's name and handles where that is still
// possible. Give the others new names and handles. nextHandle comes back advanced past the handles
// taken.
DimensionPlan PlanDimensionBlocks(const Drawing& drawing, Handle& nextHandle) {
  DimensionCollector collector(drawing);
  // Upper-case block names, and the names that something shows without a block of that name
  // yet: a new block under such a name would be taken for the one it shows.
  std::unordered_set<std::string> used;
  for (const auto& block : drawing.Blocks()) {
    used.insert(UpperAscii(block->Name()));
    for (const auto& entity : block->Entities()) entity->Accept(collector);
  }
  used.insert(collector.shown.begin(), collector.shown.end());
  DimensionPlan plan;
  plan.blocks.resize(collector.found.size());
  // The pictures first: how many handles each block needs.
  std::string_view lastStyle;
  const DimStyleInfo* style = nullptr;
  for (std::size_t i = 0; i < collector.found.size(); ++i) {
    const DimensionData& data = collector.found[i]->Data();
    DimensionBlock& block = plan.blocks[i];
    // The style is looked up again only when it differs from the previous dimension's. lastStyle
    // views data.style, which outlives the loop.
    if (i == 0 || data.style != lastStyle) {  // the dimensions of a drawing share a few styles
      lastStyle = data.style;
      try {
        style = &drawing.CheckDimStyle(data.style);
      } catch (const std::exception&) {
        style = nullptr;  // a style the drawing lost: drawn with the defaults
      }
    }
    block.geometry = ComputeDimension(data, style != nullptr ? style->values : DimStyleValues{});
    block.textStyle = style != nullptr && !style->textStyleName.empty() ? style->textStyleName : "Standard";
    // Lets the plan find a dimension's block from the entity.
    plan.index.emplace(&collector.found[i]->AsDrawingEntity(), i);
  }
  // The blocks the dimensions were read with keep their names and handles, once each. Where
  // no handle is in two of them (as in any file this writer made), none can be claimed twice.
  std::vector<Handle> savedHandles;
  for (const DimensionEntity* dimension : collector.found) {
    auto saved = drawing.dimensionBlocks.find(dimension->AsDrawingEntity().handle);
    if (saved == drawing.dimensionBlocks.end()) continue;
    const Drawing::SavedDimensionBlock& was = saved->second;
    savedHandles.insert(savedHandles.end(), {was.record, was.begin, was.end});
    savedHandles.insert(savedHandles.end(), was.entities.begin(), was.entities.end());
  }
  std::sort(savedHandles.begin(), savedHandles.end());
  // True when any handle occurs twice across the saved blocks. Only then are claims tracked, so
  // that the first dimension keeps a handle and later ones get new blocks.
  const bool shared = std::adjacent_find(savedHandles.begin(), savedHandles.end()) != savedHandles.end();
  savedHandles = {};
  std::unordered_set<Handle> claimed;
  std::vector<bool> kept(plan.blocks.size(), false);
  for (std::size_t i = 0; i < collector.found.size(); ++i) {
    const DrawingEntity& entity = collector.found[i]->AsDrawingEntity();
    auto saved = drawing.dimensionBlocks.find(entity.handle);
    if (saved == drawing.dimensionBlocks.end()) continue;
    const Drawing::SavedDimensionBlock& was = saved->second;
    DimensionBlock& block = plan.blocks[i];
    const std::string upper = UpperAscii(was.name);
    // A saved block is reused only when it still holds one handle per line plus one for the text,
    // and its name is not taken: no other block, shown name or earlier reuse may have it. Example:
    // a picture that gained a line needs a new block.
    if (was.entities.size() != block.geometry.lines.size() + 1 || used.count(upper) != 0) continue;
    std::vector<Handle> handles{was.record, was.begin, was.end};
    handles.insert(handles.end(), was.entities.begin(), was.entities.end());
    bool free = true;
    for (Handle handle : handles) {
      // Every handle must be nonzero and below nextHandle, so it cannot meet a handle given out
      // afresh below.
      free = free && handle != 0 && handle < nextHandle && (!shared || claimed.count(handle) == 0);
    }
    if (!free) continue;
    if (shared) claimed.insert(handles.begin(), handles.end());
    used.insert(upper);
    block.name = was.name;
    block.record = was.record;
    block.begin = was.begin;
    block.end = was.end;
    block.entities = was.entities;
    kept[i] = true;
  }
  long number = 1;
  for (std::size_t i = 0; i < plan.blocks.size(); ++i) {
    if (kept[i]) continue;
    DimensionBlock& block = plan.blocks[i];
    // Example: with "*D1" and "*D2" used, the first new block is "*D3". The names are already
    // upper case, so they match the entries of `used`.
    do {
      block.name = "*D" + std::to_string(number++);
    } while (used.count(block.name) != 0);
    used.insert(block.name);
    // Handles go in this order: record, begin, end, then one per line and one for the text. A
    // picture of four lines takes eight handles.
    block.record = nextHandle++;
    block.begin = nextHandle++;
    block.end = nextHandle++;
    for (std::size_t k = 0; k <= block.geometry.lines.size(); ++k) block.entities.push_back(nextHandle++);
  }
  return plan;
}

std::string_view EncodedNames::Of(const SharedName& name) {
  const std::string& text = name.str();
  // Plain ASCII needs no encoding and is returned as the shared text itself.
  if (PlainAscii(text)) return text;
  // Keyed by the address of the shared string, so every entity sharing the name through
  // Drawing::Shared hits the same entry.
  auto found = bytes_.find(&text);
  if (found == bytes_.end()) found = bytes_.emplace(&text, drawing_.Encode(text)).first;
  return found->second;
}

void WriteEntity(DxfOutput& out, const Drawing& drawing, const DrawingEntity& entity, Handle owner,
                 const DimensionPlan& dimensionBlocks, EncodedNames& names) {
  Writer writer(out, drawing, owner, dimensionBlocks, names);
  entity.Accept(writer);
}

void WriteDimensionBlockRecord(DxfOutput& out, const Drawing& drawing, const DimensionBlock& block) {
  out.Text(0, "BLOCK_RECORD");
  out.HandleTag(5, block.record);
  // The record is owned by the BLOCK_RECORD table head's handle (code 5), or "0" when there is no
  // such table or handle.
  const SymbolTable* table = drawing.Table("BLOCK_RECORD");
  const std::string* owner = table != nullptr ? FindTag(table->head, 5) : nullptr;
  out.Text(330, owner != nullptr ? *owner : "0");
  out.Text(100, "AcDbSymbolTableRecord");
  out.Text(100, "AcDbBlockTableRecord");
  WriteEncoded(out, drawing, 2, block.name);
}

void WriteDimensionBlock(DxfOutput& out, const Drawing& drawing, const DimensionBlock& block) {
  // The parts of the block's records that are the same in every block, in the file's form.
  static_assert(kColorByBlock == 0);
  static constexpr std::string_view kBlockLayer = "100\r\nAcDbEntity\r\n  8\r\n0\r\n";
  static constexpr std::string_view kLineHead = "100\r\nAcDbEntity\r\n  8\r\n0\r\n 62\r\n0\r\n100\r\nAcDbLine\r\n";
  static constexpr std::string_view kTextHead = "100\r\nAcDbEntity\r\n  8\r\n0\r\n 62\r\n0\r\n100\r\nAcDbMText\r\n";
  out.Literal("  0\r\nBLOCK\r\n");
  out.HandleTag(5, block.begin);
  out.HandleTag(330, block.record);
  out.Literal(kBlockLayer);
  out.Literal("100\r\nAcDbBlockBegin\r\n");
  WriteEncoded(out, drawing, 2, block.name);
  out.Integer(70, 1);
  out.Point(10, 0, 0, 0);
  WriteEncoded(out, drawing, 3, block.name);
  out.Text(1, "");
  // Lines take block.entities in order, and the last handle is the text's; this is why the plan
  // gives lines + 1 entity handles.
  std::size_t index = 0;
  for (const auto& [a, b] : block.geometry.lines) {
    out.Literal("  0\r\nLINE\r\n");
    out.HandleTag(5, block.entities[index++]);
    out.HandleTag(330, block.record);
    out.Literal(kLineHead);
    PutPoint(out, 10, a);
    PutPoint(out, 11, b);
  }
  const DimensionText& text = block.geometry.text;
  out.Literal("  0\r\nMTEXT\r\n");
  out.HandleTag(5, block.entities[index]);
  out.HandleTag(330, block.record);
  out.Literal(kTextHead);
  PutPoint(out, 10, text.middle);
  out.Number(40, text.height);
  out.Number(41, 0);
  out.Integer(71, 5);
  out.Integer(72, 1);
  WriteEncoded(out, drawing, 1, text.text);
  WriteEncoded(out, drawing, 7, block.textStyle);
  // The text's direction as a unit vector: rotation 0 gives (1, 0, 0), and pi/2 gives (about 0, 1,
  // 0).
  out.Point(11, std::cos(text.rotation), std::sin(text.rotation), 0);
  out.Literal("  0\r\nENDBLK\r\n");
  out.HandleTag(5, block.end);
  out.HandleTag(330, block.record);
  out.Literal(kBlockLayer);
  out.Literal("100\r\nAcDbBlockEnd\r\n");
}

bool SpaceFlagDisagrees(const ForeignEntity& entity) {
  const BlockImpl* owner = entity.owner();
  // Only entities owned by a layout are compared; any other owner never disagrees.
  if (owner == nullptr || !owner->IsLayout()) return false;
  const bool flagged = std::any_of(entity.tags.begin(), entity.tags.end(),
                                   [](const Tag& tag) { return dxf::IsPaperSpaceFlag(tag.code, tag.value); });
  // Example: an entity moved from paper space into model space still carries its paper-space flag
  // and so disagrees.
  return flagged != owner->IsPaperSpace();
}

Tags PatchCommonProperties(const Drawing& drawing, const ForeignEntity& entity) {
  Tags tags = entity.tags;
  // The shared properties stand in the AcDbEntity part: up to the next subclass marker.
  std::size_t begin = 0, end = tags.size();
  // Without an AcDbEntity marker, the range is the whole list of tags.
  for (std::size_t i = 0; i < tags.size(); ++i) {
    if (tags[i].code == 100 && tags[i].value == "AcDbEntity") {
      begin = i + 1;
      for (end = begin; end < tags.size() && tags[end].code != 100; ++end) {
      }
      break;
    }
  }
  // Replaces the first tag of the code within the range. Otherwise it inserts the tag after the
  // last layer tag there, or at the start of the range, and widens the range so the inserted tag
  // stays inside.
  auto put = [&](int code, std::string value) {
    for (std::size_t i = begin; i < end; ++i) {
      if (tags[i].code == code) {
        tags[i].value = std::move(value);
        return;
      }
    }
    std::size_t at = begin;
    for (std::size_t i = begin; i < end; ++i) {
      if (tags[i].code == 8) at = i + 1;
    }
    tags.insert(tags.begin() + static_cast<std::ptrdiff_t>(at), Tag{code, std::move(value)});
    ++end;
  };
  const CommonProperties& now = entity.common;
  const CommonProperties& was = entity.original;
  // Only changed properties are patched, and the names are encoded again in the code page.
  if (now.layer != was.layer) put(8, drawing.Encode(now.layer.str()));
  if (now.linetype != was.linetype) put(6, drawing.Encode(now.linetype.str()));
  if (now.color != was.color) put(62, std::to_string(now.color));
  if (now.lineweight != was.lineweight) put(370, std::to_string(now.lineweight));
  if (SpaceFlagDisagrees(entity)) {
    if (entity.owner()->IsPaperSpace()) {
      put(67, "1");
    } else {
      // Moving to model space sets every 67 tag to "0" instead of removing it.
      for (Tag& tag : tags) {
        if (tag.code == 67) tag.value = "0";
      }
    }
  }
  return tags;
}

}  // namespace bexel::host::embedded
