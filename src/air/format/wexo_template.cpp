#include "air/format/wexo_template.h"

#include <string>

#include "air/format/aerodynamics.h"
#include "air/format/codecs.h"
#include "air/format/convert.h"

namespace air {
namespace {

using Template = I16s<kWexoTemplateWords>;

int16_t Pattern(int64_t v) {
  return static_cast<int16_t>(static_cast<uint16_t>(v & 0xFFFF));
}

// A 32-bit stored form in two words: the low word first.
int32_t WordPair(const Template& t, std::size_t at) {
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint16_t>(t[at])) |
                              (static_cast<uint32_t>(static_cast<uint16_t>(t[at + 1])) << 16));
}

// A field is held in one template word, or in a pair of them, through a codec.
class Unpacker {
 public:
  explicit Unpacker(const Template& t) : t_(t) {}
  template <class F, class Codec>
  void word(std::size_t at, F& f, const Codec& codec) {
    f = codec::Decode<F>(codec, t_[at]);
  }
  template <class F, class Codec>
  void wordPair(std::size_t at, F& f, const Codec& codec) {
    f = codec::Decode<F>(codec, WordPair(t_, at));
  }
  // A text line of two characters per word: the low byte first.
  template <std::size_t N>
  void line(std::size_t at, FixedText<N>& f) {
    std::string s(N, ' ');
    for (std::size_t i = 0; i < N; ++i) {
      const auto w = static_cast<uint16_t>(t_[at + i / 2]);
      s[i] = static_cast<char>(i % 2 == 0 ? w & 0xFF : w >> 8);
    }
    f = s;
  }
  template <class Fn>
  void afterRead(Fn&& fn) {
    fn();
  }

 private:
  const Template& t_;
};

// A word whose field still holds the value the word unpacks to is kept as it is.
class Packer {
 public:
  explicit Packer(Template& t) : t_(t) {}
  template <class F, class Codec>
  void word(std::size_t at, const F& f, const Codec& codec) {
    if (codec::Decode<F>(codec, t_[at]) != f) t_[at] = codec::Encode<int16_t>(codec, f);
  }
  template <class F, class Codec>
  void wordPair(std::size_t at, const F& f, const Codec& codec) {
    if (codec::Decode<F>(codec, WordPair(t_, at)) == f) return;
    const int32_t stored = codec::Encode<int32_t>(codec, f);
    t_[at] = Pattern(stored);
    t_[at + 1] = static_cast<int16_t>(stored >> 16);
  }
  template <std::size_t N>
  void line(std::size_t at, const FixedText<N>& f) {
    const std::string& s = f.str();
    for (std::size_t i = 0; i + 1 < N; i += 2) {
      const auto low = static_cast<unsigned char>(s[i]);
      const auto high = static_cast<unsigned char>(s[i + 1]);
      t_[at + i / 2] = Pattern(high * 256 + low);
    }
  }
  template <class Fn>
  void afterRead(Fn&&) {}

 private:
  Template& t_;
};

template <class Io, class F, std::size_t N, class Codec>
void Words(Io& io, std::size_t at, std::array<F, N>& f, const Codec& codec) {
  for (std::size_t i = 0; i < N; ++i) io.word(at + i, f[i], codec);
}

// An engine location: right/left and up/down as they are, fore/aft negated.
template <class Io>
void EngineLocation(Io& io, std::size_t at, I16s<3>& loc) {
  io.word(at, loc[0], codec::Whole{});
  io.word(at + 1, loc[1], codec::Whole{});
  io.word(at + 2, loc[2], codec::Negated{});
}

void DeriveWingChordAndArea(Aircraft& a) {
  // Without an aspect ratio there is no chord or area to derive; both are held as 0.
  if (a.WingAspect == 0) {
    a.WingMChord = 0;
    a.WingArea = 0;
    return;
  }
  a.WingMChord = aero::MeanChord<double>(a.WingSpan, a.WingAspect);
  a.WingArea = aero::WingArea(a.WingSpan, a.WingAspect, aero::AreaSteps::kSquareFeetFirst);
}

