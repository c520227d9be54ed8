#pragma once
// Draws a sheet (sheet.h) into the session's model space, entity by entity: the lines and the
// dimensions through the automation object's primitives (each reports its own failure in a
// message box), the marks, texts, polylines and block references straight through the host
// (a refusal is kept as a message). Order: lines, marks, texts, dimensions, polylines, blocks.
#include <string>
#include <vector>

#include "host/interfaces/collections.h"
#include "loader/sheet.h"
#include "plugin/cls_bexel.h"

namespace bexel::loader {

struct DrawnSheet {
  int calls = 0;                      // entities asked for
  int failures = 0;                   // of them not made (or not dressed) by the host
  std::vector<std::string> messages;  // the host's refusals of the points and the label
};

DrawnSheet DrawSheet(plugin::clsBexel& bexel, host::ModelSpace& modelSpace, const Sheet& sheet);

}  // namespace bexel::loader
