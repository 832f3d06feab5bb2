// The command line: what a command line asks for (Options), the one table of options that both
// parses it and describes it (--help, help COMMAND), and the commands' entry points.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/host.h"
#include "tools/encoding.h"
#include "tools/inputs.h"
#include "tools/print_text.h"
#include "tools/request.h"
#include "tools/rule_options.h"
#include "tools/rules.h"

namespace amsiscan {

// Exit codes.
constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;   // the command ran and found a failure
constexpr int kExitUsage = 2;     // bad usage, a missing module or a module that cannot be used

enum class Command : uint8_t { kNone, kInfo, kNormalize, kScan, kReport, kHelp };

// The commands an option applies to, as bits.
enum CommandBits : unsigned {
    kForInfo = 1u << 0,
    kForNormalize = 1u << 1,
    kForScan = 1u << 2,
    kForReport = 1u << 3,
    kForRuns = kForNormalize | kForScan,   // the commands that run requests over inputs
    kForAll = kForInfo | kForNormalize | kForScan | kForReport,
};
unsigned CommandBit(Command command);   // 0 for kNone and kHelp
const char* CommandName(Command command);

// Everything a command line says. Options not given keep these defaults.
struct Options {
    Command command = Command::kNone;
    std::vector<std::string> inputs;   // the words after the command (help: the command asked about)
    // Every command.
    std::string modulePath;            // --module; empty: the library beside the binary
    bool help = false;                 // -h, --help
    bool version = false;              // -V, --version
    std::string generate;              // --generate KIND: "man" or "complete-bash"
    bool moduleInfo = false;           // --module-info: the info command
    // normalize, scan, report.
    std::string app = kDefaultAppName;
    bool strict = false;               // no deep normalization
    std::string html;                  // scan: also write the HTML report here; report: write it here
    // normalize and scan.
    WalkOptions walk;                  // --all, --follow, --include, --exclude
    std::vector<std::string> filesFrom;   // --files-from LIST, in the order given
    bool nullSeparated = false;        // -0: the lists' paths end in NUL, not a line's end
    unsigned jobs = 0;                 // 0: one per core
    std::optional<bool> progress;      // unset: on when standard error is a terminal
    bool unordered = false;            // results as they finish
    bool verbose = false;
    EncodingRequest encoding;
    uint64_t maxFileSize = 0;          // 0: no limit
    // normalize.
    bool stats = false;
    bool deepOut = false;              // write the deep text
    std::string outDir;
    // scan.
    bool json = false;
    int timeout = 0;                   // seconds of rule matching per input; 0: none
    std::string rules;
    RuleOptions ruleOptions;           // -d, --compiled-rules, warnings
    RuleFilter filter;                 // -t TAG, -i NAME: which rules are reported
    TextOutput text;                   // -s, -m, -g, -c, --indicators: what the text output shows
    bool quiet = false;                // -q: nothing on standard output, no summary
    bool noSummary = false;            // --no-summary: no summary on standard error
    // report.
    size_t maxViewKiB = 0, maxTotalMiB = 0;   // 0: the report's defaults
};

// One row of the table of options. To add an option, add a row to kOptions (tools/cli.cpp)
// and, when it keeps a value, a field to Options: parsing, --help, help COMMAND and every text
// made from the table take it from there.
struct OptionSpec {
    const char* name;       // the long form, without "--"
    char letter;            // the short form ('j' for -j); 0: none
    const char* value;      // the value's name in help texts ("N", "FILE"); null: takes no value
    unsigned commands;      // CommandBits: the commands it applies to
    const char* help;       // one line: what it does
    // Records the option in *o; false with a one-line *error when the value is not usable.
    bool (*apply)(Options* o, const std::string& value, std::string* error);
};
extern const OptionSpec kOptions[];
extern const size_t kOptionCount;

// Parses the words after the program's name. Options may stand before or after the command and
// its inputs; --name=value and --name value, -x value and -xvalue, and flags together (-wv) are
// the same; "--" ends the options, and "-" is an input (standard input). False with a one-line
// *error for an unknown option, a missing or unusable value, an option the command does not take,
// or no (or an unknown) command.
bool ParseCommandLine(const std::vector<std::string>& args, Options* o, std::string* error);

// The help texts: amsiscan's (command kNone) or one command's, with every option it takes.
void PrintHelp(FILE* out, Command command);
// amsiscan's version, what it was built with, and the module it loads unless told otherwise.
void PrintVersion(FILE* out);
// The manual page (roff) and the bash completion, made from the same table and texts; the build
// writes them with --generate.
void WriteManPage(FILE* out);
void WriteBashCompletion(FILE* out);
// "amsiscan: MESSAGE (see amsiscan --help)" on standard error; returns kExitUsage.
int UsageError(const std::string& message);

// The module the options name: --module, or the library beside amsiscan.
std::string ModulePath(const Options& options);
// Loads the module the options name; null after printing one line of error.
std::unique_ptr<host::Module> LoadModule(const Options& options);

// Commands; each returns the process exit code.
int RunInfo(const Options& options);
int RunNormalize(const Options& options);
int RunScan(const Options& options);
int RunReport(const Options& options);

}  // namespace amsiscan
