// The report body of FS5 files: the engine template follows the engine type, and there are no
// sections 14 and 12.
#include "report/fs5_layout.h"

namespace report {
namespace {

constexpr Section kBody[] = {
    {"Section 00 - Identification", fs5::kIdentification},
    {"Section 01 - Reference Files", fs5::kReferenceFiles},
    {"Section 02 - Colours", fs5::kColours},
    {"Section 03 - Configuration", fs5::kConfiguration},
    {"Section 10 - Primary Aerodynamics", fs5::kPrimaryAerodynamics},
    {"Section 11 - Secondary Aerodynamics", fs5::kSecondaryAerodynamics},
    {"Section 04 - Airframe Dynamics Template", fs5::kAirframeTemplate},
    {"Section 05 - Reciprocating Engine Template", fs5::kReciprocatingTemplate, EngineTypeIs(0)},
    {"Section 06 - Turbine Engine Template", fs5::kTurbineTemplate, EngineTypeIs(1)},
};

}  // namespace

Body Fs5Body() {
  return kBody;
}

}  // namespace report
