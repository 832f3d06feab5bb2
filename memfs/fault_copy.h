// Copies over memory that the module does not own and cannot vouch for. A copy that meets
// memory which is not mapped or not accessible stops and reports it instead of faulting; no
// signal handler is installed. One platform file implements these.
#pragma once

#include <cstddef>
#include <cstdint>

// Copies count bytes from foreign (unchecked) memory at src into dest. False when the memory
// could not be read; bytes before the fault may already have been copied. dest may be foreign
// as well (a caller's buffer): memory there that cannot be written also makes the copy false.
bool FaultCopyRead(void* dest, const void* src, uint64_t count);

// Copies count bytes from src into foreign (unchecked) memory at dest. False when the memory
// could not be written; bytes before the fault may already have been written. src may be
// foreign as well: memory there that cannot be read also makes the copy false.
bool FaultCopyWrite(void* dest, const void* src, uint64_t count);

// One piece of the module's own memory in a vectored copy: the pieces of one copy are taken in
// order and stand for one run of foreign memory as long as their lengths added up.
struct FaultPiece {
    void* address;
    uint64_t length;
};
static_assert(sizeof(FaultPiece) == 16);
static_assert(offsetof(FaultPiece, address) == 0);
static_assert(offsetof(FaultPiece, length) == 8);

// The most pieces one vectored copy takes. Such a copy is one system call where the platform's
// primitive gathers (Linux; up to 1 GiB, and unless memory faults), and one look-up of the
// foreign run followed by one system copy per piece where it does not (Windows).
constexpr uint32_t FAULT_COPY_MAX_PIECES = 256;

// Vectored copies between the module's own pieces and one run of foreign (unchecked) memory:
// Readv fills the pieces from the foreign bytes at src, Writev writes the pieces to the foreign
// bytes at dest. False when the foreign memory could not be read (Readv) or written (Writev).
// copied, when not null, receives the bytes that arrived: all of them, or on a stop at least
// every byte before that count (bytes after it may have arrived too). count is at most
// FAULT_COPY_MAX_PIECES; more is refused (false, nothing copied).
bool FaultCopyReadv(const FaultPiece* pieces, uint32_t count, const void* src, uint64_t* copied);
bool FaultCopyWritev(void* dest, const FaultPiece* pieces, uint32_t count, uint64_t* copied);

// How the copies are made. FAULT_COPY_AUTO uses the platform's fault-reporting primitive and
// falls back when the system forbids it; FAULT_COPY_FALLBACK forces the fallback (for tests).
// Windows has one primitive and no fallback: there the mode changes nothing.
enum FaultCopyMode : uint32_t { FAULT_COPY_AUTO = 0, FAULT_COPY_FALLBACK = 1 };
void FaultCopySetMode(FaultCopyMode mode);
