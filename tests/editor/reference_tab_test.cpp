#include "editor/reference_tab.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "air/flow/session.h"
#include "editor/tabs.h"
#include "support/scripted_host.h"

namespace editor {
namespace {

using air::kVersionFs51;
using air::kVersionFs95;
using air::kVersionFs98;
using air::kVersionWexo;

std::string Zero(const std::string& s) {
  return s + '\0';
}

constexpr const char* kTruncated =
    "Kelvaro: Kelvaro Warning: Registration Number truncated to 7 characters for FS5!";

class ReferenceTabTest : public ::testing::Test {
 protected:
  ReferenceTabTest() {
    // One aircraft that carries the fields of every version.
    doc.PnlCode = 48;
    doc.Rec1133[2] = -109;
    doc.AIRfileName = Zero("SIM\\PLANE.AIR");
    doc.SourceName = Zero("cessna182");
    doc.ComplexModel = Zero("c182");
    doc.SimpleModel = Zero("c182s");
    doc.CrashModel = Zero("crash");
    doc.Rec1300Text = Zero("c182.air");
    doc.RegNum = Zero("N182RG");
    doc.Fs5RegNum = Zero("N123");
    doc.ComplexID = 291;
    doc.SimpleID = 4747;
    doc.CrashID = -5;
    doc.MainHead[0] = 11;
    doc.MainHead[19] = 1417;
    doc.Sect[0].Id = 100;
    doc.Sect[1].Id = 101;
    doc.PnlIndex = 3;
  }
  // Fills the six pages as the open flow does, then enables editing.
  void Open(int version, bool has1300 = true) {
    doc.Version = version;
    doc.Has1300 = has1300;
    state.EditingEnabled = false;
    for (int tab = 0; tab < Tabs::kPageCount; ++tab) tabs.FillTab(tab, version);
    state.EditingEnabled = true;
    host.shown.clear();
  }
  Control& C(const std::string& name) {
    Control* c = tabs.registry().find(name);
    EXPECT_NE(c, nullptr) << name;
    static Label none{"none"};
    return c != nullptr ? *c : none;
  }
  TextBox& Box(const std::string& name) { return static_cast<TextBox&>(C(name)); }
  // The controls of `names` that are shown, with every panel around them.
  std::vector<std::string> Shown(const std::vector<std::string>& names) {
    std::vector<std::string> shown;
    for (const std::string& n : names) {
      bool visible = true;
      for (const Control* up = &C(n); up != nullptr; up = up->parent()) visible = visible && up->visible();
      if (visible) shown.push_back(n);
    }
    return shown;
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& m : host.shown) texts.push_back(m.title + ": " + m.text);
    return texts;
  }
  std::string ListChoice() {
    const ComboBox& list = tabs.description().cboPnlName;
    return list.listIndex() < 0 ? "(none)" : list.items()[static_cast<std::size_t>(list.listIndex())];
  }

