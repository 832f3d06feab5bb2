// Script reader: byte-wise statement cutting by quotes, brackets, braces, leading keywords and
// comment marks, over whole scripts and over the tokens of braced bodies.
#include "normalizer/reader.h"
#include "normalizer/text.h"

static_assert(offsetof(ScriptReader, length) == 65536);
static_assert(offsetof(ScriptReader, firstWord) == 65540);
static_assert(offsetof(ScriptReader, firstWordLength) == 65668);
static_assert(offsetof(ScriptReader, complete) == 65672);
static_assert(offsetof(ScriptReader, counts) + offsetof(ByteCounts, previousChar) == 65676);
static_assert(offsetof(ScriptReader, counts) + offsetof(ByteCounts, currentChar) == 65677);
static_assert(offsetof(ScriptReader, counts) + offsetof(ByteCounts, singleQuotes) == 65680);
static_assert(offsetof(ScriptReader, counts) + offsetof(ByteCounts, braces) == 65696);
static_assert(offsetof(ScriptReader, counts) + offsetof(ByteCounts, blocksAfterParens) == 65716);
static_assert(sizeof(ScriptReader) == 65720);
static_assert(offsetof(ReaderRun, rule) == sizeof(void*));
static_assert(offsetof(ReaderRun, written) == sizeof(void*) + 4);

