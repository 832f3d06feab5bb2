// The expression simplifier: decides whether one token is a format-operator expression or a
// concatenation of string literals and computes the text written in its place.
#pragma once

#include "normalizer/tokenizer.h"

// The two variants of the piece scanner.
constexpr uint32_t SCAN_FORMAT = 0;   // cuts a format-operator expression
constexpr uint32_t SCAN_CONCAT = 1;   // cuts a concatenation of string literals

// A placeholder "{...}" of a format string holds at most PLACEHOLDER_BUFFER_SIZE - 1 characters.
constexpr uint32_t PLACEHOLDER_BUFFER_SIZE = 16;

// Simplifies every token of a list of ScriptToken pointers, in order. *outTotal receives the sum
// over the tokens of (length of result + 1).
res SimplifyTokenList(void* list, uint32_t* outTotal);
// Sets the token's form and result.
res SimplifyToken(ScriptToken* token);
// SimplifyToken that also gives the length of the result.
res SimplifyTokenMeasured(ScriptToken* token, uint32_t* outLength);
// Decides the token's form (FORM_PLAIN, FORM_FORMAT or FORM_CONCAT).
res ClassifyToken(ScriptToken* token, uint32_t* outForm);
// *outFound is 1 when the token is a format-operator expression; its pieces are then attached.
res DetectFormatOperator(ScriptToken* token, uint32_t* outFound);
// *outFound is 1 when the token is a concatenation of string literals; its pieces are then attached.
res DetectConcatenation(ScriptToken* token, uint32_t* outFound);
// Removes one enclosing "(" ... ")" pair from the piece list and from its pointer array.
res StripOuterParens(void* pieces, char** array, uint32_t* count);
// Builds the result of a FORM_FORMAT token from its pieces.
res RenderFormat(ScriptToken* token);
// Builds the result of a FORM_CONCAT token from its pieces.
res JoinConcatenation(ScriptToken* token);

// The first stage of both detectors: cuts the token's text into a new host list of piece strings
// allocated from the token's pool (the caller destroys the list). *outComplete is 1 when the scan
// met no character that ends it early and left no quoted string open.
res ScanPieces(const ScriptToken* token, uint32_t variant, void** outList, uint32_t* outComplete);