  air::Aircraft doc;
  air::ProgramState state;
  testing_support::ScriptedHost host;
  Tabs tabs{{doc, state, host}};
  ReferenceTab& r = tabs.reference();
};

const std::vector<std::string> kFileNameControls = {"framFileNames",   "lblAIRfileName",  "txtAIRfileName",
                                                    "lblComplexID(6)", "txtComplexID(6)", "lblSimpleID(6)",
                                                    "txtSimpleID(6)",  "lblCrashID(6)",   "txtCrashID(6)"};
const std::vector<std::string> kIdentControls = {
    "txtRegNum",   "lblRegNum",       "txtPnlCode",     "txtPnlAscii",       "lblPnlAscii",
    "lblTab5(1)",  "txtComplexID(5)", "txtSimpleID(5)", "txtCrashID(5)",     "txtDynModID",
    "lblDynModID", "txtPerfModID",    "lblIDwarning",   "framConfigOptions", "framUnused"};

TEST_F(ReferenceTabTest, EachVersionShowsItsFileNamesAndCodes) {
  struct Case {
    const char* what;
    int version;
    bool has1300;
    std::vector<std::string> fileNames;  // shown
    std::vector<std::string> ident;      // shown
    const char* airFileLabel;
    const char* airFile;
    const char* simpleLabel;
    const char* simple;
    const char* note;
    const char* regNum;
    const char* pnlCode;
    const char* panelset;
  };
  const std::vector<Case> cases = {
      {"FS5",
       kVersionFs51,
       true,
       {"framFileNames", "lblAIRfileName", "txtAIRfileName"},
       {"txtRegNum", "lblRegNum", "txtPnlCode", "txtPnlAscii", "lblPnlAscii", "lblTab5(1)", "txtComplexID(5)",
        "txtSimpleID(5)", "txtCrashID(5)", "txtDynModID", "lblDynModID", "txtPerfModID", "lblIDwarning",
        "framUnused"},
       "Air File:",
       "SIM\\PLANE.AIR",
       "Simple Model:",
       "",
       "This file name will be automatically changed by Kelvaro when you save your changes to a different "
       "file "
       "name.",
       "N123",
       "48",
       "in Panelset.FS5"},
      {"WEXO",
       kVersionWexo,
       true,
       {},
       {"txtPnlCode", "txtDynModID", "lblDynModID", "txtPerfModID", "lblIDwarning"},
       "Air File:",
       "SIM\\PLANE.AIR",
       "Simple Model:",
       "",
       "",
       "",
       "3",
       "in Panelset.FS5"},
      {"FS95",
       kVersionFs95,
       true,
       {"framFileNames", "lblComplexID(6)", "txtComplexID(6)", "lblSimpleID(6)", "txtSimpleID(6)",
        "lblCrashID(6)", "txtCrashID(6)"},
       {"txtRegNum", "lblRegNum", "txtPnlCode", "txtPnlAscii", "lblPnlAscii", "lblTab5(1)",
        "framConfigOptions", "framUnused"},
       "Air File:",
       "",
       "Simple Model:",
       "c182s",
       "These .MDL file names must be changed if you wish to change the visual model which is to be used "
       "with "
       "this dynamic model.",
       "N182RG",
       "48",
       "in Panelset.FS6"},
      {"FS98 with record 1300",
       kVersionFs98,
       true,
       kFileNameControls,
       {"txtRegNum", "lblRegNum", "txtPnlCode", "txtPnlAscii", "lblPnlAscii", "lblTab5(1)",
        "framConfigOptions", "framUnused"},
       "Source Flight Model:",
       "cessna182",
       "Ref 1300:",
       "c182.air",
       "These .MDL file names are over-ridden by settings in Aircraft.CFG and Model.CFG",
       "N182RG",
       "48",
       " "},
      // The label stays; the box it names does not.
      {"FS98 without record 1300",
       kVersionFs98,
       false,
       {"framFileNames", "lblAIRfileName", "txtAIRfileName", "lblComplexID(6)", "txtComplexID(6)",
        "lblSimpleID(6)", "lblCrashID(6)", "txtCrashID(6)"},
       {"txtRegNum", "lblRegNum", "txtPnlCode", "txtPnlAscii", "lblPnlAscii", "lblTab5(1)",
        "framConfigOptions", "framUnused"},
       "Source Flight Model:",
       "cessna182",
       "Ref 1300:",
       "",
       "These .MDL file names are over-ridden by settings in Aircraft.CFG and Model.CFG",
       "N182RG",
       "48",
       " "},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    doc.PnlIndex = 3;
    Open(k.version, k.has1300);
    EXPECT_EQ(Shown(kFileNameControls), k.fileNames);
    EXPECT_EQ(Shown(kIdentControls), k.ident);
    EXPECT_EQ(r.lblAIRfileName.caption(), k.airFileLabel);
    EXPECT_EQ(r.lblSimpleModel.caption(), k.simpleLabel);
    if (k.fileNames.size() > 1) {
      EXPECT_EQ(r.lblFileMsg.caption(), k.note);
      if (r.txtAIRfileName.visible()) {
        EXPECT_EQ(r.txtAIRfileName.text(), k.airFile);
      }
      if (r.txtSimpleModel.visible()) {
        EXPECT_EQ(r.txtSimpleModel.text(), k.simple);
      }
    }
    if (k.version != kVersionWexo) {
      EXPECT_EQ(r.txtRegNum.text(), k.regNum);
      EXPECT_EQ(r.lblPanelset.caption(), k.panelset);
    }
    EXPECT_EQ(r.txtPnlCode.text(), k.pnlCode);
  }

  // The numbers of this panel are plain; WEXO files keep two of them in the section table.
  Open(kVersionFs51);
  EXPECT_EQ(r.txtPnlAscii.text(), "0");
  EXPECT_EQ(r.txtCrashModID.text(), "-5");
  EXPECT_EQ(r.txtSimpleModID.text(), "4747");
  EXPECT_EQ(r.txtDynModID.text(), "11");
  EXPECT_EQ(r.txtPerfModID.text(), "1417");
  Open(kVersionWexo);
  EXPECT_EQ(r.txtDynModID.text(), "100");
  EXPECT_EQ(r.txtPerfModID.text(), "101");
  Open(kVersionFs95);
  EXPECT_EQ(r.txtComplexModel.text(), "c182");
  EXPECT_EQ(r.txtCrashModel.text(), "crash");
}

TEST_F(ReferenceTabTest, Fs95ShowsFiveOptionsAndFs98AllOfThemWithTheOtherPagesBoxes) {
  const std::vector<std::string> options = {
      "chkOpt0105",    "chkOpt0319",    "chkOpt0322",    "chkOpt0323",    "chkOpt0324",    "chkOpt0325",
      "chkOpt0331",    "chkOpt0333(0)", "chkOpt0333(1)", "chkOpt0338",    "chkOpt0339(0)", "chkOpt0339(1)",
      "chkOpt0340(0)", "chkOpt0344",    "chkOpt0329(0)", "chkOpt0329(1)", "chkOpt0329(2)"};
  doc.Opt0105 = 1;
  doc.Opt0319 = 2;  // greyed
  doc.Opt0325 = 1;
  doc.Opt0333 = {0, 1};
  doc.Opt0340[0] = 1;
  doc.Opt0329 = {0, 1, 0};
  doc.Opt1004 = 1;
  Open(kVersionFs95);
  EXPECT_EQ(Shown(options), (std::vector<std::string>{"chkOpt0319", "chkOpt0322", "chkOpt0331",
                                                      "chkOpt0333(0)", "chkOpt0333(1)"}));
  EXPECT_EQ(r.chkOpt0319.value(), CheckBox::kGrayed);
  EXPECT_EQ(r.chkOpt0333[1].value(), CheckBox::kChecked);
  EXPECT_EQ(r.chkOpt0105.value(), CheckBox::kUnchecked);  // not filled

  Open(kVersionFs98);
  EXPECT_EQ(Shown(options), options);
  EXPECT_EQ(r.chkOpt0105.value(), CheckBox::kChecked);
  EXPECT_EQ(r.chkOpt0340.value(), CheckBox::kChecked);
  EXPECT_EQ(tabs.description().chkOpt0329[1].value(), CheckBox::kChecked);
  EXPECT_EQ(tabs.general().chkOpt1004.value(), CheckBox::kChecked);
  // Option 0325a is shown only.
  EXPECT_EQ(r.chkOpt0325.value(), CheckBox::kChecked);
  EXPECT_FALSE(r.chkOpt0325.enabled());
  r.chkOpt0325.setValue(CheckBox::kUnchecked);
  EXPECT_EQ(doc.Opt0325, 1);

  r.chkOpt0344.setValue(CheckBox::kChecked);
  r.chkOpt0339[1].setValue(CheckBox::kChecked);
  r.chkOpt0319.setValue(CheckBox::kUnchecked);
  EXPECT_EQ(doc.Opt0344, 1);
  EXPECT_EQ(doc.Opt0339[1], 1);
  EXPECT_EQ(doc.Opt0319, 0);

  Open(kVersionFs51);
  EXPECT_FALSE(r.framConfigOptions.visible());
}

TEST_F(ReferenceTabTest, TheRegistrationIsCutToSevenCharactersForFs5WithAWarningAtEachFurtherCharacter) {
  Open(kVersionFs51);
  for (const char* typed : {"N", "N1", "N12345", "N123456", "N1234567", "N12345678"})
    r.txtRegNum.setText(typed);
  EXPECT_EQ(Messages(), std::vector<std::string>(2, kTruncated));
  EXPECT_EQ(doc.Fs5RegNum.str(), std::string("N123456\0", 8));
  r.txtRegNum.setText("AB  ");
  EXPECT_EQ(doc.Fs5RegNum.str(), std::string("AB  \0   ", 8));  // its own blanks stay

  Open(kVersionFs98);
  r.txtRegNum.setText("D-EFGHIJK  ");
  EXPECT_EQ(doc.RegNum, Zero("D-EFGHIJK"));
  EXPECT_TRUE(host.shown.empty());
}

TEST_F(ReferenceTabTest, ModelNamesAreStoredTrimmedAndTheFs98Ref1300BoxStoresRecord1300) {
  Open(kVersionFs95);
  r.txtComplexModel.setText("c172  ");
  r.txtSimpleModel.setText("c172s");
  r.txtCrashModel.setText("");
  EXPECT_EQ(doc.ComplexModel, Zero("c172"));
  EXPECT_EQ(doc.SimpleModel, Zero("c172s"));
  EXPECT_EQ(doc.CrashModel, Zero(""));

  Open(kVersionFs98);
  r.txtSimpleModel.setText("piper.air ");
  EXPECT_EQ(doc.Rec1300Text, Zero("piper.air"));
  EXPECT_EQ(doc.SimpleModel, Zero("c172s"));
}

TEST_F(ReferenceTabTest, PanelCodeAndPanelListWriteEachOtherUntilNothingChanges) {
  DescriptionTab& d = tabs.description();
  struct Case {
    int version;
    const char* typed;
    int code;  // PnlCode, or PnlIndex for WEXO
    const char* box;
    const char* ascii;
    const char* choice;
    const char* panelType;
  };
  const std::vector<Case> cases = {
      {kVersionFs95, "55", 55, "55", "7", "7 (55)  user", "custom "},
      // The list writes the code back as plain text, which runs the box's rule once more.
      {kVersionFs95, "54.6", 55, "55", "7", "7 (55)  user", "custom "},
      {kVersionFs98, "66", 66, "66", "B", "B (66)  LJet2", "Jet.Light.2  "},
      {kVersionFs51, "52", 52, "52", "4", "4   CESN", "Exper.Cessna"},
      {kVersionWexo, "7.5", 8, "8", "", "8   RECIPn", "custom Recip"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.version) + " " + k.typed);
    Open(k.version);
    int runs = 0;
    const auto rule = r.txtPnlCode.onChange;
    r.txtPnlCode.onChange = [&] {
      ++runs;
      rule();
    };
    r.txtPnlCode.setText(k.typed);
    r.txtPnlCode.onChange = rule;
    EXPECT_EQ(k.version == kVersionWexo ? doc.PnlIndex : doc.PnlCode, k.code);
    EXPECT_EQ(r.txtPnlCode.text(), k.box);
    EXPECT_EQ(runs, std::string(k.typed) == k.box ? 1 : 2);
    if (k.version != kVersionWexo) {
      EXPECT_EQ(r.txtPnlAscii.text(), k.ascii);
    }
    EXPECT_EQ(ListChoice(), k.choice);
    EXPECT_EQ(d.txtPanelName.text(), k.panelType);
    EXPECT_TRUE(host.shown.empty());

    // The other way: a choice in the list reaches the box, whose rule chooses the same row.
    d.cboPnlName.setListIndex(1);
    EXPECT_EQ(k.version == kVersionWexo ? doc.PnlIndex : doc.PnlCode, k.version == kVersionWexo ? 1 : 49);
    EXPECT_EQ(r.txtPnlCode.text(), k.version == kVersionWexo ? "1" : "49");
    EXPECT_EQ(d.cboPnlName.listIndex(), 1);
  }
}

