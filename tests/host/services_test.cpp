// Contracts of the host's memory, text and list services that the module relies on.
#include <cstring>
#include <string>

#include "host/services.h"
#include "tests/support/bound_module.h"

namespace {

namespace svc = host::svc;

// Calls the host's services directly and pins down their results at the edges: one past the end,
// no room, null input, malformed text and failed allocations. Failures come back as codes, null
// pointers or negative lengths, and several tests prefill the output to show what a call leaves
// alone. Memory tests compare the host's account before and after, so what they allocate must be
// released before the last comparison. Injected faults are armed in the host, not in the fixture,
// and have to be disarmed after use. The final test binds a small import table of its own and
// needs no module.
class HostServices : public BoundModuleTest {};

TEST_F(HostServices, ListGetAndRemovePastTheEnd) {
    void* list = nullptr;
    ASSERT_EQ(svc::ListCreate(&list), RES_OK);
    int a = 1, b = 2, c = 3;
    ASSERT_EQ(svc::ListAppend(list, &a), RES_OK);
    ASSERT_EQ(svc::ListAppend(list, &b), RES_OK);
    ASSERT_EQ(svc::ListAppend(list, &c), RES_OK);
    void* out = &a;
    // Index 3 equals the count, so it is the first one past the end; get and remove answer it with
    // the same code.
    EXPECT_EQ(svc::ListGet(list, 3, &out), 0x22100019u);
    EXPECT_EQ(out, &a);   // untouched
    EXPECT_EQ(svc::ListRemove(list, 3), 0x22100019u);

    // Removing moves the later elements down by one.
    ASSERT_EQ(svc::ListRemove(list, 0), RES_OK);
    uint32_t count = 0;
    ASSERT_EQ(svc::ListCount(list, &count), RES_OK);
    EXPECT_EQ(count, 2u);
    ASSERT_EQ(svc::ListGet(list, 0, &out), RES_OK);
    EXPECT_EQ(out, &b);
    ASSERT_EQ(svc::ListGet(list, 1, &out), RES_OK);
    EXPECT_EQ(out, &c);
    EXPECT_EQ(svc::ListGet(list, 2, &out), 0x22100019u);
    svc::ListDestroy(list, 0);
}

TEST_F(HostServices, StrNCopyTruncatesAndTerminates) {
    // destSize includes the NUL: size 4 holds three characters, so "abcd" is cut to "abc", and
    // size 1 leaves room for the NUL alone.
    struct Case {
        const char* src;
        uint32_t destSize;
        const char* expected;
    } cases[] = {{"abcdef", 4, "abc"}, {"abc", 4, "abc"}, {"abcd", 4, "abc"}, {"abc", 1, ""}, {"", 8, ""}};
    for (const Case& c : cases) {
        char dest[16];
        std::memset(dest, 'x', sizeof dest);
        EXPECT_EQ(svc::StrNCopy(dest, c.src, c.destSize), dest);
        EXPECT_STREQ(dest, c.expected) << c.src << " into " << c.destSize;
        EXPECT_EQ(dest[c.destSize], 'x') << "wrote past destSize for " << c.src;
    }
    char untouched[2] = {'q', 'r'};
    // With size 0 not even a NUL is written, so the destination may be left unterminated.
    svc::StrNCopy(untouched, "abc", 0);
    EXPECT_EQ(untouched[0], 'q');
}

TEST_F(HostServices, WideToMultiSizesAndFailures) {
    // a, e-acute, euro sign, and U+1F600 as a surrogate pair: 1 + 2 + 3 + 4 bytes of UTF-8.
    const uint16_t text[] = {'a', 0x00E9, 0x20AC, 0xD83D, 0xDE00, 0};
    const char utf8[] = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";
    // A null destination only measures, and the NUL is not part of the count.
    EXPECT_EQ(svc::WideToMulti(nullptr, text, 0), 10);

    char dest[16];
    std::memset(dest, 'x', sizeof dest);
    // Ten bytes need a size of 11 because of the NUL. Size 10 is an error, not a truncation as in
    // StrNCopy.
    EXPECT_EQ(svc::WideToMulti(dest, text, 11), 10);
    EXPECT_STREQ(dest, utf8);
    EXPECT_LT(svc::WideToMulti(dest, text, 10), 0) << "no room for the NUL";

    const uint16_t empty[] = {0};
    EXPECT_EQ(svc::WideToMulti(nullptr, empty, 0), 0);

    // A high surrogate before a plain letter, one before the terminator, and a low one with
    // nothing before it: all fail when measuring as well as when converting.
    const uint16_t loneHigh[] = {'a', 0xD800, 'b', 0};
    const uint16_t highAtEnd[] = {'a', 0xDBFF, 0};
    const uint16_t loneLow[] = {0xDC00, 'a', 0};
    for (const uint16_t* bad : {loneHigh, highAtEnd, loneLow}) {
        EXPECT_LT(svc::WideToMulti(nullptr, bad, 0), 0);
        EXPECT_LT(svc::WideToMulti(dest, bad, sizeof dest), 0);
    }
}

TEST_F(HostServices, WideTextRoutines) {
    const uint16_t upper[] = {'P', 'o', 'W', 'e', 'R', 0};
    const uint16_t lower[] = {'p', 'o', 'w', 'e', 'r', 's', 0};
    EXPECT_EQ(svc::WideStrNICmp(upper, lower, 5), 0);
    // The sixth unit sets the NUL of one text against the 's' of the other.
    EXPECT_NE(svc::WideStrNICmp(upper, lower, 6), 0);
    const uint16_t shortText[] = {'a', 'b', 0};
    const uint16_t sameShort[] = {'A', 'B', 0};
    EXPECT_EQ(svc::WideStrNICmp(shortText, sameShort, 100), 0) << "stops at the common NUL";

    EXPECT_EQ(svc::WideStrLen(nullptr), -1);
    EXPECT_EQ(svc::WideStrLen(lower), 6);

    uint16_t dest[8];
    for (uint16_t& u : dest) u = 0xFFFF;
    svc::WideStrNCopy(dest, lower, 3);
    EXPECT_EQ(dest[2], 'w');
    EXPECT_EQ(dest[3], 0xFFFF) << "adds no terminator of its own";
    // This copy replaces the 'w' at index 2 with the NUL and leaves index 3 alone: unlike strncpy,
    // it does not pad the rest with zeros.
    svc::WideStrNCopy(dest, shortText, 8);
    EXPECT_EQ(dest[2], 0);
    EXPECT_EQ(dest[3], 0xFFFF) << "stops after the NUL";
}

TEST_F(HostServices, StrToInt) {
    // Leading spaces and one sign are skipped and reading stops at the first non-digit, so "
    // -17x" gives -17; text without digits gives 0.
    struct Case {
        const char* text;
        int32_t value;
    } cases[] = {{"42", 42}, {"  -17x", -17}, {"+8", 8}, {"abc", 0}, {"", 0}, {"-", 0}, {"2147483647", INT32_MAX}};
    for (const Case& c : cases) EXPECT_EQ(svc::StrToInt(c.text), c.value) << '"' << c.text << '"';
}

TEST_F(HostServices, PoolIsFreedWhole) {
    host::MemoryAccount start = host::Account();
    void* pool = nullptr;
    ASSERT_EQ(svc::PoolCreate(512, 0, &pool), RES_OK);
    // The sizes lie below, at and above the 512 given to PoolCreate, and odd ones such as 7 come
    // first so that alignment to 8 has to be restored.
    for (uint32_t size : {1u, 7u, 512u, 600u, 5000u, 3u, 100u}) {
        void* p = svc::PoolAlloc(pool, size);
        ASSERT_NE(p, nullptr) << size;
        EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 8, 0u) << size;
        std::memset(p, 0xAB, size);   // the whole request is usable
    }
    EXPECT_EQ(host::Account().livePools, start.livePools + 1);
    EXPECT_GT(host::Account().poolBytes, start.poolBytes + 5000);
    // Blocks of a pool are not freed one by one; destroying it returns all their bytes to the
    // account.
    svc::PoolDestroy(pool);
    EXPECT_EQ(host::Account().livePools, start.livePools);
    EXPECT_EQ(host::Account().poolBytes, start.poolBytes);
}

