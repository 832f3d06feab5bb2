// The table of options and the parser it drives.
#include "tools/cli.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <iostream>

namespace amsiscan {
namespace {

// "1048576", "512K", "10M", "2G" (powers of 1024); false when malformed, zero or too large.
bool ParseFileSize(const std::string& text, uint64_t* size) {
    char* end = nullptr;
    // strtoull reports overflow only through errno and leaves it alone on success, so an old value
    // has to be cleared first.
    errno = 0;
    unsigned long long n = std::strtoull(text.c_str(), &end, 10);
    // strtoull itself would skip leading blanks and accept a sign, turning "-1" into a huge
    // number. Requiring a digit first rules both out.
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0])) || errno != 0 || n == 0) return false;
    unsigned shift = 0;
    // Whatever follows the digits must be exactly one known letter or nothing, so "10M" gives 10
    // << 20 = 10485760 while "10MB" is refused.
    std::string suffix(end);
    if (suffix == "K" || suffix == "k") shift = 10;
    else if (suffix == "M" || suffix == "m") shift = 20;
    else if (suffix == "G" || suffix == "g") shift = 30;
    else if (!suffix.empty()) return false;
    // Checked before shifting, because bits shifted out would be lost silently. The halving keeps
    // the result below 2^63: with G the largest number accepted is 2^33 - 1.
    if (n > (UINT64_MAX >> shift) / 2) return false;
    *size = static_cast<uint64_t>(n) << shift;
    return true;
}

// A whole number from `low` to `high`, digits only.
bool ParseNumber(const std::string& text, unsigned long low, unsigned long high, unsigned long* out) {
    // As for file sizes, the first character must be a digit, because strtoul alone would take
    // blanks and a sign.
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0]))) return false;
    char* end = nullptr;
    errno = 0;
    unsigned long n = std::strtoul(text.c_str(), &end, 10);
    // Text left after the digits, as in "4x", is refused along with overflow and values outside
    // the range. *out is written only on success, so a caller's value survives a failure.
    if (*end != '\0' || errno != 0 || n < low || n > high) return false;
    *out = n;
    return true;
}

// Returns false so that a caller can set the message and leave in one statement: return
// Fail(error, ...).
bool Fail(std::string* error, std::string message) {
    *error = std::move(message);
    return false;
}

// ---- what each option does ---------------------------------------------------------------------
using V = const std::string&;
using E = std::string*;

// The setters share the signature of OptionSpec::apply. A flag's setter returns the true it
// assigns; where a string is stored, the comma operator supplies the true. A string given twice
// keeps the last value.
bool SetModule(Options* o, V v, E) { return o->modulePath = v, true; }
// Unlike the other setters this one leaves Options alone and hands the setting to the host at
// once, so it has been passed on even if a later option on the line fails.
bool SetConfig(Options*, V v, E error) {
    if (host::ParseConfigSetting(v)) return true;
    return Fail(error, "malformed --config setting '" + v + "' (expected GROUP.ITEM=VALUE)");
}
bool SetHelp(Options* o, V, E) { return o->help = true; }
bool SetModuleInfo(Options* o, V, E) { return o->moduleInfo = true; }
bool SetVersion(Options* o, V, E) { return o->version = true; }
// main compares the stored value with the same two words, so a new kind has to be added in both
// places.
bool SetGenerate(Options* o, V v, E error) {
    if (v != "man" && v != "complete-bash") return Fail(error, "--generate takes man or complete-bash, not '" + v + "'");
    o->generate = v;
    return true;
}

bool SetApp(Options* o, V v, E) { return o->app = v, true; }
bool SetStrict(Options* o, V, E) { return o->strict = true; }
bool SetHtml(Options* o, V v, E) { return o->html = v, true; }

