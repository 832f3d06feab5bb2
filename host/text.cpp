// The host's text services: 8-bit and UTF-16 strings, and UTF-16 to UTF-8.
#include <cstring>

#include "host/text.h"

namespace host::svc {

// Copies, compares, measures and parses zero-terminated strings in storage the caller supplies,
// allocating nothing and keeping no state between calls. The 8-bit copy, compare and length calls
// rest on the C library, while the UTF-16 ones walk 16-bit units themselves. WideToMulti decodes
// and encodes in a single pass, and answers malformed input or lack of room with -1.
char* StrCopy(char* dest, const char* src) { return std::strcpy(dest, src); }

// destSize includes the terminator, so with 4 "hello" becomes "hel". The early return for zero
// also keeps destSize - 1 from wrapping.
char* StrNCopy(char* dest, const char* src, uint32_t destSize) {
    if (destSize == 0) return dest;
    size_t n = std::strlen(src);
    if (n > destSize - 1) n = destSize - 1;
    std::memcpy(dest, src, n);
    dest[n] = '\0';
    return dest;
}

// strcmp promises only a sign, so the result is narrowed to exactly -1, 0 or 1.
int32_t StrCmp(const char* a, const char* b) {
    int c = std::strcmp(a, b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

uint32_t StrLen(const char* s) { return static_cast<uint32_t>(std::strlen(s)); }

int32_t StrToInt(const char* digits) {
    const char* p = digits;
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\v' || *p == '\f') ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = (*p++ == '-');
    // Accumulate in 64 bits and saturate, so that long digit runs cannot overflow.
    int64_t value = 0;
    while (*p >= '0' && *p <= '9') {
        value = value * 10 + (*p++ - '0');
        // The cap sits one above INT32_MAX so that "-2147483648" still negates to INT32_MIN; a
        // positive value is cut to INT32_MAX afterwards.
        if (value > int64_t{INT32_MAX} + 1) value = int64_t{INT32_MAX} + 1;
    }
    if (negative) value = -value;
    if (value > INT32_MAX) value = INT32_MAX;
    return static_cast<int32_t>(value);
}

// Null gives -1, which keeps it distinct from an empty string's 0.
int32_t WideStrLen(const uint16_t* s) {
    if (s == nullptr) return -1;
    int32_t n = 0;
    while (s[n] != 0) {
        if (n == INT32_MAX) return -1;
        ++n;
    }
    return n;
}

int32_t WideStrNICmp(const uint16_t* a, const uint16_t* b, uint32_t count) {
    for (uint32_t i = 0; i < count; ++i) {
        uint16_t x = a[i], y = b[i];
        // Only ASCII letters are folded; other units must match exactly.
        if (x >= 'A' && x <= 'Z') x = static_cast<uint16_t>(x + 32);
        if (y >= 'A' && y <= 'Z') y = static_cast<uint16_t>(y + 32);
        if (x != y) return x < y ? -1 : 1;
        if (x == 0) return 0;
    }
    return 0;
}

// When no zero occurs within count units, dest is left unterminated and the caller must end it.
uint16_t* WideStrNCopy(uint16_t* dest, const uint16_t* src, uint32_t count) {
    for (uint32_t i = 0; i < count; ++i) {
        dest[i] = src[i];
        if (src[i] == 0) break;
    }
    return dest;
}

// With a null dest nothing is stored and destSize is ignored, so the call measures the bytes
// needed, terminator excluded.
int32_t WideToMulti(char* dest, const uint16_t* src, uint32_t destSize) {
    if (src == nullptr) return -1;
    uint64_t written = 0;
    auto put = [&](uint8_t byte) -> bool {
        if (dest != nullptr) {
            if (written + 1 >= destSize) return false;   // keep room for the NUL
            dest[written] = static_cast<char>(byte);
        }
        ++written;
        return written <= INT32_MAX;
    };
    for (size_t i = 0; src[i] != 0; ++i) {
        uint32_t cp = src[i];
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            // If the string ends here, this reads the terminator, which fails the range test.
            uint32_t low = src[i + 1];
            if (low < 0xDC00 || low > 0xDFFF) return -1;
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
            ++i;
        } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            return -1;
        }
        bool ok;
        if (cp < 0x80) {
            ok = put(static_cast<uint8_t>(cp));
        } else if (cp < 0x800) {
            ok = put(static_cast<uint8_t>(0xC0 | (cp >> 6))) && put(static_cast<uint8_t>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            ok = put(static_cast<uint8_t>(0xE0 | (cp >> 12))) && put(static_cast<uint8_t>(0x80 | ((cp >> 6) & 0x3F))) &&
                 put(static_cast<uint8_t>(0x80 | (cp & 0x3F)));
        } else {
            ok = put(static_cast<uint8_t>(0xF0 | (cp >> 18))) && put(static_cast<uint8_t>(0x80 | ((cp >> 12) & 0x3F))) &&
                 put(static_cast<uint8_t>(0x80 | ((cp >> 6) & 0x3F))) && put(static_cast<uint8_t>(0x80 | (cp & 0x3F)));
        }
        if (!ok) return -1;
    }
    if (dest != nullptr) {
        // Reached with zero only for an empty src, since put refuses any byte then.
        if (destSize == 0) return -1;
        dest[written] = '\0';
    }
    return static_cast<int32_t>(written);
}

}  // namespace host::svc
