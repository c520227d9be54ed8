#pragma once
// Shared pieces of the elevation builders (beam, gable column, column types); internal.
#include <initializer_list>
#include <string>

#include "member/geometry/elevation.h"

namespace bexel::member::detail {

// The values one construction derives from the parameters.
struct Frame {
  const MemberParameters& p;
  Point centre;
  double theta = 0;  // member axis, end 1 → end 2
  double phi1 = 0;   // end plate lines, from flange 1 towards flange 2
  double phi2 = 0;
  double length = 0;             // L, lengthened or shortened when the section is centred
  double depth = 0;              // D
  double t1 = 0, t2 = 0;         // drawn end plate thicknesses
  double tf1 = 0, tf2 = 0;       // drawn flange thicknesses
  double tLeft = 0, tRight = 0;  // drawn connection plate thicknesses
  double backing = 0;            // drawn thickness of a backing bar
  double markSize = 0;           // half size of a working-point mark

  Frame(const MemberParameters& params, Point c, double viewWidth);
};

// A sum of integer inputs formed as a 16-bit integer: beyond its range it raises the overflow
// error.
double IntegerSum(std::initializer_list<int> terms);

// One end of the member as the end plate, its ribs and marks see it.
struct EndView {
  int index = 1;
  const EndPlate& plate;
  double drawnThickness = 0;
  Point top, bottom;   // Pk and Qk
  double phi = 0;      // plate line, from top to bottom
  double outward = 0;  // across the plate, away from the member
  double inward = 0;
  double alongTop = 0;     // from Pk into the member along flange 1's outer face
  double alongBottom = 0;  // from Qk into the member along flange 2's outer face

  std::string Name(char corner) const { return {'E', static_cast<char>('0' + index), corner}; }
};

// `beta` is the direction of flange 2's outer face from end 1 to end 2.
EndView EndOne(const Frame& f, const NamedPoints& points, double beta);
EndView EndTwo(const Frame& f, const NamedPoints& points, double beta);

// The plate (when it is thicker than 0): names Eka..Ekd and draws its four sides.
void DrawEndPlate(const EndView& end, MemberElevation& out, Colour colour);
// Its extension ribs in the pattern of the plate (pattern "1" in `patternOne`), and the corner
// marks of ribs reaching 70 or more beyond the flanges.
void DrawEndRibs(const EndView& end, MemberElevation& out, Colour patternOne);

// The working-point mark Mk of end k: where the end line a–b meets the reference line, moved
// outwards by that end's inset. `halfDepth` places the mid-depth line of a centred member.
void DrawWorkingPoint(const Frame& f, MemberElevation& out, int end, Point a, Point b, double halfDepth);

// R, P1, P2, Q1 and Q2 of a member whose end plates sit on the axis ends, `depth1` and `depth2`
// apart from flange 1's outer face at the two ends. Returns β, the direction of Q1–Q2.
double BuildEndCorners(const Frame& f, MemberElevation& out, double depth1, double depth2);

// The working-point marks of both ends, each on its plate's outer face or its bare end line.
void DrawEndWorkingPoints(const Frame& f, MemberElevation& out, const EndView& one, const EndView& two,
                          double halfDepth);

// The builders of the member types.
void BuildBeam(const Frame& f, MemberElevation& out);
void BuildGableColumn(const Frame& f, MemberElevation& out);
void BuildColumn(const Frame& f, MemberElevation& out);

}  // namespace bexel::member::detail
