// The design template of WEXO files: the mapping between the 262 template words and the document
// fields.
#pragma once

#include <cstddef>

#include "air/format/aircraft.h"

namespace air {

inline constexpr std::size_t kWexoTemplateWords = 262;

// WexoTpl (plain) into the document fields, and the derived values that follow from them: the four
// tank capacities, FuelTotal, MGTOW, WingMChord and WingArea.
void UnpackTemplate(Aircraft& a);

// The document fields back into WexoTpl. Only the words that hold a field change, and a word whose
// field still holds the value the word unpacks to is kept as it is: an unchanged document gives back
// the template it came from, even where a stored word did not fit its field and was held saturated.
void PackTemplate(Aircraft& a);

}  // namespace air
