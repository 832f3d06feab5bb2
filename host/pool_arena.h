// A pool's arena of blocks: how a pool lays out its blocks and serves requests from them. The
// host's pools (pools.cpp) and the memory benchmark's candidate growth policies
// (bench/pool_policy.h) are both built on it; where a block comes from, how it is counted and how
// large the next one is are theirs.
//
// Every allocation is 8-byte aligned: the block header is 16 bytes and every request is rounded
// up to 8. A request that does not fit the current block opens a new one of the next regular size
// (or of the request's size when that is larger), which becomes the current block; a request
// larger than the pool's block size gets a block of its own behind the current one, which stays
// open.
#pragma once

#include <cstddef>
#include <cstdint>

namespace host::arena {

struct PoolBlock {
    PoolBlock* next;
    uint32_t capacity;
    uint32_t used;
    alignas(8) uint8_t data[];
};
static_assert(sizeof(PoolBlock) == 16);

struct Pool {
    PoolBlock* head;      // the current block, then the older ones
    uint32_t blockSize;
    uint32_t nextSize;    // capacity of the next regular block
};
static_assert(sizeof(Pool) == 16);

// A pool without blocks whose first regular block holds `first` bytes; its block size is at
// least that.
inline void StartPool(Pool* pool, uint32_t blockSize, uint32_t first) {
    pool->head = nullptr;
    pool->blockSize = blockSize < first ? first : blockSize;
    pool->nextSize = first;
}

// The regular block after one of nextSize bytes: twice as large, up to the block size.
inline uint32_t DoubledSize(const Pool* pool) {
    return pool->nextSize > pool->blockSize / 2 ? pool->blockSize : pool->nextSize * 2;
}

// Serves `need` bytes (a request rounded up, see Alloc) from a new block. newBlock(capacity,
// first) gives a block with next null and nothing used, or null; first is true for the pool's
// first block. grow(pool) is the capacity of the regular block after the one just opened.
template <typename NewBlock, typename Grow>
inline void* AllocInNewBlock(Pool* pool, uint64_t need, NewBlock&& newBlock, Grow&& grow) {
    if (need > UINT32_MAX - sizeof(PoolBlock)) return nullptr;
    PoolBlock* block = pool->head;
    if (block != nullptr && need > pool->blockSize) {
        PoolBlock* own = newBlock(static_cast<uint32_t>(need), false);
        if (own == nullptr) return nullptr;
        own->next = block->next;
        block->next = own;
        own->used = static_cast<uint32_t>(need);
        return own->data;
    }
    uint64_t capacity = pool->nextSize;
    if (need > capacity) capacity = need;
    PoolBlock* fresh = newBlock(static_cast<uint32_t>(capacity), block == nullptr);
    if (fresh == nullptr) return nullptr;
    pool->nextSize = grow(pool);
    fresh->next = block;
    pool->head = fresh;
    fresh->used = static_cast<uint32_t>(need);
    return fresh->data;
}

// Serves `size` bytes from the current block, or through refill(pool, need) (the caller's call
// of AllocInNewBlock, which the host keeps out of line so that this stays a leaf) when there is
// no block yet or the current one has no room.
template <typename Refill>
inline void* Alloc(Pool* pool, uint32_t size, Refill&& refill) {
    uint64_t need = (static_cast<uint64_t>(size) + 7) & ~uint64_t{7};
    if (need == 0) need = 8;
    PoolBlock* block = pool->head;
    if (block == nullptr || block->capacity - block->used < need) [[unlikely]]
        return refill(pool, need);
    void* out = block->data + block->used;
    block->used += static_cast<uint32_t>(need);
    return out;
}

// Hands every block of the pool to give(block, bytes), bytes being its header and capacity, and
// returns the bytes of them all.
template <typename Give>
inline int64_t ReleaseBlocks(Pool* pool, Give&& give) {
    int64_t bytes = 0;
    for (PoolBlock* block = pool->head; block != nullptr;) {
        PoolBlock* next = block->next;
        const size_t blockBytes = sizeof(PoolBlock) + block->capacity;
        bytes += static_cast<int64_t>(blockBytes);
        give(block, blockBytes);
        block = next;
    }
    return bytes;
}

}  // namespace host::arena
