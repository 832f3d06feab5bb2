// POSIX side of the host's platform interface: dlopen, the executable's path, file resizing,
// aligned chunks of memory straight from the system.
#if !defined(_WIN32)
#include <dlfcn.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <pthread.h>
#include <sys/mman.h>
#include <sys/types.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "host/platform.h"

namespace host::platform {

void* OpenLibrary(const std::string& path, std::string* error) {
    // RTLD_LOCAL keeps the module's symbols out of the process's global scope.
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr && error != nullptr) {
        const char* why = dlerror();
        *error = why != nullptr ? why : "unknown error";
    }
    return library;
}

void* LibrarySymbol(void* library, const char* name) { return dlsym(library, name); }

void CloseLibrary(void* library) {
    if (library != nullptr) dlclose(library);
}

std::string LibraryFileName(const std::string& name) { return "lib" + name + ".so"; }

char PathSeparator() { return '/'; }

std::string ExecutableDirectory() {
    std::vector<char> buffer(PATH_MAX + 1);
    ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (n <= 0) return std::string();
    std::string path(buffer.data(), static_cast<size_t>(n));
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

bool SeekFile(std::FILE* file, int64_t position) {
    return fseeko(file, static_cast<off_t>(position), SEEK_SET) == 0;
}

bool ResizeFile(std::FILE* file, int64_t size) {
    if (std::fflush(file) != 0) return false;
    return ftruncate(fileno(file), static_cast<off_t>(size)) == 0;
}

void UseBinaryStandardStreams() {}   // POSIX streams never translate

bool AtThreadExit(void (*handler)(void*), void* value) {
    static pthread_key_t key;
    static const bool created = pthread_key_create(&key, handler) == 0;
    return created && pthread_setspecific(key, value) == 0;
}

void* MapChunk(size_t size) {
    // Twice the size always holds an aligned range of it; the rest on both sides goes back.
    void* mapped = mmap(nullptr, 2 * size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) return nullptr;
    const uintptr_t start = reinterpret_cast<uintptr_t>(mapped);
    const uintptr_t aligned = (start + size - 1) & ~(uintptr_t{size} - 1);
    if (aligned > start) munmap(mapped, aligned - start);
    if (aligned + size < start + 2 * size) munmap(reinterpret_cast<void*>(aligned + size), start + size - aligned);
    void* chunk = reinterpret_cast<void*>(aligned);
#if defined(MADV_HUGEPAGE)
    // Where transparent huge pages are enabled only on request, one fault then maps the whole
    // range instead of one per small page. A refusal only costs that.
    madvise(chunk, size, MADV_HUGEPAGE);
#endif
    return chunk;
}

void ReleaseChunk(void* chunk, size_t size) {
    if (chunk != nullptr) munmap(chunk, size);
}

void* MapMemory(size_t size) {
    void* mapped = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return mapped == MAP_FAILED ? nullptr : mapped;
}

void TuneHeap() {
#if defined(__GLIBC__)
    // glibc grows each thread's heap 128 KiB past what a request needs. Every step changes the
    // process's mappings under its address space's lock, which holds up every other thread's
    // copies of the process's memory (process_vm_readv, the module's fault-reporting copies)
    // and page faults until it is done; with a worker per core the steps come by the hundred.
    // Steps of 4 MiB (untouched pages take no memory). Setting them stops glibc from moving the
    // size above which a block is mapped on its own, so that is fixed at 4 MiB too: larger
    // blocks still go back to the system when freed and grow by remapping.
    mallopt(M_TOP_PAD, 4 << 20);
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
#endif
}

}  // namespace host::platform
#endif
