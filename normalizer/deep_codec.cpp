// Bounded decoders and regular expressions for the evaluator. zlib and PCRE2 allocate through
// the host (MemAlloc / MemFree), so the host's account sees them and fault injection reaches them.
#include "normalizer/deep_codec.h"

#include "module/base64.h"
#include "normalizer/text.h"

#if AMSIMOD_HAVE_ZLIB
#include <zlib.h>
#endif
#if AMSIMOD_HAVE_PCRE2
#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>
#endif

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
        if (IsBlankUnit(c)) continue;
        if (c == '=') {
            padding = true;
            continue;
        }
        const int d = Base64DigitValue(c);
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

namespace {

enum UnitKind : uint32_t { UNIT_ANY = 0, UNIT_LITERAL, UNIT_DIGIT, UNIT_WORD, UNIT_SPACE, UNIT_NEGATED = 8 };

bool IsPatternMeta(uint16_t c) {
    return c == '\\' || c == '^' || c == '$' || c == '.' || c == '|' || c == '?' || c == '*' || c == '+' ||
           c == '(' || c == ')' || c == '[' || c == ']' || c == '{' || c == '}';
}

}  // namespace

bool UnitPatternRead(const uint16_t* p, uint32_t length, bool caseless, UnitPattern* out) {
    out->caseless = caseless;
    out->unit = 0;
    if (length == 1) {
        if (p[0] == '.') {
            out->kind = UNIT_ANY;
            return true;
        }
        if (IsPatternMeta(p[0])) return false;
        out->kind = UNIT_LITERAL;
        out->unit = caseless ? LowerAsciiUnit(p[0]) : p[0];
        return true;
    }
    if (length != 2 || p[0] != '\\') return false;
    const uint16_t c = p[1];
    const uint16_t lower = LowerAsciiUnit(c);
    if (lower == 'd' || lower == 'w' || lower == 's') {
        out->kind = (lower == 'd' ? UNIT_DIGIT : lower == 'w' ? UNIT_WORD : UNIT_SPACE) | (c != lower ? static_cast<uint32_t>(UNIT_NEGATED) : 0u);
        return true;
    }
    uint16_t literal = 0;
    if (c == 't') literal = '\t';
    else if (c == 'n') literal = '\n';
    else if (c == 'r') literal = '\r';
    else if (!IsAlphanumericUnit(c)) literal = c;
    else return false;   // another escape (\b, \p, \1, ...)
    out->kind = UNIT_LITERAL;
    out->unit = caseless ? LowerAsciiUnit(literal) : literal;
    return true;
}

bool UnitPatternMatches(const UnitPattern* p, uint16_t c, bool* known) {
    *known = true;
    switch (p->kind & ~UNIT_NEGATED) {
    case UNIT_ANY: return c != '\n';
    case UNIT_LITERAL: return (p->caseless ? LowerAsciiUnit(c) : c) == p->unit;
    default: break;
    }
    if (c >= 0x80) {
        *known = false;   // .NET's classes are Unicode ones
        return false;
    }
    bool in = false;
    switch (p->kind & ~UNIT_NEGATED) {
    case UNIT_DIGIT: in = c >= '0' && c <= '9'; break;
    case UNIT_WORD: in = IsNameUnit(c); break;
    default: in = IsSpaceOrLineUnit(c); break;
    }
    return (p->kind & UNIT_NEGATED) ? !in : in;
}

#if AMSIMOD_HAVE_ZLIB
namespace {
// The request rides in zlib's opaque pointer, so that a failed allocation is noted on it.
voidpf ZAlloc(voidpf opaque, uInt items, uInt size) {
    void* block = MemAlloc(static_cast<uint64_t>(items) * size);
    if (block == nullptr) DeepNoteFailure(static_cast<DeepRequest*>(opaque), RES_NO_MEMORY);
    return block;
}
void ZFree(voidpf, voidpf block) { MemFree(block); }
}  // namespace

