// Statement tokenizer: cuts one statement's text into tokens held in the statement's pool, and
// the cursor operations the construct parsers read them with.
#include "normalizer/tokenizer.h"
#include "normalizer/text.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

static_assert(sizeof(ScriptToken) == 48);
static_assert(offsetof(ScriptToken, size) == 8);
static_assert(offsetof(ScriptToken, reading) == 12);
static_assert(offsetof(ScriptToken, result) == 16);
static_assert(offsetof(ScriptToken, form) == 24);
static_assert(offsetof(ScriptToken, pieces) == 32);
static_assert(offsetof(ScriptToken, pool) == 40);

static_assert(sizeof(StatementText) == 48);
static_assert(offsetof(StatementText, textLength) == 8);
static_assert(offsetof(StatementText, pool) == 16);
static_assert(offsetof(StatementText, tokens) == 24);
static_assert(offsetof(StatementText, ownedTokens) == 32);
static_assert(offsetof(StatementText, cursor) == 40);
static_assert(offsetof(StatementText, tokenCount) == 44);

namespace {

constexpr uint32_t STATEMENT_POOL_BLOCK = 4096;
constexpr int32_t MAX_PAREN_DEPTH = 19;

// The token being collected by one tokenizer call. The strict tokenizer keeps it in the fixed
// area; the tolerant one moves it to a growing MemAlloc block when it outgrows the area.
struct TokenBuffer {
    char* bytes;
    uint32_t length;
    uint32_t capacity;
    char area[TEXT_BUFFER_SIZE];
};

void BufferInit(TokenBuffer* buffer) {
    buffer->bytes = buffer->area;
    buffer->length = 0;
    buffer->capacity = TEXT_BUFFER_SIZE;
}

void BufferRelease(TokenBuffer* buffer) {
    if (buffer->bytes != buffer->area) MemFree(buffer->bytes);
    buffer->bytes = buffer->area;
}

template <bool Tolerant>
res BufferAppend(TokenBuffer* buffer, char c) {
    if (buffer->length >= buffer->capacity) {
        if constexpr (!Tolerant) {
            return RES_TOO_LONG;
        } else {
            const uint64_t grown = static_cast<uint64_t>(buffer->capacity) * 2;
            if (grown > UINT32_MAX / 2) return RES_TOO_LONG;
            char* bytes = static_cast<char*>(MemAlloc(grown));
            if (bytes == nullptr) return RES_NO_MEMORY;
            MemCopy(bytes, buffer->bytes, buffer->length);
            BufferRelease(buffer);
            buffer->bytes = bytes;
            buffer->capacity = static_cast<uint32_t>(grown);
        }
    }
    buffer->bytes[buffer->length++] = c;
    return RES_OK;
}

// Makes a token of the buffer when it is not empty, and empties it.
template <bool Tolerant>
res BufferFlush(StatementText* st, TokenBuffer* buffer) {
    if (buffer->length == 0) return RES_OK;
    if (!Tolerant && buffer->length >= TEXT_BUFFER_SIZE) return RES_TOO_LONG;
    ScriptToken* token = nullptr;
    res r = CreateToken(st->pool, buffer->bytes, buffer->length, &token);
    if (r != RES_OK) return r;
    r = ListAppend(st->tokens, token);
    if (r != RES_OK) return r;
    buffer->length = 0;
    return RES_OK;
}

// Where the scans for the ends of here-strings ('@, "@) and ${...} (}) stopped in one text: a scan
// that starts between an earlier one's start and stop stops at the same place, so that openers
// without a closer do not each scan the rest of the text.
struct VerbatimStops {
    uint32_t from[3];
    uint32_t stop[3];   // 0: no scan yet
};

// Tolerant only: a here-string or ${...} starting at text[i] (outside quotes) is copied whole;
// *consumed receives its byte count, 0 when none starts there.
res CopyVerbatim(const StatementText* st, uint32_t i, TokenBuffer* buffer, uint32_t* consumed, VerbatimStops* stops) {
    *consumed = 0;
    const char* text = st->text;
    const uint32_t n = st->textLength;
    if (i + 1 >= n) return RES_OK;
    uint32_t end = 0;
    const uint32_t from = i + 2;
    auto remembered = [&](uint32_t form, uint32_t* k) {
        if (stops->stop[form] == 0 || from < stops->from[form] || from > stops->stop[form]) return false;
        *k = stops->stop[form];
        return true;
    };
    if (text[i] == '@' && (text[i + 1] == '\'' || text[i + 1] == '"')) {
        const char quote = text[i + 1];
        const uint32_t form = quote == '\'' ? 0 : 1;
        uint32_t k = from;
        if (!remembered(form, &k)) {
            while (k + 1 < n && !(text[k] == quote && text[k + 1] == '@')) k++;
        }
        stops->from[form] = from;
        stops->stop[form] = k;
        if (k + 1 >= n) return RES_OK;   // never closed: ordinary characters
        end = k + 2;
    } else if (text[i] == '$' && text[i + 1] == '{') {
        uint32_t k = from;
        if (!remembered(2, &k)) {
            while (k < n && text[k] != '}') k++;
        }
        stops->from[2] = from;
        stops->stop[2] = k;
        if (k >= n) return RES_OK;
        end = k + 1;
    } else {
        return RES_OK;
    }
    for (uint32_t k = i; k < end; k++) {
        res r = BufferAppend<true>(buffer, text[k]);
        if (r != RES_OK) return r;
    }
    *consumed = end - i;
    return RES_OK;
}

// The characters that can do more than be appended to the token, per tokenizer state: outside
// quotes and parentheses, inside quotes, inside parentheses. The tolerant tokenizer also stops
// at "@" and "$" outside quotes (here-strings and ${...}).
enum TokenState : uint8_t { TOKEN_CODE, TOKEN_QUOTED, TOKEN_PAREN, TOKEN_STATES };
struct TokenStopTable {
    bool stop[2][TOKEN_STATES][256];
    constexpr TokenStopTable() : stop() {
        const char* const special[TOKEN_STATES] = {"`'\" {};()", "`'\"", "`'\"()"};
        for (int tolerant = 0; tolerant < 2; tolerant++) {
            for (int state = 0; state < TOKEN_STATES; state++) {
                bool* row = stop[tolerant][state];
                for (const char* c = special[state]; *c != '\0'; c++) row[static_cast<uint8_t>(*c)] = true;
                if (tolerant == 1 && state != TOKEN_QUOTED) row['@'] = row['$'] = true;
            }
        }
    }
};
constexpr TokenStopTable kTokenStops;

// Outside quotes and parentheses letters are folded to lower case (A-Z only).
struct LowerTable {
    char map[256];
    constexpr LowerTable() : map() {
        for (int i = 0; i < 256; i++) map[i] = LowerAscii(static_cast<char>(i));
    }
};
constexpr LowerTable kLower;

#if defined(__SSE2__)
// The stop bytes of kTokenStops (strict tokenizer) among 16 bytes, as a bit mask: the backtick
// and the quotes in every state; in code also blank, braces, ";" and parentheses; inside
// parentheses the parentheses ("(" and ")" are one compare after setting the low bit).
inline uint32_t TokenStopMask(__m128i v, TokenState state) {
    auto is = [v](char c) { return _mm_cmpeq_epi8(v, _mm_set1_epi8(c)); };
    __m128i m = _mm_or_si128(_mm_or_si128(is('`'), is('\'')), is('"'));
    if (state != TOKEN_QUOTED) m = _mm_or_si128(m, _mm_cmpeq_epi8(_mm_or_si128(v, _mm_set1_epi8(1)), _mm_set1_epi8(')')));
    if (state == TOKEN_CODE)
        m = _mm_or_si128(m, _mm_or_si128(_mm_or_si128(is(' '), is(';')), _mm_or_si128(is('{'), is('}'))));
    return static_cast<uint32_t>(_mm_movemask_epi8(m));
}
#endif

// Appends the longest run of text[0..n) that the character loop would only append (folded in
// the code state), up to the room left in the buffer, and returns its length. Never called
// right after a backtick, whose next character may be dropped.
template <bool Tolerant>
inline uint32_t AppendPlainRun(TokenBuffer* buffer, TokenState state, const char* text, uint32_t n) {
    const bool* stop = kTokenStops.stop[Tolerant ? 1 : 0][state];
    const uint32_t room = buffer->capacity - buffer->length;
    const uint32_t limit = n < room ? n : room;
    char* out = buffer->bytes + buffer->length;
    uint32_t k = 0;
#if defined(__SSE2__)
    if constexpr (!Tolerant) {
        // Whole blocks of 16 bytes while no stop byte is among them; the block that holds one is
        // copied whole too (within the room) and the run ends at its first stop byte. A stop byte
        // first (a blank of an indentation, say) is told by the table alone.
        if (limit == 0 || stop[static_cast<uint8_t>(text[0])]) return 0;
        for (; k + 16 <= limit; k += 16) {
            __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + k));
            const uint32_t mask = TokenStopMask(v, state);
            if (state == TOKEN_CODE) {
                // A-Z (65..90) up by 32: 65..90 are the bytes above 64 and below 91 as signed.
                const __m128i upper = _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8('A' - 1)),
                                                    _mm_cmplt_epi8(v, _mm_set1_epi8('Z' + 1)));
                v = _mm_add_epi8(v, _mm_and_si128(upper, _mm_set1_epi8(32)));
            }
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + k), v);
            if (mask != 0) {
                k += static_cast<uint32_t>(__builtin_ctz(mask));
                buffer->length += k;
                return k;
            }
        }
    }
