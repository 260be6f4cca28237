#include "gui/locale_module.h"

#include "gui/system_locale.h"

extern "C" __attribute__((visibility("default"))) void KelvaroSystemLocale(app::Locale* locale) {
  *locale = gui::SystemLocale();
}
