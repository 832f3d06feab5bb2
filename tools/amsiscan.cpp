// amsiscan: the command-line host of the module.
#include <cstdio>

#include "host/platform.h"
#include "tools/cli.h"

// Picks one outcome from the command line and returns its exit code. Configuration from the
// environment is loaded before the arguments are parsed, since parsing already applies --config
// settings. Help, generated text and the version are answered first and end the run, so a command
// starts only when none of them was asked for.
int main(int argc, char** argv) {
    using namespace amsiscan;
    // Normalized text goes out byte for byte, the same on every platform.
    host::platform::UseBinaryStandardStreams();
    if (!host::LoadConfigFromEnvironment()) {
        std::fprintf(stderr, "amsiscan: AMSISCAN_CONFIG is malformed (expected GROUP.ITEM=VALUE[,...])\n");
        return kExitUsage;
    }
    Options options;
    std::string error;
    if (!ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), &options, &error)) return UsageError(error);
    if (options.command == Command::kHelp) {
        if (options.inputs.size() > 1) return UsageError("help takes one command");
        Command topic = Command::kNone;
        if (!options.inputs.empty()) {
            // The topic is parsed as a one-word command line of its own, so an unknown name gives
            // the same error it would give as a command.
            std::vector<std::string> words{options.inputs[0]};
            Options asked;
            if (!ParseCommandLine(words, &asked, &error)) return UsageError(error);
            topic = asked.command;
        }
        PrintHelp(stdout, topic);
        return kExitOk;
    }
    if (options.generate == "man") {
        WriteManPage(stdout);
        return kExitOk;
    }
    if (options.generate == "complete-bash") {
        WriteBashCompletion(stdout);
        return kExitOk;
    }
    if (options.version) {
        PrintVersion(stdout);
        return kExitOk;
    }
    if (options.help) {
        PrintHelp(stdout, options.command);
        return kExitOk;
    }
    switch (options.command) {
        case Command::kInfo: return RunInfo(options);
        case Command::kNormalize: return RunNormalize(options);
        case Command::kScan: return RunScan(options);
        case Command::kReport: return RunReport(options);
        case Command::kNone:
        // Neither value arrives here: help has returned above, and the parser accepts a missing
        // command only together with --help, --version or --generate.
        case Command::kHelp: break;
    }
    return kExitUsage;
}