#endif
    if (state == TOKEN_CODE) {
        for (; k < limit; k++) {
            const uint8_t c = static_cast<uint8_t>(text[k]);
            if (stop[c]) break;
            out[k] = kLower.map[c];
        }
    } else {
        for (; k < limit; k++) {
            const char c = text[k];
            if (stop[static_cast<uint8_t>(c)]) break;
            out[k] = c;
        }
    }
    buffer->length += k;
    return k;
}

// The index of the first byte at or after i that is not a blank (n when there is none).
inline uint32_t SkipBlanks(const char* text, uint32_t i, uint32_t n) {
#if defined(__SSE2__)
    for (; i + 16 <= n; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
        const uint32_t others = ~static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(' ')))) & 0xFFFF;
        if (others != 0) return i + static_cast<uint32_t>(__builtin_ctz(others));
    }
#endif
    while (i < n && text[i] == ' ') i++;
    return i;
}

// The text, the token being collected and the tokenizer's flags live in locals while the loop
// runs (stores into the token would otherwise make the compiler reload every field); the buffer
// record is brought up to date around the calls that use it (flush, growth, verbatim copies).
template <bool Tolerant>
res Tokenize(StatementText* st, TokenBuffer& buffer) {
    const char* const text = st->text;
    const uint32_t n = st->textLength;
    char* bytes = buffer.bytes;
    uint32_t length = buffer.length;
    signed char previous = 0;
    bool singleQuote = false;
    bool doubleQuote = false;
    int32_t depth = 0;
    res r = RES_OK;
    constexpr int32_t depthLimit = Tolerant ? TOLERANT_PAREN_DEPTH : MAX_PAREN_DEPTH;
    [[maybe_unused]] VerbatimStops stops = {};   // tolerant only

    auto append = [&](char c) -> res {
        if (length >= buffer.capacity) {
            if constexpr (!Tolerant) {
                return RES_TOO_LONG;
            } else {
                buffer.length = length;
                res grown = BufferAppend<true>(&buffer, c);
                bytes = buffer.bytes;
                length = buffer.length;
                return grown;
            }
        }
        bytes[length++] = c;
        return RES_OK;
    };
    auto flush = [&]() -> res {
        if (length == 0) return RES_OK;
        buffer.length = length;
        res flushed = BufferFlush<Tolerant>(st, &buffer);
        length = buffer.length;
        return flushed;
    };

    for (uint32_t i = 0; i < n; i++) {
        if (previous != '`') {
            const TokenState state = (singleQuote || doubleQuote) ? TOKEN_QUOTED : depth > 0 ? TOKEN_PAREN : TOKEN_CODE;
            buffer.length = length;
            const uint32_t k = AppendPlainRun<Tolerant>(&buffer, state, text + i, n - i);
            if (k > 0) {
                length = buffer.length;
                i += k;
                previous = static_cast<signed char>(text[i - 1]);
                if (i >= n) break;
            }
        }
        const signed char c = static_cast<signed char>(text[i]);
        const signed char before = previous;
        previous = c;

        if constexpr (Tolerant) {
            if (!singleQuote && !doubleQuote && (c == '@' || c == '$')) {
                uint32_t consumed = 0;
                buffer.length = length;
                r = CopyVerbatim(st, i, &buffer, &consumed, &stops);
                bytes = buffer.bytes;
                length = buffer.length;
                if (r != RES_OK) return r;
                if (consumed > 0) {
                    i += consumed - 1;
                    previous = static_cast<signed char>(text[i]);
                    continue;
                }
            }
        }

        // Backtick escapes: the backtick goes, and so does an r, n or double quote after it.
        if (c == '`') continue;
        if (before == '`' && (c == 'r' || c == 'n' || c == '"')) continue;

        if (c == '\'' && (!Tolerant || !doubleQuote)) {
            r = append(static_cast<char>(c));
            singleQuote = !singleQuote;
        } else if (c == '"' && (!Tolerant || !singleQuote)) {
            r = append(static_cast<char>(c));
            doubleQuote = !doubleQuote;
        } else if (singleQuote || doubleQuote) {
            r = append(static_cast<char>(c));
        } else if (depth > 0) {
            r = append(static_cast<char>(c));
            if (r == RES_OK && c == '(') {
                depth++;
                if (depth > depthLimit) r = RES_FAIL;
            } else if (r == RES_OK && c == ')') {
                depth--;
                if (depth == 0) r = flush();
            }
        } else {
            switch (c) {
            case ' ':
                r = flush();
                // The blanks after it (an indentation, say) would each flush an empty token.
                i = SkipBlanks(text, i + 1, n) - 1;
                break;
            case '{':
            case '}':
            case ';':
                r = flush();
                if (r == RES_OK) {
                    bytes[0] = static_cast<char>(c);
                    length = 1;
                    r = flush();
                }
                break;
            case '(':
                r = flush();
                if (r == RES_OK) {
                    bytes[0] = '(';
                    length = 1;
                    depth = 1;
                }
                break;
            case ')':
                r = RES_FAIL;
                break;
            default:
                r = append(kLower.map[static_cast<uint8_t>(c)]);
                break;
            }
        }
        if (r != RES_OK) {
            buffer.length = length;
            return r;
        }
    }

    r = flush();
    buffer.length = length;
    if (r != RES_OK) return r;
    if (singleQuote || doubleQuote || depth > 0) return RES_FAIL;
    uint32_t count = 0;
    r = ListCount(st->tokens, &count);
    if (r != RES_OK) return r;
    st->tokenCount = count;
    return RES_OK;
}

}  // namespace

