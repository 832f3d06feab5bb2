// The expression simplifier: turns a string-building token into the word it builds. The
// detectors decide a token's form on its pieces, cut here without copying for a short token or
// walked by the scanner (simplifier_pieces.cpp); the renderers build its word from them.
#include "normalizer/simplifier_internal.h"
#include "normalizer/text.h"

using namespace simplifier;

namespace {

// A piece of the token's text longer than TEXT_BUFFER_SIZE - 1 characters fails the walk; a text
// of fewer characters (before its NUL) cannot hold one.
bool TooShortToOverflow(const ScriptToken* token) { return token->size <= TEXT_BUFFER_SIZE; }

// Notes the piece of the counter that runs from start to end (empty: none).
inline void NoteRun(PieceCounter* c, uint32_t start, uint32_t end) {
    if (end == start) {
        return;
    }
    if (c->count < COUNTED_PIECES) {
        c->starts[c->count] = start;
        c->lengths[c->count] = end - start;
    }
    ++c->count;
}

// WalkPieces into a counter for a token of at most TEXT_BUFFER_SIZE bytes ending in its NUL, which
// holds no piece that could be too long, so the walk cannot fail. The piece being cut always runs from start
// to the character being handled: a kept character extends it, one that is not kept ends it.
// Returns the same pieces and *outComplete; a stopped walk leaves the counter incomplete.
void CutPieces(const ScriptToken* token, uint32_t variant, PieceCounter* c, uint32_t* outComplete) {
    const bool format = variant == SCAN_FORMAT;
    const char* text = token->text;
    const uint32_t size = token->size;
    c->count = 0;
    uint32_t start = 0;
    uint32_t i = 0;
    while (i < size) {
        const char ch = text[i];
        if (ch == 0) {
            break;
        }
        if (ch == '"' || ch == '\'' || (ch == '[' && format)) {
            NoteRun(c, start, i);
            const char closing = ch == '[' ? ']' : ch;
            uint32_t end = i + 1;
            while (end < size && text[end] != 0 && text[end] != closing) {
                ++end;
            }
            if (end >= size || text[end] == 0) {
                // Left open: the pending piece ends the walk; an open bracket still completes it.
                NoteRun(c, i, end);
                *outComplete = ch == '[' ? 1 : 0;
                return;
            }
            NoteRun(c, i, end + 1);
            i = end + 1;
            start = i;
            continue;
        }
        switch (ch) {
        case '(':
        case ')':
            NoteRun(c, start, i);
            start = i;
            break;
        case ' ':
            NoteRun(c, start, i);
            start = i + 1;
            break;
        case ']':
            *outComplete = 0;
            return;
        case '-':
        case ',':
            if (!format) {
                *outComplete = 0;
                return;
            }
            NoteRun(c, start, i);
            start = ch == '-' ? i : i + 1;
            break;
        case '+':
            if (!format) {
                NoteRun(c, start, i);
                start = i;
            }
            break;
        default:
            if (!format) {
                *outComplete = 0;
                return;
            }
            break;
        }
        ++i;
    }
    NoteRun(c, start, i);
    *outComplete = 1;
}


// Appends a character of a built result; a result holds at most TEXT_BUFFER_SIZE - 1 characters.
res PutResultChar(char* buffer, uint32_t* length, char c) {
    if (*length >= TEXT_BUFFER_SIZE - 1) {
        return RES_TOO_LONG;
    }
    buffer[(*length)++] = c;
    return RES_OK;
}

bool IsQuote(char c) { return c == '"' || c == '\''; }

// Piece 1 is the operator and piece 0 holds one placeholder per argument.
uint32_t FormatPiecesAccepted(char** array, uint32_t count) {
    if (!TextIs(array[1], "-f") && !TextIs(array[1], "-F")) {
        return 0;
    }
    const char* format = array[0];
    uint32_t length = StrLen(format);
    uint32_t opening = 0;
    uint32_t closing = 0;
    for (uint32_t i = 0; i < length; ++i) {
        if (format[i] == '{') {
            ++opening;
        } else if (format[i] == '}') {
            ++closing;
        }
    }
    return (opening == closing && opening != 0 && opening == count - 2) ? 1 : 0;
}

// Every piece is "+" or a string literal of at least one character, with one "+" fewer than
// literals.
uint32_t ConcatPiecesAccepted(char** array, uint32_t count) {
    uint32_t literals = 0;
    uint32_t plus = 0;
    for (uint32_t i = 0; i < count; ++i) {
        const char* piece = array[i];
        if (TextIs(piece, "+")) {
            ++plus;
            continue;
        }
        uint32_t length = StrLen(piece);
        if (length < 3) {
            return 0;
        }
        char first = piece[0];
        char last = piece[length - 1];
        if (!((first == '\'' && last == '\'') || (first == '"' && last == '"'))) {
            return 0;
        }
        ++literals;
    }
    return (literals >= 2 && literals == plus + 1) ? 1 : 0;
}

// True when counted piece k of the token is exactly word.
bool CountedPieceIs(const ScriptToken* token, const PieceCounter* c, uint32_t k, const char* word) {
    return WordIs(token->text + c->starts[k], c->lengths[k], word);
}

// The acceptance tests of DetectForm (the outer pair stripped, then the tests of the variant) on
// the pieces the counter noted, at most COUNTED_PIECES of them and at least 3.
uint32_t CountedPiecesAccepted(const ScriptToken* token, const PieceCounter* c, uint32_t variant) {
    uint32_t first = 0;
    uint32_t count = c->count;
    if (CountedPieceIs(token, c, 0, "(") && CountedPieceIs(token, c, count - 1, ")")) {
        first = 1;
        count -= 2;
    }
    if (count < 3) {
        return 0;
    }
    if (variant == SCAN_FORMAT) {
        if (!CountedPieceIs(token, c, first + 1, "-f") && !CountedPieceIs(token, c, first + 1, "-F")) {
            return 0;
        }
        const char* format = token->text + c->starts[first];
        uint32_t opening = 0;
        uint32_t closing = 0;
        for (uint32_t i = 0; i < c->lengths[first]; ++i) {
            if (format[i] == '{') {
                ++opening;
            } else if (format[i] == '}') {
                ++closing;
            }
        }
        return (opening == closing && opening != 0 && opening == count - 2) ? 1 : 0;
    }
    uint32_t literals = 0;
    uint32_t plus = 0;
    for (uint32_t k = first; k < first + count; ++k) {
        if (CountedPieceIs(token, c, k, "+")) {
            ++plus;
            continue;
        }
        const uint32_t length = c->lengths[k];
        if (length < 3) {
            return 0;
        }
        const char firstChar = token->text[c->starts[k]];
        const char lastChar = token->text[c->starts[k] + length - 1];
        if (!((firstChar == '\'' && lastChar == '\'') || (firstChar == '"' && lastChar == '"'))) {
            return 0;
        }
        ++literals;
    }
    return (literals >= 2 && literals == plus + 1) ? 1 : 0;
}


// The eight bytes at p, the first in the lowest byte.
uint64_t LoadWord(const char* p) {
    const auto* b = reinterpret_cast<const uint8_t*>(p);
    return static_cast<uint64_t>(b[0]) | static_cast<uint64_t>(b[1]) << 8 | static_cast<uint64_t>(b[2]) << 16 |
           static_cast<uint64_t>(b[3]) << 24 | static_cast<uint64_t>(b[4]) << 32 | static_cast<uint64_t>(b[5]) << 40 |
           static_cast<uint64_t>(b[6]) << 48 | static_cast<uint64_t>(b[7]) << 56;
}

// Nonzero when one of the eight bytes of w is 0.
constexpr uint64_t HasZeroByte(uint64_t w) { return (w - 0x0101010101010101ull) & ~w & 0x8080808080808080ull; }

// Nonzero when one of the eight bytes of w is c.
constexpr uint64_t HasByte(uint64_t w, uint8_t c) { return HasZeroByte(w ^ (0x0101010101010101ull * c)); }

// True when the "-" at text[i] starts the operator piece "-f" or "-F": f or F follows, then a
// character that ends the piece in the format walk, or the end of the text.
bool FormatOperatorAt(const char* text, uint32_t size, uint32_t i) {
    if (i + 1 >= size || (text[i + 1] != 'f' && text[i + 1] != 'F')) {
        return false;
    }
    if (i + 2 >= size) {
        return true;
    }
    switch (text[i + 2]) {
    case 0:
    case '"':
    case '\'':
    case '(':
    case ')':
    case '[':
    case '-':
    case ',':
    case ' ':
        return true;
    default:
        return false;
    }
}

// The lowest set bit of w (0 for 0).
constexpr uint64_t LowestBit(uint64_t w) { return w & (~w + 1); }

// True when c (not NUL) stands in the token's text before its first NUL and within its size.
// The text is read eight bytes at a time; in a word the lowest flagged byte of each test is
// exact, so c counts only when its first occurrence comes before the first NUL.
bool TextHolds(const ScriptToken* token, char c) {
    const char* text = token->text;
    const uint32_t size = token->size;
    uint32_t i = 0;
    for (; i + 8 <= size; i += 8) {
        const uint64_t w = LoadWord(text + i);
        const uint64_t zero = HasZeroByte(w);
        const uint64_t hit = HasByte(w, static_cast<uint8_t>(c));
        if (zero != 0) {
            return hit != 0 && LowestBit(hit) < LowestBit(zero);
        }
        if (hit != 0) {
            return true;
        }
    }
    for (; i < size && text[i] != 0; ++i) {
        if (text[i] == c) {
            return true;
        }
    }
    return false;
}

// 0x80 in every byte of w that is 0, exactly (no flag carried into a higher byte).
constexpr uint64_t ZeroBytes(uint64_t w) {
    return ~(((w & 0x7F7F7F7F7F7F7F7Full) + 0x7F7F7F7F7F7F7F7Full) | w | 0x7F7F7F7F7F7F7F7Full);
}

// 0x80 in every byte of w that is c, exactly.
constexpr uint64_t BytesEqual(uint64_t w, uint8_t c) { return ZeroBytes(w ^ (0x0101010101010101ull * c)); }

// What one pass over a token's text (before its first NUL and within its size) tells the
// detectors before any walk: length is that of the text when a NUL ends it within size, else
// size (the text then runs to size without one).
struct TextMarks {
    bool brace;            // a "{"
    bool plus;             // a "+"
    bool formatOperator;   // a "-" that FormatOperatorAt accepts; only looked for with a "{"
    uint32_t length;
};

// Marks "{" and "+" among the bytes of w, the text's bytes from at on (those past size read as
// 0); false when w holds the first NUL, whose index m->length then receives.
inline bool MarkWord(uint32_t at, uint64_t w, uint64_t* brace, uint64_t* plus, uint32_t* length) {
    const uint64_t zero = ZeroBytes(w);
    // The bits of the bytes before the first NUL of the word.
    const uint64_t before = zero != 0 ? LowestBit(zero) - 1 : ~0ull;
    *brace |= BytesEqual(w, '{') & before;
    *plus |= BytesEqual(w, '+') & before;
    if (zero != 0) {
        *length = at + static_cast<uint32_t>(__builtin_ctzll(zero)) / 8;
        return false;
    }
    return true;
}

// Fills m over the token's text, eight bytes at a time. The last bytes are read as the word that
// ends at size, shifted past the bytes already marked; a text shorter than a word is read byte by
// byte into one.
void MarkText(const ScriptToken* token, TextMarks* m) {
    const char* text = token->text;
    const uint32_t size = token->size;
    uint64_t brace = 0;
    uint64_t plus = 0;
    uint32_t length = size;
    uint32_t i = 0;
    bool more = true;
    for (; more && i + 8 <= size; i += 8) {
        more = MarkWord(i, LoadWord(text + i), &brace, &plus, &length);
    }
    if (more && i < size) {
        uint64_t w = 0;
        if (size >= 8) {
            w = LoadWord(text + size - 8) >> (8 * (8 - (size - i)));
        } else {
            for (uint32_t k = 0; k < size; ++k) {
                w |= static_cast<uint64_t>(static_cast<uint8_t>(text[k])) << (8 * k);
            }
        }
        // A zero read past size is no NUL of the text.
        if (!MarkWord(i, w, &brace, &plus, &length) && length > size) {
            length = size;
        }
    }
    m->brace = brace != 0;
    m->plus = plus != 0;
    m->length = length;
    m->formatOperator = false;
    for (uint32_t k = 0; m->brace && k < length; ++k) {
        if (text[k] == '-' && FormatOperatorAt(text, size, k)) {
            m->formatOperator = true;
            break;
        }
    }
}

// Tests, before any walk, what the format detector needs to accept the token: a "{" somewhere,
// and the operator piece "-f" or "-F", which only a "-" followed by f or F and a character that
// ends the piece (or the end of the text) can make. False means the walk could only reject.
bool MayBeFormatExpression(const ScriptToken* token) {
    if (!TextHolds(token, '{')) {
        return false;
    }
    const char* text = token->text;
    const uint32_t size = token->size;
    for (uint32_t i = 0; i < size && text[i] != 0; ++i) {
        if (text[i] == '-' && FormatOperatorAt(text, size, i)) {
            return true;
        }
    }
    return false;
}

// Tests, before any walk, what the concatenation detector needs to accept the token: a "+"
// somewhere.
bool MayBeConcatenation(const ScriptToken* token) { return TextHolds(token, '+'); }

// True when the concatenation scan stops at the token's first character, before any piece.
bool ConcatStopsAtOnce(const ScriptToken* token) {
    switch (token->text[0]) {
    case '"':
    case '\'':
    case '(':
    case ')':
    case ' ':
    case '+':
        return false;
    default:
        // A NUL ends the walk with no piece, any other character stops it.
        return true;
    }
}

// Attaches the accepted pieces to the token, replacing the list of an earlier detection.
void AttachPieces(ScriptToken* token, void* list) {
    if (token->pieces != nullptr) {
        ListDestroy(token->pieces, 0);
    }
    token->pieces = list;
}

// Makes the piece list of a token the counter accepted: the noted pieces from first on, count of
// them (the stripped outer pair left out), copied into one block of the token's pool, each
// string followed by its NUL.
res AttachCountedPieces(ScriptToken* token, const PieceCounter* c, uint32_t first, uint32_t count) {
    void* list = nullptr;
    res r = ListCreate(&list);
    if (r != RES_OK) {
        return r;
    }
    // Every piece is shorter than TEXT_BUFFER_SIZE and there are at most COUNTED_PIECES.
    uint32_t total = 0;
    for (uint32_t k = first; k < first + count; ++k) {
        total += c->lengths[k] + 1;
    }
    char* copy = static_cast<char*>(PoolAlloc(token->pool, total));
    if (copy == nullptr) {
        r = RES_NO_MEMORY;
    }
    for (uint32_t k = first; k < first + count && r == RES_OK; ++k) {
        const uint32_t length = c->lengths[k];
        const char* piece = token->text + c->starts[k];
        for (uint32_t i = 0; i < length; ++i) {
            copy[i] = piece[i];
        }
        copy[length] = 0;
        r = ListAppend(list, copy);
        copy += length + 1;
    }
    if (r != RES_OK) {
        ListDestroy(list, 0);
        return r;
    }
    AttachPieces(token, list);
    return RES_OK;
}

// Both detectors for a token whose counting walk cut more pieces than it notes: scan into piece
// strings, test them, and attach them to the token when it is accepted.
res DetectFormByPieces(ScriptToken* token, uint32_t variant, uint32_t* outFound) {
    void* list = nullptr;
    uint32_t complete = 0;
    res r = ScanPieces(token, variant, &list, &complete);
    if (r != RES_OK) {
        return r;
    }

    uint32_t found = 0;
    char** array = nullptr;
    uint32_t count = 0;
    if (complete) {
        r = ListCount(list, &count);
        if (r == RES_OK && count >= 3) {
            array = static_cast<char**>(MemAlloc(static_cast<uint64_t>(count) * sizeof(char*)));
            if (array == nullptr) {
                r = RES_NO_MEMORY;
            }
            for (uint32_t i = 0; r == RES_OK && i < count; ++i) {
                void* piece = nullptr;
                r = ListGet(list, i, &piece);
                array[i] = static_cast<char*>(piece);
            }
            if (r == RES_OK && TextIs(array[0], "(")) {
                r = StripOuterParens(list, array, &count);
            }
            if (r == RES_OK && count >= 3) {
                found = variant == SCAN_FORMAT ? FormatPiecesAccepted(array, count)
                                               : ConcatPiecesAccepted(array, count);
            }
        }
    }
    if (array != nullptr) {
        MemFree(array);
    }
    if (r != RES_OK) {
        ListDestroy(list, 0);
        return r;
    }
    if (found) {
        AttachPieces(token, list);
    } else {
        ListDestroy(list, 0);
    }
    *outFound = found;
    return RES_OK;
}

// The pieces an accepted detection attached: when noted, the counter's pieces from first on,
// count of them, are the list's pieces in order; otherwise only the list holds them.
struct Detection {
    bool noted;
    uint32_t first;
    uint32_t count;
    PieceCounter counter;
};

// Both detectors past their quick rejections: decide the form on a counting walk, which cuts the
// same pieces without copying them and fails with RES_TOO_LONG where the cut would, and make
// piece strings and a piece list only for an accepted token.
res WalkForm(ScriptToken* token, uint32_t variant, uint32_t* outFound, Detection* d) {
    PieceCounter& counter = d->counter;
    counter.length = 0;
    counter.count = 0;
    counter.at = 0;
    counter.start = 0;
    d->noted = false;
    uint32_t complete = 0;
    res r = RES_OK;
    if (TooShortToOverflow(token) && token->text[token->size - 1] == 0) {
        CutPieces(token, variant, &counter, &complete);
    } else {
        r = WalkPiecesCounted(token, variant, &counter, &complete);
    }
    if (r != RES_OK) {
        return r;
    }
    if (!complete || counter.count < 3) {
        *outFound = 0;
        return RES_OK;
    }
    if (counter.count > COUNTED_PIECES) {
        return DetectFormByPieces(token, variant, outFound);
    }
    if (!CountedPiecesAccepted(token, &counter, variant)) {
        *outFound = 0;
        return RES_OK;
    }
    // The outer pair the acceptance tests stripped is left out of the list.
    uint32_t first = 0;
    uint32_t count = counter.count;
    if (CountedPieceIs(token, &counter, 0, "(") && CountedPieceIs(token, &counter, count - 1, ")")) {
        first = 1;
        count -= 2;
    }
    r = AttachCountedPieces(token, &counter, first, count);
    if (r != RES_OK) {
        return r;
    }
    d->noted = true;
    d->first = first;
    d->count = count;
    *outFound = 1;
    return RES_OK;
}

// One detector with its quick rejections: a token that cannot be accepted and whose text is too
// short to overflow a piece is not walked at all.
res DetectForm(ScriptToken* token, uint32_t variant, uint32_t* outFound) {
    if (variant == SCAN_FORMAT) {
        if (TooShortToOverflow(token) && !MayBeFormatExpression(token)) {
            *outFound = 0;
            return RES_OK;
        }
    } else if (ConcatStopsAtOnce(token) || (TooShortToOverflow(token) && !MayBeConcatenation(token))) {
        *outFound = 0;
        return RES_OK;
    }
    Detection d;
    return WalkForm(token, variant, outFound, &d);
}

// ClassifyToken with the quick rejections of both detectors decided on one pass over the text.
// *outLength receives the length of the text when that pass measured it, else UINT32_MAX.
res ClassifyMeasured(ScriptToken* token, uint32_t* outForm, Detection* d, uint32_t* outLength) {
    *outLength = UINT32_MAX;
    d->noted = false;
    if (token->size < 5) {
        uint32_t n = 0;
        while (n < token->size && token->text[n] != 0) {
            ++n;
        }
        if (n < token->size) {
            *outLength = n;
        }
        *outForm = FORM_PLAIN;
        return RES_OK;
    }
    const bool walkAlways = !TooShortToOverflow(token);
    TextMarks marks = {false, false, false, 0};
    if (!walkAlways) {
        MarkText(token, &marks);
        if (marks.length < token->size) {
            *outLength = marks.length;
        }
    }
    uint32_t found = 0;
    if (walkAlways || (marks.brace && marks.formatOperator)) {
        res r = WalkForm(token, SCAN_FORMAT, &found, d);
        if (r != RES_OK) {
            return r;
        }
        if (found) {
            *outForm = FORM_FORMAT;
            return RES_OK;
        }
    }
    if (!ConcatStopsAtOnce(token) && (walkAlways || marks.plus)) {
        res r = WalkForm(token, SCAN_CONCAT, &found, d);
        if (r != RES_OK) {
            return r;
        }
    }
    *outForm = found ? FORM_CONCAT : FORM_PLAIN;
    return RES_OK;
}

}  // namespace

