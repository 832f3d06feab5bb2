// The help texts, made from the table of options and the few texts below.
#include <algorithm>
#include <cctype>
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

std::string Spelling(const OptionSpec& spec) {
    std::string s;
    if (spec.letter != 0) s = std::string("-") + spec.letter + ", ";
    s += std::string("--") + spec.name;
    if (spec.value != nullptr) s += std::string(" ") + spec.value;
    return s;
}

// Where the texts below are written: a help text or the manual page.
class Writer {
public:
    virtual ~Writer() = default;
    // A section; `note` says more of what it holds ("the first word after the input's name").
    virtual void Heading(const std::string& title, const std::string& note = "") = 0;
    virtual void Paragraph(const std::string& text) = 0;
    // A term and what it means.
    virtual void Item(const std::string& term, const std::string& text) = 0;
    virtual void Option(const OptionSpec& spec) = 0;
};

// A help text written to a terminal's width.
class HelpText : public Writer {
public:
    explicit HelpText(FILE* out) : out_(out) {}

    void Heading(const std::string& title, const std::string& note = "") override {
        std::fprintf(out_, "%s%s:\n", title.c_str(), note.empty() ? "" : (" (" + note + ")").c_str());
    }
    void Paragraph(const std::string& text) override { Indented(text, 2); }
    void Indented(const std::string& text, size_t indent) {
        for (const std::string& line : Wrap(text, kWidth - indent))
            std::fprintf(out_, "%s%s\n", std::string(indent, ' ').c_str(), line.c_str());
    }
    // The meaning beside the term when the term leaves room.
    void Item(const std::string& term, const std::string& text) override {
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
    void Option(const OptionSpec& spec) override {
        std::string term = Spelling(spec);
        std::fprintf(out_, "  %-*s%s%s\n", static_cast<int>(kTermWidth - 1), term.c_str(),
                     term.size() < kTermWidth - 1 ? " " : "  ", spec.help);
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

void CommandOptions(Writer& text, Command command) {
    const unsigned bit = CommandBit(command);
    text.Heading("options");
    for (size_t i = 0; i < kOptionCount; ++i)
        if (kOptions[i].commands != kForAll && (kOptions[i].commands & bit) != 0) text.Option(kOptions[i]);
}

void GlobalOptions(Writer& text) {
    text.Heading("options of every command");
    for (size_t i = 0; i < kOptionCount; ++i)
        if (kOptions[i].commands == kForAll) text.Option(kOptions[i]);
}

void Inputs(Writer& text) {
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

void Rules(Writer& text) {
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

void ScanOutput(Writer& text) {
    text.Heading("scan output");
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

void InputStatus(Writer& text, bool scan) {
    text.Heading("input status", "the first word after the input's name");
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

void ViewStatus(Writer& text) {
    text.Heading("view status");
    text.Item("normalized: ok | refused (REASON, CODE) | not run (not a PowerShell application)",
              "refusals: token too long (a token or piece of 1024 characters or more), statement too large (64 KiB "
              "or more), unsupported syntax, unexpected end (inside a statement), too short; the deep text covers "
              "what the strict normalizer refuses");
    text.Item("deep: ok | partly evaluated (LIMITS) | empty | off (--strict) | not run | failed",
              "limits: value bound, request byte bound, step budget, payload level bound, call/loop bound, nesting "
              "bound, NUL units, raw lines (parts the deep text shows unevaluated)");
}

void ProgressBar(Writer& text) {
    text.Heading("progress");
    text.Paragraph("The bar is drawn on standard error when that is a terminal, unless the results (scan's lines, "
                   "normalize's texts) go to the same terminal; --progress draws it there too, cleared before each "
                   "result, and --no-progress never.");
}

void ExitItems(Writer& text, Command command) {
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

void ExitCodes(Writer& text, Command command) {
    text.Heading("exit codes");
    ExitItems(text, command);
}

void Configuration(Writer& text) {
    text.Heading("configuration");
    text.Paragraph("--config GROUP.ITEM=V sets a value the module may query; the environment variable "
                   "AMSISCAN_CONFIG may hold settings too: \"39.2=1,39.3=0\". Deep normalization is 39.3 (--strict "
                   "sets it to 0); volumes look their files up by name unless 39.2 is 0.");
}

void EncodingNames(Writer& text) {
    text.Heading("encoding names", "for --encoding");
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

// The manual page, in roff, from the same texts.
class ManPage : public Writer {
public:
    explicit ManPage(FILE* out) : out_(out) {}

    void Heading(const std::string& title, const std::string& note = "") override {
        std::string upper = title;
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        std::fprintf(out_, ".SH \"%s\"\n", Escape(upper).c_str());
        if (!note.empty()) Paragraph(std::string(1, static_cast<char>(std::toupper(note[0]))) + note.substr(1) + ".");
    }
    void Subheading(const std::string& title) { std::fprintf(out_, ".SS \"%s\"\n", Escape(title).c_str()); }
    void Paragraph(const std::string& text) override { std::fprintf(out_, ".PP\n%s\n", Escape(text).c_str()); }
    void Item(const std::string& term, const std::string& text) override {
        std::fprintf(out_, ".TP\n\\fB%s\\fR\n%s\n", Escape(term).c_str(), Escape(text).c_str());
    }
    void Option(const OptionSpec& spec) override {
        std::string term;
        if (spec.letter != 0) term = "\\fB" + Escape(std::string("-") + spec.letter) + "\\fR, ";
        term += "\\fB" + Escape(std::string("--") + spec.name) + "\\fR";
        if (spec.value != nullptr) term += " \\fI" + Escape(spec.value) + "\\fR";
        std::fprintf(out_, ".TP\n%s\n%s\n", term.c_str(), Escape(spec.help).c_str());
    }
    // Lines shown as they are (commands to type).
    void Example(const std::vector<std::string>& lines) {
        std::fputs(".PP\n.RS 4\n.nf\n", out_);
        for (const std::string& line : lines) std::fprintf(out_, "%s\n", Escape(line).c_str());
        std::fputs(".fi\n.RE\n", out_);
    }
    void Raw(const std::string& roff) { std::fputs(roff.c_str(), out_); }

    static std::string Escape(const std::string& text) {
        std::string out;
        if (!text.empty() && (text[0] == '.' || text[0] == '\'')) out = "\\&";
        for (char c : text) {
            if (c == '\\')
                out += "\\e";
            else if (c == '-')
                out += "\\-";
            else
                out.push_back(c);
        }
        return out;
    }

private:
    FILE* out_;
};

// The commands of a run over many inputs, spread over workers, machines or both with GNU parallel.
const char* const kBatchText =
    "A long list of inputs can be split into shards, each scanned by its own amsiscan (on this machine or, with "
    "GNU parallel's --sshlogin, on others that see the same paths and have amsiscan and the rules), and the JSON "
    "lines of the shards put together again: each line stands alone, so the merged result is the lines of all "
    "shards. amsiscan-merge (tools/merge-results.py in the sources) merges them, sorted by path, and prints "
    "the summary of the whole, as one scan would, with the exit code one scan would give.";
const std::vector<std::string> kBatchExample = {
    "find /data -name '*.ps1' > all.list",
    "parallel --pipe -N 5000 amsiscan scan --json --no-progress --rules rules/ --files-from - < all.list > shards.jsonl",
    "amsiscan-merge shards.jsonl > all.jsonl",
    "parallel --pipe -N 5000 --sshlogin 16/host1,16/host2,: amsiscan scan ... --files-from - < all.list > shards.jsonl",
};

}  // namespace

void WriteManPage(FILE* out) {
    ManPage man(out);
    std::fprintf(out, ".TH AMSISCAN 1 \"\" \"amsiscan %s\" \"User Commands\"\n", AMSISCAN_VERSION);
    man.Raw(".SH NAME\namsiscan \\- normalize PowerShell scripts through the module and match rules against them\n");
    man.Raw(".SH SYNOPSIS\n");
    for (const CommandText& c : kCommands) {
        std::string usage = c.usage;
        for (size_t at = 0; at <= usage.size();) {
            size_t end = usage.find('\n', at);
            if (end == std::string::npos) end = usage.size();
            std::fprintf(out, "\\fBamsiscan\\fR %s\n.br\n", ManPage::Escape(usage.substr(at, end - at)).c_str());
            at = end + 1;
        }
    }
    man.Heading("description");
    man.Paragraph("amsiscan loads the module (libamsimod.so, amsimod.dll on Windows), hands it each input as one "
                  "scan request and writes what the module made of it: the normalized text, the deep text that "
                  "statically decodes layered obfuscation (nothing is ever executed), and the matches of rules "
                  "against each of an input's views. Options may stand before or after the command and its "
                  "inputs; --name=value is the same as --name value, -j4 as -j 4, flags go together (-wv), and "
                  "-- ends the options.");
    man.Heading("commands");
    for (const CommandText& c : kCommands) man.Item(CommandName(c.command), c.about);
    man.Heading("options");
    // Each option once, under the commands it applies to, in the order of the table.
    std::vector<unsigned> groups;
    for (size_t i = 0; i < kOptionCount; ++i)
        if (std::find(groups.begin(), groups.end(), kOptions[i].commands) == groups.end())
            groups.push_back(kOptions[i].commands);
    std::stable_partition(groups.begin(), groups.end(), [](unsigned bits) { return bits == kForAll; });
    for (unsigned bits : groups) {
        std::string title = "every command";
        if (bits != kForAll) {
            std::vector<std::string> names;
            for (Command c : {Command::kInfo, Command::kNormalize, Command::kScan, Command::kReport})
                if (bits & CommandBit(c)) names.emplace_back(CommandName(c));
            title.clear();
            for (size_t i = 0; i < names.size(); ++i)
                title += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
        }
        man.Subheading("Options of " + title);
        for (size_t i = 0; i < kOptionCount; ++i)
            if (kOptions[i].commands == bits) man.Option(kOptions[i]);
    }
    ScanOutput(man);
    Rules(man);
    Inputs(man);
    InputStatus(man, true);
    man.Paragraph("normalize says complete, incomplete and unreadable for the same states.");
    ViewStatus(man);
    ProgressBar(man);
    man.Heading("batches");
    man.Paragraph(kBatchText);
    man.Example(kBatchExample);
    man.Heading("exit status");
    for (Command c : {Command::kScan, Command::kNormalize, Command::kReport, Command::kInfo}) {
        man.Subheading(CommandName(c));
        ExitItems(man, c);
    }
    Configuration(man);
    EncodingNames(man);
    man.Heading("see also");
    man.Raw(".BR yara (1),\n.BR yarac (1),\n.BR parallel (1)\n");
}

void WriteBashCompletion(FILE* out) {
    // The options that take a value, by what the value is.
    std::string files, folders, others, all;
    auto add = [](std::string* list, const std::string& form) { *list += (list->empty() ? "" : "|") + form; };
    for (size_t i = 0; i < kOptionCount; ++i) {
        const OptionSpec& spec = kOptions[i];
        if (spec.value == nullptr || std::string(spec.name) == "encoding") continue;   // completed with its names
        const std::string value = spec.value;
        std::string* list = value == "DIR" ? &folders
                            : value == "FILE" || value == "LIST" || value == "RULES" || value == "PATH" ? &files
                                                                                                        : &others;
        add(list, std::string("--") + spec.name);
        if (spec.letter != 0) add(list, std::string("-") + spec.letter);
    }
    for (const std::string* list : {&files, &folders, &others})
        if (!list->empty()) add(&all, *list);
    add(&all, "--encoding");
    auto forms = [](unsigned bits) {
        std::string words;
        for (size_t i = 0; i < kOptionCount; ++i)
            if (kOptions[i].commands == kForAll || (kOptions[i].commands & bits) != 0)
                words += (words.empty() ? "--" : " --") + std::string(kOptions[i].name);
        return words;
    };
    std::fprintf(out,
                 "# bash completion for amsiscan %s, made from its table of options (amsiscan --generate "
                 "complete-bash)\n"
                 "_amsiscan() {\n"
                 "    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]} command= i\n"
                 "    for ((i = 1; i < COMP_CWORD; i++)); do\n"
                 "        case ${COMP_WORDS[i]} in\n"
                 "            %s) ((i++)) ;;\n"
                 "            -*) ;;\n"
                 "            *) command=${COMP_WORDS[i]}; break ;;\n"
                 "        esac\n"
                 "    done\n"
                 "    case $prev in\n",
                 AMSISCAN_VERSION, all.c_str());
    if (!files.empty()) std::fprintf(out, "        %s) COMPREPLY=($(compgen -f -- \"$cur\")); return ;;\n", files.c_str());
    if (!folders.empty())
        std::fprintf(out, "        %s) COMPREPLY=($(compgen -d -- \"$cur\")); return ;;\n", folders.c_str());
    std::fprintf(out, "        --encoding) COMPREPLY=($(compgen -W \"auto utf-8 utf-16le utf-16be utf-16\" -- \"$cur\")); return ;;\n");
    if (!others.empty()) std::fprintf(out, "        %s) return ;;\n", others.c_str());
    std::fprintf(out,
                 "    esac\n"
                 "    if [[ $cur == -* ]]; then\n"
                 "        local options\n"
                 "        case $command in\n");
    for (Command c : {Command::kInfo, Command::kNormalize, Command::kScan, Command::kReport})
        std::fprintf(out, "            %s) options=\"%s\" ;;\n", CommandName(c), forms(CommandBit(c)).c_str());
    std::fprintf(out,
                 "            *) options=\"%s\" ;;\n"
                 "        esac\n"
                 "        COMPREPLY=($(compgen -W \"$options\" -- \"$cur\"))\n"
                 "    elif [[ -z $command ]]; then\n"
                 "        COMPREPLY=($(compgen -W \"info normalize scan report help\" -- \"$cur\"))\n"
                 "    elif [[ $command == help ]]; then\n"
                 "        COMPREPLY=($(compgen -W \"info normalize scan report\" -- \"$cur\"))\n"
                 "    else\n"
                 "        COMPREPLY=($(compgen -f -- \"$cur\"))\n"
                 "    fi\n"
                 "}\n"
                 "complete -o filenames -o bashdefault -F _amsiscan amsiscan\n",
                 forms(0).c_str());
}

void PrintHelp(FILE* out, Command command) {
    HelpText text(out);
    if (command == Command::kNone) {
        std::fputs("usage: amsiscan [OPTIONS] COMMAND [OPTIONS] [INPUT...]\n", out);
        text.Indented("Normalizes PowerShell scripts through the module and matches rules against them. Options "
                      "may stand before or after the command and its inputs; -- ends the options.",
                      0);
        text.Heading("commands");
        for (const CommandText& c : kCommands) text.Item(CommandName(c.command), c.summary);
        GlobalOptions(text);
        Configuration(text);
        text.Indented("amsiscan help COMMAND (or COMMAND --help) describes every option of a command, the "
                      "statuses of inputs and views, and the exit codes.",
                      0);
        return;
    }
    const CommandText& c = TextOf(command);
    Usage(out, c);
    text.Indented(c.about, 0);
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
