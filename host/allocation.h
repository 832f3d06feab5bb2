// The host's memory services (allocation.cpp): MemAlloc blocks, counted in the account, from the
// threads' block caches and, for the page class, from chunks mapped from the system.
#pragma once

#include <cstdint>

namespace host::svc {
void* MemAlloc(uint64_t size);
void MemFree(void* block);
void* MemSet(void* dest, int32_t byte, uint64_t count);
void* MemCopy(void* dest, const void* src, uint64_t count);
void* MemMove(void* dest, const void* src, uint64_t count);
}  // namespace host::svc

namespace host::detail {
// The chunks that MemAlloc blocks of 61441 to 65536 bytes come from, for tests: whether this
// build uses them, the chunks mapped (the spare among them) and the blocks out of them (with
// callers or in threads' caches).
struct PageChunkCounts {
    bool enabled;
    uint64_t mapped;
    uint64_t spare;
    uint64_t blocksOut;
};
PageChunkCounts PageChunks();
// True when a live MemAlloc block lies in a chunk.
bool IsChunkBlock(const void* block);
// While set, no new chunk is mapped, as when the system has no memory for one.
void RefuseNewChunks(bool refuse);
}  // namespace host::detail
