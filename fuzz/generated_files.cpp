#include "generated_files.h"

#include "air/format/aircraft.h"
#include "air/format/fs6_records.h"
#include "air/format/fs6_stream.h"
#include "support/fs5_fixture.h"
#include "support/fs6_file.h"
#include "support/wexo_file.h"

namespace fuzz {
namespace {

using namespace testing_support;

// Every record of the catalogue the version has, as the writer makes it of a document with every presence
// flag set and the checked values in range.
std::vector<uint8_t> EveryRecord(int version) {
  air::Aircraft a;
  a.Version = version;
  // An FS95 file holds none of the records that make a file FS98.
  for (const air::Fs6Record& r : air::Fs6Catalogue())
    if (r.flag != nullptr) a.*(r.flag) = version == air::kVersionFs98 || !r.makesFs98;
  a.CraftName = std::string("Every record\0", 13);
  a.Description = "All the records of the catalogue";
  a.PnlCode = 50;
  a.Canard = 1;
  a.ShaftHP = 150;
  a.N1thrustMax = 2000;
  a.WingSpan = 360;
  a.WingMChord = 60;
  a.Rec1101_32[9] = 183;
  a.Rec1101_32[11] = 100;
  return air::WriteFs6Records(a);
}

}  // namespace

std::vector<GeneratedFile> GeneratedFiles() {
  std::vector<GeneratedFile> files = {
      {"fs95-minimal", MinimalFs95().bytes()},
      {"fs95-turbine", MinimalFs95(50).i16(0x0311, 2).bytes()},
      {"fs95-panel72", MinimalFs95(72).bytes()},
      {"fs95-every-record", EveryRecord(air::kVersionFs95)},
      {"fs98-typical", TypicalFs98().bytes()},
      {"fs98-autopilot", TypicalFs98()
                             .i16(0x1200, 1)
                             .dwords(0x0317, {1, 1, 500 * 65536, 1})
                             .dwords(0x0335, {1, 1, 1})
                             .i32(0x0334, 1)
                             .bytes()},
      {"fs98-every-record", EveryRecord(air::kVersionFs98)},
      {"wexo", WexoFile().bytes()},
      {"wexo-three-entries", WexoFile(3).bytes()},
      {"wexo-no-entries", WexoFile(0).bytes()},
      {"wexo-without-tail", WexoFile().tplFlag(-1).bytes()},
      {"wexo-odd-second-block", WexoFile().extra({1, 2, 3}, 77).extraLength(5).bytes()},
  };
  WexoFile jet;
  jet.word(47, 1).word(49, 2500).perfLine(0, "Cruise 420 kts");
  files.push_back({"wexo-jet", jet.bytes()});
  for (int version : {49, 50, 51}) {
    for (int16_t panel : {48, 49, 50}) {
      files.push_back({"fs5-" + std::to_string(version) + "-panel" + std::to_string(panel),
                       Fs5Fixture(version, panel).bytes()});
    }
  }
  // Sections 3 and 4 flagged: written without them.
  Fs5Fixture flagged(51);
  flagged.file.entry(2, 0x0301, flagged.sectStart[2], 1).entry(3, 0x0401, flagged.sectStart[3], 1);
  files.push_back({"fs5-flagged-sections", flagged.bytes()});
  return files;
}

}  // namespace fuzz
