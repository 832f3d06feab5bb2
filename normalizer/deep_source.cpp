// The bytes a statement's tokens were read from. The readers drop line ends inside quotes and
// brackets, the tokenizer drops backtick escapes and lowers letters outside quotes: a value read
// from the tokens loses the line ends of a string written across lines, its `n escapes and the
// case of a base64 argument. For the values that are normalized again (payloads, bindings,
// decoded files) the tokens are walked along the statement's bytes as read, and the bytes they
// cover are evaluated instead.
#include "normalizer/deep_internal.h"
#include "normalizer/text.h"

namespace {

constexpr uint32_t kMaxOriginals = 256;   // replaced tokens remembered per statement

// A walk of the source beside the tokens, dropping what the reader and the tokenizer drop.
struct Walk {
    const char* s;
    uint32_t n;
    uint32_t i;
};

// Eight bytes with A-Z lowered, as LowerAscii does each (bytes of 0x80 and more are kept).
inline uint64_t LowerWord(const char* p) {
    constexpr uint64_t kHigh = 0x8080808080808080ull;
    uint64_t x = 0;
    __builtin_memcpy(&x, p, 8);
    const uint64_t low = x & ~kHigh;                 // no carry between bytes below
    const uint64_t fromA = (low + 0x3f3f3f3f3f3f3f3full) & kHigh;   // 0x41 and more
    const uint64_t pastZ = (low + 0x2525252525252525ull) & kHigh;   // 0x5b and more
    const uint64_t upper = fromA & ~pastZ & ~x;
    return x | (upper >> 2);
}

// Skips a comment at w->i; true when one was there.
bool SkipComment(Walk* w) {
    if (w->i >= w->n) return false;
    if (w->s[w->i] == '#') {
        while (w->i < w->n && w->s[w->i] != '\n') w->i++;
        return true;
    }
    if (w->s[w->i] == '<' && w->i + 1 < w->n && w->s[w->i + 1] == '#') {
        w->i += 2;
        while (w->i + 1 < w->n && !(w->s[w->i] == '#' && w->s[w->i + 1] == '>')) w->i++;
        w->i = w->i + 1 < w->n ? w->i + 2 : w->n;
        return true;
    }
    return false;
}

// Matches one token's text at the walk's position (after what lies between tokens); *begin
// receives where its first byte was found.
bool MatchToken(Walk* w, const char* text, uint32_t length, uint32_t* begin) {
    for (;;) {
        while (w->i < w->n && (w->s[w->i] == ' ' || w->s[w->i] == '\r' || w->s[w->i] == '\n' ||
                               (w->s[w->i] == '`' && w->i + 1 < w->n && (w->s[w->i + 1] == '\n' || w->s[w->i + 1] == '\r')))) {
            w->i++;
        }
        if (w->i >= w->n) return false;
        if (length == 0 || LowerAscii(w->s[w->i]) == LowerAscii(text[0]) || w->s[w->i] == '`') break;
        if (!SkipComment(w)) return false;
    }
    *begin = w->i;
    bool afterBacktick = false;
    for (uint32_t k = 0; k < length;) {
        // Eight bytes at a time while they read alike but for case: each of them would be
        // matched one by one below (a line end kept verbatim, a backtick for a backtick).
        while (!afterBacktick && k + 8 <= length && w->i + 8 <= w->n &&
               LowerWord(w->s + w->i) == LowerWord(text + k)) {
            w->i += 8;
            k += 8;
        }
        if (k >= length) break;
        if (w->i >= w->n) return false;
        const char c = w->s[w->i];
        if (c == '\r' || c == '\n') {
            if (text[k] == c) {   // kept verbatim (here-strings)
                w->i++;
                k++;
                continue;
            }
            w->i++;
            continue;
        }
        if (afterBacktick) {
            if (c == '`') {
                w->i++;
                continue;
            }
            afterBacktick = false;
            if (c == 'r' || c == 'n' || c == '"') {
                w->i++;
                continue;
            }
        }
        if (LowerAscii(c) == LowerAscii(text[k])) {
            w->i++;
            k++;
            continue;
        }
        if (c == '`') {
            afterBacktick = true;
            w->i++;
            continue;
        }
        if (SkipComment(w)) continue;
        return false;
    }
    return true;
}

// The text a token had when the statement was tokenized.
const char* OriginalText(const DeepSource* src, const ScriptToken* token, uint32_t* length) {
    for (uint32_t k = 0; k < src->originalCount; k++) {
        if (src->originals[k].token == token) {
            *length = src->originals[k].size - 1;
            return src->originals[k].text;
        }
    }
    *length = TokenLength(token);
    return token->text;
}

}  // namespace

