#include "tools/encoding.h"

#include <algorithm>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace amsiscan {
namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

bool StartsWith(std::string_view bytes, std::string_view prefix) {
    return bytes.size() >= prefix.size() && bytes.substr(0, prefix.size()) == prefix;
}

const std::string_view kBomUtf8("\xEF\xBB\xBF", 3);
const std::string_view kBomUtf16Le("\xFF\xFE", 2);
const std::string_view kBomUtf16Be("\xFE\xFF", 2);

// UTF-16 without a byte-order mark, told by where its zero bytes fall: a script is mostly ASCII,
// so at least half of its code units have a zero high byte (the second byte of each pair in
// little-endian order, the first in big-endian), and hardly any the other way round. Text in
// 8-bit encodings has no zero bytes at all; binary data has them on both sides.
EncodingChoice SniffUtf16(std::string_view bytes, EncodingChoice otherwise) {
    const size_t pairs = std::min(bytes.size(), kSniffBytes) / 2;
    if (pairs == 0) return otherwise;
    // Without a zero byte among the pairs both counts stay 0, which the tests below refuse: most
    // scripts are told in one search.
    if (std::memchr(bytes.data(), '\0', 2 * pairs) == nullptr) return otherwise;
    size_t lowHalf = 0, highHalf = 0;   // units like "A\0" and like "\0A"
    for (size_t i = 0; i < pairs; ++i) {
        const bool first = bytes[2 * i] == '\0', second = bytes[2 * i + 1] == '\0';
        if (second && !first) ++lowHalf;
        if (first && !second) ++highHalf;
    }
    if (2 * lowHalf >= pairs && 8 * highHalf <= lowHalf) return EncodingChoice{Encoding::kUtf16Le, 0, "utf-16le", "zero bytes"};
    if (2 * highHalf >= pairs && 8 * lowHalf <= highHalf) return EncodingChoice{Encoding::kUtf16Be, 0, "utf-16be", "zero bytes"};
    return otherwise;
}

}  // namespace

bool ParseEncoding(const std::string& given, EncodingRequest* request, std::string* error) {
    const std::string name = Lower(given);
    *request = EncodingRequest{};
    if (name == "auto") return true;
    request->automatic = false;
    if (name == "utf-8" || name == "utf8") {
        request->encoding = Encoding::kUtf8;
    } else if (name == "utf-16le" || name == "utf16le" || name == "utf-16" || name == "utf16") {
        request->encoding = Encoding::kUtf16Le;
        if (name == "utf-16" || name == "utf16") request->codePage = "utf-16";   // a byte-order mark may turn it
    } else if (name == "utf-16be" || name == "utf16be") {
        request->encoding = Encoding::kUtf16Be;
    } else if (CodePageKnown(given)) {
        request->encoding = Encoding::kCodePage;
        request->codePage = given;
    } else {
        *error = "unknown encoding '" + given + "' (" + CodePageNames() + ")";
        return false;
    }
    return true;
}

EncodingChoice ChooseEncoding(std::string_view bytes, const EncodingRequest& request) {
    if (!request.automatic) {
        EncodingChoice choice{request.encoding, 0, nullptr, "--encoding"};
        switch (request.encoding) {
            case Encoding::kUtf8:
                choice.name = "utf-8";
                if (StartsWith(bytes, kBomUtf8)) {
                    choice.name = "utf-8-bom";
                    choice.bomLength = kBomUtf8.size();
                }
                break;
            case Encoding::kUtf16Le:
            case Encoding::kUtf16Be:
                if (request.codePage == "utf-16" && StartsWith(bytes, kBomUtf16Be)) choice.encoding = Encoding::kUtf16Be;
                choice.name = choice.encoding == Encoding::kUtf16Le ? "utf-16le" : "utf-16be";
                if (StartsWith(bytes, choice.encoding == Encoding::kUtf16Le ? kBomUtf16Le : kBomUtf16Be))
                    choice.bomLength = 2;
                break;
            case Encoding::kCodePage:
                break;
        }
        return choice;
    }
    if (StartsWith(bytes, kBomUtf16Le)) return EncodingChoice{Encoding::kUtf16Le, 2, "utf-16le", "bom"};
    if (StartsWith(bytes, kBomUtf16Be)) return EncodingChoice{Encoding::kUtf16Be, 2, "utf-16be", "bom"};
    if (StartsWith(bytes, kBomUtf8)) return EncodingChoice{Encoding::kUtf8, 3, "utf-8-bom", "bom"};
    return SniffUtf16(bytes, EncodingChoice{});
}

bool LooksBinary(const std::u16string& text, Encoding encoding) {
    const bool wide = encoding == Encoding::kUtf16Le || encoding == Encoding::kUtf16Be;
    const size_t units = std::min(text.size(), wide ? kSniffBytes / 2 : kSniffBytes);
    const char16_t* p = text.data();
    size_t i = 0;
#if defined(__SSE2__)
    // Thirty-two units at a time.
    const __m128i zero = _mm_setzero_si128();
    for (; i + 32 <= units; i += 32) {
        const auto* at = reinterpret_cast<const __m128i*>(p + i);
        const __m128i any = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi16(_mm_loadu_si128(at), zero), _mm_cmpeq_epi16(_mm_loadu_si128(at + 1), zero)),
            _mm_or_si128(_mm_cmpeq_epi16(_mm_loadu_si128(at + 2), zero), _mm_cmpeq_epi16(_mm_loadu_si128(at + 3), zero)));
        if (_mm_movemask_epi8(any) != 0) return true;
    }
#else
    // Sixteen units at a time: a unit of a 64-bit word is zero exactly when the borrow of
    // subtracting 1 from it reaches its high bit while its own high bit is clear.
    constexpr uint64_t kOnes = 0x0001000100010001ull, kHighs = 0x8000800080008000ull;
    for (; i + 16 <= units; i += 16) {
        uint64_t w[4];
        std::memcpy(w, p + i, sizeof w);
        const uint64_t zero = ((w[0] - kOnes) & ~w[0]) | ((w[1] - kOnes) & ~w[1]) | ((w[2] - kOnes) & ~w[2]) |
                              ((w[3] - kOnes) & ~w[3]);
        if ((zero & kHighs) != 0) return true;
    }
#endif
    for (; i < units; ++i)
        if (p[i] == u'\0') return true;
    return false;
}

}  // namespace amsiscan
