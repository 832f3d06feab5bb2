// Paged memory files: geometry, holes, zeroing, page freeing, seeks, limits and the byte count.
#include <thread>

#include "tests/memfs/memfs_fixture.h"

namespace memfstest {
namespace {

// Drives memory files that keep their bytes in pages of 0x10000 bytes, found through directories
// of 256 pages, and checks sizes, positions, contents and the shared usage count. A typical test
// creates a file, writes at an offset picked to hit a page or directory edge, and compares the
// growth of the count over start_ with Held(directories, pages). Closing the file must then bring
// the count back to start_, which is how a lost page or directory shows. Later tests make
// allocations fail, take the usage lock away, and let several threads change the count together.
std::vector<uint8_t> Bytes(size_t n, uint8_t value) { return std::vector<uint8_t>(n, value); }

using MemFileTest = MemFsTest;

TEST_F(MemFileTest, CreatedFileIsEmptyAndCountsItsRecord) {
    MemFile* file = Create();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->header.magic, FS_FILE_MAGIC);
    EXPECT_EQ(file->header.subtype, MEM_FILE_SUBTYPE);
    EXPECT_EQ(SizeOf(file), 0);
    EXPECT_EQ(PositionOf(file), 0);
    // Creation counts the record alone; directories and pages are added when bytes are first
    // stored.
    EXPECT_EQ(Usage() - start_, MEM_FILE_RECORD_BYTES);
    const host::FileView* view = host::ViewFile(file);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->streamOps, &kMemFileOps);
    EXPECT_EQ(view->fileOps, nullptr);
    EXPECT_EQ(view->name, u"paged");
    EXPECT_EQ(MemFileClose(file), RES_OK);
    EXPECT_EQ(Usage(), start_);
}

TEST_F(MemFileTest, ByteAtPageOneHoldsOneDirectoryAndOnePage) {
    MemFile* file = Create();
    // Offset 0x10000 is byte 0 of page 1, so page 0 is skipped and its slot in directory 0 stays
    // null, which is how a hole is represented.
    ASSERT_EQ(WriteAt(file, 0x10000, {0x42}), RES_OK);
    EXPECT_EQ(SizeOf(file), 0x10001);
    EXPECT_EQ(PositionOf(file), 0x10001);
    EXPECT_EQ(Usage() - start_, Held(1, 1));
    ASSERT_NE(file->directories[0], nullptr);
    EXPECT_EQ(file->directories[0][0], nullptr);
    EXPECT_NE(file->directories[0][1], nullptr);

    // The read asks for 0x20000 bytes but ends at the size, giving the 0x10000 zeros of the hole
    // and the one byte written.
    std::vector<uint8_t> all = ReadAt(file, 0, 0x20000);
    ASSERT_EQ(all.size(), 0x10001u);
    std::vector<uint8_t> expected(0x10001, 0);
    expected[0x10000] = 0x42;
    EXPECT_EQ(all, expected);
    EXPECT_EQ(Usage() - start_, Held(1, 1)) << "reading a hole allocated something";
    EXPECT_EQ(MemFileClose(file), RES_OK);
    EXPECT_EQ(Usage(), start_);
}

// Which pages a write allocates, and that its bytes read back around page and directory edges.
struct WriteShape {
    int64_t position;
    int32_t length;
    // Directories and pages the file must hold after this single write to a new file; those below
    // the position are not created.
    uint32_t directories;
    uint32_t pages;
};
// MemFsTest is already a test fixture, so the parameter comes in through the bare interface;
// TestWithParam would bring a second Test base.
class WriteShapeTest : public MemFsTest, public ::testing::WithParamInterface<WriteShape> {};

TEST_P(WriteShapeTest, AllocatesOnlyThePagesItTouches) {
    const WriteShape& c = GetParam();
    MemFile* file = Create();
    std::vector<uint8_t> data(static_cast<size_t>(c.length));
    // Neighbouring bytes differ by 7 modulo 256, so a chunk copied one byte off at a page edge
    // does not compare equal.
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 7 + 1);
    ASSERT_EQ(WriteAt(file, c.position, data), RES_OK);
    EXPECT_EQ(Usage() - start_, Held(c.directories, c.pages));
    EXPECT_EQ(SizeOf(file), c.position + c.length);
    EXPECT_EQ(ReadAt(file, c.position, c.length), data);
    EXPECT_EQ(MemFileClose(file), RES_OK);
    EXPECT_EQ(Usage(), start_);
}

