// --resave and --edit: a file opened as the window opens it, changed by name as a user would change
// it, and written as the Save button writes it.
#include <memory>
#include <optional>
#include <utility>

#include "air/file_io.h"
#include "app/cli_commands.h"

namespace app {
namespace {

struct Change {
  std::string name;
  std::string value;
  Gesture gesture = Gesture::kInput;
};

// NAME=VALUE, NAME:click or NAME:dblclick; none for any other argument.
std::optional<Change> ParseChange(const std::string& arg) {
  const auto eq = arg.find('=');
  if (eq != std::string::npos) {
    if (eq == 0) return std::nullopt;
    return Change{arg.substr(0, eq), arg.substr(eq + 1)};
  }
  for (const auto& [suffix, gesture] :
       {std::pair<std::string, Gesture>{":click", Gesture::kClick}, {":dblclick", Gesture::kDoubleClick}}) {
    if (arg.size() > suffix.size() && arg.compare(arg.size() - suffix.size(), suffix.size(), suffix) == 0)
      return Change{arg.substr(0, arg.size() - suffix.size()), {}, gesture};
  }
  return std::nullopt;
}

// The refusal of a text box's own rule for the change just made; empty when it stored it.
std::string RefusalOf(frmKelvaro& form, const Change& c) {
  if (c.gesture != Gesture::kInput) return {};
  const editor::Control* control = form.registry().find(c.name);
  if (control == nullptr || control->kind() != editor::ControlKind::kTextBox) return {};
  return static_cast<const editor::TextBox&>(*control).refusal();
}

// Opens IN as the window does, makes each change in order as a user would, and writes OUT as the
// Save button would. An existing OUT is replaced only with --force. A change its control's own rule
// refuses ends the run unless `ignoreRefused`.
int OpenChangeAndWrite(const std::string& in, const std::string& outPath, bool force, bool ignoreRefused,
                       const std::vector<Change>& changes, const Locale& locale, std::ostream& err) {
  if (!MayWrite(outPath, force, err)) return 1;
  const auto file = OpenOrSay(in, locale, err);
  if (!file) return 1;
  // From here on every message box is a line on stderr, as the user would have seen it.
  file->host.SetEcho(&err);
  for (const Change& c : changes) {
    std::string problem;
    if (file->form.ChangeControl(c.name, c.value, problem, c.gesture) != ChangeOutcome::kDone) {
      err << "kelvaro98: " << problem << "; " << Shown(outPath) << " not written\n";
      return 1;
    }
    if (const std::string refusal = RefusalOf(file->form, c); !refusal.empty() && !ignoreRefused) {
      err << "kelvaro98: " << c.name << '=' << c.value << " refused: " << refusal << "; " << Shown(outPath)
          << " not written\n";
      return 1;
    }
    if (file->form.exitRequested()) {
      err << "kelvaro98: " << c.name << " left the program; " << Shown(outPath) << " not written\n";
      return 1;
    }
  }
  std::string reason;
  // Without --force the last step of the write refuses a file that appeared meanwhile, too.
  const auto overwrite = force ? air::Overwrite::kReplace : air::Overwrite::kRefuse;
  if (!file->form.session().WriteAirFile(outPath, air::FileTitleOf(outPath), reason, overwrite)) {
    err << Shown(outPath) << ": cannot write: " << reason << '\n';
    return 1;
  }
  return 0;
}

}  // namespace

int ResaveCommand(const Arguments& a, const CommandContext& c) {
  if (a.operands.size() != 2) return Usage(c.err, "--resave needs IN and OUT");
  return OpenChangeAndWrite(a.operands[0], a.operands[1], a.has("--force"), false, {}, c.locale, c.err);
}

int EditCommand(const Arguments& a, const CommandContext& c) {
  const std::vector<std::string>& paths = a.operands;
  if (paths.size() < 2) return Usage(c.err, "--edit needs IN and OUT");
  std::vector<Change> changes;
  for (std::size_t i = 2; i < paths.size(); ++i) {
    const std::optional<Change> change = ParseChange(paths[i]);
    if (!change)
      return Usage(c.err, "--edit: " + paths[i] + " is not NAME=VALUE, NAME:click or NAME:dblclick");
    changes.push_back(*change);
  }
  if (changes.empty()) return Usage(c.err, "--edit needs at least one NAME=VALUE");
  // Every name and value is checked, on a window with no file, before anything is opened or written.
  const auto blank = std::make_unique<OpenedFile>("", c.locale, true);
  for (const Change& change : changes) {
    std::string problem;
    if (blank->form.CheckChange(change.name, change.value, problem, change.gesture) != ChangeOutcome::kDone)
      return Usage(c.err, problem);
  }
  return OpenChangeAndWrite(paths[0], paths[1], a.has("--force"), a.has("--ignore-refused"), changes,
                            c.locale, c.err);
}

}  // namespace app
