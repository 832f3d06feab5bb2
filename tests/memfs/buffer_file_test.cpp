// Buffer files: opening, capacity and size rules, seeks, and faults in the memory they show.
#include "memfs/fault_copy.h"
#include "tests/memfs/memfs_fixture.h"
#include "tests/memfs/pages.h"

namespace memfstest {
namespace {

// Checks the buffer file functions, which present a block of caller-owned memory as a file. The
// fixture opens a file over its own small array, and the tests move the position with seeks, read
// or write there, and compare the result codes, out values and record fields. Three sizes are kept
// apart throughout: dataLength ends reads, capacity bounds writes and size changes, and
// reportedSize is what a size query returns. Parameterised suites built on the fixture cover open
// flags, seek origins and memory that faults. The fault suite also switches a copy mode shared
// between tests, so it sets the mode before each test and restores it afterwards.
class BufferFileTest : public BoundModuleTest {
protected:
    // A function that returns a value cannot use ASSERT macros, so a failed open is only recorded
    // here and the test goes on with whatever the out pointer holds. A capacity below dataLength
    // is raised to it.
    BufferFile* Open(void* data, uint32_t dataLength, uint32_t capacity, uint32_t reportedSize = 0,
                     uint32_t flags = 0) {
        void* file = reinterpret_cast<void*>(0x1);
        EXPECT_EQ(BufferFileOpen(Name(u"buf"), data, dataLength, capacity, reportedSize, flags, &file), RES_OK);
        return static_cast<BufferFile*>(file);
    }
    static uint32_t Position(BufferFile* file) {
        // The marker is a position no test here seeks to, so a tell that answers RES_OK without
        // storing anything shows up in the comparison.
        uint32_t position = 0xDEAD;
        EXPECT_EQ(BufferFileTell(file, &position), RES_OK);
        return position;
    }
    // Larger than the largest capacity opened over it (30), so a byte just past a file's limit can
    // still be inspected inside the array. It starts as zeros, which makes a stray write visible.
    uint8_t memory_[32] = {};
};

TEST_F(BufferFileTest, OpenCopiesTheNameAndRegistersTheTable) {
    char16_t name[] = u"content";
    void* out = nullptr;
    // Length 10, capacity 4, reported size 7 and flags 0x40 all differ, so two arguments stored in
    // each other's field would be caught.
    ASSERT_EQ(BufferFileOpen(reinterpret_cast<uint16_t*>(name), memory_, 10, 4, 7, 0x40, &out), RES_OK);
    BufferFile* file = static_cast<BufferFile*>(out);
    EXPECT_EQ(file->header.magic, FS_FILE_MAGIC);
    EXPECT_EQ(file->header.subtype, BUFFER_FILE_SUBTYPE);
    EXPECT_EQ(file->data, memory_);
    EXPECT_EQ(file->dataLength, 10u);
    EXPECT_EQ(file->capacity, 10u) << "capacity is at least the data length";
    EXPECT_EQ(file->reportedSize, 7u);
    EXPECT_EQ(file->position, 0u);
    EXPECT_EQ(file->openFlags, 0x40u);
    // Changing the caller's string after the open shows whether the record holds its own copy; a
    // stored pointer would now read "Xontent".
    name[0] = u'X';
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(file->name)), u"content");
    const host::FileView* view = host::ViewFile(file);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->fileOps, &kBufferFileOps);
    EXPECT_EQ(view->streamOps, nullptr);
    EXPECT_EQ(view->name, u"content");
    EXPECT_EQ(BufferFileClose(file), RES_OK);
}

