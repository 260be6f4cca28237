// The commands of the command line, one function each; the dispatch table in command_line.cpp names
// their flags and help. Each checks its own operands (a usage error is exit status 2).
#pragma once

#include "app/cli_arguments.h"
#include "app/cli_common.h"

namespace app {

int CheckCommand(const Arguments& a, const CommandContext& c);
int DumpCommand(const Arguments& a, const CommandContext& c);
int ResaveCommand(const Arguments& a, const CommandContext& c);
int EditCommand(const Arguments& a, const CommandContext& c);
int ReportCommand(const Arguments& a, const CommandContext& c);
int DiffCommand(const Arguments& a, const CommandContext& c);
int CompareCommand(const Arguments& a, const CommandContext& c);
int PlotCommand(const Arguments& a, const CommandContext& c);
int ControlsCommand(const Arguments& a, const CommandContext& c);
int TableCommand(const Arguments& a, const CommandContext& c);
int SetTableCommand(const Arguments& a, const CommandContext& c);
int RecordsCommand(const Arguments& a, const CommandContext& c);

}  // namespace app
