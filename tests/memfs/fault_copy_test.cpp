// The vectored fault-reporting copies between the module's own pieces and one run of foreign
// memory: the pieces are filled or written in order, a run that meets memory without the access
// the copy needs stops there and says how far the bytes arrived, nothing is touched where there
// is nothing to copy, and more pieces than one copy takes are refused.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "memfs/fault_copy.h"
#include "tests/memfs/pages.h"

namespace memfstest {
namespace {

enum Direction { READV, WRITEV };

// Where the foreign run lies.
enum Foreign {
    GOOD,                   // in the first part, readable and writable
    ACROSS_INTO_NO_ACCESS,  // kGood bytes of the first part, the rest in a page without access
    ACROSS_INTO_READ_ONLY,  // kGood bytes of the first part, the rest in a read-only page
    NO_ACCESS,              // wholly in a page without access
    READ_ONLY,              // wholly in a read-only page
    UNMAPPED,               // memory given back to the system
};

struct VectorCase {
    const char* label;
    Direction direction;
    Foreign foreign;
    bool ok;
};

constexpr size_t kGood = 100;
// Piece lengths, empty ones among them; kGood falls inside the fifth piece.
constexpr uint64_t kLengths[] = {0, 5, 64, 1, 250, 0, 3000, 17};
constexpr uint8_t kSentinel = 0xA5;
constexpr size_t kGap = 7;   // bytes between the pieces, which no copy may touch

uint8_t RunByte(size_t i) { return static_cast<uint8_t>(i * 7 + 1); }
uint8_t PieceByte(size_t i) { return static_cast<uint8_t>(i * 13 + 2); }

// The pieces of a copy, laid out with gaps in one store.
struct Pieces {
    std::vector<uint8_t> store;
    std::vector<FaultPiece> list;
    std::vector<size_t> at;   // each piece's offset in the store
    uint64_t total = 0;