// Open flags and names: which combinations open, and the out location on refusal.
struct OpenCase {
    const char16_t* name;
    uint32_t flags;
    res expected;
};
class BufferOpenTest : public BufferFileTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(BufferOpenTest, AcceptsOrRefuses) {
    const OpenCase& c = GetParam();
    // A non-null start value is needed to prove that a refused open stores null rather than
    // leaving the location alone.
    void* out = reinterpret_cast<void*>(0x1);
    // Taken before the open, so that a refusal can be shown to leave no block behind.
    const host::MemoryAccount account = host::Account();
    EXPECT_EQ(BufferFileOpen(c.name == nullptr ? nullptr : Name(c.name), memory_, 4, 4, 4, c.flags, &out),
              c.expected);
    if (c.expected == RES_OK) {
        ASSERT_NE(out, nullptr);
        EXPECT_EQ(static_cast<BufferFile*>(out)->openFlags, c.flags);
        EXPECT_EQ(BufferFileClose(out), RES_OK);
    } else {
        EXPECT_EQ(out, nullptr);
        EXPECT_EQ(host::Account().liveBlocks, account.liveBlocks);
    }
}

// Bit 0x100000 is what decides. It opens as 0x100100, but is refused alone, with 0x1, and with
// 0x101. Without that bit the flags open even when all the others are set, as in 0xFFEFFFFF. An
// empty name and a null name are both refused with flags that are otherwise good.
INSTANTIATE_TEST_SUITE_P(Flags, BufferOpenTest,
                         ::testing::Values(OpenCase{u"a", 0, RES_OK}, OpenCase{u"a", 0x100100, RES_OK},
                                           OpenCase{u"a", 0x100000, RES_BAD_ARG},
                                           OpenCase{u"a", 0x100001, RES_BAD_ARG},
                                           OpenCase{u"a", 0x100101, RES_BAD_ARG}, OpenCase{u"a", 0x1, RES_OK},
                                           OpenCase{u"a", 0x2, RES_OK}, OpenCase{u"a", 0xFFEFFFFF, RES_OK},
                                           OpenCase{u"", 0, RES_BAD_ARG}, OpenCase{nullptr, 0, RES_BAD_ARG}));

// The limit test must not add position and length in 32 bits: at position 10, a length of
// 0xFFFFFFFF sums to 9, which would pass as below the capacity of 10.
TEST_F(BufferFileTest, WritesStayWithinTheCapacity) {
    // dataLength 10, capacity 4: the capacity becomes 10 and nothing may be written past it.
    BufferFile* file = Open(memory_, 10, 4);
    ASSERT_EQ(BufferFileSeek(file, 10, 0, nullptr), RES_OK);
    uint8_t byte = 0x11;
    uint32_t position = 0xDEAD;
    EXPECT_EQ(BufferFileWrite(file, &byte, 1, &position), RES_NO_ROOM);
    // A refused write leaves the out location as it was, so callers cannot rely on it after an
    // error.
    EXPECT_EQ(position, 0xDEADu);
    EXPECT_EQ(memory_[10], 0);
    EXPECT_EQ(Position(file), 10u);
    // A write that ends exactly at the capacity is served.
    ASSERT_EQ(BufferFileSeek(file, 9, 0, nullptr), RES_OK);
    EXPECT_EQ(BufferFileWrite(file, &byte, 1, &position), RES_OK);
    EXPECT_EQ(position, 10u);
    EXPECT_EQ(memory_[9], 0x11);
    // A length that would wrap around 2^32 is refused, not wrapped.
    EXPECT_EQ(BufferFileWrite(file, &byte, 0xFFFFFFFF, nullptr), RES_NO_ROOM);
    EXPECT_EQ(BufferFileClose(file), RES_OK);

    // dataLength 10, capacity 20: 5 bytes at 8 grow the data to 13; the position is reported.
    file = Open(memory_, 10, 20);
    ASSERT_EQ(BufferFileSeek(file, 8, 0, nullptr), RES_OK);
    const uint8_t five[5] = {1, 2, 3, 4, 5};
    EXPECT_EQ(BufferFileWrite(file, five, 5, &position), RES_OK);
    // The out value of a write is the new position, not the number of bytes written: 8 + 5 = 13,
    // where a count would be 5.
    EXPECT_EQ(position, 13u);
    EXPECT_EQ(file->dataLength, 13u);
    EXPECT_EQ(std::memcmp(memory_ + 8, five, 5), 0);
    // Writing inside the data does not shrink it.
    ASSERT_EQ(BufferFileSeek(file, 0, 0, nullptr), RES_OK);
    EXPECT_EQ(BufferFileWrite(file, five, 2, nullptr), RES_OK);
    EXPECT_EQ(file->dataLength, 13u);
    EXPECT_EQ(BufferFileClose(file), RES_OK);
}