res CreateStatementText(const char* text, uint32_t length, StatementText** out) {
    return CreateStatementTextWith(text, length, nullptr, out);
}

res CreateStatementTextWith(const char* text, uint32_t length, const TokenizerOptions* options, StatementText** out) {
    StatementText* st = static_cast<StatementText*>(MemAlloc(sizeof(StatementText)));
    if (st == nullptr) return RES_NO_MEMORY;
    MemSet(st, 0, sizeof(StatementText));
    st->text = text;
    st->textLength = length;

    void* tokens = nullptr;
    res r = ListCreate(&tokens);
    if (r == RES_OK) {
        st->tokens = tokens;
        void* pool = nullptr;
        r = PoolCreate(STATEMENT_POOL_BLOCK, 0, &pool);
        if (r == RES_OK) st->pool = pool;
    }
    if (r == RES_OK) r = TokenizeStatementWith(st, options);
    if (r != RES_OK) {
        DestroyStatementText(st);
        return r;
    }
    *out = st;
    return RES_OK;
}

res ShareStatementTokens(const char* text, uint32_t length, void* tokens, uint32_t first, uint32_t end,
                         StatementText** out) {
    StatementText* st = static_cast<StatementText*>(MemAlloc(sizeof(StatementText)));
    if (st == nullptr) return RES_NO_MEMORY;
    MemSet(st, 0, sizeof(StatementText));
    st->text = text;
    st->textLength = length;
    void* list = nullptr;
    res r = ListCreate(&list);
    if (r == RES_OK) {
        st->tokens = list;
        void* pool = nullptr;
        r = PoolCreate(STATEMENT_POOL_BLOCK, 0, &pool);
        if (r == RES_OK) st->pool = pool;
    }
    for (uint32_t i = first; r == RES_OK && i < end; i++) {
        void* token = nullptr;
        r = ListGet(tokens, i, &token);
        if (r == RES_OK) r = ListAppend(st->tokens, token);
    }
    if (r == RES_OK) st->tokenCount = end - first;
    if (r != RES_OK) {
        DestroyStatementText(st);
        return r;
    }
    *out = st;
    return RES_OK;
}

