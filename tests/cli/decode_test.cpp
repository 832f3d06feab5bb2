// The command line's decoding of script bytes to UTF-16 against a byte-at-a-time reference
// decoder (the rules written out one code unit at a time): the same text, encoding name and
// count of invalid sequences for every encoding an input can be read in (told from its bytes, or
// UTF-8, UTF-16LE and UTF-16BE named), on a table of edge cases, on texts that cross the
// decoder's blocks of code units, and on seeded random inputs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "tools/decode.h"
#include "tools/encoding.h"

namespace amsiscan {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

void Append(std::u16string& out, uint32_t cp) {
    if (cp >= 0x10000) {
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
        out.push_back(static_cast<char16_t>(cp));
    }
}

// Each maximal invalid subsequence becomes one U+FFFD.
std::u16string ReferenceUtf8(std::string_view in, uint64_t* invalid) {
    std::u16string out;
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
            if (got == 0 && ((b == 0xE0 && c < 0xA0) || (b == 0xED && c > 0x9F) || (b == 0xF0 && c < 0x90) ||
                             (b == 0xF4 && c > 0x8F)))
                break;
            cp = (cp << 6) | (c & 0x3F);
            ++got;
            ++j;
        }
        if (got < need || cp < min) {
            out.push_back(kReplacement);
            ++*invalid;
            i = (j > i + 1) ? j : i + 1;
            continue;
        }
        Append(out, cp);
        i = j;
    }
    return out;
}

// A dangling last byte becomes one U+FFFD.
std::u16string ReferenceUtf16(std::string_view in, bool bigEndian, uint64_t* invalid) {
    std::u16string out;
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

// The reference's reading of `bytes` in the encoding chosen (its byte-order mark skipped).
DecodedScript Reference(std::string_view bytes, const EncodingChoice& choice) {
    DecodedScript r{{}, choice.name, 0};
    std::string_view text = bytes.substr(std::min(choice.bomLength, bytes.size()));
    switch (choice.encoding) {
        case Encoding::kUtf16Le: r.text = ReferenceUtf16(text, false, &r.invalidSequences); break;
        case Encoding::kUtf16Be: r.text = ReferenceUtf16(text, true, &r.invalidSequences); break;
        default: r.text = ReferenceUtf8(text, &r.invalidSequences); break;
    }
    return r;
}

EncodingRequest Named(const char* name) {
    EncodingRequest request;
    std::string error;
    EXPECT_TRUE(ParseEncoding(name, &request, &error)) << error;
    return request;
}

void ExpectSame(const DecodedScript& got, const DecodedScript& want, const std::string& label) {
    EXPECT_EQ(got.text, want.text) << label;
    EXPECT_STREQ(got.encoding, want.encoding) << label;
    EXPECT_EQ(got.invalidSequences, want.invalidSequences) << label;
}

void ExpectSameAsReference(const std::string& bytes, const std::string& label) {
    // Told from the bytes, as DecodeScript and amsiscan without --encoding read them.
    const EncodingChoice told = ChooseEncoding(bytes, EncodingRequest{});
    ExpectSame(DecodeScript(bytes), Reference(bytes, told), label + " (told from its bytes)");
    // Each encoding named, whatever the bytes look like.
    for (const char* name : {"utf-8", "utf-16le", "utf-16be", "utf-16"}) {
        const EncodingChoice choice = ChooseEncoding(bytes, Named(name));
        DecodedScript got;
        std::string error;
        ASSERT_TRUE(DecodeScriptAs(bytes, choice, std::string(), &got, &error)) << label << ": " << error;
        ExpectSame(got, Reference(bytes, choice), label + " (--encoding " + name + ")");
    }
    uint64_t ignored = 0;
    EXPECT_EQ(Utf8ToUtf16(bytes), ReferenceUtf8(bytes, &ignored)) << label;
}

TEST(Decode, EdgeCasesMatchTheReference) {
    const std::string ascii = "$x = 'abcdefghijklmnopqrstuvwxyz0123456789'";
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"one byte", "a"},
        {"ASCII", ascii},
        {"two-byte", "caf\xC3\xA9 \xC3\xA9t\xC3\xA9"},
        {"three-byte", "\xE2\x82\xAC 100 \xE2\x94\x82 box"},
        {"four-byte", "\xF0\x9F\x98\x80 and \xF4\x8F\xBF\xBF"},
        {"overlong two-byte", "a\xC0\xAF" "b\xC1\xBF"},
        {"overlong three-byte", "\xE0\x80\xAF\xE0\x9F\xBF"},
        {"overlong four-byte", "\xF0\x80\x80\xAF\xF0\x8F\xBF\xBF"},
        {"surrogates", "\xED\xA0\x80\xED\xBF\xBF\xED\x9F\xBF"},
        {"past U+10FFFF", "\xF4\x90\x80\x80\xF5\x80\x80\x80\xFF\xFE"},
        {"truncated at the end", "abc\xE2\x82"},
        {"truncated four-byte at the end", "abcdefgh\xF0\x9F\x98"},
        {"truncated before ASCII", "\xE2\x82zz\xF0\x9Fyy\xC3"},
        {"lone continuation bytes", "\x80\x81\xBF plain \x80"},
        {"lead bytes in a row", "\xC3\xC3\xA9\xE2\xE2\x82\xAC"},
        {"BOM", "\xEF\xBB\xBF" + ascii},
        {"BOM only", "\xEF\xBB\xBF"},
        {"BOM and invalid", "\xEF\xBB\xBF\xFF\xC3"},
        {"partial BOM", "\xEF\xBB"},
        {"UTF-16LE", std::string("\xFF\xFE" "a\0b\0=\0\x3D\xD8\x00\xDE", 12)},
        {"UTF-16LE odd", std::string("\xFF\xFE" "a\0b", 5)},
        {"UTF-16LE BOM only", "\xFF\xFE"},
        {"UTF-16BE", std::string("\xFE\xFF\0a\0b\xD8\x3D\xDE\x00", 10)},
        {"UTF-16BE odd", std::string("\xFE\xFF\0a\0", 5)},
        {"UTF-16LE told by its zero bytes", std::string("$\0x\0 \0=\0 \0\xAC\x20", 12)},
        {"UTF-16BE told by its zero bytes, odd", std::string("\0$\0x\0 \0=\0 \x20\xAC\0", 13)},
        {"NUL bytes", std::string("a\0b\0\0\0\0\0\0\0\0c", 12)},
    };
    for (const auto& [label, bytes] : cases) ExpectSameAsReference(bytes, label);
    // A sequence at every offset of the sixteen- and eight-byte ASCII steps, and at the very end.
    for (const char* sequence : {"\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "\x80", "\xE2\x82"}) {
        for (size_t at = 0; at <= 35; ++at) {
            std::string bytes = ascii.substr(0, 35);
            bytes.insert(at, sequence);
            ExpectSameAsReference(bytes, "sequence at " + std::to_string(at));
        }
    }
}