namespace {

constexpr uint8_t LINE_END = 0x0A;
constexpr uint8_t CARRIAGE_RETURN = 0x0D;

EndRule ClassifyFirstWord(const char* word) {
    switch (word[0]) {
    case 'f':
        if (TextIs(word, "function")) return RULE_FUNCTION;
        if (TextIs(word, "for") || TextIs(word, "foreach")) return RULE_BLOCK;
        return RULE_SEPARATOR;
    case 'i': return TextIs(word, "if") ? RULE_BLOCK : RULE_SEPARATOR;
    case 'p': return TextIs(word, "param") ? RULE_PARAM : RULE_SEPARATOR;
    case '#': return word[1] == '\0' ? RULE_LINE_COMMENT : RULE_SEPARATOR;
    case '<': return (word[1] == '#' && word[2] == '\0') ? RULE_BLOCK_COMMENT : RULE_SEPARATOR;
    default: return RULE_SEPARATOR;
    }
}

// A statement that starts with "#" or "<#" is a comment statement; the mark replaces the first
// word after every byte, so it survives a first word taken later. When firstWord already holds
// the mark, writing it again would change no byte, so it is skipped.
// length: the statement's length; rule: the end rule kept beside the record.
inline void ApplyCommentMarks(ScriptReader* reader, int32_t length, uint8_t* rule) {
    if (length >= 1 && reader->buffer[0] == '#') {
        if (*rule != RULE_LINE_COMMENT) {
            StrCopy(reader->firstWord, "#");
            *rule = RULE_LINE_COMMENT;
        }
    } else if (length >= 2 && reader->buffer[0] == '<' && reader->buffer[1] == '#') {
        if (*rule != RULE_BLOCK_COMMENT) {
            StrCopy(reader->firstWord, "<#");
            *rule = RULE_BLOCK_COMMENT;
        }
    }
}

inline bool IsCommentRule(uint8_t rule) { return rule == RULE_LINE_COMMENT || rule == RULE_BLOCK_COMMENT; }

inline void ApplyCommentMarks(ReaderRun* run) { ApplyCommentMarks(run->reader, run->reader->length, &run->rule); }

// Stores one byte at the end of the buffer, the bounds check included.
inline res StoreByte(ReaderRun* run, uint8_t c) {
    ScriptReader* reader = run->reader;
    RecordByte(reader->counts, c);
    if (reader->length >= READER_BUFFER_SIZE) return RES_NO_MEMORY;
    reader->buffer[reader->length++] = static_cast<char>(c);
    if (reader->length > run->written) run->written = reader->length;
    return RES_OK;
}

inline res TakeFirstWord(ReaderRun* run) {
    res r = ReaderTakeFirstWord(run->reader);
    run->rule = ClassifyFirstWord(run->reader->firstWord);
    return r;
}

// Bytes whose only effect in AddChar can be their storing: none of them ends a line, takes the
// first word, opens or closes a quote, a bracket or a statement.
struct PlainByteTable {
    bool plain[256];
    constexpr PlainByteTable() : plain() {
        for (int i = 0; i < 256; i++) plain[i] = true;
        const char special[] = "\n; {}()[]'\"";
        for (int i = 0; special[i] != '\0'; i++) plain[static_cast<uint8_t>(special[i])] = false;
    }
};
constexpr PlainByteTable kPlainBytes;

// True when the comment marks are already applied, so that storing a byte past the first two
// cannot change the first word or the rule.
inline bool MarksSettled(const ReaderRun* run) {
    const ScriptReader* reader = run->reader;
    if (reader->buffer[0] == '#') return run->rule == RULE_LINE_COMMENT;
    if (reader->buffer[0] == '<' && reader->buffer[1] == '#') return run->rule == RULE_BLOCK_COMMENT;
    return true;
}

// The stop bytes of a run in the counting state: a comment statement, an open single or double
// quote, or code; blanks stop it while no first word is taken.
inline const bool* RunStops(bool comment, bool wordTaken, const ByteCounts& counts) {
    const RunState state = comment ? RUN_COMMENT : QuoteState(counts);
    return kRunStops.stop[wordTaken ? RUN_STRICT : RUN_STRICT_NO_WORD][state];
}

// Copies the longest run of in[0..n) that holds no byte of stop to buffer[length..], up to the
// room left, and returns its length.
inline uint32_t CopyPlainRun(const bool* stop, const char* in, uint32_t n, char* buffer, int32_t length) {
    const uint32_t room = static_cast<uint32_t>(READER_BUFFER_SIZE - length);
    const uint32_t limit = n < room ? n : room;
    char* out = buffer + length;
    uint32_t k = 0;
    for (; k < limit; k++) {
        const char c = in[k];
        if (stop[static_cast<uint8_t>(c)]) break;
        out[k] = c;
    }
    return k;
}

// Stores the longest run of text[0..n) whose bytes AddChar would only store, and returns its
// length (0 when the record is not in a state that allows a run). Such a byte leaves every
// counter, the first word and the rule as they are; only the stored bytes, length, written and
// the last two bytes recorded change, and those are set once for the whole run. The run stops
// before the buffer is full, so the bounds check stays with AddChar.
inline uint32_t StorePlainRun(ReaderRun* run, const char* text, uint32_t n) {
    ScriptReader* reader = run->reader;
    const int32_t length = reader->length;
    if (length < 2 || !MarksSettled(run)) return 0;
    const bool comment = IsCommentRule(run->rule);
    const bool* stop = RunStops(comment, reader->firstWordLength != 0, reader->counts);
    const uint32_t k = CopyPlainRun(stop, text, n, reader->buffer, length);
    if (k == 0) return 0;
    reader->length = length + static_cast<int32_t>(k);
    if (reader->length > run->written) run->written = reader->length;
    reader->counts.previousChar = k >= 2 ? static_cast<uint8_t>(text[k - 2]) : reader->counts.currentChar;
    reader->counts.currentChar = static_cast<uint8_t>(text[k - 1]);
    return k;
}

inline res AddChar(ReaderRun* run, uint8_t c) {
    ScriptReader* reader = run->reader;
    // A plain byte past the first two, with the comment marks already applied (the rule is the
    // mark's rule, or the statement starts with no mark), changes nothing but the stored bytes:
    // the full path below would store it and find nothing else to do.
    if (kPlainBytes.plain[c] && reader->length >= 2 && reader->length < READER_BUFFER_SIZE &&
        (reader->buffer[0] != '#' || run->rule == RULE_LINE_COMMENT) &&
        (reader->buffer[0] != '<' || reader->buffer[1] != '#' || run->rule == RULE_BLOCK_COMMENT)) {
        RecordByte(reader->counts, c);
        reader->buffer[reader->length++] = static_cast<char>(c);
        if (reader->length > run->written) run->written = reader->length;
        return RES_OK;
    }
    res r = StoreByte(run, c);
    if (r != RES_OK) return r;
    if (c == LINE_END) {
        // Not kept: the next byte overwrites it.
        reader->length--;
        return RES_OK;
    }
    if (c == ';' && reader->counts.singleQuotes == 0 && reader->counts.doubleQuotes == 0) return RES_OK;
    if (reader->firstWordLength == 0 && (c == ' ' || c == '{' || c == '(')) {
        r = TakeFirstWord(run);
        if (r != RES_OK) return r;
    }
    ApplyCommentMarks(run);
    if (IsCommentRule(run->rule)) return RES_OK;

    CountByte(reader->counts, c, reader->counts.previousChar);
    return RES_OK;
}

// current: the byte last stored (reader->counts.currentChar), passed by the byte loops that hold it in
// a register instead of reading back the field they have just written.
inline void CheckEnd(ScriptReader* reader, EndRule rule, uint8_t current) {
    if (EndRuleComplete(rule, reader->counts, current)) reader->complete = 1;
}

// Zeroes what can have been written since the last wipe: the buffer up to the highest length
// reached (no byte at or past it was stored) and every field after the buffer. The fields are
// then exactly as a wipe of all 65720 bytes leaves them, and the next statement reads the same:
// the buffer is only read below length, and every byte below length is stored again by the next
// statement before it is read.
void WipeReader(ReaderRun* run) {
    ScriptReader* reader = run->reader;
    MemSet(reader->buffer, 0, static_cast<uint64_t>(run->written));
    MemSet(&reader->length, 0, sizeof(ScriptReader) - offsetof(ScriptReader, length));
    run->written = 0;
    run->rule = RULE_SEPARATOR;
}

// Allocates the reader and zeroes its fields. The buffer is left as allocated, for the reason
// given at WipeReader: no byte of it is read before the statement has stored it.
res CreateReader(ReaderRun* run) {
    ScriptReader* reader = static_cast<ScriptReader*>(MemAlloc(sizeof(ScriptReader)));
    if (reader == nullptr) return RES_NO_MEMORY;
    run->reader = reader;
    run->written = 0;
    WipeReader(run);
    return RES_OK;
}

res AppendNode(void* nodeList, ScriptNode* node);

// Builds the statement's node and appends it to the node list given as context.
res AppendNodeSink(void* context, const char* text, uint32_t length, uint32_t depth) {
    ScriptNode* node = nullptr;
    res r = BuildStatementNode(text, length, depth, &node);
    if (r != RES_OK) return r;
    return AppendNode(context, node);
}

}  // namespace

