#pragma once
// The slope mark of the preview drawn at full size: the 1-in-10 triangle above end 1 with its
// "1" and the slope number, on the text layer, where and as large as the preview shows them
// (the preview's outlines of these texts are 300 units tall at the mark's scale).
#include <string>

#include "common/geometry.h"
#include "loader/member_sheet.h"

namespace bexel::loader {

struct SlopeMarkDrawing {
  std::vector<SheetLine> lines;
  std::vector<SheetText> texts;
};

// `endOneTop` is the member's P1 as drawn; `slopeText` the slope as the dialog returned it.
SlopeMarkDrawing LayOutSlopeMark(Point endOneTop, const std::string& slopeText, bool detail, int detailTextHeight);

}  // namespace bexel::loader
