/*
 * Turns a member's weight terms into a workshop parts list. It orders the terms by their place in
 * the name table and gives each a workshop name, an optional number, a plate size text, a piece
 * count and a per-piece weight. The list total is the weights' own total, so it agrees with the
 * sum of the terms.
 */
#include "loader/member_parts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace bexel::loader {
namespace {

struct PartName {
  std::string_view term;  // the weight term's name
  std::string_view name;  // as the workshop reads it
};

// In the order a parts list gives them.
// clang-format off
constexpr std::array kPartNames = {
    PartName{"flange 1", "翼缘板1"},
    PartName{"flange 2", "翼缘板2"},
    PartName{"flanges", "翼缘板"},
    PartName{"web", "腹板"},
    PartName{"end plate 1", "端板1"},
    PartName{"end plate 2", "端板2"},
    PartName{"left plate", "左连接板"},
    PartName{"right plate", "右连接板"},
    PartName{"connection plate", "连接板"},
    PartName{"cap plate", "柱顶板"},
    PartName{"stiffeners", "柱加劲板"},
    PartName{"ribs 1", "端板1加劲肋"},
    PartName{"ribs 2", "端板2加劲肋"},
    PartName{"left plate ribs", "左连接板加劲肋"},
    PartName{"right plate ribs", "右连接板加劲肋"},
    PartName{"connection ribs", "连接板加劲肋"},
    PartName{"left backing bar", "左垫板"},
    PartName{"right backing bar", "右垫板"},
    PartName{"backing bar", "垫板"},
};
// clang-format on

std::size_t Rank(std::string_view term) {
  for (std::size_t i = 0; i < kPartNames.size(); ++i) {
    if (kPartNames[i].term == term) return i;
  }
  // An unknown term ranks after every known one; the stable sort keeps such terms in their
  // computed order.
  return kPartNames.size();
}

// lround rounds halves away from zero: 5979.5 gives "5980".
std::string Millimetres(double value) { return std::to_string(std::lround(value)); }

}  // namespace

std::string PlateSizeText(const member::PartSize& size) {
  // Thickness 10, width 200 and length 5980 give "-10x200x5980".
  std::string text = "-" + Millimetres(size.thickness) + "x" + Millimetres(size.width);
  // A second width is written only when positive, as for a tapered web: "-6x380~280x5980".
  if (size.width2 > 0) text += "~" + Millimetres(size.width2);
  text += "x" + Millimetres(size.length);
  if (size.triangle) text += "(三角形)";
  return text;
}

PartsList ListParts(const member::MemberParameters& p, bool numbered, int firstNumber) {
  member::MemberWeights weights = member::ComputeWeights(p, {0, 0});
  std::stable_sort(weights.terms.begin(), weights.terms.end(),
                   [](const auto& a, const auto& b) { return Rank(a.name) < Rank(b.name); });
  PartsList list;
  list.totalKg = weights.total;
  int number = firstNumber;
  for (const member::WeightTerm& term : weights.terms) {
    MemberPart part;
    const std::size_t rank = Rank(term.name);
    // A term missing from the table keeps its own name.
    part.name = rank < kPartNames.size() ? std::string(kPartNames[rank].name) : term.name;
    // Numbers advance only when numbering is on: firstNumber 5 gives 5, 6, 7 down the list.
    if (numbered) part.number = std::to_string(number++);
    part.size = PlateSizeText(term.size);
    // At least one piece, so the division below never divides by zero.
    part.pieces = std::max(1, term.size.pieces);
    part.kg = term.kg;
    // A term of 31.4 kg over 2 pieces gives 15.7 per piece, while `kg` keeps the term unrounded.
    part.unitKg = member::RoundWeight(term.kg / part.pieces);
    list.parts.push_back(std::move(part));
  }
  return list;
}

}  // namespace bexel::loader