TEST_F(BufferFileTest, ReadsStopAtTheDataLength) {
    for (uint8_t i = 0; i < 10; ++i) memory_[i] = static_cast<uint8_t>(i + 1);
    // Data length 10, capacity 30 and reported size 25 give different answers for a read at 8: 2,
    // 22 or 17 bytes. Only the first is right.
    BufferFile* file = Open(memory_, 10, 30, 25);
    ASSERT_EQ(BufferFileSeek(file, 8, 0, nullptr), RES_OK);
    uint8_t buffer[100] = {};
    uint32_t count = 77;
    EXPECT_EQ(BufferFileRead(file, buffer, 100, &count), RES_OK);
    EXPECT_EQ(count, 2u);
    EXPECT_EQ(buffer[0], 9);
    EXPECT_EQ(buffer[1], 10);
    EXPECT_EQ(buffer[2], 0);
    count = 77;
    // Reading at the end of the data is a success with a count of 0, not an error.
    EXPECT_EQ(BufferFileRead(file, buffer, 100, &count), RES_OK);
    EXPECT_EQ(count, 0u);
    // Beyond the data length (seeks may go there) reads return nothing.
    ASSERT_EQ(BufferFileSeek(file, 20, 0, nullptr), RES_OK);
    count = 77;
    EXPECT_EQ(BufferFileRead(file, buffer, 100, &count), RES_OK);
    EXPECT_EQ(count, 0u);
    // An empty read leaves the position where the seek put it; it is not pulled back to the data
    // length of 10.
    EXPECT_EQ(Position(file), 20u);
    EXPECT_EQ(BufferFileClose(file), RES_OK);
}

TEST_F(BufferFileTest, FlagTwoForbidsReadingButNotWriting) {
    // The reported size is spelled out as 0 only to reach the flags argument behind it.
    BufferFile* file = Open(memory_, 10, 10, 0, 0x2);
    uint8_t buffer[4];
    uint32_t count = 77;
    EXPECT_EQ(BufferFileRead(file, buffer, 4, &count), RES_BAD_ARG);
    EXPECT_EQ(count, 77u) << "the out count is not touched";
    EXPECT_EQ(Position(file), 0u);
    const uint8_t bytes[2] = {5, 6};
    EXPECT_EQ(BufferFileWrite(file, bytes, 2, nullptr), RES_OK);
    EXPECT_EQ(memory_[1], 6);
    EXPECT_EQ(BufferFileClose(file), RES_OK);
}

TEST_F(BufferFileTest, NullMemoryWithNoLengthReadsNothing) {
    BufferFile* file = Open(nullptr, 0, 0);
    // Left uninitialised because neither write may copy from it: one has no bytes and the other
    // exceeds the capacity of 0.
    uint8_t buffer[4];
    uint32_t count = 77;
    EXPECT_EQ(BufferFileRead(file, buffer, 4, &count), RES_OK);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(BufferFileWrite(file, buffer, 0, nullptr), RES_OK);
    EXPECT_EQ(BufferFileWrite(file, buffer, 1, nullptr), RES_NO_ROOM);
    EXPECT_EQ(BufferFileClose(file), RES_OK);
}

// Seeks: origins, 32-bit negative results, and positions past the data and capacity.
struct BufferSeekCase {
    int32_t offset;
    // 0 counts from the start, 1 from the current position and 2 from the data length; other
    // values are refused. With position 4 and length 10, an offset of 3 lands at 3, 7 and 13.
    uint32_t origin;
    res expected;
    uint32_t position;   // afterwards; 4 (unchanged) on failure
};
class BufferSeekTest : public BufferFileTest, public ::testing::WithParamInterface<BufferSeekCase> {};