res TokenizeStatement(StatementText* st) {
    TokenBuffer buffer;
    BufferInit(&buffer);
    return Tokenize<false>(st, buffer);
}

res TokenizeStatementWith(StatementText* st, const TokenizerOptions* options) {
    if (options == nullptr || options->tolerant == 0) return TokenizeStatement(st);
    TokenBuffer buffer;
    BufferInit(&buffer);
    res r = Tokenize<true>(st, buffer);
    BufferRelease(&buffer);
    return r;
}

// The record and its text are taken from the pool in one allocation (the text right behind the
// record); the pool releases both together, as it would two allocations.
res CreateToken(void* pool, const char* bytes, uint32_t length, ScriptToken** out) {
    if (length > UINT32_MAX - sizeof(ScriptToken) - 1) return RES_NO_MEMORY;
    auto* token = static_cast<ScriptToken*>(PoolAlloc(pool, static_cast<uint32_t>(sizeof(ScriptToken) + length + 1)));
    if (token == nullptr) return RES_NO_MEMORY;
    char* text = reinterpret_cast<char*>(token + 1);
    if (length > 0) MemCopy(text, bytes, length);
    text[length] = '\0';
    token->text = text;
    token->size = length + 1;
    token->reading = 0;
    token->result = nullptr;
    token->form = FORM_PLAIN;
    token->pieces = nullptr;
    token->pool = pool;
    *out = token;
    return RES_OK;
}

