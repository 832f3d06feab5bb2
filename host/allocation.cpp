// The host's memory blocks: the threads' block caches (block_cache.h), the runs and depots that
// small blocks come from, the chunks that page-sized blocks come from, and MemAlloc / MemFree,
// which count every block in the account.
#include <atomic>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "host/account.h"
#include "host/account_internal.h"
#include "host/allocation.h"
#include "host/block_cache.h"
#include "host/framework.h"
#include "host/platform.h"

namespace host {
namespace detail {

// ---- block cache ---------------------------------------------------------------------------------
// Every size gets a block at least as large, and every size of a class the class's one size.
constexpr bool ClassesAreSound() {
    size_t classSize[kSmallClasses] = {};
    for (size_t size = 1; size <= kSmallMax + 1; size++) {
        const BlockClass cls = ClassOf(size);
        if (cls.size < size || cls.index >= kSmallClasses) return false;
        if (cls.index < 0) continue;
        if (classSize[cls.index] == 0) classSize[cls.index] = cls.size;
        if (classSize[cls.index] != cls.size || ClassOf(cls.size).index != cls.index) return false;
    }
    return true;
}
static_assert(ClassesAreSound());

// ---- small blocks -------------------------------------------------------------------------------
namespace {

// Each class's blocks that no cache keeps, linked through their first word.
struct alignas(kCacheLine) Depot {
    std::mutex mutex;
    void* head = nullptr;
};
Depot g_depots[kSmallClasses];
// The run of the calls that have no cache (a thread whose slot has gone, or none could be had).
struct alignas(kCacheLine) SharedRun {
    std::mutex mutex;
    uint8_t* run = nullptr;
    uint8_t* runEnd = nullptr;
};
SharedRun g_sharedRun;
constexpr int kDepotBatch = 32;   // blocks a cache takes from a depot at once

// A block of `size` bytes cut from [*run, *runEnd), which is replaced by a fresh run when it
// has too little left (the rest, less than one block, stays unused). Null without memory.
void* CutBlock(uint8_t** run, uint8_t** runEnd, size_t size) {
    if (static_cast<size_t>(*runEnd - *run) < size) {
        auto* fresh = static_cast<uint8_t*>(platform::MapMemory(kRunSize));
        if (fresh == nullptr) return nullptr;
        *run = fresh;
        *runEnd = fresh + kRunSize;
    }
    void* block = *run;
    *run += size;
    return block;
}

}  // namespace

void* TakeSmallBlock(BlockCache* cache, BlockClass cls) {
    // The depot first: a batch of its blocks, the first for the caller and the rest for the cache.
    Depot& depot = g_depots[cls.index];
    const int want = cache != nullptr ? kDepotBatch : 1;
    void* first = nullptr;
    void* last = nullptr;
    int count = 0;
    {
        std::lock_guard<std::mutex> guard(depot.mutex);
        for (void* block = depot.head; block != nullptr && count < want; ++count) {
            last = block;
            std::memcpy(&block, block, sizeof(void*));
        }
        if (count > 0) {
            first = depot.head;
            std::memcpy(&depot.head, last, sizeof(void*));   // what follows the batch stays
        }
    }
    if (first != nullptr) {
        if (count > 1) {   // the second to the last go in front of the cache's list
            std::memcpy(last, &cache->small[cls.index], sizeof(void*));
            std::memcpy(&cache->small[cls.index], first, sizeof(void*));
            cache->bytes += static_cast<size_t>(count - 1) * cls.size;
        }
        return first;
    }
    if (cache != nullptr) return CutBlock(&cache->run, &cache->runEnd, cls.size);
    std::lock_guard<std::mutex> guard(g_sharedRun.mutex);
    return CutBlock(&g_sharedRun.run, &g_sharedRun.runEnd, cls.size);
}

void* CutPoolRegion(BlockCache* cache, size_t size) {
    void* region = CutBlock(&cache->poolRun, &cache->poolRunEnd, size);
    if (region != nullptr) cache->out += size;
    return region;
}

bool ExtendPoolRegion(BlockCache* cache, const void* end, size_t grow) {
    if (end != cache->poolRun || static_cast<size_t>(cache->poolRunEnd - cache->poolRun) < grow) return false;
    cache->poolRun += grow;
    cache->out += grow;
    return true;
}

void GivePoolRegion(BlockCache* cache, void* region, size_t size) {
    auto* at = static_cast<uint8_t*>(region);
    while (size >= 16) {
        // The largest class that fits what is left: 2^k + 16, else a multiple of 16 up to 128.
        size_t piece = size >= kSmallMax ? kSmallMax : size;
        if (piece > 128) {
            const size_t power = std::bit_floor(piece - 16);
            piece = power >= 128 ? power + 16 : 128;
        }
        GiveBlock(cache, at, piece);
        at += piece;
        size -= piece;
    }
}

void GiveSmallBlock(void* block, BlockClass cls) {
    Depot& depot = g_depots[cls.index];
    std::lock_guard<std::mutex> guard(depot.mutex);
    std::memcpy(block, &depot.head, sizeof(void*));
    depot.head = block;
}

namespace {

// MemAlloc and MemFree reach the cache through these out-of-line copies, which keeps their own
// code short for their common paths (a page block, a small block of the caller's cache).
[[gnu::noinline]] void* TakeAnyBlock(BlockCache* cache, size_t size) { return TakeBlock(cache, size); }
[[gnu::noinline]] void GiveAnyBlock(BlockCache* cache, void* block, size_t size) { GiveBlock(cache, block, size); }

// ---- page chunks ---------------------------------------------------------------------------------
// MemAlloc blocks of the page class (61441 to 65536 bytes: a memory file's page of 64 KiB above
// all) come from chunks of kChunkSize bytes that the host maps from the system aligned to their
// size, asking for huge pages: a file written afresh then costs one page fault per chunk instead
// of one per small page. A chunk starts with its header, then kChunkBlocks blocks of kPageBlock
// bytes, handed out first from its free list, then in address order from those never handed
// out. The chunks with blocks to give are linked in g_chunks.open; a chunk whose blocks are all
// back is kept as the one spare or given back to the system. The headers and the lists change
// only under g_chunks.mutex; threads take and return blocks in batches through their caches.
// A page block is marked in the second half of its prefix (kChunkTag) so that RawFree tells it
// from a page block of the C library, which is used when no chunk can be mapped. The class is
// no wider than a small page, so that no block wastes more than that.
constexpr bool kPageChunks = kBlockCache;
constexpr size_t kChunkSize = size_t{2} << 20;
constexpr uint64_t kPageMax = 65536;
constexpr uint64_t kPageMin = kPageMax - 4096 + 1;   // the smallest MemAlloc size of the class
constexpr size_t kPageBlock = kPageMax + 16;
constexpr uint64_t kChunkTag = 0x4b4e554843474150;   // "PAGCHUNK"
constexpr uint64_t kHeapTag = 0;
constexpr int kPageBatch = 8;   // blocks moved between the chunks and a thread's cache at once
static_assert(kPageBatch * kPageBlock <= kCacheLimit && kPageMin + 16 > kSmallMax && kPageBlock <= kLargeMax);

struct Chunk {
    void* free;        // blocks given back, linked through their first word
    Chunk* prev;       // in g_chunks.open while the chunk has blocks to give
    Chunk* next;
    uint32_t used;     // blocks out (with callers or in threads' caches)
    uint32_t carved;   // blocks handed out at least once; the rest follow in address order
};
constexpr size_t kChunkHeader = 32;
static_assert(sizeof(Chunk) <= kChunkHeader && kChunkHeader % 16 == 0 && kPageBlock % 16 == 0);
constexpr uint32_t kChunkBlocks = static_cast<uint32_t>((kChunkSize - kChunkHeader) / kPageBlock);
static_assert(kChunkBlocks == 31);

struct alignas(kCacheLine) ChunkHeap {
    std::mutex mutex;
    Chunk* open = nullptr;
    Chunk* spare = nullptr;
    uint64_t mapped = 0;      // chunks mapped, the spare included
    uint64_t blocksOut = 0;   // blocks out of all chunks
};
ChunkHeap g_chunks;
std::atomic<bool> g_refuseChunks{false};   // tests: as if no chunk could be mapped

inline bool InPageClass(uint64_t size) { return kPageChunks && size - kPageMin <= kPageMax - kPageMin; }

inline Chunk* ChunkOf(void* block) {
    return reinterpret_cast<Chunk*>(reinterpret_cast<uintptr_t>(block) & ~(uintptr_t{kChunkSize} - 1));
}

void LinkOpen(Chunk* chunk) {
    chunk->prev = nullptr;
    chunk->next = g_chunks.open;
    if (g_chunks.open != nullptr) g_chunks.open->prev = chunk;
    g_chunks.open = chunk;
}

void UnlinkOpen(Chunk* chunk) {
    if (chunk->prev != nullptr) chunk->prev->next = chunk->next;
    else g_chunks.open = chunk->next;
    if (chunk->next != nullptr) chunk->next->prev = chunk->prev;
}

void ResetChunk(Chunk* chunk) {
    chunk->free = nullptr;
    chunk->used = 0;
    chunk->carved = 0;
}

// Takes up to `want` blocks (at least one unless no chunk can be mapped) under one hold of the
// lock, into blocks[], and returns how many. A new chunk is mapped and first touched outside
// the lock; when another thread opened one meanwhile, the new one becomes the spare (or goes).
int TakeFromChunks(void** blocks, int want) {
    Chunk* fresh = nullptr;
    for (;;) {
        Chunk* surplus = nullptr;
        int taken = 0;
        {
            std::lock_guard<std::mutex> guard(g_chunks.mutex);
            if (fresh != nullptr) {
                if (g_chunks.open == nullptr) {
                    LinkOpen(fresh);
                    g_chunks.mapped++;
                } else if (g_chunks.spare == nullptr) {
                    g_chunks.spare = fresh;
                    g_chunks.mapped++;
                } else {
                    surplus = fresh;
                }
            }
            if (g_chunks.open == nullptr && g_chunks.spare != nullptr) {
                LinkOpen(g_chunks.spare);
                g_chunks.spare = nullptr;
            }
            while (taken < want && g_chunks.open != nullptr) {
                Chunk* chunk = g_chunks.open;
                void* block = chunk->free;
                if (block != nullptr) {
                    std::memcpy(&chunk->free, block, sizeof(void*));
                } else {
                    block = reinterpret_cast<uint8_t*>(chunk) + kChunkHeader + size_t{chunk->carved} * kPageBlock;
                    chunk->carved++;
                }
                blocks[taken++] = block;
                if (++chunk->used == kChunkBlocks) UnlinkOpen(chunk);   // full
            }
            g_chunks.blocksOut += static_cast<uint64_t>(taken);
        }
        if (surplus != nullptr) platform::ReleaseChunk(surplus, kChunkSize);
        if (taken > 0) return taken;
        if (g_refuseChunks.load(std::memory_order_relaxed)) return 0;
        fresh = static_cast<Chunk*>(platform::MapChunk(kChunkSize));
        if (fresh == nullptr) return 0;
        ResetChunk(fresh);
    }
}

// Gives blocks back to their chunks under one hold of the lock; chunks left empty beyond the
// spare go back to the system after it.
void GiveToChunks(void* const* blocks, int count) {
    Chunk* release[kPageBatch];   // each block can leave at most one chunk empty
    int releasing = 0;
    {
        std::lock_guard<std::mutex> guard(g_chunks.mutex);
        for (int i = 0; i < count; i++) {
            void* block = blocks[i];
            Chunk* chunk = ChunkOf(block);
            if (chunk->used == kChunkBlocks) LinkOpen(chunk);   // was full
            std::memcpy(block, &chunk->free, sizeof(void*));
            chunk->free = block;
            if (--chunk->used != 0) continue;
            UnlinkOpen(chunk);
            ResetChunk(chunk);
            if (g_chunks.spare == nullptr) {
                g_chunks.spare = chunk;
            } else {
                g_chunks.mapped--;
                release[releasing++] = chunk;
            }
        }
        g_chunks.blocksOut -= static_cast<uint64_t>(count);
    }
    for (int i = 0; i < releasing; i++) platform::ReleaseChunk(release[i], kChunkSize);
}

// A page block for RawAlloc, from the cache, else from the chunks (a batch of them when the
// cache has room for it), else from the C library. Its prefix's tag tells RawFree which.
uint8_t* TakePage(BlockCache* cache) {
    void* block;
    uint64_t tag = kChunkTag;
    if (cache != nullptr && cache->pages != nullptr) {
        block = cache->pages;
        std::memcpy(&cache->pages, block, sizeof(void*));
        cache->pageBytes -= kPageBlock;
    } else {
        void* blocks[kPageBatch];
        const int want = cache != nullptr && cache->pageBytes + kPageBatch * kPageBlock <= kCacheLimit ? kPageBatch : 1;
        const int taken = TakeFromChunks(blocks, want);
        if (taken > 0) {
            block = blocks[0];
            for (int i = 1; i < taken; i++) {
                std::memcpy(blocks[i], &cache->pages, sizeof(void*));
                cache->pages = blocks[i];
            }
            if (taken > 1) cache->pageBytes += static_cast<size_t>(taken - 1) * kPageBlock;
        } else {
            block = TakeAnyBlock(cache, kPageBlock);
            if (block == nullptr) return nullptr;
            tag = kHeapTag;
        }
    }
    std::memcpy(static_cast<uint8_t*>(block) + 8, &tag, sizeof tag);
    return static_cast<uint8_t*>(block);
}

// Gives back a block that TakePage returned: a chunk's to the cache when it has room, else to
// its chunk together with a batch of the cache's others.
void GivePage(BlockCache* cache, uint8_t* base) {
    uint64_t tag;
    std::memcpy(&tag, base + 8, sizeof tag);
    if (tag != kChunkTag) {
        GiveAnyBlock(cache, base, kPageBlock);
        return;
    }
    if (cache != nullptr && cache->pageBytes + kPageBlock <= kCacheLimit) {
        std::memcpy(base, &cache->pages, sizeof(void*));
        cache->pages = base;
        cache->pageBytes += kPageBlock;
        return;
    }
    void* blocks[kPageBatch];
    int count = 0;
    blocks[count++] = base;
    while (cache != nullptr && cache->pages != nullptr && count < kPageBatch) {
        void* block = cache->pages;
        std::memcpy(&cache->pages, block, sizeof(void*));
        cache->pageBytes -= kPageBlock;
        blocks[count++] = block;
    }
    GiveToChunks(blocks, count);
}

// ---- memory blocks -------------------------------------------------------------------------------
// Each block carries its size in a 16-byte prefix so that the account knows what MemFree returns;
// a block of the page class also carries there the tag that tells a chunk's block (TakePage).
constexpr size_t kBlockPrefix = 16;

void* RawAlloc(uint64_t size) {
    if (size > UINT64_MAX - kBlockPrefix || size > SIZE_MAX - kBlockPrefix) return nullptr;
    ThreadAccount* slot = Slot();
    auto* base = InPageClass(size) ? TakePage(CacheOf(slot))
                                   : static_cast<uint8_t*>(TakeAnyBlock(CacheOf(slot), size + kBlockPrefix));
    if (base == nullptr) return nullptr;
    std::memcpy(base, &size, sizeof size);
    Count(slot, &ThreadAccount::blocks, 1);
    Count(slot, &ThreadAccount::bytes, static_cast<int64_t>(size));
    ChangeHeld(slot, static_cast<int64_t>(size));
    return base + kBlockPrefix;
}

void RawFree(void* block) {
    if (block == nullptr) return;
    uint8_t* base = static_cast<uint8_t*>(block) - kBlockPrefix;
    uint64_t size;
    std::memcpy(&size, base, sizeof size);
    ThreadAccount* slot = Slot();
    Count(slot, &ThreadAccount::blocks, -1);
    Count(slot, &ThreadAccount::bytes, -static_cast<int64_t>(size));
    ChangeHeld(slot, -static_cast<int64_t>(size));
    if (InPageClass(size))
        GivePage(CacheOf(slot), base);
    else
        GiveAnyBlock(CacheOf(slot), base, size + kBlockPrefix);
}

}  // namespace

void EmptyCache(BlockCache* cache) {
    while (cache->pages != nullptr) {
        void* blocks[kPageBatch];
        int count = 0;
        while (cache->pages != nullptr && count < kPageBatch) {
            void* block = cache->pages;
            std::memcpy(&cache->pages, block, sizeof(void*));
            blocks[count++] = block;
        }
        GiveToChunks(blocks, count);
    }
    // Small blocks go to their depots a whole list at a time; the run stays for the slot's next
    // thread.
    for (int i = 0; i < kSmallClasses; i++) {
        void* head = cache->small[i];
        if (head == nullptr) continue;
        void* tail = head;
        for (void* next; std::memcpy(&next, tail, sizeof(void*)), next != nullptr;) tail = next;
        Depot& depot = g_depots[i];
        std::lock_guard<std::mutex> guard(depot.mutex);
        std::memcpy(tail, &depot.head, sizeof(void*));
        depot.head = head;
        cache->small[i] = nullptr;
    }
    for (void*& block : cache->large) {
        std::free(block);
        block = nullptr;
    }
    // The slot's next thread starts as a new one.
    cache->bytes = 0;
    cache->pageBytes = 0;
    cache->out = 0;
    cache->limit = kCacheLimit;
}

PageChunkCounts PageChunks() {
    std::lock_guard<std::mutex> guard(g_chunks.mutex);
    return PageChunkCounts{kPageChunks, g_chunks.mapped, g_chunks.spare != nullptr ? 1u : 0u, g_chunks.blocksOut};
}

bool IsChunkBlock(const void* block) {
    if (block == nullptr) return false;
    const auto* base = static_cast<const uint8_t*>(block) - kBlockPrefix;
    uint64_t size, tag;
    std::memcpy(&size, base, sizeof size);
    std::memcpy(&tag, base + 8, sizeof tag);
    return InPageClass(size) && tag == kChunkTag;
}

void RefuseNewChunks(bool refuse) { g_refuseChunks.store(refuse); }

}  // namespace detail

namespace svc {

using namespace detail;

void* MemAlloc(uint64_t size) {
    if (InjectFailure(FAULT_MEM_ALLOC)) return nullptr;
    return RawAlloc(size);
}

void MemFree(void* block) {
    if (block == nullptr) return;
    // A volume whose open failed is given back with MemFree alone; the framework then drops
    // what it knew of it. Only blocks large enough to hold a volume header can be one.
    uint64_t size;
    std::memcpy(&size, static_cast<uint8_t*>(block) - kBlockPrefix, sizeof size);
    if (size >= FS_VOLUME_PART_OFFSET + FS_VOLUME_PART_SIZE) detail::ForgetFreedBlock(block);
    RawFree(block);
}

void* MemSet(void* dest, int32_t byte, uint64_t count) { return count ? std::memset(dest, byte, count) : dest; }
void* MemCopy(void* dest, const void* src, uint64_t count) { return count ? std::memcpy(dest, src, count) : dest; }
void* MemMove(void* dest, const void* src, uint64_t count) { return count ? std::memmove(dest, src, count) : dest; }

}  // namespace svc
}  // namespace host
