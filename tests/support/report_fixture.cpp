#include "support/report_fixture.h"

#include <cstdint>

#include "editor/modal_forms.h"
#include "report/report.h"

namespace testing_support {
namespace {

template <std::size_t N>
void Fill(air::I16s<N>& table, int first) {
  for (std::size_t e = 0; e < N; ++e) table[e] = static_cast<int16_t>(first + static_cast<int>(e));
}

}  // namespace

ReportBoxes::ReportBoxes() {
  registry.add(calc_);
  const std::string prefix = std::string(report::kCalcForm) + ".";
  for (const std::string& name : report::Report::BoxNames()) {
    const bool onCalc = name.rfind(prefix, 0) == 0;
    editor::TextBox& b = boxes_.emplace_back(onCalc ? name.substr(prefix.size()) : name);
    b.setText("[" + name + "]");
    if (onCalc) calc_.place(b, {});
    registry.add(b);
  }
  box("txtDescription").setText("[txtDescription]\r\nits second line");
}

editor::TextBox& ReportBoxes::box(const std::string& name) {
  const std::string prefix = std::string(report::kCalcForm) + ".";
  const std::string own = name.rfind(prefix, 0) == 0 ? name.substr(prefix.size()) : name;
  return static_cast<editor::TextBox&>(*registry.find(own));
}

air::Aircraft ReportAircraft(int version, int engineType) {
  air::Aircraft a;
  a.Version = version;
  a.EngineType = static_cast<uint8_t>(engineType);
  a.SimpleModel = std::string("Simple model\0old", 16);
  a.Rec1300Text = std::string("Ref 1300\0old", 12);
  a.Opt0105 = 105;
  for (std::size_t e = 0; e < a.Col.size(); ++e) a.Col[e] = static_cast<int16_t>(static_cast<int>(e) - 8);
  a.RevThrust = 8192;  // 50%
  a.LandMe = 314;
  a.FlapNotches = 315;
  a.AutoPilot = 3171;
  a.ApVsHold = 3172;
  a.ApAutoThrottle = 3174;
  a.FlapFit = 318;
  a.Opt0319 = 319;
  a.MixType = 321;
  a.Opt0322 = 322;
  a.Opt0323 = 323;
  a.Opt0324 = 324;
  a.Opt0325 = 3251;
  a.Rec0325b = 3252;
  a.SpoilerFit = 327;
  a.WheelSteer = 328;
  a.Opt0329 = {3291, 3292, 3293};
  a.PropAuto = 330;
  a.Opt0331 = 331;
  a.WheelBrake = 332;
  a.Opt0333 = {3331, 3332};
  a.Nav2 = 334;
  a.SelNav = {3351, 3352};
  a.SelNavOmi = 3353;
  a.WexoTpl18 = 3007;
  a.WexoTpl19 = 3008;
  a.WexoTpl20 = 3009;

  a.PnlCode = 1001;
  a.Rec1000a = {1002, 1003, 1004};
  a.DragScalar = 1010;
  a.StallClean = 1021;
  a.StallDirty = 1022;
  a.Rec1000d = 1025;
  a.GearType = 257;  // 1.003906
  a.Winglets = 1031;
  a.Canard = 1033;
  a.WingSweep = 1040;
  a.WingLocn = 1041;
  a.WingMChord = 1042;
  a.WingOther = 1045;

  Fill(a.TableA01, 100);
  Fill(a.TableA02, 200);
  Fill(a.TableA03, 300);
  Fill(a.TableA04, 400);
  Fill(a.TableA05, 500);
  Fill(a.TableA06, 600);
  Fill(a.TableA07, 700);
  Fill(a.TableA08, 800);
  Fill(a.TableA09, 900);
  Fill(a.TableA10, 1000);
  Fill(a.TableA11, 1100);
  Fill(a.TableA12, 1200);
  Fill(a.TableA13, 1300);
  Fill(a.TableA14, 1400);
  Fill(a.TableA15, 1500);
  Fill(a.TableA16, 1600);
  Fill(a.TableA17, 1700);
  Fill(a.TableA18, 1800);
  Fill(a.TableA19, 1900);
  Fill(a.TableA20, 2000);
  Fill(a.TableA21, 2100);
  Fill(a.TableA22, 2200);
  Fill(a.TableA23, 2300);
  Fill(a.TableA24, 2400);
  Fill(a.TableA25, 2500);
  Fill(a.TableA25a, 2530);
  Fill(a.TableA25c, 2570);
  Fill(a.TableA26, 2600);
  Fill(a.TableA27, 2700);
  Fill(a.TableA28, 2800);
  Fill(a.TableA29, 2900);
  Fill(a.TableA30, 3000);
  Fill(a.TableA31, 3100);
  Fill(a.TableA32, 3200);
  Fill(a.TableA33, 3300);
  Fill(a.TableA34, 3400);
  Fill(a.TableA34a, 3450);
  Fill(a.TableA35, 3500);
  Fill(a.TableA36, 3600);
  Fill(a.TableA37, 3700);

  a.Rs0500_19 = {5191, 5192, 5193, 5194};
  a.Rs0500_27 = 5027;
  Fill(a.TableR01, 100);
  Fill(a.TableR02, -8);  // 65528 to 65535, then 0 to 8
  Fill(a.TableR03, 300);
  Fill(a.TableR04, 400);
  Fill(a.TableR05, 500);
  for (std::size_t r = 0; r < 9; ++r)
    for (std::size_t e = 0; e < 9; ++e) {
      const auto k = static_cast<int>(9 * r + e);
      a.Tab0503[r][e] = static_cast<int16_t>(600 + k);
      a.Tab0504[r][e] = static_cast<int16_t>(-(k + 1));  // 65535 down to 65455
    }
  a.Rec0600_98[20] = 623;
  Fill(a.TableJ01, 100);
  Fill(a.TableJ02, 200);
  Fill(a.TableJ03, 300);
  Fill(a.TableJ04, 400);
  Fill(a.TableJ05, 500);
  for (std::size_t e = 0; e < a.TableJ06.size(); ++e)
    a.TableJ06[e] = static_cast<int16_t>(-static_cast<int>(e));

  Fill(a.Rec1200, 1);     // entry n holds n
  Fill(a.Rec1201, 2001);  // entry n holds 2000 + n
  a.YawDamper = 1202;
  return a;
}

void SetEveryFlag(air::Aircraft& a) {
  air::VisitFields(
      a, [](const char*, auto&) {}, [](const char*, bool& flag) { flag = true; });
}

}  // namespace testing_support
