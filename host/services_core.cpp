// The host's memory, pool, text, lock, log and list services, with the account of what the
// module holds and the fault-injection switch that tests use to walk every failure path.
#include <atomic>
#include <bit>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>

#include "host/host.h"
#include "host/platform.h"
#include "host/services.h"

namespace host {
namespace {

// ---- account ---------------------------------------------------------------------------------
// Every thread counts what it allocates and frees in a slot of its own, on a cache line of its
// own, so that workers allocating at once never write a shared line; Account() folds the slots.
// A thread's counts may go negative (it can free what another thread allocated); only the sum
// means anything. When a thread ends, its slot (with its counts) waits for the next thread.
//
// The peak needs the sum of every thread's held bytes (blocks and pool blocks) at each moment.
// Each slot keeps the held bytes it has not yet passed on; they go to the shared total on every
// change while only one thread counts (the peak is then exact) and in steps of kHeldBatch bytes
// when several do (the peak is then exact to within kHeldBatch per thread).
//
// A slot is written only by the thread that owns it, so its counts are updated with plain loads
// and stores (other threads only read them). Counts made by a thread after its slot was handed
// back, or when no slot could be allocated, go to the shared g_retired with atomic additions.
constexpr size_t kCacheLine = 64;
constexpr int64_t kHeldBatch = 64 * 1024;

// ---- block cache ---------------------------------------------------------------------------------
// Each thread keeps the blocks it frees of the common sizes (MemAlloc blocks, pool headers and
// blocks, list headers and arrays) for its next allocations and gives them back to the C library
// when it ends. It keeps up to kCacheLimit bytes of them, or more, up to kCacheGrowth, when the
// thread has had more out at once: a thread that normalizes a large script (all of its
// statements live until the script is freed) then takes the same blocks again for the next one
// instead of going through the C library's slow paths and fresh pages, and never holds more
// than it once used itself. Small blocks go by size class: multiples of 16 up to
// 128 bytes, then 2^k + 16 (a pool block of 2^k bytes with its header) up to 4096 + 16. Larger
// blocks up to kLargeMax (reader buffers, big pool blocks) are kept in a few entries matched by
// exact size. A block is always allocated with its class's full size, so any thread may cache
// it. AddressSanitizer builds allocate every block exactly and cache nothing, so that every use
// after free and every overrun stays visible.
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
constexpr int kSmallClasses = 14;   // 16, 32, ..., 128, then 144, 272, ..., 4112
constexpr size_t kSmallMax = 4096 + 16;
constexpr int kLargeEntries = 8;
constexpr size_t kLargeMax = 256 * 1024;
constexpr size_t kCacheLimit = 4 * 1024 * 1024;
constexpr size_t kCacheGrowth = 64 * 1024 * 1024;

struct BlockCache {
    void* small[kSmallClasses] = {};   // each list linked through the blocks' first word
    void* pages = nullptr;             // page blocks of the chunks (see below), linked alike
    void* large[kLargeEntries] = {};
    size_t largeSize[kLargeEntries] = {};
    uint32_t largeVictim = 0;          // the large entry replaced next when all are taken
    size_t bytes = 0;                  // small and large blocks held in the cache
    size_t pageBytes = 0;              // page blocks held in the cache (at most kCacheLimit)
    size_t out = 0;                    // taken through the cache less given back to it (>= 0)
    size_t limit = kCacheLimit;        // for `bytes`: the highest `out`, within kCacheGrowth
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

// Allocates a block of at least `size` bytes (null when the C library has none), from the cache
// when one is given and holds one.
void* TakeBlock(BlockCache* cache, size_t size) {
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
    return std::malloc(cls.size);
}

// Gives back a block that TakeBlock returned for `size` bytes: to the cache when one is given
// and has room, else to the C library.
void GiveBlock(BlockCache* cache, void* block, size_t size) {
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
    std::free(block);
}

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
            block = TakeBlock(cache, kPageBlock);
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
        GiveBlock(cache, base, kPageBlock);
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
    for (void*& head : cache->small) {
        while (head != nullptr) {
            void* block = head;
            std::memcpy(&head, block, sizeof(void*));
            std::free(block);
        }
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

struct alignas(kCacheLine) ThreadAccount {
    std::atomic<int64_t> blocks{0};
    std::atomic<int64_t> bytes{0};
    std::atomic<int64_t> pools{0};
    std::atomic<int64_t> poolBytes{0};
    std::atomic<int64_t> lists{0};
    std::atomic<int64_t> unpassedHeld{0};
    // The thread using the slot (the address of its t_slot), null while the slot waits.
    std::atomic<const void*> owner{nullptr};
    ThreadAccount* next = nullptr;   // in g_slots, under g_slotMutex
    alignas(kCacheLine) BlockCache cache;   // the owner's alone
};

// Shared totals that change rarely or only in batches, each on a line of its own.
struct alignas(kCacheLine) SharedCounter {
    std::atomic<int64_t> value{0};
};
SharedCounter g_held;            // held bytes passed on by the slots
SharedCounter g_peakBytes;
SharedCounter g_countingThreads;  // slots in g_slots; read on every change of held bytes
SharedCounter g_liveLocks;
SharedCounter g_liveObjects;

std::mutex g_slotMutex;
ThreadAccount* g_slots = nullptr;   // the slots of running threads
ThreadAccount g_retired;            // counts made when a thread's slot could not be allocated
ThreadAccount* g_freeSlots = nullptr;   // slots of ended threads, with their counts, for reuse

void NotePeak(int64_t held) {
    int64_t peak = g_peakBytes.value.load(std::memory_order_relaxed);
    while (held > peak && !g_peakBytes.value.compare_exchange_weak(peak, held, std::memory_order_relaxed)) {
    }
}

void PassHeld(ThreadAccount* slot) {
    const int64_t delta = slot->unpassedHeld.exchange(0, std::memory_order_relaxed);
    const int64_t held = g_held.value.fetch_add(delta, std::memory_order_relaxed) + delta;
    if (delta > 0) NotePeak(held);
}

thread_local ThreadAccount* t_slot = nullptr;   // null: not yet registered

// Hands a thread's slot back when the thread ends. The slot keeps its counts (only the sum of all
// slots means anything) and waits, still summed, for the next thread that starts counting; an
// ending thread that allocates once more still counts in it.
void ReleaseSlot(void* value) {
    auto* slot = static_cast<ThreadAccount*>(value);
    // From here on this thread counts in g_retired and caches nothing.
    slot->owner.store(nullptr, std::memory_order_relaxed);
    EmptyCache(&slot->cache);
    std::lock_guard<std::mutex> guard(g_slotMutex);
    for (ThreadAccount** link = &g_slots; *link != nullptr; link = &(*link)->next) {
        if (*link == slot) {
            *link = slot->next;
            break;
        }
    }
    PassHeld(slot);
    g_countingThreads.value.fetch_sub(1);
    slot->next = g_freeSlots;
    g_freeSlots = slot;
}

ThreadAccount* RegisterSlot() {
    ThreadAccount* slot = nullptr;
    {
        std::lock_guard<std::mutex> guard(g_slotMutex);
        if (g_freeSlots != nullptr) {
            slot = g_freeSlots;
            g_freeSlots = slot->next;
        } else {
            slot = new (std::nothrow) ThreadAccount;
            if (slot == nullptr) return &g_retired;
        }
        slot->next = g_slots;
        g_slots = slot;
        slot->owner.store(&t_slot, std::memory_order_relaxed);
        g_countingThreads.value.fetch_add(1);
    }
    // Without the exit hook the slot stays registered and summed; nothing is lost.
    platform::AtThreadExit(&ReleaseSlot, slot);
    return slot;
}

// The slot the calling thread counts in: its own, or g_retired once it has handed its own back.
inline ThreadAccount* Slot() {
    ThreadAccount* slot = t_slot;
    if (slot == nullptr) [[unlikely]] {
        slot = RegisterSlot();
        t_slot = slot;
    }
    if (slot->owner.load(std::memory_order_relaxed) != &t_slot) [[unlikely]] return &g_retired;
    return slot;
}

inline bool IsOwn(const ThreadAccount* slot) { return slot != &g_retired; }

// The calling thread's block cache (null when it has none).
inline BlockCache* CacheOf(ThreadAccount* slot) {
    return kBlockCache && IsOwn(slot) ? &slot->cache : nullptr;
}

inline void Count(ThreadAccount* slot, std::atomic<int64_t> ThreadAccount::*counter, int64_t delta) {
    std::atomic<int64_t>& value = slot->*counter;
    if (IsOwn(slot)) [[likely]]
        value.store(value.load(std::memory_order_relaxed) + delta, std::memory_order_relaxed);
    else
        value.fetch_add(delta, std::memory_order_relaxed);
}

inline void ChangeHeld(ThreadAccount* slot, int64_t delta) {
    if (!IsOwn(slot)) [[unlikely]] {
        const int64_t unpassed = slot->unpassedHeld.fetch_add(delta, std::memory_order_relaxed) + delta;
        if (g_countingThreads.value.load(std::memory_order_relaxed) <= 1 || unpassed >= kHeldBatch ||
            unpassed <= -kHeldBatch)
            PassHeld(slot);
        return;
    }
    const int64_t unpassed = slot->unpassedHeld.load(std::memory_order_relaxed) + delta;
    if (g_countingThreads.value.load(std::memory_order_relaxed) <= 1 || unpassed >= kHeldBatch ||
        unpassed <= -kHeldBatch) {
        slot->unpassedHeld.store(0, std::memory_order_relaxed);
        const int64_t held = g_held.value.fetch_add(unpassed, std::memory_order_relaxed) + unpassed;
        if (unpassed > 0) NotePeak(held);
    } else {
        slot->unpassedHeld.store(unpassed, std::memory_order_relaxed);
    }
}

// The sum of every slot, under g_slotMutex.
struct AccountSum {
    int64_t blocks = 0, bytes = 0, pools = 0, poolBytes = 0, lists = 0;
    void Add(const ThreadAccount& s) {
        blocks += s.blocks.load();
        bytes += s.bytes.load();
        pools += s.pools.load();
        poolBytes += s.poolBytes.load();
        lists += s.lists.load();
    }
};
AccountSum SumSlots() {
    AccountSum sum;
    std::lock_guard<std::mutex> guard(g_slotMutex);
    sum.Add(g_retired);
    for (const ThreadAccount* s = g_slots; s != nullptr; s = s->next) sum.Add(*s);
    for (const ThreadAccount* s = g_freeSlots; s != nullptr; s = s->next) sum.Add(*s);
    return sum;
}

// ---- fault injection ---------------------------------------------------------------------------
// The switch is read on every allocation and written only when tests arm it, so it has a line
// of its own; the call count and target sit on another, touched only while armed.
struct alignas(kCacheLine) FaultSwitch {
    std::atomic<uint32_t> sites{0};
};
struct alignas(kCacheLine) FaultCounter {
    std::atomic<uint64_t> target{0};
    std::atomic<uint64_t> count{0};
    std::atomic<bool> happened{false};
};
FaultSwitch g_faultSwitch;
FaultCounter g_fault;
std::atomic<res> g_lockCreateFailure{0};
std::atomic<res> g_lockDestroyFailure{0};

// True when this call of `site` is the one chosen to fail.
inline bool InjectFailure(uint32_t site) {
    if ((g_faultSwitch.sites.load(std::memory_order_relaxed) & site) == 0) [[likely]] return false;
    uint64_t n = g_fault.count.fetch_add(1, std::memory_order_relaxed) + 1;
    if (n != g_fault.target.load(std::memory_order_relaxed)) return false;
    g_fault.happened.store(true, std::memory_order_relaxed);
    return true;
}

// ---- memory blocks -------------------------------------------------------------------------------
// Each block carries its size in a 16-byte prefix so that the account knows what MemFree returns;
// a block of the page class also carries there the tag that tells a chunk's block (TakePage).
constexpr size_t kBlockPrefix = 16;

void* RawAlloc(uint64_t size) {
    if (size > UINT64_MAX - kBlockPrefix || size > SIZE_MAX - kBlockPrefix) return nullptr;
    ThreadAccount* slot = Slot();
    auto* base = InPageClass(size) ? TakePage(CacheOf(slot))
                                   : static_cast<uint8_t*>(TakeBlock(CacheOf(slot), size + kBlockPrefix));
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
        GiveBlock(CacheOf(slot), base, size + kBlockPrefix);
}

// ---- pools -------------------------------------------------------------------------------------
// An arena of blocks that grow geometrically: the first block holds kFirstPoolBlock bytes and
// each further block twice the previous one, up to the block size the pool was created with, so
// that the many pools that hold a few bytes each stay small. A request larger than the block
// size gets a block of its own. Every allocation is 8-byte aligned (the block header is 16 bytes
// and every request is rounded up to 8). The pool's header and its first block of
// kFirstPoolBlock bytes are one allocation; that block counts as held from the first request it
// serves.
struct PoolBlock {
    PoolBlock* next;
    uint32_t capacity;
    uint32_t used;
    alignas(8) uint8_t data[];
};
static_assert(sizeof(PoolBlock) == 16);
struct Pool {
    PoolBlock* head;
    uint32_t blockSize;
    uint32_t nextSize;   // capacity of the next regular block
};
static_assert(sizeof(Pool) == 16);
constexpr uint32_t kFirstPoolBlock = 64;
constexpr size_t kPoolAllocation = sizeof(Pool) + sizeof(PoolBlock) + kFirstPoolBlock;

inline PoolBlock* FirstBlock(Pool* pool) { return reinterpret_cast<PoolBlock*>(pool + 1); }

// A block of `capacity` bytes, counted as held; the pool's own first block when `first`.
PoolBlock* NewPoolBlock(Pool* pool, uint32_t capacity, bool first) {
    ThreadAccount* slot = Slot();
    auto* block = first ? FirstBlock(pool)
                        : static_cast<PoolBlock*>(TakeBlock(CacheOf(slot), sizeof(PoolBlock) + capacity));
    if (block == nullptr) return nullptr;
    block->next = nullptr;
    block->capacity = capacity;
    block->used = 0;
    const int64_t bytes = static_cast<int64_t>(sizeof(PoolBlock) + capacity);
    Count(slot, &ThreadAccount::poolBytes, bytes);
    ChangeHeld(slot, bytes);
    return block;
}

// ---- lists -------------------------------------------------------------------------------------
// The first kListInline items live in the list's header; a longer list moves them to an array
// whose capacity fills its block.
constexpr uint32_t kListInline = 8;
struct List {
    void** items;
    uint32_t count;
    uint32_t capacity;
    void* inlineItems[kListInline];
};
constexpr res kListIndexPastEnd = 0x22100019;

// ---- locks -------------------------------------------------------------------------------------
struct Lock {
    std::recursive_mutex mutex;
};

// ---- log ---------------------------------------------------------------------------------------
std::mutex g_logMutex;
FILE* g_logFile = nullptr;            // null: standard error
uint32_t g_logLevel = UINT32_MAX;
bool g_logCapturing = false;
std::vector<std::string> g_logCaptured;

}  // namespace

// ---- public account and switches ------------------------------------------------------------------
MemoryAccount Account() {
    const AccountSum sum = SumSlots();
    const int64_t held = sum.bytes + sum.poolBytes;
    const int64_t peak = g_peakBytes.value.load();
    return MemoryAccount{static_cast<uint64_t>(sum.blocks),
                         static_cast<uint64_t>(sum.bytes),
                         static_cast<uint64_t>(sum.pools),
                         static_cast<uint64_t>(sum.poolBytes),
                         static_cast<uint64_t>(sum.lists),
                         static_cast<uint64_t>(g_liveLocks.value.load()),
                         static_cast<uint64_t>(g_liveObjects.value.load()),
                         static_cast<uint64_t>(peak > held ? peak : held)};
}

void ResetPeak() {
    const AccountSum sum = SumSlots();
    g_peakBytes.value.store(sum.bytes + sum.poolBytes);
}

bool AccountIsClean() {
    const AccountSum sum = SumSlots();
    return sum.blocks == 0 && sum.pools == 0 && sum.lists == 0 && g_liveObjects.value.load() == 0;
}

void FailNthAllocation(uint32_t sites, uint64_t n) {
    g_faultSwitch.sites.store(0);
    g_fault.count.store(0);
    g_fault.happened.store(false);
    g_fault.target.store(n);
    g_faultSwitch.sites.store(n == 0 ? 0 : sites);
}

uint64_t CountedAllocations() { return g_fault.count.load(); }
bool InjectedFailureHappened() { return g_fault.happened.load(); }

void SetLockCreateFailure(res code) { g_lockCreateFailure.store(code); }
void SetLockDestroyFailure(res code) { g_lockDestroyFailure.store(code); }

void SetLogFile(const std::string& path) {
    std::lock_guard<std::mutex> guard(g_logMutex);
    if (g_logFile != nullptr) std::fclose(g_logFile);
    g_logFile = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
}

void SetLogLevel(uint32_t maxLevel) {
    std::lock_guard<std::mutex> guard(g_logMutex);
    g_logLevel = maxLevel;
}

void StartLogCapture() {
    std::lock_guard<std::mutex> guard(g_logMutex);
    g_logCaptured.clear();
    g_logCapturing = true;
}

std::vector<std::string> StopLogCapture() {
    std::lock_guard<std::mutex> guard(g_logMutex);
    g_logCapturing = false;
    return std::move(g_logCaptured);
}

namespace detail {
void CountObject(int delta) {
    g_liveObjects.value.fetch_add(delta);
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

// ---- services ------------------------------------------------------------------------------------
namespace svc {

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

res PoolCreate(uint32_t blockSize, uint32_t /*flags*/, void** outPool) {
    if (outPool == nullptr) return RES_BAD_ARG;
    if (InjectFailure(FAULT_POOL_CREATE)) return RES_NO_MEMORY;
    ThreadAccount* slot = Slot();
    auto* pool = static_cast<Pool*>(TakeBlock(CacheOf(slot), kPoolAllocation));
    if (pool == nullptr) return RES_NO_MEMORY;
    pool->head = nullptr;
    pool->blockSize = blockSize < kFirstPoolBlock ? kFirstPoolBlock : blockSize;
    pool->nextSize = kFirstPoolBlock;
    Count(slot, &ThreadAccount::pools, 1);
    *outPool = pool;
    return RES_OK;
}

void PoolDestroy(void* handle) {
    auto* pool = static_cast<Pool*>(handle);
    if (pool == nullptr) return;
    ThreadAccount* slot = Slot();
    BlockCache* cache = CacheOf(slot);
    int64_t bytes = 0;
    PoolBlock* const first = FirstBlock(pool);
    for (PoolBlock* block = pool->head; block != nullptr;) {
        PoolBlock* next = block->next;
        const size_t blockBytes = sizeof(PoolBlock) + block->capacity;
        bytes += static_cast<int64_t>(blockBytes);
        if (block != first) GiveBlock(cache, block, blockBytes);
        block = next;
    }
    GiveBlock(cache, pool, kPoolAllocation);
    Count(slot, &ThreadAccount::poolBytes, -bytes);
    ChangeHeld(slot, -bytes);
    Count(slot, &ThreadAccount::pools, -1);
}

namespace {
// PoolAlloc when the current block has no room for `need` bytes (or there is none yet); kept out
// of line so that the common case stays a leaf.
[[gnu::noinline]] void* PoolAllocInNewBlock(Pool* pool, uint64_t need) {
    if (need > UINT32_MAX - sizeof(PoolBlock)) return nullptr;
    PoolBlock* block = pool->head;
    if (block != nullptr && need > pool->blockSize) {
        // An oversized request gets its own block behind the current one, which stays open.
        PoolBlock* own = NewPoolBlock(pool, static_cast<uint32_t>(need), false);
        if (own == nullptr) return nullptr;
        own->next = block->next;
        block->next = own;
        own->used = static_cast<uint32_t>(need);
        return own->data;
    }
    uint64_t capacity = pool->nextSize;
    if (need > capacity) capacity = need;
    // The pool's own first block serves its first request when that fits.
    const bool first = block == nullptr && capacity == kFirstPoolBlock;
    PoolBlock* fresh = NewPoolBlock(pool, static_cast<uint32_t>(capacity), first);
    if (fresh == nullptr) return nullptr;
    pool->nextSize = pool->nextSize > pool->blockSize / 2 ? pool->blockSize : pool->nextSize * 2;
    fresh->next = block;
    pool->head = fresh;
    fresh->used = static_cast<uint32_t>(need);
    return fresh->data;
}
}  // namespace

void* PoolAlloc(void* handle, uint32_t size) {
    auto* pool = static_cast<Pool*>(handle);
    if (pool == nullptr) return nullptr;
    if (InjectFailure(FAULT_POOL_ALLOC)) return nullptr;
    uint64_t need = (static_cast<uint64_t>(size) + 7) & ~uint64_t{7};
    if (need == 0) need = 8;
    PoolBlock* block = pool->head;
    if (block == nullptr || block->capacity - block->used < need) [[unlikely]]
        return PoolAllocInNewBlock(pool, need);
    void* out = block->data + block->used;
    block->used += static_cast<uint32_t>(need);
    return out;
}

char* StrCopy(char* dest, const char* src) { return std::strcpy(dest, src); }

char* StrNCopy(char* dest, const char* src, uint32_t destSize) {
    if (destSize == 0) return dest;
    size_t n = std::strlen(src);
    if (n > destSize - 1) n = destSize - 1;
    std::memcpy(dest, src, n);
    dest[n] = '\0';
    return dest;
}

int32_t StrCmp(const char* a, const char* b) {
    int c = std::strcmp(a, b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

uint32_t StrLen(const char* s) { return static_cast<uint32_t>(std::strlen(s)); }

int32_t StrToInt(const char* digits) {
    const char* p = digits;
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\v' || *p == '\f') ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = (*p++ == '-');
    // Accumulate in 64 bits and saturate, so that long digit runs cannot overflow.
    int64_t value = 0;
    while (*p >= '0' && *p <= '9') {
        value = value * 10 + (*p++ - '0');
        if (value > int64_t{INT32_MAX} + 1) value = int64_t{INT32_MAX} + 1;
    }
    if (negative) value = -value;
    if (value > INT32_MAX) value = INT32_MAX;
    return static_cast<int32_t>(value);
}

int32_t WideStrLen(const uint16_t* s) {
    if (s == nullptr) return -1;
    int32_t n = 0;
    while (s[n] != 0) {
        if (n == INT32_MAX) return -1;
        ++n;
    }
    return n;
}

int32_t WideStrNICmp(const uint16_t* a, const uint16_t* b, uint32_t count) {
    for (uint32_t i = 0; i < count; ++i) {
        uint16_t x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<uint16_t>(x + 32);
        if (y >= 'A' && y <= 'Z') y = static_cast<uint16_t>(y + 32);
        if (x != y) return x < y ? -1 : 1;
        if (x == 0) return 0;
    }
    return 0;
}

uint16_t* WideStrNCopy(uint16_t* dest, const uint16_t* src, uint32_t count) {
    for (uint32_t i = 0; i < count; ++i) {
        dest[i] = src[i];
        if (src[i] == 0) break;
    }
    return dest;
}

int32_t WideToMulti(char* dest, const uint16_t* src, uint32_t destSize) {
    if (src == nullptr) return -1;
    uint64_t written = 0;
    auto put = [&](uint8_t byte) -> bool {
        if (dest != nullptr) {
            if (written + 1 >= destSize) return false;   // keep room for the NUL
            dest[written] = static_cast<char>(byte);
        }
        ++written;
        return written <= INT32_MAX;
    };
    for (size_t i = 0; src[i] != 0; ++i) {
        uint32_t cp = src[i];
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            uint32_t low = src[i + 1];
            if (low < 0xDC00 || low > 0xDFFF) return -1;
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
            ++i;
        } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            return -1;
        }
        bool ok;
        if (cp < 0x80) {
            ok = put(static_cast<uint8_t>(cp));
        } else if (cp < 0x800) {
            ok = put(static_cast<uint8_t>(0xC0 | (cp >> 6))) && put(static_cast<uint8_t>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            ok = put(static_cast<uint8_t>(0xE0 | (cp >> 12))) && put(static_cast<uint8_t>(0x80 | ((cp >> 6) & 0x3F))) &&
                 put(static_cast<uint8_t>(0x80 | (cp & 0x3F)));
        } else {
            ok = put(static_cast<uint8_t>(0xF0 | (cp >> 18))) && put(static_cast<uint8_t>(0x80 | ((cp >> 12) & 0x3F))) &&
                 put(static_cast<uint8_t>(0x80 | ((cp >> 6) & 0x3F))) && put(static_cast<uint8_t>(0x80 | (cp & 0x3F)));
        }
        if (!ok) return -1;
    }
    if (dest != nullptr) {
        if (destSize == 0) return -1;
        dest[written] = '\0';
    }
    return static_cast<int32_t>(written);
}

res LockCreate(void** outHandle) {
    if (res failure = g_lockCreateFailure.load()) return failure;
    if (outHandle == nullptr) return RES_BAD_ARG;
    auto* lock = new (std::nothrow) Lock;
    if (lock == nullptr) return RES_NO_MEMORY;
    g_liveLocks.value.fetch_add(1);
    *outHandle = lock;
    return RES_OK;
}

res LockEnter(void* handle) {
    if (handle == nullptr) return RES_BAD_ARG;
    static_cast<Lock*>(handle)->mutex.lock();
    return RES_OK;
}

res LockLeave(void* handle) {
    if (handle == nullptr) return RES_BAD_ARG;
    static_cast<Lock*>(handle)->mutex.unlock();
    return RES_OK;
}

res LockDestroy(void* handle) {
    if (res failure = g_lockDestroyFailure.load()) return failure;
    if (handle == nullptr) return RES_BAD_ARG;
    delete static_cast<Lock*>(handle);
    g_liveLocks.value.fetch_sub(1);
    return RES_OK;
}

void LogPrintf(uint32_t level, const char* format, ...) {
    char line[2048];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    std::lock_guard<std::mutex> guard(g_logMutex);
    if (g_logCapturing) {
        g_logCaptured.emplace_back(line);
        return;
    }
    if (level > g_logLevel) return;
    FILE* out = g_logFile != nullptr ? g_logFile : stderr;
    std::fprintf(out, "[%u] %s", level, line);
    std::fflush(out);
}

res ListCreate(void** outList) {
    if (outList == nullptr) return RES_BAD_ARG;
    if (InjectFailure(FAULT_LIST_CREATE)) return RES_NO_MEMORY;
    ThreadAccount* slot = Slot();
    auto* list = static_cast<List*>(TakeBlock(CacheOf(slot), sizeof(List)));
    if (list == nullptr) return RES_NO_MEMORY;
    list->items = list->inlineItems;
    list->count = 0;
    list->capacity = kListInline;
    Count(slot, &ThreadAccount::lists, 1);
    *outList = list;
    return RES_OK;
}

namespace {
// Moves a full list's items to an array of at least twice the room (out of line, as above).
[[gnu::noinline]] res GrowList(List* list) {
    if (list->capacity >= (UINT32_MAX >> 1)) return RES_NO_MEMORY;
    BlockCache* cache = CacheOf(Slot());
    const size_t bytes = ClassOf(size_t{list->capacity} * 2 * sizeof(void*)).size;
    auto* items = static_cast<void**>(TakeBlock(cache, bytes));
    if (items == nullptr) return RES_NO_MEMORY;
    std::memcpy(items, list->items, list->count * sizeof(void*));
    if (list->items != list->inlineItems) GiveBlock(cache, list->items, list->capacity * sizeof(void*));
    list->items = items;
    list->capacity = static_cast<uint32_t>(bytes / sizeof(void*));
    return RES_OK;
}
}  // namespace

res ListAppend(void* handle, void* element) {
    auto* list = static_cast<List*>(handle);
    if (list == nullptr) return RES_BAD_ARG;
    if (InjectFailure(FAULT_LIST_APPEND)) return RES_NO_MEMORY;
    if (list->count == list->capacity) [[unlikely]] {
        if (res r = GrowList(list); r != RES_OK) return r;
    }
    list->items[list->count++] = element;
    return RES_OK;
}

res ListRemove(void* handle, uint32_t index) {
    auto* list = static_cast<List*>(handle);
    if (list == nullptr) return RES_BAD_ARG;
    if (index >= list->count) return kListIndexPastEnd;
    std::memmove(list->items + index, list->items + index + 1, (list->count - index - 1) * sizeof(void*));
    --list->count;
    return RES_OK;
}

res ListCount(void* handle, uint32_t* outCount) {
    auto* list = static_cast<List*>(handle);
    if (list == nullptr || outCount == nullptr) return RES_BAD_ARG;
    *outCount = list->count;
    return RES_OK;
}

res ListGet(void* handle, uint32_t index, void** outElement) {
    auto* list = static_cast<List*>(handle);
    if (list == nullptr || outElement == nullptr) return RES_BAD_ARG;
    if (index >= list->count) return kListIndexPastEnd;
    *outElement = list->items[index];
    return RES_OK;
}

void ListDestroy(void* handle, uint32_t /*flags*/) {
    auto* list = static_cast<List*>(handle);
    if (list == nullptr) return;
    ThreadAccount* slot = Slot();
    BlockCache* cache = CacheOf(slot);
    if (list->items != list->inlineItems) GiveBlock(cache, list->items, list->capacity * sizeof(void*));
    GiveBlock(cache, list, sizeof(List));
    Count(slot, &ThreadAccount::lists, -1);
}

res BoundOnly() { return RES_NOT_SUPPORTED; }

}  // namespace svc

// ---- service table and binding ----------------------------------------------------------------------
namespace {
struct ServiceRow {
    uint64_t id;
    const char* name;
    const void* function;
};

#define HOST_SERVICE_ROW(id, name, type) {id, #name, reinterpret_cast<const void*>(static_cast<type>(&svc::name))},
#define HOST_BOUND_ONLY_ROW(id) {id, "Bound" #id, reinterpret_cast<const void*>(&svc::BoundOnly)},
const ServiceRow kServices[] = {
    HOST_SERVICE_ROW(10300, MemAlloc, MemAllocFn)
    HOST_SERVICE_ROW(10301, MemFree, MemFreeFn)
    HOST_SERVICE_ROW(10618, MemSet, MemSetFn)
    HOST_SERVICE_ROW(10619, MemCopy, MemCopyFn)
    HOST_SERVICE_ROW(10620, MemMove, MemMoveFn)
    HOST_SERVICE_ROW(10500, PoolCreate, PoolCreateFn)
    HOST_SERVICE_ROW(10501, PoolDestroy, PoolDestroyFn)
    HOST_SERVICE_ROW(10507, PoolAlloc, PoolAllocFn)
    HOST_SERVICE_ROW(10602, StrCopy, StrCopyFn)
    HOST_SERVICE_ROW(10604, StrNCopy, StrNCopyFn)
    HOST_SERVICE_ROW(10607, StrCmp, StrCmpFn)
    HOST_SERVICE_ROW(10612, StrLen, StrLenFn)
    HOST_SERVICE_ROW(11700, StrToInt, StrToIntFn)
    HOST_SERVICE_ROW(10812, WideStrLen, WideStrLenFn)
    HOST_SERVICE_ROW(10800, WideStrNICmp, WideStrNICmpFn)
    HOST_SERVICE_ROW(10803, WideStrNCopy, WideStrNCopyFn)
    HOST_SERVICE_ROW(10701, WideToMulti, WideToMultiFn)
    HOST_SERVICE_ROW(10900, LockCreate, LockCreateFn)
    HOST_SERVICE_ROW(10901, LockEnter, LockEnterFn)
    HOST_SERVICE_ROW(10902, LockLeave, LockLeaveFn)
    HOST_SERVICE_ROW(10903, LockDestroy, LockDestroyFn)
    HOST_SERVICE_ROW(11800, LogPrintf, LogPrintfFn)
    HOST_SERVICE_ROW(13200, ListCreate, ListCreateFn)
    HOST_SERVICE_ROW(13201, ListAppend, ListAppendFn)
    HOST_SERVICE_ROW(13203, ListRemove, ListRemoveFn)
    HOST_SERVICE_ROW(13205, ListCount, ListCountFn)
    HOST_SERVICE_ROW(13206, ListGet, ListGetFn)
    HOST_SERVICE_ROW(13209, ListDestroy, ListDestroyFn)
    HOST_SERVICE_ROW(11438, PropOpen, PropOpenFn)
    HOST_SERVICE_ROW(11440, PropSet, PropSetFn)
    HOST_SERVICE_ROW(11439, PropClose, PropCloseFn)
    HOST_SERVICE_ROW(210200, ConfigQuery, ConfigQueryFn)
    HOST_SERVICE_ROW(40168, FsVolumeInit, FsVolumeInitFn)
    HOST_SERVICE_ROW(40060, FsVolumeSetName, FsVolumeSetNameFn)
    HOST_SERVICE_ROW(40063, FsVolumeAddFile, FsVolumeAddFileFn)
    HOST_SERVICE_ROW(40064, FsVolumeFindFile, FsVolumeFindFileFn)
    HOST_SERVICE_ROW(40068, FsVolumeDelegate, FsVolumeDelegateFn)
    HOST_SERVICE_ROW(40036, FsHandleDelegate, FsHandleDelegateFn)
    HOST_SERVICE_ROW(40061, FsVolumeClear, FsVolumeClearFn)
    HOST_SERVICE_ROW(40169, FsVolumeFree, FsVolumeFreeFn)
    HOST_SERVICE_ROW(40033, FsObjectFree, FsObjectFreeFn)
    HOST_SERVICE_ROW(40037, FsFileInit, FsFileInitFn)
    HOST_SERVICE_ROW(40143, FsStreamInit, FsStreamInitFn)
    HOST_SERVICE_ROW(40038, FsFileRelease, FsFileReleaseFn)
    HOST_SERVICE_ROW(40058, FsProviderRegister, FsProviderRegisterFn)
    HOST_SERVICE_ROW(40144, FsStreamSeek, FsStreamSeekFn)
    HOST_SERVICE_ROW(40024, FsStreamWrite, FsStreamWriteFn)
    HOST_BOUND_ONLY_ROW(40032)
    HOST_BOUND_ONLY_ROW(40034)
    HOST_BOUND_ONLY_ROW(40035)
    HOST_BOUND_ONLY_ROW(40025)
    HOST_BOUND_ONLY_ROW(10603)
    HOST_BOUND_ONLY_ROW(10807)
    HOST_BOUND_ONLY_ROW(10850)
    HOST_BOUND_ONLY_ROW(10508)
    HOST_BOUND_ONLY_ROW(13204)
};
#undef HOST_SERVICE_ROW
#undef HOST_BOUND_ONLY_ROW

const ServiceRow* FindService(uint64_t id) {
    for (const ServiceRow& row : kServices)
        if (row.id == id) return &row;
    return nullptr;
}

bool IsTerminator(const ImportEntry& entry) { return entry.id == 0 && entry.slot == nullptr && entry.reserved == 0; }
}  // namespace

const void* ServiceById(uint64_t id) {
    const ServiceRow* row = FindService(id);
    return row != nullptr ? row->function : nullptr;
}

const char* ServiceName(uint64_t id) {
    const ServiceRow* row = FindService(id);
    return row != nullptr ? row->name : nullptr;
}

bool BindImports(const ImportEntry* spec, std::string* error) {
    if (spec == nullptr) {
        if (error) *error = "the module has no import table";
        return false;
    }
    // Check every entry before writing any slot, so that a refused module is left untouched.
    size_t count = 0;
    for (const ImportEntry* entry = spec; !IsTerminator(*entry); ++entry, ++count) {
        if (FindService(entry->id) == nullptr) {
            if (error) *error = "the module requests host service " + std::to_string(entry->id) + ", which this host does not provide";
            return false;
        }
        if (entry->slot == nullptr) {
            if (error) *error = "the module's import of host service " + std::to_string(entry->id) + " has no slot";
            return false;
        }
        if (count > 4096) {
            if (error) *error = "the module's import table has no terminator";
            return false;
        }
    }
    for (const ImportEntry* entry = spec; !IsTerminator(*entry); ++entry)
        *static_cast<const void**>(entry->slot) = FindService(entry->id)->function;
    return true;
}

}  // namespace host
