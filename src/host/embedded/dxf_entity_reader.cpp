/*
 * Turns one entity's tags into a model object when every tag is understood, and otherwise into a
 * foreign entity that keeps the tags. ReadEntity first refuses tags no model holds. It then picks
 * a reader by type. Each reader runs a TagReader: the reader handles the properties all entities
 * share and hands every other tag to a lambda, which fills the kind's data and returns false for
 * anything it does not know. A NotModelled throw or any other exception on the way sends the tags
 * to ReadForeign. ReadForeign still pulls out the shared properties and remembers them as the
 * original ones.
 */
#include "host/embedded/dxf_entity_reader.h"

#include <cmath>
#include <iterator>
#include <numbers>
#include <optional>

#include "host/embedded/dimension_geometry.h"
#include "host/embedded/drawing.h"
#include "host/embedded/entity_kinds.h"
#include "host/embedded/entity_memory.h"

namespace bexel::host::embedded {

// The readers and writers of the drawing speak the format's own terms.
using namespace dxf;
namespace {

// Thrown inside this file when an entity has a tag the model does not hold.
struct NotModelled {};

using Span = std::pair<const TagView*, const TagView*>;

// The negated comparison also refuses NaN, since NaN <= x is false: 1e101, infinity and NaN all
// throw, while -1e100 passes.
double Modelled(double value) {
  if (!(std::abs(value) <= kLargestModelledNumber)) throw NotModelled{};
  return value;
}

// Walks the tags with the cursor i_. PointAt moves that cursor past the y and z tags it takes, so
// the loop's ++i_ in Read goes on after the whole point and the lambda never sees those tags on
// their own.
class TagReader {
 public:
  TagReader(Drawing& drawing, FileNames& names, const TagView* begin, const TagView* end)
      : drawing_(drawing), names_(names), tags_(begin), size_(static_cast<std::size_t>(end - begin)) {}

  // Reads the tags shared by all entities; calls `own` for each other tag.
  template <class Own>
  CommonProperties Read(std::initializer_list<std::string_view> subclasses, Own own) {
    CommonProperties common;
    for (i_ = 0; i_ < size_; ++i_) {
      const TagView& tag = tags_[i_];
      // Only extended data of applications other than "ACAD" goes to ReadXData. An "ACAD" group
      // falls to the default case, where only the dimension reader accepts it.
      if (tag.code == 1001 && tag.value != "ACAD") {
        ReadXData(common);
        continue;
      }
      switch (tag.code) {
        // Kept in the public member so that Make can stamp it on the entity; it stays 0 when the
        // entity has no code 5.
        case 5: handle = ParseHandle(tag.value); break;
        case 330: break;  // the owner is the block the entity is read into
        case 100:
          // The subclass marker must be "AcDbEntity" or one named by the caller; any other
          // subclass means data the kind's object cannot hold.
          if (tag.value != "AcDbEntity" && !Allowed(subclasses, tag.value)) throw NotModelled{};
          break;
        case 8: common.layer = names_.Of(tag.value); break;
        case 6: common.linetype = names_.Of(tag.value); break;
        case 62: common.color = static_cast<int>(TagInteger(tag)); break;
        case 370: common.lineweight = static_cast<int>(TagInteger(tag)); break;
        default:
          if (!own(tag)) throw NotModelled{};
      }
    }
    // Checked after the loop, so it also covers the default color when no 62 tag was read.
    if (common.color < 0 || common.color > 256) throw NotModelled{};  // a layer switched off
    return common;
  }

  std::string Text(const TagView& tag) const { return drawing_.Decode(tag.value); }
  double Number(const TagView& tag) const { return Modelled(TagNumber(tag)); }
  // One application's extended data of texts only; any other kind leaves the entity unmodelled
  // (kept as it was read).
  void ReadXData(CommonProperties& common) {
    // The group's name is the 1001 tag's text. Every tag up to the next 1001 must be a 1000
    // string; a 1002, 1040 or any other code makes the entity foreign. i_ is left on the last text
    // taken.
    XData group{Text(tags_[i_]), {}};
    while (i_ + 1 < size_ && tags_[i_ + 1].code != 1001) {
      if (tags_[i_ + 1].code != 1000) throw NotModelled{};
      group.texts.push_back(Text(tags_[++i_]));
    }
    common.xdata.items().push_back(std::move(group));
  }
  // The following tags as a point, when the codes go on c+10, c+20 (z optional).
  Point3 PointAt(std::size_t index, int code, bool hasZ = true) {
    // Example: tags 10 1.5, 20 2.5, 30 3.5 with the 10 at index 4 give (1.5, 2.5, 3.5) and leave
    // i_ at 6. Without a 20 tag, y stays 0. With hasZ false, z stays 0 and a 30 tag is left to the
    // lambda.
    Point3 p{Number(tags_[index]), 0, 0};
    if (index + 1 < size_ && tags_[index + 1].code == code + 10) {
      p.y = Number(tags_[index + 1]);
      ++i_;
    }
    if (hasZ && i_ + 1 < size_ && tags_[i_ + 1].code == code + 20) {
      p.z = Number(tags_[i_ + 1]);
      ++i_;
    }
    return p;
  }
  std::size_t Index() const { return i_; }
  // Lets the dimension reader jump past the extended data it has already read: with i_ at size_,
  // Read's loop ends.
  void Skip(std::size_t to) { i_ = to; }
  const TagView* tags() const { return tags_; }
  std::size_t size() const { return size_; }
  Handle handle = 0;

