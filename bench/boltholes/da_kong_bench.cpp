// One keystroke in a spacing box of the bolt-hole dialog: the change handler recomputes the
// group's sum, the overhang labels and the capacity figures (the silent check over all 26
// spacing boxes included). Each stroke types over the last digit of +d03, alternating between
// "101" and "100", so every stroke changes the text and the figures stay valid.
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "boltholes/frm_da_kong.h"
#include "forms/scripted_ui.h"
#include "forms/user.h"
#include "support/host_session.h"

namespace {

using namespace bexel;

struct Dialog {
  bexel::testing::HostSession session;
  forms::ScriptedUi ui;
  boltholes::frmDaKong form{ui};
  forms::User user{form};

  Dialog() {
    form.Show();
    user.Focus({"txtDJia", 3});
  }
};

void BM_SpacingKeystroke(benchmark::State& state) {
  Dialog dialog;
  bool one = true;
  for (auto _ : state) {
    dialog.user.Select({"txtDJia", 3}, 2, 1);
    dialog.user.KeyPress({"txtDJia", 3}, one ? '1' : '0');
    one = !one;
  }
  if (dialog.form.Get<forms::Label>("Lb", 66).Caption() == "=") state.SkipWithError("the figures are not shown");
}

}  // namespace

BENCHMARK(BM_SpacingKeystroke)->Repetitions(9)->ReportAggregatesOnly(true);
