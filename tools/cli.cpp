// Parsing of the command line shared by every command.
#include <cstdio>

#include "host/host.h"
#include "tools/cli.h"

namespace cli {

void PrintUsage(FILE* out) {
    std::fputs(
        "usage: amsiscan [options] COMMAND\n"
        "commands:\n"
        "  info, --module-info     load the module and describe it\n"
        "  normalize [--stats] [--out DIR] [--deep | --strict] [--app NAME] [--all] [-j N] INPUT...\n"
        "                          write the normalized text (with --deep the deep text) of each input\n"
        "  scan --rules RULES [--json] [--html FILE] [--strict] [--app NAME] [--all] [-j N] INPUT...\n"
        "                          match rules against each input and its normalized text\n"
        "      --html FILE         also write an HTML report of the scan to FILE\n"
        "  report RESULTS.jsonl --html FILE [--app NAME] [--strict] [--max-view KIB] [--max-total MIB]\n"
        "                          the HTML report of a saved scan --json run, its inputs read again\n"
        "                          (exit 1 when an input is missing or its texts changed)\n"
        "inputs: files, folders (recursive: .ps1, .psm1, .psd1, or every file with --all), - for stdin\n"
        "  --progress, --no-progress  show a progress bar (default: when stderr is a terminal)\n"
        "exit codes: 0 nothing matched, 1 something matched, 2 usage error or unreadable input\n"
        "options:\n"
        "  --module PATH           the module to load (default: libamsimod.so, or amsimod.dll on\n"
        "                          Windows, beside amsiscan)\n"
        "  --config GROUP.ITEM=V   set a configuration value the module may query\n"
        "  --help                  show this text\n"
        "The environment variable AMSISCAN_CONFIG may hold settings too: \"39.2=1,39.3=0\".\n",
        out);
}

bool ParseOptions(int argc, char** argv, Options* options, std::string* error) {
    if (!host::LoadConfigFromEnvironment()) {
        *error = "AMSISCAN_CONFIG is malformed (expected GROUP.ITEM=VALUE[,...])";
        return false;
    }
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&](std::string* out) {
            if (i + 1 >= argc) {
                *error = "option " + arg + " needs a value";
                return false;
            }
            *out = argv[++i];
            return true;
        };
        if (arg == "--help" || arg == "-h") {
            options->command = "help";
        } else if (arg == "--module") {
            if (!value(&options->modulePath)) return false;
        } else if (arg == "--config") {
            std::string setting;
            if (!value(&setting)) return false;
            if (!host::ParseConfigSetting(setting)) {
                *error = "malformed --config setting '" + setting + "' (expected GROUP.ITEM=VALUE)";
                return false;
            }
        } else if (arg == "--module-info") {
            if (!options->command.empty()) {
                *error = "more than one command given";
                return false;
            }
            options->command = "info";
        } else if (!options->command.empty() && options->command != "help") {
            options->args.push_back(arg);   // the command parses its own options
        } else if (arg.size() > 1 && arg[0] == '-') {
            *error = "unknown option " + arg;
            return false;
        } else if (options->command.empty()) {
            options->command = arg;
        } else {
            options->args.push_back(arg);
        }
    }
    if (options->command.empty()) {
        *error = "no command given (try --help)";
        return false;
    }
    return true;
}

}  // namespace cli
