#include "tools/decode.h"

#include <algorithm>

namespace amsiscan {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

void AppendCodePoint(std::u16string& out, uint32_t cp) {
    if (cp >= 0x10000) {
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
        out.push_back(static_cast<char16_t>(cp));
    }
}

// Decodes UTF-8, replacing each maximal invalid subsequence with U+FFFD.
std::u16string DecodeUtf8(std::string_view in, uint64_t* invalid) {
    std::u16string out;
    out.reserve(in.size());
    size_t i = 0;
    while (i < in.size()) {
        uint8_t b = static_cast<uint8_t>(in[i]);
        if (b < 0x80) {
            out.push_back(b);
            ++i;
            continue;
        }
        uint32_t need, cp, min;
        if (b >= 0xC2 && b <= 0xDF) { need = 1; cp = b & 0x1F; min = 0x80; }
        else if (b >= 0xE0 && b <= 0xEF) { need = 2; cp = b & 0x0F; min = 0x800; }
        else if (b >= 0xF0 && b <= 0xF4) { need = 3; cp = b & 0x07; min = 0x10000; }
        else { out.push_back(kReplacement); ++*invalid; ++i; continue; }
        size_t j = i + 1;
        uint32_t got = 0;
        while (got < need && j < in.size()) {
            uint8_t c = static_cast<uint8_t>(in[j]);
            if ((c & 0xC0) != 0x80) break;
            uint32_t next = (cp << 6) | (c & 0x3F);
            // Reject overlong forms, surrogates and values past U+10FFFF as early as possible.
            if (got == 0 && ((b == 0xE0 && c < 0xA0) || (b == 0xED && c > 0x9F) || (b == 0xF0 && c < 0x90) ||
                             (b == 0xF4 && c > 0x8F)))
                break;
            cp = next;
            ++got;
            ++j;
        }
        if (got < need || cp < min) {
            out.push_back(kReplacement);
            ++*invalid;
            i = (j > i + 1) ? j : i + 1;
            continue;
        }
        AppendCodePoint(out, cp);
        i = j;
    }
    return out;
}

std::u16string DecodeUtf16(std::string_view in, bool bigEndian, uint64_t* invalid) {
    std::u16string out;
    out.reserve(in.size() / 2);
    for (size_t i = 0; i + 1 < in.size(); i += 2) {
        uint8_t a = static_cast<uint8_t>(in[i]), b = static_cast<uint8_t>(in[i + 1]);
        out.push_back(static_cast<char16_t>(bigEndian ? (a << 8) | b : (b << 8) | a));
    }
    if (in.size() % 2 != 0) {
        out.push_back(kReplacement);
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
