// The member preview's redraw on the embedded host: a full redraw (elevation, weights, display
// list, the section label and slope mark from cached outlines) and a view-only redraw after a
// zoom. Each reports the median time per redraw over repeated runs.
#include <benchmark/benchmark.h>

#include "forms/form.h"
#include "forms/picture_box.h"
#include "forms/scripted_ui.h"
#include "member/geometry/member_preview.h"
#include "member/geometry/preview_painter.h"
#include "support/bench_members.h"
#include "support/host_session.h"

namespace {

using namespace bexel;
using namespace bexel::preview;

// A tapered beam with end plates, ribs, its section label and the slope mark.
PreviewInputs Beam() {
  PreviewInputs in;
  in.member = bench::TaperedBeam();
  in.specText = "H400~600x200x6x10/12";
  in.countText = "4";
  in.labels.section = {
      .annotationEnabled = true, .annotationChecked = true, .annotationHeight = 350, .detailTextHeight = 100};
  in.labels.slopeMarkEnabled = in.labels.slopeMarkChecked = true;
  in.labels.slope = 10;
  return in;
}

void Redraw(benchmark::State& state, bool viewOnly) {
  testing::HostSession session;
  forms::ScriptedUi ui;
  forms::Form form(ui, "Form1");
  auto& picture = form.Add<forms::PictureBox>("Pic");
  picture.Move(5070, 75, 7290, 7290);
  picture.SetForeColor(ToColor(Colour::Green));
  const OutlineSource source = HostOutlines(ui, "Trabex V1.0");
  PreviewOutlines outlines;
  const PreviewInputs in = Beam();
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

void BM_FullPreviewRedraw(benchmark::State& state) { Redraw(state, false); }
void BM_ViewOnlyPreviewRedraw(benchmark::State& state) { Redraw(state, true); }

BENCHMARK(BM_FullPreviewRedraw)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_ViewOnlyPreviewRedraw)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
