// The purlin dialog on the embedded host: a keystroke in a wall-girt spacing box (the change
// handler rewrites the ten running sums), and a rafter layout of 100 plates with 100 chained
// dimensions worked out and drawn into model space (the previous one removed untimed).
#include <benchmark/benchmark.h>

#include <cmath>

#include "forms/scripted_ui.h"
#include "forms/user.h"
#include "purlin/draw_layout.h"
#include "purlin/frm_qt.h"
#include "purlin/layout.h"
#include "session/session.h"
#include "support/host_session.h"

namespace {

using namespace bexel;

std::string ColumnSettings() {
  purlin::PurlinSettings s;
  s.textHeight = "100";
  s.end = {0, 9000};
  s.height = "160";
  s.firstDistance = "200";
  s.spacing = "1500";
  s.facing.fill(1);
  s.rows = {"1200", "1500", "2200", "2500", "1500", "2000", "", "", "", ""};
  return purlin::JoinPurlinSettings(s);
}

void BM_SpacingKeystroke(benchmark::State& state) {
  bexel::testing::HostSession session;
  session::Session().gPurlinSet = ColumnSettings();
  forms::ScriptedUi ui;
  purlin::frmQT form(ui);
  form.Show();
  forms::User user(form);
  if (!form.WallMode() || !form.IsLoaded()) {
    state.SkipWithError("the dialog is not in wall-girt mode");
    return;
  }
  user.Focus(forms::ControlRef("txtDt", 3));
  bool add = true;
  for (auto _ : state) {
    user.Type(forms::ControlRef("txtDt", 3), add ? "5" : "\b");
    add = !add;
  }
}

void BM_HundredPlateLayout(benchmark::State& state) {
  bexel::testing::HostSession session;
  host::ModelSpace& space = session::ModelSpace();
  const long base = space.Count();
  purlin::LayoutInput in;
  in.textHeight = "100";
  in.referenceHeight = 100;
  in.start = {150000, 15000};
  in.end = {0, 0};
  in.angle = static_cast<float>(std::atan(0.1));
  in.height = "160";
  in.firstDistance = "200";
  in.spacing = "1500";
  in.count = 100;
  for (auto _ : state) {
    purlin::DrawLayout(space, purlin::LayOutPlates(in));
    state.PauseTiming();
    if (space.Count() != base + 200) state.SkipWithError("the layout is not 100 plates and 100 dimensions");
    purlin::RemoveAbove(space, base);
    state.ResumeTiming();
  }
}

BENCHMARK(BM_SpacingKeystroke)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_HundredPlateLayout)->Repetitions(9)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

}  // namespace