// A page index is position / 0x10000 and a directory index is position / 0x1000000. The write of 2
// bytes at 0xFFFFFF puts one in page 255 of directory 0 and one in page 0 of directory 1, hence 2
// and 2. The write at 0x5000000 covers pages 0 to 2 of directory 5 and needs no directory before
// it. The last shape ends at 0x7FFFFFFF, the largest size a file can have.
INSTANTIATE_TEST_SUITE_P(Shapes, WriteShapeTest,
                         ::testing::Values(WriteShape{0xFFFF, 1, 1, 1},          // a 1-byte chunk at 0xFFFF
                                           WriteShape{0xFFFF, 2, 1, 2},          // crosses into page 1
                                           WriteShape{0, 0x10000, 1, 1},         // exactly one page
                                           WriteShape{0, 0x10001, 1, 2},
                                           WriteShape{0xFFFFFF, 2, 2, 2},        // crosses a directory
                                           WriteShape{0x5000000, 0x30000, 1, 3},
                                           WriteShape{0x7FFFFFFE, 1, 1, 1}));    // the last byte there is

TEST_F(MemFileTest, ReadAtOrBeyondSizeReturnsNothing) {
    MemFile* file = Create();
    ASSERT_EQ(WriteAt(file, 0, Bytes(10, 1)), RES_OK);
    // The last position still gives a valid sum: INT64_MAX - 5 + 4 does not overflow, so the read
    // succeeds with 0 bytes. A position whose sum does overflow is refused with RES_BAD_ARG
    // instead.
    for (int64_t at : {int64_t{10}, int64_t{11}, int64_t{0x7FFFFFFF}, INT64_MAX - 5}) {
        ASSERT_EQ(MemFileSeek(file, at, 0, nullptr), RES_OK);
        uint8_t buffer[4] = {9, 9, 9, 9};
        // The count and the buffer start with values no correct call leaves or produces here, so
        // the checks tell a count set to 0 from one not written, and an untouched buffer from a
        // zeroed one.
        uint32_t count = 77;
        EXPECT_EQ(MemFileRead(file, buffer, 4, &count), RES_OK) << at;
        EXPECT_EQ(count, 0u);
        EXPECT_EQ(buffer[0], 9);
        EXPECT_EQ(PositionOf(file), at);
    }
    // Length 0 within the file reads nothing either.
    ASSERT_EQ(MemFileSeek(file, 2, 0, nullptr), RES_OK);
    uint32_t count = 77;
    uint8_t byte = 0;
    EXPECT_EQ(MemFileRead(file, &byte, 0, &count), RES_OK);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(PositionOf(file), 2);
    // A read across the end is cut at the size.
    std::vector<uint8_t> tail = ReadAt(file, 8, 100);
    // With size 10, a read of 100 bytes from 8 returns the 2 bytes at 8 and 9, and the position
    // moves by those 2, not by 100.
    EXPECT_EQ(tail, Bytes(2, 1));
    EXPECT_EQ(PositionOf(file), 10);
    EXPECT_EQ(MemFileClose(file), RES_OK);
}

TEST_F(MemFileTest, EmptyWritePastTheEndGrowsWithoutAPage) {
    MemFile* file = Create();
    ASSERT_EQ(MemFileSeek(file, 0x345678, 0, nullptr), RES_OK);
    uint8_t byte = 0;
    uint32_t count = 99;
    // A write of length 0 still raises the size to the position when that lies beyond the end. No
    // byte is stored, so the count stays at the bare record.
    EXPECT_EQ(MemFileWrite(file, &byte, 0, &count), RES_OK);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(SizeOf(file), 0x345678);
    EXPECT_EQ(PositionOf(file), 0x345678);
    EXPECT_EQ(Usage() - start_, MEM_FILE_RECORD_BYTES);
    // The whole file is a hole and reads as zeros without allocating.
    std::vector<uint8_t> all = ReadAt(file, 0, 0x345678);
    EXPECT_EQ(all, Bytes(0x345678, 0));
    EXPECT_EQ(Usage() - start_, MEM_FILE_RECORD_BYTES);
    EXPECT_EQ(MemFileClose(file), RES_OK);
}

