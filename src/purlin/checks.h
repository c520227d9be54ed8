#pragma once
// The checks of the preview and confirm buttons, in their order: points picked, the purlin
// height, then the wall-girt spacings or the purlin distances, the length and the count. The
// first failure wins; its message and the control to focus come from the table.
#include <cstdint>
#include <optional>
#include <span>

#include "forms/check_table.h"

namespace bexel::purlin {

struct PurlinCheckContext {
  const forms::ControlValues& values;
  bool hasPoints = false;
  bool wallMode = false;
  int type = 0;
  std::int32_t length = 0;
  std::int32_t count = -1;  // the count the count row worked out

  std::string Text(std::string_view c, int i = forms::kNoIndex) const { return values.Text(c, i); }
  bool Enabled(std::string_view c, int i = forms::kNoIndex) const { return values.Enabled(c, i); }
  bool Checked(std::string_view c, int i = forms::kNoIndex) const { return values.Checked(c, i); }
};

using PurlinCheckRow = forms::CheckRow<PurlinCheckContext>;

std::span<const PurlinCheckRow> PurlinChecks();

std::optional<forms::CheckFailure> FirstPurlinFailure(PurlinCheckContext& context);

// The last wall-girt row drawn: the rows before the first blank one (at least row 0).
int WallRowCount(const forms::ControlValues& values);

}  // namespace bexel::purlin
