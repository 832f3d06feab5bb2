// What the files of the expression simplifier share: the counter the piece walk fills without
// copying the pieces (simplifier_pieces.cpp), read by the detectors (simplifier.cpp).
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

// The walk of ScanPieces into a counter: the same pieces noted, not copied; it fails with
// RES_TOO_LONG where ScanPieces fails, and gives *outComplete as it does.
res WalkPiecesCounted(const ScriptToken* token, uint32_t variant, PieceCounter* counter, uint32_t* outComplete);

}  // namespace simplifier
