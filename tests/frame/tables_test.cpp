// The module's fixed face: binding tables, descriptor, identification strings and stub exports.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include "module/module.h"

namespace {

// Compares the tables the module hands out with ids, addresses and strings written out here, so a
// change to the module's interface has to be repeated in this file. Table calls a getter and
// checks its code and pointer; Walk then copies the entries up to an all-zero one. The descriptor
// and stub tests compare addresses instead of contents, which requires a getter to return the same
// table at every call. The tests use no fixture and depend on no order among themselves.
const void* Table(res (*get)(const void**)) {
    const void* out = nullptr;
    EXPECT_EQ(get(&out), RES_OK);
    EXPECT_NE(out, nullptr);
    return out;
}

// Compares whole bytes, padding included; the static object is zeroed in full before use. An entry
// with a single nonzero field is therefore not taken for the end of a table.
template <typename Entry>
bool AllZero(const Entry& e) {
    static const Entry zero{};
    return std::memcmp(&e, &zero, sizeof e) == 0;
}

// The table must end with an all-zero entry, which is not copied. The result holds copies, but the
// pointers inside them still lead to the module's own functions and variables.
template <typename Entry>
std::vector<Entry> Walk(const void* table) {
    std::vector<Entry> out;
    for (const Entry* e = static_cast<const Entry*>(table); !AllZero(*e); ++e) {
        out.push_back(*e);
        // Checked after the push, so a table without an end gives 1001 entries, a size that none
        // of the tests accepts.
        if (out.size() > 1000) break;   // no terminator: fail below rather than run away
    }
    return out;
}

// Position matters as well as content: the ids are not sorted, and 40178 has to stand between
// 40154 and 40155.
TEST(ExportSpec, ThirteenServicesInOrder) {
    const std::vector<uint64_t> expected = {40090, 40091, 40094, 40154, 40178, 40155, 40179,
                                            40180, 40181, 40182, 40103, 40104, 40107};
    // Runs parallel to the ids above: index 3 pairs 40154 with AmsiVolumeOpen, index 4 pairs 40178
    // with AmsiVolumeOpenEx. A new service needs an entry at the same place in both lists.
    const std::vector<const void*> functions = {
        reinterpret_cast<const void*>(&MemFsOpen),          reinterpret_cast<const void*>(&MemFsCreate),
        reinterpret_cast<const void*>(&MemFsRegisterBuffer), reinterpret_cast<const void*>(&AmsiVolumeOpen),
        reinterpret_cast<const void*>(&AmsiVolumeOpenEx),   reinterpret_cast<const void*>(&AmsiVolumeGetRequest),
        reinterpret_cast<const void*>(&AmsiVolumeGetScriptRecord), reinterpret_cast<const void*>(&NormalizerParse),
        reinterpret_cast<const void*>(&NormalizerGenerate), reinterpret_cast<const void*>(&NormalizerFree),
        reinterpret_cast<const void*>(&MemFsGetUsage),      reinterpret_cast<const void*>(&MemFileCreate),
        reinterpret_cast<const void*>(&MemFileCopyTo)};
    auto entries = Walk<ServiceEntry>(Table(&GetExportSpec));
    // Fatal on purpose, since the loop indexes both expected lists by the number of entries found.
    ASSERT_EQ(entries.size(), expected.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].id, expected[i]) << "entry " << i;
        EXPECT_EQ(entries[i].function, functions[i]) << "entry " << i;
    }
}

TEST(ImportSpec, FiftySixDistinctSlotsInOrder) {
    const std::vector<uint64_t> expected = {
        40032, 40168, 40033, 40169, 40034, 40035, 40068, 40036, 40037, 40143, 40038, 40025, 40144, 40024,
        40064, 10300, 10301, 10618, 10619, 10620, 10800, 10602, 10604, 10612, 10812, 10603, 10803, 10607,
        10807, 10701, 11700, 10850, 10500, 10501, 10507, 10508, 13200, 13204, 13201, 13206, 13205, 13203,
        13209, 11800, 11438, 11439, 11440, 210200, 40058, 40060, 40063, 40061, 10900, 10903, 10901, 10902};
    auto entries = Walk<ImportEntry>(Table(&GetImportSpec));
    ASSERT_EQ(entries.size(), expected.size());
    std::set<void*> slots;
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].id, expected[i]) << "entry " << i;
        EXPECT_EQ(entries[i].reserved, 0u) << "entry " << i;
        EXPECT_NE(entries[i].slot, nullptr) << "entry " << i;
        // insert reports false for an address already in the set, which means that two ids would
        // be bound to one variable.
        EXPECT_TRUE(slots.insert(entries[i].slot).second) << "slot of entry " << i << " is shared";
    }
    // Spot-check that the named slots are the module's own variables.
    EXPECT_EQ(entries[15].slot, static_cast<void*>(&MemAlloc));
    // Index 55 is the last entry, id 10902, and index 15 is id 10300. A slot swapped with another
    // would pass the loop above, which checks only that slots differ.
    EXPECT_EQ(entries[55].slot, static_cast<void*>(&LockLeave));
}

