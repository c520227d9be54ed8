// The member preview's redraw on the embedded host, for the three members of the preview tests
// (support/preview_members.h): a plain beam with its section label, a tapered beam with end
// plates, ribs, its label and the slope mark, and a column with both connections and its label.
// A full redraw draws the elevation, works out the weights and draws the texts from the cached
// outlines; a view-only redraw (after a zoom and a pan) leaves out the weights. Each reports the
// median time per redraw over repeated runs, and the shapes the picture holds.
#include <benchmark/benchmark.h>

#include "forms/form.h"
#include "forms/picture_box.h"
#include "forms/scripted_ui.h"
#include "member/geometry/member_preview.h"
#include "member/geometry/preview_painter.h"
#include "support/host_session.h"
#include "support/preview_members.h"

namespace {

using namespace bexel;
using namespace bexel::member;
using namespace bexel::preview;

void Redraw(benchmark::State& state, const PreviewInputs& in, bool viewOnly) {
  testing::HostSession session;
  forms::ScriptedUi ui;
  forms::Form form(ui, "Form1");
  auto& picture = form.Add<forms::PictureBox>("Pic");
  picture.Move(5070, 75, 7290, 7290);
  picture.SetForeColor(ToColor(Colour::Green));
  const OutlineSource source = HostOutlines(ui, "Trabex V1.0");
  PreviewOutlines outlines;
  ViewState view;
  if (!DrawMemberPreview(picture, in, view, outlines, source).labelsDrawn) {
    state.SkipWithError("the text outlines could not be made");
    return;
  }
  if (viewOnly) {
    view.ViewScale = 1.1f;
    view.ViewPanX = 300;
    view.ViewOnlyRedraw = true;
  }
  for (auto _ : state) {
    picture.Cls();
    benchmark::DoNotOptimize(DrawMemberPreview(picture, in, view, outlines, source));
  }
  state.counters["shapes"] = static_cast<double>(picture.Display().items.size());
}

void BM_PlainBeamFullRedraw(benchmark::State& state) { Redraw(state, testing::PlainBeamPreview(), false); }
void BM_PlainBeamViewRedraw(benchmark::State& state) { Redraw(state, testing::PlainBeamPreview(), true); }
void BM_TaperedBeamFullRedraw(benchmark::State& state) { Redraw(state, testing::TaperedBeamPreview(), false); }
void BM_TaperedBeamViewRedraw(benchmark::State& state) { Redraw(state, testing::TaperedBeamPreview(), true); }
void BM_ColumnFullRedraw(benchmark::State& state) { Redraw(state, testing::ColumnPreview(), false); }
void BM_ColumnViewRedraw(benchmark::State& state) { Redraw(state, testing::ColumnPreview(), true); }

BENCHMARK(BM_PlainBeamFullRedraw)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_PlainBeamViewRedraw)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_TaperedBeamFullRedraw)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_TaperedBeamViewRedraw)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_ColumnFullRedraw)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_ColumnViewRedraw)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
