#include "air/format/later_layouts.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "air/format/bytes.h"

namespace air {
namespace {

// Sources of every layout below:
//
// [P3D] "Sample Piston Engine Airplane Flight Dynamics File", PistonSample.asm of the Prepar3D SDK
//   (Lockheed Martin), published together with the PistonSample.air compiled from it in
//   https://github.com/GPUthesteve/GPUthesteve-s-Socata-TB (src/flightmodel/PistonSample.asm).
//   The pair ties each block to its identifier: the compiled file holds the sample's blocks in the
//   sample's order (bar three blocks of a later revision of the sample, AIR_10XPACK_CD0_MACH and
//   the two AIR_P3DV530_MIXTURE_* tables), each with the sample's length and values. Names of the
//   reals, inputs and outputs are the sample's comments.
// [ESP] Microsoft ESP SDK, "Flight Models": AIR File Layout (token blocks whose data lie at fixed
//   offsets; AIR_80_LIFT_PARAMS to AIR_80_YAW_PARAMS, AIR_CL_ALPHA and AIR_CM_ALPHA are the
//   required aerodynamics), Mach Integer Tables, Table Layout, PID Controllers.
//   https://learn.microsoft.com/en-us/previous-versions/microsoft-esp/cc526961(v=msdn.10)

using Names = std::span<const char* const>;

constexpr const char* kLift[] = {"CL spoiler", "CL flaps", "UNUSED", "CLih", "CLde", "UNUSED"};
constexpr const char* kDrag[] = {"CDo", "CD flaps", "CD gear", "CD spoiler"};
constexpr const char* kPitch[] = {"CMih",
                                  "CMde",
                                  "CMde due to propwash",
                                  "CLq",
                                  "CL adot",
                                  "CM adot",
                                  "CMq",
                                  "CMq due to propwash",
                                  "CMo",
                                  "CM flap",
                                  "CM delta trim",
                                  "CM gear",
                                  "CM spoiler"};
constexpr const char* kSideForce[] = {"CyB", "CyP", "CyR", "Cy Delta Rudder"};
constexpr const char* kRoll[] = {
    "ClB", "ClP", "ClR", "Cl Delta Spoiler", "Cl Delta Aileron", "Cl Delta Rudder"};
constexpr const char* kYaw[] = {"CnB",
                                "CnP",
                                "CnR",
                                "CnR due to propwash",
                                "UNUSED",
                                "UNUSED",
                                "Cn Delta Aileron",
                                "Cn Delta Rudder",
                                "Cn Delta Rudder due to propwash"};
constexpr const char* kTrim[] = {"aileron_trim_scale", "rudder_trim_scale"};
constexpr const char* kEgt[] = {"EGT tuning constant", "EGT peak temperature", "EGT tc"};
constexpr const char* kCht[] = {"CHT tuning constant", "CHT cooling constant", "CHT Max Temp [deg Rankine]",
                                "CHT tc"};
constexpr const char* kOilTemperature[] = {"Oil temp tuning constant", "Oil temp cooling constant",
                                           "Max Oil Temp [deg Rankine]", "Oil temp tc"};
constexpr const char* kOilPressure[] = {"Oil pressure tuning constant", "Oil pressure max [PSF]",
                                        "Oil pressure tc"};
constexpr const char* kFuelPressure[] = {"Fuel pressure tuning constant", "Fuel pressure max [PSF]",
                                         "Fuel pressure tc"};
constexpr const char* kRadiator[] = {"Radiator temp tuning constant", "Radiator temp cooling constant",
                                     "Radiator temp max [deg Rankine]", "Radiator temp tc"};
constexpr const char* kController[] = {"p", "i", "i2", "d", "i_boundary", "i2_boundary", "d_boundary"};

constexpr LaterLayout Reals(int32_t id, const char* token, const char* what, Names names) {
  return {id, token, LaterShape::kReals, what, "", "", names};
}
constexpr LaterLayout Points(int32_t id, const char* token, const char* what, const char* in,
                             const char* out) {
  return {id, token, LaterShape::kPoints, what, in, out, {}};
}
// [P3D]: "fixed size (17 elements) ... inputs of Mach from 0.0 to 3.2, where each table step is 0.2
// Mach. The output is an integer which is the scalar multiplied by 2^11, or 2048", additive to the
// base coefficient; [ESP]: Mach Integer Tables.
constexpr LaterLayout Mach(int32_t id, const char* token, const char* out) {
  return {id, token, LaterShape::kMachIntegers, "integer Mach table", "Mach", out, {}};
}

constexpr const char* kAlphaDegrees = "angle of attack [degrees]";
constexpr const char* kDynamicPressure = "dynamic pressure, 1/2 rho V^2 [psf]";
constexpr const char* kEffectiveness = "effectiveness scalar";

// In identifier order, for the lookup.
constexpr LaterLayout kLayouts[] = {
    // [P3D] Additional control effects: (x, y) tables, "IN" and "OUT" as the sample says.
    Points(0x0341, "AIR_ELEVATOR_SCALING", "elevator effectiveness scaling", "elevator angle [radians]",
           kEffectiveness),
    Points(0x0342, "AIR_AILERON_SCALING", "aileron effectiveness scaling", "aileron angle [radians]",
           kEffectiveness),
    Points(0x0343, "AIR_RUDDER_SCALING", "rudder effectiveness scaling", "rudder angle [radians]",
           kEffectiveness),
    // [P3D] Ground effect, lift against Mach and the lift and moment curves ([ESP]: required).
    Points(0x0400, "AIR_GROUND_EFFECT", "scalar on lift due to ground proximity",
           "ratio of wingspan / height above ground", "scalar on CL"),
    Points(0x0401, "AIR_CL_MACH", "scalar on lift due to Mach", "Mach", "scalar on CL0"),
    Points(0x0404, "AIR_CL_ALPHA", "CL vs. alpha", "alpha", "CL"),
    // [P3D] Integer Mach tables, each a delta of its coefficient due to Mach.
    Mach(0x0410, "AIR_CL_DELTAE", "delta Clde"),
    Mach(0x0411, "AIR_CL_ADOT", "delta Cladot"),
    Mach(0x0412, "AIR_CL_Q", "delta CLq"),
    Mach(0x0413, "AIR_CL_IH", "delta Clih"),
    Mach(0x0420, "AIR_CM_DELTAE", "delta Cmde"),
    Mach(0x0421, "AIR_CM_ADOT", "delta Cmadot"),
    Mach(0x0422, "AIR_CM_Q", "delta Cmq"),
    Mach(0x0423, "AIR_CM_IH", "delta Cmih"),
    Mach(0x0433, "AIR_CMO", "delta Cm0"),
    Mach(0x0440, "AIR_CY_BETA", "delta Cyb"),
    Mach(0x0441, "AIR_CY_DELTAR", "delta Cydr"),
    Mach(0x0442, "AIR_CY_R", "delta Cyr"),
    Mach(0x0443, "AIR_CY_P", "delta Cyp"),
    Mach(0x0450, "AIR_CL_BETA", "delta Clb"),
    // [P3D] Angle of attack tables.
    Points(0x0451, "AIR_ALPHA_ON_CL_BETA", "scalar on ClBeta due to angle of attack", kAlphaDegrees,
           "scalar on ClBeta"),
    Mach(0x0452, "AIR_CL_DELTAR", "delta Cldr"),
    Mach(0x0453, "AIR_CL_DELTAA", "delta Clda"),
    Mach(0x0454, "AIR_CL_R", "delta Clr"),
    Mach(0x0455, "AIR_CL_P", "delta Clp"),
    Points(0x0456, "AIR_ALPHA_ON_CLP", "scalar on Clp due to angle of attack", kAlphaDegrees,
           "scalar on Clp"),
    Mach(0x0459, "AIR_CN_BETA", "delta Cnb"),
    Points(0x0460, "AIR_ALPHA_ON_CN_BETA", "scalar on CnBeta due to angle of attack", kAlphaDegrees,
           "scalar on CnBeta"),
    Mach(0x0461, "AIR_CN_DELTAR", "delta Cndr"),
    Mach(0x0462, "AIR_CN_DELTAA", "delta Cnda"),
    Mach(0x0463, "AIR_CN_R", "delta Cnr"),
    Points(0x0464, "AIR_ALPHA_ON_CNR", "scalar on Cnr due to angle of attack", kAlphaDegrees,
           "scalar on Cnr"),
    Mach(0x0465, "AIR_CN_P", "delta Cnp"),
    Points(0x0473, "AIR_CM_ALPHA", "CM vs. alpha", "alpha", "CM"),
    // [P3D] Piston engine data.
    Points(0x0508, "AIR_61S_ENG_MECHANICAL_EFFICIENCY", "piston engine mechanical efficiency", "RPM",
           "power efficiency scalar"),
    Points(0x0509, "AIR_61S_ENGINE_FRICTION", "piston engine friction", "RPM",
           "torque due to friction [ft-lbs]"),
    // [P3D] Propeller tables: the first row is the advance ratio J, the first column the blade angle
    // in degrees.
    {0x0511, "AIR_61S_PROP_EFFICIENCY", LaterShape::kRealGrid, "propeller efficiency", "", "", {}},
    {0x0512,
     "AIR_61S_PROP_PWR_CF",
     LaterShape::kRealGrid,
     "propeller power required coefficient",
     "",
     "",
     {}},
    Reals(0x0516, "AIR_61S_AIL_RUD_TRIM_CONSTANTS", "aileron and rudder trim", kTrim),
    Points(0x0517, "AIR_61S_ELEVATOR_ELASTICITY", "elevator elasticity on effectiveness", kDynamicPressure,
           kEffectiveness),
    Points(0x0518, "AIR_61S_AILERON_ELASTICITY", "aileron elasticity on effectiveness", kDynamicPressure,
           kEffectiveness),
    Points(0x0519, "AIR_61S_RUDDER_ELASTICITY", "rudder elasticity on effectiveness", kDynamicPressure,
           kEffectiveness),
    Points(0x0536, "AIR_61S_ALPHA_ON_CMDE", "scalar on Cmde due to angle of attack", kAlphaDegrees,
           "scalar on Cmde"),
    Points(0x0537, "AIR_61S_ALPHA_ON_CMIH", "scalar on Cmih due to angle of attack", kAlphaDegrees,
           "scalar on Cmih"),
    Points(0x0538, "AIR_61S_ALPHA_ON_CMADOT", "scalar on Cmadot due to angle of attack", kAlphaDegrees,
           "scalar on Cmadot"),
    Points(0x0539, "AIR_61S_ALPHA_ON_CMQ", "scalar on Cmq due to angle of attack", kAlphaDegrees,
           "scalar on Cmq"),
    // [P3D] Engine temperature and pressure constants.
    Reals(0x0540, "AIR_61S_EGT", "exhaust gas temperature", kEgt),
    Reals(0x0541, "AIR_61S_CHT", "cylinder head temperature", kCht),
    Reals(0x0542, "AIR_61S_RADIATOR_TEMPERATURE", "radiator temperature", kRadiator),
    Reals(0x0543, "AIR_61S_OIL_TEMPERATURE", "oil temperature", kOilTemperature),
    Reals(0x0544, "AIR_61S_OIL_PRESSURE", "oil pressure", kOilPressure),
    Reals(0x0545, "AIR_61S_FUEL_PRESSURE", "fuel pressure", kFuelPressure),
    Points(0x0546, "AIR_61S_AILERON_LOAD_FACTOR_EFF", "load factor on effectiveness", "load factor",
           kEffectiveness),
    // [P3D] and [ESP] PID Controllers: those of the computer-controlled aircraft's heading and airspeed
    // hold, each "p, i, i2, d, i_boundary, i2_boundary, d_boundary".
    {0x1199, "AIR_AP_PID_CONTROLLERSF", LaterShape::kControllers, "PID controllers", "", "", kController},
    Points(0x1525, "AIR_70_ELEVATOR_TRIM_ELASTICITY", "elevator trim elasticity on effectiveness",
           kDynamicPressure, kEffectiveness),
    Points(0x1535, "AIR_70S_ALPHA_ON_CLDA", "scalar on Clda due to angle of attack", kAlphaDegrees,
           "scalar on Clda"),
    Points(0x1536, "AIR_70S_ALPHA_ON_CNDR", "scalar on Cndr due to angle of attack", kAlphaDegrees,
           "scalar on Cndr"),
    Points(0x1537, "AIR_70S_CN_ALPHA_YAW", "Cn (yaw) induced by angle of attack", kAlphaDegrees, "delta Cn"),
    Points(0x1538, "AIR_70S_Cl_ALPHA_ROLL", "Cl (roll) induced by angle of attack", kAlphaDegrees,
           "delta Cl"),
    // [P3D] and [ESP]: the base stability and control derivatives.
    Reals(0x1539, "AIR_80_LIFT_PARAMS", "lift", kLift),
    Reals(0x1540, "AIR_80_DRAG_PARAMS", "drag", kDrag),
    Reals(0x1541, "AIR_80_PITCH_PARAMS", "pitch", kPitch),
    Reals(0x1542, "AIR_80_SIDE_FORCE_PARAMS", "side force", kSideForce),
    Reals(0x1543, "AIR_80_ROLL_PARAMS", "roll", kRoll),
    Reals(0x1544, "AIR_80_YAW_PARAMS", "yaw", kYaw),
};

static_assert(std::is_sorted(std::begin(kLayouts), std::end(kLayouts),
                             [](const LaterLayout& a, const LaterLayout& b) { return a.id < b.id; }));

constexpr std::size_t kRealWidth = 8;
constexpr std::size_t kControllerWidth = std::size(kController) * kRealWidth;

double RealAt(std::span<const uint8_t> bytes, std::size_t at) {
  uint64_t bits = 0;
  for (std::size_t i = kRealWidth; i-- > 0;) bits = (bits << 8) | bytes[at + i];
  double v = 0;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

uint32_t U32At(std::span<const uint8_t> bytes, std::size_t at) {
  return static_cast<uint32_t>(ByteView(bytes).i32(static_cast<int64_t>(at)));
}

// The reals from `at` to the end of `bytes`; none when one is not finite.
std::optional<std::vector<double>> RealsFrom(std::span<const uint8_t> bytes, std::size_t at) {
  std::vector<double> reals;
  reals.reserve((bytes.size() - at) / kRealWidth);
  for (; at + kRealWidth <= bytes.size(); at += kRealWidth) {
    const double v = RealAt(bytes, at);
    if (!std::isfinite(v)) return std::nullopt;
    reals.push_back(v);
  }
  return reals;
}

NamedField Count(uint32_t n, const char* name) {
  NamedField f = NamedField::At(0, 4, name, NamedField::Shape::kNumber);
  f.numbers = {static_cast<int64_t>(n)};
  return f;
}

NamedField RealsField(int64_t offset, std::string name, std::vector<double> reals, std::size_t rowLength) {
  NamedField f = NamedField::At(
      offset, static_cast<int64_t>(reals.size() * kRealWidth), std::move(name),
      reals.size() == 1 && rowLength == 0 ? NamedField::Shape::kReal : NamedField::Shape::kReals);
  f.reals = std::move(reals);
  f.rowLength = rowLength;
  return f;
}

std::optional<std::vector<NamedField>> DecodeReals(const LaterLayout& layout,
                                                   std::span<const uint8_t> payload) {
  const std::optional<std::vector<double>> reals = ReadReals(payload, layout.names.size());
  if (!reals) return std::nullopt;
  std::vector<NamedField> fields;
  for (std::size_t i = 0; i < reals->size(); ++i)
    fields.push_back(RealsField(static_cast<int64_t>(i * kRealWidth), layout.names[i], {(*reals)[i]}, 0));
  return fields;
}

std::optional<std::vector<NamedField>> DecodeControllers(const LaterLayout& layout,
                                                         std::span<const uint8_t> payload) {
  if (payload.empty() || payload.size() % kControllerWidth != 0) return std::nullopt;
  const std::optional<std::vector<double>> reals = RealsFrom(payload, 0);
  if (!reals) return std::nullopt;
  std::vector<NamedField> fields;
  for (std::size_t c = 0; c * kControllerWidth < payload.size(); ++c) {
    std::string name = "controller(" + std::to_string(c) + "):";
    for (const char* n : layout.names) name += std::string(" ") + n;
    const auto first = reals->begin() + static_cast<std::ptrdiff_t>(c * layout.names.size());
    fields.push_back(RealsField(static_cast<int64_t>(c * kControllerWidth), name,
                                {first, first + static_cast<std::ptrdiff_t>(layout.names.size())}, 0));
  }
  return fields;
}

}  // namespace

const LaterLayout* FindLaterLayout(int32_t id) {
  const auto found = std::lower_bound(std::begin(kLayouts), std::end(kLayouts), id,
                                      [](const LaterLayout& l, int32_t v) { return l.id < v; });
  return found != std::end(kLayouts) && found->id == id ? found : nullptr;
}

std::span<const LaterLayout> LaterLayouts() {
  return kLayouts;
}

std::optional<std::vector<RealPoint>> ReadPoints(std::span<const uint8_t> payload) {
  if (payload.size() < 4) return std::nullopt;
  const uint32_t count = U32At(payload, 0);
  // By subtraction, so that no stored count can overflow the test.
  if ((payload.size() - 4) % (2 * kRealWidth) != 0 || count != (payload.size() - 4) / (2 * kRealWidth))
    return std::nullopt;
  const std::optional<std::vector<double>> reals = RealsFrom(payload, 4);
  if (!reals) return std::nullopt;
  std::vector<RealPoint> points(count);
  for (std::size_t i = 0; i < count; ++i) points[i] = {(*reals)[2 * i], (*reals)[2 * i + 1]};
  return points;
}

std::optional<std::array<int16_t, kMachEntries>> ReadMachIntegers(std::span<const uint8_t> payload) {
  if (payload.size() != 2 * kMachEntries) return std::nullopt;
  std::array<int16_t, kMachEntries> entries{};
  const ByteView view(payload);
  for (std::size_t i = 0; i < entries.size(); ++i) entries[i] = view.i16(static_cast<int64_t>(2 * i));
  return entries;
}

std::optional<RealGrid> ReadRealGrid(std::span<const uint8_t> payload) {
  if (payload.size() < 8 || (payload.size() - 8) % kRealWidth != 0) return std::nullopt;
  RealGrid grid{U32At(payload, 0), U32At(payload, 4), {}};
  const uint64_t cells = (payload.size() - 8) / kRealWidth;
  if (grid.rows == 0 || grid.columns == 0 || uint64_t{grid.rows} * grid.columns != cells) return std::nullopt;
  std::optional<std::vector<double>> reals = RealsFrom(payload, 8);
  if (!reals) return std::nullopt;
  grid.cells = std::move(*reals);
  return grid;
}

std::optional<std::vector<double>> ReadReals(std::span<const uint8_t> payload, std::size_t count) {
  if (payload.size() != count * kRealWidth) return std::nullopt;
  return RealsFrom(payload, 0);
}

std::vector<NamedField> PointFields(const std::vector<RealPoint>& points) {
  std::vector<double> reals;
  for (const RealPoint& p : points) reals.insert(reals.end(), {p.x, p.y});
  std::vector<NamedField> fields = {Count(static_cast<uint32_t>(points.size()), "count")};
  if (!points.empty()) fields.push_back(RealsField(4, "points: x y", std::move(reals), 2));
  return fields;
}

std::optional<std::vector<NamedField>> DecodeLater(const LaterLayout& layout,
                                                   std::span<const uint8_t> payload) {
  switch (layout.shape) {
    case LaterShape::kReals:
      return DecodeReals(layout, payload);
    case LaterShape::kPoints: {
      const std::optional<std::vector<RealPoint>> points = ReadPoints(payload);
      if (!points) return std::nullopt;
      return PointFields(*points);
    }
    case LaterShape::kMachIntegers: {
      const std::optional<std::array<int16_t, kMachEntries>> entries = ReadMachIntegers(payload);
      if (!entries) return std::nullopt;
      NamedField f =
          NamedField::At(0, 2 * kMachEntries, "Mach 0 to 3.2, 2048 = 1.0", NamedField::Shape::kNumbers);
      f.numbers.assign(entries->begin(), entries->end());
      return std::vector<NamedField>{std::move(f)};
    }
    case LaterShape::kRealGrid: {
      std::optional<RealGrid> grid = ReadRealGrid(payload);
      if (!grid) return std::nullopt;
      NamedField rows = Count(grid->rows, "rows");
      NamedField columns = Count(grid->columns, "columns");
      columns.offset = 4;
      return std::vector<NamedField>{std::move(rows), std::move(columns),
                                     RealsField(8, "cells", std::move(grid->cells), grid->columns)};
    }
    case LaterShape::kControllers:
      return DecodeControllers(layout, payload);
  }
  return std::nullopt;
}

std::optional<std::vector<RealPoint>> ReadSelfCountedTable(std::span<const uint8_t> payload) {
  std::optional<std::vector<RealPoint>> points = ReadPoints(payload);
  if (!points || points->empty()) return std::nullopt;
  const bool increasing = std::is_sorted(points->begin(), points->end(),
                                         [](const RealPoint& a, const RealPoint& b) { return a.x < b.x; });
  if (!increasing) return std::nullopt;
  return points;
}

}  // namespace air
