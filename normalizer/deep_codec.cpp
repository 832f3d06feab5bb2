// Bounded decoders and regular expressions for the evaluator. zlib and PCRE2 allocate through
// the host (MemAlloc / MemFree), so the host's account sees them and fault injection reaches them.
#include "normalizer/deep_codec.h"

#if AMSIMOD_HAVE_ZLIB
#include <zlib.h>
#endif
#if AMSIMOD_HAVE_PCRE2
#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>
#endif

namespace {

int Base64Digit(uint16_t c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

bool DecodeBase64(DeepRequest* request, const uint16_t* text, uint32_t length, uint8_t** out, uint32_t* outLength) {
    uint8_t* bytes = static_cast<uint8_t*>(DeepAlloc(request, static_cast<uint64_t>(length) / 4 * 3 + 3));
    if (bytes == nullptr) return false;
    uint32_t n = 0;
    uint32_t bits = 0;
    uint32_t held = 0;
    uint32_t digits = 0;
    bool padding = false;
    for (uint32_t i = 0; i < length; i++) {
        const uint16_t c = text[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        if (c == '=') {
            padding = true;
            continue;
        }
        const int d = Base64Digit(c);
        if (d < 0 || padding) return false;
        bits = (bits << 6) | static_cast<uint32_t>(d);
        held += 6;
        digits++;
        if (held >= 8) {
            held -= 8;
            bytes[n++] = static_cast<uint8_t>(bits >> held);
        }
    }
    if (digits % 4 == 1) return false;
    *out = bytes;
    *outLength = n;
    return true;
}

#if AMSIMOD_HAVE_ZLIB
namespace {
voidpf ZAlloc(voidpf, uInt items, uInt size) { return MemAlloc(static_cast<uint64_t>(items) * size); }
void ZFree(voidpf, voidpf block) { MemFree(block); }
}  // namespace

bool InflateBytes(DeepRequest* request, const uint8_t* data, uint32_t length, bool gzip, uint8_t** out,
                  uint32_t* outLength) {
    uint64_t cap = DEEP_MAX_VALUE;
    if (request->bytesLeft < cap) cap = request->bytesLeft;
    z_stream z;
    MemSet(&z, 0, sizeof z);
    z.zalloc = &ZAlloc;
    z.zfree = &ZFree;
    if (inflateInit2(&z, gzip ? 16 + MAX_WBITS : -MAX_WBITS) != Z_OK) return false;
    uint64_t capacity = static_cast<uint64_t>(length) * 4 + 1024;
    if (capacity > cap) capacity = cap;
    uint8_t* buffer = static_cast<uint8_t*>(MemAlloc(capacity > 0 ? capacity : 1));
    bool ok = buffer != nullptr;
    uint64_t produced = 0;
    z.next_in = const_cast<Bytef*>(data);
    z.avail_in = length;
    while (ok) {
        if (produced == capacity) {
            if (capacity >= cap) {
                ok = false;   // the bound: the value would be larger than allowed
                break;
            }
            uint64_t grown = capacity * 2 > cap ? cap : capacity * 2;
            uint8_t* bigger = static_cast<uint8_t*>(MemAlloc(grown));
            if (bigger == nullptr) {
                ok = false;
                break;
            }
            MemCopy(bigger, buffer, produced);
            MemFree(buffer);
            buffer = bigger;
            capacity = grown;
        }
        z.next_out = buffer + produced;
        z.avail_out = static_cast<uInt>(capacity - produced);
        const int status = inflate(&z, Z_NO_FLUSH);
        produced = capacity - z.avail_out;
        if (!DeepStep(request, 1 + (capacity - produced == 0 ? 0 : 0))) ok = false;
        if (status == Z_STREAM_END) break;
        if (status != Z_OK && status != Z_BUF_ERROR) ok = false;
        if (status == Z_BUF_ERROR && z.avail_in == 0) ok = false;   // truncated input
    }
    inflateEnd(&z);
    if (ok) {
        uint8_t* copy = static_cast<uint8_t*>(DeepAlloc(request, produced > 0 ? produced : 1));
        if (copy == nullptr) {
            ok = false;
        } else {
            MemCopy(copy, buffer, produced);
            *out = copy;
            *outLength = static_cast<uint32_t>(produced);
        }
    }
    MemFree(buffer);
    return ok;
}
#else
bool InflateBytes(DeepRequest*, const uint8_t*, uint32_t, bool, uint8_t**, uint32_t*) { return false; }
#endif

#if AMSIMOD_HAVE_PCRE2
namespace {

void* RegexAlloc(PCRE2_SIZE size, void*) { return MemAlloc(size); }
void RegexFree(void* block, void*) { MemFree(block); }

// A compiled pattern with the contexts that bound its matching.
struct Regex {
    pcre2_general_context* general = nullptr;
    pcre2_compile_context* compile = nullptr;
    pcre2_match_context* match = nullptr;
    pcre2_code* code = nullptr;
    pcre2_match_data* data = nullptr;
};

void RegexRelease(Regex* rx) {
    if (rx->data != nullptr) pcre2_match_data_free(rx->data);
    if (rx->code != nullptr) pcre2_code_free(rx->code);
    if (rx->match != nullptr) pcre2_match_context_free(rx->match);
    if (rx->compile != nullptr) pcre2_compile_context_free(rx->compile);
    if (rx->general != nullptr) pcre2_general_context_free(rx->general);
}

bool RegexCompile(const uint16_t* pattern, uint32_t length, bool caseless, Regex* rx) {
    rx->general = pcre2_general_context_create(&RegexAlloc, &RegexFree, nullptr);
    if (rx->general == nullptr) return false;
    rx->compile = pcre2_compile_context_create(rx->general);
    rx->match = pcre2_match_context_create(rx->general);
    if (rx->compile == nullptr || rx->match == nullptr) return false;
    pcre2_set_match_limit(rx->match, DEEP_REGEX_MATCH_LIMIT);
    pcre2_set_depth_limit(rx->match, DEEP_REGEX_DEPTH_LIMIT);
    pcre2_set_heap_limit(rx->match, DEEP_REGEX_HEAP_LIMIT_KIB);
    int error = 0;
    PCRE2_SIZE offset = 0;
    rx->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern), length, caseless ? PCRE2_CASELESS : 0, &error,
                             &offset, rx->compile);
    if (rx->code == nullptr) return false;
    rx->data = pcre2_match_data_create_from_pattern(rx->code, rx->general);
    return rx->data != nullptr;
}

}  // namespace

bool RegexReplace(DeepRequest* request, const uint16_t* subject, uint32_t subjectLength, const uint16_t* pattern,
                  uint32_t patternLength, const uint16_t* replacement, uint32_t replacementLength, bool caseless,
                  uint16_t** out, uint32_t* outLength) {
    Regex rx;
    bool ok = RegexCompile(pattern, patternLength, caseless, &rx) && DeepStep(request, subjectLength + 1);
    if (ok) {
        uint64_t room = static_cast<uint64_t>(subjectLength) * 2 + replacementLength + 64;
        for (int attempt = 0; attempt < 8 && ok; attempt++) {
            if (room * 2 > DEEP_MAX_VALUE) room = DEEP_MAX_VALUE / 2;
            uint16_t* buffer = static_cast<uint16_t*>(DeepAlloc(request, room * 2));
            if (buffer == nullptr) {
                ok = false;
                break;
            }
            PCRE2_SIZE size = room;
            const int rc = pcre2_substitute(
                rx.code, reinterpret_cast<PCRE2_SPTR>(subject), subjectLength, 0,
                PCRE2_SUBSTITUTE_GLOBAL | PCRE2_SUBSTITUTE_OVERFLOW_LENGTH, rx.data, rx.match,
                reinterpret_cast<PCRE2_SPTR>(replacement), replacementLength, reinterpret_cast<PCRE2_UCHAR*>(buffer),
                &size);
            if (rc >= 0) {
                *out = buffer;
                *outLength = static_cast<uint32_t>(size);
                RegexRelease(&rx);
                return true;
            }
            if (rc != PCRE2_ERROR_NOMEMORY || size + 1 > DEEP_MAX_VALUE / 2 || room >= DEEP_MAX_VALUE / 2) ok = false;
            room = size + 1;
        }
    }
    RegexRelease(&rx);
    return false;
}

bool RegexSplit(DeepRequest* request, const uint16_t* subject, uint32_t subjectLength, const uint16_t* pattern,
                uint32_t patternLength, bool caseless, uint32_t maxPieces, RegexPieces* out) {
    Regex rx;
    bool ok = RegexCompile(pattern, patternLength, caseless, &rx);
    uint32_t capacity = 16;
    uint16_t** pieces = ok ? static_cast<uint16_t**>(DeepAlloc(request, capacity * sizeof(uint16_t*))) : nullptr;
    uint32_t* lengths = ok ? static_cast<uint32_t*>(DeepAlloc(request, capacity * sizeof(uint32_t))) : nullptr;
    ok = ok && pieces != nullptr && lengths != nullptr;
    uint32_t count = 0;
    PCRE2_SIZE start = 0;
    PCRE2_SIZE searchFrom = 0;
    while (ok) {
        if (!DeepStep(request, 1)) {
            ok = false;
            break;
        }
        // The last allowed piece takes the rest without looking for another match.
        const int rc = maxPieces != 0 && count + 1 >= maxPieces
                           ? PCRE2_ERROR_NOMATCH
                           : pcre2_match(rx.code, reinterpret_cast<PCRE2_SPTR>(subject), subjectLength, searchFrom, 0,
                                         rx.data, rx.match);
        PCRE2_SIZE pieceEnd = subjectLength;
        PCRE2_SIZE next = subjectLength;
        bool last = true;
        if (rc >= 0) {
            const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(rx.data);
            if (ov[1] == ov[0]) {
                // An empty match splits between characters; never loop on one place.
                if (ov[0] >= subjectLength) {
                    last = true;
                } else {
                    pieceEnd = ov[0] == start ? ov[0] + 1 : ov[0];
                    next = pieceEnd;
                    last = false;
                }
            } else {
                pieceEnd = ov[0];
                next = ov[1];
                last = false;
            }
        } else if (rc != PCRE2_ERROR_NOMATCH) {
            ok = false;   // a match limit or another failure
            break;
        }
        if (count == capacity) {
            const uint32_t grown = capacity * 2;
            auto** p = static_cast<uint16_t**>(DeepAlloc(request, grown * sizeof(uint16_t*)));
            auto* l = static_cast<uint32_t*>(DeepAlloc(request, grown * sizeof(uint32_t)));
            if (p == nullptr || l == nullptr) {
                ok = false;
                break;
            }
            MemCopy(p, pieces, count * sizeof(uint16_t*));
            MemCopy(l, lengths, count * sizeof(uint32_t));
            pieces = p;
            lengths = l;
            capacity = grown;
        }
        const uint32_t n = static_cast<uint32_t>(pieceEnd - start);
        uint16_t* piece = static_cast<uint16_t*>(DeepAlloc(request, static_cast<uint64_t>(n) * 2 + 2));
        if (piece == nullptr) {
            ok = false;
            break;
        }
        if (n > 0) MemCopy(piece, subject + start, static_cast<uint64_t>(n) * 2);
        pieces[count] = piece;
        lengths[count] = n;
        count++;
        if (last) break;
        start = next;
        searchFrom = next;
        if (start > subjectLength) break;
    }
    RegexRelease(&rx);
    if (!ok) return false;
    out->pieces = pieces;
    out->lengths = lengths;
    out->count = count;
    return true;
}
#else
bool RegexReplace(DeepRequest*, const uint16_t*, uint32_t, const uint16_t*, uint32_t, const uint16_t*, uint32_t, bool,
                  uint16_t**, uint32_t*) {
    return false;
}
bool RegexSplit(DeepRequest*, const uint16_t*, uint32_t, const uint16_t*, uint32_t, bool, uint32_t, RegexPieces*) {
    return false;
}
#endif
