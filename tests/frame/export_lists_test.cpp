// The linkers' lists of exported names (module/exports.map for the shared library, module/amsimod.def
// for the DLL) name the entry points of the interface, once each and in its order.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "module/abi.h"

namespace {

std::string ReadSource(const char* relative) {
    std::ifstream in(std::string(AMSIMOD_SOURCE_DIR) + "/" + relative, std::ios::binary);
    EXPECT_TRUE(in.good()) << relative;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> EntryPointNames() {
#define ENTRY_POINT_NAME(name, parameters) #name,
    return {AMSIMOD_ENTRY_POINTS(ENTRY_POINT_NAME)};
#undef ENTRY_POINT_NAME
}

// The names between "global:" and "local:" of a version script, each ended by ';'.
std::vector<std::string> VersionScriptNames(const std::string& text) {
    size_t from = text.find("global:");
    size_t to = text.find("local:");
    EXPECT_NE(from, std::string::npos);
    EXPECT_NE(to, std::string::npos);
    std::vector<std::string> names;
    if (from == std::string::npos || to == std::string::npos || to < from) return names;
    std::istringstream words(text.substr(from + 7, to - from - 7));
    std::string word;
    while (words >> word) {
        EXPECT_EQ(word.back(), ';') << word;
        names.push_back(word.substr(0, word.find(';')));
    }
    return names;
}

// The lines after EXPORTS of a module-definition file, comments (from ';') and blanks dropped.
std::vector<std::string> DefinitionNames(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    bool exports = false;
    std::vector<std::string> names;
    while (std::getline(lines, line)) {
        line = line.substr(0, line.find(';'));
        std::istringstream words(line);
        std::string word, extra;
        if (!(words >> word)) continue;
        if (word == "EXPORTS") {
            exports = true;
            continue;
        }
        if (!exports) continue;
        EXPECT_FALSE(words >> extra) << "no ordinal or alias expected: " << line;
        names.push_back(word);
    }
    return names;
}

TEST(ExportLists, VersionScriptNamesTheEntryPoints) {
    const std::vector<std::string> names = VersionScriptNames(ReadSource("module/exports.map"));
    EXPECT_EQ(names, EntryPointNames());
    EXPECT_EQ(names.size(), ENTRY_POINT_COUNT);
}

TEST(ExportLists, DefinitionFileNamesTheEntryPoints) {
    const std::string text = ReadSource("module/amsimod.def");
    EXPECT_NE(text.find("LIBRARY amsimod.dll"), std::string::npos);
    const std::vector<std::string> names = DefinitionNames(text);
    EXPECT_EQ(names, EntryPointNames());
    EXPECT_EQ(names.size(), ENTRY_POINT_COUNT);
}

}  // namespace