TEST_F(MemFileTest, SetSizeZeroFreesEveryPageAndDirectory) {
    MemFile* file = Create();
    ASSERT_EQ(WriteAt(file, 0, Bytes(0x30000, 3)), RES_OK);
    ASSERT_EQ(WriteAt(file, 0x3000000, Bytes(5, 4)), RES_OK);
    ASSERT_EQ(WriteAt(file, 0x7F000000, Bytes(5, 5)), RES_OK);
    // The first write fills pages 0 to 2 of directory 0; the others take one page each in
    // directories 3 and 127. That makes 3 directories and 5 pages.
    EXPECT_EQ(Usage() - start_, Held(3, 5));
    EXPECT_EQ(MemFileSetSize(file, 0), RES_OK);
    EXPECT_EQ(Usage() - start_, MEM_FILE_RECORD_BYTES);
    EXPECT_EQ(Count(file).directories, 0u);
    EXPECT_EQ(SizeOf(file), 0);
    // The position is where the last write ended, 0x7F000000 + 5, and now lies far beyond the size
    // of 0.
    EXPECT_EQ(PositionOf(file), 0x7F000005) << "set size moves no position";
    EXPECT_EQ(MemFileClose(file), RES_OK);
    EXPECT_EQ(Usage(), start_);
}

TEST_F(MemFileTest, ShrinkFreesLaterPagesAndRegrowthReadsZeros) {
    MemFile* file = Create();
    ASSERT_EQ(WriteAt(file, 0, Bytes(0x38000, 0xAA)), RES_OK);   // size in page 3
    EXPECT_EQ(Usage() - start_, Held(1, 4));
    const int64_t n = 0x18000;                                   // middle of page 1
    ASSERT_EQ(MemFileSetSize(file, n), RES_OK);
    // The last byte kept is 0x17FFF, which lies in page 1, so pages 0 and 1 stay and pages 2 and 3
    // are freed.
    EXPECT_EQ(Usage() - start_, Held(1, 2));
    EXPECT_NE(file->directories[0][1], nullptr) << "page 1 holds offset n - 1";
    EXPECT_EQ(file->directories[0][2], nullptr);
    EXPECT_EQ(file->directories[0][3], nullptr);

    const int64_t m = 0x1C000;                                   // further on in page 1
    // Page 1 was kept whole and held 0xAA from 0x18000 on before the shrink. Growing inside the
    // same page must not bring those bytes back, so 0x18000 to 0x1BFFF are expected as zeros.
    ASSERT_EQ(MemFileSetSize(file, m), RES_OK);
    std::vector<uint8_t> expected = Bytes(static_cast<size_t>(n), 0xAA);
    expected.resize(static_cast<size_t>(m), 0);
    EXPECT_EQ(ReadAt(file, 0, 0x40000), expected);

    // Growing past page 1 zeroes the rest of it; pages 2 and 3 are holes again.
    ASSERT_EQ(MemFileSetSize(file, 0x38000), RES_OK);
    expected.resize(0x38000, 0);
    EXPECT_EQ(ReadAt(file, 0, 0x40000), expected);
    // Growing allocates nothing: the file is 0x38000 bytes long again but still holds two pages,
    // where the first write had made four.
    EXPECT_EQ(Usage() - start_, Held(1, 2));

    // Shrinking to a page boundary frees the page that starts there.
    ASSERT_EQ(MemFileSetSize(file, 0x10000), RES_OK);
    // At size 0x10000 the last byte is 0xFFFF in page 0, so page 1 holds nothing of the file and
    // goes.
    EXPECT_EQ(Usage() - start_, Held(1, 1));
    EXPECT_EQ(MemFileClose(file), RES_OK);
    EXPECT_EQ(Usage(), start_);
}

TEST_F(MemFileTest, ShrinkFreesWholeDirectoriesBeyondTheSize) {
    MemFile* file = Create();
    ASSERT_EQ(WriteAt(file, 0x00FF0000, Bytes(0x20000, 1)), RES_OK);   // dir 0 page 255, dir 1 page 0
    ASSERT_EQ(WriteAt(file, 0x02000000, Bytes(1, 2)), RES_OK);          // dir 2 page 0
    EXPECT_EQ(Usage() - start_, Held(3, 3));
    // The new size leaves one byte in page 255 of directory 0, at 0x00FF0000. That page and its
    // directory stay, while directories 1 and 2 go along with their pages.
    ASSERT_EQ(MemFileSetSize(file, 0x00FF0001), RES_OK);
    EXPECT_EQ(Usage() - start_, Held(1, 1));
    EXPECT_EQ(file->directories[1], nullptr);
    EXPECT_EQ(file->directories[2], nullptr);
    EXPECT_EQ(MemFileClose(file), RES_OK);
}

