// What the deep normalizer's readers share: the tolerant reader of a statement the strict reader
// refuses, and the tolerant statements built from what it read.
//
//   deep_tolerant_reader.cpp  the tolerant statement reader (quotes, here-strings, ${...},
//                             comments dropped, line ends, statements joined over lines)
//   deep_tolerant_tree.cpp    its statement tokenized once as a tree of blocks, the constructs
//                             and raw lines written from it
//   deep_reader.cpp           the level's loop: strict statements, walked strict nodes and the
//                             re-reads
#pragma once

#include "normalizer/deep_internal.h"
#include "normalizer/growing_text.h"
#include "normalizer/text.h"
#include "normalizer/tokenizer.h"

namespace tolerant {

inline constexpr TokenizerOptions kTolerant = {1};
// A line end that ends a statement inside a block is written into the tolerant buffer as this
// mark, a token of its own, which the statement's reading takes out again (keeping where it
// stood).
inline constexpr char kLineEndByte = '\x1e';
inline constexpr char kLineEndMark[] = " \x1e ";

inline bool TokenIsText(StatementText* st, uint32_t i, const char* word) {
    void* e = nullptr;
    if (i >= st->tokenCount || ListGet(st->tokens, i, &e) != RES_OK) return false;
    return TextIs(static_cast<ScriptToken*>(e)->text, word);
}

inline const char* TokenAt(StatementText* st, uint32_t i) {
    void* e = nullptr;
    if (i >= st->tokenCount || ListGet(st->tokens, i, &e) != RES_OK) return "";
    return static_cast<ScriptToken*>(e)->text;
}
// Where a scan for the end of a here-string or ${...} stops, remembered over a level's text: a
// scan that starts between an earlier one's start and stop stops at the same place, so that
// openers without a closer do not each scan the rest of the text.
struct ScanMemo {
    uint32_t from, stop;   // stop == 0: none yet
};
struct VerbatimScans {
    ScanMemo single, twin, dollar;   // @' .. '@, @" .. "@, ${ .. }
};


// One statement read with the tolerant rules.
struct TolerantText {
    GrowingText buffer;      // its bytes (a MemAlloc text the caller frees), line ends as kLineEndMark
    uint32_t end;            // where reading stopped in the text
    int32_t deepestParens;   // the most parentheses open at once
    uint32_t lineEnds;       // line-end marks written into the buffer
    StatementText* tokens;   // the buffer's tokens where rule 2 made them all (the caller's to
                             // destroy), or null
};

// Reads the statement that begins at start in s[0..n) with the tolerant rules; false without
// memory (out->buffer is then still the caller's to free). scans: kept over the level's text.
bool ReadTolerantStatement(VerbatimScans* scans, const char* s, uint32_t n, uint32_t start, TolerantText* out);

// Tokenizes a top-level statement read with the tolerant rules once and writes it.
// lineEnds: the text holds line-end marks; source: the statement's bytes as read from the
// level's text; tokens: the text's tokens as the reader made them (taken over, destroyed here),
// or null to tokenize it here.
res TolerantStatement(DeepLevel* level, const char* text, uint32_t length, bool lineEnds, const char* source,
                      uint32_t sourceLength, StatementText* tokens, OutputText* out);
// The line-end marks of a tolerant buffer as the blanks they stand between.
void BlankLineEnds(char* text, uint32_t length);
// Appends a raw line for text at depth, counted.
res AppendRaw(DeepLevel* level, const char* text, uint32_t length, uint32_t depth, OutputText* out);

}  // namespace tolerant
