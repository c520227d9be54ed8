/*
 * Gives the preview benchmarks one fixed tapered beam, set field by field, so every run draws the
 * same member.
 */
#include "support/bench_members.h"

#include <cmath>

namespace bexel::bench {

preview::MemberParameters TaperedBeam() {
  using preview::RibPattern;
  preview::MemberParameters p;
  p.type = preview::MemberType::Beam;
  // A rise of 1 in 10 as an angle in radians, about 0.0997.
  p.angle = std::atan(0.1);
  p.h1 = 400;
  p.h2 = 600;
  p.b1 = p.b2 = 200;
  p.tw = 6;
  p.tf1 = 10;
  p.tf2 = 12;
  p.length = 8000;
  p.end1 = {.extension = 100, .width = 0, .thickness = 20, .slope = 10, .inset = 0, .ribs = RibPattern::Three};
  p.end2 = {.extension = 100, .width = 0, .thickness = 20, .slope = -10, .inset = 0, .ribs = RibPattern::One};
  p.plateMagnification = 2;
  return p;
}

}  // namespace bexel::bench
