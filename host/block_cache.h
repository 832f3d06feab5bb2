// The blocks behind every allocation of the host (MemAlloc blocks, pool headers and blocks, list
// headers and arrays): a cache of freed blocks per thread in front of where blocks come from.
// Internal to the host's allocation units (allocation.cpp, pools.cpp, lists.cpp).
//
// Each thread keeps the blocks it frees of the common sizes for its next allocations and gives
// them back when it ends (where to, see below). It keeps up to kCacheLimit bytes of them, or
// more, up to kCacheGrowth, when the thread has had more out at once: a thread that normalizes a
// large script (all of its statements live until the script is freed) then takes the same blocks
// again for the next one instead of going through the slow paths and fresh pages, and never
// holds more than it once used itself. Small blocks go by size class: multiples of 16 up to
// 128 bytes, then 2^k + 16 (a pool block of 2^k bytes with its header) up to 4096 + 16. Larger
// blocks up to kLargeMax (reader buffers, big pool blocks) are kept in a few entries matched by
// exact size. A block is always allocated with its class's full size, so any thread may cache
// it. AddressSanitizer builds allocate every block exactly and cache nothing, so that every use
// after free and every overrun stays visible.
//
// Small blocks do not come from the C library: each thread cuts them one after the other from
// a run of memory mapped from the system (kRunSize at a time), with no header of their own, and
// a small block is never given to the C library. One that a full cache cannot keep, and the
// cache of a thread that ends, go to the depot of their class, shared by all threads, from which
// a thread takes blocks before it cuts new ones. (The C library's heap put 16 bytes beside
// every block: a tenth of a short statement's tree.) The memory of small blocks stays with the
// process.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace host::detail {

#if defined(__SANITIZE_ADDRESS__)
#define HOST_BLOCK_CACHE 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HOST_BLOCK_CACHE 0
#endif
#endif
#ifndef HOST_BLOCK_CACHE
#define HOST_BLOCK_CACHE 1
#endif
constexpr bool kBlockCache = HOST_BLOCK_CACHE != 0;
constexpr size_t kCacheLine = 64;
constexpr int kSmallClasses = 14;   // 16, 32, ..., 128, then 144, 272, ..., 4112
constexpr size_t kSmallMax = 4096 + 16;
constexpr int kLargeEntries = 8;
constexpr size_t kLargeMax = 256 * 1024;
constexpr size_t kCacheLimit = 4 * 1024 * 1024;
constexpr size_t kCacheGrowth = 64 * 1024 * 1024;
constexpr size_t kRunSize = 4 * 1024 * 1024;   // small blocks are cut from runs of this size

struct BlockCache {
    void* small[kSmallClasses] = {};   // each list linked through the blocks' first word
    void* pages = nullptr;             // page blocks of the chunks (allocation.cpp), linked alike
    void* large[kLargeEntries] = {};
    size_t largeSize[kLargeEntries] = {};
    uint32_t largeVictim = 0;          // the large entry replaced next when all are taken
    size_t bytes = 0;                  // small and large blocks held in the cache
    size_t pageBytes = 0;              // page blocks held in the cache (at most kCacheLimit)
    size_t out = 0;                    // taken through the cache less given back to it (>= 0)
    size_t limit = kCacheLimit;        // for `bytes`: the highest `out`, within kCacheGrowth
    uint8_t* run = nullptr;            // the rest of the run small blocks are cut from
    uint8_t* runEnd = nullptr;
    uint8_t* poolRun = nullptr;        // the rest of the run pool regions are cut from (pools.cpp)
    uint8_t* poolRunEnd = nullptr;
};

// The size a block of `size` bytes is allocated with, and its small class (-1: none).
struct BlockClass {
    size_t size;
    int index;
};
constexpr BlockClass ClassOf(size_t size) {
    if (!kBlockCache) return {size, -1};
    if (size <= 128) {
        const size_t units = size <= 16 ? 1 : (size + 15) >> 4;
        return {units << 4, static_cast<int>(units) - 1};
    }
    if (size <= kSmallMax) {
        const int k = std::bit_width(size - 17);   // 2^k >= size - 16
        return {(size_t{1} << k) + 16, k + 1};
    }
    return {size, -1};
}

