// Shared helpers of the reliability tests: UTF-16 texts and requests, the byte count, a fixture
// that also resets configuration and properties, and a script that uses every construct.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "amsi/volume.h"
#include "memfs/buffer_file.h"
#include "memfs/mem_file.h"
#include "tests/support/bound_module.h"

namespace reliability {

// A NUL-terminated UTF-16 copy of an 8-bit text.
inline std::vector<uint16_t> Wide(const std::string& text) {
    std::vector<uint16_t> out(text.begin(), text.end());
    out.push_back(0);
    return out;
}

// The UTF-16LE bytes of an 8-bit text, one code unit per character, no terminator.
inline std::vector<uint8_t> Utf16(const std::string& text) {
    std::vector<uint8_t> out;
    out.reserve(text.size() * 2);
    for (unsigned char c : text) {
        out.push_back(c);
        out.push_back(0);
    }
    return out;
}

inline uint32_t Usage() {
    uint32_t usage = 0;
    EXPECT_EQ(MemFsGetUsage(&usage), RES_OK);
    return usage;
}

// One AMSI request over memory the test owns.
struct Request {
    std::vector<uint16_t> app;
    std::vector<uint16_t> contentName;
    std::vector<uint8_t> content;
    AmsiRequest request{};

    Request(const std::string& appName, const std::string& name, std::vector<uint8_t> data)
        : app(Wide(appName)), contentName(Wide(name)), content(std::move(data)) {
        request.requestValue1 = 0x1122334455667788ull;
        request.appName = app.data();
        request.contentName = contentName.data();
        request.contentAddress = content.data();
        request.contentSize = content.size();
        request.requestValue6 = 0x99aabbccddeeff01ull;
    }
    const AmsiRequest* get() const { return &request; }
};

// A script with every construct, plain statements of every variant and both expression forms.
inline const char* EveryConstructScript() {
    return "function Get-Data {\r\n"
           "    param($p)\r\n"
           "    foreach ($i in $p) {\r\n"
           "        if ($i -eq 'ab') {\r\n"
           "            write-host $i\r\n"
           "        } else {\r\n"
           "            write-host none\r\n"
           "        }\r\n"
           "    }\r\n"
           "}\r\n"
           "try {\r\n"
           "    for ($k = 0; $k -lt 2; $k++) {\r\n"
           "        &('i'+'ex') $k\r\n"
           "    }\r\n"
           "} catch {\r\n"
           "    write-host ('{0}{1}' -f 'er','r')\r\n"
           "}\r\n"
           "if ($x) { a } else { b }\r\n"
           "$v = ('a'+'b')\r\n"
           "Set-Item env:x 1\r\n"
           "set-variable z ('x'+'y')\r\n";
}

using Stats = std::array<uint32_t, 9>;

// What the three normalizer services make of a UTF-16 script when nothing fails.
struct Normalized {
    res code = RES_FAIL;
    std::string text;
    Stats stats{};
};
inline Normalized NormalizeOnce(const std::vector<uint8_t>& input) {
    Normalized n;
    void* context = nullptr;
    n.code = NormalizerParse(input.data(), static_cast<uint32_t>(input.size()), &context);
    if (n.code != RES_OK) return n;
    char* text = nullptr;
    uint32_t length = 0;
    n.code = NormalizerGenerate(context, n.stats.data(), &text, &length);
    if (n.code == RES_OK) {
        n.text.assign(text, length);
        MemFree(text);
    }
    EXPECT_EQ(NormalizerFree(context), RES_OK);
    return n;
}

// The bound module with clean configuration and properties, and the byte count at the start.
class ReliabilityTest : public BoundModuleTest {
protected:
    void SetUp() override {
        BoundModuleTest::SetUp();
        host::ClearConfig();
        usage_ = Usage();
    }
    void TearDown() override {
        host::ClearConfig();
        host::ForgetProperties(scan_);
        EXPECT_EQ(Usage(), usage_) << "MemFsUsage did not return to where it started";
        BoundModuleTest::TearDown();
    }

    static VolCloseFn CloseSlot(void* volume) {
        return reinterpret_cast<VolCloseFn>(host::ViewVolume(volume)->volumeOps[0]);
    }
    static VolOpenFileFn OpenFileSlot(void* volume) {
        return reinterpret_cast<VolOpenFileFn>(host::ViewVolume(volume)->volumeOps[1]);
    }
    static VolCloseFileFn CloseFileSlot(void* volume) {
        return reinterpret_cast<VolCloseFileFn>(host::ViewVolume(volume)->volumeOps[2]);
    }

    // Opens a file of the volume through its table and reads it whole; *result gets the open's code.
    static std::vector<uint8_t> ReadVolumeFile(void* volume, const std::string& name, res* result) {
        std::vector<uint16_t> wide = Wide(name);
        void* file = nullptr;
        *result = OpenFileSlot(volume)(volume, wide.data(), 0, &file);
        std::vector<uint8_t> out;
        if (*result != RES_OK) return out;
        EXPECT_EQ(host::FileReadAll(file, &out), RES_OK);
        EXPECT_EQ(CloseFileSlot(volume)(volume, file), RES_OK);
        return out;
    }

    alignas(16) uint8_t scanObjectStorage_[16] = {};
    void* scan_ = scanObjectStorage_;
    uint32_t usage_ = 0;
};

}  // namespace reliability
