/*
 * Adds eight entities to model space in the order the header numbers them, so tests can address
 * each by its index, and defines the block "MARK" that entity 6 refers to.
 */
#include "sample_drawing.h"

#include <numbers>

#include "host/interfaces/entities.h"

namespace bexel::testing {

void AddSampleEntities(host::Document& document) {
  auto space = document.ModelSpace();
  space->AddLine({0, 0, 0}, {1000, 0, 0})->SetLayer("H-螺栓孔");
  auto polyline = space->AddLightWeightPolyline({0, 200, 1000, 200, 1000, 400, 0, 400});
  polyline->SetClosed(true);
  polyline->SetConstantWidth(20);
  polyline->SetLayer("H-0墙檩");
  auto text = space->AddText("钢梁GL-1", {0, 600, 0}, 100);
  text->SetStyleName("DIM-FONT");
  text->SetLayer("H-文字");
  auto rotated = space->AddDimRotated({0, -200, 0}, {1000, -200, 0}, {500, -400, 0}, 0);
  rotated->SetColor(3);
  space->AddDimAligned({1200, 0, 0}, {1200, 1000, 0}, {1400, 500, 0});
  space->AddPoint({1500, 1500, 0})->SetColor(6);
  auto block = document.Blocks()->Add({0, 0, 0}, "MARK");
  // Colour by block: this line takes the reference's colour 5, blue.
  block->AddLine({0, 0, 0}, {100, 0, 0})->SetColor(host::kColorByBlock);
  block->AddLine({0, 10, 0}, {100, 10, 0})->SetLayer("H-螺栓孔");
  // Scale 2 and a quarter turn map the block's line (0,0)-(100,0) to (2000,0)-(2000,200).
  auto reference = space->InsertBlock({2000, 0, 0}, "MARK", 2, 2, 2, std::numbers::pi / 2);
  reference->SetColor(5);
  reference->SetLayer("H-文字");
  auto coloured = space->AddText("H600", {0, 900, 0}, 100);
  coloured->SetStyleName("DIM-FONT");
  coloured->SetTrueColor({255, 128, 0});
}

}  // namespace bexel::testing