bool SetAll(Options* o, V, E) { return o->walk.all = true; }
bool SetFollow(Options* o, V, E) { return o->walk.follow = true; }
// Each use adds a list, and the order on the command line is kept.
bool SetFilesFrom(Options* o, V v, E) { return o->filesFrom.push_back(v), true; }
bool SetNull(Options* o, V, E) { return o->nullSeparated = true; }
// The pattern is parsed into a local first, so a malformed one leaves the list as it was. The
// option's name is put before the reason because --include and --exclude share this code.
bool AddGlob(std::vector<Glob>* globs, const char* option, V v, E error) {
    Glob glob;
    std::string why;
    if (!Glob::Parse(v, &glob, &why)) return Fail(error, std::string(option) + ": " + why);
    globs->push_back(std::move(glob));
    return true;
}
bool SetInclude(Options* o, V v, E error) { return AddGlob(&o->walk.include, "--include", v, error); }
bool SetExclude(Options* o, V v, E error) { return AddGlob(&o->walk.exclude, "--exclude", v, error); }
// 0 is refused because Options::jobs uses it for one worker per core; that default is had by
// leaving the option out.
bool SetJobs(Options* o, V v, E error) {
    unsigned long jobs = 0;
    if (!ParseNumber(v, 1, 1024, &jobs)) return Fail(error, "-j takes a number from 1 to 1024, not '" + v + "'");
    o->jobs = static_cast<unsigned>(jobs);
    return true;
}
bool SetProgress(Options* o, V, E) { return o->progress = true, true; }
// Success is stated apart from the assignment, since the value stored is false. Storing it also
// differs from leaving the optional unset, which lets the terminal decide. Of --progress and
// --no-progress, the later one wins.
bool SetNoProgress(Options* o, V, E) { return o->progress = false, true; }
bool SetUnordered(Options* o, V, E) { return o->unordered = true; }
bool SetVerbose(Options* o, V, E) { return o->verbose = true; }
bool SetEncoding(Options* o, V v, E error) {
    std::string why;
    if (ParseEncoding(v, &o->encoding, &why)) return true;
    return Fail(error, "--encoding: " + why);
}
// ParseFileSize refuses 0, which in Options means no limit, so a limit of zero bytes cannot be
// asked for.
bool SetMaxFileSize(Options* o, V v, E error) {
    if (ParseFileSize(v, &o->maxFileSize)) return true;
    return Fail(error, "--max-filesize takes a size in bytes, or with K, M or G (1024, 1048576, 2^30), not '" + v + "'");
}

bool SetStats(Options* o, V, E) { return o->stats = true; }
bool SetDeep(Options* o, V, E) { return o->deepOut = true; }
bool SetOut(Options* o, V v, E) { return o->outDir = v, true; }

bool SetJson(Options* o, V, E) { return o->json = true; }
bool SetTimeout(Options* o, V v, E error) {
    unsigned long seconds = 0;
    // The rule engine counts its timeout in whole seconds.
    if (!ParseNumber(v, 1, 86400, &seconds)) return Fail(error, "--timeout takes whole seconds from 1 to 86400, not '" + v + "'");
    // The upper bound of 86400 checked above makes the narrowing to int harmless, and the lower
    // bound of 1 keeps 0 free to mean no timeout.
    o->timeout = static_cast<int>(seconds);
    return true;
}
bool SetRules(Options* o, V v, E) { return o->rules = v, true; }
bool SetCompiledRules(Options* o, V v, E) { return o->ruleOptions.compiledRules = v, true; }
// ParseDefine writes its own message, so its failure is passed on as it is. A name may be defined
// once only: -d a=1 -d a=2 is an error, not an override.
bool SetDefine(Options* o, V v, E error) {
    External e;
    if (!ParseDefine(v, &e, error)) return false;
    for (const External& known : o->ruleOptions.defines)
        if (known.name == e.name) return Fail(error, "-d " + e.name + " is given twice");
    o->ruleOptions.defines.push_back(std::move(e));
    return true;
}
bool SetNoWarnings(Options* o, V, E) { return o->ruleOptions.noWarnings = true; }
// Tags and identifiers are collected rather than replaced, which makes -t and -i repeatable.
bool SetTag(Options* o, V v, E) { return o->filter.tags.push_back(v), true; }
bool SetIdentifier(Options* o, V v, E) { return o->filter.names.push_back(v), true; }
bool SetPrintStrings(Options* o, V, E) { return o->text.strings = true; }
bool SetPrintMeta(Options* o, V, E) { return o->text.meta = true; }
bool SetPrintTags(Options* o, V, E) { return o->text.tags = true; }
bool SetIndicators(Options* o, V, E) { return o->text.indicators = true; }
bool SetCount(Options* o, V, E) { return o->text.count = true; }
bool SetQuiet(Options* o, V, E) { return o->quiet = true; }
bool SetNoSummary(Options* o, V, E) { return o->noSummary = true; }
bool SetFailOnWarnings(Options* o, V, E) { return o->ruleOptions.failOnWarnings = true; }