TEST_F(ReferenceTabTest, PanelCodesOutsideTheListOrTheRange) {
  DescriptionTab& d = tabs.description();
  // FS5 codes 57 to 72 have no row in the nine-entry list: the code is stored, the list left
  // without a choice (its rule would store 47) and the panel type empty.
  Open(kVersionFs51);
  r.txtPnlCode.setText("60");
  EXPECT_EQ(doc.PnlCode, 60);
  EXPECT_EQ(r.txtPnlAscii.text(), "<");
  EXPECT_EQ(d.cboPnlName.listIndex(), -1);
  EXPECT_EQ(d.cboPnlName.text(), "");
  EXPECT_EQ(d.txtPanelName.text(), "");
  r.txtPnlCode.setText("56");
  EXPECT_EQ(ListChoice(), "8   RECIPn");

  struct Range {
    int version;
    const char* typed;
    const char* message;
  };
  doc.PnlCode = 48;
  for (const Range& k : {Range{kVersionFs95, "47", "48 to 72"}, Range{kVersionFs95, "73", "48 to 72"},
                         Range{kVersionFs98, "47.9", "48 to 72"}, Range{kVersionWexo, "9", "0 to 8"},
                         Range{kVersionWexo, "-1", "0 to 8"}}) {
    Open(k.version);
    const int index = doc.PnlIndex;
    r.txtPnlCode.setText(k.typed);
    ASSERT_EQ(host.shown.size(), 1u) << k.typed;
    EXPECT_EQ(host.shown[0].text, std::string("Valid range for this field is ") + k.message);
    EXPECT_EQ(doc.PnlCode, 48);
    EXPECT_EQ(doc.PnlIndex, index);
  }

  // An FS98 file's code is not checked when it is opened; one that is no character shows none.
  doc.PnlCode = 300;
  Open(kVersionFs98);
  EXPECT_EQ(r.txtPnlCode.text(), "300");
  EXPECT_EQ(r.txtPnlAscii.text(), "");
  doc.PnlCode = 48;
}