TEST_F(MemFileTest, GrowingOverStaleBytesExposesZeros) {
    DirtyTheHeap();
    MemFile* file = Create();
    ASSERT_EQ(WriteAt(file, 0, Bytes(0x100, 0xAA)), RES_OK);
    ASSERT_EQ(MemFileSetSize(file, 0x80), RES_OK);   // bytes 0x80..0xFF stay in the page, stale
    // A write beyond the size zeroes the gap in the page holding the size.
    ASSERT_EQ(WriteAt(file, 0x200, {0x77}), RES_OK);
    // Offsets 0x80 to 0xFF still held 0xAA when the write at 0x200 moved the size past them, so
    // they must come out as zeros like the rest of the gap.
    std::vector<uint8_t> expected = Bytes(0x80, 0xAA);
    expected.resize(0x200, 0);
    expected.push_back(0x77);
    EXPECT_EQ(ReadAt(file, 0, 0x1000), expected);

    // A gap across pages: the rest of page 0 is zeroed, page 1 is a hole.
    ASSERT_EQ(MemFileSetSize(file, 0x80), RES_OK);
    ASSERT_EQ(WriteAt(file, 0x10010, {0x66}), RES_OK);
    // Cutting to 0x80 first drops the old zeros and the 0x77 at 0x200, so the next resize refills
    // with zeros. The file must do the same: that 0x77 was stale in page 0 when the size grew over
    // it.
    expected.resize(0x80);
    expected.resize(0x10010, 0);
    expected.push_back(0x66);
    EXPECT_EQ(ReadAt(file, 0, 0x20000), expected);
    // Offset 0x10010 lies in page 1, which the write allocated; its first 0x10 bytes belong to the
    // gap and must read as zeros as well.
    EXPECT_EQ(Usage() - start_, Held(1, 2));
    EXPECT_EQ(MemFileClose(file), RES_OK);
}

TEST_F(MemFileTest, NewPageInsideTheFileReadsZeroAroundTheChunk) {
    DirtyTheHeap();
    MemFile* file = Create();
    ASSERT_EQ(MemFileSetSize(file, 0x30000), RES_OK);   // all holes
    // The size already covers page 1, so its other bytes can be read as soon as the page exists.
    // Both the 5 bytes before the chunk and those after it must be zero.
    ASSERT_EQ(WriteAt(file, 0x10005, {1, 2, 3}), RES_OK);
    std::vector<uint8_t> expected(0x30000, 0);
    expected[0x10005] = 1;
    expected[0x10006] = 2;
    expected[0x10007] = 3;
    EXPECT_EQ(ReadAt(file, 0, 0x30000), expected);
    EXPECT_EQ(SizeOf(file), 0x30000);
    // The same near the size inside a page: the bytes after the chunk up to the size are zero.
    ASSERT_EQ(MemFileSetSize(file, 0x2FF00), RES_OK);
    // Page 2 is still a hole here, so this one byte allocates it. Offsets 0x2FE01 to 0x2FEFF are
    // inside the size and must be zero.
    ASSERT_EQ(WriteAt(file, 0x2FE00, {9}), RES_OK);
    expected.resize(0x2FF00);
    expected[0x2FE00] = 9;
    EXPECT_EQ(ReadAt(file, 0, 0x30000), expected);
    EXPECT_EQ(MemFileClose(file), RES_OK);
}

// Seeks: origins, negative results and the reported position.
struct SeekCase {
    int64_t offset;
    // 0 counts from the start, 1 from the position, 2 from the size; other values are refused.
    uint32_t origin;
    res expected;
    int64_t reported;   // and the position afterwards (unchanged = 100 on failure)
};
class SeekTest : public MemFsTest, public ::testing::WithParamInterface<SeekCase> {};