TEST_P(BufferSeekTest, MovesOrRefuses) {
    const BufferSeekCase& c = GetParam();
    BufferFile* file = Open(memory_, 10, 20);
    // Starting at 4 separates the origins from one another and lets a failed seek be recognised by
    // an unchanged position.
    ASSERT_EQ(BufferFileSeek(file, 4, 0, nullptr), RES_OK);
    uint32_t reported = 0xDEAD;
    EXPECT_EQ(BufferFileSeek(file, c.offset, c.origin, &reported), c.expected);
    // The out location is written only when the seek succeeds.
    EXPECT_EQ(reported, c.expected == RES_OK ? c.position : 0xDEADu);
    EXPECT_EQ(Position(file), c.position);
    EXPECT_EQ(BufferFileClose(file), RES_OK);
}

// The target is judged as a signed 32-bit number. From the end, -10 gives 0 and is accepted, while
// -11 gives -1 and is refused. INT32_MAX from position 4 gives 2147483651, which is -2147483645 in
// 32 bits, so it is refused as well. A target of 100 passes although the capacity is 20, since the
// bounds apply when reading or writing.
INSTANTIATE_TEST_SUITE_P(Origins, BufferSeekTest,
                         ::testing::Values(BufferSeekCase{3, 0, RES_OK, 3}, BufferSeekCase{3, 1, RES_OK, 7},
                                           BufferSeekCase{3, 2, RES_OK, 13}, BufferSeekCase{-10, 2, RES_OK, 0},
                                           BufferSeekCase{100, 0, RES_OK, 100}, BufferSeekCase{-1, 0, RES_BAD_SEEK, 4},
                                           BufferSeekCase{-5, 1, RES_BAD_SEEK, 4},
                                           BufferSeekCase{-11, 2, RES_BAD_SEEK, 4},
                                           BufferSeekCase{INT32_MAX, 1, RES_BAD_SEEK, 4},   // wraps negative
                                           BufferSeekCase{0, 3, RES_BAD_SEEK, 4}));

// The requested capacity of 4 is raised to the data length, so the limit is 10: a size of 11 is
// refused and 10 is accepted. Setting a size changes only what a size query reports, not the data
// length or the position.
TEST_F(BufferFileTest, SetSizeIsBoundedByTheCapacityOnly) {
    BufferFile* file = Open(memory_, 10, 4, 3);
    uint32_t size = 0;
    EXPECT_EQ(BufferFileGetSize(file, &size), RES_OK);
    EXPECT_EQ(size, 3u);
    EXPECT_EQ(BufferFileSetSize(file, 11), RES_SIZE_TOO_BIG);
    EXPECT_EQ(BufferFileGetSize(file, &size), RES_OK);
    EXPECT_EQ(size, 3u);
    EXPECT_EQ(BufferFileSetSize(file, 10), RES_OK);
    EXPECT_EQ(BufferFileGetSize(file, &size), RES_OK);
    EXPECT_EQ(size, 10u);
    EXPECT_EQ(BufferFileSetSize(file, -5), RES_OK) << "a negative size is stored as given";
    EXPECT_EQ(BufferFileGetSize(file, &size), RES_OK);
    // The stored bits come back unsigned, so -5 is reported as 4294967291.
    EXPECT_EQ(size, static_cast<uint32_t>(-5));
    EXPECT_EQ(file->dataLength, 10u);
    EXPECT_EQ(Position(file), 0u);
    // Reads still stop at the data length, whatever the reported size.
    ASSERT_EQ(BufferFileSetSize(file, 2), RES_OK);
    uint8_t buffer[32];
    uint32_t count = 0;
    EXPECT_EQ(BufferFileRead(file, buffer, 32, &count), RES_OK);
    EXPECT_EQ(count, 10u);
    EXPECT_EQ(BufferFileClose(file), RES_OK);

    // A capacity of 2^31 or more bounds positive sizes by its true value.
    file = Open(nullptr, 0, 0x80000000u);
    // Taken as a signed number, a capacity of 0x80000000 would be negative and even a size of 10
    // would exceed it. No data is touched, so null memory is enough for this file.
    EXPECT_EQ(BufferFileSetSize(file, 10), RES_OK);
    EXPECT_EQ(BufferFileSetSize(file, INT32_MAX), RES_OK);
    EXPECT_EQ(BufferFileClose(file), RES_OK);
}

