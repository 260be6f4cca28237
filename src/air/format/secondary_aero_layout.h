// The parts of the secondary aerodynamics that FS6 record 1100 and the FS5 secondary block hold in the
// same arrangement: the locations, and the scrape points after the gear impacts. Before and between
// them the two layouts part ways (FS5 holds the 32-bit fields as 16-bit copies), so each declares the
// rest itself.
#pragma once

#include "air/format/aircraft.h"

namespace air {

// The fuel tank, other, engine and gear locations: nine triples from `at`.
template <class Io>
void Locations(Io& io, Aircraft& a, int64_t at) {
  io.i16s(at, a.FuelMainLoc);
  io.i16s(at + 6, a.FuelAuxLoc);
  io.i16s(at + 12, a.OtherLoc);
  io.i16s(at + 18, a.Eng1Loc);
  io.i16s(at + 24, a.Eng2Loc);
  io.i16s(at + 30, a.Eng3Loc);
  io.i16s(at + 36, a.Eng4Loc);
  io.i16s(at + 42, a.RGear);
  io.i16s(at + 48, a.CGear);
}

// Rec1169, the tail, nose and wing scrape points and Rec1173, from `at`.
template <class Io>
void ScrapePoints(Io& io, Aircraft& a, int64_t at) {
  io.i16(at, a.Rec1169);
  io.i16s(at + 2, a.TailScrape);
  io.i16s(at + 8, a.NoseScrape);
  io.i16s(at + 14, a.WingScrape);
  io.i16s(at + 20, a.Rec1173);
}

}  // namespace air
