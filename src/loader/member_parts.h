#pragma once
// The parts a member is welded from, as a workshop cuts them: one row per weight term of the
// member dialog, so that the parts list and the dialog's weights never disagree.
#include <string>
#include <vector>

#include "member/geometry/member_parameters.h"
#include "member/geometry/weights.h"

namespace bexel::loader {

struct MemberPart {
  std::string number;  // the part number, "" without numbering
  std::string name;    // "翼缘板1", "腹板", "端板1", ...
  std::string size;    // "-10x200x5980"; a tapered web "-6x380~280x5980"
  int pieces = 1;      // in one member
  double unitKg = 0;   // one piece: the term over its pieces, two decimals
  double kg = 0;       // all pieces of one member: the dialog's own term
};

struct PartsList {
  std::vector<MemberPart> parts;  // main parts first: flanges, web, plates, stiffeners, ribs
  double totalKg = 0;             // one member: the sum of the terms, the dialog's single weight
};

// The parts of the member as drawn (full size), numbered from `firstNumber` upwards when
// `numbered`.
PartsList ListParts(const member::MemberParameters& p, bool numbered, int firstNumber);

// "-t x w x l" in whole millimetres, the way a plate is written on a drawing.
std::string PlateSizeText(const member::PartSize& size);

}  // namespace bexel::loader