res DetectFormatOperator(ScriptToken* token, uint32_t* outFound) { return DetectForm(token, SCAN_FORMAT, outFound); }

res DetectConcatenation(ScriptToken* token, uint32_t* outFound) { return DetectForm(token, SCAN_CONCAT, outFound); }

res StripOuterParens(void* pieces, char** array, uint32_t* count) {
    uint32_t n = *count;
    if (n < 3) {
        return RES_FAIL;
    }
    if (!TextIs(array[0], "(") || !TextIs(array[n - 1], ")")) {
        return RES_OK;
    }
    MemMove(array, array + 1, static_cast<uint64_t>(n - 2) * sizeof(char*));
    res r = ListRemove(pieces, n - 1);
    if (r != RES_OK) {
        return r;
    }
    r = ListRemove(pieces, 0);
    if (r != RES_OK) {
        return r;
    }
    *count = n - 2;
    return RES_OK;
}

namespace {

// The pieces of an accepted token as read back from its list.
struct ListedPieces {
    void* list;
    res Count(uint32_t* outCount) const { return ListCount(list, outCount); }
    res At(uint32_t index, const char** outPiece, uint32_t* outLength) const {
        void* element = nullptr;
        res r = ListGet(list, index, &element);
        if (r != RES_OK) {
            return r;
        }
        *outPiece = static_cast<const char*>(element);
        *outLength = StrLen(*outPiece);
        return RES_OK;
    }
};

// The same pieces as the counter of the detection that attached them noted them: runs of the
// token's text. An index past them is asked of the list, which fails it as it would.
struct NotedPieces {
    const ScriptToken* token;
    const Detection* d;
    res Count(uint32_t* outCount) const {
        *outCount = d->count;
        return RES_OK;
    }
    res At(uint32_t index, const char** outPiece, uint32_t* outLength) const {
        if (index >= d->count) {
            return ListedPieces{token->pieces}.At(index, outPiece, outLength);
        }
        const uint32_t k = d->first + index;
        *outPiece = token->text + d->counter.starts[k];
        *outLength = d->counter.lengths[k];
        return RES_OK;
    }
};

// Stores a built result of length characters (the buffer has room for its NUL) in the token's
// pool, with one more NUL after it.
res StoreBuilt(ScriptToken* token, char* buffer, uint32_t length) {
    char* result = static_cast<char*>(PoolAlloc(token->pool, length + 2));
    if (result == nullptr) {
        return RES_NO_MEMORY;
    }
    for (uint32_t i = 0; i < length; ++i) {
        result[i] = buffer[i];
    }
    result[length] = 0;
    result[length + 1] = 0;
    token->result = result;
    return RES_OK;
}

// RenderFormat over the pieces; *outLength receives the length of the result.
template <typename Pieces>
res RenderFormatFrom(ScriptToken* token, const Pieces& pieces, uint32_t* outLength) {
    const char* format = nullptr;
    uint32_t formatLength = 0;
    res r = pieces.At(0, &format, &formatLength);
    if (r != RES_OK) {
        return r;
    }

    char buffer[TEXT_BUFFER_SIZE];
    uint32_t length = 0;
    char placeholder[PLACEHOLDER_BUFFER_SIZE];
    uint32_t placeholderLength = 0;
    bool inPlaceholder = false;
    for (uint32_t i = 0; i < formatLength; ++i) {
        char c = format[i];
        if (IsQuote(c)) {
            continue;
        }
        if (!inPlaceholder) {
            if (c == '{') {
                inPlaceholder = true;
                placeholderLength = 0;
                continue;
            }
            r = PutResultChar(buffer, &length, c);
            if (r != RES_OK) {
                return r;
            }
            continue;
        }
        if (c != '}') {
            if (placeholderLength >= PLACEHOLDER_BUFFER_SIZE) {
                return RES_TOO_LONG;
            }
            placeholder[placeholderLength++] = c;
            continue;
        }
        // The terminating NUL needs the last byte of the placeholder buffer.
        if (placeholderLength >= PLACEHOLDER_BUFFER_SIZE) {
            return RES_TOO_LONG;
        }
        placeholder[placeholderLength] = 0;
        int32_t k = StrToInt(placeholder);
        // Unsigned arithmetic: any value of k maps to an index, a wild one to a missing piece.
        uint32_t index = static_cast<uint32_t>(k) + 2u;
        const char* argument = nullptr;
        uint32_t argumentLength = 0;
        r = pieces.At(index, &argument, &argumentLength);
        if (r != RES_OK) {
            return r;
        }
        for (uint32_t j = 0; j < argumentLength; ++j) {
            if (IsQuote(argument[j])) {
                continue;
            }
            r = PutResultChar(buffer, &length, argument[j]);
            if (r != RES_OK) {
                return r;
            }
        }
        inPlaceholder = false;
        placeholderLength = 0;
    }
    r = StoreBuilt(token, buffer, length);
    if (r == RES_OK) {
        *outLength = length;
    }
    return r;
}

// JoinConcatenation over the pieces; *outLength receives the length of the result.
template <typename Pieces>
res JoinConcatenationFrom(ScriptToken* token, const Pieces& pieces, uint32_t* outLength) {
    uint32_t count = 0;
    res r = pieces.Count(&count);
    if (r != RES_OK) {
        return r;
    }
    char buffer[TEXT_BUFFER_SIZE];
    uint32_t length = 0;
    for (uint32_t i = 0; i < count; ++i) {
        const char* piece = nullptr;
        uint32_t pieceLength = 0;
        r = pieces.At(i, &piece, &pieceLength);
        if (r != RES_OK) {
            return r;
        }
        if (pieceLength < 3) {
            // Also a "+" piece.
            continue;
        }
        // The two enclosing quotes are dropped; everything between them is kept, as long as
        // the result stays within TEXT_BUFFER_SIZE - 1 characters.
        const uint32_t inner = pieceLength - 2;
        if (inner > TEXT_BUFFER_SIZE - 1 - length) {
            return RES_TOO_LONG;
        }
        for (uint32_t j = 0; j < inner; ++j) {
            buffer[length + j] = piece[1 + j];
        }
        length += inner;
    }
    r = StoreBuilt(token, buffer, length);
    if (r == RES_OK) {
        *outLength = length;
    }
    return r;
}

res RenderFormatMeasured(ScriptToken* token, uint32_t* outLength) {
    if (token->pieces == nullptr) {
        return RES_FAIL;
    }
    return RenderFormatFrom(token, ListedPieces{token->pieces}, outLength);
}

res JoinConcatenationMeasured(ScriptToken* token, uint32_t* outLength) {
    if (token->pieces == nullptr) {
        return RES_FAIL;
    }
    return JoinConcatenationFrom(token, ListedPieces{token->pieces}, outLength);
}

}  // namespace

