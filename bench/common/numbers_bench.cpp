/*
 * Times the parsing and formatting helpers of common/numbers.h on fixed inputs. TypedTexts is a
 * function-local static, built once and shared by both parse benchmarks. Every iteration runs
 * through all of its inputs, or all the fixed values, and the items count is scaled by the calls
 * per iteration, so the reported rate is per call.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "common/numbers.h"

namespace {

const std::vector<std::string>& TypedTexts() {
  static const std::vector<std::string> texts = {"400", " 12.5 ", "08", "-0.5", "1e3", "abc", "", "2500.0"};
  return texts;
}

void BM_ParseNumber(benchmark::State& state) {
  for (auto _ : state) {
    for (const std::string& text : TypedTexts()) benchmark::DoNotOptimize(bexel::ParseNumber(text));
  }
  // Each of the eight texts counts as one item, so 1000 iterations report 8000 items.
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(TypedTexts().size()));
}
BENCHMARK(BM_ParseNumber);

void BM_IntegerInRange(benchmark::State& state) {
  for (auto _ : state) {
    for (const std::string& text : TypedTexts()) benchmark::DoNotOptimize(bexel::IntegerInRange(text, 99, 2500));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(TypedTexts().size()));
}
BENCHMARK(BM_IntegerInRange);

void BM_NumberText(benchmark::State& state) {
  const double values[] = {std::atan(0.1), 400, 1.0 / 3, 295.785, 1e-20};
  for (auto _ : state) {
    for (const double value : values) benchmark::DoNotOptimize(bexel::NumberText(value));
  }
  // The 5 is the length of values and must change with it.
  state.SetItemsProcessed(state.iterations() * 5);
}
BENCHMARK(BM_NumberText);

void BM_FormatFixed(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(bexel::FormatFixed(295.785, 2));
    benchmark::DoNotOptimize(bexel::FormatFixed(0.35, 1));
  }
  // Two calls per iteration.
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_FormatFixed);

}  // namespace
