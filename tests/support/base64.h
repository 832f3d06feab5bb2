// Base64 of test data (the standard alphabet, with padding), as scripts carry encoded payloads.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace testbase64 {

inline std::string Base64(std::string_view bytes) {
    static const char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string b64;
    b64.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const auto at = [&](size_t k) { return k < bytes.size() ? static_cast<uint8_t>(bytes[k]) : 0u; };
        const uint32_t v = at(i) << 16 | at(i + 1) << 8 | at(i + 2);
        b64 += kDigits[v >> 18 & 63];
        b64 += kDigits[v >> 12 & 63];
        b64 += i + 1 < bytes.size() ? kDigits[v >> 6 & 63] : '=';
        b64 += i + 2 < bytes.size() ? kDigits[v & 63] : '=';
    }
    return b64;
}

}  // namespace testbase64