    explicit Pieces(const std::vector<uint64_t>& lengths) {
        size_t offset = kGap;
        for (uint64_t length : lengths) {
            at.push_back(offset);
            offset += static_cast<size_t>(length) + kGap;
            total += length;
        }
        store.assign(offset, kSentinel);
        for (size_t i = 0; i < lengths.size(); ++i) list.push_back(FaultPiece{store.data() + at[i], lengths[i]});
    }
    // Byte k of the pieces taken in order.
    uint8_t& Byte(uint64_t k) {
        for (size_t i = 0; i < list.size(); ++i) {
            if (k < list[i].length) return store[at[i] + static_cast<size_t>(k)];
            k -= list[i].length;
        }
        return store[0];
    }
    // The bytes between and around the pieces, which must keep the sentinel.
    bool GapsUntouched() const {
        size_t from = 0;
        for (size_t i = 0; i <= list.size(); ++i) {
            size_t to = i < list.size() ? at[i] : store.size();
            for (size_t b = from; b < to; ++b)
                if (store[b] != kSentinel) return false;
            if (i < list.size()) from = at[i] + static_cast<size_t>(list[i].length);
        }
        return true;
    }
};

class VectoredCopyTest : public ::testing::TestWithParam<std::tuple<VectorCase, FaultCopyMode>> {
protected:
    void SetUp() override { FaultCopySetMode(std::get<1>(GetParam())); }
    void TearDown() override { FaultCopySetMode(FAULT_COPY_AUTO); }
};

TEST_P(VectoredCopyTest, PiecesArriveInOrderUpToWhereTheRunStops) {
    const VectorCase& c = std::get<0>(GetParam());
    Pieces pieces(std::vector<uint64_t>(std::begin(kLengths), std::end(kLengths)));
    const uint64_t total = pieces.total;
    TwoPages pages(total);
    ASSERT_NE(pages.Base(), nullptr);
    ASSERT_GE(pages.PageSize(), total) << "the run must fit the second page";
    const size_t area = pages.FirstBytes() + pages.PageSize();
    for (size_t i = 0; i < area; ++i) pages.Base()[i] = static_cast<uint8_t>(0x40 + i % 11);
    uint8_t* run = nullptr;
    size_t reachable = 0;   // bytes of the run the copy can reach
    switch (c.foreign) {
        case GOOD:
            run = pages.Base();
            reachable = total;
            break;
        case ACROSS_INTO_NO_ACCESS:
        case ACROSS_INTO_READ_ONLY:
            run = pages.Second() - kGood;
            reachable = kGood;
            break;
        case NO_ACCESS:
        case READ_ONLY:
        case UNMAPPED: run = pages.Second(); break;
    }
    for (size_t i = 0; i < total; ++i) run[i] = RunByte(i);
    for (uint64_t k = 0; k < total; ++k) pieces.Byte(k) = PieceByte(k);
    const std::vector<uint8_t> before(pages.Base(), pages.Base() + area);
    const bool readOnly = c.foreign == ACROSS_INTO_READ_ONLY || c.foreign == READ_ONLY;
    if (c.foreign != GOOD && c.foreign != UNMAPPED) {
        ASSERT_TRUE(pages.ProtectSecond(readOnly ? TwoPages::READ_ONLY : TwoPages::NO_ACCESS));
    }
    if (readOnly && c.direction == READV) reachable = total;   // reading needs no more
    if (c.foreign == UNMAPPED) {
        ASSERT_TRUE(pages.Release());
    }

    uint64_t copied = 12345;
    const auto count = static_cast<uint32_t>(pieces.list.size());
    bool ok = c.direction == READV ? FaultCopyReadv(pieces.list.data(), count, run, &copied)
                                   : FaultCopyWritev(run, pieces.list.data(), count, &copied);
    EXPECT_EQ(ok, c.ok);
    EXPECT_EQ(ok, copied == total) << copied;
    EXPECT_LE(copied, reachable);
    EXPECT_TRUE(pieces.GapsUntouched());
    if (c.direction == READV) {
        for (uint64_t k = 0; k < total; ++k) {
            // Bytes past the ones reported may have arrived, but not from memory it cannot read.
            const uint8_t b = pieces.Byte(k);
            const bool arrived = b == RunByte(k);
            ASSERT_TRUE(k < copied ? arrived : k < reachable ? arrived || b == PieceByte(k) : b == PieceByte(k)) << k;
        }
    } else if (c.foreign != UNMAPPED) {
        // The pieces are the source and stay as they were; the run holds them up to copied, and
        // beyond it the bytes the copy could reach hold either; what lies in the second page is
        // compared only where it can be read.
        for (uint64_t k = 0; k < total; ++k) ASSERT_EQ(pieces.Byte(k), PieceByte(k)) << k;
        const size_t runAt = static_cast<size_t>(run - pages.Base());
        const size_t readable = c.foreign == ACROSS_INTO_NO_ACCESS || c.foreign == NO_ACCESS ? pages.FirstBytes() : area;
        for (size_t i = 0; i < readable; ++i) {
            const uint8_t b = pages.Base()[i];
            if (i < runAt || i >= runAt + total) {
                ASSERT_EQ(b, before[i]) << "outside the run: " << i;
                continue;
            }
            const size_t k = i - runAt;
            const bool arrived = b == PieceByte(k);
            ASSERT_TRUE(k < copied ? arrived : k < reachable ? arrived || b == RunByte(k) : b == RunByte(k)) << k;
        }
    }
}

const VectorCase kCases[] = {
    // Readv reads the run: it must be readable.
    {"ReadvGood", READV, GOOD, true},
    {"ReadvAcrossIntoNoAccess", READV, ACROSS_INTO_NO_ACCESS, false},
    {"ReadvAcrossIntoReadOnly", READV, ACROSS_INTO_READ_ONLY, true},
    {"ReadvFromNoAccess", READV, NO_ACCESS, false},
    {"ReadvFromReadOnly", READV, READ_ONLY, true},
    {"ReadvFromUnmapped", READV, UNMAPPED, false},
    // Writev writes the run: it must be writable.
    {"WritevGood", WRITEV, GOOD, true},
    {"WritevAcrossIntoNoAccess", WRITEV, ACROSS_INTO_NO_ACCESS, false},
    {"WritevAcrossIntoReadOnly", WRITEV, ACROSS_INTO_READ_ONLY, false},
    {"WritevIntoNoAccess", WRITEV, NO_ACCESS, false},
    {"WritevIntoReadOnly", WRITEV, READ_ONLY, false},
    {"WritevIntoUnmapped", WRITEV, UNMAPPED, false},
};

std::string CaseName(const ::testing::TestParamInfo<std::tuple<VectorCase, FaultCopyMode>>& info) {
    return std::string(std::get<0>(info.param).label) + (std::get<1>(info.param) == FAULT_COPY_AUTO ? "" : "_Pipe");
}

// Linux has a fallback copy to test as well; Windows has one copy only.
#if defined(__linux__)
constexpr FaultCopyMode kModes[] = {FAULT_COPY_AUTO, FAULT_COPY_FALLBACK};
#else
constexpr FaultCopyMode kModes[] = {FAULT_COPY_AUTO};
#endif

INSTANTIATE_TEST_SUITE_P(Copies, VectoredCopyTest,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::ValuesIn(kModes)), CaseName);

class VectoredCopyLimitTest : public ::testing::TestWithParam<FaultCopyMode> {
protected:
    void SetUp() override { FaultCopySetMode(GetParam()); }
    void TearDown() override { FaultCopySetMode(FAULT_COPY_AUTO); }
};

// As many pieces as one copy takes, of lengths 0 to 4, arrive in order both ways; one more
// piece is refused with nothing copied.
TEST_P(VectoredCopyLimitTest, TakesUpToTheLimitOfPiecesAndRefusesMore) {
    std::vector<uint64_t> lengths;
    for (uint32_t i = 0; i <= FAULT_COPY_MAX_PIECES; ++i) lengths.push_back(i % 5);
    Pieces pieces(lengths);
    std::vector<uint8_t> run(static_cast<size_t>(pieces.total), 0);
    for (uint64_t k = 0; k < pieces.total; ++k) pieces.Byte(k) = PieceByte(k);

    uint64_t copied = 7;
    EXPECT_FALSE(FaultCopyWritev(run.data(), pieces.list.data(), FAULT_COPY_MAX_PIECES + 1, &copied));
    EXPECT_EQ(copied, 0u);
    EXPECT_EQ(run, std::vector<uint8_t>(run.size(), 0));
    EXPECT_FALSE(FaultCopyReadv(pieces.list.data(), FAULT_COPY_MAX_PIECES + 1, run.data(), &copied));
    EXPECT_EQ(copied, 0u);
    for (uint64_t k = 0; k < pieces.total; ++k) ASSERT_EQ(pieces.Byte(k), PieceByte(k)) << k;

    const uint64_t within = pieces.total - lengths.back();
    EXPECT_TRUE(FaultCopyWritev(run.data(), pieces.list.data(), FAULT_COPY_MAX_PIECES, &copied));
    EXPECT_EQ(copied, within);
    for (uint64_t k = 0; k < within; ++k) ASSERT_EQ(run[k], PieceByte(k)) << k;
    for (uint64_t k = 0; k < within; ++k) run[k] = RunByte(k);
    EXPECT_TRUE(FaultCopyReadv(pieces.list.data(), FAULT_COPY_MAX_PIECES, run.data(), nullptr));
    for (uint64_t k = 0; k < within; ++k) ASSERT_EQ(pieces.Byte(k), RunByte(k)) << k;
    EXPECT_TRUE(pieces.GapsUntouched());
}

// Nothing to copy (no pieces, or only empty ones) succeeds without touching the run, whatever
// memory it names.
TEST_P(VectoredCopyLimitTest, NothingToCopyTouchesNoForeignMemory) {
    TwoPages pages;
    ASSERT_NE(pages.Base(), nullptr);
    ASSERT_TRUE(pages.ProtectSecond(TwoPages::NO_ACCESS));
    uint8_t* bad = pages.Second();
    Pieces empty(std::vector<uint64_t>{0, 0, 0});
    uint64_t copied = 7;
    EXPECT_TRUE(FaultCopyReadv(empty.list.data(), 3, bad, &copied));
    EXPECT_EQ(copied, 0u);
    copied = 7;
    EXPECT_TRUE(FaultCopyWritev(bad, empty.list.data(), 3, &copied));
    EXPECT_EQ(copied, 0u);
    EXPECT_TRUE(FaultCopyWritev(bad, nullptr, 0, nullptr));
    EXPECT_TRUE(empty.GapsUntouched());
}

INSTANTIATE_TEST_SUITE_P(Copies, VectoredCopyLimitTest, ::testing::ValuesIn(kModes),
                         [](const ::testing::TestParamInfo<FaultCopyMode>& info) {
                             return std::string(info.param == FAULT_COPY_AUTO ? "Primary" : "Pipe");
                         });

}  // namespace
}  // namespace memfstest
