// The host's pools (PoolCreate, PoolAlloc, PoolDestroy): arenas of blocks from the threads'
// block caches, their bytes counted in the account.
#include "host/account.h"
#include "host/account_internal.h"
#include "host/block_cache.h"
#include "host/pools.h"

namespace host {
namespace {

using namespace detail;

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

}  // namespace

namespace svc {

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

}  // namespace svc
}  // namespace host