TEST_P(SeekTest, MovesOrRefuses) {
    const SeekCase& c = GetParam();
    MemFile* file = Create();
    ASSERT_EQ(WriteAt(file, 0, Bytes(300, 1)), RES_OK);   // size 300
    ASSERT_EQ(MemFileSeek(file, 100, 0, nullptr), RES_OK);
    // Starting from -7 shows that the location is written in both outcomes: with the new position
    // on success, and with 0 on refusal, although the position itself stays at 100.
    int64_t reported = -7;
    EXPECT_EQ(MemFileSeek(file, c.offset, c.origin, &reported), c.expected);
    EXPECT_EQ(reported, c.reported);
    EXPECT_EQ(PositionOf(file), c.expected == RES_OK ? c.reported : 100);
    EXPECT_EQ(MemFileClose(file), RES_OK);
}

// The file has position 100 and size 300, so {5, 1} gives 105 and {-300, 2} gives exactly 0, which
// is allowed, while {-101, 1} would give -1 and is refused. INT64_MAX from position 100 overflows.
// Seeking to 0x100000000 succeeds because a seek is not held to the size limit; a write from there
// is what gets refused.
INSTANTIATE_TEST_SUITE_P(Origins, SeekTest,
                         ::testing::Values(SeekCase{5, 0, RES_OK, 5}, SeekCase{5, 1, RES_OK, 105},
                                           SeekCase{5, 2, RES_OK, 305}, SeekCase{-300, 2, RES_OK, 0},
                                           SeekCase{-100, 1, RES_OK, 0}, SeekCase{-1, 0, RES_BAD_SEEK, 0},
                                           SeekCase{-101, 1, RES_BAD_SEEK, 0}, SeekCase{-301, 2, RES_BAD_SEEK, 0},
                                           SeekCase{0, 3, RES_BAD_SEEK, 0}, SeekCase{5, 0xFFFFFFFF, RES_BAD_SEEK, 0},
                                           SeekCase{INT64_MAX, 1, RES_BAD_SEEK, 0},   // overflows
                                           SeekCase{0x100000000, 0, RES_OK, 0x100000000}));

TEST_F(MemFileTest, InvalidObjectsAndBadArgumentsChangeNothing) {
    MemFile* file = Create();
    ASSERT_EQ(WriteAt(file, 0, Bytes(10, 1)), RES_OK);
    const uint32_t held = Usage();

    MemFile bogus;
    // A byte copy carries the same directory pointers as the real file, so a call that acted on it
    // despite the changed header would reach the real pages. Subtype and magic are changed in
    // separate copies to show that either mismatch alone is enough to refuse. The copies own
    // nothing and need no close.
    std::memcpy(&bogus, file, sizeof bogus);
    bogus.header.subtype = 136;
    MemFile wrongMagic;
    std::memcpy(&wrongMagic, file, sizeof wrongMagic);
    wrongMagic.header.magic = 117;
    uint8_t buffer[4] = {};
    for (void* bad : {static_cast<void*>(nullptr), static_cast<void*>(&bogus), static_cast<void*>(&wrongMagic)}) {
        uint32_t count = 5;
        EXPECT_EQ(MemFileRead(bad, buffer, 4, &count), RES_BAD_OBJECT);
        EXPECT_EQ(count, 0u);
        count = 5;
        EXPECT_EQ(MemFileWrite(bad, buffer, 4, &count), RES_BAD_OBJECT);
        EXPECT_EQ(count, 0u);
        int64_t value = 5;
        EXPECT_EQ(MemFileSeek(bad, 0, 0, &value), RES_BAD_OBJECT);
        EXPECT_EQ(value, 0);
        value = 5;
        EXPECT_EQ(MemFileTell(bad, &value), RES_BAD_OBJECT);
        EXPECT_EQ(value, 0);
        EXPECT_EQ(MemFileGetSize(bad, &value), RES_BAD_OBJECT);
        EXPECT_EQ(MemFileSetSize(bad, 0), RES_BAD_OBJECT);
        EXPECT_EQ(MemFileClose(bad), RES_BAD_OBJECT);
        EXPECT_EQ(MemFileCopyTo(bad, nullptr), RES_BAD_OBJECT);
    }

    // Position 4 is inside the 10 bytes, so the refusals that follow come from the null buffer and
    // the negative length, not from where the file stands.
    ASSERT_EQ(MemFileSeek(file, 4, 0, nullptr), RES_OK);
    uint32_t count = 5;
    EXPECT_EQ(MemFileRead(file, nullptr, 4, &count), RES_BAD_ARG);
    EXPECT_EQ(count, 0u);
    count = 5;
    EXPECT_EQ(MemFileRead(file, buffer, -1, &count), RES_BAD_ARG);
    EXPECT_EQ(count, 0u);
    count = 5;
    EXPECT_EQ(MemFileWrite(file, nullptr, 4, &count), RES_BAD_ARG);
    EXPECT_EQ(count, 0u);
    count = 5;
    EXPECT_EQ(MemFileWrite(file, buffer, -1, &count), RES_BAD_ARG);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(MemFileSetSize(file, -1), RES_BAD_ARG);
    // Position plus length negative as a 64-bit sum.
    ASSERT_EQ(MemFileSeek(file, INT64_MAX, 0, nullptr), RES_OK);
    // INT64_MAX + 4 wraps to a negative value as a 64-bit sum, which is refused before the
    // position is compared with the size; otherwise the read would succeed with 0 bytes.
    count = 5;
    EXPECT_EQ(MemFileRead(file, buffer, 4, &count), RES_BAD_ARG);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(MemFileWrite(file, buffer, 4, nullptr), RES_BAD_ARG);

    // The refused calls left the size and the count as they were. The position is INT64_MAX
    // because the seek itself succeeded.
    EXPECT_EQ(SizeOf(file), 10);
    EXPECT_EQ(PositionOf(file), INT64_MAX);
    EXPECT_EQ(Usage(), held);
    // Optional out locations.
    EXPECT_EQ(MemFileSeek(file, 3, 0, nullptr), RES_OK);
    EXPECT_EQ(MemFileTell(file, nullptr), RES_OK);
    EXPECT_EQ(MemFileGetSize(file, nullptr), RES_OK);
    EXPECT_EQ(MemFileRead(file, buffer, 4, nullptr), RES_OK);
    EXPECT_EQ(MemFileWrite(file, buffer, 4, nullptr), RES_OK);
    // From position 3 the read moves to 7 and the write to 11, so both calls did their full work
    // without a place to report the count.
    EXPECT_EQ(PositionOf(file), 11);
    EXPECT_EQ(MemFileClose(file), RES_OK);
}

