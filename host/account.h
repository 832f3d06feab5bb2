// What the module holds through the host, and the switches with which tests make the host's
// allocations and locks fail (account.cpp).
#pragma once

#include <cstdint>

#include "module/abi.h"

namespace host {

struct MemoryAccount {
    uint64_t liveBlocks;     // MemAlloc blocks not yet freed
    uint64_t liveBytes;      // their bytes
    uint64_t livePools;      // pools not yet destroyed
    uint64_t poolBytes;      // bytes of pool blocks held by live pools
    uint64_t liveLists;      // lists not yet destroyed
    uint64_t liveLocks;      // locks not yet destroyed
    uint64_t liveObjects;    // framework state for volumes, files, streams, providers, property sets
    uint64_t peakBytes;      // highest liveBytes + poolBytes seen since the last ResetPeak (exact while
                             // one thread allocates; within 64 KiB per thread while several do)
};
MemoryAccount Account();
void ResetPeak();
// True when nothing the module may allocate through the host is still alive.
bool AccountIsClean();

// Allocation sites that fault injection can target.
enum FaultSite : uint32_t {
    FAULT_MEM_ALLOC = 1u << 0,
    FAULT_POOL_ALLOC = 1u << 1,
    FAULT_POOL_CREATE = 1u << 2,
    FAULT_LIST_CREATE = 1u << 3,
    FAULT_LIST_APPEND = 1u << 4,
    FAULT_ALL_ALLOCATIONS = 0x1f,
};
// From now on, count calls of the chosen sites; the n-th (1-based) fails once. n = 0 disarms.
void FailNthAllocation(uint32_t sites, uint64_t n);
// Calls of the armed sites counted since FailNthAllocation, and whether the failure happened.
uint64_t CountedAllocations();
bool InjectedFailureHappened();

// Make LockCreate / LockDestroy fail with the given code (0: behave normally).
void SetLockCreateFailure(res code);
void SetLockDestroyFailure(res code);

namespace detail {
// Framework state objects (volumes, files, streams, providers, property sets) alive.
void CountObject(int delta);
}  // namespace detail

}  // namespace host
