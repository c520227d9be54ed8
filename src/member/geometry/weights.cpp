/*
 * Works out the member's weight as named terms, each rounded before it joins the total.
 * ComputeWeights builds a true-size elevation and hands it to a Terms collector, whose point
 * lookups give the lengths and areas; a routine for each member type then adds flanges, web,
 * plates, ribs and the column parts. RoundWeight fixes every term to two decimals, and WeightTexts
 * turns the total into the per-metre, single and all-members texts.
 */
#include "member/geometry/weights.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "common/error.h"
#include "common/numbers.h"
#include "member/geometry/elevation.h"
#include "member/geometry/plane_helpers.h"

namespace bexel::member {

// The first term of that name, or 0 when there is none; Has tells a missing term from a zero one.
double MemberWeights::Term(std::string_view name) const {
  for (const WeightTerm& t : terms) {
    if (t.name == name) return t.kg;
  }
  return 0;
}

bool MemberWeights::Has(std::string_view name) const {
  return std::any_of(terms.begin(), terms.end(), [&](const WeightTerm& t) { return t.name == name; });
}

// Rounds to two decimals, half to even, on the 15-significant-digit decimal form rather than the
// binary value: 1.005 prints as 1.00500000000000, so 100 (even) stays 1.00, while 1.015 gives
// 1.02; infinities and NaN pass through.
double RoundWeight(double kg) {
  if (!std::isfinite(kg)) return kg;
  // 15 significant digits: d.dddddddddddddde±XX
  // As "%.14e" writes it (to_chars is specified to), without printf's cost on every term.
  char text[40];
  // The limit leaves a byte for the terminator written next.
  const auto written = std::to_chars(text, text + sizeof text - 1, std::fabs(kg), std::chars_format::scientific, 14);
  *written.ptr = '\0';
  // The 15 significant digits: the one before the point and the 14 after it.
  std::string digits(1, text[0]);
  digits.append(text + 2, 14);
  const int exponent = std::atoi(std::strchr(text, 'e') + 1);
  // 123.456 has exponent 2, so keep = 5: kept = 12345, and the next digit 6 rounds it up to
  // 123.46.
  const int keep = exponent + 3;  // the digits up to the second decimal
  const double sign = kg < 0 ? -1 : 1;
  // From exponent 12 up there is no digit past the second decimal, so the printed value is
  // returned.
  if (keep >= static_cast<int>(digits.size())) return sign * std::strtod(text, nullptr);
  // keep 0 (exponent −3) still rounds: 0.006 gives 0.01, 0.005 gives 0.
  if (keep < 0) return 0;  // below 0.001
  std::int64_t kept = 0;
  for (int i = 0; i < keep; ++i) kept = kept * 10 + (digits[i] - '0');
  const char first = digits[keep];
  const bool restZero = digits.find_first_not_of('0', keep + 1) == std::string::npos;
  // Exactly half (a 5 with only zeros after it) goes up only from an odd kept value.
  const bool up = first > '5' || (first == '5' && (!restZero || kept % 2 == 1));
  if (up) ++kept;
  return sign * (static_cast<double>(kept) / 100);
}

namespace {

// Over the bar's 1200 mm² this is 7.85e-06 kg per mm³; the rib rates below are that times 8.
constexpr double kBackingBar = 0.00942;  // kg per mm of a 24 × 50 bar
constexpr double kRibThickness = 8;

// Keeps a reference to the elevation, which must outlive it; Result moves the collected terms out,
// so it is called once, last.
class Terms {
 public:
  explicit Terms(const MemberElevation& e) : e_(e) {}

