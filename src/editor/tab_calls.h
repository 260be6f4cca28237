// What one tab asks of the others: the operations that `Tabs`, which holds the six, carries out.
#pragma once

#include <string>

namespace editor {

enum class Tab { kDescription, kGeneral, kAirframe, kEngines, kMiscellaneous, kReference };
inline constexpr int kTabCount = 6;

class TabCalls {
 public:
  virtual ~TabCalls() = default;
  // The Engines page's total thrust and power loading.
  virtual void RefreshThrustTotal() = 0;
  // The Engines page filled again for the open version (after a new number of engines).
  virtual void RefillEngines() = 0;
  // The General page's total fuel box, then its fuel weight, ratio and weight warning.
  virtual void RefreshFuelTotal() = 0;
  // The General page's fuel weight and ratio boxes and the weight warning.
  virtual void RefreshFuelWeight() = 0;
  // The text of the General page's fuel weight box, as it stands.
  virtual std::string FuelWeightText() = 0;
  // The Airframe page's gear moment and gear drag boxes enabled or disabled (after a gear type choice).
  virtual void EnableGearBoxes(bool enabled) = 0;
  // The Miscellaneous page's induced-drag factor box gets `text`, as a user's change would.
  virtual void ShowInducedDragFactor(const std::string& text) = 0;
  // The Description page's panel list chooses `row`, as a user's choice would. A row the list does
  // not have (an FS5 panel code above 56) leaves the list without a choice and the panel type
  // empty, and runs no rule.
  virtual void ChoosePanelRow(int row) = 0;
};

}  // namespace editor