// Ends at 2^31 or beyond are refused and change nothing; just below is served.
struct LimitCase {
    int64_t position;
    int32_t length;
    res expected;
};
// The limit applies to position plus length, which must stay below 2^31.
class WriteLimitTest : public MemFsTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(WriteLimitTest, RefusesEndsTheGeometryCannotHold) {
    const LimitCase& c = GetParam();
    MemFile* file = Create();
    ASSERT_EQ(WriteAt(file, 0, Bytes(3, 1)), RES_OK);
    const uint32_t held = Usage();
    const host::MemoryAccount account = host::Account();
    std::vector<uint8_t> data(static_cast<size_t>(c.length), 0x31);
    EXPECT_EQ(WriteAt(file, c.position, data), c.expected);
    if (c.expected == RES_OK) {
        EXPECT_EQ(SizeOf(file), c.position + c.length);
        EXPECT_EQ(ReadAt(file, c.position, c.length), data);
    } else {
        EXPECT_EQ(SizeOf(file), 3);
        // The seek to the refused position stands; the write alone is rejected, and it moves
        // nothing.
        EXPECT_EQ(PositionOf(file), c.position);
        EXPECT_EQ(Usage(), held);
        EXPECT_EQ(host::Account().liveBlocks, account.liveBlocks);
        // The one page is from the first 3 bytes, so the refusal came before a page was allocated
        // for the new range.
        EXPECT_EQ(Count(file).pages, 1u);
    }
    EXPECT_EQ(MemFileClose(file), RES_OK);
}

// 0x7FFFFFFF + 1 is 2^31 and is refused, while length 0 at the same position ends just below and
// grows the file. The 0x10000 bytes at 0x7FFF0000 miss by a single byte and are refused whole, not
// cut short. 0x7FFFFF00 + 0xFF ends at 0x7FFFFFFF and is served.
INSTANTIATE_TEST_SUITE_P(Limit, WriteLimitTest,
                         ::testing::Values(LimitCase{0x7FFFFFFF, 1, RES_BAD_ARG}, LimitCase{0x7FFFFFFF, 0, RES_OK},
                                           LimitCase{0x80000000, 0, RES_BAD_ARG},
                                           LimitCase{0x7FFF0000, 0x10000, RES_BAD_ARG},
                                           LimitCase{0x7FFFFF00, 0xFF, RES_OK},
                                           LimitCase{0x100000000, 1, RES_BAD_ARG}));

