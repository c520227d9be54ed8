#include "host/embedded/dxf_entity_reader.h"

#include <cmath>
#include <numbers>
#include <iterator>
#include <optional>

#include "host/embedded/drawing.h"
#include "host/embedded/dxf_tokens.h"
#include "host/embedded/entity_kinds.h"

namespace bexel::host::embedded {
namespace {

// Thrown inside this file when an entity has a tag the model does not hold.
struct NotModelled {};

double Radians(double degrees) { return degrees * std::numbers::pi / 180; }

class TagReader {
 public:
  TagReader(const Drawing& drawing, const Tags& tags) : drawing_(drawing), tags_(tags) {}

  // Reads the tags shared by all entities; calls `own` for each other tag.
  template <class Own>
  CommonProperties Read(std::initializer_list<const char*> subclasses, Own own) {
    CommonProperties common;
    for (i_ = 0; i_ < tags_.size(); ++i_) {
      const Tag& tag = tags_[i_];
      if (tag.code == 1001 && tag.value != "ACAD") {
        ReadXData(common);
        continue;
      }
      switch (tag.code) {
        case 5: handle = ParseHandle(tag.value); break;
        case 330: break;  // the owner is the block the entity is read into
        case 100:
          if (tag.value != "AcDbEntity" && !Allowed(subclasses, tag.value)) throw NotModelled{};
          break;
        case 8: common.layer = Text(tag); break;
        case 6: common.linetype = Text(tag); break;
        case 62: common.color = static_cast<int>(TagInteger(tag)); break;
        case 370: common.lineweight = static_cast<int>(TagInteger(tag)); break;
        default:
          if (!own(tag)) throw NotModelled{};
      }
    }
    if (common.color < 0 || common.color > 256) throw NotModelled{};  // a layer switched off
    return common;
  }

  std::string Text(const Tag& tag) const { return drawing_.Decode(tag.value); }
  // One application's extended data of texts only; any other kind leaves the entity unmodelled
  // (kept as it was read).
  void ReadXData(CommonProperties& common) {
    XData group{Text(tags_[i_]), {}};
    while (i_ + 1 < tags_.size() && tags_[i_ + 1].code != 1001) {
      if (tags_[i_ + 1].code != 1000) throw NotModelled{};
      group.texts.push_back(Text(tags_[++i_]));
    }
    common.xdata.push_back(std::move(group));
  }
  // The following tags as a point, when the codes go on c+10, c+20 (z optional).
  Point3 PointAt(std::size_t index, int code, bool hasZ = true) {
    Point3 p{TagNumber(tags_[index]), 0, 0};
    if (index + 1 < tags_.size() && tags_[index + 1].code == code + 10) {
      p.y = TagNumber(tags_[index + 1]);
      ++i_;
    }
    if (hasZ && i_ + 1 < tags_.size() && tags_[i_ + 1].code == code + 20) {
      p.z = TagNumber(tags_[i_ + 1]);
      ++i_;
    }
    return p;
  }
  std::size_t Index() const { return i_; }
  void Skip(std::size_t to) { i_ = to; }
  Handle handle = 0;

