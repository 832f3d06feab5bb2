// The host's locks (recursive, counted in the account, failing on request) and its log
// (standard error, a file, or captured for tests).
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <new>

#include "host/account_internal.h"
#include "host/locks_log.h"

namespace host {
namespace {

using namespace detail;

// ---- locks -------------------------------------------------------------------------------------
struct Lock {
    // Recursive, so a thread may enter a lock it already holds; it must leave as many times as it
    // entered.
    std::recursive_mutex mutex;
};

// ---- log ---------------------------------------------------------------------------------------
std::mutex g_logMutex;
FILE* g_logFile = nullptr;            // null: standard error
// The starting value lets every level through until SetLogLevel lowers it.
uint32_t g_logLevel = UINT32_MAX;
bool g_logCapturing = false;
std::vector<std::string> g_logCaptured;

}  // namespace

void SetLogFile(const std::string& path) {
    std::lock_guard<std::mutex> guard(g_logMutex);
    if (g_logFile != nullptr) std::fclose(g_logFile);
    // Appends to an existing file. If the file cannot be opened the pointer is null and lines go
    // to standard error.
    g_logFile = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
}

void SetLogLevel(uint32_t maxLevel) {
    std::lock_guard<std::mutex> guard(g_logMutex);
    g_logLevel = maxLevel;
}

void StartLogCapture() {
    std::lock_guard<std::mutex> guard(g_logMutex);
    g_logCaptured.clear();
    g_logCapturing = true;
}

std::vector<std::string> StopLogCapture() {
    std::lock_guard<std::mutex> guard(g_logMutex);
    g_logCapturing = false;
    // The vector is moved out under the mutex; StartLogCapture clears it before the next use.
    return std::move(g_logCaptured);
}

namespace svc {

res LockCreate(void** outHandle) {
    // A requested failure comes before the argument check, so it is returned even for a null
    // outHandle.
    if (res failure = g_lockCreateFailure.load()) return failure;
    if (outHandle == nullptr) return RES_BAD_ARG;
    auto* lock = new (std::nothrow) Lock;
    if (lock == nullptr) return RES_NO_MEMORY;
    g_liveLocks.value.fetch_add(1);
    *outHandle = lock;
    return RES_OK;
}

res LockEnter(void* handle) {
    if (handle == nullptr) return RES_BAD_ARG;
    static_cast<Lock*>(handle)->mutex.lock();
    return RES_OK;
}

res LockLeave(void* handle) {
    if (handle == nullptr) return RES_BAD_ARG;
    // The calling thread must hold the lock, as std::recursive_mutex requires.
    static_cast<Lock*>(handle)->mutex.unlock();
    return RES_OK;
}

res LockDestroy(void* handle) {
    // On a requested failure the lock is neither deleted nor uncounted, so the handle stays valid.
    if (res failure = g_lockDestroyFailure.load()) return failure;
    if (handle == nullptr) return RES_BAD_ARG;
    delete static_cast<Lock*>(handle);
    g_liveLocks.value.fetch_sub(1);
    return RES_OK;
}

void LogPrintf(uint32_t level, const char* format, ...) {
    char line[2048];
    va_list args;
    va_start(args, format);
    // Formatted before the mutex is taken; text beyond 2047 characters is cut off.
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    std::lock_guard<std::mutex> guard(g_logMutex);
    // Captured lines skip the level filter and carry no level prefix.
    if (g_logCapturing) {
        g_logCaptured.emplace_back(line);
        return;
    }
    if (level > g_logLevel) return;
    FILE* out = g_logFile != nullptr ? g_logFile : stderr;
    // No newline is added, so the caller's format has to supply it.
    std::fprintf(out, "[%u] %s", level, line);
    std::fflush(out);
}

}  // namespace svc
}  // namespace host