TEST_F(MemFileTest, SetSizeRefusesTwoGigabytesAndMore) {
    MemFile* file = Create();
    // This lands in page 255 of directory 127, the last page a file can have.
    ASSERT_EQ(WriteAt(file, 0x7FFF8000, Bytes(0x10, 1)), RES_OK);
    const uint32_t held = Usage();
    EXPECT_EQ(MemFileSetSize(file, 0x80000000), RES_BAD_ARG);
    EXPECT_EQ(MemFileSetSize(file, INT64_MAX), RES_BAD_ARG);
    EXPECT_EQ(SizeOf(file), 0x7FFF8010);
    EXPECT_EQ(Usage(), held);
    EXPECT_EQ(MemFileSetSize(file, 0x7FFFFFFF), RES_OK);
    EXPECT_EQ(SizeOf(file), 0x7FFFFFFF);
    // The growth to 0x7FFFFFFF stays in the page already held, so the bytes right after the 16
    // written must read as zeros.
    EXPECT_EQ(ReadAt(file, 0x7FFF8010, 16), Bytes(16, 0));
    // Shrinking to 0x7FFF0000 or more keeps the last page.
    EXPECT_EQ(MemFileSetSize(file, 0x7FFF0000), RES_OK);
    EXPECT_EQ(Usage(), held);
    // Below it the page goes; its directory stays, as the freed range began past page 0.
    EXPECT_EQ(MemFileSetSize(file, 0x7FFEFFFF), RES_OK);
    EXPECT_EQ(Usage() - start_, Held(1, 0));
    EXPECT_EQ(MemFileClose(file), RES_OK);
    EXPECT_EQ(Usage(), start_);
}

TEST_F(MemFileTest, WithoutTheLockCountsAreSkippedAndFilesStillWork) {
    // Stopping the plugin takes the usage lock away. From here MemFsGetUsage fails and leaves its
    // output alone, unlike the file calls, which set their count to 0 on failure.
    ASSERT_EQ(PluginControl(nullptr, PLUGIN_MSG_STOP), RES_OK);
    uint32_t usage = 123;
    EXPECT_EQ(MemFsGetUsage(&usage), RES_FAIL);
    EXPECT_EQ(usage, 123u);
    MemFile* file = Create();
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(WriteAt(file, 0x20000, Bytes(4, 8)), RES_OK);
    EXPECT_EQ(ReadAt(file, 0x20000, 4), Bytes(4, 8));
    ASSERT_EQ(MemFileSetSize(file, 0), RES_OK);
    EXPECT_EQ(MemFileClose(file), RES_OK);
    // The variable is read directly because the getter refuses without the lock. Creating,
    // writing, shrinking and closing must all have skipped the count, or it would differ from
    // start_.
    EXPECT_EQ(MemFsUsage, start_) << "a count changed without the lock";
    // The file is closed before the restart, so bytes that were not counted when allocated are not
    // subtracted once counting works again. After the start the count is 0, whatever start_ was.
    ASSERT_EQ(PluginControl(nullptr, PLUGIN_MSG_START), RES_OK);
    EXPECT_EQ(Usage(), 0u);
}

// Every allocation of a write failing in turn: the code, nothing moved, the count equal to what
// the file holds, and everything released at close.
struct FailingWrite {
    int64_t position;
    int32_t length;
};
class WriteFaultTest : public MemFsTest, public ::testing::WithParamInterface<FailingWrite> {};

