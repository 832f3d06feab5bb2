// The piece scanner of the expression simplifier: walks a token's text into the pieces a format
// expression or a concatenation is made of, as piece strings in a list (ScanPieces) or, without
// copying anything, as the runs of the text a counter notes.
#include "normalizer/simplifier_internal.h"

namespace simplifier {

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

// Ends the piece being cut and starts one with c (a PieceBuffer or a PieceCounter).
template <typename Buffer>
res StartPiece(Buffer* b, char c) {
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

}  // namespace

res WalkPiecesCounted(const ScriptToken* token, uint32_t variant, PieceCounter* counter, uint32_t* outComplete) {
    return WalkPieces(token, variant, counter, outComplete);
}

}  // namespace simplifier

using namespace simplifier;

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
