#include "app/command_line.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <optional>
#include <span>
#include <streambuf>

#include "air/flow/product_version.h"
#include "air/flow/settings.h"
#include "app/cli_commands.h"

namespace app {
namespace {

// One command of the table: its flags, whether a lone - is one of its operands, whether "--" ends
// its files, what it does, and its lines of the help.
struct CommandEntry {
  const char* name;
  std::vector<CommandFlag> flags;
  bool takesDash = false;
  bool separator = false;
  int (*run)(const Arguments&, const CommandContext&) = nullptr;
  // The exit status of trouble (output lost, memory run out) where 1 means something else.
  int trouble = 1;
  const char* help = "";
};

const std::vector<CommandEntry>& Commands() {
  static const std::vector<CommandEntry> kCommands = {
      {.name = "--check",
       .flags = {{"--jobs", true}},
       .run = CheckCommand,
       .help = "  kelvaro98 --check [--jobs N] FILE...\n"
               "                                   open each file as the editor does; one line per file\n"},
      {.name = "--dump",
       .flags = {{"--out-dir", true}, {"--force"}, {"--jobs", true}},
       .run = DumpCommand,
       .help = "  kelvaro98 --dump FILE            print the document of FILE as JSON\n"
               "  kelvaro98 --dump --out-dir DIR [--force] [--jobs N] FILE...\n"
               "                                   the same into DIR/NAME.json for each FILE\n"},
      {.name = "--controls",
       .flags = {{"--json"}},
       .run = ControlsCommand,
       .help = "  kelvaro98 --controls FILE [--json]\n"
               "                                   every control of the window for FILE, by name: page or\n"
               "                                   window, kind, caption, shown, enabled, why a user could\n"
               "                                   not change it now (as --edit says it), its text or\n"
               "                                   state, and for a number box the range its rule tests\n"},
      {.name = "--resave",
       .flags = {{"--force"}},
       .run = ResaveCommand,
       .help = "  kelvaro98 --resave IN OUT [--force]\n"
               "                                   open IN and write OUT as the Save button would\n"},
      {.name = "--edit",
       .flags = {{"--force"}, {"--ignore-refused"}, {"--in-place"}, {"--out-dir", true}, {"--jobs", true}},
       .separator = true,
       .run = EditCommand,
       .help =
           "  kelvaro98 --edit IN OUT [--force] [--ignore-refused] NAME=VALUE...\n"
           "                                   open IN, change the named controls in order as a user\n"
           "                                   would, then write OUT as the Save button would; a text box\n"
           "                                   takes VALUE as its text, a check box 0, 1 or 2, a list the\n"
           "                                   row number from 0; options and buttons are clicked (NAME=);\n"
           "                                   NAME:dblclick double-clicks a label, text box or frame,\n"
           "                                   NAME:click clicks a text box that shows a note when clicked\n"
           "                                   cmdSecondary= opens the record 1100 window, whose controls\n"
           "                                   then take the changes (txt1100(2)=5000 txtWingLift=40000)\n"
           "                                   until cmdBack= closes it; the main window takes none\n"
           "                                   meanwhile. A change its box refuses (out of range, no\n"
           "                                   number) ends the run, nothing written, exit 1;\n"
           "                                   --ignore-refused leaves such a change out and writes OUT\n"
           "  kelvaro98 --edit (--in-place | --out-dir DIR) [--force] [--ignore-refused] [--jobs N]\n"
           "                  FILE... -- NAME=VALUE...\n"
           "                                   the same changes in each FILE, written over it (as Save\n"
           "                                   replaces a file) or as DIR/NAME; a line per file:\n"
           "                                   \"FILE: OK OUT\" or \"FILE: failed: REASON\"\n"},
      {.name = "--report",
       .flags = {{"--force"}, {"--out-dir", true}, {"--jobs", true}},
       .takesDash = true,
       .run = ReportCommand,
       .help = "  kelvaro98 --report IN [OUT] [--force]\n"
               "                                   open IN and write its parameter report as the Print\n"
               "                                   button would, to OUT or (no OUT, or -) standard output\n"
               "  kelvaro98 --report --out-dir DIR [--force] [--jobs N] FILE...\n"
               "                                   the same into DIR/NAME.txt for each FILE\n"},
      {.name = "--diff",
       .flags = {{"--json"}},
       .run = DiffCommand,
       .trouble = 2,
       .help =
           "  kelvaro98 --diff A B [--json]\n"
           "                                   open A and B and print each report line whose value\n"
           "                                   differs: code, label, value in A, value in B (TABs\n"
           "                                   between, UTF-8, controls as \\r \\n \\t \\xHH); #na# where\n"
           "                                   a file has no such line; --json: a JSON array of {code,\n"
           "                                   label, a, b}, each byte of a text as U+0000-U+00FF, as\n"
           "                                   --dump; exit 0 same, 1 different, 2 trouble.\n"
           "                                   Where a file the editor refuses is a record stream, the\n"
           "                                   files are compared record by record, each matched by its\n"
           "                                   identifier (code 0302, then 0302#2 ...): a record decoded\n"
           "                                   on both sides as code, field, both values; any other as\n"
           "                                   code, name and \"(N bytes differ, the first at +F)\", each\n"
           "                                   side's bytes from there in hex and its length; --json\n"
           "                                   gives its whole payloads in hex, with bytes, differing\n"
           "                                   and firstAt\n"},
      {.name = "--compare",
       .flags = {{"--csv"}, {"--json"}},
       .run = CompareCommand,
       .trouble = 2,
       .help =
           "  kelvaro98 --compare FILE... [--csv | --json]\n"
           "                                   one row per report line whose value differs among the\n"
           "                                   files (matched as --diff matches them), one column per\n"
           "                                   file, #na# where a file has no such line; text and CSV in\n"
           "                                   UTF-8, JSON as --diff's; a refused file is left out;\n"
           "                                   exit 0 same, 1 different, 2 trouble. Where a refused\n"
           "                                   file is a record stream, every record stream is compared\n"
           "                                   by its records, as --diff does: a row per field of a\n"
           "                                   record every file decodes, else a row per record with\n"
           "                                   its whole payload in hex; any other file is left out\n"},
      {.name = "--plot",
       .flags = {{"--force"}},
       .run = PlotCommand,
       .help =
           "  kelvaro98 --plot IN OUT.png [--force] [TABLE...]\n"
           "                                   draw the airframe and engine tables of IN (or the named\n"
           "                                   ones, e.g. TableA03, the lift profile) as line charts into\n"
           "                                   one PNG, without a display; of a later simulator's file\n"
           "                                   the tables its records hold, named by record (Table0404)\n"},
      {.name = "--table",
       .flags = {{"--csv"}},
       .run = TableCommand,
       .help =
           "  kelvaro98 --table IN NAME [--csv]\n"
           "                                   one table of IN (TableA03, Table0503, ...): entry, the\n"
           "                                   angle of attack where the table has one, value; the 9x9\n"
           "                                   engine grids as row, column, value; the FS6 tables held as\n"
           "                                   points as entry, x, y. TABs between, or --csv. Of a later\n"
           "                                   simulator's file, a table its records hold (Table0404):\n"
           "                                   points and Mach tables as entry, x, y (an integer Mach\n"
           "                                   table's entries / 2048), grids as row, column, value\n"},
      {.name = "--set-table",
       .flags = {{"--force"}},
       .run = SetTableCommand,
       .help = "  kelvaro98 --set-table IN OUT NAME=FILE.csv [--force]\n"
               "                                   IN with table NAME replaced from a CSV as --table writes\n"
               "                                   it, written to OUT as Save would; a wrong number of\n"
               "                                   entries, a value out of range or a table IN lacks writes\n"
               "                                   nothing (the points of an FS6 table keep their count)\n"},
      {.name = "--records",
       .flags = {{"--json"}, {"--write", true}, {"--force"}},
       .run = RecordsCommand,
       .help =
           "  kelvaro98 --records FILE [--json]\n"
           "                                   the records of any record-stream file, later simulators'\n"
           "                                   included: identifier, offset, length, name where the\n"
           "                                   editor knows the record, then its fields and values (FS95\n"
           "                                   and FS98 files), else its first bytes in hex; --json: an\n"
           "                                   array of {id, offset, length, name, fields or bytes}\n"
           "  kelvaro98 --records FILE --write OUT [--force]\n"
           "                                   the records written back as they are into OUT\n"},
  };
  return kCommands;
}

std::string UsageText() {
  std::string text =
      "Usage:\n"
      "  kelvaro98 [FILE]                 open the editor, optionally on FILE\n";
  for (const CommandEntry& c : Commands()) text += c.help;
  text +=
      "  kelvaro98 --help | -h | --version\n"
      "Many files: two that would give the same output are refused before anything is written; an\n"
      "existing output is replaced only with --force; --jobs N files at once (default: the processors),\n"
      "the lines in the order of the files; exit 1 when any file failed.\n"
      "A file whose name starts with - is given as ./-NAME.\n"
      "Environment: SOURCE_DATE_EPOCH, whole seconds since 1970 (UTC), stands for the clock in --report.\n"
      "Exit status: 0 success, 1 a file was refused or not written or output failed, 2 a usage error\n"
      "(--diff and --compare: 0 same, 1 different, 2 trouble).\n";
  return text;
}

// The stream a command writes its output to, in front of the one it goes to: it keeps the reason of
// the first write or flush that failed, so that output lost to a full disk or a closed descriptor is
// reported rather than passing for success. It buffers, as a byte at a time would cost more than
// the JSON of a long text takes to make; a command flushes where a line should show at once.
class CheckedOutput : public std::streambuf {
 public:
  explicit CheckedOutput(std::ostream& target) : target_(*target.rdbuf()) {
    setp(buffer_, buffer_ + sizeof buffer_);
  }

