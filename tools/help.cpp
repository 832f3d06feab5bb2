// The help texts, made from the table of options and the few texts below.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/cli.h"
#include "tools/encoding.h"

namespace amsiscan {
namespace {

constexpr size_t kWidth = 100;      // columns of a help text
constexpr size_t kTermWidth = 26;   // an item's term, after two spaces

struct CommandText {
    Command command;
    const char* usage;     // lines after "amsiscan "
    const char* summary;   // one line for the list of commands
    const char* about;     // the paragraph under its usage
};

const CommandText kCommands[] = {
    {Command::kInfo, "info", "load the module and describe it (also: --module-info)",
     "Loads the module and prints its ID, version, the services it exports and how many imports were bound."},
    {Command::kNormalize, "normalize [OPTIONS] INPUT...", "write the normalized (or deep) text of each input",
     "Writes the normalized text (with --deep the deep text) of each input to standard output, or one file per "
     "input under --out DIR; several inputs on standard output each get a line \"==> INPUT <==\" first. An input "
     "that is not complete is reported on standard error."},
    {Command::kScan, "scan [OPTIONS] --rules RULES INPUT...\nscan [OPTIONS] --compiled-rules FILE INPUT...",
     "match rules against the views of each input",
     "Matches the rules against each input's views: file (the bytes as read), content (the UTF-16LE text handed "
     "to the module), normalized and deep. Prints a line per rule that matched an input (see output below), a JSON "
     "object per input with --json, and a summary on standard error."},
    {Command::kReport, "report [OPTIONS] --html FILE RESULTS.jsonl", "the HTML report of a saved scan --json run",
     "Writes the HTML report of a saved scan --json run, each input read and normalized again; an input that is "
     "gone, or whose texts no longer match the recorded sha256, is marked missing or changed."},
    {Command::kHelp, "help [COMMAND]", "describe amsiscan, or a command with every option it takes",
     "Describes amsiscan, or one command: every option it takes, the statuses of inputs and views, and its exit "
     "codes."},
};

const CommandText& TextOf(Command command) {
    for (const CommandText& c : kCommands)
        if (c.command == command) return c;
    return kCommands[0];
}

// A help text written to a terminal's width.
class HelpText {
public:
    explicit HelpText(FILE* out) : out_(out) {}

    void Heading(const std::string& title) { std::fprintf(out_, "%s:\n", title.c_str()); }
    void Paragraph(const std::string& text, size_t indent = 2) {
        for (const std::string& line : Wrap(text, kWidth - indent))
            std::fprintf(out_, "%s%s\n", std::string(indent, ' ').c_str(), line.c_str());
    }
    // A term and what it means, the meaning beside the term when the term leaves room.
    void Item(const std::string& term, const std::string& text) {
        std::vector<std::string> lines = Wrap(text, kWidth - 2 - kTermWidth);
        size_t first = 0;
        if (term.size() < kTermWidth && !lines.empty()) {
            std::fprintf(out_, "  %-*s%s\n", static_cast<int>(kTermWidth), term.c_str(), lines[0].c_str());
            first = 1;
        } else {
            std::fprintf(out_, "  %s\n", term.c_str());
        }
        for (size_t i = first; i < lines.size(); ++i)
            std::fprintf(out_, "  %*s%s\n", static_cast<int>(kTermWidth), "", lines[i].c_str());
    }
    // One line per option, whatever its length.
    void Option(const OptionSpec& spec) {
        std::string term = Spelling(spec);
        std::fprintf(out_, "  %-*s%s%s\n", static_cast<int>(kTermWidth - 1), term.c_str(),
                     term.size() < kTermWidth - 1 ? " " : "  ", spec.help);
    }

    static std::string Spelling(const OptionSpec& spec) {
        std::string s;
        if (spec.letter != 0) s = std::string("-") + spec.letter + ", ";
        s += std::string("--") + spec.name;
        if (spec.value != nullptr) s += std::string(" ") + spec.value;
        return s;
    }

private:
    static std::vector<std::string> Wrap(const std::string& text, size_t width) {
        std::vector<std::string> lines;
        std::string line;
        size_t at = 0;
        while (at < text.size()) {
            size_t end = text.find(' ', at);
            if (end == std::string::npos) end = text.size();
            std::string word = text.substr(at, end - at);
            at = end + 1;
            if (word.empty()) continue;
            if (!line.empty() && line.size() + 1 + word.size() > width) {
                lines.push_back(line);
                line.clear();
            }
            line += (line.empty() ? "" : " ") + word;
        }
        if (!line.empty()) lines.push_back(line);
        return lines;
    }

