// What the files of the expression simplifier share: the counter the piece scanner fills
// without copying the pieces (simplifier_pieces.cpp), read by the detectors (simplifier.cpp).
#pragma once

#include "normalizer/simplifier.h"

namespace simplifier {

// The same cut as PieceBuffer without copying anything: every piece is a run of consecutive
// characters of the token's text (the characters that are not kept, spaces and commas, only ever
// end a piece), so the counter notes where each piece starts and how long it is. It fails exactly
// where PieceBuffer fails for a piece too long, and lets a detector test the pieces before it
// allocates piece strings for them.
constexpr uint32_t COUNTED_PIECES = 256;

struct PieceCounter {
    uint32_t length;   // of the piece being cut
    uint32_t count;    // pieces cut; those beyond COUNTED_PIECES are counted, not noted
    uint32_t at;       // index of the character being handled
    uint32_t start;    // of the piece being cut
    uint32_t starts[COUNTED_PIECES];
    uint32_t lengths[COUNTED_PIECES];
};

// A piece of the token's text longer than TEXT_BUFFER_SIZE - 1 characters fails the walk; a text
// of fewer characters (before its NUL) cannot hold one.
inline bool TooShortToOverflow(const ScriptToken* token) { return token->size <= TEXT_BUFFER_SIZE; }

// The pieces of the token's text into the counter (which starts empty): the same cut ScanPieces
// makes, failing with RES_TOO_LONG where it fails; *outComplete as for ScanPieces.
res CountPieces(const ScriptToken* token, uint32_t variant, PieceCounter* counter, uint32_t* outComplete);

}  // namespace simplifier