TEST_F(BufferFileTest, InvalidObjectsAreRefusedByEveryOperation) {
    BufferFile* file = Open(memory_, 10, 10);
    BufferFile bogus;
    // The copy keeps the right magic and differs only in its subtype, so it is refused only if the
    // subtype is checked too.
    std::memcpy(&bogus, file, sizeof bogus);
    bogus.header.subtype = MEM_FILE_SUBTYPE;
    uint8_t buffer[4];
    uint32_t value = 77;
    for (void* bad : {static_cast<void*>(nullptr), static_cast<void*>(&bogus)}) {
        EXPECT_EQ(BufferFileRead(bad, buffer, 4, &value), RES_BAD_OBJECT);
        EXPECT_EQ(BufferFileWrite(bad, buffer, 4, &value), RES_BAD_OBJECT);
        EXPECT_EQ(BufferFileSeek(bad, 0, 0, &value), RES_BAD_OBJECT);
        EXPECT_EQ(BufferFileTell(bad, &value), RES_BAD_OBJECT);
        EXPECT_EQ(BufferFileGetSize(bad, &value), RES_BAD_OBJECT);
        EXPECT_EQ(BufferFileSetSize(bad, 0), RES_BAD_OBJECT);
        // A close that accepted the copy would release what the real file still owns, and the copy
        // itself lies on the stack.
        EXPECT_EQ(BufferFileClose(bad), RES_BAD_OBJECT);
    }
    // One check after the loop covers both bad objects, since a store by any of the calls would
    // have replaced the 77.
    EXPECT_EQ(value, 77u);
    EXPECT_EQ(BufferFileClose(file), RES_OK);
}

TEST_F(BufferFileTest, CloseReleasesTheFileAndLeavesTheMemory) {
    memory_[0] = 0x42;
    BufferFile* file = Open(memory_, 1, 1);
    const host::MemoryAccount open = host::Account();
    EXPECT_EQ(BufferFileClose(file), RES_OK);
    EXPECT_EQ(host::Account().liveBlocks, open.liveBlocks - 2) << "record and name copy";
    EXPECT_EQ(memory_[0], 0x42);
}

TEST_F(BufferFileTest, EveryAllocationFailureOfOpenIsReported) {
    // Each round fails the next allocation in turn. The first round in which no failure happens
    // means that k has passed the last allocation, which ends the loop.
    for (uint64_t k = 1;; ++k) {
        void* out = reinterpret_cast<void*>(0x1);
        host::FailNthAllocation(host::FAULT_ALL_ALLOCATIONS, k);
        res r = BufferFileOpen(Name(u"name"), memory_, 4, 4, 4, 0, &out);
        bool failed = host::InjectedFailureHappened();
        // Injection is switched off before anything else runs, so that the checks and the close
        // cannot run into it.
        host::FailNthAllocation(0, 0);
        if (!failed) {
            ASSERT_EQ(r, RES_OK);
            EXPECT_EQ(k, 3u) << "two allocations: record and name";
            EXPECT_EQ(BufferFileClose(out), RES_OK);
            break;
        }
        EXPECT_EQ(r, RES_NO_MEMORY);
        EXPECT_EQ(out, nullptr);
        // When the second allocation fails, the first has already succeeded, so an equal count
        // shows that it was given back.
        EXPECT_EQ(host::Account().liveBlocks, before_.liveBlocks);
        EXPECT_EQ(host::Account().liveObjects, before_.liveObjects);
    }
}

