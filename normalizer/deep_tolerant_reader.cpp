// The deep normalizer's tolerant reader: a statement the strict reader refuses is read again
// with sound quotes, here-strings and ${...} kept whole, comments dropped, line ends inside
// blocks as statement ends and braces on the next line joined (rule 2).
#include "normalizer/deep_tolerant.h"
#include "normalizer/reader_counts.h"

namespace tolerant {
namespace {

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
    bool spoiled;          // an update failed: rule 2 did not join there, and the tokens, which
                           // may then not be the text's, are not handed on
};
// A NUL stops a run in every state: a text that ends with one needs no bound in the run loop.
constexpr bool NulStopsEveryRun() {
    for (int state = 0; state < RUN_STATES; state++) {
        if (!kRunStops.stop[RUN_TOLERANT][state][0]) return false;
    }
    return true;
}
static_assert(NulStopsEveryRun());

constexpr uint64_t kRetokenizeFactor = 8;
constexpr uint64_t kRetokenizeSlack = 65536;

struct Tolerant {
    VerbatimScans* scans;
    const char* s;
    uint32_t n;
    uint32_t i;
    GrowingText buffer;
    ByteCounts counts;       // counted as the strict reader counts; currentChar: the previous input byte
    int32_t deepestParens;   // the most parentheses open at once (the tokenizer follows TOLERANT_PAREN_DEPTH)
    Pending pending;
    uint32_t significantFrom, significantAt;   // NextSignificant(significantFrom) (significantAt 0: none)
    uint32_t blanksScanned, lastNonBlank;      // the buffer's last non-blank byte below blanksScanned, plus one
    uint32_t lineEnds;                         // line-end marks written into the buffer
    bool endsWithNul;                          // s[n - 1] is a NUL, which ends every run
};

bool Balanced(const Tolerant* t) { return CountsBalanced(t->counts); }

bool CommentMayStart(const Tolerant* t) {
    const char p = static_cast<char>(t->counts.currentChar);
    return t->buffer.length == 0 || p == '\0' || p == ' ' || p == '\t' || p == '\r' || p == '\n' || p == ';' ||
           p == '{' || p == '}' || p == '(' || p == ')' || p == '|' || p == ',' || p == '=';
}

// Skips a comment at i (outside quotes); true when one was skipped.
bool SkipComment(const char* s, uint32_t n, uint32_t* i, bool mayStart) {
    if (*i + 1 < n && s[*i] == '<' && s[*i + 1] == '#') {
        // The next "#>": each "#" is looked for first, and only then the byte after it.
        uint32_t k = *i + 2;
        for (;; k++) {
            while (k < n && s[k] != '#') k++;
            if (k + 1 >= n || s[k + 1] == '>') break;
        }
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

// Whether the buffer ends with "}" before its trailing blanks: the bytes added since the last
// call are read back from the end, only as far as their trailing blanks go, and none twice.
bool EndsWithBrace(Tolerant* t) {
    uint32_t k = t->buffer.length;
    while (k > t->blanksScanned && IsBlank(t->buffer.bytes[k - 1])) k--;
    if (k > t->blanksScanned) t->lastNonBlank = k;
    t->blanksScanned = t->buffer.length;
    return t->lastNonBlank > 0 && t->buffer.bytes[t->lastNonBlank - 1] == '}';
}

// Follows the openers of verbatim text (${, @', @") and their closers over the bytes not yet
// examined; the earliest opener below `cut` (where the tokens end) that closes at or after it,
// or kNone.
// The bytes that begin an opener or a closer of verbatim text; ScanVerbatim passes the others.
struct VerbatimBytes {
    bool at[256];
};
constexpr VerbatimBytes MakeVerbatimBytes() {
    VerbatimBytes v = {};
    const char bytes[] = "}'\"@$";
    for (uint32_t i = 0; bytes[i] != '\0'; i++) v.at[static_cast<uint8_t>(bytes[i])] = true;
    v.at[0] = true;   // the buffer's terminating NUL ends the pass over it
    return v;
}
constexpr VerbatimBytes kVerbatimBytes = MakeVerbatimBytes();

uint32_t ScanVerbatim(Pending* p, const char* b, uint32_t length, uint32_t cut) {
    uint32_t crossed = kNone;
    auto close = [&](uint32_t* open, uint32_t next) {
        if (*open < cut && *open < crossed) crossed = *open;
        *open = next;
    };
    if (length == 0) return crossed;
    // Every byte below the last is examined now; the last waits for the next call (a two-byte
    // form may begin there).
    const uint32_t from = p->scanned;
    if (p->scanned < length - 1) p->scanned = length - 1;
    for (uint32_t k = from;; k++) {
        // b[length] is the buffer's NUL (the reader stores none before it).
        while (!kVerbatimBytes.at[static_cast<uint8_t>(b[k])]) k++;
        if (k >= length) break;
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
bool PendingUpdateOnce(Pending* p, const GrowingText* buffer) {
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
        const bool dropped =
            before == '`' || ((before == 'r' || before == 'n' || before == '"') && cut >= 2 && b[cut - 2] == '`');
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

bool PendingUpdate(Pending* p, const GrowingText* buffer) {
    const bool updated = PendingUpdateOnce(p, buffer);
    if (!updated) p->spoiled = true;
    return updated;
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
        const bool chainWord = TextIs(a, "else") || TextIs(a, "elseif") || TextIs(a, "catch") ||
                               TextIs(a, "finally");
        if (!afterBrace || chainWord) {
            if (tn == 1 && (TextIs(a, "try") || TextIs(a, "else") || TextIs(a, "finally"))) join = true;
            if (tn == 2 && (TextIs(a, "if") || TextIs(a, "elseif") || TextIs(a, "foreach") ||
                            TextIs(a, "for"))) {
                join = true;
            }
            if (TextIs(a, "function") && (tn == 2 || (tn == 3 && TokenAt(st, tail + 2)[0] == '('))) join = true;
            if (tn == 3 && TextIs(a, "else") && TokenIsText(st, tail + 1, "if")) join = true;
            // Every token after catch is of bracketed types.
            if (TextIs(a, "catch") && p->typesEnd >= count) join = true;
        }
    }
    if (!join && endsWithBrace && count > 0) {
        const char* first = TokenAt(st, 0);
        if (TextIs(first, "if") && (TextIs(word, "else") || TextIs(word, "elseif"))) join = true;
        if (TextIs(first, "try") && (TextIs(word, "catch") || TextIs(word, "finally"))) join = true;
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
            if (TextIs(w, op)) return true;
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
    const ByteCounts& k = t->counts;
    if (k.singleQuotes != 0 || k.doubleQuotes != 0 || k.parens != 0 || k.brackets != 0 || k.braces <= 0) {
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

// Reads one statement from t->i with the tolerant rules into t->buffer; false without memory.
bool ReadTolerantText(Tolerant* t) {
    t->buffer.length = 0;
    ClearCounts(t->counts);
    while (t->i < t->n && t->s[t->i] != '\0') {
        // A run of bytes that are only stored is stored in one step.
        const bool* stop = kRunStops.stop[RUN_TOLERANT][QuoteState(t->counts)];
        uint32_t run = t->i;
        if (t->endsWithNul) {
            while (!stop[static_cast<uint8_t>(t->s[run])]) run++;   // stops at n - 1 at the latest
        } else {
            while (run < t->n && !stop[static_cast<uint8_t>(t->s[run])]) run++;
        }
        if (run > t->i) {
            if (!GrowingTextAdd(&t->buffer, t->s + t->i, run - t->i)) return false;
            t->counts.currentChar = static_cast<uint8_t>(t->s[run - 1]);
            t->i = run;
            continue;
        }
        const char c = t->s[t->i];
        const bool inQuotes = QuoteState(t->counts) != RUN_CODE;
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
                    if (!GrowingTextAdd(&t->buffer, t->s + t->i, k - t->i)) return false;
                    t->i = k;
                    t->counts.currentChar = static_cast<uint8_t>(t->s[k - 1]);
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
        RecordByte(t->counts, static_cast<uint8_t>(c));
        if (c == '\r') continue;
        if (c == '\n') {
            if (t->buffer.length == 0) continue;
            if (!Balanced(t)) {
                // Inside a block a line end ends a statement, unless the line goes on.
                if (LineEndSeparates(t)) {
                    if (!GrowingTextAdd(&t->buffer, kLineEndMark, sizeof kLineEndMark - 1)) return false;
                    t->lineEnds++;
                }
                continue;   // otherwise the line end is not kept
            }
            if (JoinsNextLine(t, NextSignificantFrom(t, t->i))) continue;
            return true;
        }
        if (!GrowingTextAddByte(&t->buffer, c)) return false;
        CountByte(t->counts, static_cast<uint8_t>(c), t->counts.previousChar);
        if (t->counts.parens > t->deepestParens) t->deepestParens = t->counts.parens;
        if (c == ';' && Balanced(t)) return true;
    }
    return true;
}

}  // namespace

// ReadTolerantText with rule 2's pending tokens made and released around it.
bool ReadTolerantStatement(VerbatimScans* scans, const char* s, uint32_t n, uint32_t start, TolerantText* out) {
    Tolerant t;
    MemSet(&t, 0, sizeof t);
    t.scans = scans;
    t.s = s;
    t.n = n;
    t.i = start;
    t.counts.currentChar = start > 0 ? static_cast<uint8_t>(s[start - 1]) : 0;
    t.endsWithNul = n > 0 && s[n - 1] == '\0';
    t.pending.openDollar = t.pending.openSingle = t.pending.openDouble = kNone;
    t.pending.failed = RES_OK;
    const bool ok = ReadTolerantText(&t) && t.pending.failed == RES_OK;
    // The pending tokens, brought up to the whole statement, are its tokens: they are handed on
    // rather than made again from the buffer.
    out->tokens = nullptr;
    if (ok && t.pending.st != nullptr && !t.pending.spoiled && t.buffer.length > 0 &&
        PendingUpdate(&t.pending, &t.buffer) && t.pending.length == t.buffer.length) {
        out->tokens = t.pending.st;
        out->tokens->text = t.buffer.bytes;
        out->tokens->textLength = t.buffer.length;
        out->tokens->cursor = 0;
        t.pending.st = nullptr;
    }
    PendingRelease(&t.pending);
    out->buffer = t.buffer;
    out->end = t.i;
    out->deepestParens = t.deepestParens;
    out->lineEnds = t.lineEnds;
    return ok;
}

}  // namespace tolerant
