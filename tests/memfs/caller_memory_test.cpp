// The caller's own buffer of a read or a write, for paged files and buffer files alike: memory
// that is not mapped, not readable or not writable answers the fault codes (a read RES_READ_FAULT,
// a write RES_WRITE_FAULT) with nothing moved, a null buffer RES_BAD_ARG; nothing crashes.
#include <algorithm>
#include <tuple>

#include "memfs/fault_copy.h"
#include "tests/memfs/memfs_fixture.h"
#include "tests/memfs/pages.h"

namespace memfstest {
namespace {

enum Operation { PAGED_READ, PAGED_READ_HOLE, PAGED_WRITE, PAGED_WRITE_NEW_PAGE, BUFFER_READ, BUFFER_WRITE };

// Where the caller's buffer lies.
enum Memory {
    GOOD,                   // the first page, readable and writable
    NO_ACCESS,              // wholly in a page without access
    READ_ONLY,              // wholly in a read-only page
    ACROSS_INTO_NO_ACCESS,  // 16 bytes of the good page, the rest in a page without access
    ACROSS_INTO_READ_ONLY,  // 16 bytes of the good page, the rest in a read-only page
    UNMAPPED,               // memory given back to the system
    NULL_BUFFER,
};

struct CallerCase {
    const char* label;
    Operation operation;
    Memory memory;
    res expected;
};

constexpr uint32_t kLength = 64;
constexpr uint8_t kFileByte = 0x61;
constexpr uint8_t kCallerByte = 0x3C;

class CallerMemoryTest : public MemFsTest, public ::testing::WithParamInterface<std::tuple<CallerCase, FaultCopyMode>> {
protected:
    void SetUp() override {
        MemFsTest::SetUp();
        FaultCopySetMode(std::get<1>(GetParam()));
        ASSERT_NE(pages_.Base(), nullptr);
        std::memset(pages_.Base(), kCallerByte, 2 * pages_.PageSize());
    }
    void TearDown() override {
        FaultCopySetMode(FAULT_COPY_AUTO);
        pages_.Release();
        MemFsTest::TearDown();
    }
    // The caller's buffer for the case; null when the pages could not be set up.
    uint8_t* Buffer(Memory memory) {
        uint8_t* second = pages_.Base() + pages_.PageSize();
        switch (memory) {
            case GOOD: return pages_.Base();
            case NO_ACCESS: return pages_.ProtectSecond(TwoPages::NO_ACCESS) ? second : nullptr;
            case READ_ONLY: return pages_.ProtectSecond(TwoPages::READ_ONLY) ? second : nullptr;
            case ACROSS_INTO_NO_ACCESS: return pages_.ProtectSecond(TwoPages::NO_ACCESS) ? second - 16 : nullptr;
            case ACROSS_INTO_READ_ONLY: return pages_.ProtectSecond(TwoPages::READ_ONLY) ? second - 16 : nullptr;
            case UNMAPPED: {
                uint8_t* gone = pages_.Base();
                return pages_.Release() ? gone : nullptr;
            }
            case NULL_BUFFER: return nullptr;
        }
        return nullptr;
    }

