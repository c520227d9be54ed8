#pragma once
// The capacity figures of an end-plate splice of high-strength friction bolts: the bolt
// pretension P, the shear capacity Nv of the splice faces and two simplified bending
// capacities of the joint, M0 about the middle axis and M1 about the lowest bolt row. Every
// bolt row holds two bolts.
#include <optional>
#include <vector>

namespace bexel::boltholes {

// Bolt grades in the order of the grade list ("4.8", "8.8", "10.9").
inline constexpr int kGradeCount = 3;

// P in kN for grade `grade` (list index) and diameter M (mm): the base 80 (M/16)² times the
// grade's factor, rounded to a whole kN (halves to even), then to a multiple of 5 (halves
// away from zero). Nothing for a grade outside the list.
std::optional<long> Pretension(int grade, long diameter);

// Nv = n x 0.9 x μ x P with n = 2 (upper rows + lower rows) bolts.
double ShearCapacity(std::size_t upperRows, std::size_t lowerRows, double friction, long pretension);

// The row spacings of both groups, each from its own plate end inwards (d00, d01, ...), on a
// plate of length L. Both lists hold at least d00.
struct BoltRows {
  std::vector<long> upper;
  std::vector<long> lower;
  long plateLength = 0;
};

struct Moment {
  double sumOfSquares = 0;  // Σ y², mm²
  double arm = 0;           // the reference arm, mm
  double value = 0;         // kN·m: 2 P Σ y² / arm / 1000
};

// About the middle axis: y is each row's distance from the axis that lies half the clear
// length between the innermost rows in from each group (rounded to whole mm, halves to
// even); the arm is the outer edge row's distance on the side with the smaller d00 (the upper
// side on a tie).
Moment MidAxisMoment(const BoltRows& rows, long pretension);
// About the lowest (outermost lower) row: y is each row's distance from it, the row itself
// giving 0; the arm is the distance between the two outermost rows.
Moment LowestRowMoment(const BoltRows& rows, long pretension);

}  // namespace bexel::boltholes