// The template, in the order in which reading fills the document (the derived values need the words
// before them, and the engine words the engine type).
template <class Io>
void TemplateLayout(Io& io, Aircraft& a) {
  constexpr codec::Whole asIs;
  constexpr codec::Negated neg;
  constexpr codec::ClampedUnsignedWord total;
  constexpr codec::Thousandths thousandths{2048};

  for (std::size_t i = 0; i < a.PerfSpec.size(); ++i) io.line(102 + 20 * i, a.PerfSpec[i]);

  Words(io, 86, a.Col, asIs);
  io.word(18, a.WexoTpl18, asIs);
  io.word(19, a.WexoTpl19, asIs);
  io.word(20, a.WexoTpl20, asIs);
  Words(io, 0, a.PilotLoc, asIs);

  io.word(37, a.FuelMainTotal, total);
  io.word(38, a.FuelAuxTotal, total);
  io.afterRead([&] {
    a.FuelTotal = a.FuelMainTotal + a.FuelAuxTotal;
    const auto mainTank = Saturate<int16_t>(DivRoundHalfEven(a.FuelMainTotal, 2));
    const auto auxTank = Saturate<int16_t>(DivRoundHalfEven(a.FuelAuxTotal, 2));
    a.TankCap = {mainTank, mainTank, auxTank, auxTank};
  });

  io.word(47, a.EngineType, asIs);
  io.word(48, a.NumEngines, asIs);
  io.word(39, a.MMO, thousandths);
  io.word(40, a.PnlIndex, asIs);
  io.wordPair(41, a.PitchMOI, asIs);
  io.wordPair(43, a.RollMOI, asIs);
  io.wordPair(45, a.YawMOI, asIs);

  io.word(72, a.CdZeroLift, thousandths);
  io.word(73, a.CdInduced, codec::Thousandths{8192});
  io.word(74, a.CdFlaps, thousandths);
  io.word(75, a.CdSpoiler, thousandths);
  io.word(76, a.CdGear, thousandths);

  io.word(70, a.WexoTpl70, asIs);
  io.word(71, a.WexoTpl71, asIs);
  io.word(79, a.DihedScalar, asIs);
  io.word(80, a.WexoIMpitch, asIs);
  io.word(81, a.WexoIMroll, asIs);
  io.word(82, a.WexoIMyaw, asIs);
  io.word(83, a.FSPitchStab, asIs);
  io.word(84, a.FSRollStab, asIs);
  io.word(85, a.FSYawStab, asIs);
  io.word(68, a.StallClean, asIs);
  io.word(69, a.StallDirty, asIs);
  // The template holds one gross weight; it serves for landing and take-off.
  io.wordPair(33, a.MGLW, asIs);
  io.afterRead([&] { a.MGTOW = a.MGLW; });
  io.wordPair(35, a.ZFW, asIs);
  // GearType holds the gear option index times 256; the template holds the index.
  io.word(32, a.GearType, codec::Divided{256});

  io.word(21, a.WingSpan, asIs);
  io.word(22, a.WingAspect, asIs);
  io.word(23, a.WingLocn, neg);
  io.word(24, a.Dihedral, asIs);
  io.word(26, a.StabLocn, neg);
  io.word(27, a.StabArea, asIs);
  io.word(28, a.StabSpan, asIs);
  io.word(29, a.TailLocn, neg);
  io.word(30, a.TailArea, asIs);
  io.word(31, a.Canard, asIs);
  io.afterRead([&] { DeriveWingChordAndArea(a); });

  io.word(77, a.MomFlap, asIs);
  io.word(78, a.MomGear, asIs);
  Words(io, 3, a.NoseScrape, asIs);
  Words(io, 6, a.TailScrape, asIs);
  Words(io, 9, a.WingScrape, asIs);
  Words(io, 12, a.RGear, asIs);
  Words(io, 15, a.CGear, asIs);
  EngineLocation(io, 56, a.Eng1Loc);
  EngineLocation(io, 59, a.Eng2Loc);
  EngineLocation(io, 62, a.Eng3Loc);
  EngineLocation(io, 65, a.Eng4Loc);

  // The engine words mean what the engine type says; for other types they are carried unread.
  if (a.EngineType == 0) {
    io.word(49, a.ShaftHP, asIs);
    io.word(50, a.PropDiam, asIs);
    io.word(52, a.HighRPM, asIs);
    io.word(53, a.ROTempScal, asIs);
    io.word(54, a.ROPressScal, asIs);
    io.word(55, a.EGTscalar, asIs);
  } else if (a.EngineType == 1) {
    io.word(49, a.N1thrustMax, asIs);
    io.word(51, a.N1SpecFC, asIs);
    io.word(52, a.N1TempScalar, asIs);
    io.word(53, a.OilPressScal, asIs);
    io.word(54, a.OilPressLimit1, asIs);
  }
}

}  // namespace

void UnpackTemplate(Aircraft& a) {
  Unpacker io(a.WexoTpl);
  TemplateLayout(io, a);
}

void PackTemplate(Aircraft& a) {
  Packer io(a.WexoTpl);
  TemplateLayout(io, a);
}

}  // namespace air
