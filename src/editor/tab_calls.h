// What one tab asks of the others: the operations that `Tabs`, which holds the six, carries out.
#pragma once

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
};

}  // namespace editor