// Code units are gathered in blocks of a few thousand: a character whose units fall on either
// side of a block's end (a surrogate pair, say) and texts many blocks long decode whole.
TEST(Decode, TextsAcrossTheDecodersBlocksMatchTheReference) {
    for (size_t run = 2030; run <= 2056; ++run) {
        for (const char* sequence : {"\xF0\x9F\x98\x80", "\xC3\xA9", "\xE2\x94\x82", "\xE2\x82"}) {
            std::string bytes(run, 'a');
            for (int k = 0; k < 3; ++k) bytes += sequence;
            bytes += "tail";
            ExpectSameAsReference(bytes, "after " + std::to_string(run) + " ASCII bytes");
            if (HasFailure()) return;
        }
    }
    std::mt19937 random(7);
    for (const char* kind : {"four-byte", "mixed"}) {
        std::string bytes;
        while (bytes.size() < 100000) {
            const uint32_t pick = random() % 8;
            if (std::string(kind) == "four-byte" || pick == 0) bytes += "\xF0\x9F\x98\x80";
            else if (pick < 3) bytes += "\xE2\x94\x82";
            else if (pick == 3) bytes += "\xED\xA0\x80";   // a surrogate: invalid
            else bytes.append(1 + random() % 20, static_cast<char>('a' + pick));
        }
        ExpectSameAsReference(bytes, std::string("long ") + kind);
    }
}

// What the encoding and binary checks answer, one unit at a time: the zero-byte counts of the
// first kSniffBytes (UTF-16 without a byte-order mark) and a NUL among the first units.
const char* ReferenceSniff(const std::string& bytes) {
    const size_t pairs = std::min(bytes.size(), kSniffBytes) / 2;
    size_t low = 0, high = 0;
    for (size_t i = 0; i < pairs; ++i) {
        const bool first = bytes[2 * i] == '\0', second = bytes[2 * i + 1] == '\0';
        low += second && !first;
        high += first && !second;
    }
    if (pairs > 0 && 2 * low >= pairs && 8 * high <= low) return "utf-16le";
    if (pairs > 0 && 2 * high >= pairs && 8 * low <= high) return "utf-16be";
    return "utf-8";
}

