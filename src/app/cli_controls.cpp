// --controls: every control the window has for a file, as the window shows it after the open, so
// that a script can find the names --edit takes and what each accepts.
#include <cstdio>
#include <sstream>

#include "app/cli_commands.h"
#include "editor/field_rows.h"
#include "editor/modal_forms.h"
#include "report/json_text.h"
#include "report/utf8_text.h"

namespace app {
namespace {

using editor::Control;
using editor::ControlKind;

const char* KindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::kPage:
      return "page";
    case ControlKind::kFrame:
      return "frame";
    case ControlKind::kLabel:
      return "label";
    case ControlKind::kTextBox:
      return "text box";
    case ControlKind::kCheckBox:
      return "check box";
    case ControlKind::kOptionButton:
      return "option";
    case ControlKind::kComboBox:
      return "list";
    case ControlKind::kButton:
      return "button";
  }
  return "";
}

struct ControlLine {
  std::string name, page, kind, caption;
  bool shown = true, enabled = true;
  std::string why;  // why a user could not change it now, as --edit would say; empty when they could
  std::string value;
  std::optional<editor::Range> range;
};

// A caption without the access key's marker: "&Description" is "Description", "&&" an ampersand.
std::string WithoutAccessKey(const std::string& caption) {
  std::string text;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    text += caption[i];
  }
  return text;
}

// The tab page a control sits on (its caption), or the window it belongs to (its name).
std::string PageOf(const Control& c) {
  const Control* page = nullptr;
  for (const Control* up = &c; up != nullptr; up = up->parent())
    if (up->kind() == ControlKind::kPage && up->parent() != nullptr) page = up;
  if (page != nullptr && !page->caption().empty()) return WithoutAccessKey(page->caption());
  return editor::FormOf(c).name();
}

// What the control shows: a box's text, a check box's state, an option's choice, a list's row and
// text, a label's caption.
std::string ValueOf(const Control& c) {
  switch (c.kind()) {
    case ControlKind::kTextBox:
      return static_cast<const editor::TextBox&>(c).text();
    case ControlKind::kCheckBox:
      return std::to_string(static_cast<const editor::CheckBox&>(c).value());
    case ControlKind::kOptionButton:
      return static_cast<const editor::OptionButton&>(c).value() ? "1" : "0";
    case ControlKind::kComboBox: {
      const auto& list = static_cast<const editor::ComboBox&>(c);
      return std::to_string(list.listIndex()) + " " + list.text();
    }
    default:
      return {};
  }
}

// A box's caption is its row's label, or the label of its name: "txtWingSpan" has "lblWingSpan".
std::string CaptionOf(const Control& c, const editor::ControlRegistry& registry) {
  if (c.kind() != ControlKind::kTextBox) return WithoutAccessKey(c.caption());
  const editor::Label* label = nullptr;
  if (const auto* number = dynamic_cast<const editor::NumberField*>(&c))
    label = number->captionLabel();
  else if (const auto* text = dynamic_cast<const editor::TextField*>(&c))
    label = text->captionLabel();
  const Control* named =
      label != nullptr || c.name().size() < 4 ? label : registry.find("lbl" + c.name().substr(3));
  return named != nullptr ? WithoutAccessKey(named->caption()) : std::string();
}

ControlLine Describe(const Control& c, frmKelvaro& form) {
  ControlLine line{.name = c.name(),
                   .page = PageOf(c),
                   .kind = KindName(c.kind()),
                   .caption = CaptionOf(c, form.registry()),
                   .why = {},
                   .value = ValueOf(c),
                   .range = std::nullopt};
  // The reasons in the order --edit tests them.
  const editor::Page* active = form.modals().active();
  if (active != nullptr && &editor::FormOf(c) != active) line.why = active->name() + " is open";
  for (const Control* up = &c; up != nullptr; up = up->parent()) {
    const std::string who = up == &c ? std::string("it is") : up->name() + " is";
    if (!up->visible()) {
      line.shown = false;
      if (line.why.empty()) line.why = who + " hidden";
    } else if (!up->enabled()) {
      line.enabled = false;
      if (line.why.empty())
        line.why = who + " disabled" + (up->toolTip().empty() ? "" : ": " + up->toolTip());
    }
  }
  if (line.why.empty() && c.locked()) line.why = "editing is disabled";
  if (line.why.empty() && c.kind() == ControlKind::kTextBox &&
      static_cast<const editor::TextBox&>(c).readOnly)
    line.why = "it is read-only";
  if (const auto* number = dynamic_cast<const editor::NumberField*>(&c)) {
    const editor::Range r = number->testedRange();
    if (r.lo != editor::kAnyNumber.lo || r.hi != editor::kAnyNumber.hi) line.range = r;
  }
  return line;
}

std::string Number(double x) {
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", x);
  return text;
}

void WriteText(const std::vector<ControlLine>& lines, std::ostream& out) {
  out << "name\tpage\tkind\tcaption\tshown\tenabled\twhy not\tvalue\trange\n";
  for (const ControlLine& l : lines) {
    out << l.name << '\t' << report::Utf8LineText(l.page) << '\t' << l.kind << '\t'
        << report::Utf8LineText(l.caption) << '\t' << (l.shown ? "yes" : "no") << '\t'
        << (l.enabled ? "yes" : "no") << '\t' << report::Utf8LineText(l.why) << '\t'
        << report::Utf8LineText(l.value) << '\t';
    if (l.range) out << Number(l.range->lo) << " to " << Number(l.range->hi);
    out << '\n';
  }
}

void WriteJson(const std::vector<ControlLine>& lines, std::ostream& out) {
  out << '[';
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const ControlLine& l = lines[i];
    out << (i == 0 ? "\n  " : ",\n  ") << "{\"name\": ";
    report::WriteJsonString(l.name, out);
    for (const auto& [key, text] : {std::pair<const char*, const std::string*>{"page", &l.page},
                                    {"kind", &l.kind},
                                    {"caption", &l.caption}}) {
      out << ", \"" << key << "\": ";
      report::WriteJsonString(*text, out);
    }
    out << ", \"shown\": " << (l.shown ? "true" : "false")
        << ", \"enabled\": " << (l.enabled ? "true" : "false") << ", \"whyNot\": ";
    report::WriteJsonString(l.why, out);
    out << ", \"value\": ";
    report::WriteJsonString(l.value, out);
    out << ", \"range\": ";
    if (l.range)
      out << "{\"lo\": " << Number(l.range->lo) << ", \"hi\": " << Number(l.range->hi) << '}';
    else
      out << "null";
    out << '}';
  }
  out << (lines.empty() ? "]\n" : "\n]\n");
}

}  // namespace

int ControlsCommand(const Arguments& a, const CommandContext& c) {
  if (a.operands.size() != 1) return Usage(c.err, "--controls needs exactly one FILE");
  const auto file = OpenOrSay(a.operands[0], c.locale, c.err);
  if (!file) return 1;
  // By name, as --edit takes them.
  std::vector<ControlLine> lines;
  for (const auto& [name, control] : file->form.registry().all())
    lines.push_back(Describe(*control, file->form));
  if (a.has("--json"))
    WriteJson(lines, c.out);
  else
    WriteText(lines, c.out);
  return 0;
}

}  // namespace app
