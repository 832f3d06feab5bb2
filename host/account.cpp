// The account of what the module holds through the host, folded from the threads' slots, and
// the fault-injection switches (host/account_internal.h tells how the slots count).
#include <mutex>
#include <new>

#include "host/account.h"
#include "host/account_internal.h"
#include "host/platform.h"

namespace host {
namespace detail {

// All of these are ready before any constructor runs, so that any allocation may count.
constinit SharedCounter g_held;
constinit SharedCounter g_peakBytes;
constinit SharedCounter g_countingThreads;
constinit SharedCounter g_liveLocks;
constinit SharedCounter g_liveObjects;
constinit ThreadAccount g_retired;
constinit thread_local ThreadAccount* t_slot HOST_TLS_LOCAL = nullptr;

constinit FaultSwitch g_faultSwitch;
constinit FaultCounter g_fault;
constinit std::atomic<res> g_lockCreateFailure{0};
constinit std::atomic<res> g_lockDestroyFailure{0};

namespace {

// How the C library's heap grows is set before main runs, so that every thread's heap grows so.
[[maybe_unused]] const bool g_heapTuned = (platform::TuneHeap(), true);

std::mutex g_slotMutex;
ThreadAccount* g_slots = nullptr;       // the slots of running threads
ThreadAccount* g_freeSlots = nullptr;   // slots of ended threads, with their counts, for reuse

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

}  // namespace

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

void CountObject(int delta) {
    g_liveObjects.value.fetch_add(delta);
}

}  // namespace detail

using namespace detail;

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

}  // namespace host
