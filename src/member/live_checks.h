#pragma once
// The live checks of the member dialog: run in a fixed order at the start of every redraw; the
// first failure is shown as a two-line banner in the preview and focuses its control.
#include <optional>

#include "forms/check_table.h"
#include "member/check_inputs.h"

namespace bexel::member {

using forms::CheckFailure;  // row: 1 to 42, the position of the check in the order

// The first failing check, or nothing when every check passes. Texts are read trimmed.
//
// Two checks depend on values that an earlier check only judges under a condition: the
// second end plate's width needs the second section width while its box is enabled, and the
// inset checks need the fixed length. Should such a value be unusable (the dialog keeps the
// boxes and their check boxes in step, so it does not happen there), the earlier check's
// failure is reported instead of converting a value that is no number.
std::optional<CheckFailure> FirstFailingLiveCheck(const CheckInputs& dialog);

}  // namespace bexel::member