res LowerCopy(const char* source, int32_t count, char* destination, int32_t capacity, int32_t end) {
    if (count <= 0) return RES_FAIL;
    bool endedWithNul = false;
    for (int32_t i = 0; i < count; i++) {
        if (i >= capacity) return RES_FAIL;
        const char c = source[i];
        destination[i] = LowerAscii(c);
        endedWithNul = (c == '\0');
        if (endedWithNul) break;
    }
    if (source[0] == '\0') return RES_FAIL;
    if (!endedWithNul && end < capacity) destination[end] = '\0';
    return RES_OK;
}

res ReaderTakeFirstWord(ScriptReader* reader) {
    if (reader->length <= 0) return RES_OK;
    if (reader->length >= READER_WORD_SIZE - 1) return RES_FAIL;
    res r = LowerCopy(reader->buffer, reader->length, reader->firstWord, reader->length + 1, reader->length);
    if (r != RES_OK) return r;
    reader->firstWordLength = static_cast<int32_t>(StrLen(reader->firstWord));
    return RES_OK;
}

EndRule ReaderEndRule(const char* firstWord) { return ClassifyFirstWord(firstWord); }

bool ReaderIsBalanced(const ScriptReader* reader) { return CountsBalanced(reader->counts); }

// The record may come from outside the drivers with any firstWord, so the rule is read from it.
res ReaderAddChar(ScriptReader* reader, uint8_t c) {
    ReaderRun run = {reader, ClassifyFirstWord(reader->firstWord), 0};
    return AddChar(&run, c);
}

