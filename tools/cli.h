// The command line's shared pieces: the options every command takes and the commands' entry points.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "host/host.h"

namespace cli {

// Exit codes.
constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;   // the command ran and found a failure
constexpr int kExitUsage = 2;     // bad usage, a missing module or a module that cannot be used

struct Options {
    std::string command;              // "info", ...
    std::string modulePath;           // empty: the library beside the binary
    std::vector<std::string> args;    // the command's own arguments
};

// Parses argv; false with *error (one line) when the command line is unusable.
bool ParseOptions(int argc, char** argv, Options* options, std::string* error);
void PrintUsage(FILE* out);

// The module the options name: --module, or the library beside amsiscan.
std::string ModulePath(const Options& options);
// Loads the module the options name; null after printing one line of error.
std::unique_ptr<host::Module> LoadModule(const Options& options);

// Commands.
int RunInfo(const Options& options);
int RunNormalizeCommand(const Options& options);
int RunScanCommand(const Options& options);
int RunReportCommand(const Options& options);

}  // namespace cli