TEST_F(HostServices, FaultInjectionFailsExactlyTheNthCall) {
    // Counting starts here: the first two calls succeed, the third returns null and the fourth
    // succeeds again. The failed call is counted as well, which makes 4.
    host::FailNthAllocation(host::FAULT_MEM_ALLOC, 3);
    void* a = svc::MemAlloc(8);
    void* b = svc::MemAlloc(8);
    void* c = svc::MemAlloc(8);
    void* d = svc::MemAlloc(8);
    EXPECT_NE(a, nullptr);
    EXPECT_NE(b, nullptr);
    EXPECT_EQ(c, nullptr);
    EXPECT_NE(d, nullptr);
    EXPECT_TRUE(host::InjectedFailureHappened());
    EXPECT_EQ(host::CountedAllocations(), 4u);
    for (void* p : {a, b, d}) svc::MemFree(p);

    // Only the armed sites count.
    host::FailNthAllocation(host::FAULT_POOL_CREATE, 1);
    void* block = svc::MemAlloc(4);
    EXPECT_NE(block, nullptr);
    svc::MemFree(block);
    void* pool = nullptr;
    EXPECT_NE(svc::PoolCreate(64, 0, &pool), RES_OK);
    EXPECT_TRUE(host::InjectedFailureHappened());
    // Disarms the fault so that it cannot reach allocations made later.
    host::FailNthAllocation(0, 0);
}

