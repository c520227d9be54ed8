#include "boltholes/capacity.h"

#include <cmath>
#include <numeric>

#include "common/numbers.h"

namespace bexel::boltholes {
namespace {

constexpr double kGradeFactors[kGradeCount] = {0.425, 1.0, 1.25};

// The positions of a group's rows from its own plate end: p_k = d00 + ... + d0k.
std::vector<long> Positions(const std::vector<long>& spacings) {
  std::vector<long> positions(spacings.size());
  std::partial_sum(spacings.begin(), spacings.end(), positions.begin());
  return positions;
}

long Sum(const std::vector<long>& spacings) { return std::accumulate(spacings.begin(), spacings.end(), 0L); }

double Square(double x) { return x * x; }

Moment Finish(double sumOfSquares, double arm, long pretension) {
  return {sumOfSquares, arm, pretension * 0.001 * 2 * sumOfSquares / arm};
}

}  // namespace

std::optional<long> Pretension(int grade, long diameter) {
  if (grade < 0 || grade >= kGradeCount) return std::nullopt;
  const double base = 80 * Square(diameter / 16.0);
  const long p0 = CLng(kGradeFactors[grade] * base);
  return std::lround(p0 / 5.0) * 5;  // lround: halves away from zero
}

double ShearCapacity(std::size_t upperRows, std::size_t lowerRows, double friction, long pretension) {
  const double bolts = 2.0 * static_cast<double>(upperRows + lowerRows);
  return bolts * 0.9 * friction * pretension;
}

Moment MidAxisMoment(const BoltRows& rows, long pretension) {
  const long sU = Sum(rows.upper);
  const long sD = Sum(rows.lower);
  const double clear = rows.plateLength - sU - sD;
  const long yU = CLng(clear / 2 + sU);  // the axis, from the upper plate end
  const long yD = CLng(clear / 2 + sD);  // and from the lower one
  double s0 = 0;
  for (long p : Positions(rows.upper)) s0 += Square(yU - p);
  for (long p : Positions(rows.lower)) s0 += Square(yD - p);
  const long u0 = rows.upper.front();
  const long l0 = rows.lower.front();
  const double arm = u0 > l0 ? yD - l0 : yU - u0;
  return Finish(s0, arm, pretension);
}

// Every row's distance from the lowest row: a lower row at p from the lower end lies p - l0
// above it, an upper row at p from the upper end L - l0 - p. The lowest row (p = l0) adds 0.
Moment LowestRowMoment(const BoltRows& rows, long pretension) {
  const long u0 = rows.upper.front();
  const long l0 = rows.lower.front();
  double s1 = 0;
  for (long p : Positions(rows.lower)) s1 += Square(p - l0);
  for (long p : Positions(rows.upper)) s1 += Square(rows.plateLength - l0 - p);
  return Finish(s1, static_cast<double>(rows.plateLength - u0 - l0), pretension);
}

}  // namespace bexel::boltholes
