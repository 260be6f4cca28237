// A stand-in for the tabs in flow tests: records the fills and the caption, and derives the panel
// index as the Description fill does, so that the second panel check sees it.
#pragma once

#include <string>
#include <vector>

#include "air/flow/session.h"
#include "air/format/panel_index.h"

namespace testing_support {

class PanelIndexFrontend : public air::FlowFrontend {
 public:
  explicit PanelIndexFrontend(air::AirSession& s) : session_(s) {}
  void FillTab(int tab, int srcFormat) override {
    fills.push_back(tab);
    editingEnabledDuringFills = editingEnabledDuringFills || session_.state.EditingEnabled;
    if (tab == 0 && srcFormat != air::kVersionWexo)
      session_.doc.PnlIndex = air::DerivePanelIndex(session_.doc);
  }
  void SetCaption(const std::string& c) override { caption = c; }
  void ShowSavedFile() override { shownPath = session_.state.AirFilePath; }

  std::vector<int> fills;
  bool editingEnabledDuringFills = false;
  std::string caption, shownPath;

 private:
  air::AirSession& session_;
};

}  // namespace testing_support
