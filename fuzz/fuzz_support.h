// Shared by the fuzz targets: binds the module's service slots to the host layer once, starts
// the memory file system, and checks after every input that nothing the module took from the
// host is still alive (a leak aborts, so that libFuzzer saves the input). The binding, the
// account's comparison, UTF-16 names, AMSI requests and the normalizer's services are the tests'
// own helpers (tests/support/).
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "amsi/volume.h"
#include "host/host.h"
#include "module/module.h"
#include "tests/support/amsi_request.h"
#include "tests/support/module_binding.h"
#include "tests/support/normalizer_services.h"
#include "tests/support/utf16.h"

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
        std::string error;
        if (!testbinding::BindAndStart(&error)) Fail(error.c_str());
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
        const std::string leaks = testbinding::Leaks(before_, host::Account());
        if (!leaks.empty()) Fail(leaks.c_str());
        if (Usage() != usage_) Fail("MemFsUsage did not return to where it started");
    }

private:
    host::MemoryAccount before_;
    uint32_t usage_;
};

// The statistics queries of an open AMSI volume's handle: 1300 to 1308 give the volume's counts,
// the queries around them are refused.
inline void CheckStatisticsQueries(void* volume, const host::VolumeView* view) {
    host::FileHandle handle;
    host::InitFileHandle(&handle, volume);
    for (uint32_t q = 1299; q <= 1309; ++q) {
        uint32_t value = 0;
        const res qr = view->handleOps->queryInfo(&handle, q, &value);
        FUZZ_CHECK(qr == (q >= 1300 && q <= 1308 ? RES_OK : RES_BAD_QUERY));
        if (qr == RES_OK) FUZZ_CHECK(value == static_cast<const AmsiVolume*>(volume)->stats[q - 1300]);
    }
}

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
