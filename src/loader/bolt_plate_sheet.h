#pragma once
// The end plate a confirmed bolt-hole dialog describes, laid out for drawing before anything is
// drawn: the plate face (width x length) with the section behind it in hidden lines, every bolt
// hole, the stiffeners, for the column-beam joint the shelf plate with its corner cuts, chained
// dimensions of both hole groups, the overall sizes, and a title with the drawing number, the
// plate and the bolt note.
//
// Placing. The plate is drawn `magnification` times its size and turned with the slope of the
// record: the member's axis runs at the drawing angle θ, the plate's width along it and its
// length across it, from the upper end (the +d rows) at the picked point down to the lower end
// (the -d rows); at θ = 0 the plate stands upright. The picked point is the middle of the upper
// plate end. b1 is the distance of each hole column from the plate's centre line (the web), b2
// that of the hole column from the plate edge, so the width is 2 (b1 + b2).
#include <string>
#include <vector>

#include "common/geometry.h"
#include "loader/member_sheet.h"

namespace bexel::loader {

// The record's values the drawing uses.
struct BoltPlateOrder {
  std::string plateSpec, sectionSpec;
  double thickness = 0, width = 0, length = 0;
  double sectionHeight = 0, sectionWidth = 0, web = 0, flange = 0;
  double b1 = 0, b2 = 0;
  double angle = 0;  // radians
  double magnification = 1;
  int joint = 1;     // 0 column-beam, 1 beam-beam, 2 ridge
  int position = 1;  // 0 靠前, 1 居中, 2 靠后
  bool diamond = false;
  bool solid = false;
  bool stiffeners[3] = {true, true, true};  // upper, middle, lower
  std::string grade;                        // "10.9"
  double bolt = 0;                          // M
  std::string friction;
  double holeAllowance = 0;
  std::string number;
  double textHeight = 0;
  std::vector<double> upper, lower;  // spacings, d00 first
  double stiffenerThickness = 0, stiffenerLength = 0;
  double shelf = 0, cornerCut = 0;
};

// The order of the 27 returned fields; a RuntimeError names a field that is not what the dialog
// returns.
BoltPlateOrder BoltPlateFromResult(const std::vector<std::string>& fields);

struct BoltPlateSheet {
  std::vector<SheetPolyline> polylines;  // plate, section, stiffeners, shelf, holes
  std::vector<Point> holes;              // hole centres, upper rows first
  std::vector<SheetDimension> dimensions;
  std::vector<SheetText> texts;
  double dimensionScale = 1;  // the dimensions' overall scale: their text is the record's height
  double linearScale = 1;     // their measurement factor: 1 / magnification
};

BoltPlateSheet LayOutBoltPlate(const BoltPlateOrder& order, Point origin);

// Layers of the plate drawing.
inline constexpr const char* kPlateLayer = "H-构件";
inline constexpr const char* kHoleLayer = "H-螺栓孔";
inline constexpr const char* kHiddenLayer = "H-端板虚线";

}  // namespace bexel::loader
