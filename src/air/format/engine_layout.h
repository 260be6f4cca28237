// The engine values that FS6 records 0500 and 0600 (FS95 form) and the FS5 engine blocks hold at the
// same offsets; each layout declares what follows itself.
#pragma once

#include "air/format/aircraft.h"

namespace air {

// Reciprocating engine, offsets 0 to 35 (oil pressure scalar to propeller diameter). `afterShaftHP`
// runs right after the shaft horsepower, where the FS6 reader checks it.
template <class Io, class AfterShaftHP>
void ReciprocatingHead(Io& io, Aircraft& a, AfterShaftHP&& afterShaftHP) {
  io.i16(0, a.ROPressScal);
  io.i16(2, a.ROTempScal);
  io.i16s(4, a.Rs0500_3);
  io.i16(14, a.HighRPM);
  io.i16s(16, a.Rs0500_9);
  io.i16(30, a.ShaftHP);
  afterShaftHP();
  io.i16(32, a.Rs0500_17);
  io.i16(34, a.PropDiam);
}

// Exhaust gas temperature scalar and the seven values after it, at `at` (36, or 44 in FS98 files).
template <class Io>
void ReciprocatingTail(Io& io, Aircraft& a, int64_t at) {
  io.i16(at, a.EGTscalar);
  io.i16s(at + 2, a.Rs0500_21);
}

// Turbine engine, offsets 0 to 37 (oil pressure scalar to flame-out altitude).
template <class Io>
void TurbineHead(Io& io, Aircraft& a) {
  io.i16(0, a.OilPressScal);
  io.i16(2, a.OilPressLimit1);
  io.i16(4, a.OilPressLimit2);
  io.i16(6, a.Rec0600d);
  io.i16(8, a.OilTempUnit);
  io.i16(10, a.N2warmup);
  io.i16(12, a.N2spool);
  io.i16(14, a.N1spool);
  io.i16(16, a.Rec0600i);
  io.i16(18, a.OilPGaugeScale);
  io.i16(20, a.Rec0600k);
  io.i16(22, a.N2fuel);
  io.i16s(24, a.Rec0600m);
  io.i16(36, a.N2flameout);
}

}  // namespace air
