// The drawing window on a drawing of 100,000 entities (lines, polylines, texts, block references
// and dimensions on a square grid): opening it into the window (reading the DXF, building the
// scene and painting the first frame) should take at most a second, and a frame while zooming
// or panning at most 16 ms. The scene and the first frame are also timed apart from the DXF.
#include <benchmark/benchmark.h>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <map>

#include "gui/drawing_frame.h"
#include "gui/drawing_painter.h"
#include "gui/gui_application.h"
#include "host/embedded/document.h"
#include "host/embedded/dxf_reader.h"
#include "host/embedded/dxf_writer.h"
#include "viewer/scene.h"

namespace bexel::gui {
namespace {

constexpr double kPitch = 2000;  // one entity per cell of a square grid

const std::string& LargeDrawing(long count) {
  static std::map<long, std::string> texts;
  std::string& text = texts[count];
  if (!text.empty()) return text;
  auto document = host::embedded::DocumentImpl::New("large.dxf");
  auto space = document->ModelSpace();
  const long side = static_cast<long>(std::ceil(std::sqrt(static_cast<double>(count))));
  for (long i = 0; i < count; ++i) {
    const double x = static_cast<double>(i % side) * kPitch, y = static_cast<double>(i / side) * kPitch;
    switch (i % 10) {
      case 0: space->AddText("H400x200x6x8", {x, y, 0}, 100)->SetLayer("H-文字"); break;
      case 1: space->InsertBlock({x, y, 0}, "H-C型钢200", 1, 1, 1, 0.3)->SetLayer("H-0墙檩"); break;
      case 2: {
        auto dimension = space->AddDimRotated({x, y, 0}, {x + 1500, y, 0}, {x + 750, y - 300, 0}, 0);
        dimension->SetStyleName("DIMN-H100");
        break;
      }
      case 3:
      case 4: space->AddLightWeightPolyline({x, y, x + 1500, y, x + 1500, y + 800, x, y + 800})->SetClosed(true); break;
      default: space->AddLine({x, y, 0}, {x + 1500, y + 1200, 0})->SetLayer("H-构件"); break;
    }
  }
  text = host::embedded::DxfText(*document->drawing());
  return text;
}

constexpr int kFrameWidth = 1280, kFrameHeight = 800;

viewer::ViewTransform ExtentsView(const viewer::Scene& scene) {
  viewer::ViewTransform view({0, 0}, 1, kFrameWidth, kFrameHeight);
  view.Fit(scene.extents);
  return view;
}

// Reading the DXF, building the scene and painting the first frame of the whole drawing.
void OpenIntoWindow(benchmark::State& state) {
  EnsureGuiApplication();
  const std::string& text = LargeDrawing(state.range(0));
  for (auto _ : state) {
    auto drawing = host::embedded::ReadDxf(text);
    const viewer::Scene scene = viewer::BuildScene(*drawing);
    DrawingFrame frame;
    benchmark::DoNotOptimize(frame.Render(scene, ExtentsView(scene), false).constBits());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The window's part of opening: the scene of a drawing already read, and its first frame.
void SceneAndFirstFrame(benchmark::State& state) {
  EnsureGuiApplication();
  const auto drawing = host::embedded::ReadDxf(LargeDrawing(state.range(0)));
  for (auto _ : state) {
    const viewer::Scene scene = viewer::BuildScene(*drawing);
    DrawingFrame frame;
    benchmark::DoNotOptimize(frame.Render(scene, ExtentsView(scene), false).constBits());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Frames of a view that `step` moves before each frame, rendered as the window renders them
// (`panning`: while the middle button is down; otherwise every frame exact).
template <void (*Step)(viewer::ViewTransform&, long), bool panning>
void Frames(benchmark::State& state) {
  EnsureGuiApplication();
  const auto drawing = host::embedded::ReadDxf(LargeDrawing(state.range(0)));
  const viewer::Scene scene = viewer::BuildScene(*drawing);
  viewer::ViewTransform view = ExtentsView(scene);
  const viewer::ViewTransform extents = view;
  DrawingFrame frame;
  long count = 0;
  for (auto _ : state) {
    Step(view, count++);
    if (count % 64 == 0) view = extents;
    benchmark::DoNotOptimize(frame.Render(scene, view, panning).constBits());
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// The whole drawing, every frame panned by a few pixels.
void PanAtExtents(viewer::ViewTransform& view, long) { view.Pan(7, 3); }
// Wheel zooming in and out about a point of the drawing.
void WheelZoom(viewer::ViewTransform& view, long frame) {
  view.ZoomAbout({500, 300}, (frame / 16) % 2 == 0 ? 1.25 : 0.8);
}
// Panning closer in (a tenth of the drawing across).
void PanZoomedIn(viewer::ViewTransform& view, long frame) {
  if (frame % 64 == 0) view.ZoomAbout({640, 400}, 10);
  view.Pan(-11, -5);
}

// Every frame painted whole: the picture at rest after each step of a pan.
void Still(viewer::ViewTransform& view, long) { view.Pan(7, 3); }

BENCHMARK(OpenIntoWindow)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(SceneAndFirstFrame)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Frames<PanAtExtents, true>)->Name("PanAtExtents")->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(Frames<PanZoomedIn, true>)->Name("PanZoomedIn")->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(Frames<WheelZoom, false>)->Name("WheelZoom")->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(Frames<Still, false>)->Name("ExactFrameAtExtents")->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bexel::gui

BENCHMARK_MAIN();