TEST_P(WriteFaultTest, EveryAllocationFailureIsReportedAndCounted) {
    const FailingWrite& c = GetParam();
    std::vector<uint8_t> data(static_cast<size_t>(c.length));
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i + 3);
    // Each round takes a new file and makes the k-th allocation of the write fail, until a round
    // passes without a failure. A write that needs two allocations fails at k = 1 and k = 2 and
    // ends the loop at k = 3.
    for (uint64_t k = 1;; ++k) {
        MemFile* file = Create();
        ASSERT_EQ(WriteAt(file, 5, {1, 2}), RES_OK);   // size 7, page 0
        ASSERT_EQ(MemFileSeek(file, c.position, 0, nullptr), RES_OK);
        // The failure is armed after the file and its first page exist, so k counts from the first
        // allocation of the write under test.
        host::FailNthAllocation(host::FAULT_ALL_ALLOCATIONS, k);
        uint32_t count = 77;
        res r = MemFileWrite(file, data.data(), c.length, &count);
        bool failed = host::InjectedFailureHappened();
        // Injection is switched off before the checks, so that reading back, shrinking and closing
        // run with working allocations.
        host::FailNthAllocation(0, 0);
        if (!failed) {
            ASSERT_EQ(r, RES_OK);
            EXPECT_EQ(ReadAt(file, c.position, c.length), data);
            ExpectCounted(file);
            EXPECT_EQ(MemFileClose(file), RES_OK);
            // If the first round already passed, no failure path was exercised and the case proved
            // nothing.
            EXPECT_GT(k, 1u) << "the write allocated nothing";
            break;
        }
        EXPECT_EQ(r, RES_NO_MEMORY) << k;
        EXPECT_EQ(count, 0u);
        EXPECT_EQ(SizeOf(file), 7) << k;
        EXPECT_EQ(PositionOf(file), c.position) << k;
        // The 2 bytes written at 5 make the size 7; the 5 zeros before them are the part of page 0
        // that was not written. A failed write must leave both intact, even where its range
        // overlaps page 0.
        EXPECT_EQ(ReadAt(file, 0, 7), std::vector<uint8_t>({0, 0, 0, 0, 0, 1, 2}));
        // The stopped write may keep pages it had already obtained, so the count is compared with
        // what the file really holds and not with its value before the write.
        ExpectCounted(file);
        // Pages the stopped write left beyond the size in directory 0 go with a shrink to zero,
        // together with the directory; nothing is lost from the count.
        ASSERT_EQ(MemFileSetSize(file, 0), RES_OK);
        EXPECT_EQ(file->directories[0], nullptr) << k;
        ExpectCounted(file);
        EXPECT_EQ(MemFileClose(file), RES_OK);
        // The count is back at start_ before the next k, so a leak is reported in the round that
        // caused it.
        EXPECT_EQ(Usage(), start_);
    }
}

// The first case ends at 0x30010, in page 3; with page 0 held, pages 1 to 3 are new. The third
// puts 0x8000 bytes in page 255 of directory 0 and as many in page 0 of directory 1, so it also
// needs a second directory. The last needs directory 3 and one page in it.
INSTANTIATE_TEST_SUITE_P(Writes, WriteFaultTest,
                         ::testing::Values(FailingWrite{0x10, 0x30000},       // pages 0 (held) to 3
                                           FailingWrite{0x20000, 0x20000},    // pages 2 and 3 beyond the size
                                           FailingWrite{0xFF8000, 0x10000},   // across two directories
                                           FailingWrite{0x3000000, 1}));

TEST_F(MemFileTest, ThreadsWithTheirOwnFilesLeaveTheCountWhereItWas) {
    constexpr int kThreads = 8;
    std::vector<std::thread> threads;
    // One int per thread: different elements may be written at the same time without a lock. The
    // threads add up failures here, and the checks run on the main thread after the joins.
    std::vector<int> failures(kThreads, 0);
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &failures] {
            std::vector<uint8_t> data(0x18000, static_cast<uint8_t>(t + 1));
            for (int round = 0; round < 20; ++round) {
                void* f = nullptr;
                if (MemFileCreate(Name(u"t"), 0, &f) != RES_OK) {
                    ++failures[t];
                    // Without a file the remaining calls of the round have nothing to work on, so
                    // the round counts as one failure and is skipped.
                    continue;
                }
                // Thread t starts in directory t, and the offset moves by 0x9000 a round, so the
                // writes start at different places in a page. In round 19 of thread 7 it is
                // 0x70AB000.
                int64_t at = (int64_t{t} << 24) + round * 0x9000;
                failures[t] += MemFileSeek(f, at, 0, nullptr) != RES_OK;
                failures[t] += MemFileWrite(f, data.data(), static_cast<int32_t>(data.size()), nullptr) != RES_OK;
                // Shrinking frees the pages after the one holding at + 0xFF, and the close frees
                // the rest. Each round thus raises and lowers the shared count several times while
                // other threads do the same.
                failures[t] += MemFileSetSize(f, at + 0x100) != RES_OK;
                failures[t] += MemFileClose(f) != RES_OK;
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(failures[t], 0) << t;
    // An update lost between two threads would leave the count off start_, although each file is
    // used by a single thread.
    EXPECT_EQ(Usage(), start_);
}

}  // namespace
}  // namespace memfstest