res ReaderCheckEnd(ScriptReader* reader) {
    CheckEnd(reader, ClassifyFirstWord(reader->firstWord), reader->counts.currentChar);
    return RES_OK;
}

res ReaderRunCreate(ReaderRun* run) {
    return CreateReader(run);
}

void ReaderRunWipe(ReaderRun* run) {
    WipeReader(run);
}

// The script loop keeps the record's fields in locals and writes them back at every event, as
// the one-byte operations would have left them. At the top level a first word always ends with
// the blank, "{" or "(" that took it, so it never selects a keyword end rule: the rule is the
// separator rule or a comment mark's, and only a ";" outside quotes completes a statement (a
// balanced line end ends one without completing it). The record must be as ReaderRunScan or
// ReaderRunWipe left it.
res ReaderRunScan(ReaderRun* run, const char* text, uint32_t count, uint32_t* position, uint32_t* start,
                  ReaderEvent* event) {
    ScriptReader* reader = run->reader;
    char* const buffer = reader->buffer;
    int32_t length = reader->length;
    int32_t written = run->written;
    // The last two bytes are held apart from the counts, as the byte loop moves them on every
    // byte and the counts only on the bytes that count.
    uint8_t previous = reader->counts.previousChar;
    uint8_t current = reader->counts.currentChar;
    ByteCounts k = reader->counts;
    int32_t firstWordLength = reader->firstWordLength;
    uint8_t rule = run->rule;
    res step = RES_OK;
    ReaderEvent what = READER_END;
    uint32_t i = *position;
    // The stop bytes of a run, changed only where the rule, the first word or a quote changes.
    const bool* stop = RunStops(IsCommentRule(rule), firstWordLength != 0, k);

    while (i < count) {
        // Bytes that can only be stored, in a run (the comment marks are settled from the
        // second byte on).
        if (length >= 2) {
            const char* in = text + i;
            const uint32_t run = CopyPlainRun(stop, in, count - i, buffer, length);
            if (run > 0) {
                length += static_cast<int32_t>(run);
                if (length > written) written = length;
                previous = run >= 2 ? static_cast<uint8_t>(in[run - 2]) : current;
                current = static_cast<uint8_t>(in[run - 1]);
                i += run;
                if (i >= count) break;
            }
        }
        const uint8_t c = static_cast<uint8_t>(text[i]);
        if (c == 0) break;
        if (length == 0) *start = i;
        i++;
        if (c == CARRIAGE_RETURN) continue;
        // A line end before any byte of a statement is skipped unrecorded.
        if (c == LINE_END && length == 0) continue;
        previous = current;
        current = c;
        if (length >= READER_BUFFER_SIZE) {
            step = RES_NO_MEMORY;
            what = READER_FAILED;
            break;
        }
        if (c == LINE_END) {
            // Recorded but not kept: the next byte stores over it.
            buffer[length] = static_cast<char>(c);
            if (length + 1 > written) written = length + 1;
            if (CountsBalanced(k)) {
                what = READER_STATEMENT;
                break;
            }
            continue;
        }
        buffer[length++] = static_cast<char>(c);
        if (length > written) written = length;
        if (c == ';' && k.singleQuotes == 0 && k.doubleQuotes == 0) {
            if (k.parens == 0 && k.brackets == 0 && k.braces == 0) {
                reader->complete = 1;
                what = READER_STATEMENT;
                break;
            }
            continue;
        }
        if (firstWordLength == 0 && (c == ' ' || c == '{' || c == '(')) {
            reader->length = length;
            step = ReaderTakeFirstWord(reader);
            if (step != RES_OK) {
                what = READER_FAILED;
                break;
            }
            firstWordLength = reader->firstWordLength;
            rule = ClassifyFirstWord(reader->firstWord);
            stop = RunStops(IsCommentRule(rule), true, k);
        }
        const uint8_t ruleBefore = rule;
        ApplyCommentMarks(reader, length, &rule);
        if (IsCommentRule(rule)) {
            if (rule != ruleBefore) stop = RunStops(true, firstWordLength != 0, k);
            continue;
        }
        CountByte(k, c, previous);
        if (c == '\'' || c == '"') stop = RunStops(false, firstWordLength != 0, k);
    }

    reader->length = length;
    k.previousChar = previous;
    k.currentChar = current;
    reader->counts = k;
    reader->firstWordLength = firstWordLength;
    run->rule = rule;
    run->written = written;
    *position = i;
    *event = what;
    return step;
}

