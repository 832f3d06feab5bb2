/*
 * Utf8SequenceAt alone decides what is well formed; IsUtf8 and RepairedUtf8 walk a buffer with it,
 * one sequence at a time, and differ in what they do when it returns 0. The base64 pair works
 * through a 24-bit group, three bytes to four digits and back. No state is kept between calls.
 */
#include "tools/utf8.h"

#include <cstdint>

#include "module/base64.h"

namespace amsiscan {

// `at` must be below bytes.size(): the lead byte is read before any length check.
size_t Utf8SequenceAt(std::string_view bytes, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(bytes[i]); };
    const uint8_t lead = byte(at);
    if (lead < 0x80) return 1;
    size_t length = 0;
    uint8_t low = 0x80, high = 0xBF;   // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;         // no overlong form
        if (lead == 0xED) high = 0x9F;        // no surrogate
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;         // no overlong form
        if (lead == 0xF4) high = 0x8F;        // nothing past U+10FFFF
    } else {
        // A stray continuation byte (80 to BF), C0 or C1, which could only start overlong forms,
        // or F5 and above.
        return 0;
    }
    // A sequence cut off by the end of the buffer; the reads below rely on this check.
    if (bytes.size() - at < length) return 0;
    if (byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (size_t i = 2; i < length; ++i)
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
    return length;
}

bool IsUtf8(std::string_view bytes) {
    for (size_t at = 0; at < bytes.size();) {
        size_t n = Utf8SequenceAt(bytes, at);
        if (n == 0) return false;
        at += n;
    }
    return true;
}

std::string RepairedUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (size_t at = 0; at < bytes.size();) {
        size_t n = Utf8SequenceAt(bytes, at);
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            // Skips one byte only, so that valid text right after a broken sequence survives: E2
            // 82 41 gives two U+FFFD, then "A".
            ++at;
        } else {
            out.append(bytes.substr(at, n));
            at += n;
        }
    }
    return out;
}

std::string Base64(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t at = 0; at < bytes.size(); at += 3) {
        const size_t n = bytes.size() - at < 3 ? bytes.size() - at : 3;
        uint32_t group = 0;
        for (size_t i = 0; i < 3; ++i) group = group << 8 | (i < n ? static_cast<uint8_t>(bytes[at + i]) : 0);
        // n bytes fill n + 1 digits: one byte gives two digits and "==", two give three and "=".
        for (size_t i = 0; i < 4; ++i) out.push_back(i <= n ? BASE64_DIGITS[(group >> (18 - 6 * i)) & 63] : '=');
    }
    return out;
}

// Decodes into a local string, so *bytes is unchanged on failure; empty text succeeds with no
// bytes.
bool FromBase64(std::string_view text, std::string* bytes) {
    if (text.size() % 4 != 0) return false;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (size_t at = 0; at < text.size(); at += 4) {
        const bool last = at + 4 == text.size();
        size_t padding = 0;
        uint32_t group = 0;
        for (size_t i = 0; i < 4; ++i) {
            const char c = text[at + i];
            // Padding may stand only in the last two places of the final group, and in the third
            // only when the fourth is padding too.
            if (c == '=' && last && i >= 2 && (i == 3 || text[at + 3] == '=')) {
                ++padding;
                group <<= 6;
                continue;
            }
            const int sextet = Base64DigitValue(static_cast<unsigned char>(c));
            if (sextet < 0 || padding != 0) return false;
            group = group << 6 | static_cast<uint32_t>(sextet);
        }
        for (size_t i = 0; i < 3 - padding; ++i) out.push_back(static_cast<char>((group >> (16 - 8 * i)) & 0xFF));
    }
    *bytes = std::move(out);
    return true;
}

}  // namespace amsiscan
