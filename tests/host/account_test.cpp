// The memory account and the pool growth: exact counts when many threads allocate and free at
// once (also memory freed on another thread than the one that took it), the peak, the block
// sizes of a growing pool, and fault injection counting calls across threads.
#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include "host/block_cache.h"
#include "host/services.h"
#include "tests/support/bound_module.h"

namespace {

namespace svc = host::svc;

class HostAccount : public BoundModuleTest {};

// Pool blocks carry a 16-byte header; the first holds 64 bytes and each further one twice the
// previous, up to the block size the pool was created with. Two pools take turns, so that
// neither pool's block is the region cut last when it is full, and none grows in place.
TEST_F(HostAccount, PoolBlocksDoubleUpToTheBlockSize) {
    // A thread of its own, whose cache has no freed blocks: where each block comes from is the
    // same on every run.
    std::thread([] {
        const uint64_t start = host::Account().poolBytes;
        void* pools[2] = {};
        ASSERT_EQ(svc::PoolCreate(1024, 0, &pools[0]), RES_OK);
        ASSERT_EQ(svc::PoolCreate(1024, 0, &pools[1]), RES_OK);
        EXPECT_EQ(host::Account().poolBytes, start) << "no block before the first request";

        // Fill block after block with 8-byte requests: 64, 128, 256, 512, 1024, 1024; each pool
        // opens its next block right after the other one did.
        const uint64_t capacities[] = {64, 128, 256, 512, 1024, 1024};
        uint64_t expected = start;
        for (uint64_t capacity : capacities) {
            for (void* pool : pools) {   // the first request opens the pool's next block
                expected += 16 + capacity;
                void* p = svc::PoolAlloc(pool, 5);
                ASSERT_NE(p, nullptr);
                EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 8, 0u);
                EXPECT_EQ(host::Account().poolBytes, expected) << "block of " << capacity;
            }
            for (void* pool : pools)
                for (uint64_t used = 8; used < capacity; used += 8) ASSERT_NE(svc::PoolAlloc(pool, 5), nullptr);
            EXPECT_EQ(host::Account().poolBytes, expected) << "blocks of " << capacity << " full";
        }
        // A request above the block size gets a block of exactly its size.
        void* second = nullptr;
        ASSERT_EQ(svc::PoolCreate(4096, 0, &second), RES_OK);
        ASSERT_NE(svc::PoolAlloc(second, 8), nullptr);
        expected += 16 + 64;
        ASSERT_NE(svc::PoolAlloc(pools[0], 3000), nullptr);
        expected += 16 + 3000;
        EXPECT_EQ(host::Account().poolBytes, expected);
        // A request larger than the next block's size but within the block size: a block of its
        // size (the first block is not the region cut last: the 3000 bytes are).
        ASSERT_NE(svc::PoolAlloc(second, 1000), nullptr);
        expected += 16 + 1000;
        EXPECT_EQ(host::Account().poolBytes, expected);

        svc::PoolDestroy(second);
        for (void* pool : pools) svc::PoolDestroy(pool);
        EXPECT_EQ(host::Account().poolBytes, start);
    }).join();
}

// On a thread of its own (whose cache holds no freed blocks, so that a pool's memory is cut from
// the thread's pool run) a pool's only block grows in place while
// it is the region cut last, 112 bytes at a time, up to a region of 4 KiB + 16 with the pool's
// header; then the next
// block opens right behind it. Once the pool is destroyed, its region serves blocks of the
// classes it splits into, all inside it and none overlapping another.
TEST_F(HostAccount, APoolGrowsInPlaceWhileItsRegionIsTheLastCut) {
    if (!host::detail::kBlockCache) GTEST_SKIP() << "no block cache (sanitizer build): every block is allocated alone";
    std::thread([] {
        const uint64_t start = host::Account().poolBytes;
        void* pool = nullptr;
        ASSERT_EQ(svc::PoolCreate(4096, 0, &pool), RES_OK);
        auto* first = static_cast<uint8_t*>(svc::PoolAlloc(pool, 8));
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(host::Account().poolBytes, start + 16 + 64);
        uint64_t capacity = 64;
        uint64_t used = 8;
        uint8_t* last = first;
        while (true) {
            uint8_t* p = static_cast<uint8_t*>(svc::PoolAlloc(pool, 8));
            ASSERT_NE(p, nullptr);
            if (used == capacity) {
                if (32 + capacity + 112 > 4112) {
                    // The region is full: the next block is cut right behind it, with its header.
                    EXPECT_EQ(p, last + 8 + 16);
                    EXPECT_EQ(capacity, 3984u);
                    EXPECT_EQ(host::Account().poolBytes, start + 16 + capacity + 16 + 128);
                    break;
                }
                capacity += 112;
                EXPECT_EQ(host::Account().poolBytes, start + 16 + capacity) << "grown to " << capacity;
            }
            EXPECT_EQ(p, last + 8) << "in place at " << used;
            last = p;
            used += 8;
        }
        // A request that does not fit the grown block's rest grows it by as much as it needs.
        ASSERT_NE(svc::PoolAlloc(pool, 120), nullptr);   // 120 of the new block's 128, then 400: 528
        uint8_t* big = static_cast<uint8_t*>(svc::PoolAlloc(pool, 400));
        ASSERT_NE(big, nullptr);
        EXPECT_EQ(host::Account().poolBytes, start + 16 + 3984 + 16 + 528);
        std::memset(big, 0x5A, 400);

        const uintptr_t region = reinterpret_cast<uintptr_t>(first) - 32;   // the pool's header
        svc::PoolDestroy(pool);
        EXPECT_EQ(host::Account().poolBytes, start);
        // The first region (4016 bytes) splits into 2064, 1040, 528, 272 and 112.
        std::vector<std::pair<uintptr_t, uintptr_t>> taken;
        for (uint64_t size : {2048u, 1024u, 512u, 256u, 96u}) {
            auto* block = static_cast<uint8_t*>(svc::MemAlloc(size));
            ASSERT_NE(block, nullptr);
            std::memset(block, 0xA5, size);
            const uintptr_t at = reinterpret_cast<uintptr_t>(block) - 16;   // with its prefix
            taken.emplace_back(at, at + size + 16);
        }
        for (size_t i = 0; i < taken.size(); ++i) {
            bool inside = false;
            for (uintptr_t at = region; at < region + 4016; at += 16) inside = inside || at == taken[i].first;
            EXPECT_TRUE(inside && taken[i].second <= region + 4016) << "piece " << i;
            for (size_t j = 0; j < i; ++j)
                EXPECT_TRUE(taken[i].second <= taken[j].first || taken[j].second <= taken[i].first) << i << ", " << j;
        }
        for (const auto& [at, end] : taken) svc::MemFree(reinterpret_cast<void*>(at + 16));
    }).join();
}

