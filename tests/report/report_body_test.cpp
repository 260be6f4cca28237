#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "report/report.h"
#include "report/value_text.h"
#include "support/report_fixture.h"
#include "support/scripted_host.h"

namespace report {
namespace {

using A = air::Aircraft;
using testing_support::ReportAircraft;
using testing_support::ReportBoxes;

struct Made {
  bool ok = false;
  std::string text;
};

Made MakeReport(const A& a, ReportBoxes& boxes, char decimal = '.') {
  testing_support::ScriptedHost host;
  host.decimal = decimal;
  air::ProgramState state;
  state.AirFileTitle = "Cessna.air";
  Report r(a, state, boxes.registry, host);
  Made m;
  m.ok = r.Write(m.text);
  return m;
}

Made MakeReport(const A& a) {
  ReportBoxes boxes;
  return MakeReport(a, boxes);
}

// The hand-checked reports keep LF line ends in the tree; the report's are CR LF.
std::string Fixture(const std::string& name) {
  const auto path = std::filesystem::path(__FILE__).parent_path() / "fixtures" / name;
  std::ifstream in(path, std::ios::binary);
  const std::string lf((std::istreambuf_iterator<char>(in)), {});
  std::string crlf;
  for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return crlf;
}

// The lines of `text` from the one that starts with `from` up to, not including, the one that starts
// with `to`.
std::string Between(const std::string& text, const std::string& from, const std::string& to) {
  const std::size_t b = text.find(from);
  const std::size_t e = text.find(to, b);
  return b == std::string::npos || e == std::string::npos ? "(not found)" : text.substr(b, e - b);
}

bool HasLine(const std::string& text, const std::string& line) {
  return text.find("\r\n" + line + "\r\n") != std::string::npos;
}

A Fs95() {
  A a = ReportAircraft(air::kVersionFs95);
  for (bool A::*flag : {&A::Has0102, &A::Has0104, &A::Has0105, &A::Has0200, &A::Has0315, &A::Has0321,
                        &A::Has0322, &A::Has0325, &A::Has0329, &A::Has0401, &A::Has0402, &A::Has0431,
                        &A::Has0455, &A::Has0460, &A::Has0464, &A::Has0470, &A::Has0500, &A::Has0501,
                        &A::Has1300, &A::Has1201, &A::Has1202, &A::Has1400})
    a.*flag = true;
  return a;
}

A Fs98() {
  A a = ReportAircraft(air::kVersionFs98);
  testing_support::SetEveryFlag(a);
  return a;
}

// One report per version family, byte for byte: FS95 with some optional records (no record 1200, no
// turbine), FS98 with all of them, FS5.0 with a piston engine, WEXO with a turbine.
TEST(ReportBody, EachFamilyWritesItsHandCheckedReport) {
  const struct {
    const char* fixture;
    A aircraft;
  } cases[] = {
      {"fs95.txt", Fs95()},
      {"fs98.txt", Fs98()},
      {"fs5.txt", ReportAircraft(air::kVersionFs50, 0)},
      {"wexo.txt", ReportAircraft(air::kVersionWexo, 1)},
  };
  for (const auto& c : cases) {
    const Made m = MakeReport(c.aircraft);
    ASSERT_TRUE(m.ok) << c.fixture;
    EXPECT_EQ(m.text, Fixture(c.fixture)) << c.fixture;
  }
}

TEST(ReportBody, EngineSectionsFollowTheRecordsInFs6AndTheEngineTypeElsewhere) {
  A none = Fs98();
  none.Has0500 = none.Has0600 = false;
  EXPECT_NE(MakeReport(none).text.find("\tNew A38:        \tPresent\r\nSection 14 - TurboProp Dynamics\r\n"),
            std::string::npos);

  const Made turbine = MakeReport(ReportAircraft(air::kVersionFs51, 1));
  EXPECT_EQ(turbine.text.find("Section 05"), std::string::npos);
  EXPECT_EQ(Between(turbine.text, "\t0600-19", "\t0601-01"),
            "\t0600-19\tFlameout Alt:    \t[txtN2flameout]\r\n"
            "\t0600-20\tN1 Thrust:       \t#na#\r\n"
            "\t0600-21\tN1 Temp/Thrust:  \t#na#\r\n"
            "\t0600-22\tFuelCon Scalar:  \t#na#\r\n");
  EXPECT_NE(turbine.text.find("\t0606-17\tJ06-16: \t-16\r\nEnd of CESSNA.AIR file.\r\n"), std::string::npos);

  for (int version : {air::kVersionFs51, air::kVersionWexo}) {
    const Made neither = MakeReport(ReportAircraft(version, 2));
    EXPECT_EQ(neither.text.find("Section 05"), std::string::npos) << version;
    EXPECT_EQ(neither.text.find("Section 06"), std::string::npos) << version;
  }
  const Made wexoPiston = MakeReport(ReportAircraft(air::kVersionWexo, 0));
  EXPECT_NE(wexoPiston.text.find("\t0500-27\tProp Type:       \t5027\r\n"), std::string::npos);
  EXPECT_NE(wexoPiston.text.find("\t05xx\tRecip Tables n/a.\t#na#\r\nEnd of CESSNA.AIR file.\r\n"),
            std::string::npos);
}

TEST(ReportBody, Fs5CoefficientsOfRecordOneThousandNeedFs50aOrLater) {
  for (int version : {air::kVersionFs50a, air::kVersionFs51}) {
    const std::string text = MakeReport(ReportAircraft(version)).text;
    EXPECT_TRUE(HasLine(text, "\t1060\tRPY2 Coeff1:    \t[txt1000j(0)]")) << version;
    EXPECT_TRUE(HasLine(text, "\t1061\tRPY2 Coeff2:    \t[txt1000j(1)]")) << version;
  }
}

TEST(ReportBody, WexoSpecificationIsEightBoxesOverEightPhysicalLines) {
  ReportBoxes boxes;
  for (int i = 0; i < 8; ++i)
    boxes.box(editor::MemberName("txtPerfSpec", static_cast<std::size_t>(i))).setText("");
  EXPECT_TRUE(HasLine(MakeReport(ReportAircraft(air::kVersionWexo), boxes).text,
                      "\t0003\tSpecification: \t\r\n\r\n\r\n\r\n\r\n\r\n\r\n"));
}

TEST(ReportBody, BoxTextsAreWrittenAsShownAndTheirLineBreaksEndAsReportLines) {
  ReportBoxes boxes;
  boxes.box("txtWingSpan").setText("1.234,5 in");
  boxes.box("txtDescription").setText("one\ntwo\rthree\r\n");
  const Made m = MakeReport(Fs98(), boxes, ',');
  EXPECT_TRUE(HasLine(m.text, "\t1046\tWing Span:      \t1.234,5 in"));
  EXPECT_TRUE(HasLine(m.text, "\t0002\tDescription:   \tone\r\ntwo\r\nthree\r\n"));
  // The single-precision value takes the host's decimal separator.
  EXPECT_TRUE(HasLine(m.text, "\t1030\tRetract Gear:   \t1,003906"));
}

// A long description goes out in pieces, never whole, and a line break that falls where one piece
// ends stays one break; the field lines view the box's text rather than copy it.
TEST(ReportBody, ALongValueGoesOutInPiecesWithItsLineBreaksWhole) {
  struct Pieces : ReportOutput {
    std::string all;
    std::size_t longest = 0;
    void Put(std::string_view bytes) override {
      all += bytes;
      longest = std::max(longest, bytes.size());
    }
  };
  std::string description(3 << 16, 'd');
  description.replace((1 << 16) - 1, 2, "\r\n");  // across the first piece's end
  description[(2 << 16) - 1] = '\r';              // a lone CR at the second's
  description[(2 << 16) + 7] = '\n';
  ReportBoxes boxes;
  boxes.box("txtDescription").setText(description);
  testing_support::ScriptedHost host;
  air::ProgramState state;
  state.AirFileTitle = "Cessna.air";
  const A a = Fs98();
  Pieces pieces;
  FieldLines fields;
  ASSERT_TRUE(Report(a, state, boxes.registry, host).Write(pieces, &fields));
  std::string line = "\t0002\tDescription:   \t";
  AppendWithLineEnds(line, description);
  EXPECT_TRUE(HasLine(pieces.all, line));
  EXPECT_TRUE(pieces.all == MakeReport(a, boxes).text) << "as when made whole";
  EXPECT_LT(pieces.longest, std::size_t{3} << 16);
  const auto field =
      std::find_if(fields.lines.begin(), fields.lines.end(), [](const Field& f) { return f.code == "0002"; });
  ASSERT_NE(field, fields.lines.end());
  EXPECT_EQ(field->value.data(), boxes.box("txtDescription").text().data());
  EXPECT_EQ(field->value.size(), description.size());
}

TEST(ReportBody, TableEntriesAndTheirNumbersAtEveryWidth) {
  // A run's code and label numbers in two places, its values signed and as wide as they come.
  A a = ReportAircraft(air::kVersionFs51, 1);
  a.TableJ06 = {0, 9, 10, 99, 100, 999, 1000, 9999, 10000, 32767, -1, -9, -10, -99, -100, -10000, -32768};
  const std::string text = MakeReport(a).text;
  for (std::size_t e = 0; e < a.TableJ06.size(); ++e) {
    const std::string n = (e + 1 < 10 ? "0" : "") + std::to_string(e + 1);
    const std::string label = (e < 10 ? "0" : "") + std::to_string(e);
    EXPECT_TRUE(HasLine(text, "\t0606-" + n + "\tJ06-" + label + ": \t" + std::to_string(a.TableJ06[e])))
        << e;
  }
}

TEST(ReportBody, ZeroCharactersEndTheDocumentTexts) {
  A a = Fs95();
  a.SimpleModel = std::string("\0hidden", 7);
  const std::string text = MakeReport(a).text;
  EXPECT_TRUE(HasLine(text, "\t0102\tSimple Model:  \t"));
  EXPECT_TRUE(HasLine(text, "\t1300\tAirFileName?:  \tRef 1300"));
  a.Has0102 = a.Has1300 = false;
  const std::string absent = MakeReport(a).text;
  EXPECT_TRUE(HasLine(absent, "\t0102\tSimple Model:  \t#na#"));
  EXPECT_TRUE(HasLine(absent, "\t1300\tAirFileName?:  \t#na#"));
}

TEST(ReportBody, TitleIsUpperCaseInTheReportsCodePage) {
  testing_support::ScriptedHost host;
  ReportBoxes boxes;
  air::ProgramState state;
  state.AirFileTitle = "caf\xc3\xa9 \xe2\x82\xac\xe2\x88\x9e.air";  // UTF-8: café €∞
  const A a = Fs95();
  std::string text;
  ASSERT_TRUE(Report(a, state, boxes.registry, host).Write(text));
  EXPECT_NE(text.find("\t\tModel File: \tCAF\xc9 \x80?.AIR\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nEnd of CAF\xc9 \x80?.AIR file.\r\n"), std::string::npos);
  state.AirFileTitle = "caf\xe9.air";  // no UTF-8: taken as 1252
  ASSERT_TRUE(Report(a, state, boxes.registry, host).Write(text));
  EXPECT_NE(text.find("\r\nEnd of CAF\xc9.AIR file.\r\n"), std::string::npos);
}

TEST(ReportBody, NothingIsWrittenWithoutAVersionOrWithBoxesMissing) {
  EXPECT_FALSE(MakeReport(ReportAircraft(air::kVersionUnknown)).ok);

  // A name no control has, a box of the main window where the record 1100 window's is read, and a
  // control that is no text box.
  testing_support::ScriptedHost host;
  air::ProgramState state;
  const A a = Fs95();
  editor::ControlRegistry registry;
  editor::TextBox onMain("txt1100(2)");
  editor::Button notABox("txtCraftName");
  registry.add(onMain);
  registry.add(notABox);
  Report r(a, state, registry, host);
  const auto& missing = r.missing();
  for (const char* name : {"frmCalc.txt1100(2)", "txtCraftName", "txtSimVer", "txtPerfSpec(7)"})
    EXPECT_NE(std::find(missing.begin(), missing.end(), name), missing.end()) << name;
  std::string text = "old";
  EXPECT_FALSE(r.Write(text));
  EXPECT_TRUE(text.empty());
}

}  // namespace
}  // namespace report
