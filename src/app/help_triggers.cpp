/*
 * Keeps one table that pairs a control name and a click or double-click with a help text, and
 * attaches it to the window's controls. Wiring looks each name up in the registry and wraps the
 * handler it finds there, so a control's own handler must be set first; one assigned later would
 * replace the help. The text is chosen when the event fires, from the version of the aircraft then
 * open.
 */
#include "app/help_triggers.h"

#include <utility>

#include "air/messages.h"
#include "air/settings.h"

namespace app {

using help::Id;

namespace {

std::vector<HelpTrigger> MakeTriggers() {
  std::vector<HelpTrigger> t = {
      {"cmdHelp0", HelpEvent::kClick, Id::kCmdHelp0},
      {"cmdHelp1", HelpEvent::kClick, Id::kCmdHelp1},
      {"cmdHelp2", HelpEvent::kClick, Id::kCmdHelp2},
      {"cmdHelp3", HelpEvent::kClick, Id::kCmdHelp3},
      {"cmdHelp4", HelpEvent::kClick, Id::kCmdHelp4},
      {"cmdHelp5", HelpEvent::kClick, Id::kCmdHelp5},
      {"cmdHelpC", HelpEvent::kClick, Id::kCmdHelpC},
      {"lblColNote", HelpEvent::kClick, Id::kFrame1_3},
      {"framEngStats", HelpEvent::kDblClick, Id::kFramEngStats},
      {"framEngLoc", HelpEvent::kDblClick, Id::kFramEngLoc},
      {"framUnknownProp", HelpEvent::kDblClick, Id::kFramUnknown},
      {"framUnknownJet", HelpEvent::kDblClick, Id::kFramUnknown},
      {"framPropRPM", HelpEvent::kDblClick, Id::kFramPropRPM},
      {"framFuelLoc(0)", HelpEvent::kDblClick, Id::kFramFuelLoc},
      {"framFuelLoc(1)", HelpEvent::kDblClick, Id::kFramFuelLoc},
      {"framF6Perf", HelpEvent::kDblClick, Id::kFramF6Perf},
      {"framWEXOPerf", HelpEvent::kDblClick, Id::kFramWEXOPerf},
      {"framFileNames", HelpEvent::kDblClick, Id::kFramFileNamesWexoFs6, help::FramFileNamesText},
      {"framIdent", HelpEvent::kDblClick, Id::kFramIdentWexoFs6, help::FramIdentText},
      {"framConfigOptions", HelpEvent::kDblClick, Id::kFramConfigOptions},
      {"framUnused", HelpEvent::kDblClick, Id::kFramUnused},
      {"Frame1", HelpEvent::kDblClick, Id::kFrmRecalcFrame1},
  };
  for (int i = 0; i < 7; ++i)
    t.push_back(
        {editor::MemberName("framCalc", static_cast<std::size_t>(i)), HelpEvent::kDblClick, Id::kFramCalc});
  for (int i = 0; i < 3; ++i)
    t.push_back(
        {editor::MemberName("lblTab3", static_cast<std::size_t>(i)), HelpEvent::kDblClick, Id::kLblTab3});
  // An index for which the catalogue gives no text gets no entry, so the table can hold fewer than
  // 24 of these.
  for (int i = 0; i < 24; ++i)
    if (const auto id = help::Frame1Text(i))
      t.push_back({editor::MemberName("Frame1", static_cast<std::size_t>(i)), HelpEvent::kDblClick, *id});
  // The two frames without a caption stay silent: the catalogue has no text for them.
  for (int i = 0; i < 8; ++i)
    if (const auto id = help::FramTab4Text(i))
      t.push_back({editor::MemberName("framTab4", static_cast<std::size_t>(i)), HelpEvent::kDblClick, *id});
  return t;
}

}  // namespace

const std::vector<HelpTrigger>& HelpTriggers() {
  // Built on the first call and kept until the program ends: the wired handlers hold references to
  // its elements, so it must not be altered or rebuilt.
  static const std::vector<HelpTrigger> triggers = MakeTriggers();
  return triggers;
}

// When byVersion is set it decides alone, and the trigger's text field is ignored.
help::Id HelpTextOf(const HelpTrigger& trigger, int version) {
  return trigger.byVersion != nullptr ? trigger.byVersion(version) : trigger.text;
}

std::vector<std::string> WireHelpTriggers(editor::ControlRegistry& registry, const air::Aircraft& doc,
                                          air::ProgramState& state, air::Host& host) {
  std::vector<std::string> unresolved;
  for (const HelpTrigger& trigger : HelpTriggers()) {
    editor::Control* c = registry.find(trigger.control);
    if (c == nullptr) {
      unresolved.push_back(trigger.control);
      continue;
    }
    std::function<void()>& slot = trigger.event == HelpEvent::kClick ? c->onClick : c->onDblClick;
    // The old handler moves into the new one and runs first, so MessageText ends up with the help
    // text even if that handler wrote to it. Wiring a registry twice would nest the handlers and
    // show the help twice. The aircraft, state and host are held by reference and must outlive the
    // handler.
    slot = [own = std::move(slot), &trigger, &doc, &state, &host] {
      if (own) own();
      state.MessageText =
          help::HelpText(HelpTextOf(trigger, doc.Version), {air::kProductWebPage, air::kWindowToolkit});
      air::ShowHelpText(host, state.MessageText);
    };
  }
  return unresolved;
}

}  // namespace app