    TwoPages pages_;
};

TEST_P(CallerMemoryTest, AnswersTheCodeAndMovesNothing) {
    const CallerCase& c = std::get<0>(GetParam());
    // A paged file of 100 bytes at position 10; for the hole its bytes were never written; for
    // the new page the position lies in the next page, which does not exist yet.
    void* paged = nullptr;
    ASSERT_EQ(MemFileCreate(Name(u"paged"), 0, &paged), RES_OK);
    std::vector<uint8_t> content(100, kFileByte);
    if (c.operation == PAGED_READ_HOLE) {
        ASSERT_EQ(MemFileSetSize(paged, 100), RES_OK);
    } else {
        ASSERT_EQ(MemFileWrite(paged, content.data(), 100, nullptr), RES_OK);
    }
    const int64_t start = c.operation == PAGED_WRITE_NEW_PAGE ? int64_t{MEM_FILE_PAGE_SIZE} + 5 : 10;
    ASSERT_EQ(MemFileSeek(paged, start, 0, nullptr), RES_OK);
    // A buffer file over 100 bytes of the test's memory, at position 10.
    std::vector<uint8_t> memory(100, kFileByte);
    void* buffer = nullptr;
    ASSERT_EQ(BufferFileOpen(Name(u"buffer"), memory.data(), 100, 100, 100, 0, &buffer), RES_OK);
    ASSERT_EQ(BufferFileSeek(buffer, 10, 0, nullptr), RES_OK);
    const Holdings holdings = Count(static_cast<MemFile*>(paged));
    const uint32_t usage = Usage();

    uint8_t* caller = Buffer(c.memory);
    if (c.memory != NULL_BUFFER) ASSERT_NE(caller, nullptr) << "the pages could not be set up";
    uint32_t count = 77;
    res r = RES_FAIL;
    switch (c.operation) {
        case PAGED_READ:
        case PAGED_READ_HOLE: r = MemFileRead(paged, caller, kLength, &count); break;
        case PAGED_WRITE:
        case PAGED_WRITE_NEW_PAGE: r = MemFileWrite(paged, caller, kLength, &count); break;
        case BUFFER_READ: r = BufferFileRead(buffer, caller, kLength, &count); break;
        case BUFFER_WRITE: r = BufferFileWrite(buffer, caller, kLength, &count); break;
    }
    EXPECT_EQ(r, c.expected);

    const MemFile* file = static_cast<MemFile*>(paged);
    const BufferFile* view = static_cast<BufferFile*>(buffer);
    const bool pagedOperation = c.operation <= PAGED_WRITE_NEW_PAGE;
    if (c.expected == RES_OK) {
        EXPECT_EQ(count, c.operation == BUFFER_WRITE ? 10 + kLength : kLength);
        if (pagedOperation) EXPECT_EQ(file->position, start + kLength);
        else EXPECT_EQ(view->position, 10 + kLength);
    } else {
        // A paged file's out count is 0; a buffer file's is untouched by a null buffer and 0 after
        // a fault of a read (a write reports no count).
        const uint32_t count0 = (c.operation == BUFFER_READ && c.memory != NULL_BUFFER) || pagedOperation ? 0 : 77;
        EXPECT_EQ(count, count0);
        EXPECT_EQ(file->position, start);
        EXPECT_EQ(file->size, 100);
        EXPECT_EQ(view->position, 10u);
        EXPECT_EQ(view->dataLength, 100u);
        // A write stopped at once keeps nothing it made.
        EXPECT_EQ(Count(file).directories, holdings.directories);
        EXPECT_EQ(Count(file).pages, holdings.pages);
        EXPECT_EQ(Usage(), usage);
        // The file's own bytes are as they were, except that the good bytes before a fault may
        // have been copied (the 16 bytes at the position, for a write across into a bad page).
        std::vector<uint8_t> back(100, 0);
        ASSERT_EQ(MemFileSeek(paged, 0, 0, nullptr), RES_OK);
        ASSERT_EQ(MemFileRead(paged, back.data(), 100, &count), RES_OK);
        std::vector<uint8_t> expected = c.operation == PAGED_READ_HOLE ? std::vector<uint8_t>(100, 0) : content;
        std::vector<uint8_t> expectedMemory(100, kFileByte);
        if (c.memory == ACROSS_INTO_NO_ACCESS) {
            std::vector<uint8_t>& written = c.operation == BUFFER_WRITE ? memory : back;
            for (size_t i = 10; i < 26; i++) {
                EXPECT_TRUE(written[i] == kFileByte || written[i] == kCallerByte) << i;
                written[i] = kFileByte;
            }
        }
        EXPECT_EQ(back, expected);
        EXPECT_EQ(memory, expectedMemory);
    }
    EXPECT_EQ(MemFileClose(paged), RES_OK);
    EXPECT_EQ(BufferFileClose(buffer), RES_OK);
}

const CallerCase kCases[] = {
    // Reads write into the caller's buffer: it must be writable.
    {"PagedReadGood", PAGED_READ, GOOD, RES_OK},
    {"PagedReadIntoNoAccess", PAGED_READ, NO_ACCESS, RES_READ_FAULT},
    {"PagedReadIntoReadOnly", PAGED_READ, READ_ONLY, RES_READ_FAULT},
    {"PagedReadAcrossIntoReadOnly", PAGED_READ, ACROSS_INTO_READ_ONLY, RES_READ_FAULT},
    {"PagedReadIntoUnmapped", PAGED_READ, UNMAPPED, RES_READ_FAULT},
    {"PagedReadIntoNull", PAGED_READ, NULL_BUFFER, RES_BAD_ARG},
    {"PagedHoleReadIntoReadOnly", PAGED_READ_HOLE, READ_ONLY, RES_READ_FAULT},
    {"PagedHoleReadIntoNoAccess", PAGED_READ_HOLE, NO_ACCESS, RES_READ_FAULT},
    // Writes read the caller's buffer: it must be readable.
    {"PagedWriteGood", PAGED_WRITE, GOOD, RES_OK},
    {"PagedWriteFromReadOnly", PAGED_WRITE, READ_ONLY, RES_OK},
    {"PagedWriteFromNoAccess", PAGED_WRITE, NO_ACCESS, RES_WRITE_FAULT},
    {"PagedWriteAcrossIntoNoAccess", PAGED_WRITE, ACROSS_INTO_NO_ACCESS, RES_WRITE_FAULT},
    {"PagedWriteFromUnmapped", PAGED_WRITE, UNMAPPED, RES_WRITE_FAULT},
    {"PagedWriteFromNull", PAGED_WRITE, NULL_BUFFER, RES_BAD_ARG},
    {"PagedWriteToANewPageFromNoAccess", PAGED_WRITE_NEW_PAGE, NO_ACCESS, RES_WRITE_FAULT},
    {"PagedWriteToANewPageFromReadOnly", PAGED_WRITE_NEW_PAGE, READ_ONLY, RES_OK},
    // Buffer files: the caller's side of the copy, beside the file's memory.
    {"BufferReadGood", BUFFER_READ, GOOD, RES_OK},
    {"BufferReadIntoNull", BUFFER_READ, NULL_BUFFER, RES_BAD_ARG},
    {"BufferReadIntoNoAccess", BUFFER_READ, NO_ACCESS, RES_READ_FAULT},
    {"BufferReadIntoReadOnly", BUFFER_READ, READ_ONLY, RES_READ_FAULT},
    {"BufferReadAcrossIntoReadOnly", BUFFER_READ, ACROSS_INTO_READ_ONLY, RES_READ_FAULT},
    {"BufferWriteFromReadOnly", BUFFER_WRITE, READ_ONLY, RES_OK},
    {"BufferWriteFromNull", BUFFER_WRITE, NULL_BUFFER, RES_BAD_ARG},
    {"BufferWriteFromNoAccess", BUFFER_WRITE, NO_ACCESS, RES_WRITE_FAULT},
    {"BufferWriteAcrossIntoNoAccess", BUFFER_WRITE, ACROSS_INTO_NO_ACCESS, RES_WRITE_FAULT},
    {"BufferWriteFromUnmapped", BUFFER_WRITE, UNMAPPED, RES_WRITE_FAULT},
};

std::string CaseName(const ::testing::TestParamInfo<std::tuple<CallerCase, FaultCopyMode>>& info) {
    return std::string(std::get<0>(info.param).label) + (std::get<1>(info.param) == FAULT_COPY_AUTO ? "" : "_Pipe");
}

// Linux has a fallback copy to test as well; Windows has one copy only.
#if defined(__linux__)
INSTANTIATE_TEST_SUITE_P(Calls, CallerMemoryTest,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::Values(FAULT_COPY_AUTO, FAULT_COPY_FALLBACK)),
                         CaseName);
#else
INSTANTIATE_TEST_SUITE_P(Calls, CallerMemoryTest,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Values(FAULT_COPY_AUTO)),
                         CaseName);
