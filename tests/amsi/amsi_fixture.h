// Shared helpers of the AMSI volume tests: requests (tests/support/amsi_request.h), a recorder
// that sits in the module's host service slots (to see the exact host calls and to fail one of
// them), and the fixture.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "amsi/volume.h"
#include "memfs/buffer_file.h"
#include "tests/support/amsi_request.h"
#include "tests/support/bound_module.h"
#include "tests/support/utf16.h"

namespace amsitest {

using testamsi::kRequestValue1;
using testamsi::kRequestValue6;
using TestRequest = testamsi::Request;
using testutf16::Utf16;
using testutf16::Wide;

inline std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

// A short PowerShell script the normalizer turns into a non-empty text.
inline std::vector<uint8_t> PowerShellScript() {
    return Utf16(u"$a = 'ab' + 'cd'\r\nWrite-Host $a\r\nSet-Variable -Name b -Value ('{0}{1}' -f 'x','y')\r\n");
}

// True once the normalizer services are built; until then they answer RES_NOT_SUPPORTED.
inline bool NormalizerAvailable() {
    std::vector<uint8_t> script = PowerShellScript();
    void* context = nullptr;
    res r = NormalizerParse(script.data(), static_cast<uint32_t>(script.size()), &context);
    if (r == RES_OK) NormalizerFree(context);
    return r != RES_NOT_SUPPORTED;
}

#define SKIP_WITHOUT_NORMALIZER()                                                        \
    do {                                                                                 \
        if (!::amsitest::NormalizerAvailable())                                          \
            GTEST_SKIP() << "the normalizer services are not built yet (NormalizerParse " \
                            "answers RES_NOT_SUPPORTED)";                                \
    } while (0)

// One call the module made through a host service slot.
struct HostCall {
    std::string name;
    const void* object;   // the first argument (or the result, for the allocators)
};

// Replaces a set of the module's service slots with recorders that forward to the host,
// optionally failing the n-th call of one service. Restores the slots when destroyed.
class HostSpy {
public:
    static constexpr res kInjected = 0x22109999;

    HostSpy();
    ~HostSpy();
    HostSpy(const HostSpy&) = delete;
    HostSpy& operator=(const HostSpy&) = delete;

    // The n-th (1-based) call of service `name` from now on fails: res services return
    // kInjected, allocators return null, WideStrLen and WideToMulti return -1. PoolAlloc calls
    // on the volume's own pool are named "VolumePoolAlloc".
    void Fail(const std::string& name, int n) {
        failName_ = name;
        failAt_ = n;
        seen_ = 0;
    }
    void Clear() { calls_.clear(); }
    const std::vector<HostCall>& Calls() const { return calls_; }
    // The names of the recorded calls of the given services, in order.
    std::vector<std::string> Only(const std::vector<std::string>& names) const;
    size_t Count(const std::string& name) const;
    // The pointer of the last call of `name` (null when there was none).
    const void* Last(const std::string& name) const;
    // The releases of one volume among the recorded calls, in order: "NormalizerFree" (the
    // MemFree of its context), "PoolDestroy" (of its pool; the normalizer's own pools are left
    // out), "PropClose", "FsVolumeClear", "FsVolumeFree", "FsObjectFree" and "MemFree(volume)".
    std::vector<std::string> Releases(const void* volumeBlock, const void* context, const void* volumePool) const;

    // Hook used by the recorders.
    static HostSpy* current;
    bool Record(const char* name, const void* object);

    // Replacement for FsVolumeDelegate / FsHandleDelegate calls, with what they were given.
    res delegateResult = RES_OK;
    void* delegateAnswer = nullptr;
    std::vector<const void*> delegateArgs;
    // Results of the module's WideStrNICmp calls, in order.
    std::vector<int32_t> compareResults;
    // The volume of the last FsVolumeInit, and its normalizer context when PoolDestroy was called.
    void* volume = nullptr;
    void* normalizerAtPoolDestroy = nullptr;
    void* pool = nullptr;   // the pool created for that volume

    struct Saved;   // the host's services the recorders forward to

private:
    std::vector<HostCall> calls_;
    std::string failName_;
    int failAt_ = 0;
    int seen_ = 0;
    Saved* saved_;
};

// Fixture: the bound module plus clean configuration and properties.
class AmsiVolumeTest : public BoundModuleTest {
protected:
    void SetUp() override {
        BoundModuleTest::SetUp();
        host::ClearConfig();
    }
    void TearDown() override {
        host::ClearConfig();
        host::ForgetProperties(scan_);
        BoundModuleTest::TearDown();
    }
    void SetMode1() { host::SetConfig(AMSI_CONFIG_GROUP, AMSI_CONFIG_ITEM, 1); }

    static AmsiVolume* AsVolume(void* volume) { return static_cast<AmsiVolume*>(volume); }
    static VolOpenFileFn OpenFileSlot(void* volume) {
        return host::ViewVolume(volume)->volumeOps->openFile;
    }
    static VolCloseFn CloseSlot(void* volume) {
        return host::ViewVolume(volume)->volumeOps->close;
    }

    // Opens a file of the volume through the registered table and reads it whole.
    std::vector<uint8_t> ReadVolumeFile(void* volume, const std::u16string& name, res* result = nullptr,
                                        const void** data = nullptr) {
        std::vector<uint16_t> wide = Wide(name);
        void* file = nullptr;
        res r = OpenFileSlot(volume)(volume, wide.data(), 0, &file);
        if (result != nullptr) *result = r;
        std::vector<uint8_t> out;
        if (r != RES_OK) return out;
        if (data != nullptr) *data = static_cast<BufferFile*>(file)->data;
        EXPECT_EQ(host::FileReadAll(file, &out), RES_OK);
        auto closeFile = host::ViewVolume(volume)->volumeOps->closeFile;
        EXPECT_EQ(closeFile(volume, file), RES_OK);
        return out;
    }

    alignas(16) uint8_t scanObjectStorage_[16] = {};
    void* scan_ = scanObjectStorage_;
};

}  // namespace amsitest
