// Output writer: text built as a list of pool pieces and joined once; and the generation driver
// that writes a node list through one emitter per node kind.
#pragma once

#include "normalizer/statement.h"

// A growing text; length is always the sum of the pieces' string lengths.
struct OutputText {
    void* pieces;     // host list of NUL-terminated pieces, in output order
    void* pool;       // block size 1024; owns every piece
    uint32_t length;  // bytes of all pieces, NULs not counted
};

res OutputTextCreate(OutputText** out);
// Appends a copy of text as one piece.
res OutputAppendLiteral(OutputText* ot, const char* text);
// Appends depth pieces of four spaces; nothing for depth 0 or below.
res OutputIndent(OutputText* ot, int32_t depth);
// Appends one piece: leading spaces, text, trailing spaces.
res OutputAppend(OutputText* ot, const char* text, uint32_t leading, uint32_t trailing);
// Copies all pieces into destination (length + 1 bytes) and NUL-terminates it.
res OutputJoin(OutputText* ot, char* destination);
void OutputTextDestroy(OutputText* ot);

// Emits every node of the list and returns their texts, each followed by "\n", as one MemAlloc
// buffer (the caller frees it) and its length. On failure nothing is returned or left allocated.
res GenerateNodeList(void* nodeList, char** outText, uint32_t* outLength);

// Replacements of emission steps, for a normalization that writes more than the canonical
// text. A null hook, or null hooks, is the canonical step.
struct EmitHooks {
    void* context;
    // Emits one node in place of its kind's emitter (same contract as the emitters).
    res (*emitNode)(const EmitHooks* hooks, ScriptNode* node);
    // Sets the form and result of a token in place of SimplifyToken.
    res (*simplify)(const EmitHooks* hooks, ScriptToken* token);
    // Runs on a plain statement's simplified expression list before its line is written; may
    // change results and remove expressions.
    res (*expressions)(const EmitHooks* hooks, ScriptNode* node, void* expressionList);
};
// GenerateNodeList with hooks (null: GenerateNodeList).
res GenerateNodeListWith(void* nodeList, const EmitHooks* hooks, char** outText, uint32_t* outLength);
// Appends the text GenerateNodeListWith gives for the list: each node's text and its line end
// as pieces, the texts left where their emitters wrote them (no copy of them is made).
res OutputAppendNodeList(OutputText* ot, void* nodeList, const EmitHooks* hooks);
