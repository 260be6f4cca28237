// The capacity rule that the seven fuel tank boxes share: boxes 0 to 3 (the main and auxiliary
// tanks) and 6 (the FS98 centre tank) of the General page, 4 and 5 (the two other tanks of record
// 0302) of the Reference page.
#pragma once

#include <cstddef>

#include "editor/context.h"
#include "editor/tab_calls.h"

namespace editor {

// Box `box` takes the number `x`: refused with the version's capacity message when the version's
// tanks cannot hold it, else stored, the fuel totals recomputed and the General page's total fuel,
// weight and ratio refreshed.
// False: refused, with the capacity message in the program state's message text.
bool StoreTankCapacity(EditorContext ctx, TabCalls& calls, std::size_t box, double x);

}  // namespace editor
