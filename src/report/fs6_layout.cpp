// The report body of FS95 and FS98 files.
#include "report/fs6_layout.h"

namespace report {
namespace {

using A = air::Aircraft;

constexpr Section kBody[] = {
    {fs6::title::kIdentification, fs6::kIdentification},
    {fs6::title::kReferenceFiles, fs6::kReferenceFiles},
    {fs6::title::kColours, fs6::kColours},
    {fs6::title::kConfiguration, fs6::kConfiguration},
    {fs6::title::kPrimaryAerodynamics, fs6::kPrimaryAerodynamics},
    {fs6::title::kSecondaryAerodynamics, fs6::kSecondaryAerodynamics},
    {fs6::title::kAirframeTemplate, fs6::kAirframeTemplate},
    // The engine templates: each section whole or not at all.
    {fs6::title::kReciprocatingTemplate, fs6::kReciprocatingTemplate, Has(&A::Has0500)},
    {fs6::title::kTurbineTemplate, fs6::kTurbineTemplate, Has(&A::Has0600)},
    {fs6::title::kTurboProp, fs6::kTurboProp},
    {fs6::title::kAutopilot, fs6::kAutopilot},
};

}  // namespace

Body Fs6Body() {
  return kBody;
}

}  // namespace report
