// Saving and loading drawings of growing size: entities per second should stay flat, so that
// the cost grows linearly with the drawing.
#include <benchmark/benchmark.h>

#include "host/embedded/document.h"
#include "host/embedded/dxf_reader.h"
#include "host/embedded/dxf_writer.h"

namespace bexel::host::embedded {
namespace {

std::shared_ptr<DocumentImpl> Lines(long count) {
  auto document = DocumentImpl::New("bench.dxf");
  auto space = document->ModelSpace();
  for (long i = 0; i < count; ++i) {
    auto line = space->AddLine({i * 1.0, 0, 0}, {i * 1.0, 100.5, 0});
    line->SetLayer("H-构件");
  }
  return document;
}

std::shared_ptr<DocumentImpl> Mixed(long count) {
  auto document = DocumentImpl::New("bench.dxf");
  auto space = document->ModelSpace();
  for (long i = 0; i < count; ++i) {
    const double x = i * 10.0;
    switch (i % 5) {
      case 0: space->AddLine({x, 0, 0}, {x, 100, 0})->SetLayer("H-构件"); break;
      case 1: space->AddLightWeightPolyline({x, 0, x + 5, 0, x + 5, 5, x, 5})->SetClosed(true); break;
      case 2: space->AddText("H400x200x6x8", {x, 0, 0}, 100)->SetLayer("H-文字"); break;
      case 3: space->InsertBlock({x, 0, 0}, "H-C型钢200", 1, 1, 1, 0)->SetLayer("H-0墙檩"); break;
      default: {
        auto dimension = space->AddDimRotated({x, 0, 0}, {x + 10, 0, 0}, {x + 5, -50, 0}, 0);
        dimension->SetStyleName("DIMN-H100");
        dimension->SetScaleFactor(1);
      }
    }
  }
  return document;
}

template <auto Make>
void Save(benchmark::State& state) {
  auto document = Make(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(DxfText(*document->drawing()));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

template <auto Make>
void Load(benchmark::State& state) {
  const std::string text = DxfText(*Make(state.range(0))->drawing());
  for (auto _ : state) benchmark::DoNotOptimize(ReadDxf(text));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(Save<Lines>)->Name("SaveLines")->Arg(10000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(Load<Lines>)->Name("LoadLines")->Arg(10000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(Save<Mixed>)->Name("SaveMixed")->Arg(10000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(Load<Mixed>)->Name("LoadMixed")->Arg(10000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bexel::host::embedded

BENCHMARK_MAIN();
