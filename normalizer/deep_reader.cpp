// The deep normalizer's reading: the strict reader statement by statement, the tolerant reader
// that re-reads a failing top-level statement (sound quotes, here-strings, ${...}, comments
// dropped, braces on the next line), the tolerant statement builder with its extra forms, and
// raw lines.
#include "normalizer/construct.h"
#include "normalizer/deep.h"
#include "normalizer/deep_functions.h"
#include "normalizer/deep_internal.h"
#include "normalizer/reader.h"
#include "normalizer/text.h"

namespace {

const TokenizerOptions kTolerant = {1};
// A line end that ends a statement inside a block is written into the tolerant buffer as this
// mark, a token of its own, which the statement's reading takes out again (keeping where it
// stood).
constexpr char kLineEndByte = '\x1e';
constexpr char kLineEndMark[] = " \x1e ";
constexpr uint32_t kCopyPoolBlock = 4096;   // the block size of a tokenized statement's pool

// A growing MemAlloc text.
struct Text {
    char* bytes;
    uint32_t length;
    uint32_t capacity;
};

// Room for n more bytes and the NUL.
bool TextReserve(Text* t, uint32_t n) {
    const uint64_t needed = static_cast<uint64_t>(t->length) + n + 1;
    if (needed <= t->capacity) return true;
    uint64_t grown = t->capacity < 256 ? 256 : static_cast<uint64_t>(t->capacity) * 2;
    while (grown < needed) grown *= 2;
    if (grown > UINT32_MAX / 2) return false;
    char* bigger = static_cast<char*>(MemAlloc(grown));
    if (bigger == nullptr) return false;
    if (t->length > 0) MemCopy(bigger, t->bytes, t->length);
    MemFree(t->bytes);
    t->bytes = bigger;
    t->capacity = static_cast<uint32_t>(grown);
    return true;
}

bool TextAdd(Text* t, char c) {
    if (t->length + 1 >= t->capacity && !TextReserve(t, 1)) return false;
    t->bytes[t->length++] = c;
    t->bytes[t->length] = '\0';
    return true;
}

bool TextAddAll(Text* t, const char* s, uint32_t n) {
    if (n == 0) return true;
    if (!TextReserve(t, n)) return false;
    MemCopy(t->bytes + t->length, s, n);
    t->length += n;
    t->bytes[t->length] = '\0';
    return true;
}

bool TokenIsText(StatementText* st, uint32_t i, const char* word) {
    void* e = nullptr;
    if (i >= st->tokenCount || ListGet(st->tokens, i, &e) != RES_OK) return false;
    return StrCmp(static_cast<ScriptToken*>(e)->text, word) == 0;
}

const char* TokenAt(StatementText* st, uint32_t i) {
    void* e = nullptr;
    if (i >= st->tokenCount || ListGet(st->tokens, i, &e) != RES_OK) return "";
    return static_cast<ScriptToken*>(e)->text;
}

// ---- tolerant reader ---------------------------------------------------------------------------

constexpr uint32_t kNone = UINT32_MAX;

// A place in the pending text where tokenizing may start again: the tokens before it are final
// and the tokenizer's state there is that of a new text.
struct Restart {
    uint32_t offset;     // in the buffer
    uint32_t tokens;     // tokens before it
    uint32_t tail;       // Pending::tail and typesEnd over those tokens
    uint32_t typesEnd;
};

// Rule 2's tokens of the pending text, kept from one balanced line end to the next. The bytes
// added since the last one are tokenized on their own and their tokens appended, which gives the
// tokens of the whole text when the tokenizer's state at the cut is that of a new text (nothing
// half read: a blank, ";", "{", ")" or a brace token before it, or one of those after it) or
// when the token read last goes on into the bytes added (then it is joined with the first token
// they give). A here-string or ${...} opened before the cut with no closer before it, that
// closes after it, is read again from the last restart point before its opener. Bytes tokenized
// again are counted; beyond kRetokenizeFactor times the text (adversarial text only) the
// statement is not joined, so that reading it stays linear.
struct Pending {
    StatementText* st;     // tokens of the buffer's first `length` bytes; null: none yet
    uint32_t length;
    uint32_t tail;         // the index after the last "}" token
    uint32_t typesEnd;     // the first index after tail + 1 not of bracketed types
    uint32_t scanned;      // openers and closers of verbatim text examined below this position
    uint32_t openDollar;   // the earliest ${ with no "}" after it (kNone: none)
    uint32_t openSingle;   // the earliest @' with no '@ after it
    uint32_t openDouble;   // the earliest @" with no "@ after it
    Restart* restarts;     // in increasing order, the first at 0
    uint32_t restartCount, restartCapacity;
    uint64_t again;        // bytes tokenized again for this statement
    res failed;            // RES_NO_MEMORY once an allocation failed: not joining is then no answer
};
constexpr uint64_t kRetokenizeFactor = 8;
constexpr uint64_t kRetokenizeSlack = 65536;

// Where a scan for the end of a here-string or ${...} stops, remembered over a level's text: a
// scan that starts between an earlier one's start and stop stops at the same place, so that
// openers without a closer do not each scan the rest of the text.
struct ScanMemo {
    uint32_t from, stop;   // stop == 0: none yet
};
struct VerbatimScans {
    ScanMemo single, twin, dollar;   // @' .. '@, @" .. "@, ${ .. }
};

struct Tolerant {
    VerbatimScans* scans;
    const char* s;
    uint32_t n;
    uint32_t i;
    Text buffer;
    int32_t singleQuotes, doubleQuotes, parens, brackets, braces;
    int32_t deepestParens;   // the most parentheses open at once (the tokenizer follows TOLERANT_PAREN_DEPTH)
    char previous;   // the previous input byte
    Pending pending;
    uint32_t significantFrom, significantAt;   // NextSignificant(significantFrom) (significantAt 0: none)
    uint32_t blanksScanned, lastNonBlank;      // the buffer's last non-blank byte below blanksScanned, plus one
    uint32_t lineEnds;                         // line-end marks written into the buffer
};

bool Balanced(const Tolerant* t) {
    return t->singleQuotes == 0 && t->doubleQuotes == 0 && t->parens == 0 && t->brackets == 0 && t->braces == 0;
}

bool CommentMayStart(const Tolerant* t) {
    const char p = t->previous;
    return t->buffer.length == 0 || p == '\0' || p == ' ' || p == '\t' || p == '\r' || p == '\n' || p == ';' ||
           p == '{' || p == '}' || p == '(' || p == ')' || p == '|' || p == ',' || p == '=';
}

// Skips a comment at i (outside quotes); true when one was skipped.
bool SkipComment(const char* s, uint32_t n, uint32_t* i, bool mayStart) {
    if (*i + 1 < n && s[*i] == '<' && s[*i + 1] == '#') {
        uint32_t k = *i + 2;
        while (k + 1 < n && !(s[k] == '#' && s[k + 1] == '>')) k++;
        *i = k + 1 < n ? k + 2 : n;
        return true;
    }
    if (s[*i] == '#' && mayStart) {
        uint32_t k = *i;
        while (k < n && s[k] != '\n') k++;
        *i = k;
        return true;
    }
    return false;
}

// The next byte that is not blank or part of a comment, from i; '\0' at the end.
uint32_t NextSignificant(const char* s, uint32_t n, uint32_t i) {
    while (i < n && s[i] != '\0') {
        if (IsBlank(s[i])) {
            i++;
            continue;
        }
        uint32_t k = i;
        if (SkipComment(s, n, &k, true)) {
            i = k;
            continue;
        }
        return i;
    }
    return n;
}

bool IsBracketedTypes(const char* text) {
    if (text[0] != '[' && text[0] != ',') return false;
    for (uint32_t i = 0; text[i] != '\0'; i++) {
        if (text[i] == ' ') return false;
    }
    return true;
}

// NextSignificant from i, remembered: a run of blank lines is passed once, not once per line
// (every position the reader stops at inside the run has the same answer).
uint32_t NextSignificantFrom(Tolerant* t, uint32_t i) {
    if (t->significantAt != 0 && i >= t->significantFrom && i <= t->significantAt) return t->significantAt;
    t->significantFrom = i;
    t->significantAt = NextSignificant(t->s, t->n, i);
    return t->significantAt;
}

// Whether the buffer ends with "}" before its trailing blanks, reading each byte once.
bool EndsWithBrace(Tolerant* t) {
    for (; t->blanksScanned < t->buffer.length; t->blanksScanned++) {
        if (!IsBlank(t->buffer.bytes[t->blanksScanned])) t->lastNonBlank = t->blanksScanned + 1;
    }
    return t->lastNonBlank > 0 && t->buffer.bytes[t->lastNonBlank - 1] == '}';
}

// Follows the openers of verbatim text (${, @', @") and their closers over the bytes not yet
// examined; the earliest opener below `cut` (where the tokens end) that closes at or after it,
// or kNone.
uint32_t ScanVerbatim(Pending* p, const char* b, uint32_t length, uint32_t cut) {
    uint32_t crossed = kNone;
    auto close = [&](uint32_t* open, uint32_t next) {
        if (*open < cut && *open < crossed) crossed = *open;
        *open = next;
    };
    for (uint32_t k = p->scanned; k < length; k++) {
        if (b[k] == '}' && p->openDollar != kNone) close(&p->openDollar, kNone);
        if (k + 1 >= length) break;   // the two-byte forms at the last byte wait for the next one
        for (uint32_t form = 0; form < 2; form++) {
            uint32_t* open = form == 0 ? &p->openSingle : &p->openDouble;
            const char quote = form == 0 ? '\'' : '"';
            if (b[k] == quote && b[k + 1] == '@' && *open != kNone && k >= *open + 2) {
                close(open, k >= 1 && b[k - 1] == '@' ? k - 1 : kNone);   // @'@ opens and does not close
            }
            if (b[k] == '@' && b[k + 1] == quote && *open == kNone) *open = k;
        }
        if (b[k] == '$' && b[k + 1] == '{' && p->openDollar == kNone) p->openDollar = k;
        p->scanned = k + 1;
    }
    return crossed;
}

void* PendingToken(const Pending* p, uint32_t i) {
    void* e = nullptr;
    return ListGet(p->st->tokens, i, &e) == RES_OK ? e : nullptr;
}

// Steps tail and typesEnd over the tokens from `from` on (the token at from may have changed).
void PendingFollow(Pending* p, uint32_t from) {
    StatementText* st = p->st;
    const uint32_t count = st->tokenCount;
    bool moved = false;
    for (uint32_t k = from; k < count; k++) {
        if (TokenIsText(st, k, "}")) {
            p->tail = k + 1;
            moved = true;
        }
    }
    if (moved) {
        p->typesEnd = p->tail + 1;
    } else if (p->typesEnd > from) {
        p->typesEnd = from > p->tail + 1 ? from : p->tail + 1;
    }
    while (p->typesEnd < count && IsBracketedTypes(TokenAt(st, p->typesEnd))) p->typesEnd++;
}

bool PendingAddRestart(Pending* p, const Restart& restart) {
    if (p->restartCount == p->restartCapacity) {
        if (p->restartCapacity > UINT32_MAX / 2) return false;
        const uint32_t capacity = p->restartCapacity == 0 ? 16 : p->restartCapacity * 2;
        Restart* grown = static_cast<Restart*>(MemAlloc(static_cast<uint64_t>(capacity) * sizeof(Restart)));
        if (grown == nullptr) {
            p->failed = RES_NO_MEMORY;
            return false;
        }
        if (p->restartCount > 0) MemCopy(grown, p->restarts, p->restartCount * sizeof(Restart));
        MemFree(p->restarts);
        p->restarts = grown;
        p->restartCapacity = capacity;
    }
    p->restarts[p->restartCount++] = restart;
    return true;
}

void PendingRelease(Pending* p) {
    DestroyStatementText(p->st);
    MemFree(p->restarts);
    p->st = nullptr;
    p->restarts = nullptr;
    p->restartCount = p->restartCapacity = 0;
}

// Joins the token before `at` with the one at it.
bool PendingJoin(Pending* p, uint32_t at) {
    ScriptToken* last = static_cast<ScriptToken*>(PendingToken(p, at - 1));
    const ScriptToken* first = static_cast<ScriptToken*>(PendingToken(p, at));
    if (last == nullptr || first == nullptr) return false;
    const uint32_t a = last->size - 1;
    const uint32_t n = first->size - 1;
    char* text = static_cast<char*>(PoolAlloc(p->st->pool, a + n + 1));
    if (text == nullptr) p->failed = RES_NO_MEMORY;
    if (text == nullptr || ListRemove(p->st->tokens, at) != RES_OK) return false;
    MemCopy(text, last->text, a);
    MemCopy(text + a, first->text, n);
    text[a + n] = '\0';
    last->text = text;
    last->size = a + n + 1;
    p->st->tokenCount--;
    return true;
}

// Brings the pending tokens up to the whole buffer; false when the text does not tokenize, or
// when it would be tokenized again more than its size allows.
bool PendingUpdate(Pending* p, const Text* buffer) {
    const uint32_t length = buffer->length;
    const char* b = buffer->bytes;
    if (p->st == nullptr) {
        if (const res r = CreateStatementTextWith(b, 0, &kTolerant, &p->st); r != RES_OK) {
            if (r == RES_NO_MEMORY) p->failed = r;
            p->st = nullptr;
            return false;
        }
        p->length = 0;
        p->tail = 0;
        p->typesEnd = 1;
        if (!PendingAddRestart(p, {0, 0, 0, 1})) return false;
    }
    const uint32_t cut = p->length;
    const uint32_t crossed = ScanVerbatim(p, b, length, cut);
    if (cut == length) return true;
    uint32_t from = cut;        // where tokenizing starts
    bool join = false;          // the token before `from` goes on into the bytes after it
    bool restartHere = false;   // the cut becomes a restart point
    uint32_t back = kNone;      // the restart point tokenizing starts at
    if (cut > 0) {
        const char before = b[cut - 1];
        const char after = b[cut];
        const uint32_t count = p->st->tokenCount;
        const bool flushed = before == ' ' || before == ';' || before == '{' || before == ')' ||
                             (before == '}' && count > 0 && TokenIsText(p->st, count - 1, "}"));
        const bool flushes = after == ' ' || after == '{' || after == '}' || after == ';' || after == '(';
        // A backtick is dropped, and so are r, n and a double quote after one: then whether a
        // token goes on is not known here.
        const bool dropped = before == '`' || ((before == 'r' || before == 'n' || before == '"') && cut >= 2 && b[cut - 2] == '`');
        join = !flushed && !flushes;
        restartHere = !join;
        if (join && (dropped || after == '`' || count == 0)) back = 0;
    }
    if (crossed != kNone) {
        // The last restart point at or before the opener (the first is at 0).
        uint32_t low = 0, high = p->restartCount;
        while (high - low > 1) {
            const uint32_t middle = low + (high - low) / 2;
            if (p->restarts[middle].offset <= crossed) low = middle;
            else high = middle;
        }
        if (back == kNone || low < back) back = low;
    }
    if (back != kNone) {
        const Restart restart = p->restarts[back];
        p->again += length - restart.offset;
        if (p->again > kRetokenizeFactor * length + kRetokenizeSlack) return false;
        while (p->st->tokenCount > restart.tokens) {
            if (ListRemove(p->st->tokens, p->st->tokenCount - 1) != RES_OK) return false;
            p->st->tokenCount--;
        }
        p->tail = restart.tail;
        p->typesEnd = restart.typesEnd;
        p->restartCount = back + 1;
        from = restart.offset;
        join = false;
        restartHere = false;
    }
    const Restart here = {cut, p->st->tokenCount, p->tail, p->typesEnd};
    const uint32_t before = p->st->tokenCount;
    p->st->text = b + from;
    p->st->textLength = length - from;
    if (const res r = TokenizeStatementWith(p->st, &kTolerant); r != RES_OK) {
        if (r == RES_NO_MEMORY) p->failed = r;
        return false;
    }
    if (join && p->st->tokenCount > before) {
        if (!PendingJoin(p, before)) return false;
        PendingFollow(p, before - 1);
    } else {
        PendingFollow(p, before);
    }
    if (restartHere && !PendingAddRestart(p, here)) return false;
    p->length = length;
    return true;
}

// Rule 2: whether the statement continues on the next line with a block or a chained clause.
bool JoinsNextLine(Tolerant* t, uint32_t next) {
    if (next >= t->n || t->s[next] == '\0') return false;
    const char nc = t->s[next];
    char word[16];
    uint32_t w = 0;
    while (next + w < t->n && w + 1 < sizeof word && IsAsciiLetter(t->s[next + w])) {
        word[w] = LowerAscii(t->s[next + w]);
        w++;
    }
    word[w] = '\0';
    const bool endsWithBrace = EndsWithBrace(t);
    if (nc != '{' && !endsWithBrace) return false;
    if (!PendingUpdate(&t->pending, &t->buffer)) return false;
    Pending* p = &t->pending;
    StatementText* st = p->st;
    bool join = false;
    const uint32_t count = st->tokenCount;
    const uint32_t tail = p->tail;
    const uint32_t tn = count - tail;
    if (nc == '{' && tn > 0) {
        const char* a = TokenAt(st, tail);
        const bool afterBrace = tail > 0;
        const bool chainWord = StrCmp(a, "else") == 0 || StrCmp(a, "elseif") == 0 || StrCmp(a, "catch") == 0 ||
                               StrCmp(a, "finally") == 0;
        if (!afterBrace || chainWord) {
            if (tn == 1 && (StrCmp(a, "try") == 0 || StrCmp(a, "else") == 0 || StrCmp(a, "finally") == 0)) join = true;
            if (tn == 2 && (StrCmp(a, "if") == 0 || StrCmp(a, "elseif") == 0 || StrCmp(a, "foreach") == 0 ||
                            StrCmp(a, "for") == 0)) {
                join = true;
            }
            if (StrCmp(a, "function") == 0 && (tn == 2 || (tn == 3 && TokenAt(st, tail + 2)[0] == '('))) join = true;
            if (tn == 3 && StrCmp(a, "else") == 0 && TokenIsText(st, tail + 1, "if")) join = true;
            // Every token after catch is of bracketed types.
            if (StrCmp(a, "catch") == 0 && p->typesEnd >= count) join = true;
        }
    }
    if (!join && endsWithBrace && count > 0) {
        const char* first = TokenAt(st, 0);
        if (StrCmp(first, "if") == 0 && (StrCmp(word, "else") == 0 || StrCmp(word, "elseif") == 0)) join = true;
        if (StrCmp(first, "try") == 0 && (StrCmp(word, "catch") == 0 || StrCmp(word, "finally") == 0)) join = true;
    }
    return join;
}

// Whether the buffer's last word is an operator that takes an operand after it (the line goes on).
bool EndsWithOperatorWord(const char* b, uint32_t end) {
    uint32_t k = end;
    while (k > 0 && IsAsciiLetter(b[k - 1])) k--;
    if (k == 0 || b[k - 1] != '-' || end - k > 12) return false;
    char word[16];
    uint32_t n = 0;
    for (uint32_t i = k; i < end; i++) word[n++] = LowerAscii(b[i]);
    word[n] = '\0';
    const char* w = word;
    static const char* const kOperators[] = {
        "and", "or", "xor", "not", "band", "bor", "bxor", "bnot", "shl", "shr", "join", "split", "replace", "f", "eq",
        "ne", "gt", "ge", "lt", "le", "like", "notlike", "match", "notmatch", "contains", "notcontains", "in",
        "notin", "is", "isnot", "as"};
    for (int pass = 0; pass < 2; pass++) {
        for (const char* op : kOperators) {
            if (StrCmp(w, op) == 0) return true;
        }
        if (w[0] != 'c' && w[0] != 'i') break;
        w++;   // the case-sensitive and -insensitive forms: -ceq, -ireplace, ...
    }
    return false;
}

// A line end inside braces, outside quotes, parentheses and brackets, ends a statement of the
// block, unless the line ends with what takes more after it: a backtick, a pipe, a comma, an
// operator or an opening bracket (or with a statement's end already).
bool LineEndSeparates(const Tolerant* t) {
    if (t->singleQuotes != 0 || t->doubleQuotes != 0 || t->parens != 0 || t->brackets != 0 || t->braces <= 0) {
        return false;
    }
    const char* b = t->buffer.bytes;
    uint32_t end = t->buffer.length;
    while (end > 0 && (b[end - 1] == ' ' || b[end - 1] == '\t')) end--;
    if (end == 0) return false;
    switch (b[end - 1]) {
    case '`': case '|': case ',': case '=': case '+': case '-': case '*': case '/': case '%': case '(': case '[':
    case '{': case ';': case '.': case '&': case '!': case kLineEndByte:
        return false;
    default:
        break;
    }
    return !EndsWithOperatorWord(b, end);
}

// The bytes the reading below only stores, outside quotes (0), in a single-quoted (1) and in a
// double-quoted string (2): every byte but those that count, open verbatim text or a comment,
// end a line or the text.
struct TolerantPlainTable {
    bool plain[3][256];
    constexpr TolerantPlainTable() : plain() {
        const char* const special[3] = {"'\"()[]{};\r\n#<@$", "'\r\n", "\"\r\n"};
        for (int state = 0; state < 3; state++) {
            for (int c = 1; c < 256; c++) plain[state][c] = true;
            for (const char* k = special[state]; *k != '\0'; k++) plain[state][static_cast<uint8_t>(*k)] = false;
        }
    }
};
constexpr TolerantPlainTable kTolerantPlain;

// Reads one statement from t->i with the tolerant rules into t->buffer; false without memory.
bool ReadTolerantText(Tolerant* t) {
    t->buffer.length = 0;
    t->singleQuotes = t->doubleQuotes = t->parens = t->brackets = t->braces = 0;
    while (t->i < t->n && t->s[t->i] != '\0') {
        // A run of bytes that are only stored is stored in one step.
        const bool* plain = kTolerantPlain.plain[t->singleQuotes > 0 ? 1 : t->doubleQuotes > 0 ? 2 : 0];
        uint32_t run = t->i;
        while (run < t->n && plain[static_cast<uint8_t>(t->s[run])]) run++;
        if (run > t->i) {
            if (!TextAddAll(&t->buffer, t->s + t->i, run - t->i)) return false;
            t->previous = t->s[run - 1];
            t->i = run;
            continue;
        }
        const char c = t->s[t->i];
        const bool inQuotes = t->singleQuotes > 0 || t->doubleQuotes > 0;
        if (!inQuotes) {
            // Here-strings and ${...}: kept whole, nothing counted inside.
            if ((c == '@' && t->i + 1 < t->n && (t->s[t->i + 1] == '\'' || t->s[t->i + 1] == '"')) ||
                (c == '$' && t->i + 1 < t->n && t->s[t->i + 1] == '{')) {
                const char close = c == '@' ? t->s[t->i + 1] : '}';
                const uint32_t from = t->i + 2;
                ScanMemo* memo = c == '$' ? &t->scans->dollar : close == '\'' ? &t->scans->single : &t->scans->twin;
                uint32_t k = from;
                if (memo->stop != 0 && from >= memo->from && from <= memo->stop) {
                    k = memo->stop;
                } else if (c == '@') {
                    while (k + 1 < t->n && t->s[k] != '\0' && !(t->s[k] == close && t->s[k + 1] == '@')) k++;
                } else {
                    while (k < t->n && t->s[k] != '\0' && t->s[k] != '}' && t->s[k] != '\n') k++;
                }
                memo->from = from;
                memo->stop = k;
                if (c == '@') {
                    k = (k + 1 < t->n && t->s[k] == close) ? k + 2 : 0;
                } else {
                    k = (k < t->n && t->s[k] == '}') ? k + 1 : 0;
                }
                if (k != 0) {
                    if (!TextAddAll(&t->buffer, t->s + t->i, k - t->i)) return false;
                    t->i = k;
                    t->previous = t->s[k - 1];
                    continue;
                }
            }
            uint32_t k = t->i;
            if ((c == '#' || c == '<') && SkipComment(t->s, t->n, &k, CommentMayStart(t))) {
                t->i = k;
                continue;
            }
        }
        t->i++;
        const char before = t->previous;
        t->previous = c;
        if (c == '\r') continue;
        if (c == '\n') {
            if (t->buffer.length == 0) continue;
            if (!Balanced(t)) {
                // Inside a block a line end ends a statement, unless the line goes on.
                if (LineEndSeparates(t)) {
                    if (!TextAddAll(&t->buffer, kLineEndMark, sizeof kLineEndMark - 1)) return false;
                    t->lineEnds++;
                }
                continue;   // otherwise the line end is not kept
            }
            if (JoinsNextLine(t, NextSignificantFrom(t, t->i))) continue;
            return true;
        }
        if (!TextAdd(&t->buffer, c)) return false;
        if (t->singleQuotes > 0) {
            if (c == '\'') t->singleQuotes--;
        } else if (t->doubleQuotes > 0) {
            if (c == '"' && before != '`') t->doubleQuotes--;
        } else {
            switch (c) {
            case '\'': t->singleQuotes++; break;
            case '"': t->doubleQuotes++; break;
            case '(':
                if (++t->parens > t->deepestParens) t->deepestParens = t->parens;
                break;
            case ')': t->parens--; break;
            case '[': t->brackets++; break;
            case ']': t->brackets--; break;
            case '{': t->braces++; break;
            case '}': t->braces--; break;
            case ';':
                if (Balanced(t)) return true;
                break;
            default: break;
            }
        }
    }
    return true;
}

// ReadTolerantText with rule 2's pending tokens made and released around it.
bool ReadTolerantStatement(Tolerant* t) {
    t->pending.openDollar = t->pending.openSingle = t->pending.openDouble = kNone;
    t->pending.failed = RES_OK;
    const bool ok = ReadTolerantText(t) && t->pending.failed == RES_OK;
    PendingRelease(&t->pending);
    return ok;
}

// ---- tolerant statements -----------------------------------------------------------------------

// A statement read with the tolerant rules, tokenized once: each construct body and each child
// statement within it is a range of this token list, never cut into text and tokenized again
// (tokenizer output joined by blanks tokenizes back to the same tokens). For every "{" token the
// tree keeps the index of its "}" and what the tokens between them hold, so that cutting a body
// into children steps over a nested block at once: reading a statement costs time in proportion
// to its tokens, whatever its nesting.
struct TolerantTree {
    StatementText* st;   // the tokens; a child range is [from, to) of st->tokens
    uint32_t* close;     // for a "{" token, the index of its "}" (st->tokenCount: never closed)
    uint8_t* marks;      // for a "{" token, BLOCK_* of the tokens between its braces
    uint8_t* lineEnds;   // 1 for a token a line end of a block follows (null: none)
};
constexpr uint8_t BLOCK_PAREN = 1;               // a token that begins with "("
constexpr uint8_t BLOCK_BRACE = 2;               // a "{"
constexpr uint8_t BLOCK_BRACE_AFTER_PAREN = 4;   // a "{" after a token that begins with "("

const char* TreeToken(const TolerantTree* tree, uint32_t i) { return TokenAt(tree->st, i); }

void TreeDestroy(TolerantTree* tree) {
    MemFree(tree->close);
    MemFree(tree->marks);
    MemFree(tree->lineEnds);
    tree->close = nullptr;
    tree->marks = nullptr;
    tree->lineEnds = nullptr;
}

bool LineEndAfter(const TolerantTree* tree, uint32_t i) { return tree->lineEnds != nullptr && tree->lineEnds[i] != 0; }

// Takes the line-end marks out of the statement's tokens, each noted on the token before it.
res TakeLineEnds(StatementText* st, uint8_t** outLineEnds) {
    *outLineEnds = nullptr;
    const uint32_t count = st->tokenCount;
    uint8_t* lineEnds = static_cast<uint8_t*>(MemAlloc(static_cast<uint64_t>(count) + 1));
    void* kept = nullptr;
    res r = lineEnds == nullptr ? RES_NO_MEMORY : ListCreate(&kept);
    if (r != RES_OK) {
        MemFree(lineEnds);
        return r;
    }
    MemSet(lineEnds, 0, static_cast<uint64_t>(count) + 1);
    uint32_t n = 0;
    for (uint32_t i = 0; i < count && r == RES_OK; i++) {
        void* e = nullptr;
        r = ListGet(st->tokens, i, &e);
        if (r != RES_OK) break;
        const ScriptToken* token = static_cast<ScriptToken*>(e);
        if (token->text[0] == kLineEndByte && token->text[1] == '\0') {
            if (n > 0) lineEnds[n - 1] = 1;
            continue;
        }
        r = ListAppend(kept, e);
        n++;
    }
    if (r != RES_OK) {
        ListDestroy(kept, 0);
        MemFree(lineEnds);
        return r;
    }
    ListDestroy(st->tokens, 0);
    st->tokens = kept;
    st->tokenCount = n;
    *outLineEnds = lineEnds;
    return RES_OK;
}

// Matches the braces of the statement's tokens in one pass, with a stack of the open ones.
res TreeCreate(StatementText* st, TolerantTree* tree) {
    const uint64_t count = st->tokenCount;
    tree->st = st;
    tree->lineEnds = nullptr;
    tree->close = static_cast<uint32_t*>(MemAlloc((count + 1) * sizeof(uint32_t)));
    tree->marks = static_cast<uint8_t*>(MemAlloc(count + 1));
    uint32_t* open = static_cast<uint32_t*>(MemAlloc((count + 1) * sizeof(uint32_t)));
    if (tree->close == nullptr || tree->marks == nullptr || open == nullptr) {
        MemFree(open);
        TreeDestroy(tree);
        return RES_NO_MEMORY;
    }
    uint32_t top = 0;
    for (uint32_t i = 0; i < count; i++) {
        const char* text = TreeToken(tree, i);
        tree->marks[i] = 0;
        tree->close[i] = static_cast<uint32_t>(count);
        if (StrCmp(text, "{") == 0) {
            if (top > 0) {
                uint8_t& outer = tree->marks[open[top - 1]];
                outer |= BLOCK_BRACE | ((outer & BLOCK_PAREN) != 0 ? BLOCK_BRACE_AFTER_PAREN : 0);
            }
            open[top++] = i;
        } else if (StrCmp(text, "}") == 0) {
            if (top > 0) {
                const uint32_t j = open[--top];
                tree->close[j] = i;
                if (top > 0) tree->marks[open[top - 1]] |= tree->marks[j];
            }
        } else if (text[0] == '(' && top > 0) {
            tree->marks[open[top - 1]] |= BLOCK_PAREN;
        }
    }
    MemFree(open);
    return RES_OK;
}

// The text of tokens [from, to) as a body joins them: each followed by a blank unless it ends
// with ";". A MemAlloc text.
res JoinRange(const TolerantTree* tree, uint32_t from, uint32_t to, Text* out) {
    for (uint32_t i = from; i < to; i++) {
        const char* text = TreeToken(tree, i);
        const uint32_t n = StrLen(text);
        if (!TextAddAll(out, text, n)) return RES_NO_MEMORY;
        if (n > 0 && text[n - 1] != ';' && !TextAdd(out, ' ')) return RES_NO_MEMORY;
    }
    return RES_OK;
}

// A StatementText of its own over copies of tokens [from, to): a plain statement's emission
// changes its tokens, and the originals must stay as they were for a raw line of a construct
// around it.
res CopyRange(const TolerantTree* tree, uint32_t from, uint32_t to, StatementText** out) {
    StatementText* st = static_cast<StatementText*>(MemAlloc(sizeof(StatementText)));
    if (st == nullptr) return RES_NO_MEMORY;
    MemSet(st, 0, sizeof(StatementText));
    res r = ListCreate(&st->tokens);
    if (r == RES_OK) r = PoolCreate(kCopyPoolBlock, 0, &st->pool);
    for (uint32_t i = from; r == RES_OK && i < to; i++) {
        void* e = nullptr;
        r = ListGet(tree->st->tokens, i, &e);
        const ScriptToken* source = static_cast<ScriptToken*>(e);
        ScriptToken* copy = nullptr;
        if (r == RES_OK) r = CreateToken(st->pool, source->text, StrLen(source->text), &copy);
        if (r == RES_OK) r = ListAppend(st->tokens, copy);
    }
    if (r != RES_OK) {
        DestroyStatementText(st);
        return r;
    }
    st->tokenCount = to - from;
    *out = st;
    return RES_OK;
}

res TolerantNode(DeepLevel* level, const TolerantTree* tree, uint32_t from, uint32_t to, uint32_t depth,
                 OutputText* out);
}  // namespace
namespace {

// The line-end marks of a tolerant buffer as the blanks they stand between.
void BlankLineEnds(char* text, uint32_t length) {
    for (uint32_t i = 1; i + 1 < length; i++) {
        if (text[i] == kLineEndByte && text[i - 1] == ' ' && text[i + 1] == ' ') text[i] = ' ';
    }
}

// Appends a raw line for text at depth, counted.
res AppendRaw(DeepLevel* level, const char* text, uint32_t length, uint32_t depth, OutputText* out) {
    char* raw = nullptr;
    uint32_t rawLength = 0;
    res r = DeepRawText(text, length, depth, &raw, &rawLength);
    if (r != RES_OK) return r;
    if (rawLength > 0) {
        // The sub-expressions of the line that evaluate.
        const char* evaluated = DeepEvaluateWithin(level, level->request->pool, raw, rawLength, 4 * depth);
        r = OutputAppendLiteral(out, evaluated != nullptr ? evaluated : raw);
        if (r == RES_OK) r = OutputAppendLiteral(out, "\n");
        level->request->stats.rawLines++;
        level->request->stats.statements++;
    }
    MemFree(raw);
    return r;
}

// Writes the child statement [from, to) with the tolerant rules; one that fails becomes a raw
// line of its text.
res TolerantChild(DeepLevel* level, const TolerantTree* tree, uint32_t from, uint32_t to, uint32_t depth,
                  OutputText* out) {
    const res tried = TolerantNode(level, tree, from, to, depth, out);
    if (tried == RES_OK) return RES_OK;
    DeepNoteFailure(level->request, tried);
    Text child = {nullptr, 0, 0};
    res r = JoinRange(tree, from, to, &child);
    if (r == RES_OK) r = AppendRaw(level, child.bytes, child.length, depth, out);
    MemFree(child.bytes);
    return r;
}

// Cuts a body's tokens [from, to) into child statements and writes each with the tolerant
// rules; a child that fails becomes a raw line. A block inside a child is passed in one step
// with the counts its tokens would have added: none of them can complete the child (that needs
// the braces balanced), except for param, which ends at its first "(" and is read token by token.
res TolerantBody(DeepLevel* level, const TolerantTree* tree, uint32_t from, uint32_t to, uint32_t depth,
                 OutputText* out) {
    res r = RES_OK;
    uint32_t firstIndex = from;
    bool empty = true;
    int32_t braces = 0, opened = 0, closed = 0, parensSeen = 0, blocksAfter = 0;
    for (uint32_t i = from; i < to && r == RES_OK; i++) {
        const char* text = TreeToken(tree, i);
        const uint32_t n = StrLen(text);
        if (empty) firstIndex = i;
        empty = false;
        const bool opens = StrCmp(text, "{") == 0;
        if (opens) {
            braces++;
            opened++;
            if (parensSeen > 0) blocksAfter++;
        } else if (StrCmp(text, "}") == 0) {
            braces--;
            closed++;
        } else if (text[0] == '(') {
            parensSeen++;
        }
        const char* first = TreeToken(tree, firstIndex);
        const char* next = i + 1 < to ? TreeToken(tree, i + 1) : "";
        bool complete = false;
        if (StrCmp(first, "function") == 0) {
            complete = opened >= 1 && opened == closed && braces == 0;
        } else if (StrCmp(first, "if") == 0 || StrCmp(first, "for") == 0 || StrCmp(first, "foreach") == 0) {
            complete = opened >= 1 && braces == 0 && blocksAfter >= 1 && StrCmp(text, "}") == 0;
            if (complete && StrCmp(first, "if") == 0 && (StrCmp(next, "else") == 0 || StrCmp(next, "elseif") == 0)) {
                complete = false;
            }
        } else if (StrCmp(first, "try") == 0) {
            complete = opened >= 1 && braces == 0 && StrCmp(text, "}") == 0 && StrCmp(next, "catch") != 0 &&
                       StrCmp(next, "finally") != 0;
        } else if (StrCmp(first, "param") == 0) {
            complete = parensSeen >= 1;
        } else {
            complete = ((n > 0 && text[n - 1] == ';') || LineEndAfter(tree, i)) && braces == 0;
        }
        if (complete || i + 1 == to) {
            r = TolerantChild(level, tree, firstIndex, i + 1, depth, out);
            empty = true;
            braces = opened = closed = parensSeen = blocksAfter = 0;
        } else if (opens && tree->close[i] < to && StrCmp(first, "param") != 0) {
            const uint8_t marks = tree->marks[i];
            if ((marks & (parensSeen > 0 ? BLOCK_BRACE : BLOCK_BRACE_AFTER_PAREN)) != 0) blocksAfter++;
            if ((marks & BLOCK_PAREN) != 0) parensSeen++;
            i = tree->close[i] - 1;   // the "}" is read next
        }
    }
    return r;
}

// Reads the block at the cursor and appends its children's text, one body deeper; a body
// beyond DEEP_MAX_BLOCKS is not followed and the statement fails (to become a raw line).
res TolerantBlock(DeepLevel* level, const TolerantTree* tree, StatementText* st, uint32_t depth, OutputText* out) {
    ScriptToken* open = nullptr;
    res r = NextToken(st, &open);
    if (r != RES_OK) return r;
    if (!TokenIs(open, "{")) return RES_FAIL;
    const uint32_t at = st->cursor - 1;
    const uint32_t close = tree->close[at];
    if (close >= st->tokenCount) {
        st->cursor = st->tokenCount;
        return RES_UNEXPECTED_END;
    }
    if (level->blocks >= DEEP_MAX_BLOCKS) {
        level->request->stats.flags |= DEEP_FLAG_NESTING;
        return RES_FAIL;
    }
    st->cursor = close + 1;
    level->blocks++;
    r = TolerantBody(level, tree, at + 1, close, depth, out);
    level->blocks--;
    return r;
}

res AppendToken(DeepLevel* level, OutputText* ot, ScriptToken* token) {
    res r = level->hooks.simplify(&level->hooks, token);
    if (r != RES_OK) return r;
    return OutputAppend(ot, token->result, 0, 0);
}

// A construct's header (a condition, a foreach header): evaluated within its brackets.
res AppendHeader(DeepLevel* level, OutputText* ot, ScriptToken* token) {
    const ScriptToken* saved = level->header;
    level->header = token;
    const res r = AppendToken(level, ot, token);
    level->header = saved;
    return r;
}

res Take(StatementText* st, ScriptToken** token) { return NextToken(st, token); }

bool PeekIs(StatementText* st, const char* word) {
    ScriptToken* t = nullptr;
    return PeekToken(st, &t) == RES_OK && StrCmp(t->text, word) == 0;
}

// The construct at st's cursor (st: the statement's range of the tree's tokens).
res TolerantConstruct(DeepLevel* level, const TolerantTree* tree, StatementText* st, uint32_t depth, OutputText* ot) {
    const int32_t d = static_cast<int32_t>(depth);
    ScriptToken* keyword = nullptr;
    res r = Take(st, &keyword);
    if (r != RES_OK) return r;
    const char* k = keyword->text;
    ScriptToken* t = nullptr;
    if (StrCmp(k, "function") == 0) {
        ScriptToken* name = nullptr;
        if ((r = Take(st, &name)) != RES_OK) return r;
        if (depth > 0) DeepForgetFunction(level->request, name->text);   // a definition that may not run
        ScriptToken* params = nullptr;
        if (PeekToken(st, &t) == RES_OK && t->text[0] == '(') Take(st, &params);
        r = OutputIndent(ot, d);
        if (r == RES_OK) r = OutputAppendLiteral(ot, "Function ");
        if (r == RES_OK) r = AppendToken(level, ot, name);
        if (r == RES_OK && params != nullptr) r = OutputAppendLiteral(ot, params->text);
        if (r == RES_OK) r = OutputAppendLiteral(ot, " {\n");
        if (r == RES_OK) r = TolerantBlock(level, tree, st, depth + 1, ot);
        if (r == RES_OK) r = OutputIndent(ot, d);
        if (r == RES_OK) r = OutputAppendLiteral(ot, "}\n");
        return r;
    }
    if (StrCmp(k, "foreach") == 0 || StrCmp(k, "if") == 0) {
        const bool isIf = k[0] == 'i';
        if ((r = Take(st, &t)) != RES_OK) return r;
        r = OutputIndent(ot, d);
        if (r == RES_OK) r = OutputAppendLiteral(ot, k);
        if (r == RES_OK) r = AppendHeader(level, ot, t);
        if (r == RES_OK) r = OutputAppendLiteral(ot, "\n");
        if (r == RES_OK) r = OutputIndent(ot, d);
        if (r == RES_OK) r = OutputAppendLiteral(ot, "{\n");
        if (r == RES_OK) r = TolerantBlock(level, tree, st, depth + 1, ot);
        if (r == RES_OK) r = OutputIndent(ot, d);
        if (r == RES_OK) r = OutputAppendLiteral(ot, "}\n");
        while (r == RES_OK && isIf && (PeekIs(st, "elseif") || PeekIs(st, "else"))) {
            Take(st, &t);
            const bool elseIf = StrCmp(t->text, "elseif") == 0 || PeekIs(st, "if");
            if (StrCmp(t->text, "else") == 0 && elseIf) Take(st, &t);
            if (elseIf) {
                ScriptToken* condition = nullptr;
                if ((r = Take(st, &condition)) != RES_OK) return r;
                r = OutputIndent(ot, d);
                if (r == RES_OK) r = OutputAppendLiteral(ot, "elseif");
                if (r == RES_OK) r = AppendHeader(level, ot, condition);
                if (r == RES_OK) r = OutputAppendLiteral(ot, "\n");
                if (r == RES_OK) r = OutputIndent(ot, d);
                if (r == RES_OK) r = OutputAppendLiteral(ot, "{\n");
            } else {
                r = OutputIndent(ot, d);
                if (r == RES_OK) r = OutputAppendLiteral(ot, "else {\n");
            }
            if (r == RES_OK) r = TolerantBlock(level, tree, st, depth + 1, ot);
            if (r == RES_OK) r = OutputIndent(ot, d);
            if (r == RES_OK) r = OutputAppendLiteral(ot, "}\n");
            if (!elseIf) break;
        }
        return r;
    }
    if (StrCmp(k, "for") == 0) {
        ScriptToken* header = nullptr;
        if ((r = Take(st, &header)) != RES_OK) return r;
        const uint32_t n = StrLen(header->text);
        if (n <= 2 || header->text[0] != '(' || header->text[n - 1] != ')') return RES_FAIL;
        StatementText* inner = nullptr;
        if ((r = CreateStatementTextWith(header->text + 1, n - 2, &kTolerant, &inner)) != RES_OK) return r;
        r = OutputIndent(ot, d);
        if (r == RES_OK) r = OutputAppendLiteral(ot, "for( ");
        for (uint32_t i = 0; i < inner->tokenCount && r == RES_OK; i++) {
            void* e = nullptr;
            r = ListGet(inner->tokens, i, &e);
            if (r == RES_OK) r = AppendToken(level, ot, static_cast<ScriptToken*>(e));
            if (r == RES_OK) r = OutputAppendLiteral(ot, " ");
        }
        DestroyStatementText(inner);
        if (r == RES_OK) r = OutputAppendLiteral(ot, ")\n");
        if (r == RES_OK) r = OutputIndent(ot, d);
        if (r == RES_OK) r = OutputAppendLiteral(ot, "{");
        if (r == RES_OK) r = TolerantBlock(level, tree, st, depth, ot);
        if (r == RES_OK) r = OutputIndent(ot, d);
        if (r == RES_OK) r = OutputAppendLiteral(ot, "}\n");
        return r;
    }
    // try: any number of catch blocks with optional types, then an optional finally.
    r = OutputIndent(ot, d);
    if (r == RES_OK) r = OutputAppendLiteral(ot, "try{\n");
    if (r == RES_OK) r = TolerantBlock(level, tree, st, depth + 1, ot);
    if (r == RES_OK) r = OutputIndent(ot, d);
    if (r == RES_OK) r = OutputAppendLiteral(ot, "}\n");
    while (r == RES_OK && PeekIs(st, "catch")) {
        Take(st, &t);
        r = OutputIndent(ot, d);
        bool typed = false;
        while (r == RES_OK && PeekToken(st, &t) == RES_OK && !TokenIs(t, "{")) {
            if (!typed) r = OutputAppendLiteral(ot, "catch ");
            typed = true;
            Take(st, &t);
            if (r == RES_OK) r = OutputAppendLiteral(ot, t->text);
        }
        if (r == RES_OK) r = OutputAppendLiteral(ot, typed ? " {\n" : "catch {\n");
        if (r == RES_OK) r = TolerantBlock(level, tree, st, depth + 1, ot);
        if (r == RES_OK) r = OutputIndent(ot, d);
        if (r == RES_OK) r = OutputAppendLiteral(ot, "}\n");
    }
    if (r == RES_OK && PeekIs(st, "finally")) {
        Take(st, &t);
        r = OutputIndent(ot, d);
        if (r == RES_OK) r = OutputAppendLiteral(ot, "finally {\n");
        if (r == RES_OK) r = TolerantBlock(level, tree, st, depth + 1, ot);
        if (r == RES_OK) r = OutputIndent(ot, d);
        if (r == RES_OK) r = OutputAppendLiteral(ot, "}\n");
    }
    return r;
}

res TolerantNode(DeepLevel* level, const TolerantTree* tree, uint32_t from, uint32_t to, uint32_t depth,
                 OutputText* out) {
    if (to == from) return RES_OK;   // an empty statement makes no node
    const uint32_t saved = level->tolerant;
    level->tolerant = 1;
    const char* first = TreeToken(tree, from);
    OutputText* ot = nullptr;
    res r = OutputTextCreate(&ot);
    if (r == RES_OK && to - from >= 2 &&
        (StrCmp(first, "function") == 0 || StrCmp(first, "if") == 0 || StrCmp(first, "for") == 0 ||
         StrCmp(first, "foreach") == 0 || StrCmp(first, "try") == 0)) {
        StatementText range = *tree->st;
        range.cursor = from;
        range.tokenCount = to;
        r = TolerantConstruct(level, tree, &range, depth, ot);
        if (r == RES_OK) {
            char* joined = static_cast<char*>(MemAlloc(static_cast<uint64_t>(ot->length) + 1));
            r = joined == nullptr ? RES_NO_MEMORY : OutputJoin(ot, joined);
            if (r == RES_OK) r = OutputAppendLiteral(out, joined);
            if (r == RES_OK) r = OutputAppendLiteral(out, "\n");
            MemFree(joined);
            level->request->stats.statements++;
        }
        // What follows the construct's last block on its line is read as further statements.
        if (r == RES_OK && range.cursor < to) r = TolerantBody(level, tree, range.cursor, to, depth, out);
    } else if (r == RES_OK) {
        // The whole statement is emitted on its own tokens; a child on copies of its range.
        const bool whole = from == 0 && to == tree->st->tokenCount;
        StatementText* st = tree->st;
        if (!whole) r = CopyRange(tree, from, to, &st);
        ScriptNode* node = nullptr;
        if (r == RES_OK) r = CreateStatementNode(st, NODE_PLAIN, depth, &node);
        StatementText* const savedCopy = level->source.copy;
        const uint32_t savedFrom = level->source.copyFrom;
        if (!whole && tree->st == level->source.top) {
            level->source.copy = st;
            level->source.copyFrom = from;
        }
        if (r == RES_OK) r = DeepEmitPlain(level, node);
        level->source.copy = savedCopy;
        level->source.copyFrom = savedFrom;
        if (r == RES_OK) r = OutputAppendLiteral(out, node->output);
        if (r == RES_OK) r = OutputAppendLiteral(out, "\n");
        if (r == RES_OK) level->request->stats.statements++;
        if (!whole && st != tree->st) DestroyStatementText(st);
    }
    OutputTextDestroy(ot);
    level->tolerant = saved;
    return r;
}

// Tokenizes a top-level statement once and writes it with the tolerant rules.
// source: the statement's bytes as read from the level's text.
res TolerantStatement(DeepLevel* level, const char* text, uint32_t length, bool lineEnds, const char* source,
                      uint32_t sourceLength, OutputText* out) {
    StatementText* st = nullptr;
    res r = CreateStatementTextWith(text, length, &kTolerant, &st);
    if (r != RES_OK) return r;
    uint8_t* ends = nullptr;
    if (lineEnds && (r = TakeLineEnds(st, &ends)) != RES_OK) {
        DestroyStatementText(st);
        return r;
    }
    TolerantTree tree;
    r = TreeCreate(st, &tree);
    tree.lineEnds = ends;
    DeepSourceBegin(level, source, sourceLength, st);
    if (r == RES_OK) r = TolerantNode(level, &tree, 0, st->tokenCount, 0, out);
    DeepSourceEnd(level);
    TreeDestroy(&tree);
    DestroyStatementText(st);
    return r;
}

struct StrictSink {
    DeepLevel* level;
    OutputText* out;
};

// Builds, emits and writes one strictly read top-level statement; any failure is returned.
res StrictStatement(DeepLevel* level, const char* text, uint32_t length, const char* source, uint32_t sourceLength,
                    OutputText* out) {
    ScriptNode* node = nullptr;
    res r = BuildStatementNode(text, length, 0, &node);
    if (r != RES_OK) return r;
    DeepSourceBegin(level, source, sourceLength, node->statement);
    r = level->hooks.emitNode(&level->hooks, node);
    DeepSourceEnd(level);
    if (r == RES_OK && (node->output == nullptr || node->outputLength == 0)) r = RES_FAIL;
    const uint32_t mark = out->length;
    if (r == RES_OK) r = OutputAppendLiteral(out, node->output);
    if (r == RES_OK) r = OutputAppendLiteral(out, "\n");
    (void)mark;
    const NodeKindOps* ops = FindNodeKindOps(node->kind);
    if (ops != nullptr) ops->destroy(node);
    return r;
}

}  // namespace