// A small block of class `cls` when the cache has none (or there is no cache): from the class's
// depot, else cut from the run (allocation.cpp). Null when the system has no memory.
void* TakeSmallBlock(BlockCache* cache, BlockClass cls);
// A small block the cache cannot keep, to its class's depot.
void GiveSmallBlock(void* block, BlockClass cls);

// Pool regions (pools.cpp): `size` bytes (a multiple of 16, at most kSmallMax) cut from the
// cache's pool run, which holds nothing but pool regions, so that the region cut last can grow
// in place; null without memory. ExtendPoolRegion grows the region that ends at `end` by `grow`
// bytes (a multiple of 16) when it is the one cut last and the run has the room, else false.
// GivePoolRegion gives a region of `size` bytes back as small blocks of the classes it splits
// into.
void* CutPoolRegion(BlockCache* cache, size_t size);
bool ExtendPoolRegion(BlockCache* cache, const void* end, size_t grow);
void GivePoolRegion(BlockCache* cache, void* region, size_t size);

// Allocates a block of at least `size` bytes (null when there is no memory), from the cache
// when one is given and holds one. Inline, so that a caller whose size is known takes its class's
// block in place.
inline void* TakeBlock(BlockCache* cache, size_t size) {
    const BlockClass cls = ClassOf(size);
    if (cache != nullptr) {
        cache->out += cls.size;
        if (cache->out > cache->limit) cache->limit = std::min(cache->out, kCacheGrowth);
        if (cls.index >= 0) {
            void* block = cache->small[cls.index];
            if (block != nullptr) {
                std::memcpy(&cache->small[cls.index], block, sizeof(void*));
                cache->bytes -= cls.size;
                return block;
            }
            return TakeSmallBlock(cache, cls);
        } else if (size <= kLargeMax) {
            for (int i = 0; i < kLargeEntries; i++) {
                if (cache->large[i] != nullptr && cache->largeSize[i] == size) {
                    void* block = cache->large[i];
                    cache->large[i] = nullptr;
                    cache->bytes -= size;
                    return block;
                }
            }
        }
    }
    if (cls.index >= 0) return TakeSmallBlock(nullptr, cls);
    return std::malloc(cls.size);
}

// Gives back a block that TakeBlock returned for `size` bytes: to the cache when one is given
// and has room, else to its class's depot (small blocks) or the C library.
inline void GiveBlock(BlockCache* cache, void* block, size_t size) {
    const BlockClass cls = ClassOf(size);
    if (cache != nullptr) cache->out = cache->out > cls.size ? cache->out - cls.size : 0;
    if (cache != nullptr && cache->bytes + cls.size <= cache->limit) {
        if (cls.index >= 0) {
            std::memcpy(block, &cache->small[cls.index], sizeof(void*));
            cache->small[cls.index] = block;
            cache->bytes += cls.size;
            return;
        }
        if (size <= kLargeMax) {
            int entry = -1;
            for (int i = 0; i < kLargeEntries && entry < 0; i++)
                if (cache->large[i] == nullptr) entry = i;
            if (entry < 0) {
                entry = static_cast<int>(cache->largeVictim++ % kLargeEntries);
                std::free(cache->large[entry]);
                cache->bytes -= cache->largeSize[entry];
            }
            cache->large[entry] = block;
            cache->largeSize[entry] = size;
            cache->bytes += size;
            return;
        }
    }
    if (cls.index >= 0) {
        GiveSmallBlock(block, cls);
        return;
    }
    std::free(block);
}

// Gives every block of the cache back (a thread's cache when the thread ends).
void EmptyCache(BlockCache* cache);

}  // namespace host::detail
