/*
 * Builds one in-memory document through the host interfaces, holding each entity kind with a
 * spread of layer, colour, style, scale and alignment settings for tests to read back. Model-space
 * entities are made first. A block is then defined from copies of everything model space holds at
 * that moment, a few entities are added to the block alone, and a reference to the block goes back
 * into model space. Moving an entity below the copy step takes it out of the block.
 */
#include "host/embedded/sample_drawing.h"

#include <cmath>
#include <numbers>

namespace bexel::host::embedded::testing {

std::shared_ptr<DocumentImpl> SampleDocument() {
  auto document = DocumentImpl::New("Sample.dxf");
  auto space = document->ModelSpace();

  auto line = space->AddLine({0, 0, 0}, {1000, 500, 0});
  line->SetLayer("H-构件");
  line->SetColor(1);
  line->SetLinetype("ByLayer");
  line->SetLineweight(-1);

  // Coordinates are flat x, y pairs: these six numbers are the three vertices (0,0), (200,0) and
  // (200,300).
  auto open = space->AddLightWeightPolyline({0, 0, 200, 0, 200, 300});
  open->SetLayer("H-构件细线");
  open->SetColor(256);
  open->SetClosed(false);
  // Four vertices of a 100 by 100 square; SetClosed(true) joins the last vertex back to the first,
  // so the start is not repeated in the list.
  auto closed = space->AddLightWeightPolyline({0, 0, 100, 0, 100, 100, 0, 100});
  closed->SetLayer("H-辅助线");
  closed->SetColor(8);
  closed->SetLineweight(30);
  closed->SetConstantWidth(0);
  closed->SetClosed(true);

  auto rotated = space->AddDimRotated({0, 0, 0}, {3000, 0, 0}, {1500, -800, 0}, 0);
  rotated->SetLayer("H_标注详");
  rotated->SetStyleName("DIMN-H100");
  rotated->SetScaleFactor(50);
  rotated->SetLinearScaleFactor(0.1);  // a detail drawn ten times its size
  // The text sits 100 above the dimension line, which passes through y = -800.
  rotated->SetTextPosition({1500, -700, 0});
  rotated->SetColor(256);
  auto aligned = space->AddDimAligned({0, 0, 0}, {2000, 2000, 0}, {-500, 500, 0});
  aligned->SetLayer("H-标注QL");
  aligned->SetStyleName("DIMN-H100");
  aligned->SetColor(10);
  aligned->SetLinearScaleFactor(2);  // the measurement factor alone

  auto label = space->AddText("H400~300x200x6x10/12", {100, 2000, 0}, 250);
  label->SetLayer("H-文字");
  label->SetStyleName("DIM-FONT");
  label->SetScaleFactor(0.8);
  // Built at the origin; its place is set by the alignment point after the alignment is changed to
  // middle.
  auto middle = space->AddText("梁GL-1", {0, 0, 0}, 300);
  middle->SetLayer("H-文字");
  middle->SetTrueColor({255, 128, 0});
  middle->SetStyleName("DIM-FONT");
  middle->SetAlignment(kAlignmentMiddle);
  middle->SetTextAlignmentPoint({5000, 3000, 0});
  auto sloped = space->AddText("H500x250x8x12", {0, 0, 0}, 350);
  sloped->SetLayer("H-文字");
  sloped->SetStyleName("DIM-FONT");
  sloped->SetAlignment(kAlignmentMiddle);
  sloped->SetTextAlignmentPoint({3000, -1000, 0});
  // -atan(0.1) is about -0.0997 radians, about -5.7 degrees: a fall of 1 in 10.
  sloped->SetRotation(-std::atan(0.1));

  // After the name come x, y and z scale and the rotation: y is squeezed to 0.8 and the reference
  // turned pi/6, 30 degrees. The next reference mirrors with x scale -1, and the one after takes a
  // half turn.
  auto c = space->InsertBlock({4000, 0, 0}, "H-C型钢200", 1, 0.8, 1, std::numbers::pi / 6);
  c->SetLayer("H-0墙檩");
  auto z = space->InsertBlock({4500, 0, 0}, "H-Z型钢200", -1, 1, 1, 0);
  z->SetLayer("H-0墙檩");
  auto t = space->InsertBlock({5000, 0, 0}, "H-T节板", 1, 1, 1, std::numbers::pi);
  t->SetLayer("H-0墙檩");
  auto mark = space->AddPoint({1000, 500, 0});
  mark->SetLayer("H-辅助线");
  mark->SetColor(2);

  // The base point 1000, 500 is the end of the line and the place of the point mark.
  auto block = document->Blocks()->Add({1000, 500, 0}, kSampleBlock);
  std::vector<std::shared_ptr<host::Entity>> all;
  // Gathered before copying, so the block gets exactly the entities made so far and not the
  // reference added at the end.
  for (long i = 0; i < space->Count(); ++i) all.push_back(space->Item(i));
  document->CopyObjects(all, block);
  block->AddLine({1000, 500, 0}, {1000, 900, 0})->SetColor(kColorByBlock);
  block->AddPoint({1000, 900, 0})->SetLayer("H-辅助线");
  block->AddText("端板", {1000, 950, 0}, 50)->SetLayer("H-文字");
  block->AddDimAligned({1000, 500, 0}, {1000, 900, 0}, {900, 700, 0})->SetLayer("H_标注详");
  // Half size and a quarter turn, at x 20000, clear of the other entities.
  space->InsertBlock({20000, 0, 0}, kSampleBlock, 0.5, 0.5, 1, std::numbers::pi / 2)->SetLayer("H-构件");
  return document;
}

}  // namespace bexel::host::embedded::testing