res DeepRawText(const char* text, uint32_t length, uint32_t depth, char** outText, uint32_t* outLength) {
    Text t = {nullptr, 0, 0};
    bool ok = true;
    for (uint32_t d = 0; d < depth && ok; d++) ok = TextAddAll(&t, "    ", 4);
    const uint32_t base = t.length;
    char quote = 0;
    int32_t parens = 0;
    bool pendingBlank = false;
    for (uint32_t i = 0; i < length && ok && text[i] != '\0'; i++) {
        char c = text[i];
        if (c == '\r' || c == '\n' || c == '\t') c = ' ';
        const bool inside = quote != 0 || parens > 0;
        if (!inside && c == ' ') {
            pendingBlank = t.length > base;
            continue;
        }
        if (pendingBlank) ok = TextAdd(&t, ' ');
        pendingBlank = false;
        if (quote != 0) {
            if (c == quote) quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '(') {
            parens++;
        } else if (c == ')' && parens > 0) {
            parens--;
        } else if (parens == 0) {
            c = LowerAscii(c);
        }
        if (ok) ok = TextAdd(&t, c);
    }
    if (ok && t.length > base) ok = TextAdd(&t, ' ');
    if (!ok) {
        MemFree(t.bytes);
        return RES_NO_MEMORY;
    }
    if (t.length == base) {
        t.length = 0;
        if (t.bytes == nullptr && !TextAdd(&t, ' ')) return RES_NO_MEMORY;
        t.length = 0;
        t.bytes[0] = '\0';
    }
    *outText = t.bytes;
    *outLength = t.length;
    return RES_OK;
}