  void Add(const std::string& name, double kg, PartSize size) {
    // The total is the sum of the rounded terms, not the rounded sum.
    const double rounded = RoundWeight(kg);
    weights_.terms.push_back({name, rounded, size});
    weights_.total += rounded;
  }
  Point operator[](std::string_view name) const { return e_.points.At(name); }
  double Dist(const char* a, const char* b) const { return Distance((*this)[a], (*this)[b]); }
  double Quad(const char* a, const char* b, const char* c, const char* d) const {
    return QuadrilateralArea((*this)[a], (*this)[b], (*this)[c], (*this)[d]);
  }
  double Angle() const { return e_.angle; }
  MemberWeights Result() { return std::move(weights_); }

 private:
  const MemberElevation& e_;
  MemberWeights weights_;
};

// The two extension ribs of an end plate, 8 thick.
double EndRibsWeight(const EndPlate& plate) {
  const double x = plate.extension;
  const double t = plate.thickness;
  switch (plate.ribs) {
    // Rates are per mm² of an 8-thick rib, 6.28e-05, halved for a triangle of area x²/2; X = 100
    // gives 2 · 10000 · 3.14e-05 = 0.628 kg.
    case RibPattern::One: return 2 * x * x * 3.14e-05;
    case RibPattern::Two: return 2 * x * 0.00628;
    case RibPattern::Three: return 2 * (t + 80 + t) * x * 6.28e-05;
    case RibPattern::None: break;
  }
  return 0;
}

// The one rib on a connection plate's extension.
double ConnectionRibWeight(RibPattern pattern, int extension, int thickness) {
  const double e = extension;
  const double t = thickness;
  switch (pattern) {
    // As for an end plate, but one rib instead of two.
    case RibPattern::One: return e * e * 3.14e-05;
    case RibPattern::Two: return e * 0.00628;
    case RibPattern::Three: return (t + 80 + t) * e * 6.28e-05;
    case RibPattern::None: break;
  }
  return 0;
}

// A width of 0 means the flange's width.
int WidthOr(int width, int flangeWidth) { return width != 0 ? width : flangeWidth; }

// A rib is 8 thick: pattern "1" a triangle with legs of the extension, "2" 100 long, "3" as
// long as twice the plate and 80.
PartSize RibSize(RibPattern pattern, double extension, double plateThickness, int pieces) {
  const double length = pattern == RibPattern::One   ? extension
                        : pattern == RibPattern::Two ? 100
                                                     : 2 * plateThickness + 80;
  return {.thickness = kRibThickness,
          .width = extension,
          .length = length,
          .pieces = pieces,
          .triangle = pattern == RibPattern::One};
}

void AddEndRibs(Terms& terms, const char* name, const EndPlate& plate) {
  // The same conditions under which DrawEndRibs draws them.
  if (plate.thickness > 0 && plate.extension > 0 && plate.ribs != RibPattern::None) {
    terms.Add(name, EndRibsWeight(plate), RibSize(plate.ribs, plate.extension, plate.thickness, 2));
  }
}

void AddConnectionRibs(Terms& terms, const char* name, RibPattern pattern, const Connection& c) {
  if (c.extension > 0 && pattern != RibPattern::None) {
    terms.Add(name, ConnectionRibWeight(pattern, c.extension, c.thickness),
              RibSize(pattern, c.extension, c.thickness, 1));
  }
}

PartSize Plate(double thickness, double width, double length, int pieces = 1) {
  return {.thickness = thickness, .width = width, .length = length, .pieces = pieces};
}

// The web between the flanges' inner faces, at each end, over `length`.
PartSize WebSize(const MemberParameters& p, double length) {
  // Depth between the flanges' inner faces; width2 is 0 when both ends match.
  const double depth1 = p.h1 - p.tf1 - p.tf2;
  const double depth2 = p.h2 - p.tf1 - p.tf2;
  return {.thickness = static_cast<double>(p.tw),
          .width = depth1,
          .width2 = depth2 != depth1 ? depth2 : 0,
          .length = length};
}

// The backing bar under a hanging connection plate: 24 × 50, as long as the flange less 50.
void AddBackingBar(Terms& terms, const char* name, int flangeWidth) {
  // A flange of 200 gives a 150-long bar of 1.413 kg.
  terms.Add(name, (flangeWidth - 50) * kBackingBar, Plate(24, 50, flangeWidth - 50));
}

// End plate k (when there is one), as wide as given or as its flange.
void AddEndPlate(Terms& terms, int k, const EndPlate& plate, int flangeWidth) {
  // No plate, no term; its length comes from the true-size elevation, not from the inputs.
  if (plate.thickness <= 0) return;
  const std::string n = std::to_string(k);
  const double length = Distance(terms["E" + n + "b"], terms["E" + n + "c"]);
  const int width = WidthOr(plate.width, flangeWidth);
  terms.Add("end plate " + n, width * length * plate.thickness * STEEL_DENSITY, Plate(plate.thickness, width, length));
}

void AddEndPlateOne(Terms& terms, const MemberParameters& p) {
  AddEndPlate(terms, 1, p.end1, p.b1);
  AddEndRibs(terms, "ribs 1", p.end1);
}

void BeamTerms(Terms& terms, const MemberParameters& p) {
  // Each flange counts the longer of its two measured lines, so an end cut at an angle is weighed
  // at its longer edge.
  const double flange1 = std::max(terms.Dist("P1", "P2"), terms.Dist("U1", "U2"));
  const double flange2 = std::max(terms.Dist("Q1", "Q2"), terms.Dist("V1", "V2"));
  terms.Add("flange 1", flange1 * p.tf1 * p.b1 * STEEL_DENSITY, Plate(p.tf1, p.b1, flange1));
  terms.Add("flange 2", flange2 * p.tf2 * p.b2 * STEEL_DENSITY, Plate(p.tf2, p.b2, flange2));
  // The web is the U1–U2–V1–V2 quadrilateral's area times tw; its listed size takes the longer of
  // its two edges.
  terms.Add("web", terms.Quad("U1", "U2", "V1", "V2") * p.tw * STEEL_DENSITY,
            WebSize(p, std::max(terms.Dist("U1", "U2"), terms.Dist("V1", "V2"))));
  AddEndPlate(terms, 1, p.end1, p.b1);
  AddEndPlate(terms, 2, p.end2, p.b2);
  AddEndRibs(terms, "ribs 1", p.end1);
  AddEndRibs(terms, "ribs 2", p.end2);
}

void GableTerms(Terms& terms, const MemberParameters& p) {
  const double oneFlange = terms.Quad("P1", "P2", "Q1", "Q2") * p.tf1 * STEEL_DENSITY;
  const double flangeLength = std::max(terms.Dist("P1", "P2"), terms.Dist("Q1", "Q2"));
  // Both flanges are alike, so one is rounded and doubled, and Add rounds the doubled value again.
  terms.Add("flanges", 2 * RoundWeight(oneFlange), Plate(p.tf1, p.b1, flangeLength, 2));
  // The web is taken as a rectangle over the mean of the two flange lengths.
  const double webLength = (terms.Dist("P1", "P2") + terms.Dist("Q1", "Q2")) / 2;
  const double webDepth = p.h1 - p.tf1 - p.tf2;
  terms.Add("web", webLength * webDepth * p.tw * STEEL_DENSITY, Plate(p.tw, webDepth, webLength));
  if (p.end1.thickness > 0) {
    // The gable plate spans the flange width plus X on each side: b1 = 200 with X = 50 gives 300.
    const double width = p.b1 + 2.0 * p.end1.extension;
    const double length = terms.Dist("E1b", "E1c");
    terms.Add("end plate 1", p.end1.thickness * width * length * STEEL_DENSITY, Plate(p.end1.thickness, width, length));
  }
  if (p.end2.thickness > 0) {
    const double width = p.b2 + 2.0 * p.end2.extension;
    const double length = terms.Dist("E2b", "E2c");
    terms.Add("end plate 2", p.end2.thickness * width * length * STEEL_DENSITY, Plate(p.end2.thickness, width, length));
  }
  AddEndRibs(terms, "ribs 1", p.end1);
  AddEndRibs(terms, "ribs 2", p.end2);
}

// The stiffener plates fill half the cap plate's width beside the web.
double StiffenerWidth(const MemberParameters& p) { return CInt((WidthOr(p.end2.width, p.b2) - p.tw) / 2.0); }

double WebOfColumn(const Terms& terms, const MemberParameters& p) {
  // The column web is weighed as two quadrilaterals meeting along W2–F4.
  return (terms.Quad("W1", "W2", "S1", "F4") + terms.Quad("W2", "W3", "F4", "W4")) * p.tw * STEEL_DENSITY;
}

void BothConnectionTerms(Terms& terms, const MemberParameters& p) {
  const Connection& left = p.left;
  const Connection& right = p.right;
  const double t2 = p.end2.thickness;
  AddEndPlateOne(terms, p);
  terms.Add("left plate", left.thickness * p.b1 * terms.Dist("E'", "B") * STEEL_DENSITY,
            Plate(left.thickness, p.b1, terms.Dist("E'", "B")));
  // Flange 1 is measured to the point tf1 across from E', perpendicular to the axis.
  const Point flangeEnd = PolarPoint(terms["E'"], terms.Angle() + kPi / 2, p.tf1);
  const double flange1 = std::max(Distance(terms["P1"], flangeEnd), terms.Dist("E'", "W1"));
  terms.Add("flange 1", flange1 * p.tf1 * p.b1 * STEEL_DENSITY, Plate(p.tf1, p.b1, flange1));
  terms.Add("right plate", right.thickness * p.b2 * terms.Dist("F2", "F3") * STEEL_DENSITY,
            Plate(right.thickness, p.b2, terms.Dist("F2", "F3")));
  const double flange2 = std::max(terms.Dist("Q1", "S2"), terms.Dist("F4", "S1"));
  terms.Add("flange 2", flange2 * p.tf2 * p.b2 * STEEL_DENSITY, Plate(p.tf2, p.b2, flange2));
  // A backing bar is added only for a connection that hangs down.
  if (left.HangDown() > 0) AddBackingBar(terms, "left backing bar", p.b1);
  if (right.HangDown() > 0) AddBackingBar(terms, "right backing bar", p.b2);
  const int capWidth = WidthOr(p.end2.width, p.b2);
  terms.Add("cap plate", capWidth * terms.Dist("A", "F") * t2 * STEEL_DENSITY,
            Plate(t2, capWidth, terms.Dist("A", "F")));
  // Two stiffeners as thick as the cap plate; a cap 200 wide with tw = 8 makes each 96 wide.
  terms.Add("stiffeners", 2 * (terms.Dist("N1", "N2") * t2 * StiffenerWidth(p) * STEEL_DENSITY),
            Plate(t2, StiffenerWidth(p), terms.Dist("N1", "N2"), 2));
  terms.Add("web", WebOfColumn(terms, p), WebSize(p, terms.Dist("W1", "W3")));
  // Connection ribs take end 2's rib pattern.
  AddConnectionRibs(terms, "left plate ribs", p.end2.ribs, left);
  AddConnectionRibs(terms, "right plate ribs", p.end2.ribs, right);
}

void SingleConnectionTerms(Terms& terms, const MemberParameters& p) {
  const bool columnBeam = p.type == MemberType::ColumnBeam;
  // The left connection is used only when it alone is connected; a column-type beam always gets
  // the right one.
  const Connection& c = LeftConnected(p) && !RightConnected(p) ? p.left : p.right;
  const double t2 = p.end2.thickness;
  AddEndPlateOne(terms, p);
  terms.Add("connection plate", c.thickness * p.b2 * terms.Dist("F2", "F3") * STEEL_DENSITY,
            Plate(c.thickness, p.b2, terms.Dist("F2", "F3")));
  const double flange2 = std::max(terms.Dist("Q1", "S2"), terms.Dist("F4", "S1"));
  terms.Add("flange 2", flange2 * p.tf2 * p.b2 * STEEL_DENSITY, Plate(p.tf2, p.b2, flange2));
  // A column-type beam never gets a backing bar.
  if (!columnBeam && c.HangDown() > 0) AddBackingBar(terms, "backing bar", p.b2);
  double cap = terms.Dist("P2", "F");
  double stiffener = terms.Dist("N2", "N1");
  if (columnBeam) {
    // The column-type beam's cap and stiffeners take the longer of two measured lengths.
    cap = std::max(cap, terms.Dist("Y1", "Y2"));
    stiffener = std::max(stiffener, terms.Dist("N2'", "N1'"));
  }
  const int capWidth = WidthOr(p.end2.width, p.b2);
  terms.Add("cap plate", capWidth * cap * t2 * STEEL_DENSITY, Plate(t2, capWidth, cap));
  terms.Add("stiffeners", 2 * (stiffener * t2 * StiffenerWidth(p) * STEEL_DENSITY),
            Plate(t2, StiffenerWidth(p), stiffener, 2));
  const double flange1 = std::max(terms.Dist("W1", "W3"), terms.Dist("P1", "Y1"));
  terms.Add("flange 1", flange1 * p.tf1 * p.b1 * STEEL_DENSITY, Plate(p.tf1, p.b1, flange1));
  terms.Add("web", WebOfColumn(terms, p), WebSize(p, terms.Dist("W1", "W3")));
  // A column-type beam without a cap plate gets no connection ribs.
  if (!columnBeam || t2 > 0) AddConnectionRibs(terms, "connection ribs", p.end2.ribs, c);
}

}  // namespace

MemberWeights ComputeWeights(const MemberParameters& p, Point centre) {
  // Magnifications are cleared so that the weights use true thicknesses, whatever the drawing
  // exaggerates; the size argument is 0.
  MemberParameters trueSize = p;
  trueSize.plateMagnification = 0;
  trueSize.flangeMagnification = 0;
  const MemberElevation elevation = BuildElevation(trueSize, centre, 0);
  Terms terms(elevation);
  switch (p.type) {
    case MemberType::Beam: BeamTerms(terms, p); break;
    case MemberType::GableColumn: GableTerms(terms, p); break;
    case MemberType::Column:
      if (LeftConnected(p) && RightConnected(p)) {
        BothConnectionTerms(terms, p);
      } else {
        SingleConnectionTerms(terms, p);
      }
      break;
    case MemberType::ColumnBeam: SingleConnectionTerms(terms, p); break;
  }
  return terms.Result();
}

namespace {

// The number a text starts with, as the platform's Val reads it: blanks skipped, an optional
// sign, digits with at most one point; 0 when there is none.
double LeadingNumber(std::string_view text) {
  // Only spaces are skipped; "1,000" reads 1 and "3 pcs" reads 3.
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  std::string number;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) number += text[i++];
  bool point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (std::isdigit(static_cast<unsigned char>(c))) {
      number += c;
    } else if (c == '.' && !point) {
      point = true;
      number += c;
    } else {
      break;
    }
  }
  return ParseNumber(number).value_or(0);
}

}  // namespace

WeightLabels WeightTexts(double total, double length, std::string_view countText) {
  // A zero length raises the division error rather than giving an infinite per-metre weight.
  if (length == 0) Raise(ErrorNumber::DivisionByZero);
  WeightLabels labels;
  labels.perMetre = FormatFixed(total / length * 1000, 2) + " kg/m";
  labels.single = FormatFixed(total, 2) + " kg";
  // The all-members weight multiplies the count by the single weight as formatted: a single of
  // 123.46 kg and a count of 3 give 370.38, shown to one decimal.
  labels.all = FormatFixed(LeadingNumber(countText) * LeadingNumber(labels.single), 1) + " kg";
  return labels;
}

}  // namespace bexel::member
