// Internal interfaces of the deep normalizer's driver, tolerant reader and evaluation hooks.
#pragma once

#include "normalizer/deep_limits.h"
#include "normalizer/output.h"

// A token of the top-level statement whose text a span replaced, with the text it had.
struct DeepOriginal {
    const ScriptToken* token;
    const char* text;
    uint32_t size;
};

// The top-level statement being written, as read from the level's text (deep_source.cpp).
struct DeepSource {
    const char* bytes;        // null: not known
    uint32_t length;
    uint32_t escapes;         // 0 not looked at, 1 none, 2 line ends or backticks in the bytes
    StatementText* top;       // its tokens: a strict node's statement, or the tolerant tree's
    StatementText* copy;      // a tolerant child's copy of the top tokens from copyFrom on
    uint32_t copyFrom;
    DeepOriginal* originals;  // MemAlloc
    uint32_t originalCount, originalCapacity;
};

// One payload level of a request: its hooks on the shared emitters.
struct DeepLiteralSpan;
struct DeepLevel {
    DeepRequest* request;
    uint32_t level;       // 0: the script itself
    uint32_t tolerant;    // 1 while a statement is built and emitted by the tolerant rules
    uint32_t blocks;      // construct bodies open on the stack, outer payload levels included
    EmitHooks hooks;
    DeepSource source;
    const ScriptToken* header;   // a construct's header token being written: evaluated within, kept in its brackets
    // The plain statement whose tokens rule B has walked and that the emitter writes as they are
    // (no group cut, no lead operator), and the last index that walk replaced (UINT32_MAX: none):
    // walking the same list again can only find more at or before it.
    const StatementText* walked;
    uint32_t walkedUpTo;
    // The last array of literals only (nothing read, nothing run) that rule B evaluated at an
    // expression position in this statement, as a MemAlloc copy, and what its evaluation gave and
    // took of the budgets: the same text gives the same in any state, so that the statement's
    // second walk (over the emitter's expressions) takes it in place of building the same values
    // again. Null: none.
    DeepLiteralSpan* literalSpan;
};
// Frees the level's remembered literal span.
void DeepForgetLiteralSpan(DeepLevel* level);

// Deep-normalizes 8-bit text at this level into a MemAlloc text. strictNodes: null, or the
// top-level nodes the strict normalizer read from this same text (ParseScript, with their
// source spans) after its generation ran: a node it emitted is walked in place of cutting,
// building and emitting its statement again (DeepWalkEmitted), one it did not reach is emitted,
// and the one whose emission failed is read again from the text.
res DeepRunLevel(DeepLevel* level, const char* text, uint32_t count, char** outText, uint32_t* outLength,
                 void* strictNodes = nullptr);
// Deep-normalizes a request's text (DeepNormalizeText), with the strict nodes as above.
res DeepNormalizeRequest(const char* text, uint32_t count, void* strictNodes, char** outText, uint32_t* outLength,
                         DeepStats* outStats);
// The raw line of text at depth (no line end; empty when nothing is left), as a MemAlloc text.
res DeepRawText(const char* text, uint32_t length, uint32_t depth, char** outText, uint32_t* outLength);
// Emits a plain statement with evaluation (payloads, spans, tokens, bindings).
res DeepEmitPlain(DeepLevel* level, ScriptNode* node);
void DeepInitHooks(DeepLevel* level);
// Rule A on a token the simplifier has set: a plain token whose text evaluates takes FORM_EVAL
// and its value as result.
res DeepEvaluateToken(DeepLevel* level, ScriptToken* token);

struct TokenView;
struct EvalValue;
// A binding a statement makes, taking effect once the statement is written.
struct DeepPendingBinding {
    const char* name;   // null: none
    uint32_t length;
    EvalValue* value;
};
// What the rules that read a plain statement's own tokens left for the writing of its line.
struct DeepPlainStart {
    DeepPendingBinding binding;
    uint32_t removed;   // tokens the first walk of rule B took out of the view
    uint32_t last;      // the last index that walk replaced (UINT32_MAX: none)
    bool asTheyAre;     // the emitter writes the view's tokens one for one (no lead, no cut)
    bool block;         // the statement is written as a decoded block: node->output is set
};
// On a plain statement of at least two tokens gathered in view (all of them, in order): rule C
// (a payload or a file write, then written as a block), rule D's binding, the condition of
// while, until and switch, and the first walk of rule B, which keeps list (the statement's
// token list, or null for none) in step with the view.
res DeepPlainBefore(DeepLevel* level, ScriptNode* node, TokenView* view, void* list, DeepPlainStart* out);
// The binding takes effect once the line is written (r: how the writing went).
void DeepPlainAfter(DeepLevel* level, const DeepPlainStart* start, res r);
// The deep text of a node the strict generation emitted (deep_reuse.cpp): the rules run over what
// the strict emission made (its tokens' results, a plain line's cut pieces, the children's texts),
// in the order the hooked emitters would run them, and node->output becomes the text they would
// write. A node nothing changes in keeps the strict text. The same failures as the hooked
// emission (a construct past DEEP_MAX_BLOCKS, an allocation).
res DeepWalkEmitted(DeepLevel* level, ScriptNode* node);

