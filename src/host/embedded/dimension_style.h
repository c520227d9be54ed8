#pragma once
// The values of a dimension style that shape a linear dimension, read from and written to the
// DIMSTYLE record's group codes.
#include <string>

#include "dxf/tags.h"

namespace bexel::host::embedded {

using dxf::Handle;
using dxf::Tag;
using dxf::Tags;

struct DimStyleValues {
  double scale = 1;            // DIMSCALE (40)
  double arrowSize = 2.5;      // DIMASZ (41)
  double extOffset = 0.625;    // DIMEXO (42)
  double extExtension = 1.25;  // DIMEXE (44)
  double tickSize = 0;         // DIMTSZ (142): ticks instead of arrowheads when above 0
  double textHeight = 2.5;     // DIMTXT (140)
  double textGap = 0.625;      // DIMGAP (147)
  int textAbove = 0;           // DIMTAD (77): 1 puts the text above the dimension line
  int decimals = 4;            // DIMDEC (271)
  Handle textStyle = 0;        // DIMTXSTY (340)
};

struct DimStyleInfo {
  std::string name;
  DimStyleValues values;
  std::string textStyleName;  // the name behind values.textStyle, "" when unknown
};

// The values a DIMSTYLE record's tags give (defaults for the codes it lacks).
DimStyleValues ParseDimStyleValues(const Tags& tags);

}  // namespace bexel::host::embedded