// The range is 1 to 1048576 KiB, which is 1 GiB. 0 is refused because in Options it selects the
// report's default.
bool SetMaxView(Options* o, V v, E error) {
    unsigned long kib = 0;
    if (!ParseNumber(v, 1, 1u << 20, &kib)) return Fail(error, "--max-view takes KiB, 1 or more");
    o->maxViewKiB = kib;
    return true;
}
// The same bounds as for --max-view, but counted in MiB, so the highest value is 1 TiB.
bool SetMaxTotal(Options* o, V v, E error) {
    unsigned long mib = 0;
    if (!ParseNumber(v, 1, 1u << 20, &mib)) return Fail(error, "--max-total takes MiB, 1 or more");
    o->maxTotalMiB = mib;
    return true;
}

// Compares whole names, so an abbreviation such as --stat does not find --stats. The result points
// into kOptions, or is null when no row has the name.
const OptionSpec* FindLong(const std::string& name) {
    for (size_t i = 0; i < kOptionCount; ++i)
        if (name == kOptions[i].name) return &kOptions[i];
    return nullptr;
}

// Rows without a short form hold 0 as their letter, and the first test keeps those from ever
// matching.
const OptionSpec* FindShort(char letter) {
    for (size_t i = 0; i < kOptionCount; ++i)
        if (kOptions[i].letter != 0 && kOptions[i].letter == letter) return &kOptions[i];
    return nullptr;
}

// Compares with the names CommandName gives, so the spelling is kept in one place. A new command
// must also be added to this list, or its word is reported as unknown. kNone is left out, so an
// empty word is not taken for a command.
Command CommandNamed(const std::string& name) {
    for (Command c : {Command::kInfo, Command::kNormalize, Command::kScan, Command::kReport, Command::kHelp})
        if (name == CommandName(c)) return c;
    return Command::kNone;
}

// "normalize and scan", "scan or report": the commands of an option, for a message.
std::string CommandList(unsigned bits, const char* conjunction) {
    // The names come out in the fixed order of the loop below, whatever the order of the bits in
    // the table's row.
    std::vector<std::string> names;
    for (Command c : {Command::kInfo, Command::kNormalize, Command::kScan, Command::kReport})
        if (bits & CommandBit(c)) names.emplace_back(CommandName(c));
    std::string list;
    // The first name has nothing before it, the last has the conjunction and those between have a
    // comma. Three names give "normalize, scan and report", two give "normalize and scan".
    for (size_t i = 0; i < names.size(); ++i)
        list += (i == 0 ? "" : i + 1 == names.size() ? std::string(" ") + conjunction + " " : ", ") + names[i];
    return list;
}

}  // namespace