bool InflateBytes(DeepRequest* request, const uint8_t* data, uint32_t length, bool gzip, uint8_t** out,
                  uint32_t* outLength) {
    // The bound is the value bound, or what is left of the request's bytes when that is less.
    const bool valueBound = request->bytesLeft >= DEEP_MAX_VALUE;
    const uint64_t cap = valueBound ? DEEP_MAX_VALUE : request->bytesLeft;
    z_stream z;
    MemSet(&z, 0, sizeof z);
    z.zalloc = &ZAlloc;
    z.zfree = &ZFree;
    z.opaque = request;
    if (inflateInit2(&z, gzip ? 16 + MAX_WBITS : -MAX_WBITS) != Z_OK) return false;
    uint64_t capacity = static_cast<uint64_t>(length) * 4 + 1024;
    if (capacity > cap) capacity = cap;
    uint8_t* buffer = static_cast<uint8_t*>(MemAlloc(capacity > 0 ? capacity : 1));
    bool ok = buffer != nullptr;
    if (!ok) DeepNoteFailure(request, RES_NO_MEMORY);
    uint64_t produced = 0;
    z.next_in = const_cast<Bytef*>(data);
    z.avail_in = length;
    while (ok) {
        if (produced == capacity) {
            if (capacity >= cap) {
                // The bound: the value would be larger than allowed.
                if (!request->exhausted) {
                    request->stats.flags |= valueBound ? DEEP_FLAG_VALUE_BOUND : DEEP_FLAG_REQUEST_BOUND;
                }
                if (!valueBound) request->exhausted = 1;
                ok = false;
                break;
            }
            uint64_t grown = capacity * 2 > cap ? cap : capacity * 2;
            uint8_t* bigger = static_cast<uint8_t*>(MemAlloc(grown));
            if (bigger == nullptr) {
                DeepNoteFailure(request, RES_NO_MEMORY);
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
        const uint64_t before = produced;
        produced = capacity - z.avail_out;
        if (!DeepStep(request, 1 + (produced - before) / 16)) ok = false;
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

// The request is the contexts' memory data, so that a failed allocation is noted on it.
void* RegexAlloc(PCRE2_SIZE size, void* request) {
    void* block = MemAlloc(size);
    if (block == nullptr) DeepNoteFailure(static_cast<DeepRequest*>(request), RES_NO_MEMORY);
    return block;
}
void RegexFree(void* block, void*) { MemFree(block); }

// The matcher's work is counted by a callout before every item of the pattern (compiled with
// automatic callouts), in units of about one code unit examined: each callout costs
// REGEX_CALLOUT_UNITS, plus the distance the matcher moved since the previous callout (what
// repeats scanned forward, or how far it went back), plus what one item can examine without
// moving (DeepRegex::itemUnits). Every REGEX_UNITS_PER_STEP units take a step from the request's
// budget and from its regular-expression work.
constexpr uint64_t REGEX_CALLOUT_UNITS = 16;
constexpr uint64_t REGEX_UNITS_PER_STEP = 16;
constexpr uint64_t REGEX_CHARGE_UNITS = 1 << 14;   // units gathered before a charge
constexpr uint32_t REGEX_PARENS_NEST_LIMIT = 64;   // the compiler recurses once per group

}  // namespace

// A compiled pattern with the contexts that bound its matching, and the count of its work.
struct DeepRegex {
    pcre2_general_context* general;
    pcre2_compile_context* compile;
    pcre2_match_context* match;
    pcre2_code* code;
    pcre2_match_data* data;
    DeepRequest* request;
    bool backreferences;   // a backreference examines up to the subject's length in one item
    uint64_t longestRepeat;   // the largest minimum count of a repeat: what one item examines before failing
    uint64_t itemUnits;    // per callout, for the current subject
    uint64_t units;        // counted and not yet charged
    PCRE2_SIZE last;       // position of the previous callout
    bool spent;            // the budget ran out during this match
};

namespace {

// Takes the counted units from the budgets; false once either is spent.
bool ChargeWork(DeepRegex* rx, bool roundUp) {
    uint64_t steps = rx->units / REGEX_UNITS_PER_STEP;
    rx->units %= REGEX_UNITS_PER_STEP;
    if (roundUp && rx->units > 0) {
        steps++;
        rx->units = 0;
    }
    DeepRequest* request = rx->request;
    if (steps > DEEP_MAX_REGEX_WORK - request->regexWork) {
        request->regexWork = DEEP_MAX_REGEX_WORK;
        if (!request->exhausted) request->stats.flags |= DEEP_FLAG_STEP_BUDGET;
        rx->spent = true;
        return false;
    }
    request->regexWork += steps;
    if (!DeepStep(request, steps)) rx->spent = true;
    return !rx->spent;
}

int CountWork(pcre2_callout_block* block, void* data) {
    auto* rx = static_cast<DeepRegex*>(data);
    const PCRE2_SIZE at = block->current_position;
    rx->units += REGEX_CALLOUT_UNITS + rx->itemUnits + (at > rx->last ? at - rx->last : rx->last - at);
    rx->last = at;
    if (rx->units < REGEX_CHARGE_UNITS) return 0;
    return ChargeWork(rx, false) ? 0 : PCRE2_ERROR_CALLOUT;
}

// Before a match over subjectLength units from start: the limits of the match context from
// what is left of the budgets, and the per-callout units for this subject.
void PrepareMatch(DeepRegex* rx, uint32_t subjectLength, PCRE2_SIZE start) {
    DeepRequest* request = rx->request;
    uint64_t left = DEEP_MAX_REGEX_WORK - request->regexWork;
    if (request->stepsLeft < left) left = request->stepsLeft;
    uint64_t calls = left * REGEX_UNITS_PER_STEP / REGEX_CALLOUT_UNITS;
    if (calls < 1) calls = 1;
    pcre2_set_match_limit(rx->match, static_cast<uint32_t>(calls < DEEP_REGEX_MATCH_LIMIT ? calls : DEEP_REGEX_MATCH_LIMIT));
    pcre2_set_depth_limit(rx->match, static_cast<uint32_t>(calls < DEEP_REGEX_DEPTH_LIMIT ? calls : DEEP_REGEX_DEPTH_LIMIT));
    rx->itemUnits = rx->backreferences ? subjectLength : (rx->longestRepeat < subjectLength ? rx->longestRepeat : subjectLength);
    rx->last = start;
    rx->spent = false;
}

// After a match: charges what is left; false when a budget or one of the matcher's own limits
// stopped it (both count as the step budget).
bool FinishMatch(DeepRegex* rx, int rc) {
    const bool charged = ChargeWork(rx, true);
    if (rc == PCRE2_ERROR_MATCHLIMIT || rc == PCRE2_ERROR_DEPTHLIMIT || rc == PCRE2_ERROR_HEAPLIMIT) {
        if (!rx->request->exhausted) rx->request->stats.flags |= DEEP_FLAG_STEP_BUDGET;
        return false;
    }
    return charged && !rx->spent && rc != PCRE2_ERROR_CALLOUT;
}

// The largest number that opens a "{n" in the pattern: the minimum count of a repeat, or
// something else in braces, which only counts the work higher.
uint64_t LongestRepeat(const uint16_t* pattern, uint32_t length) {
    uint64_t longest = 0;
    for (uint32_t i = 0; i + 1 < length; i++) {
        if (pattern[i] != '{') continue;
        uint64_t n = 0;
        for (uint32_t k = i + 1; k < length && pattern[k] >= '0' && pattern[k] <= '9' && n < (1u << 20); k++) {
            n = n * 10 + (pattern[k] - '0');
        }
        if (n > longest) longest = n;
    }
    return longest;
}

}  // namespace

DeepRegex* RegexCompile(DeepRequest* request, const uint16_t* pattern, uint32_t length, bool caseless) {
    if (request->exhausted || request->regexWork >= DEEP_MAX_REGEX_WORK) return nullptr;
    if (!DeepStep(request, 1 + length / 16)) return nullptr;
    auto* rx = static_cast<DeepRegex*>(MemAlloc(sizeof(DeepRegex)));
    if (rx == nullptr) {
        DeepNoteFailure(request, RES_NO_MEMORY);
        return nullptr;
    }
    MemSet(rx, 0, sizeof *rx);
    rx->request = request;
    rx->general = pcre2_general_context_create(&RegexAlloc, &RegexFree, request);
    if (rx->general != nullptr) {
        rx->compile = pcre2_compile_context_create(rx->general);
        rx->match = pcre2_match_context_create(rx->general);
    }
    if (rx->compile == nullptr || rx->match == nullptr) {
        RegexRelease(rx);
        return nullptr;
    }
    pcre2_set_parens_nest_limit(rx->compile, REGEX_PARENS_NEST_LIMIT);
    pcre2_set_heap_limit(rx->match, DEEP_REGEX_HEAP_LIMIT_KIB);
    pcre2_set_callout(rx->match, &CountWork, rx);
    int error = 0;
    PCRE2_SIZE offset = 0;
    rx->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern), length,
                             PCRE2_AUTO_CALLOUT | (caseless ? PCRE2_CASELESS : 0), &error, &offset, rx->compile);
    uint32_t backrefs = 0;
    if (rx->code != nullptr) {
        rx->data = pcre2_match_data_create_from_pattern(rx->code, rx->general);
        pcre2_pattern_info(rx->code, PCRE2_INFO_BACKREFMAX, &backrefs);
    }
    if (rx->data == nullptr) {
        RegexRelease(rx);
        return nullptr;
    }
    rx->backreferences = backrefs > 0;
    rx->longestRepeat = LongestRepeat(pattern, length);
    return rx;
}

void RegexRelease(DeepRegex* rx) {
    if (rx == nullptr) return;
    if (rx->data != nullptr) pcre2_match_data_free(rx->data);
    if (rx->code != nullptr) pcre2_code_free(rx->code);
    if (rx->match != nullptr) pcre2_match_context_free(rx->match);
    if (rx->compile != nullptr) pcre2_compile_context_free(rx->compile);
    if (rx->general != nullptr) pcre2_general_context_free(rx->general);
    MemFree(rx);
}

namespace {

// One part of a .NET replacement: literal text, or what a reference stands for.
enum ReplacePartKind : uint32_t {
    PART_TEXT = 0,   // replacement[start .. start + length)
    PART_GROUP,      // group number start (0: the match)
    PART_BEFORE,     // $` : the subject before the match
    PART_AFTER,      // $' : the subject after the match
    PART_LAST,       // $+ : the group with the highest number
    PART_SUBJECT,    // $_ : the whole subject
};

struct ReplacePart {
    uint32_t kind;
    uint32_t start;
    uint32_t length;
};

// Reads the replacement as .NET does: $$ a dollar; $& the match; $n (all the digits) and ${n}
// a group of that number; ${name} a named group; $` $' $+ $_; a "$" that starts none of these,
// or names a group the pattern does not have, is literal. parts has room for length + 1.
bool ParseReplacement(DeepRegex* rx, const uint16_t* r, uint32_t length, ReplacePart* parts, uint32_t* count) {
    uint32_t groups = 0;
    pcre2_pattern_info(rx->code, PCRE2_INFO_CAPTURECOUNT, &groups);
    uint32_t n = 0;
    auto literal = [&](uint32_t at, uint32_t len) {
        if (n > 0 && parts[n - 1].kind == PART_TEXT && parts[n - 1].start + parts[n - 1].length == at) {
            parts[n - 1].length += len;
        } else {
            parts[n++] = {PART_TEXT, at, len};
        }
    };
    for (uint32_t i = 0; i < length;) {
        if (r[i] != '$' || i + 1 >= length) {
            literal(i, 1);
            i++;
            continue;
        }
        const uint16_t c = r[i + 1];
        uint32_t kind = PART_TEXT;
        if (c == '$') {
            literal(i + 1, 1);
            i += 2;
            continue;
        }
        if (c == '&') kind = PART_GROUP;
        else if (c == '`') kind = PART_BEFORE;
        else if (c == '\'') kind = PART_AFTER;
        else if (c == '+') kind = PART_LAST;
        else if (c == '_') kind = PART_SUBJECT;
        if (kind != PART_TEXT) {
            parts[n++] = {kind, 0, 0};
            i += 2;
            continue;
        }
        const bool braced = c == '{';
        uint32_t k = i + 1 + (braced ? 1 : 0);
        int32_t group = -1;
        if (k < length && r[k] >= '0' && r[k] <= '9') {
            uint64_t number = 0;
            while (k < length && r[k] >= '0' && r[k] <= '9') {
                number = number * 10 + (r[k++] - '0');
                if (number > 0x7FFFFFFF) return false;   // .NET refuses the replacement
            }
            if ((!braced || (k < length && r[k++] == '}')) && number <= groups) group = static_cast<int32_t>(number);
        } else if (braced && k < length && IsNameUnit(r[k])) {
            const uint32_t nameStart = k;
            while (k < length && IsNameUnit(r[k])) k++;
            if (k < length && r[k] == '}' && k - nameStart < 64) {
                PCRE2_UCHAR name[64];
                for (uint32_t m = nameStart; m < k; m++) name[m - nameStart] = r[m];
                name[k - nameStart] = 0;
                const int number = pcre2_substring_number_from_name(rx->code, name);
                if (number >= 0) group = number;
            }
            k++;
        }
        if (group < 0) {
            literal(i, 1);   // the "$" stands for itself; what follows is read again
            i++;
            continue;
        }
        parts[n++] = {PART_GROUP, static_cast<uint32_t>(group), 0};
        i = k;
    }
    *count = n;
    return true;
}

// A string growing in request memory, within the value bound.
struct UnitBuffer {
    DeepRequest* request;
    uint16_t* units;
    uint64_t length;
    uint64_t capacity;
    bool Add(const uint16_t* from, uint64_t n) {
        if (n == 0) return true;
        uint64_t needed = 0;
        if (!CheckedAdd(length, n, &needed) || !DeepWithinValue(request, needed, 2)) return false;
        if (needed > capacity) {
            uint64_t grown = capacity * 2;
            while (grown < needed) grown *= 2;
            if (grown > DEEP_MAX_VALUE / 2) grown = DEEP_MAX_VALUE / 2;
            auto* bigger = static_cast<uint16_t*>(DeepAlloc(request, grown * 2 + 2));
            if (bigger == nullptr) return false;
            MemCopy(bigger, units, length * 2);
            units = bigger;
            capacity = grown;
        }
        MemCopy(units + length, from, n * 2);
        length += n;
        return DeepStep(request, 1 + n / 64);
    }
};

// One search of the subject from `from`, its work charged: false when a budget or one of the
// matcher's own limits stopped it; otherwise *rc is the matcher's code.
bool SearchFrom(DeepRegex* rx, const uint16_t* subject, uint32_t subjectLength, PCRE2_SIZE from, int* rc) {
    PrepareMatch(rx, subjectLength, from);
    *rc = pcre2_match(rx->code, reinterpret_cast<PCRE2_SPTR>(subject), subjectLength, from, 0, rx->data, rx->match);
    // Without a match the search went over the rest of the subject.
    if (*rc == PCRE2_ERROR_NOMATCH && subjectLength > rx->last) rx->units += subjectLength - rx->last;
    return FinishMatch(rx, *rc);
}

// The matches of the subject in turn, as .NET finds them: each search starts where the last
// match ended, one unit later after an empty match. onMatch(rc, ovector) takes each match; the
// walk ends true after the last one, false when onMatch, a budget or the matcher fails.
template <typename OnMatch>
bool ForEachMatch(DeepRegex* rx, const uint16_t* subject, uint32_t subjectLength, OnMatch&& onMatch) {
    PCRE2_SIZE searchFrom = 0;
    while (searchFrom <= subjectLength) {
        if (!DeepStep(rx->request, 1)) return false;
        int rc = 0;
        if (!SearchFrom(rx, subject, subjectLength, searchFrom, &rc)) return false;
        if (rc == PCRE2_ERROR_NOMATCH) break;
        if (rc < 0) return false;
        const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(rx->data);
        if (!onMatch(rc, ov)) return false;
        searchFrom = ov[1] == ov[0] ? ov[1] + 1 : ov[1];
    }
    return true;
}

}  // namespace

bool RegexReplace(DeepRegex* rx, const uint16_t* subject, uint32_t subjectLength, const uint16_t* replacement,
                  uint32_t replacementLength, uint16_t** out, uint32_t* outLength) {
    DeepRequest* request = rx->request;
    if (!DeepStep(request, static_cast<uint64_t>(subjectLength) + replacementLength + 1)) return false;
    auto* parts = static_cast<ReplacePart*>(DeepAlloc(request, (replacementLength + 1ull) * sizeof(ReplacePart)));
    uint32_t partCount = 0;
    if (parts == nullptr || !ParseReplacement(rx, replacement, replacementLength, parts, &partCount)) return false;
    UnitBuffer buffer{request, nullptr, 0, 0};
    buffer.capacity = static_cast<uint64_t>(subjectLength) + replacementLength + 16;
    if (buffer.capacity > DEEP_MAX_VALUE / 2) buffer.capacity = DEEP_MAX_VALUE / 2;
    buffer.units = static_cast<uint16_t*>(DeepAlloc(request, buffer.capacity * 2 + 2));
    if (buffer.units == nullptr) return false;
    uint32_t groups = 0;
    pcre2_pattern_info(rx->code, PCRE2_INFO_CAPTURECOUNT, &groups);
    PCRE2_SIZE copied = 0;
    const bool matched = ForEachMatch(rx, subject, subjectLength, [&](int rc, const PCRE2_SIZE* ov) {
        const PCRE2_SIZE matchStart = ov[0], matchEnd = ov[1];
        if (matchStart < copied || matchEnd < matchStart) return false;   // \K and the like: not modelled
        if (!buffer.Add(subject + copied, matchStart - copied)) return false;
        for (uint32_t p = 0; p < partCount; p++) {
            const ReplacePart& part = parts[p];
            bool ok = true;
            switch (part.kind) {
            case PART_TEXT: ok = buffer.Add(replacement + part.start, part.length); break;
            case PART_BEFORE: ok = buffer.Add(subject, matchStart); break;
            case PART_AFTER: ok = buffer.Add(subject + matchEnd, subjectLength - matchEnd); break;
            case PART_SUBJECT: ok = buffer.Add(subject, subjectLength); break;
            default: {
                const uint32_t g = part.kind == PART_LAST ? groups : part.start;
                if (static_cast<int>(g) < rc && ov[2 * g] != PCRE2_UNSET && ov[2 * g + 1] >= ov[2 * g]) {
                    ok = buffer.Add(subject + ov[2 * g], ov[2 * g + 1] - ov[2 * g]);
                }
                break;
            }
            }
            if (!ok) return false;
        }
        copied = matchEnd;
        return true;
    });
    if (!matched) return false;
    if (!buffer.Add(subject + copied, subjectLength - copied)) return false;
    buffer.units[buffer.length] = 0;
    *out = buffer.units;
    *outLength = static_cast<uint32_t>(buffer.length);
    return true;
}

bool RegexSplit(DeepRegex* rx, const uint16_t* subject, uint32_t subjectLength, uint32_t maxPieces,
                RegexPieces* out) {
    DeepRequest* request = rx->request;
    uint32_t capacity = 16;
    auto** pieces = static_cast<uint16_t**>(DeepAlloc(request, capacity * sizeof(uint16_t*)));
    auto* lengths = static_cast<uint32_t*>(DeepAlloc(request, capacity * sizeof(uint32_t)));
    if (pieces == nullptr || lengths == nullptr) return false;
    uint32_t count = 0;
    PCRE2_SIZE start = 0;
    PCRE2_SIZE searchFrom = 0;
    for (;;) {
        if (!DeepStep(request, 1)) return false;
        // The last allowed piece takes the rest without looking for another match.
        int rc = PCRE2_ERROR_NOMATCH;
        if (maxPieces == 0 || count + 1 < maxPieces) {
            if (!SearchFrom(rx, subject, subjectLength, searchFrom, &rc)) return false;
        }
        PCRE2_SIZE pieceEnd = subjectLength;
        PCRE2_SIZE next = subjectLength;
        bool last = true;
        if (rc >= 0) {
            const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(rx->data);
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
            return false;   // another failure of the matcher
        }
        if (count == capacity) {
            const uint64_t grown = capacity * 2ull;
            auto** p = static_cast<uint16_t**>(DeepAlloc(request, grown * sizeof(uint16_t*)));
            auto* l = static_cast<uint32_t*>(DeepAlloc(request, grown * sizeof(uint32_t)));
            if (p == nullptr || l == nullptr) return false;
            MemCopy(p, pieces, count * sizeof(uint16_t*));
            MemCopy(l, lengths, count * sizeof(uint32_t));
            pieces = p;
            lengths = l;
            capacity = static_cast<uint32_t>(grown);
        }
        const uint32_t n = static_cast<uint32_t>(pieceEnd - start);
        uint16_t* piece = static_cast<uint16_t*>(DeepAlloc(request, static_cast<uint64_t>(n) * 2 + 2));
        if (piece == nullptr) return false;
        if (n > 0) MemCopy(piece, subject + start, static_cast<uint64_t>(n) * 2);
        pieces[count] = piece;
        lengths[count] = n;
        count++;
        if (last) break;
        start = next;
        searchFrom = next;
        if (start > subjectLength) break;
    }
    out->pieces = pieces;
    out->lengths = lengths;
    out->count = count;
    return true;
}
uint32_t RegexGroupCount(DeepRegex* rx) {
    uint32_t groups = 0;
    pcre2_pattern_info(rx->code, PCRE2_INFO_CAPTURECOUNT, &groups);
    return groups;
}

bool RegexMatchAll(DeepRegex* rx, const uint16_t* subject, uint32_t subjectLength, RegexPieces* out,
                   uint32_t** starts) {
    DeepRequest* request = rx->request;
    uint32_t capacity = 16;
    auto** pieces = static_cast<uint16_t**>(DeepAlloc(request, capacity * sizeof(uint16_t*)));
    auto* lengths = static_cast<uint32_t*>(DeepAlloc(request, capacity * sizeof(uint32_t)));
    auto* at = static_cast<uint32_t*>(DeepAlloc(request, capacity * sizeof(uint32_t)));
    if (pieces == nullptr || lengths == nullptr || at == nullptr) return false;
    uint32_t count = 0;
    const bool matched = ForEachMatch(rx, subject, subjectLength, [&](int, const PCRE2_SIZE* ov) {
        if (ov[1] < ov[0] || ov[1] > subjectLength) return false;
        if (count == capacity) {
            const uint64_t grown = capacity * 2ull;
            if (!DeepWithinValue(request, grown, sizeof(void*))) return false;
            auto** p = static_cast<uint16_t**>(DeepAlloc(request, grown * sizeof(uint16_t*)));
            auto* l = static_cast<uint32_t*>(DeepAlloc(request, grown * sizeof(uint32_t)));
            auto* a = static_cast<uint32_t*>(DeepAlloc(request, grown * sizeof(uint32_t)));
            if (p == nullptr || l == nullptr || a == nullptr) return false;
            MemCopy(p, pieces, count * sizeof(uint16_t*));
            MemCopy(l, lengths, count * sizeof(uint32_t));
            MemCopy(a, at, count * sizeof(uint32_t));
            pieces = p;
            lengths = l;
            at = a;
            capacity = static_cast<uint32_t>(grown);
        }
        const uint32_t n = static_cast<uint32_t>(ov[1] - ov[0]);
        uint16_t* piece = static_cast<uint16_t*>(DeepAlloc(request, static_cast<uint64_t>(n) * 2 + 2));
        if (piece == nullptr) return false;
        if (n > 0) MemCopy(piece, subject + ov[0], static_cast<uint64_t>(n) * 2);
        pieces[count] = piece;
        lengths[count] = n;
        at[count] = static_cast<uint32_t>(ov[0]);
        count++;
        return true;
    });
    if (!matched) return false;
    out->pieces = pieces;
    out->lengths = lengths;
    out->count = count;
    *starts = at;
    return true;
}
#else
DeepRegex* RegexCompile(DeepRequest*, const uint16_t*, uint32_t, bool) { return nullptr; }
void RegexRelease(DeepRegex*) {}
bool RegexReplace(DeepRegex*, const uint16_t*, uint32_t, const uint16_t*, uint32_t, uint16_t**, uint32_t*) {
    return false;
}
bool RegexSplit(DeepRegex*, const uint16_t*, uint32_t, uint32_t, RegexPieces*) { return false; }
bool RegexMatchAll(DeepRegex*, const uint16_t*, uint32_t, RegexPieces*, uint32_t**) { return false; }
uint32_t RegexGroupCount(DeepRegex*) { return 0; }
#endif
