// The host's pools (PoolCreate, PoolAlloc, PoolDestroy): arenas of blocks from the threads'
// block caches, their bytes counted in the account.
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

}  // namespace

namespace svc {

res PoolCreate(uint32_t blockSize, uint32_t /*flags*/, void** outPool) {
    if (outPool == nullptr) return RES_BAD_ARG;
    if (InjectFailure(FAULT_POOL_CREATE)) return RES_NO_MEMORY;
    ThreadAccount* slot = Slot();
    auto* pool = static_cast<Pool*>(TakeBlock(CacheOf(slot), kPoolAllocation));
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
    const int64_t bytes = arena::ReleaseBlocks(pool, [&](PoolBlock* block, size_t blockBytes) {
        if (block != first) GiveBlock(cache, block, blockBytes);
    });
    GiveBlock(cache, pool, kPoolAllocation);
    Count(slot, &ThreadAccount::poolBytes, -bytes);
    ChangeHeld(slot, -bytes);
    Count(slot, &ThreadAccount::pools, -1);
}

namespace {
// PoolAlloc when the current block has no room (or there is none yet); kept out of line so that
// the common case stays a leaf. The pool's own first block serves its first request when that fits.
[[gnu::noinline]] void* PoolAllocInNewBlock(Pool* pool, uint64_t need) {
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
