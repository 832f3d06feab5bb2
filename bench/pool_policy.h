// Candidate pool policies for the host, tried out by the memory benchmark without touching the
// host: installed in the module's PoolCreate / PoolAlloc / PoolDestroy slots for one measurement,
// with a byte count of their own. They are the host's arena (host/pool_arena.h: the same block
// header, rounding and placement of requests) with blocks from malloc, a first regular block of
// `first` bytes, and either the host's doubling up to the pool's block size or, with doubling
// off, the block size from the second block on (the policy before the doubling). Doubling from
// 64 is the host's own policy and gives the host's figures.
#pragma once

#include <cstdlib>

#include "host/host.h"
#include "host/pool_arena.h"
#include "module/module.h"

namespace bench {

struct GrowingPool {
    using Block = host::arena::PoolBlock;
    using Pool = host::arena::Pool;

    static inline uint32_t first = 256;
    static inline bool doubling = true;  // false: the block size from the second block on
    static inline uint64_t bytes = 0;   // bytes of live blocks (header included)
    static inline uint64_t peak = 0;    // peak of bytes + the host's live bytes, see NotePeak
    static inline MemAllocFn hostMemAlloc = nullptr;

    static void NotePeak() {
        uint64_t now = bytes + host::Account().liveBytes;
        if (now > peak) peak = now;
    }
    static Block* NewBlock(uint32_t capacity, bool /*first*/) {
        auto* b = static_cast<Block*>(std::malloc(sizeof(Block) + capacity));
        if (b == nullptr) return nullptr;
        b->next = nullptr;
        b->capacity = capacity;
        b->used = 0;
        bytes += sizeof(Block) + capacity;
        NotePeak();
        return b;
    }
    static uint32_t Grow(const Pool* p) { return doubling ? host::arena::DoubledSize(p) : p->blockSize; }
    static void* Refill(Pool* p, uint64_t need) { return host::arena::AllocInNewBlock(p, need, NewBlock, Grow); }

    static res Create(uint32_t blockSize, uint32_t, void** out) {
        auto* p = static_cast<Pool*>(std::malloc(sizeof(Pool)));
        if (p == nullptr) return RES_NO_MEMORY;
        host::arena::StartPool(p, blockSize, first);
        *out = p;
        return RES_OK;
    }
    static void Destroy(void* handle) {
        auto* p = static_cast<Pool*>(handle);
        if (p == nullptr) return;
        host::arena::ReleaseBlocks(p, [](Block* b, size_t blockBytes) {
            bytes -= blockBytes;
            std::free(b);
        });
        std::free(p);
    }
    static void* Alloc(void* handle, uint32_t size) {
        auto* p = static_cast<Pool*>(handle);
        if (p == nullptr) return nullptr;
        return host::arena::Alloc(p, size, Refill);
    }
    // MemAlloc blocks can also raise the peak; the host's own allocator is called first.
    static void* MemAllocAndNote(uint64_t size) {
        void* block = hostMemAlloc(size);
        NotePeak();
        return block;
    }
};

// Installs the candidate policy in the module's slots for its lifetime.
class ScopedGrowingPool {
public:
    ScopedGrowingPool(uint32_t first, bool doubling)
        : create_(PoolCreate), destroy_(PoolDestroy), alloc_(PoolAlloc), memAlloc_(MemAlloc) {
        GrowingPool::first = first;
        GrowingPool::doubling = doubling;
        GrowingPool::bytes = 0;
        GrowingPool::hostMemAlloc = MemAlloc;
        PoolCreate = &GrowingPool::Create;
        PoolDestroy = &GrowingPool::Destroy;
        PoolAlloc = &GrowingPool::Alloc;
        MemAlloc = &GrowingPool::MemAllocAndNote;
    }
    ~ScopedGrowingPool() {
        PoolCreate = create_;
        PoolDestroy = destroy_;
        PoolAlloc = alloc_;
        MemAlloc = memAlloc_;
    }
    // Starts a measurement: the peak restarts from what is held now.
    static void ResetPeak() {
        GrowingPool::peak = 0;
        GrowingPool::NotePeak();
    }
    static uint64_t Held() { return GrowingPool::bytes + host::Account().liveBytes; }
    static uint64_t Peak() { return GrowingPool::peak; }

private:
    PoolCreateFn create_;
    PoolDestroyFn destroy_;
    PoolAllocFn alloc_;
    MemAllocFn memAlloc_;
};

}  // namespace bench
