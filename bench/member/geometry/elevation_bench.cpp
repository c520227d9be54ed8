// One full redraw's geometry: the elevation as drawn plus the weights on the rebuilt elevation.
#include <benchmark/benchmark.h>

#include "member/geometry/elevation.h"
#include "member/geometry/weights.h"
#include "support/bench_members.h"

namespace {

using namespace bexel;
using namespace bexel::preview;

MemberParameters ColumnWithBothConnections() {
  MemberParameters p = bench::TaperedBeam();
  p.type = MemberType::Column;
  p.angle = kPi / 2;
  p.end1.slope = p.end2.slope = 0;
  p.end2.thickness = 16;
  p.left = {.on = true, .beamHeight = 600, .thickness = 20, .extension = 100, .hangsDown = true, .hangDownLength = 90};
  p.right = {.on = true, .beamHeight = 500, .thickness = 24, .extension = 80, .hangsDown = true, .hangDownLength = 60};
  return p;
}

void Redraw(benchmark::State& state, const MemberParameters& p) {
  const Point centre{4300, 4300};
  for (auto _ : state) {
    MemberElevation e = BuildElevation(p, centre, 8600);
    MemberWeights w = ComputeWeights(p, centre);
    benchmark::DoNotOptimize(e);
    benchmark::DoNotOptimize(w);
  }
}

void BM_BeamRedraw(benchmark::State& state) { Redraw(state, bench::TaperedBeam()); }
void BM_ColumnRedraw(benchmark::State& state) { Redraw(state, ColumnWithBothConnections()); }

BENCHMARK(BM_BeamRedraw);
BENCHMARK(BM_ColumnRedraw);

}  // namespace
