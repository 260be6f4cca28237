// The report body of FS5 files: the engine template follows the engine type, and there are no
// sections 14 and 12.
#include "report/fs5_layout.h"

namespace report {
namespace {

constexpr Section kBody[] = {
    {fs6::title::kIdentification, fs5::kIdentification},
    {fs6::title::kReferenceFiles, fs5::kReferenceFiles},
    {fs6::title::kColours, fs5::kColours},
    {fs6::title::kConfiguration, fs5::kConfiguration},
    {fs6::title::kPrimaryAerodynamics, fs5::kPrimaryAerodynamics},
    {fs6::title::kSecondaryAerodynamics, fs5::kSecondaryAerodynamics},
    {fs6::title::kAirframeTemplate, fs5::kAirframeTemplate},
    {fs6::title::kReciprocatingTemplate, fs5::kReciprocatingTemplate, EngineTypeIs(0)},
    {fs6::title::kTurbineTemplate, fs5::kTurbineTemplate, EngineTypeIs(1)},
};

}  // namespace

Body Fs5Body() {
  return kBody;
}

}  // namespace report
