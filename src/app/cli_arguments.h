// A command's arguments as the command line gives them: its flags (some with a value), its operands,
// and for --edit the changes after a lone "--".
#pragma once

#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace app {

struct CommandFlag {
  const char* name;
  bool takesValue = false;  // "--out-dir DIR"
};

struct Arguments {
  std::set<std::string> flags;                // the flags given, with or without a value
  std::map<std::string, std::string> values;  // the value of each flag that takes one
  std::vector<std::string> operands;          // the rest in order, before any "--"
  bool separated = false;                     // a "--" was given
  std::vector<std::string> afterSeparator;    // everything after it, flags included

  bool has(const std::string& flag) const { return flags.contains(flag); }
  const std::string* value(const std::string& flag) const {
    const auto it = values.find(flag);
    return it == values.end() ? nullptr : &it->second;
  }
};

// Splits `args` by the command's `flags`. Any other argument that starts with - is a mistyped flag
// rather than a file name, which is refused (a file of such a name is given as ./-NAME); so is a lone
// -, except where the command takes it for standard output. With `separator`, everything after "--"
// is kept as it is. Gives the problem, if there is one.
std::optional<std::string> ParseArguments(const std::string& command, std::span<const std::string> args,
                                          std::span<const CommandFlag> flags, bool takesDash, bool separator,
                                          Arguments& parsed);

}  // namespace app