TEST_F(BufferFileTest, FrameworkRefusalFreesWhatOpenMade) {
    FsFileInitFn saved = FsFileInit;
    // Registration goes through a replaceable function pointer, and a lambda without captures
    // converts to one. The odd code lets the test see that the refusal reaches the caller
    // unchanged.
    FsFileInit = [](void*, const uint16_t*, const BufferFileOps*) -> res { return 0x22105555; };
    void* out = reinterpret_cast<void*>(0x1);
    res r = BufferFileOpen(Name(u"name"), memory_, 4, 4, 4, 0, &out);
    // Put back before the checks because later opens go through the same pointer.
    FsFileInit = saved;
    EXPECT_EQ(r, 0x22105555u);
    EXPECT_EQ(out, nullptr);
}

// Faults in the memory a buffer file shows: an unreadable and a read-only page after a good one.
class BufferFaultTest : public BufferFileTest, public ::testing::WithParamInterface<FaultCopyMode> {
protected:
    void SetUp() override {
        BufferFileTest::SetUp();
        FaultCopySetMode(GetParam());
        page_ = pages_.PageSize();
        map_ = pages_.Base();
        ASSERT_NE(map_, nullptr);
        // The fill must come while both pages are still writable, before a test protects the
        // second.
        std::memset(map_, 0x3C, 2 * page_);
    }
    // Runs even when SetUp or the test body stopped early, so the copy mode does not carry over
    // into later tests.
    void TearDown() override {
        FaultCopySetMode(FAULT_COPY_AUTO);
        pages_.Release();
        BufferFileTest::TearDown();
    }
    void Protect(TwoPages::Access access) { ASSERT_TRUE(pages_.ProtectSecond(access)); }

    TwoPages pages_;
    size_t page_ = 0;
    uint8_t* map_ = nullptr;
};

TEST_P(BufferFaultTest, ReadOfAnUnreadablePageIsAFault) {
    Protect(TwoPages::NO_ACCESS);
    const uint32_t length = static_cast<uint32_t>(2 * page_);
    BufferFile* file = Open(map_, length, length);
    // Wholly inside the unreadable page, and starting in the good one.
    for (int32_t start : {static_cast<int32_t>(page_), static_cast<int32_t>(page_ - 16)}) {
        ASSERT_EQ(BufferFileSeek(file, start, 0, nullptr), RES_OK);
        std::vector<uint8_t> buffer(64);
        uint32_t count = 77;
        EXPECT_EQ(BufferFileRead(file, buffer.data(), 64, &count), RES_READ_FAULT) << start;
        // Unlike a read refused for its flags, a read that faults does write the out count, as 0.
        EXPECT_EQ(count, 0u);
        // From page_ - 16 the first 16 bytes are readable and the other 48 are not, yet the
        // position does not move by the part that could be copied.
        EXPECT_EQ(Position(file), static_cast<uint32_t>(start));
        EXPECT_EQ(file->dataLength, length);
    }
    // The readable page still reads.
    ASSERT_EQ(BufferFileSeek(file, 0, 0, nullptr), RES_OK);
    std::vector<uint8_t> buffer(page_);
    uint32_t count = 0;
    EXPECT_EQ(BufferFileRead(file, buffer.data(), static_cast<uint32_t>(page_), &count), RES_OK);
    EXPECT_EQ(count, page_);
    EXPECT_EQ(buffer, std::vector<uint8_t>(page_, 0x3C));
    EXPECT_EQ(BufferFileClose(file), RES_OK);
}