void ReaderRunDestroy(ReaderRun* run) {
    MemFree(run->reader);
    run->reader = nullptr;
}

namespace {

// The script driver's loop: take(reader, start, end) receives each statement while its bytes
// stand in the reader's buffer, with where they begin in the text and where reading stopped
// after them.
template <typename Take>
res CutScript(const char* text, uint32_t count, Take take) {
    ReaderRun run;
    res r = CreateReader(&run);
    if (r != RES_OK) return r;
    ScriptReader* reader = run.reader;
    uint32_t position = 0;
    uint32_t start = 0;
    for (;;) {
        ReaderEvent event = READER_END;
        r = ReaderRunScan(&run, text, count, &position, &start, &event);
        if (event == READER_FAILED) break;
        if (event == READER_END) {
            if (reader->length > 0) r = take(reader, start, position);
            break;
        }
        r = take(reader, start, position);
        if (r != RES_OK) break;
        // The fields go back to zero; the buffer's bytes need not, since it is read only below
        // the length and every byte there is stored again first.
        MemSet(&reader->length, 0, sizeof(ScriptReader) - offsetof(ScriptReader, length));
        run.rule = RULE_SEPARATOR;
        run.written = 0;
    }
    MemFree(reader);
    return r;
}

}  // namespace

res ReadScriptStatements(const char* text, uint32_t count, StatementSink sink, void* context) {
    return CutScript(text, count, [&](const ScriptReader* reader, uint32_t, uint32_t) {
        return sink(context, reader->buffer, static_cast<uint32_t>(reader->length), 0);
    });
}

