// The entry point of kelvaro98-locale.so, the system's separators and long dates from QtCore, which
// bin/kelvaro98 loads only when a command first needs them.
#pragma once

#include "app/headless_host.h"

namespace gui {

using LocaleProvider = void (*)(app::Locale* locale);
inline constexpr const char* kLocaleProviderSymbol = "KelvaroSystemLocale";

}  // namespace gui
