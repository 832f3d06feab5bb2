// The built library exports the sixteen entry points and nothing else of its own.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>

#include "module/abi.h"

namespace {

// The defined dynamic symbols of a library, as nm lists them ("ADDRESS TYPE NAME").
std::set<std::string> DefinedDynamicSymbols(const std::string& path, int* status) {
    std::set<std::string> names;
    std::string command = "nm -D --defined-only '" + path + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        *status = -1;
        return names;
    }
    char line[1024];
    while (std::fgets(line, sizeof line, pipe) != nullptr) {
        std::istringstream fields(line);
        std::string address, type, name;
        if (fields >> address >> type >> name) names.insert(name);
    }
    *status = pclose(pipe);
    return names;
}

TEST(LibrarySymbols, ExactlyTheSixteenEntryPoints) {
    int status = 0;
    std::set<std::string> names = DefinedDynamicSymbols(AMSIMOD_LIBRARY, &status);
    ASSERT_EQ(status, 0) << "nm could not read " << AMSIMOD_LIBRARY;
#define ENTRY_POINT_NAME(name, parameters) #name,
    const std::set<std::string> expected = {AMSIMOD_ENTRY_POINTS(ENTRY_POINT_NAME)};
#undef ENTRY_POINT_NAME
    ASSERT_EQ(expected.size(), ENTRY_POINT_COUNT);
    EXPECT_EQ(names, expected);
}

}  // namespace