  // Flushes everything through to the target; the reason output was lost, if it was.
  std::optional<std::string> Finish() {
    sync();
    return failure_;
  }

 protected:
  int_type overflow(int_type c) override {
    if (!Pass()) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) sputc(traits_type::to_char_type(c));
    return traits_type::not_eof(c);
  }

  int sync() override {
    if (!Pass()) return -1;
    errno = 0;
    if (target_.pubsync() == -1) Fail();
    return failure_ ? -1 : 0;
  }

 private:
  // Hands the buffered bytes on.
  bool Pass() {
    const std::streamsize n = pptr() - pbase();
    setp(buffer_, buffer_ + sizeof buffer_);
    if (failure_) return false;
    errno = 0;
    if (n > 0 && target_.sputn(buffer_, n) != n) Fail();
    return !failure_;
  }

  void Fail() {
    if (!failure_) failure_ = errno != 0 ? std::strerror(errno) : "write error";
  }

  std::streambuf& target_;
  std::optional<std::string> failure_;
  char buffer_[1 << 16];
};

// The OUT a single-file command writes, which an allocation failure leaves unwritten; empty for a
// command that writes only to standard output.
std::string TargetOf(const std::string& command, const Arguments& a) {
  if (a.operands.size() < 2) return {};
  if (command == "--resave" || command == "--edit" || command == "--plot") return a.operands[1];
  if (command == "--report" && a.operands[1] != "-") return a.operands[1];
  return {};
}

int Run(std::span<const std::string_view> args, const CommandContext& context) {
  std::ostream& err = context.err;
  if (args.empty()) return Usage(err, "no command given");
  const std::string command(args.front());
  // Views, not copies: a library run's thousands of paths are kept once, where the caller has them.
  const std::span<const std::string_view> rest = args.subspan(1);
  if (command == "--help" || command == "-h") {
    context.out << UsageText();
    return 0;
  }
  if (command == "--version") {
    context.out << "kelvaro98 " << air::kProductVersion << '\n';
    return 0;
  }
  const auto& commands = Commands();
  const auto entry = std::find_if(commands.begin(), commands.end(),
                                  [&](const CommandEntry& c) { return command == c.name; });
  if (entry == commands.end()) return Usage(err, "unknown command " + command);
  Arguments a;
  if (const auto problem = ParseArguments(command, rest, entry->flags, entry->takesDash, entry->separator, a))
    return Usage(err, *problem);
  try {
    return entry->run(a, context);
  } catch (const std::bad_alloc&) {
    // Past the open, which says so in its own line: the step that needed the memory is undone, and a
    // file being written is removed on the way out.
    const std::string target = TargetOf(command, a);
    if (target.empty())
      err << "kelvaro98: out of memory\n";
    else
      err << Shown(target) << ": cannot write: " << kOutOfMemory << '\n';
    return entry->trouble;
  }
}

// The exit status of trouble for the command of `args`.
int TroubleStatus(std::span<const std::string_view> args) {
  for (const CommandEntry& c : Commands())
    if (!args.empty() && args.front() == c.name) return c.trouble;
  return 1;
}

}  // namespace

bool IsCommandLineRequest(const std::vector<std::string>& args) {
  const std::vector<std::string_view> views(args.begin(), args.end());
  return IsCommandLineRequest(views);
}

int RunCommandLine(const std::vector<std::string>& args, const Locale& locale, std::ostream& out,
                   std::ostream& err, const PlotDrawer& plot) {
  const std::vector<std::string_view> views(args.begin(), args.end());
  return RunCommandLine(views, locale, out, err, plot);
}

int RunCommandLine(std::span<const std::string_view> args, const Locale& locale, std::ostream& out,
                   std::ostream& err, const PlotDrawer& plot) {
  CheckedOutput checked(out);
  std::ostream shown(&checked);
  const int status = Run(args, {locale, shown, err, plot});
  if (const std::optional<std::string> lost = checked.Finish()) {
    err << "standard output: cannot write: " << *lost << '\n';
    return status == 2 ? 2 : TroubleStatus(args);
  }
  return status;
}

}  // namespace app