#endif

// Nothing to copy touches no memory: a read at the end or of no bytes, and a write of no bytes,
// succeed whatever the buffer is, as long as it is not null.
TEST_F(MemFsTest, NothingToCopyTouchesNoCallerMemory) {
    TwoPages pages;
    ASSERT_NE(pages.Base(), nullptr);
    ASSERT_TRUE(pages.ProtectSecond(TwoPages::NO_ACCESS));
    uint8_t* bad = pages.Base() + pages.PageSize();
    void* paged = nullptr;
    ASSERT_EQ(MemFileCreate(Name(u"paged"), 0, &paged), RES_OK);
    uint32_t count = 77;
    EXPECT_EQ(MemFileRead(paged, bad, 64, &count), RES_OK) << "at the end";
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(MemFileWrite(paged, bad, 0, &count), RES_OK);
    EXPECT_EQ(MemFileClose(paged), RES_OK);
    uint8_t memory[8] = {};
    void* buffer = nullptr;
    ASSERT_EQ(BufferFileOpen(Name(u"buffer"), memory, 8, 8, 8, 0, &buffer), RES_OK);
    EXPECT_EQ(BufferFileRead(buffer, bad, 0, &count), RES_OK);
    EXPECT_EQ(BufferFileWrite(buffer, bad, 0, nullptr), RES_OK);
    EXPECT_EQ(BufferFileClose(buffer), RES_OK);
}

