#include "app/help_triggers.h"

#include <set>
#include <utility>

#include "air/flow/messages.h"
#include "air/flow/settings.h"
#include "help/catalogue.h"

namespace app {

std::vector<std::string> WireHelpTriggers(editor::ControlRegistry& registry, const air::Aircraft& doc,
                                          air::ProgramState& state, air::Host& host) {
  std::vector<std::string> unresolved;
  // A control whose text depends on the version is listed by each variant; it is wired once.
  std::set<std::pair<std::string_view, help::Event>> wired;
  for (const help::Entry& entry : help::Entries()) {
    for (const help::Trigger& trigger : entry.shownBy) {
      if (!wired.insert({trigger.control, trigger.event}).second) continue;
      const std::string name(trigger.control);
      editor::Control* c = registry.find(name);
      if (c == nullptr) {
        unresolved.push_back(name);
        continue;
      }
      std::function<void()>& slot = trigger.event == help::Event::kClick ? c->onClick : c->onDblClick;
      slot = [own = std::move(slot), trigger, &doc, &state, &host] {
        if (own) own();
        const std::optional<help::Id> text = help::TextShownBy(trigger.control, trigger.event, doc.Version);
        if (!text) return;
        state.MessageText = help::HelpText(*text, {air::kProductWebPage, air::kWindowToolkit});
        air::ShowHelpText(host, state.MessageText);
      };
    }
  }
  return unresolved;
}

}  // namespace app