// A list of tokens read once: the token records and, once joined, the text of all of them joined
// by blanks with where each begins (begins[count]: where one after the last would begin).
constexpr uint32_t TOKEN_VIEW_INLINE = 64;
struct TokenView {
    ScriptToken** tokens;
    uint32_t* begins;        // valid once joined
    char* joined;            // MemAlloc; null until TokenViewJoin
    uint32_t joinedLength;
    uint32_t count;
    ScriptToken* inlineTokens[TOKEN_VIEW_INLINE];
    uint32_t inlineBegins[TOKEN_VIEW_INLINE + 1];
};
// The length of a token's text (its size counts the NUL).
inline uint32_t TokenLength(const ScriptToken* token) { return token->size - 1; }
// Reads the first count elements of a host list of tokens into the view (one ListGet each).
res TokenViewGather(TokenView* view, void* list, uint32_t count);
// An empty view with room for capacity tokens, which the caller stores at tokens[count++].
res TokenViewReserve(TokenView* view, uint32_t capacity);
// Builds the joined text and the begins (once).
res TokenViewJoin(TokenView* view);
void TokenViewRelease(TokenView* view);

// The value as written: each character narrowed to its low byte, NUL and CR removed, LF a blank;
// in pool, null without memory.
char* DeepNarrowValue(void* pool, const uint16_t* chars, uint32_t length);
// True for a token whose whole text the evaluator reads without any operation: a bare variable,
// a parameter name, a quoted literal without interpolation.
bool DeepIsBareToken(const char* text, uint32_t length);
// The text an evaluated value is written as: a string of at least one operation, not empty once
// narrowed; null otherwise (a failed allocation is noted).
struct EvalValue;
char* DeepWrittenValue(DeepRequest* request, void* pool, const EvalValue* value, uint32_t ops);
// Evaluation anywhere in a text (a construct's header, a raw line, a group): from offset `from`
// on, each maximal sub-expression that starts at a group ("(", "$(", "@(") or, where an
// expression begins, at a quote, a cast, a unary -join / -split or a known variable, and
// evaluates to a written value, is replaced by it. The new text in pool, or null when nothing
// was replaced. The evaluator's work on one text is bounded in proportion to it.
char* DeepEvaluateWithin(DeepLevel* level, void* pool, const char* text, uint32_t length, uint32_t from);
// Rule B over a list of tokens: each evaluated span becomes its first token with the value;
// *removed receives how many tokens were taken out of the list (and the view). Only starts at indexes up to
// upTo are tried (UINT32_MAX: all), until a span is replaced; after one, all that follow.
res DeepEvaluateSpans(DeepLevel* level, void* expressions, uint32_t* removed, uint32_t upTo = UINT32_MAX);
// The same over a view of the list already gathered (kept in step with the list, which may be
// null: the view alone); *lastReplaced
// receives the index of the last token that stands for a span (UINT32_MAX: none).
res DeepEvaluateSpansOver(DeepLevel* level, void* expressions, TokenView* view, uint32_t* removed, uint32_t upTo,
                          uint32_t* lastReplaced);

// The source of the top-level statement: set before it is built and emitted, released after.
void DeepSourceBegin(DeepLevel* level, const char* bytes, uint32_t length, StatementText* top);
void DeepSourceEnd(DeepLevel* level);
// Keeps the text of a top-level token that a span is about to replace (a statement of a body
// shares the top-level statement's token records).
void DeepSourceNoteReplaced(DeepLevel* level, ScriptToken* token);
// True when the source may read differently from the tokens (line ends, backticks).
bool DeepSourceDiffers(DeepLevel* level);
// The source bytes of tokens [from, to) of st as its view holds them (st: the top-level
// statement, a tolerant child's copy, or a body statement sharing the top-level tokens); false
// when they are not known.
bool DeepSourceOf(DeepLevel* level, StatementText* st, const TokenView* view, uint32_t from, uint32_t to,
                  const char** bytes, uint32_t* length);
