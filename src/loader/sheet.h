#pragma once
// What a command draws, worked out before anything is drawn: lines, polylines, texts,
// dimensions, point marks and block references, each on its named layer. A command lays out
// its sheet in plain values (tested without a host); DrawSheet (sheet_drawing.h) draws it.
#include <string>
#include <vector>

#include "common/geometry.h"
#include "loader/drawing_layers.h"

namespace bexel::loader {

inline constexpr int kByLayer = 256;  // a colour: the layer's

struct SheetLine {
  Point a, b;
  std::string layer;
  int colour = kByLayer;
};

struct SheetPolyline {
  std::vector<Point> points;
  bool closed = false;
  std::string layer;
  int colour = kByLayer;
  double width = 0;  // constant width (a solid hole); 0: none
};

// A text centred on its anchor, in the text style "DIM-FONT".
struct SheetText {
  std::string text;
  Point at;  // the anchor: the middle of the text
  double height = 0;
  double rotation = 0;  // radians
  std::string layer = kTextLayer;
};

// Drawn with the dimension style of the session.
struct SheetDimension {
  bool aligned = false;  // aligned (kauqmdh), else rotated (k1gjdfh)
  Point ext1, ext2;      // extension-line origins
  Point line;            // a point of the dimension line
  double rotation = 0;   // rotated dimensions
};

// A point entity that marks a place (a member's ends).
struct SheetMark {
  Point at;
  std::string layer = kAuxiliaryLayer;
};

// A reference to a block the drawing holds (a purlin, a gusset plate).
struct SheetBlock {
  std::string name;
  Point at;
  double scale = 1;
  double rotation = 0;  // radians
  std::string layer;
};

struct Sheet {
  std::vector<SheetLine> lines;
  std::vector<SheetPolyline> polylines;
  std::vector<SheetText> texts;
  std::vector<SheetDimension> dimensions;
  std::vector<SheetMark> marks;
  std::vector<SheetBlock> blocks;
};

}  // namespace bexel::loader
