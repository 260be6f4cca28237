// The report body of FS95 and FS98 files.
#include "report/fs6_layout.h"

namespace report {
namespace {

using A = air::Aircraft;

constexpr Section kBody[] = {
    {"Section 00 - Identification", fs6::kIdentification},
    {"Section 01 - Reference Files", fs6::kReferenceFiles},
    {"Section 02 - Colours", fs6::kColours},
    {"Section 03 - Configuration", fs6::kConfiguration},
    {"Section 10 - Primary Aerodynamics", fs6::kPrimaryAerodynamics},
    {"Section 11 - Secondary Aerodynamics", fs6::kSecondaryAerodynamics},
    {"Section 04 - Airframe Dynamics Template", fs6::kAirframeTemplate},
    // The engine templates: each section whole or not at all.
    {"Section 05 - Reciprocating Engine Template", fs6::kReciprocatingTemplate, Has(&A::Has0500)},
    {"Section 06 - Turbine Engine Template", fs6::kTurbineTemplate, Has(&A::Has0600)},
    {"Section 14 - TurboProp Dynamics", fs6::kTurboProp},
    {"Section 12 - Autopilot Dynamics", fs6::kAutopilot},
};

}  // namespace

Body Fs6Body() {
  return kBody;
}

}  // namespace report
