// The rows of the report body of FS5 files (FS5.0, FS5.0a, FS5.1): the FS95 body with the differences
// below, keyed by code. No line tests a presence flag. The WEXO body is derived from these rows.
#pragma once

#include "report/fs6_layout.h"

namespace report::fs5 {

using A = air::Aircraft;
using D = Derivation;

// clang-format off
inline constexpr Edit kIdentificationEdits[] = {
    NotAvailable("0003"),
};

inline constexpr Edit kReferenceFilesEdits[] = {
    NotAvailable("0101"), NotAvailable("0102"), NotAvailable("0103"),
    Drop("0104"), Drop("0105"), Drop("1300"),
};

// No centre tank: the fuel lines are lettered from "a". Of the options only the Mmo is shown.
inline constexpr Row kAutopilotLine[] = {Line("0317", "Autopilot:      ", kNa)};
inline constexpr Edit kConfigurationEdits[] = {
    Drop("0302a"), Recode("0302b", "0302a"), Recode("0302c", "0302b"), Recode("0302d", "0302c"),
    Recode("0302e", "0302d"), Recode("0302f", "0302e"), Recode("0302g", "0302f"),
    NotAvailable("0314"), NotAvailable("0315"),
    Before("0317a", kAutopilotLine), Drop("0317a"), Drop("0317b"), Drop("0317c"), Drop("0317d"),
    NotAvailable("0318"), NotAvailable("0319"), NotAvailable("0321"), NotAvailable("0322"),
    Drop("0323"), Drop("0324"), Drop("0325a"), Drop("0325b"),
    NotAvailable("0327"), NotAvailable("0328"),
    Drop("0329a"), Drop("0329b"), Drop("0329c"),
    NotAvailable("0330"), NotAvailable("0331"), NotAvailable("0332"), NotAvailable("0333a"),
    NotAvailable("0333b"), NotAvailable("0334"), NotAvailable("0335a"), NotAvailable("0335b"),
    Drop("0335c"),
};

inline constexpr Edit kPrimaryAerodynamicsEdits[] = {
    Relabel("1007", "Pitch MoI:       "),
    Shows("1025", Doc<&A::Rec1000d>()),
    NotAvailable("1047"), NotAvailable("1048"),
    Shows("1050", Box("txtMMO")),
    Shows("1060", Only(kFs50a | kFs51, Box("txt1000j(0)"))),
    Shows("1061", Only(kFs50a | kFs51, Box("txt1000j(1)"))),
};

inline constexpr Edit kSecondaryAerodynamicsEdits[] = {
    Relabel("1110", "?:                "),
    NotAvailable("1128"), NotAvailable("1129"), NotAvailable("1138"), NotAvailable("1139"),
    NotAvailable("1146"), NotAvailable("1147"), NotAvailable("1154"), NotAvailable("1155"),
    Relabel("1152", "Yaw Stab Mom 6:   "),
    Drop("1156a"), Drop("1156b"), Drop("1156c"),
    Recode("1156d", "1156a"), Recode("1156e", "1156b"), Recode("1156f", "1156c"),
    Relabel("1158a", "Other? Loc RL:    "), Relabel("1158b", "Other? Loc UD:    "),
    Relabel("1158c", "Other? Loc FA:    "),
    Relabel("1169", "?:                "),
    Drop("1172d"), Drop("1172e"), Drop("1172f"), Drop("1172g"), Drop("1172h"), Drop("1172i"),
};

// Tables A29 to A32 have no record number: their codes hold an "x" in its place.
inline constexpr Row kFs5OnlyTables[] = {
    Run("04x1-", "A29-", 33, Doc<&A::TableA29>()),
    Run("04x2-", "A30-", 17, Doc<&A::TableA30>()),
    Run("04x3-", "A31-", 25, Doc<&A::TableA31>()),
    Run("04x4-", "A32-", 9, Doc<&A::TableA32>()),
};
inline constexpr Edit kAirframeTemplateEdits[] = {
    Drop("0404"), Shows("0414-", Doc<&A::TableA08>()),
    Drop("0455-"), Drop("0456"), Drop("0459-"), Drop("0460"),
    After("0462-", kFs5OnlyTables),
    Drop("0463-"), Drop("0464-"), Drop("0464"), Drop("0465-"),
    Drop("0470-"), Drop("0471-"), Drop("0472-"), Drop("0473"),
};

// Without the four "0500-19" lines of FS98 the lines after "0500-18" are numbered on from 19.
inline constexpr Row kTableR01[] = {Run("05x1-", "R01-", 17, Unsigned<&A::TableR01>())};
inline constexpr Row kTablesR04AndR05[] = {
    Run("05x4-", "R04-", 17, Unsigned<&A::TableR04>()),
    Run("05x5-", "R05-", 17, Unsigned<&A::TableR05>()),
};
inline constexpr Edit kReciprocatingTemplateEdits[] = {
    Drop("0500-19a"), Drop("0500-19b"), Drop("0500-19c"), Drop("0500-19d"),
    Recode("0500-20", "0500-19"), Recode("0500-21", "0500-20"), Recode("0500-22", "0500-21"),
    Recode("0500-23", "0500-22"), Recode("0500-24", "0500-23"), Recode("0500-25", "0500-24"),
    Recode("0500-26", "0500-25"), Recode("0500-27", "0500-26"),
    Recode("0500-28", "0500-27"), NotAvailable("0500-28"),
    Recode("0500-29", "0500-28"), NotAvailable("0500-29"),
    Recode("0500-30", "0500-29"), NotAvailable("0500-30"),
    Before("0501-", kTableR01), After("0502-", kTablesR04AndR05),
};

inline constexpr Edit kTurbineTemplateEdits[] = {
    NotAvailable("0600-20"), NotAvailable("0600-21"), NotAvailable("0600-22"), Drop("0600-23"),
};
// clang-format on

inline constexpr auto& kIdentification = kDerived<fs6::kIdentification, D::kFs95Values, kIdentificationEdits>;
inline constexpr auto& kReferenceFiles = kDerived<fs6::kReferenceFiles, D::kFs95Values, kReferenceFilesEdits>;
inline constexpr auto& kColours = kDerived<fs6::kColours, D::kFs95Values>;
inline constexpr auto& kConfiguration = kDerived<fs6::kConfiguration, D::kFs95Values, kConfigurationEdits>;
inline constexpr auto& kPrimaryAerodynamics =
    kDerived<fs6::kPrimaryAerodynamics, D::kFs95Values, kPrimaryAerodynamicsEdits>;
inline constexpr auto& kSecondaryAerodynamics =
    kDerived<fs6::kSecondaryAerodynamics, D::kFs95Values, kSecondaryAerodynamicsEdits>;
inline constexpr auto& kAirframeTemplate =
    kDerived<fs6::kAirframeTemplate, D::kFs95Values, kAirframeTemplateEdits>;
inline constexpr auto& kReciprocatingTemplate =
    kDerived<fs6::kReciprocatingTemplate, D::kFs95Values, kReciprocatingTemplateEdits>;
inline constexpr auto& kTurbineTemplate =
    kDerived<fs6::kTurbineTemplate, D::kFs95Values, kTurbineTemplateEdits>;

}  // namespace report::fs5
