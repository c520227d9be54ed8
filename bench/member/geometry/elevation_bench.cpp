// One full redraw's geometry: the elevation as drawn plus the weights on the rebuilt elevation.
#include <benchmark/benchmark.h>

#include "member/geometry/elevation.h"
#include "member/geometry/weights.h"
#include "support/preview_members.h"

namespace {

using namespace bexel;
using namespace bexel::member;
using namespace bexel::preview;

void Redraw(benchmark::State& state, const MemberParameters& p) {
  const Point centre{4300, 4300};
  for (auto _ : state) {
    MemberElevation e = BuildElevation(p, centre, 8600);
    MemberWeights w = ComputeWeights(p, centre);
    benchmark::DoNotOptimize(e);
    benchmark::DoNotOptimize(w);
  }
}

void BM_BeamRedraw(benchmark::State& state) { Redraw(state, testing::TaperedBeam()); }
void BM_ColumnRedraw(benchmark::State& state) { Redraw(state, testing::ColumnWithBothConnections()); }

BENCHMARK(BM_BeamRedraw);
BENCHMARK(BM_ColumnRedraw);

}  // namespace
