// Arbitrary scripts through the deep normalizer on its own, and its contract with the strict
// normalizer: a script the strict normalizer accepts (and that hands no payload on) is never
// re-read nor left as raw lines, and its deep text is the strict text line for line, the same
// text where nothing was evaluated. UTF-16 scripts also go through the deep normalizer after the
// strict one, given the strict context as the AMSI volume gives it, which must give the same
// text and statistics.
//
// Input: a flags byte, then the script. Bit 0: the script is UTF-16LE bytes for DeepNormalize
// (otherwise 8-bit text for DeepNormalizeText). Bit 1 (8-bit only): the text is passed without
// a terminating NUL, exactly as many bytes as given.
#include <string>

#include "fuzz/fuzz_support.h"
#include "normalizer/context.h"
#include "normalizer/deep.h"
#include "tests/support/strict_text.h"

namespace {

// DeepNormalizeAfter on the context the strict parse made (after its generation), or on none when
// the parse refused the script.
res DeepAfterStrict(const std::vector<uint8_t>& script, std::string* out, DeepStats* stats) {
    void* context = nullptr;
    if (NormalizerParse(script.data(), static_cast<uint32_t>(script.size()), &context) == RES_OK) {
        uint32_t counts[9];
        char* generated = nullptr;
        uint32_t length = 0;
        if (NormalizerGenerate(context, counts, &generated, &length) == RES_OK) MemFree(generated);
    }
    char* text = nullptr;
    uint32_t length = 0;
    const res r = DeepNormalizeAfter(script.data(), static_cast<uint32_t>(script.size()),
                                     static_cast<NormalizerContext*>(context), &text, &length, stats);
    if (r == RES_OK) {
        out->assign(text, length);
        MemFree(text);
    }
    if (context != nullptr) FUZZ_CHECK(NormalizerFree(context) == RES_OK);
    return r;
}

size_t Lines(const std::string& text) {
    size_t n = 0;
    for (char c : text) n += c == '\n';
    return n;
}

// The contract is stated for scripts without NUL units and without the characters the deep
// reader reads as their ASCII form (U+00A0, dashes, quotes and spaces above U+00FF), which
// the strict normalizer narrows differently.
bool ReadAlikeByBoth(const std::vector<uint8_t>& script, bool wide) {
    if (!wide) {
        for (uint8_t b : script) {
            if (b == 0xA0) return false;
        }
        return true;
    }
    for (size_t i = 0; i + 1 < script.size(); i += 2) {
        const uint16_t unit = static_cast<uint16_t>(script[i] | (script[i + 1] << 8));
        if (unit == 0 || unit == 0xA0 || unit > 0xFF) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::BindOnce();
    if (size == 0) return 0;
    const uint8_t flags = data[0];
    const bool wide = (flags & 1) != 0;
    const bool unterminated = !wide && (flags & 2) != 0;
    const std::vector<uint8_t> script(data + 1, data + size);

    fuzz::AccountCheck account;
    // The 8-bit text in a block of its own, so that a read past its end is seen.
    std::vector<char> text(script.begin(), script.end());
    if (!unterminated) text.push_back('\0');
    char* out = reinterpret_cast<char*>(0x1);
    uint32_t length = 77;
    DeepStats stats;
    std::memset(&stats, 0xAB, sizeof stats);
    const res r = wide ? DeepNormalize(script.data(), static_cast<uint32_t>(script.size()), &out, &length, &stats)
                       : DeepNormalizeText(text.data(), static_cast<uint32_t>(text.size()), &out, &length, &stats);
    FUZZ_CHECK(r == RES_OK);   // nothing fails here: no allocation is made to fail
    FUZZ_CHECK(out != nullptr && out != reinterpret_cast<char*>(0x1));
    FUZZ_CHECK(std::strlen(out) == length);
    const std::string deep(out, length);
    MemFree(out);

    FUZZ_CHECK(stats.textBytes == length);
    FUZZ_CHECK(stats.deepestLevel <= DEEP_MAX_LEVEL + 1);
    FUZZ_CHECK(stats.payloads == 0 || stats.deepestLevel >= 1);
    FUZZ_CHECK((stats.rawLines != 0) == ((stats.flags & DEEP_FLAG_RAW_LINES) != 0));
    FUZZ_CHECK((stats.flags & ~0xFFu) == 0);
    FUZZ_CHECK(stats.rawLines <= stats.statements);
    FUZZ_CHECK(deep.empty() || deep.back() == '\n');   // every node ends its line

    if (wide) {
        std::string after;
        DeepStats afterStats;
        FUZZ_CHECK(DeepAfterStrict(script, &after, &afterStats) == RES_OK);
        FUZZ_CHECK(after == deep);
        FUZZ_CHECK(std::memcmp(&afterStats, &stats, sizeof stats) == 0);
    }

    if (!ReadAlikeByBoth(script, wide)) return 0;
    std::string strict;
    if (wide) {
        // The same through the three normalizer services, from UTF-16LE bytes.
        const testnormalize::Normalized services = testnormalize::Normalize(script);
        FUZZ_CHECK(services.freed == RES_OK);
        if (services.code != RES_OK) return 0;
        strict = services.text;
    } else {
        std::string terminated(text.begin(), text.end());
        terminated.push_back('\0');   // ParseScript reads up to the first NUL
        if (teststrict::StrictText(terminated.c_str(), static_cast<uint32_t>(std::strlen(terminated.c_str()) + 1), &strict) != RES_OK) {
            return 0;
        }
    }
    // A payload is a script of its own, which may need re-reads and raw lines.
    if (stats.payloads != 0) return 0;
    FUZZ_CHECK(stats.rereads == 0);
    FUZZ_CHECK(stats.rawLines == 0);
    if (stats.evaluated == 0) FUZZ_CHECK(deep == strict);
    FUZZ_CHECK(Lines(deep) == Lines(strict));
    return 0;
}
