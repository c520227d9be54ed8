// One full redraw's geometry: the elevation as drawn plus the weights on the rebuilt elevation.
#include <benchmark/benchmark.h>

#include <cmath>

#include "preview/elevation.h"
#include "preview/weights.h"

namespace {

using namespace bexel;
using namespace bexel::preview;

MemberParameters Beam() {
  MemberParameters p;
  p.type = MemberType::Beam;
  p.angle = std::atan(0.1);
  p.h1 = 400;
  p.h2 = 600;
  p.b1 = p.b2 = 200;
  p.tw = 6;
  p.tf1 = 10;
  p.tf2 = 12;
  p.length = 8000;
  p.end1 = {.extension = 100, .width = 0, .thickness = 20, .slope = 10, .inset = 0,
            .ribs = RibPattern::Three};
  p.end2 = {.extension = 100, .width = 0, .thickness = 20, .slope = -10, .inset = 0,
            .ribs = RibPattern::One};
  p.plateMagnification = 2;
  return p;
}

// The beam stood upright (pi/2), with its end slopes zeroed, a thinner second plate (16) and both
// side connections on, of different heights and extensions.
MemberParameters ColumnWithBothConnections() {
  MemberParameters p = Beam();
  p.type = MemberType::Column;
  p.angle = kPi / 2;
  p.end1.slope = p.end2.slope = 0;
  p.end2.thickness = 16;
  p.left = {.on = true, .beamHeight = 600, .thickness = 20, .extension = 100, .hangsDown = true,
            .hangDownLength = 90};
  p.right = {.on = true, .beamHeight = 500, .thickness = 24, .extension = 80, .hangsDown = true,
             .hangDownLength = 60};
  return p;
}

// Both results are rebuilt from the same parameters in each iteration. DoNotOptimize keeps the
// compiler from dropping the unused work.
void Redraw(benchmark::State& state, const MemberParameters& p) {
  // The centre is half of the 8600 passed below, in each axis.
  const Point centre{4300, 4300};
  for (auto _ : state) {
    MemberElevation e = BuildElevation(p, centre, 8600);
    MemberWeights w = ComputeWeights(p, centre);
    benchmark::DoNotOptimize(e);
    benchmark::DoNotOptimize(w);
  }
}

void BM_BeamRedraw(benchmark::State& state) { Redraw(state, Beam()); }
void BM_ColumnRedraw(benchmark::State& state) { Redraw(state, ColumnWithBothConnections()); }

BENCHMARK(BM_BeamRedraw);
BENCHMARK(BM_ColumnRedraw);

}  // namespace
