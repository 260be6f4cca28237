#include "recalc/recalculation.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "air/flow/messages.h"
#include "air/format/aerodynamics.h"
#include "air/format/convert.h"
#include "air/format/single_precision.h"

namespace recalc {
namespace {

using air::Aircraft;
using air::Single;
namespace aero = air::aero;
using editor::NumberField;

// A 16-bit word read as the unsigned value it holds.
int32_t U(int16_t word) {
  return air::WordToUnsigned(word);
}

int64_t Sq(int64_t v) {
  return v * v;
}

// The nearest whole number, halves to even.
double Even(double v) {
  return std::nearbyint(v);
}

// The moment-of-inertia table: weight (lbs), roll, pitch, yaw. The last rows of the roll and pitch
// columns do not grow with the weight; they are used as they are.
struct MomentRow {
  int64_t weight, roll, pitch, yaw;
};
constexpr MomentRow kMoments[] = {{0, 0, 0, 0},
                                  {100, 9, 2, 10},
                                  {200, 31, 9, 37},
                                  {500, 156, 57, 192},
                                  {1000, 525, 229, 673},
                                  {5000, 8770, 5725, 12392},
                                  {10000, 29500, 22900, 43445},
                                  {50000, 493196, 572500, 799974},
                                  {100000, 1658907, 2290000, 2805046},
                                  {500000, 27734448, 57250000, 51650641},
                                  {1000000, 93287191, 229000000, 181108990},
                                  {5000000, 1559622614, 1430032704, 3334845486},
                                  {10000000, 950956964, 1425163520, 3103443408}};

// A divisor a result needs, by the name of the field it comes from.
struct Divisor {
  template <class T>
  Divisor(const char* field, T value) : name(field), zero(value == 0) {}
  const char* name;
  bool zero;
};
using Divisors = std::initializer_list<Divisor>;

// Where a result goes: a field of a window, and how the status box names it.
struct Target {
  NumberField& box;
  std::string name;
  // The formula multiplies by a design scalar, which FS98 files do not have.
  bool byDesignScalar = false;
};

class Recalculation {
 public:
  Recalculation(const RecalcOptions& options, editor::Tabs& tabs, frmCalc& calc)
      : options_(options), tabs_(tabs), calc_(calc), a_(tabs.context().doc) {}

  void Run() {
    if (options_.moments) RecalcMoments();
    if (options_.dihedral) RecalcDihedStab();
    if (options_.roll) RecalcRollStab();
    if (options_.pitch) RecalcPitchStab();
    if (options_.yaw) RecalcYawStab();
    if (options_.lift) RecalcLift();
    if (options_.drag) RecalcDrag();
    if (options_.wing) RecalcWing();
    if (options_.gear) RecalcGear(0);
    if (options_.dance) RecalcGear(1);
    ShowUnchanged();
  }

 private:
  void RecalcMoments();
  void RecalcDihedStab();
  void RecalcRollStab();
  void RecalcPitchStab();
  void RecalcYawStab();
  void RecalcLift();
  void RecalcDrag();
  void RecalcWing();
  void RecalcGear(int cDance);

  // Field `number` of record 1100 in its window, created hidden (or filled again) on the run's first
  // use of it.
  Target Field(int number, bool byDesignScalar = false);
  // `formula`, when none of `divisors` is 0, formatted "#,##0" as the text of the target's box, whose
  // rule then tests and stores it.
  void Deliver(const Target& target, Divisors divisors, const std::function<double()>& formula);
  void Deliver(const Target& target, double value) {
    Deliver(target, {}, [value] { return value; });
  }
  // A table computed whole, into the document where the file keeps the table; entries beyond 16 bits
  // are held at the nearest value an entry can take.
  template <std::size_t N>
  void WriteTable(const char* name, const editor::InRecord& record, air::I16s<N>& table,
                  const std::array<int64_t, N>& values);
  // The user's decimal and digit-group separators.
  editor::Separators Separators() const {
    air::Host& host = tabs_.context().host;
    return {host.DecimalSeparator(), host.GroupSeparator()};
  }
  // A factor box's number, or 1 when its text is not a number.
  double Factor(const std::string& text) const;
  void Unchanged(const std::string& name, const std::string& why) { unchanged_.push_back(name + ": " + why); }
  void ShowUnchanged();

