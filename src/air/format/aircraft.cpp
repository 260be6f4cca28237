#include "air/format/aircraft.h"

#include <array>
#include <cstdint>
#include <type_traits>

#include "air/format/convert.h"

namespace air {
namespace {

template <class T>
struct IsArray : std::false_type {};
template <class T, std::size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};

}  // namespace

std::string FieldNameAt(const Aircraft& a, const void* field) {
  const auto at = reinterpret_cast<std::uintptr_t>(field);
  std::string name;
  const auto visit = [&](const char* fieldName, const auto& f) {
    const auto from = reinterpret_cast<std::uintptr_t>(&f);
    if (!name.empty() || at < from || at >= from + sizeof(f)) return;
    name = fieldName;
    using F = std::decay_t<decltype(f)>;
    if constexpr (IsArray<F>::value)
      name += "(" + std::to_string((at - from) / sizeof(typename F::value_type)) + ")";
  };
  VisitFields(a, visit, visit);
  return name;
}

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
