// The deep reader's narrowing of UTF-16 text: the whole content, PowerShell's own readings of
// dashes, quotation marks and spaces, then the low byte.
#include "normalizer/deep_narrow.h"

#include "normalizer/deep_limits.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

char DeepNarrowWide(uint16_t c) {
    switch (c) {
        case 0x2013:   // en dash
        case 0x2014:   // em dash
        case 0x2015:   // horizontal bar
            return '-';
        case 0x2018:   // left single quotation mark
        case 0x2019:   // right single quotation mark
        case 0x201A:   // single low-9 quotation mark
        case 0x201B:   // single high-reversed-9 quotation mark
            return '\'';
        case 0x201C:   // left double quotation mark
        case 0x201D:   // right double quotation mark
        case 0x201E:   // double low-9 quotation mark
            return '"';
        case 0x00A0:   // the space separators (Unicode category Zs) other than the blank
        case 0x1680:
        case 0x2000: case 0x2001: case 0x2002: case 0x2003: case 0x2004: case 0x2005:
        case 0x2006: case 0x2007: case 0x2008: case 0x2009: case 0x200A:
        case 0x202F:
        case 0x205F:
        case 0x3000:
            return ' ';
        default:
            break;
    }
    // A low byte of 0 would end the narrowed text: NUL itself and U+0100, U+0200, ... are blanks.
    const char low = static_cast<char>(c & 0xFF);
    return low == '\0' ? ' ' : low;
}

uint32_t DeepNarrowUnits(const uint16_t* units, uint32_t count, char* out) {
    uint32_t flags = 0;
    for (uint32_t i = 0; i < count; i++) {
        const uint16_t c = units[i];
        if (c == 0) flags = DEEP_FLAG_NUL;
        out[i] = DeepNarrowUnit(c);
    }
    return flags;
}

namespace {

// Narrows unit i of UTF-16LE bytes into out[i]; DEEP_FLAG_NUL for a NUL unit.
inline uint32_t NarrowAt(const uint8_t* bytes, uint32_t i, char* out) {
    const uint64_t at = 2 * static_cast<uint64_t>(i);
    const uint16_t c = static_cast<uint16_t>(bytes[at] | (bytes[at + 1] << 8));
    out[i] = DeepNarrowUnit(c);
    return c == 0 ? DEEP_FLAG_NUL : 0;
}

}  // namespace

uint32_t DeepNarrowBytes(const uint8_t* bytes, uint32_t count, char* out) {
    uint32_t flags = 0;
    uint32_t i = 0;
#if defined(__SSE2__)
    // Sixteen units at a time while all of them are ASCII other than NUL (nearly every script):
    // their low bytes as they are.
    const __m128i high = _mm_set1_epi16(static_cast<short>(0xFF80));
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= count; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 2 * static_cast<uint64_t>(i)));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 2 * static_cast<uint64_t>(i) + 16));
        const __m128i ascii = _mm_and_si128(_mm_cmpeq_epi16(_mm_and_si128(a, high), zero),
                                            _mm_cmpeq_epi16(_mm_and_si128(b, high), zero));
        const __m128i nul = _mm_or_si128(_mm_cmpeq_epi16(a, zero), _mm_cmpeq_epi16(b, zero));
        if (_mm_movemask_epi8(ascii) == 0xFFFF && _mm_movemask_epi8(nul) == 0) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(a, b));
            continue;
        }
        for (uint32_t k = i; k < i + 16; k++) flags |= NarrowAt(bytes, k, out);
    }
#endif
    for (; i < count; i++) flags |= NarrowAt(bytes, i, out);
    return flags;
}

bool DeepReadsAsLowBytes(const uint8_t* bytes, uint32_t count) {
    uint32_t i = 0;
#if defined(__SSE2__)
    // Blocks of 64 units: the bits of all of them (a unit above 0x7F sets one of 0xFF80) and
    // their least (0 for a NUL once no unit sets the sign bit).
    const __m128i zero = _mm_setzero_si128();
    const __m128i above = _mm_set1_epi16(static_cast<short>(0xFF80));
    for (; i + 64 <= count; i += 64) {
        __m128i bits = zero;
        __m128i least = _mm_set1_epi16(1);
        for (uint32_t k = i; k < i + 64; k += 8) {
            const __m128i u = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 2 * static_cast<uint64_t>(k)));
            bits = _mm_or_si128(bits, u);
            least = _mm_min_epi16(least, u);
        }
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(bits, above), zero)) != 0xFFFF ||
            _mm_movemask_epi8(_mm_cmpeq_epi16(least, zero)) != 0) {
            return false;
        }
    }
#endif
    for (; i < count; i++) {
        const uint64_t at = 2 * static_cast<uint64_t>(i);
        const uint16_t c = static_cast<uint16_t>(bytes[at] | (bytes[at + 1] << 8));
        if (c - 1u >= 0x7Fu) return false;
    }
    return true;
}
