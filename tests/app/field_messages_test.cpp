// A data error that a field's rule raises names the field and where it is; other boxes name none.
#include <gtest/gtest.h>

#include <string>

#include "air/flow/messages.h"
#include "app/frm_kelvaro.h"
#include "support/fs6_file.h"
#include "support/scripted_host.h"
#include "support/temp_dir.h"

namespace app {
namespace {

TEST(FieldMessages, ADataErrorOfAFieldsRuleNamesTheFieldAndItsPage) {
  testing_support::TempDir dir;
  const std::string path = dir.file("cessna.air");
  testing_support::TypicalFs98().writeTo(path);
  struct Case {
    const char* name;
    const char* value;
    const char* title;    // the box shown, if any
    const char* subject;  // the field it names
  };
  const Case kCases[] = {
      {"txtNumEngines", "9", "Kelvaro: Data Error", "Engines, on the Description page"},
      {"txtFuelDen", "99", "Kelvaro: Kelvaro Warning", ""},
      {"cmdSecondary", "", nullptr, ""},
      {"txt1100(2)", "9999999999", "Kelvaro: Data Error",
       "1102, in the Secondary Aerodynamics (1100) window"},
  };
  testing_support::ScriptedHost host;
  frmKelvaro w(host);
  w.Load(path);
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.name);
    host.shown.clear();
    std::string problem;
    ASSERT_NE(w.ChangeControl(k.name, k.value, problem), ChangeOutcome::kUnreachable) << problem;
    if (k.title == nullptr) {
      EXPECT_TRUE(host.shown.empty());
      continue;
    }
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].title, k.title);
    EXPECT_EQ(host.shown[0].subject, k.subject);
  }
}

}  // namespace
}  // namespace app