res PeekToken(StatementText* st, ScriptToken** out) {
    if (st->cursor >= st->tokenCount) return RES_UNEXPECTED_END;
    void* element = nullptr;
    res r = ListGet(st->tokens, st->cursor, &element);
    if (r != RES_OK) return r;
    *out = static_cast<ScriptToken*>(element);
    return RES_OK;
}

res NextToken(StatementText* st, ScriptToken** out) {
    ScriptToken* token = nullptr;
    res r = PeekToken(st, &token);
    if (r != RES_OK) return r;
    st->cursor++;
    *out = token;
    return RES_OK;
}

res CollectBlock(StatementText* st, void* list) {
    ScriptToken* token = nullptr;
    res r = NextToken(st, &token);
    if (r != RES_OK) return r;
    if (StrCmp(token->text, "{") != 0) return RES_FAIL;

    uint32_t depth = 1;
    for (;;) {
        r = NextToken(st, &token);
        if (r != RES_OK) return r;
        if (StrCmp(token->text, "}") == 0) {
            depth--;
            if (depth == 0) return RES_OK;
        } else if (StrCmp(token->text, "{") == 0) {
            depth++;
        }
        r = ListAppend(list, token);
        if (r != RES_OK) return r;
    }
}

res ReleaseTokenPieces(void* list) {
    uint32_t count = 0;
    res r = ListCount(list, &count);
    if (r != RES_OK) return r;
    res last = RES_OK;
    for (uint32_t i = 0; i < count; i++) {
        void* element = nullptr;
        last = ListGet(list, i, &element);
        if (last != RES_OK) continue;
        ScriptToken* token = static_cast<ScriptToken*>(element);
        if (token != nullptr && token->pieces != nullptr) {
            ListDestroy(token->pieces, 0);
            token->pieces = nullptr;
        }
    }
    return last;
}

void DestroyStatementText(StatementText* st) {
    if (st == nullptr) return;
    if (st->tokens != nullptr) {
        ReleaseTokenPieces(st->tokens);
        ListDestroy(st->tokens, 0);
    }
    if (st->ownedTokens != nullptr) {
        ReleaseTokenPieces(st->ownedTokens);
        ListDestroy(st->ownedTokens, 0);
    }
    if (st->pool != nullptr) PoolDestroy(st->pool);
    MemFree(st);
}