// Reads and writes that span several pages of a paged file copy every chunk through the
// fault-reporting copy; a fault in a later chunk stops the call like one in the first.
TEST_F(MemFsTest, MultiPageCallsStopAtAFaultInALaterChunk) {
    TwoPages pages;
    ASSERT_NE(pages.Base(), nullptr);
    const size_t page = pages.PageSize();
    void* paged = nullptr;
    ASSERT_EQ(MemFileCreate(Name(u"paged"), 0, &paged), RES_OK);
    // Three chunks: the end of page 0, all of page 1 (a hole), the start of page 2.
    const uint32_t length = 2 * MEM_FILE_PAGE_SIZE;
    std::vector<uint8_t> source(MEM_FILE_PAGE_SIZE / 2, 0x11);
    ASSERT_EQ(MemFileSeek(paged, MEM_FILE_PAGE_SIZE / 2, 0, nullptr), RES_OK);
    ASSERT_EQ(MemFileWrite(paged, source.data(), MEM_FILE_PAGE_SIZE / 2, nullptr), RES_OK);
    ASSERT_EQ(MemFileSetSize(paged, 3 * MEM_FILE_PAGE_SIZE), RES_OK);
    // Into good memory the three chunks arrive whole.
    std::vector<uint8_t> big(length, 0xEE);
    ASSERT_EQ(MemFileSeek(paged, MEM_FILE_PAGE_SIZE / 2, 0, nullptr), RES_OK);
    uint32_t count = 77;
    ASSERT_EQ(MemFileRead(paged, big.data(), length, &count), RES_OK);
    EXPECT_EQ(count, length);
    std::vector<uint8_t> expected(length, 0);
    std::fill(expected.begin(), expected.begin() + MEM_FILE_PAGE_SIZE / 2, 0x11);
    EXPECT_EQ(big, expected);
    // A caller's buffer of 100 good bytes followed by a read-only page.
    ASSERT_TRUE(pages.ProtectSecond(TwoPages::READ_ONLY));
    uint8_t* straddle = pages.Base() + page - 100;
    ASSERT_EQ(MemFileSeek(paged, MEM_FILE_PAGE_SIZE - 100, 0, nullptr), RES_OK);
    // Chunk one (100 bytes of page 0) fits the good page; chunk two (of the hole) meets the
    // read-only page.
    EXPECT_EQ(MemFileRead(paged, straddle, 200, &count), RES_READ_FAULT);
    EXPECT_EQ(count, 0u);
    int64_t position = 0;
    ASSERT_EQ(MemFileTell(paged, &position), RES_OK);
    EXPECT_EQ(position, MEM_FILE_PAGE_SIZE - 100);
    // A write whose first chunk reads the good page and whose second meets an unreadable one
    // keeps the first chunk, moves neither position nor size and leaves no new page behind.
    ASSERT_TRUE(pages.ProtectSecond(TwoPages::NO_ACCESS));
    std::memset(pages.Base(), 0x22, page);
    const uint32_t before = Usage();
    ASSERT_EQ(MemFileSeek(paged, MEM_FILE_PAGE_SIZE - 100, 0, nullptr), RES_OK);
    EXPECT_EQ(MemFileWrite(paged, straddle, 200, &count), RES_WRITE_FAULT);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(Usage(), before) << "the page of the hole was given back";
    EXPECT_EQ(MemFilePage(static_cast<MemFile*>(paged), MEM_FILE_PAGE_SIZE), nullptr);
    ASSERT_EQ(MemFileTell(paged, &position), RES_OK);
    EXPECT_EQ(position, MEM_FILE_PAGE_SIZE - 100);
    int64_t size = 0;
    ASSERT_EQ(MemFileGetSize(paged, &size), RES_OK);
    EXPECT_EQ(size, 3 * MEM_FILE_PAGE_SIZE);
    EXPECT_EQ(MemFilePage(static_cast<MemFile*>(paged), 0)[MEM_FILE_PAGE_SIZE - 1], 0x22) << "the first chunk stays";
    EXPECT_EQ(MemFileClose(paged), RES_OK);
}

