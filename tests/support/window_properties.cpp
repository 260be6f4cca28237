#include "support/window_properties.h"

#include <functional>
#include <sstream>

#include "app/json_dump.h"

namespace testing_support {

using editor::Control;
using editor::ControlProperties;

std::map<std::string, ControlProperties> AllProperties(app::frmKelvaro& w) {
  std::map<std::string, ControlProperties> all;
  const std::function<void(const std::string&, Control&)> walk = [&](const std::string& at, Control& c) {
    const std::string key = at + "/" + c.name();
    all[key] = c.properties();
    for (std::size_t i = 0; i < c.children().size(); ++i)
      walk(key + "#" + std::to_string(i), *c.children()[i]);
  };
  walk("", w.form());
  walk("", w.tabControl());
  walk("", w.calc().form());
  walk("", w.recalcOptions().form());
  return all;
}

std::string Describe(const ControlProperties& p) {
  std::ostringstream out;
  out << (p.visible ? "shown" : "hidden") << (p.enabled ? "" : " disabled") << (p.locked ? " locked" : "")
      << (p.readOnly ? " read-only" : "") << " caption \"" << p.caption << "\" text \"" << p.text.str()
      << "\" refusal \"" << p.refusal << "\" value " << p.value << " items " << p.items.size() << " tip \""
      << p.toolTip << "\" colours " << int{p.foreColor.r} << "," << int{p.foreColor.g} << ","
      << int{p.foreColor.b} << (p.foreColor.system ? "s" : "") << "/" << int{p.backColor.r} << ","
      << int{p.backColor.g} << "," << int{p.backColor.b} << (p.backColor.system ? "s" : "");
  return out.str();
}

std::vector<std::string> Differences(const std::map<std::string, ControlProperties>& a,
                                     const std::map<std::string, ControlProperties>& b) {
  std::vector<std::string> found;
  for (const auto& [key, p] : a) {
    const auto other = b.find(key);
    if (other == b.end())
      found.push_back(key + ": only in the first window");
    else if (!(other->second == p))
      found.push_back(key + ":\n    first:  " + Describe(p) + "\n    second: " + Describe(other->second));
  }
  if (b.size() != a.size()) found.push_back("the windows have different controls");
  return found;
}

std::string Json(const air::Aircraft& a) {
  std::ostringstream out;
  app::DumpJson(a, out);
  return out.str();
}

}  // namespace testing_support
