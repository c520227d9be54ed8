// The member dialog's redraw on the embedded host, through the dialog itself: YuLan with every
// input valid and the text outlines already made (a full redraw), and a wheel step over the
// picture (a view-only redraw). Each reports the median time per redraw over repeated runs.
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "forms/scripted_ui.h"
#include "forms/user.h"
#include "member/form1.h"
#include "member/member_types.h"
#include "support/host_session.h"

namespace {

using namespace bexel;

// The dialog showing a tapered beam, 8000 long at 1 in 10, with end plates, ribs, its section
// label and the slope mark.
struct Dialog {
  testing::HostSession session;
  forms::ScriptedUi ui;
  member::Form1 form{ui};
  forms::User user{form};

  Dialog() {
    form.Show();
    user.Click({"optType", member::kBeam});
    user.Paste("txtDingChang", "8000");
    user.Pick("cboMode1", 2);
    user.Click("chkDimPoDu");
    user.Click("chkDuanBan");
    if (!form.Get<forms::CommandButton>("cmdOk").Enabled() || !ui.Messages().empty()) {
      throw std::runtime_error("the member does not draw");
    }
  }
};

void BM_FullMemberRedraw(benchmark::State& state) {
  Dialog dialog;
  for (auto _ : state) dialog.form.YuLan();
  const auto& pic = dialog.form.Get<forms::PictureBox>("Pic");
  state.counters["shapes"] = static_cast<double>(pic.Display().items.size());
}

void BM_WheelStepRedraw(benchmark::State& state) {
  Dialog dialog;
  const auto& pic = dialog.form.Get<forms::PictureBox>("Pic");
  const Point centre{pic.ScaleLeft() + pic.ScaleWidth() / 2, pic.ScaleTop() + pic.ScaleHeight() / 2};
  dialog.user.Wheel("Pic", centre, 120);
  if (dialog.form.View().ViewScale == 1.0f) {
    state.SkipWithError("the wheel does not zoom");
    return;
  }
  int delta = -120;
  for (auto _ : state) {
    dialog.user.Wheel("Pic", centre, delta);
    delta = -delta;  // out and in again, clear of the zoom limits
  }
}

BENCHMARK(BM_FullMemberRedraw)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_WheelStepRedraw)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
