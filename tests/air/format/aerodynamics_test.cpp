// The wing geometry, the geometric stability terms and the induced-drag conversions, each on its own
// and in the precision each caller asks for.
#include "air/format/aerodynamics.h"

#include <gtest/gtest.h>

namespace air::aero {
namespace {

struct Case {
  const char* what;
  int64_t got;
  int64_t expected;
};

TEST(Aerodynamics, WingGeometryInTheCallersPrecision) {
  const Case cases[] = {
      {"aspect from chord", AspectFromChord(400, 50), 800},
      {"aspect from chord, halves to even", AspectFromChord(1, 8), 12},
      {"no chord, no aspect", AspectFromChord(400, 0), 0},
      {"aspect from area", AspectFromArea(432, 162), 800},
      {"aspect held at the field's bound", AspectFromArea(32767, 1), 32767},
      {"no area, no aspect", AspectFromArea(432, 0), 0},
      {"chord from aspect", MeanChord<double>(400, 800), 50},
      // The same pair rounds apart in single and in double precision.
      {"chord in single precision", MeanChord<Single>(-32763, -8040), 407},
      {"chord in double precision", MeanChord<double>(-32763, -8040), 408},
      {"area from aspect", WingArea(432, 800, AreaSteps::kHundredthsFirst), 162},
      // The same pair rounds apart with the scaling to square feet before or after the hundredths.
      {"area, hundredths first", WingArea(-32766, 50, AreaSteps::kHundredthsFirst), 14911260},
      {"area, square feet first", WingArea(-32766, 50, AreaSteps::kSquareFeetFirst), 14911261},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

TEST(Aerodynamics, GeometricStabilityTerms) {
  Aircraft a;
  a.WingSpan = 100;
  a.WingArea = 100;
  a.WingMChord = 50;
  a.WingSweep = 50;
  a.Rec1000a[1] = 10;  // sweep arm (50 - 10) / 100 = 0.4
  a.Rec1000a[2] = 20;
  a.StabLocn = -180;  // stabiliser arm (20 + 180) / 50 = 4
  a.TailLocn = -130;  // tail arm (20 + 130) / 100 = 1.5
  a.StabArea = 20;
  a.StabSpan = 50;
  a.Dihedral = 60;
  a.Rec1108[2] = 100;
  a.Rec1148[0] = 20;
  a.Rec1117 = {400, 500};
  a.Rec1152 = {200, 100};
  a.Rec1104 = 300;
  a.Rec1143[2] = 1000;

  // The arms are single-precision quotients.
  EXPECT_EQ(SweepArm(a).wide(), static_cast<double>(0.4f));
  EXPECT_DOUBLE_EQ(StabiliserArm(a).wide(), 4);
  EXPECT_DOUBLE_EQ(TailArm(a).wide(), 1.5);
  // 100 - 50 / 100 * 20 + 60 / 6
  EXPECT_DOUBLE_EQ(DihedralTerm(a).wide(), 100);
  // 500 - 0.4 * 200 + 20 / 100 * 50^2 / 100^2 * 400
  EXPECT_NEAR(RollTerm(a), 440, 1e-5);
  EXPECT_NEAR(PitchArmLift(a) * kPitchGain, 1320, 1e-4);
  // 1000 - 1.5 * 100
  EXPECT_DOUBLE_EQ(YawTerm(a), 850);
}

TEST(Aerodynamics, InducedDragFactor) {
  const InducedDragFactor ofAspect8{800};
  // 0.5 x 27800 / 8 = 1737.5, halves to even.
  EXPECT_EQ(ofAspect8.stored<int32_t>(0.5), 1738);
  EXPECT_DOUBLE_EQ(ofAspect8.value(1738), 1738 * 8 / 27800.0);
  EXPECT_EQ(InducedDragFactor{-800}.stored<int32_t>(0.5), -1738);
  // The same wing by area and span, aspect 8: 0.5 x 27816 / 8.
  EXPECT_DOUBLE_EQ(InducedDragFactorOfWing(0.5, 162, 432), 0.5 * 27816 / 8);
}

}  // namespace
}  // namespace air::aero