TEST(PluginSpecs, OnePluginOfferedNoneTaken) {
    auto offered = Walk<PluginEntry>(Table(&GetExPluginSpec));
    // Must stop the test on a mismatch, because entry 0 is read next.
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0].id, 1u);
    EXPECT_EQ(offered[0].control, reinterpret_cast<const void*>(&PluginControl));
    // Empty does not mean absent: Table still requires a non-null pointer, so the getter has to
    // return a table that starts with its terminator.
    EXPECT_TRUE(Walk<PluginEntry>(Table(&GetImPluginSpec)).empty());
}

TEST(Descriptor, NamesImportSpecAndImPluginSpec) {
    void* out = nullptr;
    ASSERT_EQ(MMInitialize(&out), RES_OK);
    ASSERT_NE(out, nullptr);
    // The descriptor is read as plain 64-bit words. Word 4 holds the import table's address, word
    // 5 that of the plug-in table with no entries, and the rest must stay zero, so a newly used
    // word fails here.
    auto* words = static_cast<const uint64_t*>(out);
    for (size_t i = 0; i < MODULE_DESCRIPTOR_WORDS; ++i) {
        if (i == 4)
            EXPECT_EQ(words[i], reinterpret_cast<uint64_t>(Table(&GetImportSpec)));
        else if (i == 5)
            EXPECT_EQ(words[i], reinterpret_cast<uint64_t>(Table(&GetImPluginSpec)));
        else
            EXPECT_EQ(words[i], 0u) << "word " << i;
    }
}

TEST(Descriptor, NullOutLocationIsRefused) { EXPECT_EQ(MMInitialize(nullptr), RES_BAD_ARG); }

TEST(Identification, ExactStrings) {
    const char* id = nullptr;
    const char* version = nullptr;
    ASSERT_EQ(GetModuleId(&id), RES_OK);
    ASSERT_EQ(GetModuleVersion(&version), RES_OK);
    // The version text is also part of the id string, so a new version changes both literals.
    EXPECT_STREQ(id, "$Id: Orvane 3.28.0.4(Build 10568) $");
    EXPECT_STREQ(version, "3.28.0.4(Build 10568)");
}

// The stub exports write a table address and still report that they are not supported.
TEST(StubExports, OutValuesAndCodes) {
    const void* importSpec = Table(&GetImportSpec);
    const void* exPlugins = Table(&GetExPluginSpec);
    const void* imPlugins = Table(&GetImPluginSpec);
    struct Case {
        const char* name;
        res (*fn)(const void**);
        const void* expected;
    } cases[] = {
        {"MMApplyUpdate", &MMApplyUpdate, imPlugins}, {"MMFinalize", &MMFinalize, exPlugins},
        {"MMFiniThread", &MMFiniThread, imPlugins},   {"MMGetDate", &MMGetDate, imPlugins},
        {"MMGetVersion", &MMGetVersion, importSpec},  {"MMInitThread", &MMInitThread, importSpec},
        {"MMUpdateModules", &MMUpdateModules, importSpec},
    };
    // Its address belongs to no module table, so a stub that left the out value untouched would be
    // noticed.
    static const int sentinel = 0;
    for (const Case& c : cases) {
        const void* out = &sentinel;
        EXPECT_EQ(c.fn(&out), RES_NOT_SUPPORTED) << c.name;
        EXPECT_EQ(out, c.expected) << c.name;
    }
    int dummy = 0;
    // The two calls pass null in opposite positions, and the answer must be the same for both
    // patterns.
    EXPECT_EQ(ControlEntry(&dummy, nullptr, &dummy, nullptr), RES_NOT_SUPPORTED);
    EXPECT_EQ(DispatchEntry(nullptr, &dummy, nullptr, &dummy), RES_NOT_SUPPORTED);
}

}  // namespace
