// The part of the primary aerodynamics that FS6 record 1000 and the FS5 aerodynamics block hold at the
// same offsets: panel code to wing mean chord (bytes 0 to 97). Past the chord the two layouts part ways
// (FS6 holds the wing area in 32 bits, FS5 in 16), so each declares the rest itself.
#pragma once

#include "air/format/aircraft.h"

namespace air {

// `afterPanelCode` runs right after the panel code, where each layout checks or derives from it.
template <class Io, class AfterPanelCode>
void PrimaryAeroHead(Io& io, Aircraft& a, AfterPanelCode&& afterPanelCode) {
  io.i16(0, a.PnlCode);
  afterPanelCode();
  io.i16s(2, a.Rec1000a);
  io.i32(8, a.RollMOI);
  io.i32(12, a.RollDamper);
  io.i32(16, a.PitchMOI);
  io.i32(20, a.YawMOI);
  io.i16(24, a.CdZeroLift);
  io.i16(26, a.DragScalar);
  io.i16(28, a.CdFlaps);
  io.i16(30, a.CdGear);
  io.i16(32, a.CdInduced);
  io.i16(34, a.CdSpoiler);
  io.i16s(36, a.Rec1000b);
  io.i16s(42, a.Rec1000c);
  io.i16(48, a.StallClean);
  io.i16(50, a.StallDirty);
  io.i32(52, a.MGLW);
  io.i32(56, a.MGTOW);
  io.i16(60, a.Rec1000d);
  io.i16s(62, a.Rec1000e);
  io.i32(68, a.ZFW);
  io.i16(72, a.GearType);
  io.i16(74, a.Winglets);
  io.i16(76, a.StabArea);
  io.i16(78, a.Canard);
  io.check(a.Canard, 0, 2, 6125);
  io.i16(80, a.StabMOI);
  io.i16(82, a.StabLocn);
  io.i16(84, a.StabSpan);
  io.i16(86, a.TailArea);
  io.i16(88, a.TailMOI);
  io.i16(90, a.TailLocn);
  io.i16(92, a.WingSweep);
  io.i16(94, a.WingLocn);
  io.i16(96, a.WingMChord);
}

}  // namespace air
