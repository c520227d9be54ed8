#pragma once
// Draws a laid-out member into the session's model space, entity by entity: the lines and
// the dimensions through the automation object's primitives (each reports its own failure in
// a message box), the end points and the section label straight through the host.
#include <string>
#include <vector>

#include "host/interfaces/collections.h"
#include "loader/member_sheet.h"
#include "plugin/cls_bexel.h"

namespace bexel::loader {

struct DrawnSheet {
  int calls = 0;     // entities asked for
  int failures = 0;  // of them not made (or not dressed) by the host
  std::vector<std::string> messages;  // the host's refusals of the points and the label
};

DrawnSheet DrawSheet(plugin::clsBexel& bexel, host::ModelSpace& modelSpace, const MemberSheet& sheet);

}  // namespace bexel::loader
