// The host's locks and its log (locks_log.cpp).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "module/abi.h"

namespace host {
void SetLogFile(const std::string& path);   // empty: standard error
void SetLogLevel(uint32_t maxLevel);        // lines above this level are dropped
// Capture log lines in memory (for tests); StopLogCapture returns what was captured.
void StartLogCapture();
std::vector<std::string> StopLogCapture();
}  // namespace host

namespace host::svc {
res LockCreate(void** outHandle);
res LockEnter(void* handle);
res LockLeave(void* handle);
res LockDestroy(void* handle);
void LogPrintf(uint32_t level, const char* format, ...);
}  // namespace host::svc
