// The aircraft's aerodynamic geometry: the wing's aspect ratio, chord and area from one another, the
// geometric stability terms that the design scalars relate stored coefficients to, and the
// induced-drag conversions. Each formula is written here once; the precision a caller computes in
// (single or double, the order of a scaling) is part of its call, since the readers, the Airframe page
// and the recalculation each keep their own and their results differ in the last unit.
#pragma once

#include <cstdint>

#include "air/format/aircraft.h"
#include "air/format/convert.h"
#include "air/format/single_precision.h"

namespace air::aero {

// A value carried on in double precision, from either number type the formulas take.
inline double Wide(double v) {
  return v;
}
inline double Wide(Single v) {
  return v.wide();
}

// ---------------------------------------------------------------------------------------------------
// Wing geometry. Spans and chords are inches, areas square feet, aspect ratios times 100.

// Span over chord; a chord of 0 gives no ratio and 0 is held.
inline int16_t AspectFromChord(int16_t span, int16_t chord) {
  if (chord == 0) return 0;
  return RoundHalfEven<int16_t>(static_cast<double>(span) / chord * 100);
}

// Span squared over area, per 144 (square inches to square feet); an area of 0 gives no ratio and 0
// is held.
inline int16_t AspectFromArea(int16_t span, int32_t area) {
  if (area == 0) return 0;
  return RoundHalfEven<int16_t>(static_cast<double>(span) * span / area / 144 * 100);
}

// Span over aspect ratio, formed in N (Single or double); the aspect ratio is not 0.
template <class N>
int16_t MeanChord(int16_t span, int16_t aspect) {
  return RoundHalfEven<int16_t>(Wide(N(span) / aspect * 100));
}

// Where the area's scaling to square feet comes: after the hundredths of the aspect ratio (the
// Airframe page's chord and area action) or before them (the WEXO reader). The two round apart for
// some tens of thousands of the span and aspect pairs, so each keeps its own.
enum class AreaSteps { kHundredthsFirst, kSquareFeetFirst };

// Span squared over aspect ratio, in square feet; the aspect ratio is not 0.
inline int32_t WingArea(int16_t span, int16_t aspect, AreaSteps steps) {
  const double perAspect = static_cast<double>(span) * span / aspect;
  return RoundHalfEven<int32_t>(steps == AreaSteps::kHundredthsFirst ? perAspect * 100 / 144
                                                                     : perAspect / 144 * 100);
}

// ---------------------------------------------------------------------------------------------------
// Arms, in single precision: the wing's sweep and the stabiliser's and the tail's fore/aft distance
// from the centre of gravity, over the span or the mean chord (which are not 0).

inline Single SweepArm(const Aircraft& a) {
  return Single(a.WingSweep - a.Rec1000a[1]) / a.WingSpan;
}
inline Single StabiliserArm(const Aircraft& a) {
  return Single(a.Rec1000a[2] - a.StabLocn) / a.WingMChord;
}
inline Single TailArm(const Aircraft& a) {
  return Single(a.Rec1000a[2] - a.TailLocn) / a.WingSpan;
}

// The four geometric stability terms: what each stored coefficient would be with a design scalar of
// 1. A design scalar is the stored value over its term, in thousandths; a recalculated value is the
// term times the scalar.

// Dihedral (field 1108's first value), in single precision; the span is not 0.
inline Single DihedralTerm(const Aircraft& a) {
  return Single(a.Rec1108[2]) - Single(a.WingSweep) / a.WingSpan * a.Rec1148[0] + Single(a.Dihedral) / 6;
}

// Roll (field 1116); the span and the wing area are not 0.
inline double RollTerm(const Aircraft& a) {
  const double span2 = static_cast<double>(a.WingSpan) * a.WingSpan;
  const double stabSpan2 = static_cast<double>(a.StabSpan) * a.StabSpan;
  return a.Rec1117[1] - SweepArm(a).wide() * a.Rec1152[0] +
         static_cast<double>(a.StabArea) / a.WingArea * stabSpan2 / span2 * a.Rec1117[0];
}

// Pitch (field 1127) is kPitchGain times this; the mean chord is not 0. The gain is applied after the
// scalar where a value is recalculated, and to the term where a scalar is derived.
inline constexpr double kPitchGain = 1.1;
inline double PitchArmLift(const Aircraft& a) {
  return StabiliserArm(a).wide() * a.Rec1104;
}

// Yaw (field 1144); the span is not 0.
inline double YawTerm(const Aircraft& a) {
  return a.Rec1143[2] - TailArm(a).wide() * a.Rec1152[1];
}

// ---------------------------------------------------------------------------------------------------
// Induced drag.

// FS98's induced-drag factor (Rec1000g) as a codec of the coefficient, for a wing of the given aspect
// ratio (not 0): the factor is the coefficient times 27800 over the aspect ratio.
struct InducedDragFactor {
  int16_t aspect = 100;
  double value(int64_t stored) const { return static_cast<double>(stored) * aspect / 100 / 27800; }
  template <class S>
  S stored(double coefficient) const {
    return RoundHalfEven<S>(coefficient * 27800 * 100 / aspect);
  }
};

// The factor the recalculation derives from the wing's area and span (not 0) in place of its aspect
// ratio, with 27816 in place of 27800.
inline double InducedDragFactorOfWing(double coefficient, int32_t area, int16_t span) {
  return coefficient * 27816 * area * 144 / (static_cast<double>(span) * span);
}

}  // namespace air::aero
