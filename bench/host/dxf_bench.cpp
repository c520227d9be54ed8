// Saving and loading drawings of growing size: entities per second should stay flat, so that
// the cost grows linearly with the drawing.
#include <benchmark/benchmark.h>

#include "host/embedded/document.h"
#include "host/embedded/dxf_reader.h"
#include "host/embedded/dxf_writer.h"
#include "support/bench_drawings.h"

namespace bexel::host::embedded {
namespace {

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

// Three sizes of each drawing.
void Sizes(benchmark::internal::Benchmark* b) { b->Arg(10000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond); }

BENCHMARK(Save<bench::LinesDrawing>)->Name("SaveLines")->Apply(Sizes);
BENCHMARK(Load<bench::LinesDrawing>)->Name("LoadLines")->Apply(Sizes);
BENCHMARK(Save<bench::MixedDrawing>)->Name("SaveMixed")->Apply(Sizes);
BENCHMARK(Load<bench::MixedDrawing>)->Name("LoadMixed")->Apply(Sizes);

}  // namespace
}  // namespace bexel::host::embedded

BENCHMARK_MAIN();
