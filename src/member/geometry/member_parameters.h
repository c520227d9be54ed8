#pragma once
// The member dialog's inputs as numbers, after its checks have passed: what the elevation, the
// weights and the view fit are computed from. Lengths are millimetres, angles radians.
namespace bexel::member {

enum class MemberType { Beam = 0, Column = 1, ColumnBeam = 2, GableColumn = 3 };

// The rib pattern of an end plate, in the order of its list ("1", "2", "3", "无").
enum class RibPattern { One = 0, Two = 1, Three = 2, None = 3 };

struct EndPlate {
  int extension = 0;  // X: how far the plate reaches beyond each flange
  int width = 0;      // K: 0 means as wide as the flange
  int thickness = 0;  // T: 0 means no end plate (at end 2 of a column: the cap plate)
  double slope = 0;   // p: the plate leans 1 in p; 0 is square to the member axis
  double inset = 0;   // i: positive moves the plate towards the member centre
  RibPattern ribs = RibPattern::One;
};

// A rafter connected at the column top (left replaces flange 1, right replaces flange 2).
struct Connection {
  bool on = false;         // its check box is enabled and checked
  int beamHeight = 0;      // h: height of the connected beam
  int thickness = 0;       // t: thickness of the connection plate
  int extension = 0;       // e: how far the plate reaches beyond the connected beam
  bool hangsDown = false;  // the hang-down box is enabled and checked
  int hangDownLength = 0;  // g

  int HangDown() const { return hangsDown ? hangDownLength : 0; }
};

struct MemberParameters {
  MemberType type = MemberType::Beam;
  int h1 = 0, h2 = 0;    // section depth at end 1 and end 2
  int b1 = 0, b2 = 0;    // width of flange 1 and flange 2
  int tw = 0;            // web thickness
  int tf1 = 0, tf2 = 0;  // thickness of flange 1 and flange 2
  double length = 0;     // L
  double angle = 0;      // θ, see MemberAngle
  EndPlate end1, end2;
  int plateMagnification = 0;   // fe: plates drawn 2 to 5 times as thick; 0 off
  int flangeMagnification = 0;  // fw: flanges likewise
  bool centred = false;         // the length is measured on the section's mid-depth line
  Connection left, right;       // types 1 and 2; a column-type beam always uses `right`
};

// Whether each connection takes part: only the column types have connections, and a
// column-type beam always has its bottom one (`right`) and never a left one.
inline bool LeftConnected(const MemberParameters& p) { return p.type == MemberType::Column && p.left.on; }
inline bool RightConnected(const MemberParameters& p) {
  return p.type == MemberType::ColumnBeam || (p.type == MemberType::Column && p.right.on);
}

// The second value of a pair (H2, B2, TF2): its own value while its input is in use, otherwise
// the first value.
constexpr int SecondValue(int first, int second, bool secondInUse) { return secondInUse ? second : first; }

}  // namespace bexel::member
