// Parsing of the command line shared by every command.
#include <cstdio>
#include <string>

#include "host/host.h"
#include "tools/cli.h"
#include "tools/encoding.h"

namespace cli {

void PrintUsage(FILE* out) {
    std::fputs(
        "usage: amsiscan [options] COMMAND\n"
        "commands:\n"
        "  info, --module-info     load the module and describe it\n"
        "  normalize [--stats] [--out DIR] [--deep | --strict] [input options] INPUT...\n"
        "                          write the normalized text (with --deep the deep text) of each input;\n"
        "                          several inputs on standard output each get a line \"==> INPUT <==\"\n"
        "  scan --rules RULES [--json] [--html FILE] [--strict] [--timeout SECONDS] [input options] INPUT...\n"
        "                          match rules against each input's views: file (the bytes as read), content\n"
        "                          (the UTF-16LE text handed to the module), normalized and deep\n"
        "      --html FILE         also write an HTML report of the scan to FILE\n"
        "      --rules RULES       a rule file, or a folder of .yar/.yara files, each compiled in a\n"
        "                          namespace of its own (its path below the folder); includes are\n"
        "                          relative to the including file and must stay inside the folder;\n"
        "                          text output names rules namespace:rule when there are several\n"
        "                          namespaces, JSON gives each match a \"namespace\"\n"
        "      --compiled-rules FILE  rules compiled by yarac (a compiled file given to --rules is\n"
        "                          recognized too)\n"
        "      -d NAME=VALUE       define an external variable: true/false, an integer, a float or\n"
        "                          else a string; set for each scanned text: filename, filepath,\n"
        "                          extension (\".ps1\") and view (file, content, normalized, deep)\n"
        "      -w, --no-warnings   do not print the rule compiler's warnings\n"
        "      --fail-on-warnings  refuse rules with warnings, as errors\n"
        "      -t, --tag TAG       report only rules with this tag (repeatable: any of them)\n"
        "      -i, --identifier NAME  report only this rule, NAME or namespace:NAME (repeatable)\n"
        "                          rules left out print nothing and do not count for the exit code\n"
        "      -s, --print-strings  each matched string: 0xOFFSET@VIEW:$ID: EXCERPT (escaped, at most\n"
        "                          80 bytes), the deep view's first\n"
        "      -m, --print-meta    each rule's meta: RULE@VIEWS [TAGS] [META] PATH\n"
        "      -g, --print-tags    each rule's tags\n"
        "      --indicators        each input's URLs, addresses, domains and paths (of its deep text)\n"
        "      -c, --count         per input the number of rules matched, in place of the rules\n"
        "      -q, --quiet         nothing on stdout and no summary, the exit code tells; an input\n"
        "                          not fully scanned is still named on stderr\n"
        "      --no-summary        no summary line on standard error\n"
        "                          text output lists the inputs that matched or were not fully scanned;\n"
        "                          -v lists every input with its status\n"
        "  report RESULTS.jsonl --html FILE [--app NAME] [--strict] [--max-view KIB] [--max-total MIB]\n"
        "                          the HTML report of a saved scan --json run, its inputs read again\n"
        "                          (exit 1 when an input is missing or its texts changed)\n"
        "inputs: files, folders (recursive: .ps1, .psm1, .psd1, or every file with --all), - for stdin\n"
        "input options:\n"
        "  --app NAME              the application name of the requests (default: PowerShell's)\n"
        "  --all                   take every file of a folder, not only scripts\n"
        "  --encoding NAME         read inputs in this encoding instead of telling it from a byte-order\n"
        "                          mark or UTF-16's zero bytes (default: auto, else UTF-8)\n"
        "  --max-filesize SIZE     inputs larger than SIZE (bytes, or with K, M, G) are not normalized;\n"
        "                          their first SIZE bytes are scanned as the file view\n"
        "  --timeout SECONDS       scan: stop matching an input's views after this many seconds\n"
        "  -j N                    workers (default: one per core)\n"
        "  --unordered             write results as they finish instead of in input order\n"
        "  -v, --verbose           scan: list every input with its status, size and encoding;\n"
        "                          normalize: a line each on stderr\n"
        "  --progress, --no-progress  show a progress bar (default: when stderr is a terminal)\n"
        "input status (the first word after the input's name):\n"
        "  scanned                 every view the input has was produced and matched in full\n"
        "  not fully scanned (WHY) a view is missing or was cut short: too large (a request holds fewer\n"
        "                          than 2^30 characters), out of memory, open failed, over --max-filesize,\n"
        "                          timeout, scan error, not decoded; what was read is still matched\n"
        "  unreadable (WHY)        nothing was read: cannot be read, folder cannot be read, dangling\n"
        "                          link, link to a folder (never followed), not a regular file\n"
        "  , binary                NUL bytes among its first 64 KiB that are not UTF-16: all views are\n"
        "                          still made and matched\n"
        "  (normalize says complete, incomplete and unreadable for the same)\n"
        "view status:\n"
        "  normalized: ok | refused (REASON, CODE) | not run (not a PowerShell application)\n"
        "    refusals: token too long (a token or piece of 1024 characters or more), statement too\n"
        "    large (64 KiB or more), unsupported syntax, unexpected end (inside a statement), too\n"
        "    short; the deep text covers what the strict normalizer refuses\n"
        "  deep: ok | partly evaluated (LIMITS) | empty | off (--strict) | not run | failed\n"
        "    limits: value bound, request byte bound, step budget, payload level bound, call/loop\n"
        "    bound, nesting bound, NUL units, raw lines (parts the deep text shows unevaluated)\n"
        "exit codes: 0 every input scanned and nothing matched; 1 every input scanned and something\n"
        "  matched; 2 some input not fully scanned or unreadable (this wins over a match: read the\n"
        "  output), or a usage error. normalize: 0 every input complete, 2 otherwise\n"
        "options:\n"
        "  --module PATH           the module to load (default: libamsimod.so, or amsimod.dll on\n"
        "                          Windows, beside amsiscan)\n"
        "  --config GROUP.ITEM=V   set a configuration value the module may query\n"
        "  --help                  show this text\n"
        "The environment variable AMSISCAN_CONFIG may hold settings too: \"39.2=1,39.3=0\".\n"
        "--encoding names:",
        out);
    // The names this build's converter takes, wrapped.
    std::string line;
    for (const char* p = amsiscan::CodePageNames(); *p != '\0';) {
        const char* end = p;
        while (*end != '\0' && *end != ' ') ++end;
        std::string word(p, end);
        if (line.size() + 1 + word.size() > 96) {
            std::fprintf(out, "%s\n", line.c_str());
            line = " ";
        }
        line += " " + word;
        p = *end == ' ' ? end + 1 : end;
    }
    std::fprintf(out, "%s\n", line.c_str());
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
