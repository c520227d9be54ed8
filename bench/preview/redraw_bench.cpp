// The member preview's redraw on the embedded host: a full redraw (elevation, weights, display
// list, the section label and slope mark from cached outlines) and a view-only redraw after a
// zoom. Each reports the median time per redraw over repeated runs.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "common/paths.h"
#include "forms/form.h"
#include "forms/picture_box.h"
#include "forms/scripted_ui.h"
#include "host/embedded/application.h"
#include "preview/member_preview.h"
#include "preview/preview_painter.h"
#include "session/session.h"

namespace {

using namespace bexel;
using namespace bexel::preview;

// A session on a new drawing whose install folder lies in a temporary root.
class Host {
 public:
  // The Windows root is set before the application starts, and the session is reset after it. The
  // session globals are then pointed at the application's active document and model space.
  Host() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bexel-bench-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place with a unique name. When no folder can be made, it
    // throws instead of running on a shared path.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
    root_ = pattern;
    SetWindowsRoot(root_);
    app_ = host::embedded::ApplicationImpl::Start();
    session::ResetSession();
    session::SessionState& s = session::Session();
    s.gApp = app_;
    s.gDoc = app_->ActiveDocument();
    s.gModelSpace = s.gDoc->ModelSpace();
    s.gInstallDir = "C:\\MERVANE";
    s.gTextLayer = "H-文字";
    s.gTextColor = host::TrueColor{0, 255, 0};
    s.gTextScale = 0.8f;
    // Creates the install folder under the mapped temporary root, so the session's install path
    // exists on disk.
    std::filesystem::create_directories(MapWindowsPath(s.gInstallDir));
  }
  // Undoes the constructor in reverse: the session drops its references before the application is
  // released. Then the root mapping is cleared and the folder is removed. The error_code overload
  // keeps a failed removal from throwing out of the destructor.
  ~Host() {
    session::ResetSession();
    app_.reset();
    SetWindowsRoot({});
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  // A copy would reset the session and delete the same folder a second time.
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

 private:
  std::filesystem::path root_;
  std::shared_ptr<host::embedded::ApplicationImpl> app_;
};

// A tapered beam with end plates, ribs, its section label and the slope mark.
PreviewInputs Beam() {
  PreviewInputs in;
  MemberParameters& p = in.member;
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
  // The texts follow the parameters above, for example 400~600 from h1 and h2 and 10/12 from tf1
  // and tf2.
  in.specText = "H400~600x200x6x10/12";
  in.countText = "4";
  in.labels.section = {.annotationEnabled = true, .annotationChecked = true,
                       .annotationHeight = 350, .detailTextHeight = 100};
  in.labels.slopeMarkEnabled = in.labels.slopeMarkChecked = true;
  in.labels.slope = 10;
  return in;
}

// A first untimed draw fills outlines from the host. If that draw does not complete, the benchmark
// is skipped before timing.
void Redraw(benchmark::State& state, bool viewOnly) {
  Host host;
  forms::ScriptedUi ui;
  forms::Form form(ui, "Form1");
  auto& picture = form.Add<forms::PictureBox>("Pic");
  picture.Move(5070, 75, 7290, 7290);
  picture.SetForeColor(ToColor(Colour::Green));
  const OutlineSource source = HostOutlines(ui, "Trabex V1.0");
  PreviewOutlines outlines;
  const PreviewInputs in = Beam();
  ViewState view;
  if (!DrawMemberPreview(picture, in, view, outlines, source).completed) {
    state.SkipWithError("the text outlines could not be made");
    return;
  }
  // The view changes only after the first full draw, so every timed draw reuses the outlines
  // already made.
  if (viewOnly) {
    view.ViewScale = 1.1f;
    view.ViewPanX = 300;
    view.ViewOnlyRedraw = true;
  }
  for (auto _ : state) {
    // The picture is cleared before each draw, so the shapes counter at the end counts one
    // redraw's items rather than those of every iteration.
    picture.Cls();
    benchmark::DoNotOptimize(DrawMemberPreview(picture, in, view, outlines, source));
  }
  state.counters["shapes"] = static_cast<double>(picture.Display().items.size());
}

void BM_FullPreviewRedraw(benchmark::State& state) { Redraw(state, false); }
void BM_ViewOnlyPreviewRedraw(benchmark::State& state) { Redraw(state, true); }

// Each of the nine repetitions builds a new Host and its own temporary folder. Only the aggregates
// over them are reported.
BENCHMARK(BM_FullPreviewRedraw)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_ViewOnlyPreviewRedraw)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