// Calls of more chunks than one vectored copy takes are made of several copies: their bytes
// arrive whole across the seams, and a fault in a later copy stops the call like one in the
// first. A read moves nothing; a write keeps the chunks before the one the fault lies in, gives
// back the pages made from there on, and moves neither position nor size.
TEST_F(MemFsTest, CallsOfSeveralCopiesStopAtAFaultInALaterCopy) {
    constexpr int64_t kSpan = int64_t{FAULT_COPY_MAX_PIECES + 10} * MEM_FILE_PAGE_SIZE;
    // The caller's memory: good up to inside the chunk FAULT_COPY_MAX_PIECES + 5, in the second copy.
    TwoPages pages(size_t{FAULT_COPY_MAX_PIECES + 5} * MEM_FILE_PAGE_SIZE + 1);
    ASSERT_NE(pages.Base(), nullptr);
    const size_t good = pages.FirstBytes();
    const uint32_t faultChunk = static_cast<uint32_t>(good / MEM_FILE_PAGE_SIZE);
    ASSERT_GE(faultChunk, FAULT_COPY_MAX_PIECES);
    ASSERT_LT(int64_t{faultChunk}, kSpan / MEM_FILE_PAGE_SIZE);
    for (size_t i = 0; i < good; ++i) pages.Base()[i] = static_cast<uint8_t>(i * 31 + i / 65536);

    // A write into a new file from memory that becomes unreadable.
    ASSERT_TRUE(pages.ProtectSecond(TwoPages::NO_ACCESS));
    MemFile* file = Create();
    ASSERT_NE(file, nullptr);
    uint32_t count = 77;
    EXPECT_EQ(MemFileWrite(file, pages.Base(), static_cast<int32_t>(kSpan), &count), RES_WRITE_FAULT);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(PositionOf(file), 0);
    EXPECT_EQ(SizeOf(file), 0);
    EXPECT_EQ(Count(file).pages, faultChunk) << "the chunks before the fault keep their pages";
    EXPECT_EQ(Count(file).directories, (faultChunk - 1) / MEM_FILE_PAGES_PER_DIRECTORY + 1);
    ExpectCounted(file);
    for (uint32_t chunk : {0u, FAULT_COPY_MAX_PIECES - 1, FAULT_COPY_MAX_PIECES, faultChunk - 1}) {
        const uint8_t* page = MemFilePage(file, int64_t{chunk} * MEM_FILE_PAGE_SIZE);
        ASSERT_NE(page, nullptr) << chunk;
        EXPECT_EQ(std::memcmp(page, pages.Base() + size_t{chunk} * MEM_FILE_PAGE_SIZE, MEM_FILE_PAGE_SIZE), 0) << chunk;
    }
    EXPECT_EQ(MemFilePage(file, int64_t{faultChunk} * MEM_FILE_PAGE_SIZE), nullptr);
    EXPECT_EQ(MemFileClose(file), RES_OK);

    // A good write and read of the whole span, then a read into memory that becomes read-only.
    std::vector<uint8_t> content(static_cast<size_t>(kSpan));
    for (size_t i = 0; i < content.size(); ++i) content[i] = static_cast<uint8_t>(i * 7 + i / 65536);
    file = Create();
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(WriteAt(file, 0, content), RES_OK);
    const int32_t from = 12345;
    EXPECT_EQ(ReadAt(file, from, static_cast<int32_t>(kSpan) - from),
              std::vector<uint8_t>(content.begin() + from, content.end()));
    ASSERT_TRUE(pages.ProtectSecond(TwoPages::READ_ONLY));
    ASSERT_EQ(MemFileSeek(file, from, 0, nullptr), RES_OK);
    count = 77;
    EXPECT_EQ(MemFileRead(file, pages.Base(), static_cast<int32_t>(kSpan) - from, &count), RES_READ_FAULT);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(PositionOf(file), from);
    EXPECT_EQ(MemFileClose(file), RES_OK);
    EXPECT_EQ(Usage(), start_);
}

