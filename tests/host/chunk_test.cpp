// MemAlloc blocks of the page class (61441 to 65536 bytes) come from chunks of 2 MiB that the
// host maps itself: every block is handed out once and whole, blocks freed by any thread go back
// to their chunk, a chunk whose blocks are all back leaves (one spare may stay), the account
// counts what callers asked for, and without chunks the C library serves the same sizes.
#include <algorithm>
#include <cstring>
#include <thread>
#include <vector>

#include "host/services.h"
#include "tests/support/bound_module.h"

namespace {

namespace svc = host::svc;
using host::detail::PageChunks;

constexpr uintptr_t kChunkBytes = uintptr_t{2} << 20;
constexpr uint64_t kBlocksPerChunk = 31;
constexpr uint64_t kPageClassMin = 61441;
constexpr uint64_t kPageClassMax = 65536;

bool InPageClass(uint64_t size) { return size >= kPageClassMin && size <= kPageClassMax; }

struct Held {
    uint8_t* block;
    uint64_t size;
};

// Runs `work` on a thread of its own, whose block cache starts empty and is emptied when it ends.
template <typename Work>
void OnNewThread(Work work) {
    std::thread thread(work);
    thread.join();
}

// Chunks that hold blocks out (the spare holds none).
uint64_t ChunksInUse() {
    const host::detail::PageChunkCounts counts = PageChunks();
    return counts.mapped - counts.spare;
}

// No two blocks (prefix included) overlap, and every block keeps its own bytes.
void ExpectWholeAndApart(std::vector<Held> held) {
    for (size_t i = 0; i < held.size(); i++) std::memset(held[i].block, static_cast<int>(i * 7 + 1), held[i].size);
    for (size_t i = 0; i < held.size(); i++) {
        const uint8_t expected = static_cast<uint8_t>(i * 7 + 1);
        const uint8_t* p = held[i].block;
        ASSERT_TRUE(std::all_of(p, p + held[i].size, [&](uint8_t b) { return b == expected; }))
            << "block " << i << " of " << held[i].size << " bytes was overwritten";
    }
    std::sort(held.begin(), held.end(), [](const Held& a, const Held& b) { return a.block < b.block; });
    for (size_t i = 1; i < held.size(); i++)
        ASSERT_LE(held[i - 1].block + held[i - 1].size + 16, held[i].block) << "blocks overlap";
}

class HostPageChunks : public BoundModuleTest {
protected:
    void SetUp() override {
        BoundModuleTest::SetUp();
        chunks_ = PageChunks().enabled;
    }
    void TearDown() override {
        host::detail::RefuseNewChunks(false);
        BoundModuleTest::TearDown();
    }
    bool chunks_ = false;
};

// Sizes on both sides of the class, allocated, partly freed and allocated again: each live block
// is whole and apart from the others, each block of the class lies in a chunk at a block's place
// (31 to a chunk), and the account counts exactly the sizes asked for.
TEST_F(HostPageChunks, BlocksAreHandedOutOnceAndCountedAsAsked) {
    const uint64_t sizes[] = {61440, 61441, 64000, 65535, 65536, 65537, 4096};
    const host::MemoryAccount start = host::Account();
    OnNewThread([&] {
        std::vector<Held> held;
        uint64_t bytes = 0;
        auto allocate = [&](size_t n) {
            const uint64_t size = sizes[n % std::size(sizes)];
            auto* block = static_cast<uint8_t*>(svc::MemAlloc(size));
            ASSERT_NE(block, nullptr) << size;
            held.push_back({block, size});
            bytes += size;
        };
        for (size_t n = 0; n < 140; n++) allocate(n);
        EXPECT_EQ(host::Account().liveBlocks, start.liveBlocks + held.size());
        EXPECT_EQ(host::Account().liveBytes, start.liveBytes + bytes);
        ExpectWholeAndApart(held);
        // Every other block back, then as many again: the freed ones come back for other sizes.
        std::vector<Held> kept;
        for (size_t i = 0; i < held.size(); i++) {
            if (i % 2 == 0) {
                svc::MemFree(held[i].block);
                bytes -= held[i].size;
            } else {
                kept.push_back(held[i]);
            }
        }
        held = kept;
        EXPECT_EQ(host::Account().liveBytes, start.liveBytes + bytes);
        for (size_t n = 0; n < 70; n++) allocate(n + 3);
        EXPECT_EQ(host::Account().liveBlocks, start.liveBlocks + held.size());
        EXPECT_EQ(host::Account().liveBytes, start.liveBytes + bytes);
        ExpectWholeAndApart(held);
        std::vector<size_t> perChunk;
        std::vector<uintptr_t> chunkBases;
        for (const Held& h : held) {
            const bool chunked = host::detail::IsChunkBlock(h.block);
            EXPECT_EQ(chunked, chunks_ && InPageClass(h.size)) << h.size;
            if (!chunked) continue;
            const uintptr_t base = reinterpret_cast<uintptr_t>(h.block) - 16;
            const uintptr_t chunk = base & ~(kChunkBytes - 1);
            EXPECT_EQ((base - chunk - 32) % (kPageClassMax + 16), 0u) << "not at a block's place";
            EXPECT_LE(base - chunk + kPageClassMax + 16, kChunkBytes) << "past the chunk's end";
            auto it = std::find(chunkBases.begin(), chunkBases.end(), chunk);
            if (it == chunkBases.end()) {
                chunkBases.push_back(chunk);
                perChunk.push_back(1);
            } else {
                perChunk[static_cast<size_t>(it - chunkBases.begin())]++;
            }
        }
        for (size_t count : perChunk) EXPECT_LE(count, kBlocksPerChunk);
        for (const Held& h : held) svc::MemFree(h.block);
        EXPECT_EQ(host::Account().liveBlocks, start.liveBlocks);
        EXPECT_EQ(host::Account().liveBytes, start.liveBytes);
    });
}

// One thread takes blocks for more than four chunks; three threads free them at once, each
// every third block, so that blocks of one chunk go back from several threads together. When
// the threads have ended, every chunk opened for them has left but for one spare.
TEST_F(HostPageChunks, BlocksFreedByOtherThreadsEmptyAndReturnTheirChunks) {
    if (!chunks_) GTEST_SKIP() << "this build allocates every block from the C library";
    const host::MemoryAccount start = host::Account();
    const uint64_t inUse = ChunksInUse();
    const uint64_t blocksOut = PageChunks().blocksOut;
    constexpr size_t kBlocks = 4 * kBlocksPerChunk + 5;
    std::vector<Held> held;
    OnNewThread([&] {
        for (size_t i = 0; i < kBlocks; i++) {
            auto* block = static_cast<uint8_t*>(svc::MemAlloc(kPageClassMax - i % 3));
            ASSERT_NE(block, nullptr);
            held.push_back({block, kPageClassMax - i % 3});
        }
    });
    ASSERT_EQ(held.size(), kBlocks);
    for (const Held& h : held) EXPECT_TRUE(host::detail::IsChunkBlock(h.block));
    ExpectWholeAndApart(held);
    EXPECT_GE(ChunksInUse(), inUse + 4);
    EXPECT_GE(PageChunks().blocksOut, blocksOut + kBlocks);
    std::vector<std::thread> freers;
    for (size_t t = 0; t < 3; t++) {
        freers.emplace_back([&held, t] {
            for (size_t i = t; i < held.size(); i += 3) svc::MemFree(held[i].block);
        });
    }
    for (std::thread& thread : freers) thread.join();
    EXPECT_EQ(host::Account().liveBlocks, start.liveBlocks);
    EXPECT_EQ(host::Account().liveBytes, start.liveBytes);
    EXPECT_EQ(ChunksInUse(), inUse);
    EXPECT_EQ(PageChunks().blocksOut, blocksOut);
    EXPECT_LE(PageChunks().spare, 1u);
}

// A thread that frees more than its cache keeps returns blocks to their chunks while it runs:
// the chunks it emptied leave before it ends.
TEST_F(HostPageChunks, ChunksEmptiedWhileTheThreadRunsLeave) {
    if (!chunks_) GTEST_SKIP() << "this build allocates every block from the C library";
    const uint64_t inUse = ChunksInUse();
    OnNewThread([&] {
        std::vector<void*> blocks;
        for (uint64_t i = 0; i < 8 * kBlocksPerChunk; i++) {
            blocks.push_back(svc::MemAlloc(kPageClassMax));
            ASSERT_NE(blocks.back(), nullptr);
        }
        EXPECT_GE(ChunksInUse(), inUse + 8);
        for (void* block : blocks) svc::MemFree(block);
        // The cache keeps at most 4 MiB: about two chunks' worth of blocks, and the last few freed.
        EXPECT_LE(ChunksInUse(), inUse + 4);
    });
    EXPECT_EQ(ChunksInUse(), inUse);
}

// When no chunk can be mapped, the C library serves the class: blocks of both kinds live side by
// side, are freed by another thread, and the account and the chunks come out as before.
TEST_F(HostPageChunks, WithoutNewChunksTheCLibraryServesTheClass) {
    if (!chunks_) GTEST_SKIP() << "this build allocates every block from the C library";
    const host::MemoryAccount start = host::Account();
    const uint64_t inUse = ChunksInUse();
    const host::detail::PageChunkCounts before = PageChunks();
    const uint64_t room = before.mapped * kBlocksPerChunk - before.blocksOut;   // in chunks already mapped
    const size_t kBlocks = static_cast<size_t>(room) + 40;   // more than the chunks hold
    std::vector<Held> held;
    host::detail::RefuseNewChunks(true);
    OnNewThread([&] {
        for (size_t i = 0; i < kBlocks; i++) {
            const uint64_t size = kPageClassMin + i * 37 % 4096;
            auto* block = static_cast<uint8_t*>(svc::MemAlloc(size));
            ASSERT_NE(block, nullptr);
            held.push_back({block, size});
        }
    });
    host::detail::RefuseNewChunks(false);
    ASSERT_EQ(held.size(), kBlocks);
    const size_t fromHeap = static_cast<size_t>(std::count_if(
        held.begin(), held.end(), [](const Held& h) { return !host::detail::IsChunkBlock(h.block); }));
    EXPECT_GE(fromHeap + room, kBlocks);
    EXPECT_GT(fromHeap, 0u);
    EXPECT_EQ(PageChunks().mapped, before.mapped);
    ExpectWholeAndApart(held);
    OnNewThread([&] {
        for (const Held& h : held) svc::MemFree(h.block);
    });
    EXPECT_EQ(host::Account().liveBlocks, start.liveBlocks);
    EXPECT_EQ(host::Account().liveBytes, start.liveBytes);
    EXPECT_EQ(ChunksInUse(), inUse);
}

}  // namespace