void DeepSourceBegin(DeepLevel* level, const char* bytes, uint32_t length, StatementText* top) {
    DeepSource* src = &level->source;
    src->bytes = bytes;
    src->length = length;
    src->top = top;
    src->copy = nullptr;
    src->copyFrom = 0;
    src->escapes = 0;
    src->originalCount = 0;
}

void DeepSourceEnd(DeepLevel* level) {
    DeepSource* src = &level->source;
    MemFree(src->originals);
    MemSet(src, 0, sizeof *src);
}

void DeepSourceNoteReplaced(DeepLevel* level, ScriptToken* token) {
    DeepSource* src = &level->source;
    if (src->bytes == nullptr) return;
    for (uint32_t k = 0; k < src->originalCount; k++) {
        if (src->originals[k].token == token) return;
    }
    if (src->originalCount == src->originalCapacity) {
        const uint32_t capacity = src->originalCapacity == 0 ? 8 : src->originalCapacity * 2;
        DeepOriginal* grown =
            capacity > kMaxOriginals ? nullptr
                                     : static_cast<DeepOriginal*>(MemAlloc(static_cast<uint64_t>(capacity) * sizeof(DeepOriginal)));
        if (grown == nullptr) {
            // Without the token's text the walk would not match: the statement has no source.
            src->bytes = nullptr;
            return;
        }
        if (src->originalCount > 0) MemCopy(grown, src->originals, src->originalCount * sizeof(DeepOriginal));
        MemFree(src->originals);
        src->originals = grown;
        src->originalCapacity = capacity;
    }
    src->originals[src->originalCount++] = {token, token->text, token->size};
}

bool DeepSourceDiffers(DeepLevel* level) {
    DeepSource* src = &level->source;
    if (src->bytes == nullptr) return false;
    if (src->escapes == 0) {
        src->escapes = 1;
        // From the end: a statement's bytes mostly end with its line end.
        for (uint32_t i = src->length; i-- > 0;) {
            const char c = src->bytes[i];
            if (c == '\n' || c == '\r' || c == '`') {
                src->escapes = 2;
                break;
            }
        }
    }
    return src->escapes == 2;
}

bool DeepSourceOf(DeepLevel* level, StatementText* st, const TokenView* view, uint32_t from, uint32_t to,
                  const char** bytes, uint32_t* length) {
    const DeepSource* src = &level->source;
    if (src->bytes == nullptr || src->top == nullptr || from >= to || to > view->count) return false;
    // The range in the top statement's tokens.
    const ScriptToken* first = view->tokens[from];
    const ScriptToken* last = view->tokens[to - 1];
    uint32_t a = UINT32_MAX, b = UINT32_MAX;
    if (st == src->top) {
        a = from;
        b = to;
    } else if (st == src->copy) {
        a = src->copyFrom + from;
        b = src->copyFrom + to;
    }
    const uint32_t count = src->top->tokenCount;
    Walk w = {src->bytes, src->length, 0};
    uint32_t begin = 0, end = 0;
    bool haveBegin = false, found = false;
    for (uint32_t k = 0; k < count; k++) {
        void* e = nullptr;
        if (ListGet(src->top->tokens, k, &e) != RES_OK) return false;
        const ScriptToken* token = static_cast<ScriptToken*>(e);
        uint32_t n = 0;
        const char* text = OriginalText(src, token, &n);
        uint32_t at = 0;
        if (!MatchToken(&w, text, n, &at)) return false;
        const bool isFirst = a == UINT32_MAX ? token == first : k == a;
        const bool isLast = a == UINT32_MAX ? token == last : k + 1 == b;
        if (isFirst && !haveBegin) {
            begin = at;
            haveBegin = true;
        }
        if (haveBegin && isLast) {
            end = w.i;
            found = true;
            break;
        }
    }
    if (!found || end <= begin) return false;
    *bytes = src->bytes + begin;
    *length = end - begin;
    return true;
}