// The table. Rows in the order help texts list them: each command's own options, then those of
// the runs over inputs, then those of every command.
const OptionSpec kOptions[] = {
    // normalize
    {"stats", 0, nullptr, kForNormalize, "add the encoding, the nine statistics and the eight deep counts", SetStats},
    {"out", 0, "DIR", kForNormalize, "write one NAME.normalized (NAME.deep) file per input under DIR", SetOut},
    {"deep", 0, nullptr, kForNormalize, "write the deep text instead of the normalized text", SetDeep},
    // scan
    {"rules", 0, "RULES", kForScan, "a rule file, or a folder of .yar/.yara files (see rules below)", SetRules},
    {"compiled-rules", 0, "FILE", kForScan, "rules compiled by yarac (given to --rules, they are recognized too)",
     SetCompiledRules},
    {"define", 'd', "NAME=VALUE", kForScan, "define an external variable: true/false, integer, float or string",
     SetDefine},
    {"no-warnings", 'w', nullptr, kForScan, "do not print the rule compiler's warnings", SetNoWarnings},
    {"fail-on-warnings", 0, nullptr, kForScan, "refuse rules with warnings, as errors", SetFailOnWarnings},
    {"tag", 't', "TAG", kForScan, "report only rules with this tag (repeatable: any of them)", SetTag},
    {"identifier", 'i', "NAME", kForScan, "report only this rule, NAME or namespace:NAME (repeatable)",
     SetIdentifier},
    {"print-strings", 's', nullptr, kForScan, "each matched string: 0xOFFSET@VIEW:$ID: EXCERPT (escaped)",
     SetPrintStrings},
    {"print-meta", 'm', nullptr, kForScan, "each rule's meta: RULE@VIEWS [TAGS] [META] PATH", SetPrintMeta},
    {"print-tags", 'g', nullptr, kForScan, "each rule's tags", SetPrintTags},
    {"indicators", 0, nullptr, kForScan, "each input's URLs, addresses, domains and paths (of its deep text)",
     SetIndicators},
    {"count", 'c', nullptr, kForScan, "per input the number of rules matched, in place of the rules", SetCount},
    {"quiet", 'q', nullptr, kForScan, "nothing on standard output and no summary: the exit code tells", SetQuiet},
    {"no-summary", 0, nullptr, kForScan, "no summary line on standard error", SetNoSummary},
    {"json", 0, nullptr, kForScan, "one JSON object per input and line, and a last summary line", SetJson},
    {"timeout", 0, "SECONDS", kForScan, "stop matching an input's views after this many seconds", SetTimeout},
    {"html", 0, "FILE", kForScan | kForReport, "write an HTML report of the results to FILE (scan: as well)", SetHtml},
    // report
    {"max-view", 0, "KIB", kForReport, "show at most KIB KiB of each text (default 64)", SetMaxView},
    {"max-total", 0, "MIB", kForReport, "show at most MIB MiB of text on the whole page (default 48)", SetMaxTotal},
    // normalize, scan and report
    {"app", 0, "NAME", kForRuns | kForReport, "the application name of the requests (default: PowerShell's)", SetApp},
    {"strict", 0, nullptr, kForRuns | kForReport, "no deep normalization (the same as --config 39.3=0)", SetStrict},
    // normalize and scan
    {"all", 0, nullptr, kForRuns, "take every file of a folder, not only .ps1, .psm1 and .psd1", SetAll},
    {"include", 0, "GLOB", kForRuns, "take only the files of a folder whose path below it matches (repeatable)",
     SetInclude},
    {"exclude", 0, "GLOB", kForRuns, "leave out the files and folders whose path matches (repeatable)", SetExclude},
    {"follow", 0, nullptr, kForRuns, "walk symbolic links to folders (a link back into the walk is reported)",
     SetFollow},
    {"files-from", 0, "LIST", kForRuns, "also take the paths of LIST, one a line (- for standard input)",
     SetFilesFrom},
    {"null", '0', nullptr, kForRuns, "the paths of --files-from end in NUL (find -print0), not a line's end",
     SetNull},
    {"encoding", 0, "NAME", kForRuns, "read inputs in this encoding (default: auto, see --encoding names)", SetEncoding},
    {"max-filesize", 0, "SIZE", kForRuns, "do not normalize inputs larger than SIZE (bytes, or with K, M, G)",
     SetMaxFileSize},
    {"jobs", 'j', "N", kForRuns, "workers (default: one per core)", SetJobs},
    {"unordered", 0, nullptr, kForRuns, "write results as they finish instead of in input order", SetUnordered},
    {"verbose", 'v', nullptr, kForRuns, "list every input with its status, size and encoding (normalize: stderr)",
     SetVerbose},
    {"progress", 0, nullptr, kForRuns, "show a progress bar on standard error (default: see progress below)",
     SetProgress},
    {"no-progress", 0, nullptr, kForRuns, "show no progress bar", SetNoProgress},
    // every command
    {"module", 0, "PATH", kForAll, "the module to load (default: beside amsiscan, else the installed one)",
     SetModule},
    {"config", 0, "GROUP.ITEM=V", kForAll, "set a configuration value the module may query", SetConfig},
    {"module-info", 0, nullptr, kForAll, "the same as the info command", SetModuleInfo},
    {"help", 'h', nullptr, kForAll, "show the help of amsiscan, or of the command given", SetHelp},
    {"version", 'V', nullptr, kForAll, "show amsiscan's version, what it was built with and its module", SetVersion},
    {"generate", 0, "KIND", kForAll, "write the manual page (man) or the bash completion (complete-bash)",
     SetGenerate},
};
// The lookups run up to this count, so the table needs no closing row and a new row is found
// without further changes.
const size_t kOptionCount = sizeof kOptions / sizeof kOptions[0];