TEST_F(HostServices, MemoryAccountFollowsBlocks) {
    host::MemoryAccount start = host::Account();
    void* p = svc::MemAlloc(100);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(host::Account().liveBlocks, start.liveBlocks + 1);
    // The account counts the 100 bytes asked for, not a rounded block size.
    EXPECT_EQ(host::Account().liveBytes, start.liveBytes + 100);
    svc::MemFree(p);
    svc::MemFree(nullptr);
    EXPECT_EQ(host::Account().liveBlocks, start.liveBlocks);
    EXPECT_EQ(host::Account().liveBytes, start.liveBytes);
}

TEST_F(HostServices, LockEnterRefusesNullHandle) {
    EXPECT_NE(svc::LockEnter(nullptr), RES_OK);
    void* lock = nullptr;
    ASSERT_EQ(svc::LockCreate(&lock), RES_OK);
    EXPECT_EQ(svc::LockEnter(lock), RES_OK);
    EXPECT_EQ(svc::LockLeave(lock), RES_OK);
    EXPECT_EQ(svc::LockDestroy(lock), RES_OK);
}

TEST_F(HostServices, EveryImportIsBoundToTheHostsService) {
    const void* spec = nullptr;
    ASSERT_EQ(GetImportSpec(&spec), RES_OK);
    // The table ends at id 0. A slot is the address of the module's pointer variable, so it is
    // read through once to get the bound function.
    for (auto* e = static_cast<const ImportEntry*>(spec); e->id != 0; ++e) {
        const void* bound = *static_cast<const void* const*>(e->slot);
        EXPECT_NE(bound, nullptr) << e->id;
        EXPECT_EQ(bound, host::ServiceById(e->id)) << e->id;
    }
    EXPECT_EQ(host::ServiceById(12345), nullptr);
    EXPECT_STREQ(host::ServiceName(40168), "FsVolumeInit");
}

TEST(HostBinding, UnknownIdIsNamedAndNothingIsWritten) {
    void* slotA = nullptr;
    void* slotB = nullptr;
    // The known id stands first on purpose: slotA staying null shows that no slot is written until
    // all ids have been found.
    const ImportEntry spec[] = {{10300, &slotA, 0}, {99999, &slotB, 0}, {0, nullptr, 0}};
    std::string error;
    EXPECT_FALSE(host::BindImports(spec, &error));
    EXPECT_NE(error.find("99999"), std::string::npos) << error;
    EXPECT_EQ(slotA, nullptr);
    EXPECT_EQ(slotB, nullptr);
}

}  // namespace