namespace {

// What a token's text does to the block reader's counts when it is read in code (no quote
// open, the first word taken, no comment mark), kept in the token's `reading` so that the
// nested bodies that read the token again apply it in one step instead of byte by byte. The
// text's own quotes open and close within it; a "{" outside them may make a block after
// parentheses, which depends on the counts met, so the depth and the "(" before it are kept.
// A text that holds a line end, leaves a quote open, has two braces opened outside quotes or
// counts past the fields' widths is marked to be read byte by byte.
constexpr uint32_t READ_SEEN = 1;               // read once, byte by byte (the counts are taken
                                                // from the second reading on, since most tokens
                                                // of a body are read only once)
constexpr uint32_t READ_DONE = 1u << 31;       // `reading` holds the counts below
constexpr uint32_t READ_BYTEWISE = 1u << 30;   // the text is read byte by byte
constexpr uint32_t READ_BRACE = 1u << 18;      // one "{" outside quotes
constexpr uint32_t READ_OPEN_BEFORE = 1u << 23;   // a "(" before that "{"

struct TokenCounts {
    int32_t parensOpened, parensClosed, brackets, bracesOpened, bracesClosed;
    bool openBefore;         // a "(" came before the "{"
    int32_t parensAtBrace;   // the parenthesis depth, from the token's start, at the "{"
};

uint32_t ReadTokenCounts(const char* text, uint32_t n) {
    ByteCounts k = {};   // previousChar is not read for the first byte: no double quote is open there
    int32_t parensAtBrace = 0;
    bool openBefore = false;
    for (uint32_t i = 0; i < n; i++) {
        const uint8_t c = static_cast<uint8_t>(text[i]);
        if (c == LINE_END) return READ_DONE | READ_BYTEWISE;
        if (c == '{' && k.singleQuotes == 0 && k.doubleQuotes == 0) {
            if (k.bracesOpened > 0) return READ_DONE | READ_BYTEWISE;
            openBefore = k.parensOpened > 0;
            parensAtBrace = k.parens;
        }
        RecordByte(k, c);
        CountByte(k, c, k.previousChar);
    }
    if (k.singleQuotes != 0 || k.doubleQuotes != 0 || k.parensOpened > 127 || k.parensClosed > 127 ||
        k.brackets < -8 || k.brackets > 7 || k.bracesClosed > 15 || parensAtBrace < -16 || parensAtBrace > 15)
        return READ_DONE | READ_BYTEWISE;
    return READ_DONE | static_cast<uint32_t>(k.parensOpened) | static_cast<uint32_t>(k.parensClosed) << 7 |
           static_cast<uint32_t>(k.brackets + 8) << 14 | (k.bracesOpened != 0 ? READ_BRACE : 0) |
           static_cast<uint32_t>(k.bracesClosed) << 19 | (openBefore ? READ_OPEN_BEFORE : 0) |
           static_cast<uint32_t>(parensAtBrace + 16) << 24;
}

TokenCounts UnpackCounts(uint32_t reading) {
    return {static_cast<int32_t>(reading & 127),
            static_cast<int32_t>((reading >> 7) & 127),
            static_cast<int32_t>((reading >> 14) & 15) - 8,
            (reading & READ_BRACE) != 0 ? 1 : 0,
            static_cast<int32_t>((reading >> 19) & 15),
            (reading & READ_OPEN_BEFORE) != 0,
            static_cast<int32_t>((reading >> 24) & 31) - 16};
}

// Reads a whole token (n bytes, then the blank unless it ends with ";") in one step when the
// record is in code with room for it, as the byte-wise path would; false leaves the record as it
// was, for the byte-wise path.
inline bool ReadTokenWhole(ReaderRun* run, ScriptToken* token, uint32_t n) {
    if (token->reading == 0) {
        token->reading = READ_SEEN;
        return false;
    }
    ScriptReader* reader = run->reader;
    ByteCounts& k = reader->counts;
    if (reader->firstWordLength == 0 || reader->length < 2 || k.singleQuotes != 0 || k.doubleQuotes != 0 ||
        IsCommentRule(run->rule) || !MarksSettled(run) ||
        static_cast<uint32_t>(READER_BUFFER_SIZE - reader->length) < n + 1)
        return false;
    if (token->reading == READ_SEEN) token->reading = ReadTokenCounts(token->text, n);
    if ((token->reading & READ_BYTEWISE) != 0) return false;
    const TokenCounts t = UnpackCounts(token->reading);
    const char* text = token->text;
    MemCopy(reader->buffer + reader->length, text, n);
    reader->length += static_cast<int32_t>(n);
    k.previousChar = n >= 2 ? static_cast<uint8_t>(text[n - 2]) : k.currentChar;
    k.currentChar = static_cast<uint8_t>(text[n - 1]);
    if (t.bracesOpened != 0 && (k.parensOpened > 0 || t.openBefore) && k.parens + t.parensAtBrace == 0)
        k.blocksAfterParens++;
    k.parens += t.parensOpened - t.parensClosed;
    k.parensOpened += t.parensOpened;
    k.parensClosed += t.parensClosed;
    k.brackets += t.brackets;
    k.braces += t.bracesOpened - t.bracesClosed;
    k.bracesOpened += t.bracesOpened;
    k.bracesClosed += t.bracesClosed;
    if (text[n - 1] != ';') {
        RecordByte(k, ' ');
        reader->buffer[reader->length++] = ' ';
    }
    if (reader->length > run->written) run->written = reader->length;
    return true;
}

// The block driver's loop over the tokens [first, end) of a host list. take(begin, end) receives
// each complete statement as its token range, while its bytes stand in the reader's buffer; the
// reader is wiped after every statement taken. knownSizes: the tokens come from the tokenizer,
// so a token's size is its text length plus one and need not be measured.
template <typename Take>
res CutBlockTokens(void* tokens, uint32_t first, uint32_t end, bool knownSizes, Take take) {
    ReaderRun run;
    res r = CreateReader(&run);
    if (r != RES_OK) return r;
    ScriptReader* reader = run.reader;
    uint32_t begin = first;
    for (uint32_t i = first; i < end && r == RES_OK; i++) {
        void* element = nullptr;
        r = ListGet(tokens, i, &element);
        if (r != RES_OK) break;
        ScriptToken* token = static_cast<ScriptToken*>(element);
        const char* text = token->text;
        const int32_t n = static_cast<int32_t>(knownSizes ? token->size - 1 : StrLen(text));
        if (n <= 0) {
            r = RES_FAIL;
            break;
        }
        // The counts kept in a token hold for the text it was made with (CreateToken); a token
        // whose size does not match its text is read byte by byte.
        const bool whole = static_cast<uint32_t>(n) + 1 == token->size &&
                           ReadTokenWhole(&run, token, static_cast<uint32_t>(n));
        if (!whole) {
            // Inside a token the end rules are not consulted, so any rule allows a run.
            for (int32_t k = 0; k < n && r == RES_OK;) {
                k += static_cast<int32_t>(StorePlainRun(&run, text + k, static_cast<uint32_t>(n - k)));
                if (k < n) r = AddChar(&run, static_cast<uint8_t>(text[k++]));
            }
            if (r == RES_OK && reader->firstWordLength == 0 && reader->length > 0) r = TakeFirstWord(&run);
            if (r == RES_OK && text[n - 1] != ';') {
                r = StoreByte(&run, ' ');
                if (r == RES_OK) ApplyCommentMarks(&run);
            }
        }
        if (r == RES_OK) CheckEnd(reader, static_cast<EndRule>(run.rule), reader->counts.currentChar);
        if (r == RES_OK && reader->complete) {
            r = take(reader, begin, i + 1);
            if (r == RES_OK) WipeReader(&run);
            begin = i + 1;
        }
    }
    if (r == RES_OK && reader->length > 0) {
        r = take(reader, begin, end);
        if (r == RES_OK) WipeReader(&run);
    }
    MemFree(reader);
    return r;
}

// Appends a built node to the list, destroying it when the list cannot take it.
res AppendNode(void* nodeList, ScriptNode* node) {
    res r = ListAppend(nodeList, node);
    if (r != RES_OK) {
        const NodeKindOps* ops = FindNodeKindOps(node->kind);
        if (ops != nullptr && ops->destroy != nullptr) ops->destroy(node);
    }
    return r;
}

}  // namespace

