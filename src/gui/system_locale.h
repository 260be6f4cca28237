// The system's clock and separators from Qt's own locale data (QtCore only), so that the window and
// the command line give the same separators and long dates, also where the C library lacks the locale.
#pragma once

#include "app/headless_host.h"

namespace gui {

app::Locale SystemLocale();

}  // namespace gui
