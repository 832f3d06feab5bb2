// A candidate pool policy for the host, tried out by the memory benchmark without touching the
// host: it is installed in the module's PoolCreate / PoolAlloc / PoolDestroy slots for one
// measurement and keeps its own byte count. Blocks grow geometrically: the first holds
// `first` bytes and each further block doubles the previous one until the block size the pool
// was created with is reached; a request larger than that gets a block of its own. With
// doubling off it reproduces the host's present policy, which checks the experiment's count
// against the host's account. Every block
// carries the same 16-byte header as the host's pool blocks, so the counts compare.
#pragma once

#include <atomic>
#include <cstdlib>

#include "host/host.h"
#include "module/module.h"

namespace bench {

struct GrowingPool {
    struct Block {
        Block* next;
        uint32_t capacity;
        uint32_t used;
        alignas(8) uint8_t data[];
    };
    Block* head;
    uint32_t blockSize;
    uint32_t nextSize;

    static inline uint32_t first = 256;
    static inline bool doubling = true;  // false: the host's present policy (first, then blockSize)
    static inline uint64_t bytes = 0;   // bytes of live blocks (header included)
    static inline uint64_t peak = 0;    // peak of bytes + the host's live bytes, see NotePeak
    static inline MemAllocFn hostMemAlloc = nullptr;

    static void NotePeak() {
        uint64_t now = bytes + host::Account().liveBytes;
        if (now > peak) peak = now;
    }
    static Block* NewBlock(uint32_t capacity) {
        auto* b = static_cast<Block*>(std::malloc(sizeof(Block) + capacity));
        if (b == nullptr) return nullptr;
        b->next = nullptr;
        b->capacity = capacity;
        b->used = 0;
        bytes += sizeof(Block) + capacity;
        NotePeak();
        return b;
    }
    static res Create(uint32_t blockSize, uint32_t, void** out) {
        auto* p = static_cast<GrowingPool*>(std::malloc(sizeof(GrowingPool)));
        if (p == nullptr) return RES_NO_MEMORY;
        p->head = nullptr;
        p->blockSize = blockSize < first ? first : blockSize;
        p->nextSize = first;
        *out = p;
        return RES_OK;
    }
    static void Destroy(void* handle) {
        auto* p = static_cast<GrowingPool*>(handle);
        if (p == nullptr) return;
        for (Block* b = p->head; b != nullptr;) {
            Block* n = b->next;
            bytes -= sizeof(Block) + b->capacity;
            std::free(b);
            b = n;
        }
        std::free(p);
    }
    static void* Alloc(void* handle, uint32_t size) {
        auto* p = static_cast<GrowingPool*>(handle);
        if (p == nullptr) return nullptr;
        uint64_t need = (static_cast<uint64_t>(size) + 7) & ~uint64_t{7};
        if (need == 0) need = 8;
        if (need > UINT32_MAX - sizeof(Block)) return nullptr;
        Block* b = p->head;
        if (b == nullptr || b->capacity - b->used < need) {
            if (b != nullptr && need > p->blockSize) {
                // Oversized: a block of its own behind the current one, which stays open.
                Block* own = NewBlock(static_cast<uint32_t>(need));
                if (own == nullptr) return nullptr;
                own->next = b->next;
                b->next = own;
                own->used = static_cast<uint32_t>(need);
                return own->data;
            }
            uint64_t capacity = p->nextSize;
            if (need > capacity) capacity = need;
            Block* fresh = NewBlock(static_cast<uint32_t>(capacity));
            if (fresh == nullptr) return nullptr;
            p->nextSize = (!doubling || p->nextSize * 2 > p->blockSize) ? p->blockSize : p->nextSize * 2;
            fresh->next = b;
            p->head = fresh;
            b = fresh;
        }
        void* out = b->data + b->used;
        b->used += static_cast<uint32_t>(need);
        return out;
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
