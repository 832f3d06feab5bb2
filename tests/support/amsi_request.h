// One AMSI request over memory the test owns: the application and content names as
// NUL-terminated UTF-16 copies, the content as given, the two request values the volume hands
// back, and a pattern in the field it must ignore.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "amsi/volume.h"
#include "tests/support/utf16.h"

namespace testamsi {

constexpr uint64_t kRequestValue1 = 0x1122334455667788ull;
constexpr uint64_t kRequestValue6 = 0x99aabbccddeeff01ull;

struct Request {
    std::vector<uint16_t> app;
    std::vector<uint16_t> contentName;
    std::vector<uint8_t> content;
    AmsiRequest request{};

    Request(std::u16string_view appName, std::u16string_view name, std::vector<uint8_t> data)
        : Request(testutf16::Wide(appName), testutf16::Wide(name), std::move(data)) {}
    // Names of 8-bit characters, one code unit each.
    Request(std::string_view appName, std::string_view name, std::vector<uint8_t> data)
        : Request(testutf16::Wide(appName), testutf16::Wide(name), std::move(data)) {}

    // Names as NUL-terminated code units, which may hold other NULs before the last.
    Request(std::vector<uint16_t> appName, std::vector<uint16_t> name, std::vector<uint8_t> data)
        : app(std::move(appName)), contentName(std::move(name)), content(std::move(data)) {
        request.unused0 = 0xdeadbeefdeadbeefull;
        request.requestValue1 = kRequestValue1;
        request.appName = app.data();
        request.contentName = contentName.data();
        request.contentAddress = content.data();
        request.contentSize = content.size();
        request.requestValue6 = kRequestValue6;
    }

    const AmsiRequest* get() const { return &request; }
};

}  // namespace testamsi