// A write whose copy meets a fault in the caller's buffer while a later chunk of the same copy
// lacked memory: the chunks are copied in order, so the fault decides, and what was made for
// the chunk it lies in and after it goes back, the directory made for the chunk that lacked a
// page among them. The write starts at the last page of directory 0: chunk A (page 255 there),
// B (page 0 of directory 1), C (page 1 there); the buffer faults inside A or inside B. The
// write's allocations in order: directory 0, page A, directory 1, page B, page C.
TEST_F(MemFsTest, AFaultBeforeALackOfMemoryStopsTheWriteAtTheFault) {
    struct Case {
        char faultIn;       // 'A' or 'B'
        uint64_t failing;   // the allocation that fails; 0: none
        res expected;
        uint32_t directories;
        uint32_t pages;
    };
    const Case cases[] = {
        {'A', 1, RES_NO_MEMORY, 0, 0},     // directory 0: nothing made, nothing copied
        {'A', 2, RES_NO_MEMORY, 1, 0},     // page A: its directory stays
        {'A', 3, RES_WRITE_FAULT, 0, 0},   // directory 1: the fault in A comes first
        {'A', 4, RES_WRITE_FAULT, 0, 0},   // page B: so does it, and directory 1 goes back too
        {'A', 5, RES_WRITE_FAULT, 0, 0},
        {'A', 0, RES_WRITE_FAULT, 0, 0},   // nothing fails
        {'B', 1, RES_NO_MEMORY, 0, 0},
        {'B', 2, RES_NO_MEMORY, 1, 0},
        {'B', 3, RES_NO_MEMORY, 1, 1},     // directory 1: A copied
        {'B', 4, RES_NO_MEMORY, 2, 1},     // page B: A copied, directory 1 stays
        {'B', 5, RES_WRITE_FAULT, 1, 1},   // page C: the fault in B comes first; B's page and directory go
        {'B', 0, RES_WRITE_FAULT, 1, 1},
    };
    TwoPages inA(1);
    TwoPages inB(MEM_FILE_PAGE_SIZE + 1);
    for (TwoPages* pages : {&inA, &inB}) {
        ASSERT_NE(pages->Base(), nullptr);
        for (size_t i = 0; i < pages->FirstBytes(); ++i) pages->Base()[i] = static_cast<uint8_t>(i * 5 + 1);
        ASSERT_TRUE(pages->ProtectSecond(TwoPages::NO_ACCESS));
    }
    if (inB.FirstBytes() >= 2 * MEM_FILE_PAGE_SIZE) GTEST_SKIP() << "system pages too large for a fault inside A or B";
    const int64_t start = 0xFF0000;
    for (const Case& c : cases) {
        const uint8_t* buffer = c.faultIn == 'A' ? inA.Base() : inB.Base();
        MemFile* file = Create();
        ASSERT_NE(file, nullptr);
        ASSERT_EQ(MemFileSeek(file, start, 0, nullptr), RES_OK);
        if (c.failing != 0) host::FailNthAllocation(host::FAULT_ALL_ALLOCATIONS, c.failing);
        uint32_t count = 77;
        res r = MemFileWrite(file, buffer, 3 * MEM_FILE_PAGE_SIZE, &count);
        const bool failed = host::InjectedFailureHappened();
        host::FailNthAllocation(0, 0);
        SCOPED_TRACE(testing::Message() << "fault in " << c.faultIn << ", allocation " << c.failing);
        EXPECT_EQ(failed, c.failing != 0);
        EXPECT_EQ(r, c.expected);
        EXPECT_EQ(count, 0u);
        EXPECT_EQ(PositionOf(file), start);
        EXPECT_EQ(SizeOf(file), 0);
        EXPECT_EQ(Count(file).directories, c.directories);
        EXPECT_EQ(Count(file).pages, c.pages);
        ExpectCounted(file);
        if (c.pages == 1) {
            const uint8_t* a = MemFilePage(file, start);
            ASSERT_NE(a, nullptr);
            EXPECT_EQ(std::memcmp(a, buffer, MEM_FILE_PAGE_SIZE), 0) << "chunk A arrived";
        }
        EXPECT_EQ(MemFileClose(file), RES_OK);
        EXPECT_EQ(Usage(), start_);
    }
}

}  // namespace
}  // namespace memfstest
