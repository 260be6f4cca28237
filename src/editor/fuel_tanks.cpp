#include "editor/fuel_tanks.h"

#include <cstdint>
#include <limits>

#include "air/flow/messages.h"
#include "air/format/convert.h"

namespace editor {
namespace {

constexpr const char* kWexoLimit = "Max Fuel Capacity of 32,767 gals PER TANK in WEXO.";
constexpr const char* kFs5Fs95Limit = "Max Fuel Capacity of 65,535 gals PER TANK in FS5 and FS95.";

// Whether the rounded capacity has a stored form in the box's field: the four main and auxiliary
// words hold -32768 to 65535 (read back as unsigned), the two other words -32768 to 32767, the centre
// tank 32 bits. The capacity message stands for the range message these boxes do not have.
bool Fits(std::size_t box, int64_t whole) {
  if (box < 4) return whole >= -32768;
  if (box < 6) return whole >= -32768 && whole <= 32767;
  return whole >= std::numeric_limits<int32_t>::min() && whole <= std::numeric_limits<int32_t>::max();
}

}  // namespace

bool StoreTankCapacity(EditorContext ctx, TabCalls& calls, std::size_t box, double x) {
  air::Aircraft& a = ctx.doc;
  const bool wexo = a.Version == air::kVersionWexo;
  const int64_t whole = air::RoundHalfEven<int64_t>(x);
  if (x > (wexo ? 32767 : 65535) || !Fits(box, whole)) {
    ctx.state.MessageText = wexo ? kWexoLimit : kFs5Fs95Limit;
    air::ShowDataError(ctx.host, ctx.state.MessageText);
    return false;
  }
  if (box < 4) {
    a.TankCap[box] = air::UnsignedToWord(whole);
  } else if (box < 6) {
    a.TankCapOther[box - 4] = static_cast<int16_t>(whole);
  } else if (a.Version == air::kVersionFs98) {
    a.TankCapCentre = static_cast<int32_t>(whole);
  }
  // Only FS6 files have a centre tank; in an FS5 or WEXO file the field still holds the last FS98
  // file's, which is no tank of this aircraft.
  a.RecomputeFuelTotals(a.Version > air::kVersionWexo);
  calls.RefreshFuelTotal();
  return true;
}

}  // namespace editor