res ReadBlockStatements(void* tokens, uint32_t depth, StatementSink sink, void* context) {
    uint32_t count = 0;
    res r = ListCount(tokens, &count);
    if (r != RES_OK) return r;
    return CutBlockTokens(tokens, 0, count, false, [&](const ScriptReader* reader, uint32_t, uint32_t) {
        return sink(context, reader->buffer, static_cast<uint32_t>(reader->length), depth);
    });
}

res ParseBodyTokens(void* tokens, uint32_t first, uint32_t end, uint32_t depth, void* nodeList) {
    return CutBlockTokens(tokens, first, end, true, [&](const ScriptReader* reader, uint32_t begin, uint32_t stop) {
        ScriptNode* node = nullptr;
        res r = BuildStatementNodeFromTokens(reader->buffer, static_cast<uint32_t>(reader->length), tokens, begin,
                                             stop, depth, &node);
        if (r != RES_OK) return r;
        return AppendNode(nodeList, node);
    });
}

res ParseScript(const char* text, uint32_t count, void** outList) {
    void* list = nullptr;
    res r = ListCreate(&list);
    if (r != RES_OK) return r;
    r = CutScript(text, count, [&](const ScriptReader* reader, uint32_t start, uint32_t end) {
        ScriptNode* node = nullptr;
        res built = BuildStatementNode(reader->buffer, static_cast<uint32_t>(reader->length), 0, &node);
        if (built != RES_OK) return built;
        node->sourceStart = start;
        node->sourceEnd = end;
        return AppendNode(list, node);
    });
    if (r != RES_OK) {
        DestroyNodeList(list);
        ListDestroy(list, 0);
        return r;
    }
    *outList = list;
    return RES_OK;
}

res ParseBlock(void* tokens, uint32_t depth, void* nodeList) {
    return ReadBlockStatements(tokens, depth, &AppendNodeSink, nodeList);
}
