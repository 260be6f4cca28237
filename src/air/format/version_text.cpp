#include "air/format/version_text.h"

#include "air/format/aircraft.h"

namespace air {

std::string VersionText(int version) {
  switch (version) {
    case kVersionFs50:
      return "FS5.0 (non-WEXO)";
    case kVersionFs50a:
      return "FS5.0a (non-WEXO)";
    case kVersionFs51:
      return "FS5.1 (non-WEXO)";
    case kVersionWexo:
      return "Wexcraft FS5";
    case kVersionFs95:
      return "FS6.0 (FS95)";
    case kVersionFs98:
      return "FS6.1 (FS98)";
    default:
      return "??";
  }
}

}  // namespace air
