// Shared by the fuzz targets: binds the module's service slots to the host layer once, starts
// the memory file system, and checks after every input that nothing the module took from the
// host is still alive (a leak aborts, so that libFuzzer saves the input).
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "host/host.h"
#include "module/module.h"

namespace fuzz {

inline void Fail(const char* what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}
#define FUZZ_CHECK(condition)                       \
    do {                                            \
        if (!(condition)) ::fuzz::Fail(#condition); \
    } while (0)

inline void BindOnce() {
    static const bool bound = [] {
        const void* spec = nullptr;
        if (GetImportSpec(&spec) != RES_OK) Fail("GetImportSpec");
        std::string error;
        if (!host::BindImports(static_cast<const ImportEntry*>(spec), &error)) Fail(error.c_str());
        if (PluginControl(nullptr, PLUGIN_MSG_START) != RES_OK) Fail("plug-in message 200");
        host::SetLogLevel(0);
        return true;
    }();
    (void)bound;
}

inline uint32_t Usage() {
    uint32_t usage = 0;
    if (MemFsGetUsage(&usage) != RES_OK) Fail("MemFsGetUsage");
    return usage;
}

// Takes the host's account when made and compares it when destroyed.
class AccountCheck {
public:
    AccountCheck() : before_(host::Account()), usage_(Usage()) {}
    ~AccountCheck() {
        const host::MemoryAccount after = host::Account();
        if (after.liveBlocks != before_.liveBlocks) Fail("MemAlloc blocks leaked");
        if (after.livePools != before_.livePools) Fail("pools leaked");
        if (after.liveLists != before_.liveLists) Fail("lists leaked");
        if (after.liveObjects != before_.liveObjects) Fail("framework objects leaked");
        if (Usage() != usage_) Fail("MemFsUsage did not return to where it started");
    }

private:
    host::MemoryAccount before_;
    uint32_t usage_;
};

// Reads the input front to back; past its end every value is 0.
class Reader {
public:
    Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool More() const { return at_ < size_; }
    uint8_t U8() { return at_ < size_ ? data_[at_++] : 0; }
    uint16_t U16() { return static_cast<uint16_t>(U8() | (U8() << 8)); }
    uint32_t U32() { return static_cast<uint32_t>(U16()) | (static_cast<uint32_t>(U16()) << 16); }
    uint64_t U64() { return static_cast<uint64_t>(U32()) | (static_cast<uint64_t>(U32()) << 32); }
    // Up to max bytes.
    std::vector<uint8_t> Bytes(size_t max) {
        size_t n = size_ - at_ < max ? size_ - at_ : max;
        std::vector<uint8_t> out(data_ + at_, data_ + at_ + n);
        at_ += n;
        return out;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

}  // namespace fuzz