 private:
  static bool Allowed(std::initializer_list<const char*> subclasses, const std::string& value) {
    for (const char* s : subclasses) {
      if (value == s) return true;
    }
    return false;
  }
  const Drawing& drawing_;
  const Tags& tags_;
  std::size_t i_ = 0;
};

template <class T, class Data>
std::shared_ptr<DrawingEntity> Make(Drawing& drawing, const TagReader& reader, const CommonProperties& common,
                                    Data data) {
  auto entity = std::make_shared<T>(drawing, std::move(data));
  entity->common = common;
  entity->handle = reader.handle != 0 ? reader.handle : drawing.AllocateHandle();
  return entity;
}

std::shared_ptr<DrawingEntity> ReadLine(Drawing& drawing, const Tags& tags) {
  TagReader r(drawing, tags);
  LineData d;
  CommonProperties c = r.Read({"AcDbLine"}, [&](const Tag& tag) {
    if (tag.code == 10) d.start = r.PointAt(r.Index(), 10);
    else if (tag.code == 11) d.end = r.PointAt(r.Index(), 11);
    else return false;
    return true;
  });
  return Make<LineImpl>(drawing, r, c, d);
}

std::shared_ptr<DrawingEntity> ReadPolyline(Drawing& drawing, const Tags& tags) {
  TagReader r(drawing, tags);
  PolylineData d;
  long count = -1;
  CommonProperties c = r.Read({"AcDbPolyline"}, [&](const Tag& tag) {
    switch (tag.code) {
      case 90: count = TagInteger(tag); return true;
      case 70: {
        long flags = TagInteger(tag);
        if ((flags & ~1L) != 0) return false;
        d.closed = (flags & 1) != 0;
        return true;
      }
      case 43: d.constantWidth = TagNumber(tag); return true;
      case 38: return TagNumber(tag) == 0;
      case 10: d.vertices.push_back(r.PointAt(r.Index(), 10, false)); return true;
      default: return false;
    }
  });
  if (count != static_cast<long>(d.vertices.size()) || d.vertices.size() < 2) throw NotModelled{};
  return Make<PolylineImpl>(drawing, r, c, std::move(d));
}

std::shared_ptr<DrawingEntity> ReadText(Drawing& drawing, const Tags& tags) {
  TagReader r(drawing, tags);
  TextData d;
  d.style = "Standard";
  int horizontal = 0, vertical = 0;
  bool hasAlignmentPoint = false;
  CommonProperties c = r.Read({"AcDbText"}, [&](const Tag& tag) {
    switch (tag.code) {
      case 10: d.insertion = r.PointAt(r.Index(), 10); return true;
      case 11: d.alignmentPoint = r.PointAt(r.Index(), 11); hasAlignmentPoint = true; return true;
      case 40: d.height = TagNumber(tag); return true;
      case 1: d.text = r.Text(tag); return true;
      case 50: d.rotation = TextRotation(Radians(TagNumber(tag))); return true;
      case 41: d.widthFactor = TagNumber(tag); return true;
      case 51: return TagNumber(tag) == 0;
      case 71: return TagInteger(tag) == 0;
      case 7: d.style = r.Text(tag); return true;
      case 72: horizontal = static_cast<int>(TagInteger(tag)); return true;
      case 73: vertical = static_cast<int>(TagInteger(tag)); return true;
      case 420: {
        long rgb = TagInteger(tag);
        d.trueColor = TrueColor{static_cast<std::uint8_t>((rgb >> 16) & 0xFF),
                                static_cast<std::uint8_t>((rgb >> 8) & 0xFF), static_cast<std::uint8_t>(rgb & 0xFF)};
        return true;
      }
      default: return false;
    }
  });
  if (horizontal < 0 || horizontal > 5 || vertical < 0 || vertical > 3 || (vertical != 0 && horizontal > 2)) {
    throw NotModelled{};
  }
  d.alignment = vertical == 0 ? horizontal : kAlignmentTopLeft + (3 - vertical) * 3 + horizontal;
  if (d.alignment != kAlignmentLeft && !hasAlignmentPoint) throw NotModelled{};
  if (d.height <= 0 || d.widthFactor <= 0) throw NotModelled{};
  return Make<TextImpl>(drawing, r, c, std::move(d));
}

std::shared_ptr<DrawingEntity> ReadPoint(Drawing& drawing, const Tags& tags) {
  TagReader r(drawing, tags);
  PointData d;
  CommonProperties c = r.Read({"AcDbPoint"}, [&](const Tag& tag) {
    switch (tag.code) {
      case 10: d.position = r.PointAt(r.Index(), 10); return true;
      case 39: case 50: return TagNumber(tag) == 0;  // no thickness, no angle of its own
      default: return false;
    }
  });
  return Make<PointImpl>(drawing, r, c, d);
}

std::shared_ptr<DrawingEntity> ReadInsert(Drawing& drawing, const Tags& tags) {
  TagReader r(drawing, tags);
  BlockReferenceData d;
  CommonProperties c = r.Read({"AcDbBlockReference"}, [&](const Tag& tag) {
    switch (tag.code) {
      case 2: d.name = r.Text(tag); return true;
      case 10: d.insertion = r.PointAt(r.Index(), 10); return true;
      case 41: d.xScale = TagNumber(tag); return true;
      case 42: d.yScale = TagNumber(tag); return true;
      case 43: d.zScale = TagNumber(tag); return true;
      case 50: d.rotation = Radians(TagNumber(tag)); return true;
      default: return false;
    }
  });
  if (d.name.empty()) throw NotModelled{};
  return Make<BlockReferenceImpl>(drawing, r, c, std::move(d));
}

// The dimension's own DIMSCALE, when its extended data holds exactly that override.
std::optional<double> ReadScaleOverride(const Tags& tags, std::size_t from) {
  static const int kCodes[] = {1001, 1000, 1002, 1070, 1040, 1002};
  if (tags.size() - from != std::size(kCodes)) throw NotModelled{};
  for (std::size_t k = 0; k < std::size(kCodes); ++k) {
    if (tags[from + k].code != kCodes[k]) throw NotModelled{};
  }
  if (tags[from].value != "ACAD" || tags[from + 1].value != "DSTYLE" || tags[from + 2].value != "{" ||
      TagInteger(tags[from + 3]) != 40 || tags[from + 5].value != "}") {
    throw NotModelled{};
  }
  return TagNumber(tags[from + 4]);
}

std::shared_ptr<DrawingEntity> ReadDimension(Drawing& drawing, const Tags& tags, std::string& block) {
  TagReader r(drawing, tags);
  DimensionData d;
  long flags = -1;
  Point3 textMiddle;
  CommonProperties c = r.Read({"AcDbDimension", "AcDbAlignedDimension", "AcDbRotatedDimension"}, [&](const Tag& tag) {
    switch (tag.code) {
      case 2: block = r.Text(tag); return true;
      case 10: d.dimLinePoint = r.PointAt(r.Index(), 10); return true;
      case 11: textMiddle = r.PointAt(r.Index(), 11); return true;
      case 13: d.ext1 = r.PointAt(r.Index(), 13); return true;
      case 14: d.ext2 = r.PointAt(r.Index(), 14); return true;
      case 70: flags = TagInteger(tag); return true;
      case 1: return tag.value.empty() || tag.value == "<>";
      case 3: d.style = r.Text(tag); return true;
      case 50: d.rotation = Radians(TagNumber(tag)); return true;
      case 52: case 53: return TagNumber(tag) == 0;
      case 71: case 72: case 41: case 42: return true;  // worked out again when written
      case 1001:
        d.scale = ReadScaleOverride(tags, r.Index());
        r.Skip(tags.size());
        return true;
      default: return false;
    }
  });
  if (flags < 0 || (flags & ~(1L | 32L | 128L)) != 0 || block.empty()) throw NotModelled{};
  d.aligned = (flags & 1) != 0;
  if (d.aligned) d.rotation = 0;
  if ((flags & 128) != 0) d.textPosition = textMiddle;
  if (d.aligned) return Make<DimAlignedImpl>(drawing, r, c, std::move(d));
  return Make<DimRotatedImpl>(drawing, r, c, std::move(d));
}

std::shared_ptr<DrawingEntity> ReadForeign(Drawing& drawing, const std::string& type, Tags tags) {
  TagReader r(drawing, tags);
  CommonProperties common;
  for (const Tag& tag : tags) {
    if (tag.code == 0) break;
    try {
      if (tag.code == 5 && r.handle == 0) r.handle = ParseHandle(tag.value);
      else if (tag.code == 8) common.layer = r.Text(tag);
      else if (tag.code == 6) common.linetype = r.Text(tag);
      else if (tag.code == 62) common.color = static_cast<int>(TagInteger(tag));
      else if (tag.code == 370) common.lineweight = static_cast<int>(TagInteger(tag));
    } catch (const std::exception&) {
      // kept as read; the property shows its default
    }
  }
  auto entity = std::make_shared<ForeignEntity>(drawing, type, std::move(tags));
  entity->common = common;
  entity->original = common;
  entity->handle = r.handle;
  return entity;
}

}  // namespace

std::shared_ptr<DrawingEntity> ReadEntity(Drawing& drawing, const std::string& type, Tags tags,
                                          std::string& dimensionBlock) {
  dimensionBlock.clear();
  try {
    for (const Tag& tag : tags) {
      if (tag.code == 0 || tag.code == 67 || tag.code == 102) throw NotModelled{};
    }
    if (type == "LINE") return ReadLine(drawing, tags);
    if (type == "LWPOLYLINE") return ReadPolyline(drawing, tags);
    if (type == "TEXT") return ReadText(drawing, tags);
    if (type == "POINT") return ReadPoint(drawing, tags);
    if (type == "INSERT") return ReadInsert(drawing, tags);
    if (type == "DIMENSION") return ReadDimension(drawing, tags, dimensionBlock);
  } catch (const NotModelled&) {
  } catch (const std::exception&) {
    // a value the model cannot hold (a bad number, bytes that are no text in the code page):
    // kept as read
  }
  dimensionBlock.clear();
  return ReadForeign(drawing, type, std::move(tags));
}

}  // namespace bexel::host::embedded
