// The few operating-system calls of the host layer, behind one small interface: one file for
// POSIX systems (platform_posix.cpp) and one for Windows (platform_win.cpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace host::platform {

// Dynamic libraries. OpenLibrary returns null and sets *error on failure.
void* OpenLibrary(const std::string& path, std::string* error);
void* LibrarySymbol(void* library, const char* name);
void CloseLibrary(void* library);
// The file name of a library, as the platform names it ("libNAME.so", "NAME.dll").
std::string LibraryFileName(const std::string& name);

// The directory of the running executable (empty when unknown), and the separator that joins
// a file name to it.
std::string ExecutableDirectory();
char PathSeparator();

// 64-bit positioning and resizing of an open stdio file.
bool SeekFile(std::FILE* file, int64_t position);
bool ResizeFile(std::FILE* file, int64_t size);

// Standard input, output and error pass bytes unchanged (no newline translation).
void UseBinaryStandardStreams();

// Arranges for handler(value) to run when the calling thread ends. The handler is the same for
// every call of a process (the first one given is kept). False when the platform refuses.
// Used in place of thread-local objects with destructors, which not every platform runs while
// the thread's other storage is still there.
bool AtThreadExit(void (*handler)(void*), void* value);

// Memory straight from the system: `size` bytes (a power of two, a multiple of the system's page
// size) aligned to `size`, readable, writable and zero, or null when the system has none. Where
// the system can back the range with huge pages on first touch, it is asked to. ReleaseChunk
// gives back what MapChunk returned, with the same size.
void* MapChunk(size_t size);
void ReleaseChunk(void* chunk, size_t size);
// `size` bytes straight from the system (a multiple of its page size), readable, writable and
// zero, in small pages, or null when the system has none; kept for the process's life.
void* MapMemory(size_t size);

// Sets how the C library's heap grows and shrinks (once, as the process starts, before any thread
// but the first allocates; where the library has no such settings, nothing).
void TuneHeap();

}  // namespace host::platform
