#include "tools/decode.h"

#include <algorithm>
#include <bit>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace amsiscan {
namespace {

constexpr char16_t kReplacement = 0xFFFD;
constexpr uint64_t kHighBits = 0x8080808080808080ull;

// Code units are written to a small buffer on the stack and appended to the text a buffer at a
// time: the text is reserved once for the input's size (no input byte gives more than one code
// unit; a four-byte sequence gives two), and only the part written is ever touched.
class UnitWriter {
public:
    explicit UnitWriter(std::u16string& out) : out_(out) {}
    // Room for two more units; callers ask before each character.
    void Reserve2() {
        if (count_ + 2 > kUnits) Flush();
    }
    void Put(char16_t unit) { units_[count_++] = unit; }
    // Up to eight ASCII bytes at once.
    void PutAscii8(const uint8_t* bytes) {
        if (count_ + 8 > kUnits) Flush();
        for (size_t k = 0; k < 8; ++k) units_[count_ + k] = bytes[k];
        count_ += 8;
    }
#if defined(__SSE2__)
    // Sixteen ASCII bytes at once, widened to units.
    void PutAscii16(__m128i bytes) {
        if (count_ + 16 > kUnits) Flush();
        const __m128i zero = _mm_setzero_si128();
        _mm_storeu_si128(reinterpret_cast<__m128i*>(units_ + count_), _mm_unpacklo_epi8(bytes, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(units_ + count_ + 8), _mm_unpackhi_epi8(bytes, zero));
        count_ += 16;
    }
#endif
    void Flush() {
        out_.append(units_, count_);
        count_ = 0;
    }

private:
    static constexpr size_t kUnits = 2048;
    std::u16string& out_;
    char16_t units_[kUnits];
    size_t count_ = 0;
};

// Decodes UTF-8, replacing each maximal invalid subsequence with U+FFFD; runs of ASCII go sixteen
// bytes at a time where the processor has SSE2 (every x86-64 one), then eight.
std::u16string DecodeUtf8(std::string_view in, uint64_t* invalid) {
    std::u16string out;
    out.reserve(in.size());
    UnitWriter w(out);
    const auto* p = reinterpret_cast<const uint8_t*>(in.data());
    const size_t n = in.size();
    size_t i = 0;
    while (i < n) {
        w.Reserve2();
        const uint8_t b = p[i];
        if (b < 0x80) {
            w.Put(b);
            ++i;
            // The ASCII that follows, sixteen then eight bytes at a time while no byte has its
            // high bit set.
#if defined(__SSE2__)
            while (i + 16 <= n) {
                const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
                if (_mm_movemask_epi8(block) != 0) break;
                w.PutAscii16(block);
                i += 16;
            }
#endif
            while (i + 8 <= n) {
                uint64_t word;
                std::memcpy(&word, p + i, sizeof word);
                if ((word & kHighBits) != 0) break;
                w.PutAscii8(p + i);
                i += 8;
            }
            continue;
        }
        // Well-formed two-byte sequences, and three-byte ones whose lead needs no check of the
        // second byte (not E0: overlong forms; not ED: surrogates), in one step; the general
        // rules below give the same units for them.
        if (b >= 0xC2 && b <= 0xDF && i + 1 < n && (p[i + 1] & 0xC0) == 0x80) {
            w.Put(static_cast<char16_t>(((b & 0x1F) << 6) | (p[i + 1] & 0x3F)));
            i += 2;
            continue;
        }
        if (b >= 0xE1 && b <= 0xEF && b != 0xED && i + 2 < n && (p[i + 1] & 0xC0) == 0x80 &&
            (p[i + 2] & 0xC0) == 0x80) {
            w.Put(static_cast<char16_t>(((b & 0x0F) << 12) | ((p[i + 1] & 0x3F) << 6) | (p[i + 2] & 0x3F)));
            i += 3;
            continue;
        }
        uint32_t need, cp, min;
        if (b >= 0xC2 && b <= 0xDF) { need = 1; cp = b & 0x1F; min = 0x80; }
        else if (b >= 0xE0 && b <= 0xEF) { need = 2; cp = b & 0x0F; min = 0x800; }
        else if (b >= 0xF0 && b <= 0xF4) { need = 3; cp = b & 0x07; min = 0x10000; }
        else { w.Put(kReplacement); ++*invalid; ++i; continue; }
        size_t j = i + 1;
        uint32_t got = 0;
        while (got < need && j < n) {
            const uint8_t c = p[j];
            if ((c & 0xC0) != 0x80) break;
            // Reject overlong forms, surrogates and values past U+10FFFF as early as possible.
            if (got == 0 && ((b == 0xE0 && c < 0xA0) || (b == 0xED && c > 0x9F) || (b == 0xF0 && c < 0x90) ||
                             (b == 0xF4 && c > 0x8F)))
                break;
            cp = (cp << 6) | (c & 0x3F);
            ++got;
            ++j;
        }
        if (got < need || cp < min) {
            w.Put(kReplacement);
            ++*invalid;
            i = (j > i + 1) ? j : i + 1;
            continue;
        }
        if (cp >= 0x10000) {
            cp -= 0x10000;
            w.Put(static_cast<char16_t>(0xD800 + (cp >> 10)));
            w.Put(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            w.Put(static_cast<char16_t>(cp));
        }
        i = j;
    }
    w.Flush();
    return out;
}

std::u16string DecodeUtf16(std::string_view in, bool bigEndian, uint64_t* invalid) {
    const size_t units = in.size() / 2;
    const bool odd = in.size() % 2 != 0;
    std::u16string out(units + (odd ? 1 : 0), u'\0');
    const auto* p = reinterpret_cast<const uint8_t*>(in.data());
    char16_t* o = out.data();
    if (bigEndian) {
        for (size_t u = 0; u < units; ++u) o[u] = static_cast<char16_t>((p[2 * u] << 8) | p[2 * u + 1]);
    } else if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(o, p, 2 * units);   // the units as they lie
    } else {
        for (size_t u = 0; u < units; ++u) o[u] = static_cast<char16_t>((p[2 * u + 1] << 8) | p[2 * u]);
    }
    if (odd) {
        o[units] = kReplacement;
        ++*invalid;
    }
    return out;
}

}  // namespace

DecodedScript DecodeScript(std::string_view bytes) {
    DecodedScript result{{}, "utf-8", 0};
    std::string ignored;
    DecodeScriptAs(bytes, ChooseEncoding(bytes, EncodingRequest{}), std::string(), &result, &ignored);
    return result;
}

bool DecodeScriptAs(std::string_view bytes, const EncodingChoice& choice, const std::string& codePage,
                    DecodedScript* out, std::string* error) {
    *out = DecodedScript{{}, choice.name != nullptr ? choice.name : codePage.c_str(), 0};
    std::string_view text = bytes.substr(std::min(choice.bomLength, bytes.size()));
    switch (choice.encoding) {
        case Encoding::kUtf16Le: out->text = DecodeUtf16(text, false, &out->invalidSequences); return true;
        case Encoding::kUtf16Be: out->text = DecodeUtf16(text, true, &out->invalidSequences); return true;
        case Encoding::kCodePage: return DecodeCodePage(text, codePage, &out->text, &out->invalidSequences, error);
        case Encoding::kUtf8: break;
    }
    out->text = DecodeUtf8(text, &out->invalidSequences);
    return true;
}

std::u16string Utf8ToUtf16(std::string_view text) {
    uint64_t ignored = 0;
    return DecodeUtf8(text, &ignored);
}

}  // namespace amsiscan
