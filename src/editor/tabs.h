// The six pages of the main window together, and where calls from one tab to another meet.
//
// Each page's content uses rows 0..99 of the page grid; the main window places its per-page
// buttons at row 100 and below.
#pragma once

#include <string>

#include "editor/airframe_tab.h"
#include "editor/context.h"
#include "editor/controls.h"
#include "editor/description_tab.h"
#include "editor/engines_tab.h"
#include "editor/general_tab.h"
#include "editor/misc_tab.h"
#include "editor/reference_tab.h"
#include "editor/tab_calls.h"

namespace editor {

class Tabs : private TabCalls {
 public:
  explicit Tabs(EditorContext ctx);
  Tabs(const Tabs&) = delete;
  Tabs& operator=(const Tabs&) = delete;

  static constexpr int kPageCount = kTabCount;
  static constexpr int kFirstFreeRow = 100;  // the main window's rows of every page start here

  Page& page(Tab tab);
  Page& page(int index) { return page(static_cast<Tab>(index)); }
  // Every control of the six pages by its documented name.
  ControlRegistry& registry() { return registry_; }

  // FillTab0 .. FillTab5; `srcFormat` is the version code.
  void FillTab(Tab tab, int srcFormat);
  void FillTab(int tab, int srcFormat) { FillTab(static_cast<Tab>(tab), srcFormat); }
  // After a save: the file-name and size boxes show the saved file.
  void ShowSavedFile() {
    description_.txtFileName.fill();
    description_.txtFileLen.fill();
  }
  // After an FS5 save: the Reference page shows the new `AIRfileName`.
  void ShowAirFileName() { reference_.ShowAirFileName(); }

  EditorContext context() const { return ctx_; }
  DescriptionTab& description() { return description_; }
  GeneralTab& general() { return general_; }
  AirframeTab& airframe() { return airframe_; }
  EnginesTab& engines() { return engines_; }
  MiscTab& misc() { return misc_; }
  ReferenceTab& reference() { return reference_; }

 private:
  void RefreshThrustTotal() override { engines_.RefreshThrustTotal(); }
  void RefillEngines() override { FillTab(Tab::kEngines, ctx_.doc.Version); }
  void RefreshFuelTotal() override { general_.RefreshFuelTotal(); }
  void RefreshFuelWeight() override { general_.RefreshFuelWeight(); }
  std::string FuelWeightText() override { return general_.txtFuelTWeight.text(); }
  void EnableGearBoxes(bool enabled) override { airframe_.EnableGearBoxes(enabled); }
  void ShowInducedDragFactor(const std::string& text) override { misc_.ShowInducedDragFactor(text); }
  void ChoosePanelRow(int row) override;

  EditorContext ctx_;
  ControlRegistry registry_;
  // Later pages first: the Description page links to their controls.
  GeneralTab general_;
  AirframeTab airframe_;
  EnginesTab engines_;
  MiscTab misc_;
  ReferenceTab reference_;
  DescriptionTab description_;
};

}  // namespace editor
