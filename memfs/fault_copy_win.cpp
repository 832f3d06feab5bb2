// Fault-reporting copies on Windows. ReadProcessMemory / WriteProcessMemory on the own process
// answer an error for memory that is not committed or lacks the needed access, instead of
// raising an exception, so no exception handler is needed in the host's process.
//
// Before each copy both ranges are looked up with VirtualQuery and refused unless every page of
// them is committed with the access the copy needs (and is no guard page): either side may be a
// caller's memory. Two reasons: some
// implementations of these calls copy past page protections, and WriteProcessMemory would make
// an executable read-only page writable for the copy instead of refusing it. The copy itself
// still reports memory that changed after the look-up.
#if defined(_WIN32)

#include "memfs/fault_copy.h"

#include <windows.h>

namespace {

constexpr DWORD READABLE = PAGE_READONLY | PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READ |
                           PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;
constexpr DWORD WRITABLE = PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;

// True when every byte of [address, address + count) lies in committed pages with `access`.
bool RangeAllows(const void* address, uint64_t count, DWORD access) {
    uintptr_t start = reinterpret_cast<uintptr_t>(address);
    uintptr_t end = start + count;
    if (end < start) return false;   // wraps around the address space
    while (start < end) {
        MEMORY_BASIC_INFORMATION info;
        if (VirtualQuery(reinterpret_cast<const void*>(start), &info, sizeof info) != sizeof info) return false;
        if (info.State != MEM_COMMIT || (info.Protect & PAGE_GUARD) != 0 || (info.Protect & access) == 0)
            return false;
        uintptr_t regionEnd = reinterpret_cast<uintptr_t>(info.BaseAddress) + info.RegionSize;
        if (regionEnd <= start) return false;   // no progress: refuse rather than loop
        start = regionEnd;
    }
    return true;
}

}  // namespace

bool FaultCopyRead(void* dest, const void* src, uint64_t count) {
    if (count == 0) return true;
    if (!RangeAllows(src, count, READABLE) || !RangeAllows(dest, count, WRITABLE)) return false;
    SIZE_T done = 0;
    return ReadProcessMemory(GetCurrentProcess(), src, dest, static_cast<SIZE_T>(count), &done) != 0 &&
           done == count;
}

bool FaultCopyWrite(void* dest, const void* src, uint64_t count) {
    if (count == 0) return true;
    if (!RangeAllows(dest, count, WRITABLE) || !RangeAllows(src, count, READABLE)) return false;
    SIZE_T done = 0;
    return WriteProcessMemory(GetCurrentProcess(), dest, src, static_cast<SIZE_T>(count), &done) != 0 &&
           done == count;
}

// Windows has one fault-reporting copy; there is no fallback to choose.
void FaultCopySetMode(FaultCopyMode) {}

#endif  // _WIN32