res RenderFormat(ScriptToken* token) {
    uint32_t length = 0;
    return RenderFormatMeasured(token, &length);
}

res JoinConcatenation(ScriptToken* token) {
    uint32_t length = 0;
    return JoinConcatenationMeasured(token, &length);
}

res ClassifyToken(ScriptToken* token, uint32_t* outForm) {
    Detection d;
    uint32_t length = 0;
    return ClassifyMeasured(token, outForm, &d, &length);
}

res SimplifyTokenMeasured(ScriptToken* token, uint32_t* outLength) {
    uint32_t form = FORM_PLAIN;
    Detection d;
    uint32_t length = UINT32_MAX;
    res r = ClassifyMeasured(token, &form, &d, &length);
    if (r != RES_OK) {
        return r;
    }
    token->form = form;
    // A failure below leaves the token without a result, even one from an earlier call.
    token->result = nullptr;
    if (form == FORM_FORMAT) {
        r = d.noted ? RenderFormatFrom(token, NotedPieces{token, &d}, &length) : RenderFormatMeasured(token, &length);
    } else if (form == FORM_CONCAT) {
        r = d.noted ? JoinConcatenationFrom(token, NotedPieces{token, &d}, &length)
                    : JoinConcatenationMeasured(token, &length);
    } else {
        token->result = token->text;
        if (length == UINT32_MAX) {
            length = StrLen(token->text);
        }
    }
    if (r != RES_OK) {
        return r;
    }
    if (token->result == nullptr) {
        return RES_FAIL;
    }
    *outLength = length;
    return RES_OK;
}

res SimplifyToken(ScriptToken* token) {
    uint32_t length = 0;
    return SimplifyTokenMeasured(token, &length);
}

res SimplifyTokenList(void* list, uint32_t* outTotal) {
    uint32_t count = 0;
    res r = ListCount(list, &count);
    if (r != RES_OK) {
        return r;
    }
    uint32_t total = 0;
    for (uint32_t i = 0; i < count; ++i) {
        void* item = nullptr;
        r = ListGet(list, i, &item);
        if (r != RES_OK) {
            return r;
        }
        uint32_t length = 0;
        r = SimplifyTokenMeasured(static_cast<ScriptToken*>(item), &length);
        if (r != RES_OK) {
            return r;
        }
        total += length + 1;
    }
    *outTotal = total;
    return RES_OK;
}
