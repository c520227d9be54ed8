// The drawing primitives of clsBexel on the embedded host: one call makes one entity in model
// space with its fixed properties. Each repetition starts a new drawing and makes a fixed number
// of entities, so that the model space grows the same way each time.
#include <benchmark/benchmark.h>

#include <memory>

#include "forms/scripted_ui.h"
#include "host/embedded/application.h"
#include "plugin/cls_bexel.h"
#include "session/session.h"
#include "support/temp_root.h"

namespace {

using namespace bexel;
using host::Coordinates;

// A fresh session and embedded application for one benchmark run. The session is reset before the
// application starts, and shouhg38 and gh6ds3g5 are called before any primitive. The destructor
// resets it again, so the next benchmark starts clean. bexel is built from ui, so ui must stay
// declared above it.
struct Drawing {
  testing::TempRoot root;
  forms::ScriptedUi ui;
  plugin::clsBexel bexel{ui};
  std::shared_ptr<host::embedded::ApplicationImpl> app;

  Drawing() {
    session::ResetSession();
    app = host::embedded::ApplicationImpl::Start();
    bexel.shouhg38(app, 0, {0, 0, 0}, 0);
    bexel.gh6ds3g5(10);
  }
  ~Drawing() { session::ResetSession(); }
};

// Makes one entity per iteration from the same four points.
template <class Call>
void Primitive(benchmark::State& state, Call call) {
  Drawing d;
  const Coordinates a{0, 0, 0}, b{1000, 0, 0}, c{500, 300, 0}, t{500, 400, 0};
  for (auto _ : state) {
    // On the first refused call the error is set once and the loop ends, since break leaves the
    // state loop at once.
    if (!call(d.bexel, a, b, c, t)) {
      state.SkipWithError("the primitive was refused");
      break;
    }
  }
}

void BM_Line(benchmark::State& state) {
  Primitive(state, [](plugin::clsBexel& x, auto& a, auto& b, auto&, auto&) { return x.lac3df(a, b, "H-构件", 3); });
}
void BM_Polyline(benchmark::State& state) {
  // Built once outside the timed loop and captured by reference, so only the call itself is timed.
  const Coordinates pts{0, 0, 100, 0, 100, 100, 0, 100};
  Primitive(state, [&](plugin::clsBexel& x, auto&, auto&, auto&, auto&) { return x.j1hkqlk(pts, "H-构件", 3, -1); });
}
void BM_RotatedDimension(benchmark::State& state) {
  Primitive(state, [](plugin::clsBexel& x, auto& a, auto& b, auto& c, auto&) { return x.k1gjdfh(a, b, c, 0.5); });
}
void BM_RotatedDimensionAt(benchmark::State& state) {
  Primitive(state, [](plugin::clsBexel& x, auto& a, auto& b, auto& c, auto& t) { return x.rgaslkqt(a, b, c, t, 0.5); });
}
void BM_AlignedDimension(benchmark::State& state) {
  Primitive(state, [](plugin::clsBexel& x, auto& a, auto& b, auto& c, auto&) { return x.kauqmdh(a, b, c); });
}
void BM_AlignedDimensionAt(benchmark::State& state) {
  Primitive(state, [](plugin::clsBexel& x, auto& a, auto& b, auto& c, auto& t) { return x.qwpzmasf(a, b, c, t); });
}

// A fixed count, so each of the nine repetitions, which builds a new Drawing, makes exactly 20000
// entities.
constexpr int kCalls = 20000;
BENCHMARK(BM_Line)->Iterations(kCalls)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_Polyline)->Iterations(kCalls)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_RotatedDimension)->Iterations(kCalls)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_RotatedDimensionAt)->Iterations(kCalls)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_AlignedDimension)->Iterations(kCalls)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_AlignedDimensionAt)->Iterations(kCalls)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
