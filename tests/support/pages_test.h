// The six pages on one document, filled as the open flow fills them, and what the page tests look at.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "air/flow/session.h"
#include "air/format/aircraft.h"
#include "editor/tabs.h"
#include "support/scripted_host.h"

namespace testing_support {

class PagesTest : public ::testing::Test {
 protected:
  // The six fills in the open flow's order with editing disabled, then editing enabled.
  void FillPages(int version) {
    doc.Version = version;
    state.EditingEnabled = false;
    for (int tab = 0; tab < editor::Tabs::kPageCount; ++tab) tabs.FillTab(tab, version);
    state.EditingEnabled = true;
  }
  // Every message box shown so far as "TITLE: TEXT".
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& m : host.shown) texts.push_back(m.title + ": " + m.text);
    return texts;
  }
  editor::Control& C(const std::string& name) {
    editor::Control* c = tabs.registry().find(name);
    EXPECT_NE(c, nullptr) << name;
    static editor::Label none{"none"};
    return c != nullptr ? *c : none;
  }
  editor::TextBox& Box(const std::string& name) { return static_cast<editor::TextBox&>(C(name)); }

  air::Aircraft doc;
  air::ProgramState state;
  ScriptedHost host;
  editor::Tabs tabs{{doc, state, host}};
};

}  // namespace testing_support
