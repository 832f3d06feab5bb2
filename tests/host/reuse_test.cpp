// Blocks, pool blocks and list arrays that the host reuses after they were freed: every list
// keeps its items in order while it grows, a reused block is never handed out twice or too
// small, and the account counts a freed block as freed whether or not the host keeps it.
#include <cstring>
#include <thread>
#include <vector>

#include "host/services.h"
#include "tests/support/bound_module.h"

namespace {

namespace svc = host::svc;

class HostReuse : public BoundModuleTest {};

void* Item(uint32_t i) { return reinterpret_cast<void*>(uintptr_t{0x1000} + i * uintptr_t{8}); }

// Lengths around the room of the list's header (8) and of each array it grows into.
TEST_F(HostReuse, ListsKeepEveryItemInOrderWhileTheyGrow) {
    const uint64_t startLists = host::Account().liveLists;
    for (uint32_t length : {0u, 1u, 7u, 8u, 9u, 16u, 17u, 34u, 35u, 130u, 131u, 514u, 515u, 1500u}) {
        SCOPED_TRACE(length);
        void* list = nullptr;
        ASSERT_EQ(svc::ListCreate(&list), RES_OK);
        for (uint32_t i = 0; i < length; i++) ASSERT_EQ(svc::ListAppend(list, Item(i)), RES_OK);
        uint32_t count = 0;
        ASSERT_EQ(svc::ListCount(list, &count), RES_OK);
        EXPECT_EQ(count, length);
        for (uint32_t i = 0; i < length; i++) {
            void* out = nullptr;
            ASSERT_EQ(svc::ListGet(list, i, &out), RES_OK);
            ASSERT_EQ(out, Item(i)) << i;
        }
        void* out = nullptr;
        EXPECT_EQ(svc::ListGet(list, length, &out), 0x22100019u);
        if (length > 9) {
            // Remove the last item, one across the header's room and the first; the rest close up.
            ASSERT_EQ(svc::ListRemove(list, length - 1), RES_OK);
            ASSERT_EQ(svc::ListRemove(list, 8), RES_OK);
            ASSERT_EQ(svc::ListRemove(list, 0), RES_OK);
            std::vector<void*> expected;
            for (uint32_t i = 1; i + 1 < length; i++)
                if (i != 8) expected.push_back(Item(i));
            ASSERT_EQ(svc::ListCount(list, &count), RES_OK);
            ASSERT_EQ(count, expected.size());
            for (uint32_t i = 0; i < count; i++) {
                ASSERT_EQ(svc::ListGet(list, i, &out), RES_OK);
                EXPECT_EQ(out, expected[i]) << i;
            }
        }
        svc::ListDestroy(list, 0);
    }
    EXPECT_EQ(host::Account().liveLists, startLists);
}

// An append that fails where the list would grow leaves it as it was; the next one grows it.
TEST_F(HostReuse, FailedAppendAtTheGrowthPointLeavesTheListWhole) {
    for (uint32_t full : {8u, 16u, 34u}) {
        SCOPED_TRACE(full);
        void* list = nullptr;
        ASSERT_EQ(svc::ListCreate(&list), RES_OK);
        for (uint32_t i = 0; i < full; i++) ASSERT_EQ(svc::ListAppend(list, Item(i)), RES_OK);
        host::FailNthAllocation(host::FAULT_LIST_APPEND, 1);
        EXPECT_EQ(svc::ListAppend(list, Item(full)), RES_NO_MEMORY);
        host::FailNthAllocation(0, 0);
        uint32_t count = 0;
        ASSERT_EQ(svc::ListCount(list, &count), RES_OK);
        EXPECT_EQ(count, full);
        ASSERT_EQ(svc::ListAppend(list, Item(full)), RES_OK);
        for (uint32_t i = 0; i <= full; i++) {
            void* out = nullptr;
            ASSERT_EQ(svc::ListGet(list, i, &out), RES_OK);
            EXPECT_EQ(out, Item(i)) << i;
        }
        svc::ListDestroy(list, 0);
    }
}

// Sizes on both sides of each size class the host may round a block up to, and large ones.
const uint64_t kSizes[] = {1,   15,  16,  17,   96,   112,  113,  128,  129,  200,   256,   257,  1000,
                           1024, 2047, 4080, 4096, 4097, 8000, 65536, 65720, 65721, 262144, 300000};

struct Held {
    uint8_t* block;
    uint64_t size;
    uint8_t fill;
};

// Fills every byte of each block with its own value, then checks that no block was overwritten.
void FillAndCheck(const std::vector<Held>& held) {
    for (const Held& h : held) std::memset(h.block, h.fill, h.size);
    for (const Held& h : held)
        for (uint64_t i = 0; i < h.size; i++) ASSERT_EQ(h.block[i], h.fill) << "block of " << h.size << " at " << i;
}

TEST_F(HostReuse, ReusedBlocksAreWholeAndCountAsFreed) {
    const host::MemoryAccount start = host::Account();
    for (int round = 0; round < 3; round++) {
        SCOPED_TRACE(round);
        std::vector<Held> held;
        uint64_t bytes = 0;
        // Each round takes the sizes in another order, so that freed blocks come back for other
        // requests of their class.
        for (size_t n = 0; n < 4 * std::size(kSizes); n++) {
            const uint64_t size = kSizes[(n * (2 * round + 1) + round) % std::size(kSizes)];
            auto* block = static_cast<uint8_t*>(svc::MemAlloc(size));
            ASSERT_NE(block, nullptr) << size;
            held.push_back({block, size, static_cast<uint8_t>(n * 7 + 1)});
            bytes += size;
        }
        EXPECT_EQ(host::Account().liveBlocks, start.liveBlocks + held.size());
        EXPECT_EQ(host::Account().liveBytes, start.liveBytes + bytes);
        FillAndCheck(held);
        for (const Held& h : held) svc::MemFree(h.block);
        EXPECT_EQ(host::Account().liveBlocks, start.liveBlocks);
        EXPECT_EQ(host::Account().liveBytes, start.liveBytes);
    }
}

// Pools destroyed and created again get their blocks back: two live pools never share memory,
// and their bytes leave the account when they are destroyed.
TEST_F(HostReuse, PoolsCreatedAgainNeverShareBlocks) {
    const host::MemoryAccount start = host::Account();
    for (int round = 0; round < 3; round++) {
        SCOPED_TRACE(round);
        void* pools[2] = {};
        std::vector<Held> held;
        for (void*& pool : pools) ASSERT_EQ(svc::PoolCreate(round == 2 ? 65536 : 4096, 0, &pool), RES_OK);
        for (uint32_t n = 0; n < 200; n++) {
            const uint32_t size = static_cast<uint32_t>(kSizes[n % 13] + n % 5);
            auto* p = static_cast<uint8_t*>(svc::PoolAlloc(pools[n % 2], size));
            ASSERT_NE(p, nullptr) << size;
            held.push_back({p, size, static_cast<uint8_t>(n + 1)});
        }
        ASSERT_NE(svc::PoolAlloc(pools[0], 70000), nullptr);   // a block of its own
        FillAndCheck(held);
        EXPECT_EQ(host::Account().livePools, start.livePools + 2);
        for (void* pool : pools) svc::PoolDestroy(pool);
        EXPECT_EQ(host::Account().livePools, start.livePools);
        EXPECT_EQ(host::Account().poolBytes, start.poolBytes);
    }
}

// Threads that end one after another take over the slot of the one before; what each left
// behind (and what it freed of another thread's) stays counted exactly.
TEST_F(HostReuse, ThreadsEndingInTurnLeaveTheAccountExact) {
    const host::MemoryAccount start = host::Account();
    std::vector<void*> handedOver;
    for (int t = 0; t < 6; t++) {
        std::thread worker([&handedOver, t] {
            for (void* block : handedOver) svc::MemFree(block);
            handedOver.clear();
            for (int i = 0; i < 300; i++) {
                void* pool = nullptr;
                void* list = nullptr;
                void* block = svc::MemAlloc(kSizes[(i + t) % std::size(kSizes)]);
                ASSERT_NE(block, nullptr);
                ASSERT_EQ(svc::PoolCreate(4096, 0, &pool), RES_OK);
                ASSERT_EQ(svc::ListCreate(&list), RES_OK);
                for (int k = 0; k < i % 40; k++) {
                    ASSERT_NE(svc::PoolAlloc(pool, 8u + static_cast<uint32_t>(k * 13)), nullptr);
                    ASSERT_EQ(svc::ListAppend(list, block), RES_OK);
                }
                svc::ListDestroy(list, 0);
                svc::PoolDestroy(pool);
                if (i % 3 == 0)
                    handedOver.push_back(block);
                else
                    svc::MemFree(block);
            }
        });
        worker.join();
        const host::MemoryAccount now = host::Account();
        EXPECT_EQ(now.liveBlocks, start.liveBlocks + handedOver.size());
        EXPECT_EQ(now.livePools, start.livePools);
        EXPECT_EQ(now.poolBytes, start.poolBytes);
        EXPECT_EQ(now.liveLists, start.liveLists);
    }
    for (void* block : handedOver) svc::MemFree(block);
    EXPECT_EQ(host::Account().liveBlocks, start.liveBlocks);
    EXPECT_EQ(host::Account().liveBytes, start.liveBytes);
}

}  // namespace