    FILE* out_;
};

void CommandOptions(HelpText& text, Command command) {
    const unsigned bit = CommandBit(command);
    text.Heading("options");
    for (size_t i = 0; i < kOptionCount; ++i)
        if (kOptions[i].commands != kForAll && (kOptions[i].commands & bit) != 0) text.Option(kOptions[i]);
}

void GlobalOptions(HelpText& text) {
    text.Heading("options of every command");
    for (size_t i = 0; i < kOptionCount; ++i)
        if (kOptions[i].commands == kForAll) text.Option(kOptions[i]);
}

void Inputs(HelpText& text) {
    text.Heading("inputs");
    text.Paragraph("Files, folders (walked recursively for .ps1, .psm1 and .psd1 files, or every file with --all) "
                   "and - for standard input (once), given as words or listed in the files of --files-from. Each "
                   "input becomes one request: its bytes are decoded (a byte-order mark, else UTF-16 told by its "
                   "zero bytes, else UTF-8, unless --encoding names the encoding) and handed to the module as "
                   "UTF-16LE under the application name of --app.");
    text.Paragraph("The globs of --include and --exclude are matched on a file's or folder's path below the folder "
                   "given, with / between its parts: * and ? (not /), [a-z], [!a-z], ** for any number of folders, "
                   "\\ for the next character as it is. A glob without / is matched on the name alone, at any "
                   "depth; one that ends in / matches folders only. --include takes the place of the script "
                   "extensions; an excluded folder is not walked. Paths given or listed are taken as they are.");
}

void Rules(HelpText& text) {
    text.Heading("rules");
    text.Item("--rules RULES",
              "a rule file, or a folder of .yar/.yara files, each compiled in a namespace of its own (its path "
              "below the folder); includes are relative to the including file and must stay inside the folder; "
              "text output names rules namespace:rule when there are several namespaces, JSON gives each match a "
              "\"namespace\"");
    text.Item("--compiled-rules FILE", "rules compiled by yarac (a compiled file given to --rules is recognized too)");
    text.Item("-d NAME=VALUE",
              "define an external variable: true/false, an integer, a float or else a string; set for each scanned "
              "text: filename, filepath, extension (\".ps1\") and view (file, content, normalized, deep)");
}

void ScanOutput(HelpText& text) {
    text.Heading("output");
    text.Item("RULE@VIEWS [TAGS] [META] PATH",
              "a line per rule that matched, in the views named (\"normalized,deep\"); RULE is namespace:rule when "
              "the rules have several namespaces; tags with -g, meta with -m, its strings below it with -s (the deep "
              "view's first, at most 80 bytes of each, escaped)");
    text.Item("PATH: STATUS", "an input not fully scanned, with why; with -v every input, with its size and encoding");
    text.Item("PATH: N", "with -c, in place of the rule lines: the number of rules matched");
    text.Item("-t, -i", "rules left out print nothing and do not count for the exit code");
    text.Item("-q", "nothing on standard output and no summary; an input not fully scanned is still named on "
                    "standard error");
}

void InputStatus(HelpText& text, bool scan) {
    text.Heading("input status (the first word after the input's name)");
    text.Item(scan ? "scanned" : "complete",
              scan ? "every view the input has was produced and matched in full"
                   : "every text the input has was produced in full");
    text.Item(scan ? "not fully scanned (WHY)" : "incomplete (WHY)",
              "a view is missing or was cut short: too large (a request holds fewer than 2^30 characters), out of "
              "memory, open failed, over --max-filesize, timeout, scan error, not decoded, not written; what was "
              "read is still matched");
    text.Item("unreadable (WHY)",
              "nothing was read: cannot be read, folder cannot be read, dangling link, link to a folder (not "
              "followed without --follow), file system loop (with --follow, a link back into the walk), not a "
              "regular file");
    text.Item(", binary",
              "NUL bytes among its first 64 KiB that are not UTF-16: all views are still made and matched");
}

void ViewStatus(HelpText& text) {
    text.Heading("view status");
    text.Item("normalized: ok | refused (REASON, CODE) | not run (not a PowerShell application)",
              "refusals: token too long (a token or piece of 1024 characters or more), statement too large (64 KiB "
              "or more), unsupported syntax, unexpected end (inside a statement), too short; the deep text covers "
              "what the strict normalizer refuses");
    text.Item("deep: ok | partly evaluated (LIMITS) | empty | off (--strict) | not run | failed",
              "limits: value bound, request byte bound, step budget, payload level bound, call/loop bound, nesting "
              "bound, NUL units, raw lines (parts the deep text shows unevaluated)");
}

void ProgressBar(HelpText& text) {
    text.Heading("progress");
    text.Paragraph("The bar is drawn on standard error when that is a terminal, unless the results (scan's lines, "
                   "normalize's texts) go to the same terminal; --progress draws it there too, cleared before each "
                   "result, and --no-progress never.");
}

void ExitCodes(HelpText& text, Command command) {
    text.Heading("exit codes");
    switch (command) {
        case Command::kScan:
            text.Item("0", "every input scanned and nothing matched");
            text.Item("1", "every input scanned and something matched");
            text.Item("2", "some input not fully scanned or unreadable (this wins over a match: read the output), "
                           "or a usage error");
            break;
        case Command::kNormalize:
            text.Item("0", "every input complete");
            text.Item("2", "some input incomplete or unreadable, or a usage error");
            break;
        case Command::kReport:
            text.Item("0", "the report was written, with every input's texts as recorded");
            text.Item("1", "the report was written, but an input is missing or its texts changed");
            text.Item("2", "a usage error, an unreadable results file or a record that is not JSON");
            break;
        default:
            text.Item("0", "done");
            text.Item("2", "a usage error, a missing module or a module that cannot be used");
            break;
    }
}

void Configuration(HelpText& text) {
    text.Heading("configuration");
    text.Paragraph("--config GROUP.ITEM=V sets a value the module may query; the environment variable "
                   "AMSISCAN_CONFIG may hold settings too: \"39.2=1,39.3=0\". Deep normalization is 39.3 (--strict "
                   "sets it to 0); volumes look their files up by name unless 39.2 is 0.");
}

void EncodingNames(HelpText& text) {
    text.Heading("--encoding names");
    text.Paragraph(CodePageNames());
}

void Usage(FILE* out, const CommandText& c) {
    std::string usage = c.usage;
    const char* prefix = "usage: amsiscan ";
    for (size_t at = 0; at <= usage.size();) {
        size_t end = usage.find('\n', at);
        if (end == std::string::npos) end = usage.size();
        std::fprintf(out, "%s%s\n", prefix, usage.substr(at, end - at).c_str());
        prefix = "       amsiscan ";
        at = end + 1;
    }
}

}  // namespace

void PrintHelp(FILE* out, Command command) {
    HelpText text(out);
    if (command == Command::kNone) {
        std::fputs("usage: amsiscan [OPTIONS] COMMAND [OPTIONS] [INPUT...]\n", out);
        text.Paragraph("Normalizes PowerShell scripts through the module and matches rules against them. Options "
                       "may stand before or after the command and its inputs; -- ends the options.",
                       0);
        text.Heading("commands");
        for (const CommandText& c : kCommands) text.Item(CommandName(c.command), c.summary);
        GlobalOptions(text);
        Configuration(text);
        text.Paragraph("amsiscan help COMMAND (or COMMAND --help) describes every option of a command, the "
                       "statuses of inputs and views, and the exit codes.",
                       0);
        return;
    }
    const CommandText& c = TextOf(command);
    Usage(out, c);
    text.Paragraph(c.about, 0);
    if (command == Command::kHelp) return;
    bool runs = (CommandBit(command) & kForRuns) != 0;
    if (CommandBit(command) & ~kForInfo) CommandOptions(text, command);
    GlobalOptions(text);
    if (command == Command::kScan) {
        ScanOutput(text);
        Rules(text);
    }
    if (runs) {
        Inputs(text);
        InputStatus(text, command == Command::kScan);
        ViewStatus(text);
        ProgressBar(text);
    }
    ExitCodes(text, command);
    if (runs) EncodingNames(text);
}

}  // namespace amsiscan