 private:
  static bool Allowed(std::initializer_list<std::string_view> subclasses, std::string_view value) {
    for (std::string_view s : subclasses) {
      if (value == s) return true;
    }
    return false;
  }
  Drawing& drawing_;
  FileNames& names_;
  const TagView* tags_;
  std::size_t size_;
  std::size_t i_ = 0;
};

// Stamps the shared properties and the reader's handle on the newly made object; the kind's data
// is moved in.
template <class T, class Data>
std::shared_ptr<DrawingEntity> Make(Drawing& drawing, const TagReader& reader, const CommonProperties& common,
                                    Data data) {
  auto entity = MakeEntity<T>(drawing, std::move(data));
  entity->common = common;
  entity->handle = reader.handle;  // 0: the reader gives it one when the whole file is read
  return entity;
}

std::shared_ptr<DrawingEntity> ReadLine(Drawing& drawing, FileNames& names, Span tags) {
  TagReader r(drawing, names, tags.first, tags.second);
  LineData d;
  // A point that has no tag keeps LineData's default.
  CommonProperties c = r.Read({"AcDbLine"}, [&](const TagView& tag) {
    if (tag.code == 10)
      d.start = r.PointAt(r.Index(), 10);
    else if (tag.code == 11)
      d.end = r.PointAt(r.Index(), 11);
    else
      return false;
    return true;
  });
  return Make<LineImpl>(drawing, r, c, d);
}

std::shared_ptr<DrawingEntity> ReadPolyline(Drawing& drawing, FileNames& names, Span tags) {
  TagReader r(drawing, names, tags.first, tags.second);
  PolylineData d;
  long count = -1;
  CommonProperties c = r.Read({"AcDbPolyline"}, [&](const TagView& tag) {
    switch (tag.code) {
      case 90:
        count = TagInteger(tag);
        // The reservation is bounded by the number of tags, since every vertex takes at least one
        // tag; a count larger than that reserves nothing.
        if (count > 0 && static_cast<std::size_t>(count) <= r.size())
          d.vertices.reserve(static_cast<std::size_t>(count));
        return true;
      case 70: {
        long flags = TagInteger(tag);
        // Only bit 1 (closed) is modelled; any other flag bit leaves the polyline foreign.
        if ((flags & ~1L) != 0) return false;
        d.closed = (flags & 1) != 0;
        return true;
      }
      case 43: d.constantWidth = r.Number(tag); return true;
      // An elevation is accepted only when it is zero, because the vertices are read without z.
      case 38: return TagNumber(tag) == 0;
      case 10: d.vertices.push_back(r.PointAt(r.Index(), 10, false)); return true;
      default: return false;
    }
  });
  // Example: a 90 tag of 3 with only two vertex tags, or a polyline with a single vertex, is kept
  // as read.
  if (count != static_cast<long>(d.vertices.size()) || d.vertices.size() < 2) throw NotModelled{};
  return Make<PolylineImpl>(drawing, r, c, std::move(d));
}

std::shared_ptr<DrawingEntity> ReadText(Drawing& drawing, FileNames& names, Span tags) {
  TagReader r(drawing, names, tags.first, tags.second);
  TextData d;
  // The style a TEXT without a 7 tag is taken to have.
  d.style = "Standard";
  int horizontal = 0, vertical = 0;
  bool hasAlignmentPoint = false;
  CommonProperties c = r.Read({"AcDbText"}, [&](const TagView& tag) {
    switch (tag.code) {
      case 10: d.insertion = r.PointAt(r.Index(), 10); return true;
      case 11:
        d.alignmentPoint = r.PointAt(r.Index(), 11);
        hasAlignmentPoint = true;
        return true;
      case 40: d.height = r.Number(tag); return true;
      case 1: d.text = r.Text(tag); return true;
      case 50: d.rotation = TextRotation(RadiansOf(r.Number(tag))); return true;
      case 41: d.widthFactor = r.Number(tag); return true;
      // Oblique angle (51) and generation flags (71) are accepted only at zero; anything else is
      // not modelled.
      case 51: return TagNumber(tag) == 0;
      case 71: return TagInteger(tag) == 0;
      case 7: d.style = r.Text(tag); return true;
      case 72: horizontal = static_cast<int>(TagInteger(tag)); return true;
      case 73: vertical = static_cast<int>(TagInteger(tag)); return true;
      case 420: {
        long rgb = TagInteger(tag);
        // Splits the packed 24-bit value: 0x336699 gives red 0x33, green 0x66 and blue 0x99.
        d.trueColor = TrueColor{static_cast<std::uint8_t>((rgb >> 16) & 0xFF),
                                static_cast<std::uint8_t>((rgb >> 8) & 0xFF), static_cast<std::uint8_t>(rgb & 0xFF)};
        return true;
      }
      default: return false;
    }
  });
  // Horizontal 0..5 and vertical 0..3 are accepted, and a vertical justification only goes with
  // horizontal 0..2.
  if (horizontal < 0 || horizontal > 5 || vertical < 0 || vertical > 3 || (vertical != 0 && horizontal > 2)) {
    throw NotModelled{};
  }
  // With vertical 0 the horizontal value is the alignment itself. Otherwise rows run top (3),
  // middle (2), bottom (1). Example: horizontal 1 with vertical 2 gives kAlignmentTopLeft + 3 + 1.
  // The writer's Justification turns this back into 1 and 2.
  d.alignment = vertical == 0 ? horizontal : kAlignmentTopLeft + (3 - vertical) * 3 + horizontal;
  // Any alignment other than left places the text by its 11 point, so the point must have been
  // read.
  if (d.alignment != kAlignmentLeft && !hasAlignmentPoint) throw NotModelled{};
  // Refuses a zero or negative height or width factor, including a mirrored width.
  if (d.height <= 0 || d.widthFactor <= 0) throw NotModelled{};
  // The insertion point of an aligned text is worked out from its style's font when it is
  // written: a text whose style is missing is kept as read.
  if (d.alignment != kAlignmentLeft) drawing.CheckTextStyle(d.style);
  return Make<TextImpl>(drawing, r, c, std::move(d));
}

std::shared_ptr<DrawingEntity> ReadPoint(Drawing& drawing, FileNames& names, Span tags) {
  TagReader r(drawing, names, tags.first, tags.second);
  PointData d;
  CommonProperties c = r.Read({"AcDbPoint"}, [&](const TagView& tag) {
    switch (tag.code) {
      case 10: d.position = r.PointAt(r.Index(), 10); return true;
      case 39:
      // Both are accepted only at zero.
      case 50: return TagNumber(tag) == 0;  // no thickness, no angle of its own
      default: return false;
    }
  });
  return Make<PointImpl>(drawing, r, c, d);
}

std::shared_ptr<DrawingEntity> ReadInsert(Drawing& drawing, FileNames& names, Span tags) {
  TagReader r(drawing, names, tags.first, tags.second);
  BlockReferenceData d;
  CommonProperties c = r.Read({"AcDbBlockReference"}, [&](const TagView& tag) {
    switch (tag.code) {
      case 2: d.name = r.Text(tag); return true;
      case 10: d.insertion = r.PointAt(r.Index(), 10); return true;
      case 41: d.xScale = r.Number(tag); return true;
      case 42: d.yScale = r.Number(tag); return true;
      case 43: d.zScale = r.Number(tag); return true;
      case 50: d.rotation = RadiansOf(r.Number(tag)); return true;
      default: return false;
    }
  });
  // An INSERT must name its block.
  if (d.name.empty()) throw NotModelled{};
  return Make<BlockReferenceImpl>(drawing, r, c, std::move(d));
}

// The dimension's own DIMSCALE and DIMLFAC, when its extended data holds exactly those
// overrides (one or both, each once).
void ReadScaleOverrides(const TagReader& r, std::size_t from, DimensionData& d) {
  // `from` is the index of the 1001 "ACAD" tag, and the group must run to the last tag. It is six
  // tags with one override (1001, 1000, 1002 "{", 1070, 1040, 1002 "}") or eight with two.
  const TagView* tags = r.tags();
  const std::size_t end = r.size();
  const std::size_t count = end - from;
  if (count != 6 && count != 8) throw NotModelled{};
  if (tags[from].code != 1001 || tags[from].value != "ACAD" || tags[from + 1].code != 1000 ||
      tags[from + 1].value != "DSTYLE" || tags[from + 2].code != 1002 || tags[from + 2].value != "{" ||
      tags[end - 1].code != 1002 || tags[end - 1].value != "}") {
    throw NotModelled{};
  }
  // Reads pairs of a 1070 code and a 1040 value. Example: 1070 40 then 1040 2.5 sets scale to 2.5.
  // A code other than 40 or 144, or the same code twice, throws.
  for (std::size_t k = from + 3; k + 1 < end; k += 2) {
    if (tags[k].code != 1070 || tags[k + 1].code != 1040) throw NotModelled{};
    const long which = TagInteger(tags[k]);
    if (which != 40 && which != 144) throw NotModelled{};
    std::optional<double>& target = which == 40 ? d.scale : d.linearScale;
    if (target) throw NotModelled{};
    target = r.Number(tags[k + 1]);
  }
}

bool Finite(const Point3& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// `block` receives the name from the 2 tag, even when the dimension turns out not to be modelled;
// ReadEntity clears it again then.
std::shared_ptr<DrawingEntity> ReadDimension(Drawing& drawing, FileNames& names, Span tags, std::string& block) {
  TagReader r(drawing, names, tags.first, tags.second);
  DimensionData d;
  long flags = -1;
  Point3 textMiddle;
  CommonProperties c =
      r.Read({"AcDbDimension", "AcDbAlignedDimension", "AcDbRotatedDimension"}, [&](const TagView& tag) {
        switch (tag.code) {
          case 2: block = r.Text(tag); return true;
          case 10: d.dimLinePoint = r.PointAt(r.Index(), 10); return true;
          case 11: textMiddle = r.PointAt(r.Index(), 11); return true;
          case 13: d.ext1 = r.PointAt(r.Index(), 13); return true;
          case 14: d.ext2 = r.PointAt(r.Index(), 14); return true;
          case 70: flags = TagInteger(tag); return true;
          // Only an empty text or "<>" is accepted, the text being drawn from the measurement.
          case 1: return tag.value.empty() || tag.value == "<>";
          case 3: d.style = r.Text(tag); return true;
          case 50: d.rotation = RadiansOf(r.Number(tag)); return true;
          case 52:
          case 53: return TagNumber(tag) == 0;
          case 71:
          case 72:
          case 41:
          case 42: return true;  // worked out again when written
          // Reached only for an "ACAD" group. ReadScaleOverrides requires it to end the tags, and
          // Skip then ends Read's loop.
          case 1001:
            ReadScaleOverrides(r, r.Index(), d);
            r.Skip(r.size());
            return true;
          default: return false;
        }
      });
  // A missing 70 tag, any flag bit other than 1, 32 or 128, or a missing block name keeps the
  // dimension as read.
  if (flags < 0 || (flags & ~(1L | 32L | 128L)) != 0 || block.empty()) throw NotModelled{};
  // Only an anonymous dimension block ("*D…") is drawn afresh; a dimension showing a block of
  // another name is kept as read with that block.
  if (block.size() < 3 || block[0] != '*' || (block[1] != 'D' && block[1] != 'd')) throw NotModelled{};
  d.aligned = (flags & 1) != 0;
  // The rotation of an aligned dimension is dropped.
  if (d.aligned) d.rotation = 0;
  // The 11 point is taken as the text position only when bit 128 is set.
  if ((flags & 128) != 0) d.textPosition = textMiddle;
  // Its picture must be one that can be written.
  DimStyleValues style;
  // A missing style is drawn with the defaults, as PlanDimensionBlocks does when the dimension is
  // written.
  try {
    style = drawing.CheckDimStyle(d.style).values;
  } catch (const std::exception&) {
    style = DimStyleValues{};
  }
  // The picture is worked out now because the writer draws it afresh. A dimension whose text or
  // lines would not be finite is kept as read with its own block.
  const DimensionGeometry geometry = ComputeDimension(d, style);
  if (!Finite(geometry.text.middle) || !std::isfinite(geometry.text.height) || !std::isfinite(geometry.text.rotation)) {
    throw NotModelled{};
  }
  for (const auto& [a, b] : geometry.lines) {
    if (!Finite(a) || !Finite(b)) throw NotModelled{};
  }
  if (d.aligned) return Make<DimAlignedImpl>(drawing, r, c, std::move(d));
  return Make<DimRotatedImpl>(drawing, r, c, std::move(d));
}

// Stops at the first 0 tag, so tags of following ATTRIB or VERTEX entities are never taken for the
// entity's own. Each tag is parsed on its own, so one bad value does not lose the others.
std::shared_ptr<DrawingEntity> ReadForeign(Drawing& drawing, FileNames& names, std::string_view type, Span tags) {
  TagReader r(drawing, names, tags.first, tags.second);
  CommonProperties common;
  for (const TagView* tag = tags.first; tag != tags.second; ++tag) {
    if (tag->code == 0) break;
    try {
      // Only the first handle tag is taken; a handle that cannot be parsed leaves 0, for the
      // caller to replace.
      if (tag->code == 5 && r.handle == 0)
        r.handle = ParseHandle(tag->value);
      else if (tag->code == 8)
        common.layer = names.Of(tag->value);
      else if (tag->code == 6)
        common.linetype = names.Of(tag->value);
      else if (tag->code == 62)
        common.color = static_cast<int>(TagInteger(*tag));
      else if (tag->code == 370)
        common.lineweight = static_cast<int>(TagInteger(*tag));
    } catch (const std::exception&) {
      // kept as read; the property shows its default
      if (tag->code == 8) common.layer = drawing.Shared(drawing.DecodeOrKeep(tag->value));
      if (tag->code == 6) common.linetype = drawing.Shared(drawing.DecodeOrKeep(tag->value));
    }
  }
  auto entity = MakeEntity<ForeignEntity>(drawing, std::string(type), OwnTags(tags.first, tags.second));
  entity->common = common;
  // The original copy lets the writer see which properties changed and patch only those.
  entity->original = common;
  entity->handle = r.handle;
  return entity;
}

}  // namespace

double DegreesOf(double radians) { return radians * (180 / std::numbers::pi); }

// Example: 90 degrees gives pi/2, and DegreesOf(pi/2) gives exactly 90. When the product misses,
// up to four neighbouring doubles on each side are tried, nearest first. The plain product is
// returned when none of them gives the degrees back.
double RadiansOf(double degrees) {
  double radians = degrees * (std::numbers::pi / 180);
  if (DegreesOf(radians) == degrees) return radians;
  // The neighbours of the nearest value: one of them usually gives the degrees back exactly.
  double up = radians, down = radians;
  for (int step = 0; step < 4; ++step) {
    up = std::nextafter(up, INFINITY);
    down = std::nextafter(down, -INFINITY);
    if (DegreesOf(up) == degrees) return up;
    if (DegreesOf(down) == degrees) return down;
  }
  return radians;
}

SharedName FileNames::Of(std::string_view fileText) {
  // The cache is keyed by the file's bytes, so repeated names skip decoding.
  if (auto found = names_.find(fileText); found != names_.end()) return found->second;
  // Decode throws before anything is stored, so a name that cannot be decoded is never remembered.
  SharedName name = drawing_.Shared(drawing_.Decode(fileText));
  constexpr std::size_t kMostRemembered = 4096;
  // The whole cache is emptied at 4096 names, which keeps its size bounded over a long load.
  if (names_.size() >= kMostRemembered) names_.clear();
  names_.emplace(std::string(fileText), name);
  return name;
}

std::shared_ptr<DrawingEntity> ReadEntity(Drawing& drawing, FileNames& names, std::string_view type,
                                          const TagView* begin, const TagView* end, std::string& dimensionBlock) {
  // Cleared first so that a foreign result never carries the name from an earlier call.
  dimensionBlock.clear();
  const Span tags{begin, end};
  try {
    for (const TagView* tag = begin; tag != end; ++tag) {
      // A 0 tag means entities follow, such as attributes or vertices. 67 and 102 are never
      // modelled either. Any of these keeps the entity foreign.
      if (tag->code == 0 || tag->code == 67 || tag->code == 102) throw NotModelled{};
    }
    if (type == "LINE") return ReadLine(drawing, names, tags);
    if (type == "LWPOLYLINE") return ReadPolyline(drawing, names, tags);
    if (type == "TEXT") return ReadText(drawing, names, tags);
    if (type == "POINT") return ReadPoint(drawing, names, tags);
    if (type == "INSERT") return ReadInsert(drawing, names, tags);
    if (type == "DIMENSION") return ReadDimension(drawing, names, tags, dimensionBlock);
  } catch (const NotModelled&) {
  } catch (const std::exception&) {
    // a value the model cannot hold (a bad number, bytes that are no text in the code page, a
    // missing style): kept as read
  }
  // ReadDimension may have set the name before it failed.
  dimensionBlock.clear();
  return ReadForeign(drawing, names, type, tags);
}

}  // namespace bexel::host::embedded
