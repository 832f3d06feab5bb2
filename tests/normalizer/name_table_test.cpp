// The sorted name tables the evaluator and the constants are searched in: a name in any case
// finds the first of its entries, names that are not there (before, between and after the
// entries, a prefix, a longer name, an empty one, one past the filter's lengths) find none, and
// the order check refuses what a search by halving would miss.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "normalizer/name_table.h"

namespace {

struct Entry {
    const char* name;
    int id;
};

constexpr Entry kTable[] = {
    {"%", 0}, {"and", 1}, {"as", 2}, {"get-item", 3}, {"new", 4}, {"new", 5}, {"new", 6}, {"tostring", 7}, {"x", 8},
};
static_assert(NamesSorted(kTable));
constexpr NameFilter kFilter = MakeNameFilter(kTable);

const Entry* Find(const std::string& name) {
    return FindName(kTable, kFilter, name.data(), static_cast<uint32_t>(name.size()));
}

TEST(NameTable, FindsTheFirstEntryOfANameInAnyCase) {
    const struct {
        const char* name;
        int id;   // -1: none
    } cases[] = {
        {"%", 0},      {"and", 1},      {"AND", 1},     {"As", 2},  {"Get-Item", 3}, {"new", 4},  {"NEW", 4},
        {"ToString", 7}, {"x", 8},      {"X", 8},       {"", -1},   {"a", -1},       {"an", -1},  {"ands", -1},
        {"b", -1},     {"get-items", -1}, {"neW ", -1}, {"y", -1},  {"$", -1},       {"tostrin", -1},
    };
    for (const auto& c : cases) {
        const Entry* e = Find(c.name);
        if (c.id < 0) {
            EXPECT_EQ(e, nullptr) << c.name;
        } else {
            ASSERT_NE(e, nullptr) << c.name;
            EXPECT_EQ(e->id, c.id) << c.name;
        }
    }
    // The entries of one name follow the first one found.
    const Entry* first = Find("New");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first + 2, &kTable[6]);
    EXPECT_EQ(TableEnd(kTable), kTable + std::size(kTable));
}

TEST(NameTable, NamesBeyondTheFiltersLengthsAreNotFound) {
    // An entry of 64 characters or more is never found: the filter holds lengths below 64.
    static constexpr char kLong[] = "abcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcdefghijabcd";   // 64
    static constexpr Entry kLongTable[] = {{"abc", 0}, {kLong, 1}};
    static_assert(NamesSorted(kLongTable));
    constexpr NameFilter filter = MakeNameFilter(kLongTable);
    EXPECT_NE(FindName(kLongTable, filter, "ABC", 3), nullptr);
    EXPECT_EQ(FindName(kLongTable, filter, kLong, static_cast<uint32_t>(std::strlen(kLong))), nullptr);
    // A name is compared over its length only: what follows it in the text does not count.
    EXPECT_NE(FindName(kLongTable, filter, "abcdef", 3), nullptr);
}

TEST(NameTable, TheOrderCheckRefusesTablesASearchWouldMiss) {
    static constexpr Entry kUnsorted[] = {{"b", 0}, {"a", 1}};
    static constexpr Entry kUpper[] = {{"A", 0}, {"b", 1}};
    static constexpr Entry kPrefixAfter[] = {{"ab", 0}, {"a", 1}};
    static constexpr Entry kSame[] = {{"a", 0}, {"a", 1}, {"b", 2}};
    EXPECT_FALSE(NamesSorted(kUnsorted));
    EXPECT_FALSE(NamesSorted(kUpper));
    EXPECT_FALSE(NamesSorted(kPrefixAfter));
    EXPECT_TRUE(NamesSorted(kSame));
    EXPECT_EQ(LongestName(kTable), 8u);
}

}  // namespace