TEST_F(ReferenceTabTest, IdentificationNumbersStoreWholeNumbersThatFitAndThePerfSpecsBoxRewritesItself) {
  Open(kVersionFs51);
  r.txtPerfModID.setText("0012");
  EXPECT_EQ(doc.MainHead[19], 12);
  EXPECT_EQ(r.txtPerfModID.text(), "12");
  r.txtPerfModID.setText("");  // no number: the stored one comes back
  EXPECT_EQ(r.txtPerfModID.text(), "12");
  r.txtPerfModID.setText("40000");
  EXPECT_EQ(r.txtPerfModID.text(), "12");

  // The other four keep what was typed; a number that does not fit is not stored.
  r.txtDynModID.setText("0042.5");
  EXPECT_EQ(doc.MainHead[0], 42);
  EXPECT_EQ(r.txtDynModID.text(), "0042.5");
  r.txtComplexModID.setText("32768");
  EXPECT_EQ(doc.ComplexID, 291);
  r.txtComplexModID.setText("-32768");
  EXPECT_EQ(doc.ComplexID, -32768);
  r.txtCrashModID.setText("3.5");
  EXPECT_EQ(doc.CrashID, 4);
  EXPECT_TRUE(host.shown.empty());

  Open(kVersionWexo);
  r.txtDynModID.setText("7");
  r.txtPerfModID.setText("08");
  EXPECT_EQ(doc.Sect[0].Id, 7);
  EXPECT_EQ(doc.Sect[1].Id, 8);
  EXPECT_EQ(doc.MainHead[0], 42);
  EXPECT_EQ(r.txtPerfModID.text(), "8");
}

}  // namespace
}  // namespace editor
