// UTF-16 forms of test texts: the little-endian bytes of a script as the normalizer's parse and
// an AMSI request's content take them, NUL-terminated code units for names, and the bytes of a
// script file in either byte order. An 8-bit text becomes one code unit per character, of the
// character's byte value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace testutf16 {

// The UTF-16LE bytes of an 8-bit text, without a terminator.
inline std::vector<uint8_t> Utf16(std::string_view text) {
    std::vector<uint8_t> bytes(text.size() * 2);
    for (size_t i = 0; i < text.size(); ++i) {
        bytes[2 * i] = static_cast<uint8_t>(text[i]);
        bytes[2 * i + 1] = 0;
    }
    return bytes;
}

// The UTF-16LE bytes of text, without a terminator.
inline std::vector<uint8_t> Utf16(std::u16string_view text) {
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size() * 2);
    for (char16_t c : text) {
        bytes.push_back(static_cast<uint8_t>(c & 0xFF));
        bytes.push_back(static_cast<uint8_t>(c >> 8));
    }
    return bytes;
}

// The UTF-16 bytes of an 8-bit text in a string, little-endian or big-endian, after the
// byte-order mark when bom.
inline std::string Utf16Text(std::string_view text, bool bigEndian = false, bool bom = false) {
    std::string out;
    out.reserve(text.size() * 2 + 2);
    if (bom) out = bigEndian ? std::string("\xFE\xFF", 2) : std::string("\xFF\xFE", 2);
    for (char c : text) {
        if (bigEndian) out.push_back('\0');
        out.push_back(c);
        if (!bigEndian) out.push_back('\0');
    }
    return out;
}

// The UTF-16LE bytes of text in a string, without a terminator.
inline std::string Utf16Text(std::u16string_view text) {
    const std::vector<uint8_t> bytes = Utf16(text);
    return std::string(bytes.begin(), bytes.end());
}

// A NUL-terminated copy of an 8-bit text as UTF-16 code units.
inline std::vector<uint16_t> Wide(std::string_view text) {
    std::vector<uint16_t> units;
    units.reserve(text.size() + 1);
    for (char c : text) units.push_back(static_cast<uint8_t>(c));
    units.push_back(0);
    return units;
}

// A NUL-terminated copy of text as code units.
inline std::vector<uint16_t> Wide(std::u16string_view text) {
    std::vector<uint16_t> units(text.begin(), text.end());
    units.push_back(0);
    return units;
}

}  // namespace testutf16
