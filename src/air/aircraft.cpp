#include "air/aircraft.h"

#include "air/convert.h"

namespace air {

void Aircraft::ResetForOpen() {
  CraftName.clear();
  Description.clear();
  SimName.clear();
  for (auto& line : PerfSpec) line = std::string(40, ' ');
}

void Aircraft::ResetForFs6Read() {
#define KELVARO_CLEAR_FLAG(id) Has##id = false;
  KELVARO_PRESENCE_FLAGS(KELVARO_CLEAR_FLAG)
#undef KELVARO_CLEAR_FLAG
  SimpleModel = "#na#";
  CrashModel = "#na#";
  SourceName = "#na#";
  Opt0105 = 0;
  FlapNotches = 0;
}

void Aircraft::RecomputeFuelTotals(bool withCentreTank) {
  FuelMainTotal = WordToUnsigned(TankCap[0]) + WordToUnsigned(TankCap[1]);
  FuelAuxTotal = WordToUnsigned(TankCap[2]) + WordToUnsigned(TankCap[3]);
  const int64_t total = int64_t{FuelMainTotal} + FuelAuxTotal + (withCentreTank ? TankCapCentre : 0);
  FuelTotal = Saturate<int32_t>(total);
}

}  // namespace air
