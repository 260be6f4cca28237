#include "help/catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace help {
namespace {

const Inserts kInserts{"<web page>", "<toolkit>"};

std::string Text(Id id) {
  return HelpText(id, kInserts);
}

// Texts that end with one line break; every other text ends with two.
const std::set<Id> kEndWithOneBreak = {
    Id::kCmdHelp2,          Id::kFrame1_0,   Id::kFrame1_1,    Id::kFrame1_4,     Id::kFrame1_5,
    Id::kFrame1_11,         Id::kFrame1_13,  Id::kFrame1_14,   Id::kFrame1_17,    Id::kFrame1_21,
    Id::kFrame1_22,         Id::kFramTab4_0, Id::kFramTab4_2,  Id::kFramEngStats, Id::kFramEngLoc,
    Id::kFramUnknown,       Id::kLblTab3,    Id::kFramFuelLoc, Id::kFramF6Perf,   Id::kFramWEXOPerf,
    Id::kFramConfigOptions, Id::kFramUnused,
};

int TrailingBreaks(const std::string& text) {
  int n = 0;
  for (auto it = text.rbegin(); it != text.rend() && *it == '\r'; ++it) ++n;
  return n;
}

TEST(HelpCatalogue, EveryTextHasTheShapeOfAMessage) {
  ASSERT_EQ(Entries().size(), kIdCount);
  for (const Entry& entry : Entries()) {
    SCOPED_TRACE(static_cast<int>(entry.id));
    EXPECT_EQ(&EntryOf(entry.id), &entry);
    for (const Token& token : entry.tokens) {
      if (token.kind != Token::kPiece) continue;
      // Breaks and quotation marks are elements of their own, never inside a piece.
      EXPECT_FALSE(token.piece.empty());
      EXPECT_EQ(token.piece.find_first_of("\r\n\""), std::string_view::npos) << token.piece;
    }
    const std::string text = Text(entry.id);
    ASSERT_FALSE(text.empty());
    EXPECT_NE(text.front(), '\r');
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(text.find("\r\r\r"), std::string::npos);
    for (char c : text) EXPECT_TRUE(c == '\r' || (c >= ' ' && c <= '~')) << static_cast<int>(c);
    EXPECT_EQ(TrailingBreaks(text), kEndWithOneBreak.contains(entry.id) ? 1 : 2);
  }
}

TEST(HelpCatalogue, InsertsGoWhereTheTextsNameThem) {
  EXPECT_NE(Text(Id::kCmdHelp0)
                .find("Consult the Official Kelvaro Pages on the net at   <web page>   for latest "
                      "versions, usage notes, design tips and bug register.\r\r"),
            std::string::npos);
  EXPECT_NE(
      Text(Id::kFrame1_20).find("Usage Warning: 'design features' in <toolkit> event handling cause error"),
      std::string::npos);
  // No other text takes anything from outside.
  for (const Entry& entry : Entries()) {
    if (entry.id == Id::kCmdHelp0 || entry.id == Id::kFrame1_20) continue;
    EXPECT_EQ(HelpText(entry.id, {}), Text(entry.id)) << static_cast<int>(entry.id);
  }
}

struct Quoted {
  Id id;
  std::string piece;   // part of the text, byte for byte
  bool whole = false;  // the piece is the entire text
};

TEST(HelpCatalogue, TextsKeepTheirExactWording) {
  const std::vector<Quoted> cases = {
      // Line numbers with one blank after the full stop on the Engines page, two elsewhere.
      {Id::kCmdHelp3,
       "\r\r2. No changes are made to the current file unless you click the 'Save' button.\r\r3. Use this "
       "tab"},
      {Id::kCmdHelp3,
       "4. The type of engine is determined by the Panel Type in the original file.\r"
       "   (The engine type cannot be changed in Kelvaro).\r\r"
       "5.  Double-click a blank spot within any frame to get help on the fields in that frame.\r\r"},
      {Id::kCmdHelp0,
       "1.  Select a new .AIR file to view by clicking the 'Open .AIR' button.\r\r2.  No changes are "
       "made to the current .air file until you click"},
      {Id::kCmdHelp1,
       "shown in PURPLE.\r      Hint: values shown in RED will be recalculated, depending on the recalc "
       "option/s "
       "selected. Values shown in BLUE do not affect, and are not affected by, other values.\r\r"},
      {Id::kCmdHelp2,
       "'Tips and Tricks for WEXO' by Pellinor should also help in changing the values here.\r"},
      {Id::kCmdHelpC,
       "2.  Return to the main tab screen to save changes (click the \"Back\" button).\r"
       "     (No changes are made to the original file until you click a \"Save\" button).\r\r3.  Use this "
       "panel"},
      {Id::kFramCalc,
       "1.  Fields are grouped by possible/approximate usage.  Actual effects are largely untested.\r\r"
       "2.  Longer field widths indicate 4-byte integers; narrower fields are 2-byte integers.\r\r",
       true},
      {Id::kFrmRecalcFrame1, "Choose which items you wish to have recalculated:\r\rMoments of Inertia"},
      {Id::kFrmRecalcFrame1,
       "gear locations.\r    Hint: apply a factor of less than 1 (eg. 0.5) for designs with excessive fuel "
       "capacity.\r\rSelect the 'Cure Dancing' option for automatic correction of 'break-dancers'.\r\r"},
      {Id::kFrame1_0,
       "as it will appear in the the FS 'Select Aircraft' menu.  Max length: 27 chars in FS5 and WEXO; "
       "essentially unlimited in FS6.x\r\r2.  'Description'"},
      {Id::kFrame1_1, "file name (\\panels\\*.pnl - also found in Panelset.FSx). 'custom' means"},
      {Id::kFrame1_1,
       "\r        (Use the drop-down list to select a different panel).\r        (Not relevant for FS98).\r"},
      {Id::kFrame1_2, "no associated visible instruments !\r\r"},
      {Id::kFrame1_3, "     b) The 'Simple Aircraft Model' option is selected in FS; or,\r"},
      {Id::kFrame1_4, "when a ground crash has occured.\r   (For example, the Front (Nose) scrape"},
      {Id::kFrame1_4,
       "   (NOTE: Wexcraft and some other utilities vary between +ve and -ve for Aft locations).\r"},
      {Id::kFrame1_8, "ground handling stability \r        Hint: If the Fuel:MGTOW Ratio is shown in red"},
      {Id::kFrame1_11, "Mach 1.0 = approx 662 KIAS (Kts True Air Speed) at Seal Level.\r\r"},
      {Id::kFrame1_12, "\r\r3.  'CoL (u/d): Centre of Lift (Main Wing) offset"},
      {Id::kFrame1_14,
       "              These (errors?) may affect FS95 handling in highly manoueverable aircraft like "
       "fighters.\r\r"},
      {Id::kFrame1_19, "(courtesy Draxley)\r\r4.  Thrust Scalar adjusts"},
      {Id::kFrame1_20,
       "                    (Note: to set a value of less than 180HP requires using a Glider "
       "Template.\r\rHigh RPM:"},
      {Id::kFrame1_20, "changing only 1 DIGIT AT A TIME!!\r\r"},
      {Id::kFrame1_21, "For FS95, 'Man' means there is no menu option to choose pitch adjustment type.\r",
       true},
      {Id::kFramTab4_1,
       "this value may be releated to wing thickness.  It directly affects cruise drag.\r\r"},
      {Id::kFramTab4_2, "its actual effect is basically unknown !\r(These parameters"},
      {Id::kFramTab4_3,
       "Hint 2: The ratio of max:min should also be approximately 6-12:1 (FS95 default = 8:1)\r\r"},
      {Id::kFramEngStats, "These calculated statistics are for reference only.\r", true},
      {Id::kFramUnknown,
       "The usage of these parameters is unknown at press time.\r"
       "They have been included for the sake of completeness and to allow experimentation.\r",
       true},
      {Id::kLblTab3,
       "Hot Tip (FS95 only):  Specify 1 engine for a glider to simulate a silent tow plane.  Cut the "
       "engine (Ctl-Shift-F1) after takeoff.\r",
       true},
      {Id::kFramFuelLoc, "the COG of the aircraft!).\r\r2.  For consistency"},
      {Id::kFramFileNamesFs5,
       "1.  FS5 requires the Air File Name to be stored in the air file to load the aircraft. (Kelvaro "
       "updates "
       "this field for you when the file is saved).\r\r",
       true},
      {Id::kFramFileNamesWexoFs6,
       "1.  FS95 requires the names of the various visual .MDL files (just the filename - without the path "
       "or "
       ".MDL extension).\r\r",
       true},
      {Id::kFramIdentFs5, "Refer to AirBGL11 by Callowan for further info.)\r\r"},
      {Id::kFramIdentWexoFs6,
       "Registration Number:  might(?) be used for ATC or multi-player identification.\r\r"
       "Panel Code:  better to change this on the front tab :-)\r\r",
       true},
      {Id::kFramUnused,
       "As far as is known, these parameters are unused or for special models only.\r"
       "(see also location 1158 on the Miscellaneous tab).\r"
       "(They are included for the sake of completeness).\r",
       true},
  };
  for (const Quoted& c : cases) {
    const std::string text = Text(c.id);
    if (c.whole) {
      EXPECT_EQ(text, c.piece);
    } else {
      EXPECT_NE(text.find(c.piece), std::string::npos) << static_cast<int>(c.id) << ": " << c.piece;
    }
  }
}

TEST(HelpCatalogue, GroupMembersAndVersionsChooseTheirText) {
  const auto shown = [](const std::string& control, int version = 60) {
    return TextShownBy(control, Event::kDblClick, version);
  };
  std::set<Id> frame1;
  for (int i = 0; i < 24; ++i) frame1.insert(shown("Frame1(" + std::to_string(i) + ")").value());
  EXPECT_EQ(frame1.size(), 24u);
  EXPECT_TRUE(Text(*shown("Frame1(0)")).starts_with("1.  'Name' is the aircraft name"));
  EXPECT_TRUE(Text(*shown("Frame1(16)")).starts_with("Propeller Diameter:"));
  EXPECT_TRUE(Text(*shown("Frame1(23)"))
                  .starts_with("I am not sure to what degree the Oil parameters affect engine "
                               "performance or failure rates."));
  EXPECT_EQ(shown("Frame1(24)"), std::nullopt);
  EXPECT_EQ(TextShownBy("Frame1(3)", Event::kClick, 60), std::nullopt);
  EXPECT_EQ(TextShownBy("lblColNote", Event::kClick, 60), Id::kFrame1_3);

  for (const char* silent : {"framTab4(5)", "framTab4(6)", "framTab4(8)"})
    EXPECT_EQ(shown(silent), std::nullopt);
  std::set<Id> tab4;
  for (int i : {0, 1, 2, 3, 4, 7}) tab4.insert(shown("framTab4(" + std::to_string(i) + ")").value());
  EXPECT_EQ(tab4.size(), 6u);
  EXPECT_TRUE(Text(*shown("framTab4(0)")).starts_with("1.  These parameters determine the effective range"));
  EXPECT_TRUE(Text(*shown("framTab4(7)")).starts_with("1.  'Payload Moment':"));

  for (int version : {49, 50, 51}) {
    EXPECT_EQ(shown("framFileNames", version), Id::kFramFileNamesFs5) << version;
    EXPECT_EQ(shown("framIdent", version), Id::kFramIdentFs5) << version;
  }
  for (int version : {59, 60, 61}) {
    EXPECT_EQ(shown("framFileNames", version), Id::kFramFileNamesWexoFs6) << version;
    EXPECT_EQ(shown("framIdent", version), Id::kFramIdentWexoFs6) << version;
  }
}

}  // namespace
}  // namespace help