bool ReferenceBinary(const std::u16string& text, size_t units) {
    for (size_t i = 0; i < std::min(text.size(), units); ++i)
        if (text[i] == u'\0') return true;
    return false;
}

// Zero bytes at the edges of the checks' blocks and of the first kSniffBytes, in texts of every
// length around them.
TEST(Decode, SniffAndBinaryCheckMatchTheReference) {
    std::vector<std::string> texts;
    for (size_t length : {size_t{0}, size_t{1}, size_t{2}, size_t{31}, size_t{32}, size_t{33}, size_t{64}, size_t{65},
                          kSniffBytes - 1, kSniffBytes, kSniffBytes + 1, kSniffBytes + 40}) {
        const std::string plain(length, 'a');
        texts.push_back(plain);
        for (size_t at : {size_t{0}, size_t{1}, size_t{15}, size_t{16}, size_t{31}, size_t{32}, size_t{33},
                          length / 2, kSniffBytes / 2 - 1, kSniffBytes / 2, kSniffBytes - 2, kSniffBytes - 1,
                          kSniffBytes, length - 1}) {
            if (at >= length) continue;
            std::string bytes = plain;
            bytes[at] = '\0';
            texts.push_back(bytes);
        }
    }
    // UTF-16 told by its zero bytes, on either side, and cut at the sniffed length.
    for (size_t units : {size_t{3}, size_t{40}, kSniffBytes / 2 + 5}) {
        std::string le, be;
        for (size_t i = 0; i < units; ++i) {
            le += std::string("x\0", 2);
            be += std::string("\0x", 2);
        }
        texts.push_back(le);
        texts.push_back(be);
        texts.push_back(std::string(kSniffBytes, 'a') + le);
    }
    for (const std::string& bytes : texts) {
        const std::string label = "length " + std::to_string(bytes.size()) + ", zero bytes " +
                                  std::to_string(std::count(bytes.begin(), bytes.end(), '\0'));
        const EncodingChoice choice = ChooseEncoding(bytes, EncodingRequest{});
        EXPECT_STREQ(choice.name != nullptr ? choice.name : "utf-8", ReferenceSniff(bytes)) << label;
        const DecodedScript script = DecodeScript(bytes);
        const bool wide = choice.encoding == Encoding::kUtf16Le || choice.encoding == Encoding::kUtf16Be;
        EXPECT_EQ(LooksBinary(script.text, choice.encoding),
                  ReferenceBinary(script.text, wide ? kSniffBytes / 2 : kSniffBytes))
            << label;
        // And on the units as they are, a NUL at every place of a block and past the checked part.
        for (Encoding encoding : {Encoding::kUtf8, Encoding::kUtf16Le}) {
            const size_t units = encoding == Encoding::kUtf8 ? kSniffBytes : kSniffBytes / 2;
            for (size_t at : {size_t{0}, size_t{7}, size_t{8}, size_t{31}, size_t{32}, size_t{63}, units - 1, units}) {
                std::u16string text(std::max(script.text.size(), at + 1), u'a');
                text[at] = u'\0';
                EXPECT_EQ(LooksBinary(text, encoding), ReferenceBinary(text, units)) << label << ", NUL at " << at;
            }
        }
        if (HasFailure()) return;
    }
}

TEST(Decode, RandomInputsMatchTheReference) {
    std::mt19937 random(20240611);
    // Mostly ASCII with lead and continuation bytes mixed in, so that every branch is taken.
    const uint8_t pool[] = {'a', 'Z', ' ', '$', '\n', 0x00, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF,
                            0xC0, 0xC2, 0xC3, 0xDF, 0xE0, 0xE2, 0xEC, 0xED, 0xEE, 0xEF, 0xF0, 0xF4, 0xF5, 0xFE, 0xFF};
    for (int n = 0; n < 3000; ++n) {
        std::string bytes(random() % 64, '\0');
        const bool asciiRuns = n % 2 == 0;
        for (char& c : bytes) {
            const uint32_t pick = random();
            c = static_cast<char>(asciiRuns && pick % 4 != 0 ? 'a' + pick % 26 : pool[pick % sizeof pool]);
        }
        if (n % 7 == 0) bytes.insert(0, "\xFF\xFE");
        if (n % 11 == 0) bytes.insert(0, "\xFE\xFF");
        if (n % 13 == 0) bytes.insert(0, "\xEF\xBB\xBF");
        ExpectSameAsReference(bytes, "random input " + std::to_string(n));
        if (HasFailure()) return;
    }
}

}  // namespace
}  // namespace amsiscan
