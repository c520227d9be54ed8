/*
 * Builds in-memory drawings for the DXF benchmarks. Each function makes a new document named
 * "bench.dxf", fills its model space with `count` entities and returns the shared document, so
 * every run saves or loads the same content.
 */
#include "support/bench_drawings.h"

namespace bexel::bench {

using host::embedded::DocumentImpl;

std::shared_ptr<DocumentImpl> LinesDrawing(long count) {
  auto document = DocumentImpl::New("bench.dxf");
  auto space = document->ModelSpace();
  for (long i = 0; i < count; ++i) {
    // Line i runs from (i, 0.25i) to (i + 3.5, 100.5); for i = 2 that is (2, 0.5) to (5.5, 100.5).
    space->AddLine({i * 1.0, 0.25 * i, 0}, {i * 1.0 + 3.5, 100.5, 0})->SetLayer("H-构件");
  }
  return document;
}

std::shared_ptr<DocumentImpl> MixedDrawing(long count) {
  auto document = DocumentImpl::New("bench.dxf");
  auto space = document->ModelSpace();
  for (long i = 0; i < count; ++i) {
    const double x = i * 10.0;
    // i % 5 cycles the kinds with entities 10 apart along x, so count = 12 gives three lines,
    // three polylines and two of each other kind.
    switch (i % 5) {
      case 0: space->AddLine({x, 0, 0}, {x, 100, 0})->SetLayer("H-构件"); break;
      case 1: space->AddLightWeightPolyline({x, 0, x + 5, 0, x + 5, 5, x, 5})->SetClosed(true); break;
      case 2: space->AddText("钢梁 H400x200x6x8", {x, 0, 0}, 100)->SetLayer("H-文字"); break;
      case 3: space->InsertBlock({x, 0, 0}, "H-C型钢200", 1, 1, 1, 0.5)->SetLayer("H-0墙檩"); break;
      default: {
        auto dimension = space->AddDimRotated({x, 0, 0}, {x + 10, 0, 0}, {x + 5, -50, 0}, 0);
        dimension->SetStyleName("DIMN-H100");
      }
    }
  }
  return document;
}

}  // namespace bexel::bench
