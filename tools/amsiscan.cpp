// amsiscan: the command-line host of the module.
#include <cstdio>

#include "host/platform.h"
#include "tools/cli.h"

namespace {

struct Command {
    const char* name;
    int (*run)(const cli::Options&);
};
const Command kCommands[] = {
    {"info", cli::RunInfo},
    {"normalize", cli::RunNormalizeCommand},
    {"scan", cli::RunScanCommand},
    {"report", cli::RunReportCommand},
};

}  // namespace

int main(int argc, char** argv) {
    // Normalized text goes out byte for byte, the same on every platform.
    host::platform::UseBinaryStandardStreams();
    cli::Options options;
    std::string error;
    if (!cli::ParseOptions(argc, argv, &options, &error)) {
        std::fprintf(stderr, "amsiscan: %s\n", error.c_str());
        return cli::kExitUsage;
    }
    if (options.command == "help") {
        cli::PrintUsage(stdout);
        return cli::kExitOk;
    }
    for (const Command& command : kCommands)
        if (options.command == command.name) return command.run(options);
    std::fprintf(stderr, "amsiscan: unknown command %s (try --help)\n", options.command.c_str());
    return cli::kExitUsage;
}