TEST_P(BufferFaultTest, WriteToAReadOnlyPageIsAFault) {
    Protect(TwoPages::READ_ONLY);
    const uint32_t half = static_cast<uint32_t>(page_);
    // The capacity spans both pages, so the writes below pass the room check and fail only on the
    // protection. The data ends with the first page, so a length that grew in spite of the fault
    // would show.
    BufferFile* file = Open(map_, half, 2 * half);
    std::vector<uint8_t> data(64, 0x99);
    for (uint32_t start : {half, half - 16, half + 100}) {
        ASSERT_EQ(BufferFileSeek(file, static_cast<int32_t>(start), 0, nullptr), RES_OK);
        uint32_t position = 0xDEAD;
        EXPECT_EQ(BufferFileWrite(file, data.data(), 64, &position), RES_WRITE_FAULT) << start;
        EXPECT_EQ(position, 0xDEADu);
        EXPECT_EQ(Position(file), start);
        EXPECT_EQ(file->dataLength, half);
    }
    EXPECT_EQ(map_[half], 0x3C);
    // Writes to the writable page and reads of the read-only one still work.
    ASSERT_EQ(BufferFileSeek(file, 0, 0, nullptr), RES_OK);
    EXPECT_EQ(BufferFileWrite(file, data.data(), 64, nullptr), RES_OK);
    EXPECT_EQ(map_[63], 0x99);
    EXPECT_EQ(BufferFileClose(file), RES_OK);
}

TEST_P(BufferFaultTest, UnmappedMemoryIsAFaultBothWays) {
    uint8_t* gone = map_;
    ASSERT_TRUE(pages_.Release());
    map_ = nullptr;
    // Opening must succeed over memory that is already gone, so the open may not look at the data;
    // the fault belongs to the read or write.
    BufferFile* file = Open(gone, 100, 100);
    uint8_t buffer[100] = {};
    uint32_t count = 77;
    EXPECT_EQ(BufferFileRead(file, buffer, 100, &count), RES_READ_FAULT);
    EXPECT_EQ(BufferFileWrite(file, buffer, 100, nullptr), RES_WRITE_FAULT);
    EXPECT_EQ(Position(file), 0u);
    EXPECT_EQ(BufferFileClose(file), RES_OK);
}

TEST_P(BufferFaultTest, LargeCopiesArriveWhole) {
    // Larger than one pipe transfer or page, so that short system-call counts are continued.
    std::vector<uint8_t> source(300000);
    // The product alone repeats every 256 bytes, so swapped pages would look alike. The quotient
    // shifts the pattern: offset 0 holds 0 and offset 4096 holds 16.
    for (size_t i = 0; i < source.size(); ++i) source[i] = static_cast<uint8_t>(i * 13 + i / 251);
    std::vector<uint8_t> memory(source.size(), 0);
    const uint32_t length = static_cast<uint32_t>(source.size());
    // The file starts with no data and room for all of it, so reading everything back also proves
    // that the write raised the data length.
    BufferFile* file = Open(memory.data(), 0, length);
    uint32_t position = 0;
    EXPECT_EQ(BufferFileWrite(file, source.data(), length, &position), RES_OK);
    EXPECT_EQ(position, length);
    EXPECT_EQ(memory, source);
    ASSERT_EQ(BufferFileSeek(file, 0, 0, nullptr), RES_OK);
    std::vector<uint8_t> back(source.size(), 0);
    uint32_t count = 0;
    EXPECT_EQ(BufferFileRead(file, back.data(), length, &count), RES_OK);
    EXPECT_EQ(count, length);
    EXPECT_EQ(back, source);
    EXPECT_EQ(BufferFileClose(file), RES_OK);
}

// Linux has a fallback copy to test as well; Windows has one copy only.
#if defined(__linux__)
INSTANTIATE_TEST_SUITE_P(CopyModes, BufferFaultTest, ::testing::Values(FAULT_COPY_AUTO, FAULT_COPY_FALLBACK),
                         [](const ::testing::TestParamInfo<FaultCopyMode>& info) {
                             // The test framework needs a distinct name for each parameter of a
                             // suite.
                             return info.param == FAULT_COPY_AUTO ? std::string("Primary") : std::string("Pipe");
                         });
#else
// The name matches that of the automatic mode on Linux, so the same test filter works on both
// platforms.
INSTANTIATE_TEST_SUITE_P(CopyModes, BufferFaultTest, ::testing::Values(FAULT_COPY_AUTO),
                         [](const ::testing::TestParamInfo<FaultCopyMode>&) { return std::string("Primary"); });
#endif

}  // namespace
}  // namespace memfstest