// The 0 for kNone and kHelp matters to ParseCommandLine: it shares no bit with any row, so only
// options marked kForAll pass without a real command.
unsigned CommandBit(Command command) {
    switch (command) {
        case Command::kInfo: return kForInfo;
        case Command::kNormalize: return kForNormalize;
        case Command::kScan: return kForScan;
        case Command::kReport: return kForReport;
        case Command::kNone:
        case Command::kHelp: break;
    }
    return 0;
}

// These words are both what the user types and what messages show, since CommandNamed matches
// against them.
const char* CommandName(Command command) {
    switch (command) {
        case Command::kInfo: return "info";
        case Command::kNormalize: return "normalize";
        case Command::kScan: return "scan";
        case Command::kReport: return "report";
        case Command::kHelp: return "help";
        case Command::kNone: break;
    }
    return "";
}

// Handing back the exit code lets main print the message and leave in one return statement.
int UsageError(const std::string& message) {
    std::cerr << "amsiscan: " << message << " (see amsiscan --help)\n";
    return kExitUsage;
}

// Works in three steps: split the arguments into words and options, settle the command, then check
// and apply the options in the order given. Splitting errors leave *o untouched, but a failure in
// a later step can leave it partly filled, so it should be used only after true is returned.
bool ParseCommandLine(const std::vector<std::string>& args, Options* o, std::string* error) {
    // Every option as given, with its value; applied once the command is known.
    struct Given {
        // Points into kOptions and is not owned.
        const OptionSpec* spec;
        std::string spelling;   // "-j" or "--jobs", as written
        std::string value;
    };
    std::vector<Given> given;
    std::vector<std::string> words;
    // Set by "--"; from then on even a word such as -x is a plain word.
    bool optionsEnded = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // The length test lets "-" through as a word, and an empty argument too, before a[1] is
        // read below.
        if (optionsEnded || a.size() < 2 || a[0] != '-') {
            words.push_back(a);
        } else if (a == "--") {
            optionsEnded = true;
        } else if (a[1] == '-') {
            // Only the first equals sign separates, so --define=A=B has the name "define" and the
            // value "A=B".
            const size_t eq = a.find('=');
            // Skips the two dashes and stops before the equals sign: in --jobs=4 it stands at
            // index 6, so the name is 6 - 2 = 4 characters long.
            const std::string name = a.substr(2, eq == std::string::npos ? std::string::npos : eq - 2);
            const OptionSpec* spec = FindLong(name);
            if (spec == nullptr) return Fail(error, "unknown option --" + name);
            Given g{spec, "--" + name, {}};
            if (spec->value == nullptr) {
                // A flag refuses even an empty value, so --json= is an error.
                if (eq != std::string::npos) return Fail(error, g.spelling + " takes no value");
            } else if (eq != std::string::npos) {
                // Nothing after the equals sign gives an empty value, not a missing one; whether
                // that is usable is left to the option's setter.
                g.value = a.substr(eq + 1);
            } else if (i + 1 < args.size()) {
                // The next argument is taken whatever it looks like, so --out --json makes
                // "--json" the folder. Advancing i keeps it from being read again as an option or
                // a word.
                g.value = args[++i];
            } else {
                return Fail(error, g.spelling + " needs a value");
            }
            given.push_back(std::move(g));
        } else {
            // One letter, or several flags together; a letter that takes a value takes the rest
            // of the word (-j4) or else the next word.
            for (size_t k = 1; k < a.size(); ++k) {
                const OptionSpec* spec = FindShort(a[k]);
                // Built before spec is tested, because the message for an unknown letter needs the
                // spelling.
                Given g{spec, std::string("-") + a[k], {}};
                if (spec == nullptr)
                    return Fail(error, "unknown option " + g.spelling + (a.size() > 2 ? " (in " + a + ")" : ""));
                // Flags can stand before a letter with a value: in -wj4, w is recorded alone and j
                // takes "4".
                if (spec->value != nullptr) {
                    if (k + 1 < a.size())
                        g.value = a.substr(k + 1);
                    else if (i + 1 < args.size())
                        g.value = args[++i];
                    else
                        return Fail(error, g.spelling + " needs a value");
                    given.push_back(std::move(g));
                    // The rest of the argument was the value or there was none left. Going on
                    // would look up the 4 of -j4 as an option.
                    break;
                }
                given.push_back(std::move(g));
            }
        }
    }

    // The command: the first word, or --module-info.
    for (const Given& g : given)
        if (g.spec->apply == SetModuleInfo) o->command = Command::kInfo;
    // The number of leading words used up as the command, 0 or 1.
    size_t first = 0;
    if (!words.empty()) {
        Command named = CommandNamed(words[0]);
        // With --module-info the command is already settled, so any command word beside it is
        // refused, info included. Another first word stays an input.
        if (o->command == Command::kInfo && named != Command::kNone) return Fail(error, "more than one command given");
        if (o->command == Command::kNone) {
            if (named == Command::kNone) return Fail(error, "unknown command " + words[0]);
            o->command = named;
            first = 1;
        }
    }
    // Drops the command word if there was one. Only the first word can name the command, so in
    // "scan report" the second word is an input.
    o->inputs.assign(words.begin() + static_cast<long>(first), words.end());

    for (const Given& g : given) {
        // Looked up only now because options may stand before the command, as in -w scan FILE.
        const unsigned bit = CommandBit(o->command);
        // Options for every command pass even when bit is 0, which is what lets --version stand
        // alone.
        if (g.spec->commands != kForAll && (g.spec->commands & bit) == 0) {
            const std::string its = "it is an option of " + CommandList(g.spec->commands, "and");
            // Reached with no command or with help: --json alone gives "--json needs a command (it
            // is an option of scan)".
            if (bit == 0) return Fail(error, g.spelling + " needs a command (" + its + ")");
            return Fail(error, g.spelling + " is not an option of " + CommandName(o->command) + " (" + its + ")");
        }
        // Options take effect in the order given, so a later one overrides an earlier one that
        // sets the same field. The first failure ends the parse with the setter's message.
        if (!g.spec->apply(o, g.value, error)) return false;
    }
    // Tested after the loop because it reads what the setters stored. Help, version and generated
    // text are the requests that can do without a command.
    if (o->command == Command::kNone && !o->help && !o->version && o->generate.empty())
        return Fail(error, "no command given");
    return true;
}

}  // namespace amsiscan
