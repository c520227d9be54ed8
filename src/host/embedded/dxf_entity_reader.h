#pragma once
// Turning the tags of one DXF entity into an entity of the drawing model: an object when the
// host models its kind and understands every tag it has, else a foreign entity kept as read.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "dxf/tokens.h"
#include "host/embedded/entity.h"

namespace bexel::host::embedded {

// The names entities share (layers, linetypes) as the file spells them: the bytes of each are
// decoded once per load, not once per entity.
class FileNames {
 public:
  explicit FileNames(Drawing& drawing) : drawing_(drawing) {}
  // The shared name for the bytes; refused as Drawing::Decode refuses them.
  SharedName Of(std::string_view fileText);

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
  };
  Drawing& drawing_;
  std::unordered_map<std::string, SharedName, Hash, std::equal_to<>> names_;
};

// `type` is the value of the entity's "0" tag; `tags` the rest (for an INSERT with attributes
// or an old-style POLYLINE, the following ATTRIB/VERTEX/SEQEND entities too). For a modelled
// dimension, `dimensionBlock` receives the name of its geometry block.
// The tags are views into the file's bytes; a foreign entity keeps a copy of them. A modelled
// entity without a handle has handle 0: the caller gives it one.
std::shared_ptr<DrawingEntity> ReadEntity(Drawing& drawing, FileNames& names, std::string_view type,
                                          const dxf::TagView* begin, const dxf::TagView* end,
                                          std::string& dimensionBlock);

// Numbers of modelled entities stay within this size: what is worked out from them (angles in
// degrees, dimension pictures, text boxes) stays finite. An entity with a larger number is kept
// as read.
inline constexpr double kLargestModelledNumber = 1e100;

// The angle in radians whose degrees are `degrees` again, so that a turn read and written back
// keeps its text.
double RadiansOf(double degrees);
double DegreesOf(double radians);

}  // namespace bexel::host::embedded
