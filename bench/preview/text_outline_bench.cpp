// Making a text outline through the embedded host, as the preview does when a label's text
// changes: a temporary text exported as a metafile and imported back as a block of polylines.
#include <benchmark/benchmark.h>

#include "forms/scripted_ui.h"
#include "preview/text_outline.h"
#include "support/host_session.h"

namespace {

using namespace bexel;
using namespace bexel::preview;

void Outline(benchmark::State& state, const char* text, double divisor) {
  testing::HostSession session;
  forms::ScriptedUi ui;
  preview::Outline outline;
  for (auto _ : state) {
    if (!TextOutline(text, divisor, outline, ui, "Trabex V1.0")) {
      state.SkipWithError("the outline could not be made");
      break;
    }
  }
  state.counters["points"] = static_cast<double>(outline.points.size());
}

void BM_SectionLabelOutline(benchmark::State& state) { Outline(state, "H400~600x200x6x10/12", kSectionDivisor); }
void BM_SlopeNumberOutline(benchmark::State& state) { Outline(state, "10", kSlopeDivisor); }

BENCHMARK(BM_SectionLabelOutline)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_SlopeNumberOutline)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
