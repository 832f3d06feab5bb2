// The command line's parser, driven by its table of options: where options may stand, how their
// values are written, and the one line of error for what cannot be used.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tools/cli.h"

namespace amsiscan {
namespace {

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// What the parse gave, in a few words: the command, its inputs and the options that differ from
// their defaults.
std::string Describe(const Options& o) {
    std::string s = CommandName(o.command);
    if (o.help) s += " help";
    if (o.version) s += " version";
    for (const std::string& in : o.inputs) s += " <" + in + ">";
    if (o.jobs != 0) s += " jobs=" + std::to_string(o.jobs);
    if (!o.rules.empty()) s += " rules=" + o.rules;
    if (!o.modulePath.empty()) s += " module=" + o.modulePath;
    if (!o.html.empty()) s += " html=" + o.html;
    if (o.json) s += " json";
    if (o.verbose) s += " verbose";
    if (o.strict) s += " strict";
    if (o.deepOut) s += " deep";
    if (o.ruleOptions.noWarnings) s += " no-warnings";
    for (const External& e : o.ruleOptions.defines) s += " define:" + e.name;
    if (o.maxFileSize != 0) s += " max-filesize=" + std::to_string(o.maxFileSize);
    if (o.progress) s += *o.progress ? " progress" : " no-progress";
    return s;
}

TEST(OptionsTest, OptionsStandAnywhereAndTheirValuesAreWrittenEitherWay) {
    const struct {
        const char* args;
        const char* parsed;
    } cases[] = {
        {"scan --rules r.yar a.ps1", "scan <a.ps1> rules=r.yar"},
        // Before the command, after it, after the inputs.
        {"-j 4 scan --rules r.yar a.ps1", "scan <a.ps1> jobs=4 rules=r.yar"},
        {"scan a.ps1 --rules r.yar -j 4", "scan <a.ps1> jobs=4 rules=r.yar"},
        {"--json scan a.ps1 b.ps1 --rules r.yar", "scan <a.ps1> <b.ps1> rules=r.yar json"},
        // --name=value, a short form with its value attached, flags together.
        {"scan --rules=r.yar --jobs=3 a.ps1", "scan <a.ps1> jobs=3 rules=r.yar"},
        {"scan -j2 --rules r.yar a.ps1", "scan <a.ps1> jobs=2 rules=r.yar"},
        {"scan -wv --rules r.yar a.ps1", "scan <a.ps1> rules=r.yar verbose no-warnings"},
        {"scan -wj 5 --rules r.yar a.ps1", "scan <a.ps1> jobs=5 rules=r.yar no-warnings"},
        {"scan -d a=1 --define=b=x -dc=true --rules r.yar a.ps1", "scan <a.ps1> rules=r.yar define:a define:b define:c"},
        // A value is the next word, even one that begins with '-'.
        {"normalize --out -dir a.ps1", "normalize <a.ps1>"},
        // "-" is standard input; "--" ends the options.
        {"normalize - --deep", "normalize <-> deep"},
        {"normalize --strict -- --deep -j", "normalize <--deep> <-j> strict"},
        {"-- normalize -v", "normalize <-v>"},
        // The last of a repeated option counts.
        {"normalize --progress --no-progress a.ps1", "normalize <a.ps1> no-progress"},
        {"normalize --max-filesize 2K a.ps1", "normalize <a.ps1> max-filesize=2048"},
        // Options of every command, and --module-info for info.
        {"--module m.so info", "info module=m.so"},
        {"--module-info --module=m.so", "info module=m.so"},
        {"report r.jsonl --html=p.html --strict", "report <r.jsonl> html=p.html strict"},
        {"--help", " help"},
        {"scan -h", "scan help"},
        {"-V", " version"},
        {"help scan", "help <scan>"},
    };
    for (const auto& c : cases) {
        Options o;
        std::string error;
        ASSERT_TRUE(ParseCommandLine(Words(c.args), &o, &error)) << c.args << ": " << error;
        EXPECT_EQ(Describe(o), c.parsed) << c.args;
        if (std::string(c.args).find("--out") != std::string::npos) {
            EXPECT_EQ(o.outDir, "-dir");
        }
    }
}

TEST(OptionsTest, WhatCannotBeUsedIsNamedInOneLine) {
    const struct {
        const char* args;
        const char* error;
    } cases[] = {
        {"scan --bogus a.ps1", "unknown option --bogus"},
        {"--bogus=1 scan", "unknown option --bogus"},
        {"scan -x a.ps1", "unknown option -x"},
        {"scan -wx a.ps1", "unknown option -x (in -wx)"},
        {"scan a.ps1 --rules", "--rules needs a value"},
        {"scan a.ps1 -j", "-j needs a value"},
        {"scan --json=yes a.ps1", "--json takes no value"},
        {"scan -j 0 a.ps1", "-j takes a number from 1 to 1024, not '0'"},
        {"scan --jobs=4x a.ps1", "-j takes a number from 1 to 1024, not '4x'"},
        {"scan --timeout 0 a.ps1", "--timeout takes whole seconds from 1 to 86400, not '0'"},
        {"normalize --max-filesize 1T a.ps1", "--max-filesize takes a size in bytes"},
        {"normalize --encoding klingon a.ps1", "--encoding: unknown encoding 'klingon'"},
        {"scan -d 1x=2 a.ps1", "-d 1x=2: '1x' is not a rule identifier"},
        {"scan -d n=1 -d n=2 a.ps1", "-d n is given twice"},
        {"normalize --rules r.yar a.ps1", "--rules is not an option of normalize (it is an option of scan)"},
        {"info --app x", "--app is not an option of info (it is an option of normalize, scan and report)"},
        {"--json", "--json needs a command (it is an option of scan)"},
        {"frobnicate a.ps1", "unknown command frobnicate"},
        {"", "no command given"},
        {"--module-info scan", "more than one command given"},
    };
    for (const auto& c : cases) {
        Options o;
        std::string error;
        EXPECT_FALSE(ParseCommandLine(Words(c.args), &o, &error)) << c.args;
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.args << ": " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << c.args << ": " << error;
    }
}

// Every long and short form is one option's only: the parser could not tell two rows apart.
TEST(OptionsTest, EveryFormNamesOneOption) {
    for (size_t i = 0; i < kOptionCount; ++i) {
        EXPECT_NE(kOptions[i].help, nullptr) << kOptions[i].name;
        EXPECT_NE(kOptions[i].commands, 0u) << kOptions[i].name;
        for (size_t j = i + 1; j < kOptionCount; ++j) {
            EXPECT_STRNE(kOptions[i].name, kOptions[j].name);
            if (kOptions[i].letter != 0) {
                EXPECT_NE(kOptions[i].letter, kOptions[j].letter) << kOptions[i].name;
            }
        }
    }
}

}  // namespace
}  // namespace amsiscan