TEST_F(HostAccount, PeakFollowsBlocksAndPools) {
    host::ResetPeak();
    const host::MemoryAccount start = host::Account();
    const uint64_t held = start.liveBytes + start.poolBytes;
    EXPECT_EQ(start.peakBytes, held);
    void* a = svc::MemAlloc(1000);
    void* pool = nullptr;
    ASSERT_EQ(svc::PoolCreate(4096, 0, &pool), RES_OK);
    ASSERT_NE(svc::PoolAlloc(pool, 100), nullptr);   // a first block of 64 is too small: 100
    svc::MemFree(a);
    void* b = svc::MemAlloc(500);
    EXPECT_EQ(host::Account().peakBytes, held + 1000 + 16 + 104);
    svc::MemFree(b);
    svc::PoolDestroy(pool);
    EXPECT_EQ(host::Account().peakBytes, held + 1000 + 16 + 104);
    host::ResetPeak();
    EXPECT_EQ(host::Account().peakBytes, held);
}

// Workers allocate blocks, pools and lists at once; half of the blocks are freed by the main
// thread after the workers have ended. Every count is exact at each stage.
TEST_F(HostAccount, CountsStayExactAcrossThreads) {
    const host::MemoryAccount start = host::Account();
    constexpr int kThreads = 8;
    constexpr int kRounds = 2000;
    std::vector<std::vector<void*>> kept(kThreads);
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; t++) {
        threads.emplace_back([&, t] {
            while (!go.load()) std::this_thread::yield();
            for (int i = 0; i < kRounds; i++) {
                void* block = svc::MemAlloc(static_cast<uint64_t>(16 + i % 100));
                void* pool = nullptr;
                void* list = nullptr;
                if (block == nullptr || svc::PoolCreate(4096, 0, &pool) != RES_OK || svc::ListCreate(&list) != RES_OK)
                    return;
                svc::PoolAlloc(pool, static_cast<uint32_t>(8 + i % 300));
                svc::ListAppend(list, block);
                svc::ListDestroy(list, 0);
                svc::PoolDestroy(pool);
                if (i % 2 == 0)
                    kept[t].push_back(block);
                else
                    svc::MemFree(block);
            }
        });
    }
    go.store(true);
    for (std::thread& thread : threads) thread.join();

    uint64_t keptBytes = 0;
    uint64_t keptBlocks = 0;
    for (int i = 0; i < kRounds; i += 2) {
        keptBytes += kThreads * static_cast<uint64_t>(16 + i % 100);
        keptBlocks += kThreads;
    }
    host::MemoryAccount after = host::Account();
    EXPECT_EQ(after.liveBlocks, start.liveBlocks + keptBlocks);
    EXPECT_EQ(after.liveBytes, start.liveBytes + keptBytes);
    EXPECT_EQ(after.livePools, start.livePools);
    EXPECT_EQ(after.poolBytes, start.poolBytes);
    EXPECT_EQ(after.liveLists, start.liveLists);
    EXPECT_GE(after.peakBytes, after.liveBytes + after.poolBytes);

    for (auto& blocks : kept)
        for (void* block : blocks) svc::MemFree(block);
    after = host::Account();
    EXPECT_EQ(after.liveBlocks, start.liveBlocks);
    EXPECT_EQ(after.liveBytes, start.liveBytes);
}

// The n-th call of an armed site fails once, counted over every thread.
TEST_F(HostAccount, FaultInjectionCountsCallsOfAllThreads) {
    constexpr int kThreads = 8;
    constexpr int kCalls = 500;
    host::FailNthAllocation(host::FAULT_MEM_ALLOC | host::FAULT_LIST_CREATE, 1777);
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; t++) {
        threads.emplace_back([&] {
            for (int i = 0; i < kCalls; i++) {
                void* block = svc::MemAlloc(8);
                if (block == nullptr) failures++;
                svc::MemFree(block);
                void* list = nullptr;
                if (svc::ListCreate(&list) != RES_OK)
                    failures++;
                else
                    svc::ListDestroy(list, 0);
                void* pool = nullptr;   // not armed: never counted, never fails
                if (svc::PoolCreate(64, 0, &pool) != RES_OK) failures += 1000;
                svc::PoolDestroy(pool);
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(failures.load(), 1);
    EXPECT_TRUE(host::InjectedFailureHappened());
    EXPECT_EQ(host::CountedAllocations(), 2u * kThreads * kCalls);
    host::FailNthAllocation(0, 0);
    EXPECT_EQ(host::CountedAllocations(), 0u);
    EXPECT_FALSE(host::InjectedFailureHappened());
}

}  // namespace
