// The host's pools (PoolCreate, PoolAlloc, PoolDestroy): arenas of blocks from the threads'
// block caches, their bytes counted in the account.
#include <algorithm>

#include "host/account.h"
#include "host/account_internal.h"
#include "host/block_cache.h"
#include "host/pool_arena.h"
#include "host/pools.h"

namespace host {
namespace {

using namespace detail;
using arena::Pool;
using arena::PoolBlock;

// The arena's blocks grow geometrically: the first block holds kFirstPoolBlock bytes and each
// further block twice the previous one, up to the block size the pool was created with, so that
// the many pools that hold a few bytes each stay small (see pool_arena.h for the rest). The
// pool's header and its first block of kFirstPoolBlock bytes are one allocation; that block
// counts as held from the first request it serves.
//
// Where the thread's cache has no freed block of the size, the pool's allocation and its blocks
// are cut from the cache's pool run (block_cache.h) as regions of their size rounded up to 16,
// and the current block of a pool grows in place while its region is the one cut last: a
// request it has no room for makes it at least kGrowStep bytes larger, up to a region of
// kSmallMax, instead of opening the next block. A script's statements each fill a pool of a few
// hundred bytes one after the other, and mostly stay in one region so. A block whose memory is
// such a region has the low bit of its capacity set (kExactRegion): capacities and requests are
// multiples of 8, so the bit never changes whether a request fits (pool_arena.h's Alloc), and the
// block goes back as the classes its region splits into. The account counts a block's header
// and capacity, wherever its memory came from.
constexpr uint32_t kFirstPoolBlock = 64;
constexpr size_t kPoolAllocation = sizeof(Pool) + sizeof(PoolBlock) + kFirstPoolBlock;
constexpr uint32_t kGrowStep = 112;
constexpr uint32_t kExactRegion = 1;
static_assert(kPoolAllocation % 16 == 0 && kGrowStep % 16 == 0 && sizeof(PoolBlock) % 16 == 0);

constexpr uint64_t RoundUp16(uint64_t n) { return (n + 15) & ~uint64_t{15}; }
inline PoolBlock* FirstBlock(Pool* pool) { return reinterpret_cast<PoolBlock*>(pool + 1); }
inline uint32_t CapacityOf(const PoolBlock* block) { return block->capacity & ~kExactRegion; }

// True when the cache has no freed block of the class of `bytes`, which is then better cut from
// the pool run, where it may grow.
inline bool CutFromPoolRun(const BlockCache* cache, size_t bytes) {
    if (cache == nullptr || bytes > kSmallMax) return false;
    return cache->small[ClassOf(bytes).index] == nullptr;
}

// A block of `capacity` bytes, counted as held; the pool's own first block when `first`.
PoolBlock* NewPoolBlock(Pool* pool, uint32_t capacity, bool first) {
    ThreadAccount* slot = Slot();
    PoolBlock* block = nullptr;
    uint32_t exact = 0;
    if (first) {
        block = FirstBlock(pool);
    } else {
        BlockCache* cache = CacheOf(slot);
        const size_t bytes = sizeof(PoolBlock) + size_t{capacity};
        if (CutFromPoolRun(cache, bytes)) {
            block = static_cast<PoolBlock*>(CutPoolRegion(cache, static_cast<size_t>(RoundUp16(bytes))));
            exact = kExactRegion;
        } else {
            block = static_cast<PoolBlock*>(TakeBlock(cache, bytes));
        }
    }
    if (block == nullptr) return nullptr;
    block->next = nullptr;
    block->capacity = capacity | exact;
    block->used = 0;
    const int64_t bytes = static_cast<int64_t>(sizeof(PoolBlock) + capacity);
    Count(slot, &ThreadAccount::poolBytes, bytes);
    ChangeHeld(slot, bytes);
    return block;
}

// Serves `need` bytes by growing the pool's current block in place (see above); null when it
// cannot.
void* GrowInPlace(Pool* pool, uint64_t need) {
    PoolBlock* block = pool->head;
    if (block == nullptr || need > pool->blockSize) return nullptr;
    ThreadAccount* slot = Slot();
    BlockCache* cache = CacheOf(slot);
    if (cache == nullptr) return nullptr;
    const uint32_t capacity = CapacityOf(block);
    const size_t header = (block == FirstBlock(pool) ? sizeof(Pool) : 0) + sizeof(PoolBlock);
    const uint64_t regionCapacity = RoundUp16(capacity);   // where the block's region ends
    const uint64_t grown = RoundUp16(std::max<uint64_t>(regionCapacity + kGrowStep, uint64_t{block->used} + need));
    if (header + grown > kSmallMax) return nullptr;
    if (!ExtendPoolRegion(cache, block->data + regionCapacity, static_cast<size_t>(grown - regionCapacity)))
        return nullptr;
    block->capacity = static_cast<uint32_t>(grown) | kExactRegion;
    void* out = block->data + block->used;
    block->used += static_cast<uint32_t>(need);
    const auto added = static_cast<int64_t>(grown - capacity);
    Count(slot, &ThreadAccount::poolBytes, added);
    ChangeHeld(slot, added);
    return out;
}

}  // namespace

namespace svc {

res PoolCreate(uint32_t blockSize, uint32_t /*flags*/, void** outPool) {
    if (outPool == nullptr) return RES_BAD_ARG;
    if (InjectFailure(FAULT_POOL_CREATE)) return RES_NO_MEMORY;
    ThreadAccount* slot = Slot();
    BlockCache* cache = CacheOf(slot);
    auto* pool = static_cast<Pool*>(CutFromPoolRun(cache, kPoolAllocation) ? CutPoolRegion(cache, kPoolAllocation)
                                                                            : TakeBlock(cache, kPoolAllocation));
    if (pool == nullptr) return RES_NO_MEMORY;
    arena::StartPool(pool, blockSize, kFirstPoolBlock);
    Count(slot, &ThreadAccount::pools, 1);
    *outPool = pool;
    return RES_OK;
}

void PoolDestroy(void* handle) {
    auto* pool = static_cast<Pool*>(handle);
    if (pool == nullptr) return;
    ThreadAccount* slot = Slot();
    BlockCache* cache = CacheOf(slot);
    PoolBlock* const first = FirstBlock(pool);
    size_t poolRegion = kPoolAllocation;   // the pool's allocation, with its first block
    bool poolExact = false;
    int64_t bytes = 0;
    arena::ReleaseBlocks(pool, [&](PoolBlock* block, size_t) {
        const size_t blockBytes = sizeof(PoolBlock) + CapacityOf(block);
        const bool exact = (block->capacity & kExactRegion) != 0;
        bytes += static_cast<int64_t>(blockBytes);
        if (block == first) {
            poolRegion = sizeof(Pool) + static_cast<size_t>(RoundUp16(blockBytes));
            poolExact = exact;
        } else if (exact) {
            GivePoolRegion(cache, block, static_cast<size_t>(RoundUp16(blockBytes)));
        } else {
            GiveBlock(cache, block, blockBytes);
        }
    });
    if (poolExact) GivePoolRegion(cache, pool, poolRegion);
    else GiveBlock(cache, pool, kPoolAllocation);
    Count(slot, &ThreadAccount::poolBytes, -bytes);
    ChangeHeld(slot, -bytes);
    Count(slot, &ThreadAccount::pools, -1);
}

namespace {
// PoolAlloc when the current block has no room (or there is none yet); kept out of line so that
// the common case stays a leaf. The pool's own first block serves its first request when that fits.
[[gnu::noinline]] void* PoolAllocInNewBlock(Pool* pool, uint64_t need) {
    if (void* grown = GrowInPlace(pool, need); grown != nullptr) return grown;
    return arena::AllocInNewBlock(
        pool, need,
        [pool](uint32_t capacity, bool first) {
            return NewPoolBlock(pool, capacity, first && capacity == kFirstPoolBlock);
        },
        arena::DoubledSize);
}
}  // namespace

void* PoolAlloc(void* handle, uint32_t size) {
    auto* pool = static_cast<Pool*>(handle);
    if (pool == nullptr) return nullptr;
    if (InjectFailure(FAULT_POOL_ALLOC)) return nullptr;
    return arena::Alloc(pool, size, PoolAllocInNewBlock);
}

}  // namespace svc
}  // namespace host
