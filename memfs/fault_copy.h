// Copies over memory that the module does not own and cannot vouch for. A copy that meets
// memory which is not mapped or not accessible stops and reports it instead of faulting; no
// signal handler is installed. One platform file implements these.
#pragma once

#include <cstdint>

// Copies count bytes from foreign (unchecked) memory at src into dest. False when the memory
// could not be read; bytes before the fault may already have been copied. dest may be foreign
// as well (a caller's buffer): memory there that cannot be written also makes the copy false.
bool FaultCopyRead(void* dest, const void* src, uint64_t count);

// Copies count bytes from src into foreign (unchecked) memory at dest. False when the memory
// could not be written; bytes before the fault may already have been written. src may be
// foreign as well: memory there that cannot be read also makes the copy false.
bool FaultCopyWrite(void* dest, const void* src, uint64_t count);

// How the copies are made. FAULT_COPY_AUTO uses the platform's fault-reporting primitive and
// falls back when the system forbids it; FAULT_COPY_FALLBACK forces the fallback (for tests).
// Windows has one primitive and no fallback: there the mode changes nothing.
enum FaultCopyMode : uint32_t { FAULT_COPY_AUTO = 0, FAULT_COPY_FALLBACK = 1 };
void FaultCopySetMode(FaultCopyMode mode);
