// Fault-reporting copies on Windows. ReadProcessMemory / WriteProcessMemory on the own process
// answer an error for memory that is not committed or lacks the needed access, instead of
// raising an exception, so no exception handler is needed in the host's process.
//
// Before each copy the foreign range is looked up with VirtualQuery and refused from the first
// page that is not committed with the access the copy needs (or is a guard page); the single
// copies look up both ranges, since either side may be a caller's memory, the vectored copies
// only the foreign run (their pieces are the module's own memory), once for all their pieces.
// Two reasons: some implementations of these calls copy past page protections, and
// WriteProcessMemory would make an executable read-only page writable for the copy instead of
// refusing it. The copy itself still reports memory that changed after the look-up.
//
// The look-up does not make a plain memcpy safe afterwards: another thread may free or protect
// the range between the look-up and the copy, and a committed, readable view of a file raises
// an in-page error when the file's medium fails or the file shrinks; the module has no exception
// handler, so either would end the host's process. Only the system's copy turns them into an
// error code.
#if defined(_WIN32)

#include "memfs/fault_copy.h"

#include <windows.h>

namespace {

constexpr DWORD READABLE = PAGE_READONLY | PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READ |
                           PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;
constexpr DWORD WRITABLE = PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;

// How many bytes of [address, address + count), from its start, lie in committed pages with
// `access`: count when all of them do.
uint64_t AllowedPrefix(const void* address, uint64_t count, DWORD access) {
    const uintptr_t start = reinterpret_cast<uintptr_t>(address);
    const uintptr_t end = start + count;
    if (end < start) return 0;   // wraps around the address space
    uintptr_t at = start;
    while (at < end) {
        MEMORY_BASIC_INFORMATION info;
        if (VirtualQuery(reinterpret_cast<const void*>(at), &info, sizeof info) != sizeof info) break;
        if (info.State != MEM_COMMIT || (info.Protect & PAGE_GUARD) != 0 || (info.Protect & access) == 0) break;
        uintptr_t regionEnd = reinterpret_cast<uintptr_t>(info.BaseAddress) + info.RegionSize;
        if (regionEnd <= at) break;   // no progress: refuse rather than loop
        at = regionEnd;
    }
    return (at < end ? at : end) - start;
}

bool RangeAllows(const void* address, uint64_t count, DWORD access) {
    return AllowedPrefix(address, count, access) == count;
}

enum Direction { FROM_FOREIGN, TO_FOREIGN };

// The pieces' lengths added up; false when the count of pieces is too high or the sum wraps.
bool PiecesTotal(const FaultPiece* pieces, uint32_t count, uint64_t* total) {
    *total = 0;
    if (count > FAULT_COPY_MAX_PIECES) return false;
    for (uint32_t i = 0; i < count; ++i) {
        if (pieces[i].length > UINT64_MAX - *total) return false;
        *total += pieces[i].length;
    }
    return true;
}

// One look-up of the foreign run, then one system copy per piece up to the first byte it refused.
bool CopyPieces(const FaultPiece* pieces, uint32_t count, uint8_t* foreign, Direction direction, uint64_t* copied) {
    if (copied != nullptr) *copied = 0;
    uint64_t total = 0;
    if (!PiecesTotal(pieces, count, &total)) return false;
    if (total == 0) return true;
    const uint64_t allowed = AllowedPrefix(foreign, total, direction == FROM_FOREIGN ? READABLE : WRITABLE);
    const HANDLE self = GetCurrentProcess();
    uint64_t done = 0;
    bool ok = true;
    for (uint32_t i = 0; i < count && ok && done < allowed; ++i) {
        const SIZE_T length = static_cast<SIZE_T>(pieces[i].length < allowed - done ? pieces[i].length : allowed - done);
        if (length == 0) continue;
        SIZE_T moved = 0;
        ok = (direction == FROM_FOREIGN ? ReadProcessMemory(self, foreign + done, pieces[i].address, length, &moved)
                                        : WriteProcessMemory(self, foreign + done, pieces[i].address, length, &moved)) != 0 &&
             moved == length;
        done += moved;
    }
    if (copied != nullptr) *copied = done;
    return done == total;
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

bool FaultCopyReadv(const FaultPiece* pieces, uint32_t count, const void* src, uint64_t* copied) {
    return CopyPieces(pieces, count, static_cast<uint8_t*>(const_cast<void*>(src)), FROM_FOREIGN, copied);
}

bool FaultCopyWritev(void* dest, const FaultPiece* pieces, uint32_t count, uint64_t* copied) {
    return CopyPieces(pieces, count, static_cast<uint8_t*>(dest), TO_FOREIGN, copied);
}

// Windows has one fault-reporting copy; there is no fallback to choose.
void FaultCopySetMode(FaultCopyMode) {}

#endif  // _WIN32
