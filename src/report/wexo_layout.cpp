// The report body of WEXO files: the lines of the FS5 body, "#na#" wherever no box or field of this
// layout fills them, and no tables.
#include "report/fs5_layout.h"

namespace report {
namespace {

using A = air::Aircraft;
using D = Derivation;

// clang-format off
// The performance text is eight boxes: one value over eight physical lines.
constexpr Edit kIdentification[] = {
    Kept("0001"), Kept("0002"), Shows("0003", BoxLines("txtPerfSpec", 8)),
};

constexpr Edit kReferenceFiles[] = {
    Kept("0100"),
};

constexpr Edit kConfiguration[] = {
    Shows("0300g", Doc<&A::WexoTpl18>()), Shows("0300h", Doc<&A::WexoTpl19>()),
    Shows("0300i", Doc<&A::WexoTpl20>()),
    KeptThrough("0301a", "0301c"), KeptThrough("0302a", "0302d"), Kept("0310"), Kept("0311"), Kept("0316"),
};

constexpr Edit kPrimaryAerodynamics[] = {
    Kept("1001"), Kept("1005"),
    Relabel("1007", "Pitch MoI:      "), KeptThrough("1007", "1009"), KeptThrough("1011", "1014"),
    KeptThrough("1021", "1024"), KeptThrough("1029", "1033"), KeptThrough("1035", "1037"), Kept("1039"),
    KeptThrough("1041", "1044"), Kept("1046"), Kept("1050"), KeptThrough("1053", "1055"),
};

// Nothing here reads the record 1100 window.
constexpr Edit kSecondaryAerodynamics[] = {
    Kept("1130"), Kept("1131"), KeptThrough("1159a", "1164c"), KeptThrough("1170a", "1172c"),
};

constexpr Row kAirframeTemplate[] = {
    Line("0400", "Tables Not Avail. ", kNa),
};

constexpr Row kNoRecipTables[] = {Line("05xx", "Recip Tables n/a.", kNa)};
constexpr Edit kReciprocatingTemplate[] = {
    KeptThrough("0500-01", "0500-02"), Kept("0500-08"), Kept("0500-16"), KeptThrough("0500-18", "0500-19"),
    Shows("0500-27", Doc<&A::Rs0500_27>()),
    After("0500-29", kNoRecipTables),
};

constexpr Row kNoTurbineTables[] = {Line("06xx", "Turbine Tables n/a", kNa)};
constexpr Edit kTurbineTemplate[] = {
    KeptThrough("0600-01", "0600-02"),
    Shows("0600-20", Box("txtN1thrustMax")), Shows("0600-21", Box("txtN1TempScalar")),
    Shows("0600-22", Box("txtN1SpecFC")),
    After("0600-22", kNoTurbineTables),
};

// Section 09 has no lines of its own: its title is followed at once by the title of section 10.
constexpr Section kBody[] = {
    {fs6::title::kIdentification, kDerived<fs5::kIdentification, D::kNaLinesKeptLoops, kIdentification>},
    {fs6::title::kReferenceFiles, kDerived<fs5::kReferenceFiles, D::kNaLinesKeptLoops, kReferenceFiles>},
    {fs6::title::kColours, kDerived<fs5::kColours, D::kNaLinesKeptLoops>},
    {fs6::title::kConfiguration, kDerived<fs5::kConfiguration, D::kNaLinesKeptLoops, kConfiguration>},
    {"Section 09 - WEXO Aerodynamics", {}},
    {fs6::title::kPrimaryAerodynamics,
     kDerived<fs5::kPrimaryAerodynamics, D::kNaLinesKeptLoops, kPrimaryAerodynamics>},
    {fs6::title::kSecondaryAerodynamics,
     kDerived<fs5::kSecondaryAerodynamics, D::kNaLinesKeptLoops, kSecondaryAerodynamics>},
    {fs6::title::kAirframeTemplate, kAirframeTemplate},
    {fs6::title::kReciprocatingTemplate,
     kDerived<fs5::kReciprocatingTemplate, D::kNaLines, kReciprocatingTemplate>, EngineTypeIs(0)},
    {fs6::title::kTurbineTemplate, kDerived<fs5::kTurbineTemplate, D::kNaLines, kTurbineTemplate>,
     EngineTypeIs(1)},
};
// clang-format on

}  // namespace

Body WexoBody() {
  return kBody;
}

}  // namespace report
