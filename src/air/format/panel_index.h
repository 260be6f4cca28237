// The panel index that the Description tab derives from the panel code (FS5, FS95, FS98).
#pragma once

#include "air/format/aircraft.h"

namespace air {

// 12 for a panel code outside 48 to 72; otherwise 0 to 9.
int DerivePanelIndex(const Aircraft& a);

}  // namespace air