  const RecalcOptions& options_;
  editor::Tabs& tabs_;
  frmCalc& calc_;
  Aircraft& a_;
  std::vector<std::string> unchanged_;
  bool calcFilled_ = false;
};

Target Recalculation::Field(int number, bool byDesignScalar) {
  // A window made earlier may still show the file opened before this one: a delivery of the text it
  // shows would then store nothing.
  if (!calcFilled_) {
    if (calc_.loaded())
      calc_.FillCalcValues();
    else
      calc_.Load();
    calcFilled_ = true;
  }
  NumberField* box = number == 1106   ? &calc_.txtHStabLift
                     : number == 1107 ? &calc_.txtFlapsLift
                     : number == 1114 ? &calc_.txtWingLift
                                      : calc_.txt1100(number - 1100);
  return {*box, "field " + std::to_string(number), byDesignScalar};
}

void Recalculation::Deliver(const Target& target, Divisors divisors, const std::function<double()>& formula) {
  if (target.byDesignScalar && a_.Version == air::kVersionFs98) {
    Unchanged(target.name, "FS98 aircraft have no design scalar to multiply by");
    return;
  }
  if (!target.box.keptByFile()) {
    Unchanged(target.name, target.box.notKeptReason());
    return;
  }
  for (const Divisor& d : divisors) {
    if (d.zero) {
      Unchanged(target.name, std::string(d.name) + " is 0");
      return;
    }
  }
  const double value = formula();
  if (!std::isfinite(value)) {
    Unchanged(target.name, "the result is not a finite number");
    return;
  }
  target.box.setText(editor::FormatMasked(value, "#,##0", Separators()));
}

template <std::size_t N>
void Recalculation::WriteTable(const char* name, const editor::InRecord& record, air::I16s<N>& table,
                               const std::array<int64_t, N>& values) {
  if (!record.heldBy(a_)) {
    Unchanged(name, record.missing(a_));
    return;
  }
  int held = 0;
  for (std::size_t i = 0; i < N; ++i) {
    table[i] = air::Saturate<int16_t>(values[i]);
    if (table[i] != values[i]) ++held;
  }
  if (held != 0)
    Unchanged(name, std::to_string(held) + (held == 1 ? " entry" : " entries") +
                        " held at -32768 or 32767, the most a table entry can hold");
}

double Recalculation::Factor(const std::string& text) const {
  return editor::ParseNumber(text, Separators()).value_or(1);
}

void Recalculation::ShowUnchanged() {
  if (unchanged_.empty()) return;
  std::string text = std::string("Recalc left these values unchanged:") + air::kBreak + air::kBreak;
  for (const std::string& line : unchanged_) text += line + air::kBreak;
  editor::EditorContext ctx = tabs_.context();
  ctx.state.MessageText = text;
  air::ShowStatus(ctx.host, ctx.state.MessageText);
}

void Recalculation::RecalcMoments() {
  editor::AirframeTab& t = tabs_.airframe();
  std::size_t i = 1;
  while (i < std::size(kMoments) && a_.ZFW >= kMoments[i].weight) ++i;
  if (i == std::size(kMoments)) {
    Unchanged("Roll, Pitch and Yaw MoI", "the zero-fuel weight is 10,000,000 lbs or more");
    return;
  }
  const MomentRow& lo = kMoments[i - 1];
  const MomentRow& hi = kMoments[i];
  const double r = static_cast<double>(a_.ZFW - lo.weight) / static_cast<double>(hi.weight - lo.weight);
  const double f = Factor(options_.momAdjust);
  const auto moment = [&](int64_t MomentRow::*column) {
    return f * (r * static_cast<double>(hi.*column - lo.*column) + static_cast<double>(lo.*column));
  };
  Deliver({t.txtRollMOI, "Roll MoI"}, moment(&MomentRow::roll));
  Deliver({t.txtPitchMOI, "Pitch MoI"}, moment(&MomentRow::pitch));
  Deliver({t.txtYawMOI, "Yaw MoI"}, moment(&MomentRow::yaw));
}

void Recalculation::RecalcDihedStab() {
  const Aircraft& a = a_;
  Deliver(Field(1148), {{"WingArea", a.WingArea}}, [&] {
    return static_cast<double>(a.TailArea) / a.WingArea * a.TailMOI * (1 - U(a.Rec1000c[0]) / 65536.0) * -1;
  });
  Deliver(Field(1108, true), {{"WingSpan", a.WingSpan}},
          [&] { return (aero::DihedralTerm(a) * U(a.DihedScalar) / 1000).wide(); });
}

void Recalculation::RecalcRollStab() {
  const Aircraft& a = a_;
  Deliver(Field(1152), {{"WingArea", a.WingArea}, {"WingSpan", a.WingSpan}}, [&] {
    return static_cast<double>(a.TailArea) / a.WingArea * a.TailMOI * (a.WingSweep - a.Rec1000a[1]) /
           a.WingSpan * 2;
  });
  Deliver(Field(1116, true), {{"WingArea", a.WingArea}, {"WingSpan", a.WingSpan}},
          [&] { return aero::RollTerm(a) * U(a.FSRollStab) / 1000; });
}

void Recalculation::RecalcPitchStab() {
  const Aircraft& a = a_;
  const Divisors byChord = {{"WingMChord", a.WingMChord}};
  // The share of the stabiliser's lift that the format carries in the wing's: none for a canard.
  const auto share = [&] { return a.Canard != 0 ? 0.0 : U(a.Rec1000b[2]) / 65536.0; };

  Deliver(Field(1106), {{"WingArea", a.WingArea}},
          [&] { return static_cast<double>(a.StabArea) / a.WingArea * a.StabMOI; });
  Deliver(Field(1126), {{"WingArea", a.WingArea}, {"WingMChord", a.WingMChord}}, [&] {
    const double x = std::floor(static_cast<double>(a.StabArea) / a.WingArea * 65536 / a.WingMChord);
    return std::floor(x * (a.Rec1000a[2] - a.StabLocn) * a.StabMOI / 65536);
  });
  if (a.RGear[2] == a.CGear[2]) {
    NumberField& centreUpDown = tabs_.general().txtCGear[1];
    if (!centreUpDown.keptByFile()) {
      Unchanged("Centre Gear Up/Dn", centreUpDown.notKeptReason());
    } else {
      const int64_t upDown = int64_t{a.RGear[1]} + 10;
      a_.CGear[1] = air::Saturate<int16_t>(upDown);
      if (a.CGear[1] != upDown) Unchanged("Centre Gear Up/Dn", "held at 32767, the most it can hold");
      // The General page shows what the file will hold.
      centreUpDown.fill();
    }
  }
  Deliver({tabs_.misc().txtMPayload, "Payload Moment"}, static_cast<double>(a.RGear[1]) * -1665);
  Deliver(Field(1104), static_cast<double>(a.Rec1123[3]) * -2);
  Deliver(Field(1102), -(static_cast<double>(a.Rec1104) * Even(U(a.Rec1000b[2]) / 65536.0)));
  Deliver(Field(1105), {}, [&] {
    const int s = a.Canard != 0 ? -1 : 1;
    return s * std::floor(static_cast<double>(int64_t{a.HStabLift} * U(a.Rec1000c[2])) / 65536 / 2) * -2;
  });
  Deliver(Field(1121), byChord, [&] {
    const double wing = (Single(a.Rec1000a[2] - a.WingLocn) / a.WingMChord * a.Rec1101).wide();
    const double c = a.Canard != 0 ? 0.0 : a.Rec1000c[1] / 32768.0 * a.Rec1123[3];
    return wing - c - a.Rec1122;
  });
  Deliver(Field(1123), byChord, [&] { return aero::StabiliserArm(a).wide() * a.Rec1102; });
  Deliver(Field(1124), byChord, [&] {
    const double b = (Single(a.WingLocn - a.Rec1000a[2]) / a.WingMChord * a.Rec1103).wide();
    return a.Rec1123[3] * (1 - share()) - b;
  });
  Deliver(Field(1125), -static_cast<double>(int64_t{a.Rec1123[3]} * U(a.Rec1000c[2])) / 65536);
  Deliver(Field(1127, true), byChord,
          [&] { return aero::PitchArmLift(a) * U(a.FSPitchStab) / 1000 * aero::kPitchGain; });
}

void Recalculation::RecalcYawStab() {
  const Aircraft& a = a_;
  const Divisors bySpan = {{"WingSpan", a.WingSpan}};

  Deliver(Field(1153), {{"WingArea", a.WingArea}, {"WingSpan", a.WingSpan}}, [&] {
    return static_cast<double>(a.TailArea) / a.WingArea * a.TailMOI * (a.Rec1000a[2] - a.TailLocn) /
           a.WingSpan * 2;
  });
  Deliver(Field(1150), {{"WingArea", a.WingArea}}, [&] {
    return static_cast<double>(a.TailArea) / a.WingArea * a.TailMOI * U(a.Rec1000b[1]) / 65536 * -1;
  });
  Deliver(Field(1142), bySpan, [&] { return a.Rec1143[0] - aero::SweepArm(a).wide() * a.Rec1152[1]; });
  Deliver(Field(1112), bySpan, [&] { return (aero::SweepArm(a) * a.Rec1148[2] * -1).wide(); });
  Deliver(Field(1119), static_cast<double>(int64_t{a.Rec1120} + a.Rec1142 - a.Rec1143[0]));
  Deliver(Field(1132), a.Rec1133[0] + a.Rec1152[1] / 2.0 * (1 - U(a.Rec1000c[0]) / 65536.0));
  Deliver(Field(1137), a.Rec1152[1] / 2.0 * U(a.Rec1000b[1]) / 65536);
  Deliver(Field(1144, true), bySpan, [&] { return aero::YawTerm(a) * U(a.FSYawStab) / 1000; });
}

void Recalculation::RecalcLift() {
  const Aircraft& a = a_;
  // The lift that keeps the landing weight up at a stall speed, less `less`; without a stall speed
  // the most a lift value holds, and nothing is divided.
  const auto deliver = [&](int number, int16_t stall, const std::function<double()>& less) {
    if (stall == 0) return Deliver(Field(number), {}, [&] { return 32767 - less(); });
    Deliver(Field(number), {{"WingArea", a.WingArea}},
            [&] { return static_cast<double>(a.MGLW) / a.WingArea * 604160 / Sq(stall) - less(); });
  };
  deliver(1114, a.StallClean, [] { return 0.0; });
  deliver(1107, a.StallDirty, [&] { return static_cast<double>(U(a.WingLift)); });
}

void Recalculation::RecalcDrag() {
  const Aircraft& a = a_;
  editor::MiscTab& t = tabs_.misc();
  Deliver({t.txt1000g, "CDi/Aspect"}, {{"WingSpan", a.WingSpan}},
          [&] { return aero::InducedDragFactorOfWing(a.CdInduced / 8192.0, a.WingArea, a.WingSpan); });
  const double c = a.Canard != 0 ? 0.0 : static_cast<double>(a.HStabLift) * a.Rec1000c[1] / 32768;
  const double e = a.Canard != 0 ? 0.0 : U(a.Rec1000b[2]) / 65536.0;
  const double lift = a.Rec1103 + (1 - e) * a.HStabLift;
  Deliver({t.txt1000b[0], "Template Scalar 1015"}, {{"the sum of field 1103 and the HStab Lift share", lift}},
          [&] { return -10430 * (a.Rec1101 - c) / lift; });
}

void Recalculation::RecalcWing() {
  Aircraft& a = a_;
  const int64_t L = U(a.WingLift);
  const int64_t k =
      a.Canard != 0 ? 0
                    : static_cast<int64_t>(Even(static_cast<double>(a.HStabLift) * a.Rec1000c[1] / 32768));
  const int64_t b = a.Rec1101 - k;
  const auto t = static_cast<int64_t>(std::floor(
      (a.Rec1103 + std::floor(a.HStabLift * (1 - U(a.Rec1000b[2]) / 65536.0))) / std::sqrt(1660.0)));

  // The lift profile: up from the centre entry in steps of t until the next step would pass the wing
  // lift, then linearly down to about 2048 at the top end and -2048 at the bottom.
  // Every entry is written: the rise covers the entries the fall does not.
  std::array<int64_t, 33> lift{};
  int64_t m = 0;
  for (int64_t i = 0; i <= 15; ++i) {
    m = i;
    if (b + i * t > L) break;
    lift[static_cast<std::size_t>(16 + i)] = b + i * t;
    lift[static_cast<std::size_t>(16 - i)] = b - i * t;
  }
  const int64_t n = 16 - m;
  const auto p = static_cast<int64_t>(std::floor(static_cast<double>(L - 2048) / static_cast<double>(n)));
  const int64_t d = 2 * b - L;
  const auto q = static_cast<int64_t>(Even(static_cast<double>(d + 2048) / static_cast<double>(n)));
  for (int64_t i = m; i <= 16; ++i) {
    lift[static_cast<std::size_t>(16 + i)] = L - (i - m) * p;
    lift[static_cast<std::size_t>(16 - i)] = d - (i - m) * q;
  }
  WriteTable("TableA03", {0x0402}, a.TableA03, lift);

  // The maximum angle of attack, one degree below the peak entry's.
  NumberField& maxAoA = tabs_.airframe().txtWingLoad;
  if (!maxAoA.keptByFile()) {
    Unchanged("Max AoA", maxAoA.notKeptReason());
  } else {
    a.WingLoad = static_cast<int16_t>(m * 256 - 182);
    maxAoA.setText(editor::FormatMasked(a.WingLoad / 182.0, "0.0", Separators()));
  }

  const auto t2 = static_cast<int64_t>(std::floor(a.Rec1123[1] / std::sqrt(1660.0)));
  int64_t v = static_cast<int64_t>(std::floor(0.7 * static_cast<double>(t2)));
  int64_t run = 0;
  std::array<int64_t, 33> pitch{};
  for (int64_t i = 0; i <= 16; ++i) {
    if (i >= 15 || i > m) {
      run += v;
      pitch[static_cast<std::size_t>(16 + i)] = run;
      pitch[static_cast<std::size_t>(16 - i)] = -run;
    } else {
      pitch[static_cast<std::size_t>(16 + i)] = i * t2;
      pitch[static_cast<std::size_t>(16 - i)] = -(i * t2);
      run = i * t2;
    }
  }
  WriteTable("TableA35", {0x0470}, a.TableA35, pitch);

  std::array<int64_t, 17> ends{};
  ends[0] = run;
  ends[8] = 0;
  ends[16] = -run;
  v *= 14;
  for (std::size_t i = 1; i <= 6; ++i) {
    ends[i] = run;
    ends[16 - i] = -run;
    run += v;
  }
  ends[7] = static_cast<int64_t>(Even(static_cast<double>(run - v) / 2));
  ends[9] = -ends[7];
  WriteTable("TableA36", {0x0471}, a.TableA36, ends);
}

void Recalculation::RecalcGear(int cDance) {
  const Aircraft& a = a_;
  editor::MiscTab& t = tabs_.misc();
  const Target centreMax{t.txtMGImpact[0], "Centre Gear Max"}, centreMin{t.txtMGImpact[1], "Centre Gear Min"};
  const Target mainMax{t.txtCGImpact[0], "Main Gear Max"}, mainMin{t.txtCGImpact[1], "Main Gear Min"};
  if (a.RGear[2] == a.CGear[2]) {
    Deliver(centreMax, 0);
    Deliver(mainMax, a.ZFW * 10.8);
    Deliver(centreMin, 0);
    Deliver(mainMin, a.ZFW * 1.35);
    return;
  }
  // Half the zero-fuel weight and the fuel, in pounds, and the load per inch of travel it gives.
  const double w = a.ZFW / 2.0 + static_cast<double>(int64_t{a.FuelTotal} * a.FuelDen) / 256;
  const double travel = 0.5875 * w / 32768 + 3;
  const double g = travel == 0 ? 0 : std::floor(39.37 / travel);
  const double f =
      cDance == 1 ? 0.15 * std::pow(static_cast<double>(a.MGTOW), 0.15) : Factor(options_.gLoadFac);
  const double c = std::abs(static_cast<double>(a.CGear[2]));
  const double r = std::abs(static_cast<double>(a.RGear[2]));
  const Divisors byTravel = {{"the loaded weight term", travel}};
  Deliver(centreMax, byTravel, [&] { return f * g * c * w / (c + r); });
  Deliver(mainMax, byTravel, [&] { return f * 2 * g * r * w / (c + r); });
  Deliver(centreMin, a.MGImpact[0] / 8.0);
  Deliver(mainMin, a.CGImpact[0] / 8.0);
}

}  // namespace

void RunRecalculation(const RecalcOptions& options, editor::Tabs& tabs, frmCalc& calc) {
  Recalculation(options, tabs, calc).Run();
}

}  // namespace recalc
