#include "air/format/panel_index.h"

namespace air {

int DerivePanelIndex(const Aircraft& a) {
  const int code = a.PnlCode;
  if (code < 48 || code > 72) return 12;
  int index = code - 48;
  if (code > 53) {
    // Computed in single precision, as the panel codes were laid out.
    const float v = static_cast<float>(code - a.NumEngines) / 4.0f - 15.0f;
    index = v <= 0.0f ? 0 : (v == 1.0f ? 2 : 5);
  }
  if (a.Version == kVersionFs98) return index;
  switch (index) {
    case 4:
      return 9;
    case 0:
      if (a.Rec1133[2] != -109) return a.Rec1133[2] == -30 ? 6 : 4;
      return a.Rec1122 == -150 ? 8 : 0;
    case 2:
      return a.Rec1200[0] == 200 ? 7 : 2;
    default:
      return index;
  }
}

}  // namespace air