res DeepRunLevel(DeepLevel* level, const char* text, uint32_t count, char** outText, uint32_t* outLength,
                 void* strictNodes) {
    DeepInitHooks(level);
    OutputText* out = nullptr;
    res r = OutputTextCreate(&out);
    if (r != RES_OK) return r;
    ReaderRun run;
    r = ReaderRunCreate(&run);
    if (r != RES_OK) {
        OutputTextDestroy(out);
        return r;
    }
    ScriptReader* reader = run.reader;
    uint32_t start = 0;
    uint32_t i = 0;
    VerbatimScans scans;
    MemSet(&scans, 0, sizeof scans);
    // Re-reads the statement that began at start with the tolerant rules; reading then goes on
    // strictly after it.
    auto reread = [&]() -> res {
        level->request->stats.rereads++;
        Tolerant t;
        MemSet(&t, 0, sizeof t);
        t.scans = &scans;
        t.s = text;
        t.n = count;
        t.i = start;
        t.previous = start > 0 ? text[start - 1] : '\0';
        res rr = ReadTolerantStatement(&t) ? RES_OK : RES_NO_MEMORY;
        res tried = RES_OK;
        if (rr == RES_OK && t.buffer.length > 0 &&
            (tried = TolerantStatement(level, t.buffer.bytes, t.buffer.length, t.lineEnds > 0, text + start,
                                       t.i > start ? t.i - start : 0, out)) != RES_OK) {
            DeepNoteFailure(level->request, tried);
            if (t.deepestParens > TOLERANT_PAREN_DEPTH) level->request->stats.flags |= DEEP_FLAG_NESTING;
            if (t.lineEnds > 0) BlankLineEnds(t.buffer.bytes, t.buffer.length);
            rr = AppendRaw(level, t.buffer.bytes, t.buffer.length, 0, out);
        }
        if (rr == RES_OK && t.i > start) DeepNoteStatement(level->request, text + start, t.i - start, level->level == 0);
        MemFree(t.buffer.bytes);
        i = t.i > start ? t.i : start + 1;
        ReaderRunWipe(&run);
        return rr;
    };
    // The strict normalizer's top-level nodes, walked in step with the text: a statement that
    // begins where the next of them does is that node's (the reader, empty before every
    // statement, cuts from there what it cut for the node).
    uint32_t nodeCount = 0, next = 0;
    if (strictNodes != nullptr) r = ListCount(strictNodes, &nodeCount);
    bool emitting = true;   // the nodes before `next` were all emitted by the strict generation
    for (;;) {
        if (r != RES_OK) break;
        if (next < nodeCount) {
            // Where the reader's next statement begins: past the line ends it skips.
            uint32_t at = i;
            while (at < count && (text[at] == '\r' || text[at] == '\n')) at++;
            ScriptNode* node = nullptr;
            while (next < nodeCount && r == RES_OK) {
                void* element = nullptr;
                r = ListGet(strictNodes, next, &element);
                node = static_cast<ScriptNode*>(element);
                if (r != RES_OK || node->sourceStart >= at) break;
                emitting = emitting && node->output != nullptr;
                next++;
            }
            if (r != RES_OK) break;
            if (next < nodeCount && node->sourceStart == at) {
                next++;
                // The generation stops at the first node it cannot emit: the nodes before it are
                // walked, that one (its emission cut short) is read again from the text below,
                // and the ones after it, which it never reached, are emitted with the hooks.
                const bool emitted = emitting && node->output != nullptr;
                const bool failedHere = emitting && !emitted;
                emitting = emitted;
                if (!failedHere) {
                    start = at;
                    i = node->sourceEnd;
                    DeepSourceBegin(level, text + start, i - start, node->statement);
                    res walked = emitted ? DeepWalkEmitted(level, node) : level->hooks.emitNode(&level->hooks, node);
                    DeepSourceEnd(level);
                    if (walked == RES_OK && (node->output == nullptr || node->outputLength == 0)) walked = RES_FAIL;
                    if (walked == RES_OK) walked = OutputAppendLiteral(out, node->output);
                    if (walked == RES_OK) walked = OutputAppendLiteral(out, "\n");
                    if (walked != RES_OK) {
                        DeepNoteFailure(level->request, walked);
                        r = reread();
                        continue;
                    }
                    DeepNoteStatement(level->request, text + start, i - start, level->level == 0);
                    continue;
                }
            }
        }
        ReaderEvent event = READER_END;
        ReaderRunScan(&run, text, count, &i, &start, &event);
        if (event == READER_END) {
            // The end of the input takes what is pending; a failure re-reads it and goes on.
            if (reader->length == 0) break;
            if (const res strict = StrictStatement(level, reader->buffer, static_cast<uint32_t>(reader->length),
                                                   text + start, i > start ? i - start : 0, out);
                strict != RES_OK) {
                DeepNoteFailure(level->request, strict);
                r = reread();
                continue;
            }
            DeepNoteStatement(level->request, text + start, i - start, level->level == 0);
            break;
        }
        if (event == READER_FAILED) {
            r = reread();
            continue;
        }
        if (const res strict = StrictStatement(level, reader->buffer, static_cast<uint32_t>(reader->length),
                                               text + start, i > start ? i - start : 0, out);
            strict != RES_OK) {
            DeepNoteFailure(level->request, strict);
            r = reread();
            continue;
        }
        DeepNoteStatement(level->request, text + start, i - start, level->level == 0);
        ReaderRunWipe(&run);
    }
    ReaderRunDestroy(&run);
    if (r == RES_OK) {
        char* joined = static_cast<char*>(MemAlloc(static_cast<uint64_t>(out->length) + 1));
        if (joined == nullptr) {
            r = RES_NO_MEMORY;
        } else if ((r = OutputJoin(out, joined)) != RES_OK) {
            MemFree(joined);
        } else {
            *outText = joined;
            *outLength = out->length;
        }
    }
    OutputTextDestroy(out);
    return r;
}
