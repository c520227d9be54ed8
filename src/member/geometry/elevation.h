#pragma once
// The elevation of a member: coloured segments in millimetres around a given centre point,
// the same for the dialog's preview (centre and view size of the picture) and for the drawing
// made from a confirmed member (its real centre).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/geometry.h"
#include "member/geometry/colours.h"
#include "member/geometry/member_parameters.h"

namespace bexel::member {

struct Segment {
  Point a;
  Point b;
  Colour colour = Colour::White;
};

// The construction points by name: C, R, P1, P2, Q1, Q2, U1, U2, V1, V2, E1a..E1d, E2a..E2d,
// M1, M2 (working points), and for the column types A, B, C', D', E', F, F1..F4, J, J'
// (backing plates), S1, S2, N1, N2, N1', N2', Y1, Y2, W1..W4 — whichever the member has.
class NamedPoints {
 public:
  // Names are at most kLongestName bytes (a longer one raises the invalid-call error).
  static constexpr std::size_t kLongestName = 8;

  void Set(std::string_view name, Point p);
  std::optional<Point> Find(std::string_view name) const;
  bool Has(std::string_view name) const { return Find(name).has_value(); }
  // The point of that name; a name the construction did not set raises the
  // subscript-out-of-range error.
  Point At(std::string_view name) const;
  // By name, in the order of the names.
  std::vector<std::pair<std::string, Point>> All() const;
  void Reserve(std::size_t count) { points_.reserve(count); }

 private:
  // A name's bytes packed first byte highest, so that the numbers order as the names do.
  using Key = std::uint64_t;
  static std::optional<Key> KeyOf(std::string_view name);

  struct Entry {
    Key key;
    Point at;
  };
  // Sorted by key: a construction sets a few dozen points and looks them up often, and a flat
  // table of numbers does both without an allocation or a string compare.
  std::vector<Entry> points_;
};

struct MemberElevation {
  std::vector<Segment> segments;  // as drawn (mirrored when `mirrored`)
  std::vector<Point> dots;        // the white working-point dots, as drawn
  NamedPoints points;             // as constructed, before any mirroring
  bool mirrored = false;          // a column with only the left connection: shown mirrored
  double angle = 0;               // θ
  Point centre;

  // Where a construction point appears in the drawing.
  Point Shown(Point p) const;
};

// Builds the elevation around `centre`. `viewWidth` sizes the working-point marks (2 % of it).
// Plates and flanges are drawn magnified as the parameters say. Sums of integer inputs (plate
// lengths of the connections) are 16-bit: beyond 32767 they raise the overflow error, which
// the checked input ranges never reach.
MemberElevation BuildElevation(const MemberParameters& p, Point centre, double viewWidth);

}  // namespace bexel::member
