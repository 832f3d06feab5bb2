// The expression simplifier: turns a string-building token into the word it builds.
#include "normalizer/simplifier.h"

namespace {

// The piece being cut and the list it goes to. The buffer holds at most TEXT_BUFFER_SIZE
// characters; one of 1024 cannot be terminated and fails when flushed.
struct PieceBuffer {
    char text[TEXT_BUFFER_SIZE];
    uint32_t length;
    void* list;
    void* pool;
};

res FlushPiece(PieceBuffer* b) {
    if (b->length == 0) {
        return RES_OK;
    }
    if (b->length >= TEXT_BUFFER_SIZE) {
        return RES_TOO_LONG;
    }
    // The walk ends at a NUL, so the buffer holds none: its length is the string's.
    b->text[b->length] = 0;
    char* copy = static_cast<char*>(PoolAlloc(b->pool, b->length + 1));
    if (copy == nullptr) {
        return RES_NO_MEMORY;
    }
    MemCopy(copy, b->text, b->length + 1);
    res r = ListAppend(b->list, copy);
    if (r != RES_OK) {
        return r;
    }
    b->length = 0;
    return RES_OK;
}

res AppendChar(PieceBuffer* b, char c) {
    if (b->length >= TEXT_BUFFER_SIZE) {
        return RES_TOO_LONG;
    }
    b->text[b->length++] = c;
    return RES_OK;
}

// Appends the n characters at text, as n calls of AppendChar would: one that would grow the
// buffer past TEXT_BUFFER_SIZE characters fails the whole run.
res AppendRun(PieceBuffer* b, const char* text, uint32_t n, uint32_t) {
    if (n > TEXT_BUFFER_SIZE - b->length) {
        return RES_TOO_LONG;
    }
    for (uint32_t k = 0; k < n; ++k) {
        b->text[b->length + k] = text[k];
    }
    b->length += n;
    return RES_OK;
}

res StartPiece(PieceBuffer* b, char c) {
    res r = FlushPiece(b);
    if (r != RES_OK) {
        return r;
    }
    return AppendChar(b, c);
}

// The same cut as PieceBuffer without copying anything: every piece is a run of consecutive
// characters of the token's text (the characters that are not kept, spaces and commas, only ever
// end a piece), so the counter notes where each piece starts and how long it is. It fails exactly
// where PieceBuffer fails for a piece too long, and lets a detector test the pieces before it
// allocates piece strings for them.
constexpr uint32_t COUNTED_PIECES = 64;

struct PieceCounter {
    uint32_t length;   // of the piece being cut
    uint32_t count;    // pieces cut; those beyond COUNTED_PIECES are counted, not noted
    uint32_t at;       // index of the character being handled
    uint32_t start;    // of the piece being cut
    uint32_t starts[COUNTED_PIECES];
    uint32_t lengths[COUNTED_PIECES];
};

void NoteIndex(PieceBuffer*, uint32_t) {}
void NoteIndex(PieceCounter* b, uint32_t i) { b->at = i; }

res FlushPiece(PieceCounter* b) {
    if (b->length == 0) {
        return RES_OK;
    }
    if (b->length >= TEXT_BUFFER_SIZE) {
        return RES_TOO_LONG;
    }
    if (b->count < COUNTED_PIECES) {
        b->starts[b->count] = b->start;
        b->lengths[b->count] = b->length;
    }
    ++b->count;
    b->length = 0;
    return RES_OK;
}

res AppendChar(PieceCounter* b, char) {
    if (b->length >= TEXT_BUFFER_SIZE) {
        return RES_TOO_LONG;
    }
    if (b->length == 0) {
        b->start = b->at;
    }
    ++b->length;
    return RES_OK;
}

// Appends the n characters from index at on; the piece being cut is never empty here.
res AppendRun(PieceCounter* b, const char*, uint32_t n, uint32_t at) {
    if (n > TEXT_BUFFER_SIZE - b->length) {
        return RES_TOO_LONG;
    }
    if (b->length == 0 && n > 0) {
        b->start = at;
    }
    b->length += n;
    return RES_OK;
}

res StartPiece(PieceCounter* b, char c) {
    res r = FlushPiece(b);
    if (r != RES_OK) {
        return r;
    }
    return AppendChar(b, c);
}

// The walk of the piece scanner over the token's text into b; *outComplete is 1 when no
// unsupported character stopped it and no quoted string is left open.
template <typename Buffer>
res WalkPieces(const ScriptToken* token, uint32_t variant, Buffer* b, uint32_t* outComplete) {
    res r = RES_OK;
    const bool format = variant == SCAN_FORMAT;
    bool doubleQuote = false;
    bool singleQuote = false;
    bool bracket = false;
    bool stopped = false;
    const char* text = token->text;
    const uint32_t size = token->size;
    for (uint32_t i = 0; i < size && r == RES_OK && !stopped; ++i) {
        char c = text[i];
        if (c == 0) {
            break;
        }
        NoteIndex(b, i);
        if (doubleQuote || singleQuote || bracket) {
            // Every character up to the closing one is appended: take them as one run.
            const char closing = doubleQuote ? '"' : (singleQuote ? '\'' : ']');
            uint32_t end = i;
            while (end < size && text[end] != 0 && text[end] != closing) {
                ++end;
            }
            r = AppendRun(b, text + i, end - i, i);
            if (r != RES_OK || end >= size || text[end] == 0) {
                i = end - 1;   // the loop then ends at the NUL or at size
                continue;
            }
            i = end;
            NoteIndex(b, i);
            r = AppendChar(b, closing);
            if (r == RES_OK) {
                doubleQuote = singleQuote = bracket = false;
                r = FlushPiece(b);
            }
            continue;
        }
        switch (c) {
        case '"':
            r = StartPiece(b, c);
            doubleQuote = true;
            break;
        case '\'':
            r = StartPiece(b, c);
            singleQuote = true;
            break;
        case '(':
        case ')':
            r = StartPiece(b, c);
            break;
        case '[':
            if (format) {
                r = StartPiece(b, c);
                bracket = true;
            } else {
                stopped = true;
            }
            break;
        case ']':
            stopped = true;
            break;
        case '-':
            if (format) {
                r = StartPiece(b, c);
            } else {
                stopped = true;
            }
            break;
        case ',':
            if (format) {
                r = FlushPiece(b);
            } else {
                stopped = true;
            }
            break;
        case ' ':
            r = FlushPiece(b);
            break;
        case '+':
            r = format ? AppendChar(b, c) : StartPiece(b, c);
            break;
        default:
            if (format) {
                r = AppendChar(b, c);
            } else {
                stopped = true;
            }
            break;
        }
    }
    if (r == RES_OK) {
        r = FlushPiece(b);
    }
    if (r == RES_OK) {
        *outComplete = (!stopped && !doubleQuote && !singleQuote) ? 1 : 0;
    }
    return r;
}

// Appends a character of a built result; a result holds at most TEXT_BUFFER_SIZE - 1 characters.
res PutResultChar(char* buffer, uint32_t* length, char c) {
    if (*length >= TEXT_BUFFER_SIZE - 1) {
        return RES_TOO_LONG;
    }
    buffer[(*length)++] = c;
    return RES_OK;
}

// Stores a built result of length characters in the token's pool.
res StoreResult(ScriptToken* token, char* buffer, uint32_t length) {
    buffer[length] = 0;
    char* result = static_cast<char*>(PoolAlloc(token->pool, length + 2));
    if (result == nullptr) {
        return RES_NO_MEMORY;
    }
    StrNCopy(result, buffer, length + 2);
    token->result = result;
    return RES_OK;
}

bool IsQuote(char c) { return c == '"' || c == '\''; }

// True when piece is exactly word (a short literal).
bool PieceIs(const char* piece, const char* word) {
    uint32_t i = 0;
    for (; word[i] != 0; ++i) {
        if (piece[i] != word[i]) {
            return false;
        }
    }
    return piece[i] == 0;
}

// Piece 1 is the operator and piece 0 holds one placeholder per argument.
uint32_t FormatPiecesAccepted(char** array, uint32_t count) {
    if (!PieceIs(array[1], "-f") && !PieceIs(array[1], "-F")) {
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
        if (PieceIs(piece, "+")) {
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
    const char* piece = token->text + c->starts[k];
    uint32_t i = 0;
    for (; i < c->lengths[k]; ++i) {
        if (word[i] == 0 || piece[i] != word[i]) {
            return false;
        }
    }
    return word[i] == 0;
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

// A piece of the token's text longer than TEXT_BUFFER_SIZE - 1 characters fails the walk; a text
// of fewer characters (before its NUL) cannot hold one.
bool TooShortToOverflow(const ScriptToken* token) { return token->size <= TEXT_BUFFER_SIZE; }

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
// them (the stripped outer pair left out), each copied into the token's pool.
res AttachCountedPieces(ScriptToken* token, const PieceCounter* c, uint32_t first, uint32_t count) {
    void* list = nullptr;
    res r = ListCreate(&list);
    if (r != RES_OK) {
        return r;
    }
    for (uint32_t k = first; k < first + count && r == RES_OK; ++k) {
        const uint32_t length = c->lengths[k];
        char* copy = static_cast<char*>(PoolAlloc(token->pool, length + 1));
        if (copy == nullptr) {
            r = RES_NO_MEMORY;
            break;
        }
        MemCopy(copy, token->text + c->starts[k], length);
        copy[length] = 0;
        r = ListAppend(list, copy);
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
    PieceBuffer b;
    b.length = 0;
    b.pool = token->pool;
    b.list = nullptr;
    res r = ListCreate(&b.list);
    if (r != RES_OK) {
        return r;
    }
    void* list = b.list;
    uint32_t complete = 0;
    r = WalkPieces(token, variant, &b, &complete);
    if (r != RES_OK) {
        ListDestroy(list, 0);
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
            if (r == RES_OK && PieceIs(array[0], "(")) {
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

// Both detectors: decide the form on a counting walk, which cuts the same pieces without
// copying them and fails with RES_TOO_LONG where the cut would, and make piece strings and a
// piece list only for an accepted token. A token that cannot be accepted and whose text is too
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

    PieceCounter counter;
    counter.length = 0;
    counter.count = 0;
    counter.at = 0;
    counter.start = 0;
    uint32_t complete = 0;
    res r = WalkPieces(token, variant, &counter, &complete);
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
    *outFound = 1;
    return RES_OK;
}

}  // namespace

res ScanPieces(const ScriptToken* token, uint32_t variant, void** outList, uint32_t* outComplete) {
    PieceBuffer b;
    b.length = 0;
    b.pool = token->pool;
    b.list = nullptr;
    res r = ListCreate(&b.list);
    if (r != RES_OK) {
        return r;
    }
    uint32_t complete = 0;
    r = WalkPieces(token, variant, &b, &complete);
    if (r != RES_OK) {
        ListDestroy(b.list, 0);
        return r;
    }
    *outList = b.list;
    *outComplete = complete;
    return RES_OK;
}

res DetectFormatOperator(ScriptToken* token, uint32_t* outFound) { return DetectForm(token, SCAN_FORMAT, outFound); }

res DetectConcatenation(ScriptToken* token, uint32_t* outFound) { return DetectForm(token, SCAN_CONCAT, outFound); }

res StripOuterParens(void* pieces, char** array, uint32_t* count) {
    uint32_t n = *count;
    if (n < 3) {
        return RES_FAIL;
    }
    if (!PieceIs(array[0], "(") || !PieceIs(array[n - 1], ")")) {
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

res RenderFormat(ScriptToken* token) {
    if (token->pieces == nullptr) {
        return RES_FAIL;
    }
    void* piece = nullptr;
    res r = ListGet(token->pieces, 0, &piece);
    if (r != RES_OK) {
        return r;
    }
    const char* format = static_cast<const char*>(piece);

    char buffer[TEXT_BUFFER_SIZE];
    uint32_t length = 0;
    char placeholder[PLACEHOLDER_BUFFER_SIZE];
    uint32_t placeholderLength = 0;
    bool inPlaceholder = false;
    uint32_t formatLength = StrLen(format);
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
        void* argumentPiece = nullptr;
        r = ListGet(token->pieces, index, &argumentPiece);
        if (r != RES_OK) {
            return r;
        }
        const char* argument = static_cast<const char*>(argumentPiece);
        uint32_t argumentLength = StrLen(argument);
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
    return StoreResult(token, buffer, length);
}

res JoinConcatenation(ScriptToken* token) {
    if (token->pieces == nullptr) {
        return RES_FAIL;
    }
    uint32_t count = 0;
    res r = ListCount(token->pieces, &count);
    if (r != RES_OK) {
        return r;
    }
    char buffer[TEXT_BUFFER_SIZE];
    uint32_t length = 0;
    for (uint32_t i = 0; i < count; ++i) {
        void* item = nullptr;
        r = ListGet(token->pieces, i, &item);
        if (r != RES_OK) {
            return r;
        }
        const char* piece = static_cast<const char*>(item);
        if (PieceIs(piece, "+")) {
            continue;
        }
        uint32_t pieceLength = StrLen(piece);
        if (pieceLength < 3) {
            continue;
        }
        // The two enclosing quotes are dropped; everything between them is kept.
        for (uint32_t j = 1; j + 1 < pieceLength; ++j) {
            r = PutResultChar(buffer, &length, piece[j]);
            if (r != RES_OK) {
                return r;
            }
        }
    }
    return StoreResult(token, buffer, length);
}

res ClassifyToken(ScriptToken* token, uint32_t* outForm) {
    if (token->size < 5) {
        *outForm = FORM_PLAIN;
        return RES_OK;
    }
    uint32_t found = 0;
    res r = DetectFormatOperator(token, &found);
    if (r != RES_OK) {
        return r;
    }
    if (found) {
        *outForm = FORM_FORMAT;
        return RES_OK;
    }
    r = DetectConcatenation(token, &found);
    if (r != RES_OK) {
        return r;
    }
    *outForm = found ? FORM_CONCAT : FORM_PLAIN;
    return RES_OK;
}

res SimplifyToken(ScriptToken* token) {
    uint32_t form = FORM_PLAIN;
    res r = ClassifyToken(token, &form);
    if (r != RES_OK) {
        return r;
    }
    token->form = form;
    // A failure below leaves the token without a result, even one from an earlier call.
    token->result = nullptr;
    if (form == FORM_FORMAT) {
        r = RenderFormat(token);
    } else if (form == FORM_CONCAT) {
        r = JoinConcatenation(token);
    } else {
        token->result = token->text;
    }
    if (r != RES_OK) {
        return r;
    }
    return token->result == nullptr ? RES_FAIL : RES_OK;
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
        ScriptToken* token = static_cast<ScriptToken*>(item);
        r = SimplifyToken(token);
        if (r != RES_OK) {
            return r;
        }
        if (token->result == nullptr) {
            return RES_FAIL;
        }
        total += StrLen(token->result) + 1;
    }
    *outTotal = total;
    return RES_OK;
}
