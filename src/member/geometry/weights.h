#pragma once
// The steel weight of a member, term by term, computed with the true plate and flange
// thicknesses on the elevation rebuilt without display magnification.
#include <string>
#include <string_view>
#include <vector>

#include "common/geometry.h"
#include "member/geometry/member_parameters.h"

namespace bexel::member {

inline constexpr double STEEL_DENSITY = 7.85e-6;  // kg/mm³

// The plate a weight term is cut from, as the term measures it: `pieces` plates of thickness ×
// width × length (a tapered web has two widths; a triangular rib is the half of its
// rectangle, `triangle`).
struct PartSize {
  double thickness = 0;
  double width = 0;
  double width2 = 0;  // the other end's width when it differs, else 0
  double length = 0;
  int pieces = 1;
  bool triangle = false;
};

struct WeightTerm {
  std::string name;  // "flange 1", "web", "end plate 1", "ribs 1", "cap plate", ...
  double kg = 0;     // already rounded to two decimals
  PartSize size;
};

struct MemberWeights {
  std::vector<WeightTerm> terms;
  double total = 0;  // the sum of the rounded terms, in their order

  // The term of that name, 0 when the member has none.
  double Term(std::string_view name) const;
  bool Has(std::string_view name) const;
};

// Every term of the member's type and connections. `centre` is where the elevation is built
// (the preview centre or the member's real centre).
MemberWeights ComputeWeights(const MemberParameters& p, Point centre);

// Two decimals, halves to the even neighbour, decided on the value's decimal text (15
// significant digits): 2.675 gives 2.68 and 1.005 gives 1.0, as written, not as stored.
double RoundWeight(double kg);

struct WeightLabels {
  std::string perMetre;  // "49.30 kg/m"
  std::string single;    // "295.79 kg"
  std::string all;       // "591.6 kg"
};

// The three weight labels. The total of all members is the count times the number the single
// label starts with, i.e. the single weight as displayed. A count text that does not start
// with a number counts as 0. A length of 0 raises the division-by-zero error.
WeightLabels WeightTexts(double total, double length, std::string_view countText);

}  // namespace bexel::member
