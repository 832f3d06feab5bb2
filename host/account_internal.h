// The account's per-thread slots and the fault-injection switch, as the host's allocation units
// (allocation.cpp, pools.cpp, lists.cpp, locks_log.cpp) count and check on every call. Internal to
// the host; account.cpp defines what is declared here, and host/account.h is its public face.
//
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
#pragma once

#include <atomic>
#include <cstdint>

#include "host/block_cache.h"
#include "module/abi.h"

// The calling thread's slot is reached as directly as a variable of one file would be: the host
// is linked into programs only, never into a shared library, where the thread's own block of
// thread-local storage is at a fixed offset.
#if defined(_WIN32)
#define HOST_TLS_LOCAL
#else
#define HOST_TLS_LOCAL __attribute__((tls_model("local-exec")))
#endif

namespace host::detail {

constexpr int64_t kHeldBatch = 64 * 1024;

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
extern SharedCounter g_held;             // held bytes passed on by the slots
extern SharedCounter g_peakBytes;
extern SharedCounter g_countingThreads;  // slots in g_slots; read on every change of held bytes
extern SharedCounter g_liveLocks;
extern SharedCounter g_liveObjects;
extern ThreadAccount g_retired;          // counts made when a thread's slot could not be allocated

extern constinit thread_local ThreadAccount* t_slot HOST_TLS_LOCAL;   // null: not yet registered

// Registers the calling thread's slot (g_retired when none can be had).
ThreadAccount* RegisterSlot();

inline void NotePeak(int64_t held) {
    int64_t peak = g_peakBytes.value.load(std::memory_order_relaxed);
    while (held > peak && !g_peakBytes.value.compare_exchange_weak(peak, held, std::memory_order_relaxed)) {
    }
}

inline void PassHeld(ThreadAccount* slot) {
    const int64_t delta = slot->unpassedHeld.exchange(0, std::memory_order_relaxed);
    const int64_t held = g_held.value.fetch_add(delta, std::memory_order_relaxed) + delta;
    if (delta > 0) NotePeak(held);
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
extern FaultSwitch g_faultSwitch;
extern FaultCounter g_fault;
extern std::atomic<res> g_lockCreateFailure;
extern std::atomic<res> g_lockDestroyFailure;

// True when this call of `site` is the one chosen to fail.
inline bool InjectFailure(uint32_t site) {
    if ((g_faultSwitch.sites.load(std::memory_order_relaxed) & site) == 0) [[likely]] return false;
    uint64_t n = g_fault.count.fetch_add(1, std::memory_order_relaxed) + 1;
    if (n != g_fault.target.load(std::memory_order_relaxed)) return false;
    g_fault.happened.store(true, std::memory_order_relaxed);
    return true;
}

}  // namespace host::detail
