// The deep normalizer over a statement the strict normalizer has already read and emitted: the
// rules run over what the strict emission made instead of cutting, building and emitting the
// statement a second time. A plain line is written from the strict expressions (the tokens after
// the lead, each long group as the pieces the strict emitter cut it into, every one with its
// simplified result) with the evaluated spans in their place; a construct is put together again
// from its header's results and its children's texts. Where nothing is evaluated the strict text
// stands. The rules run in the order the hooked emitters run them (deep_driver.cpp), so that
// bindings, budgets and statistics come out the same.
#include "normalizer/construct.h"
#include "normalizer/deep_functions.h"
#include "normalizer/deep_internal.h"
#include "normalizer/plain.h"

namespace {

constexpr uint32_t FORM_EVAL = 3;

// Hooks that write a construct from what is set already: a token's result (the strict one, or
// the value rule A gave it) and a child's text (its deep text).
res KeepResult(const EmitHooks*, ScriptToken*) { return RES_OK; }
res KeepOutput(const EmitHooks*, ScriptNode*) { return RES_OK; }
const EmitHooks kAssemble = {nullptr, &KeepOutput, &KeepResult, nullptr};

// Rule A on a token the strict emission simplified; *changed is set when it took a value.
res Evaluate(DeepLevel* level, ScriptToken* token, bool* changed) {
    const res r = DeepEvaluateToken(level, token);
    if (token->form == FORM_EVAL) *changed = true;
    return r;
}

// Walks every node of a child list in order; *changed is set when one of their texts changed.
res WalkChildren(DeepLevel* level, void* list, bool* changed) {
    if (list == nullptr) return RES_OK;
    uint32_t count = 0;
    res r = ListCount(list, &count);
    for (uint32_t i = 0; i < count && r == RES_OK; i++) {
        void* element = nullptr;
        r = ListGet(list, i, &element);
        if (r != RES_OK) break;
        ScriptNode* child = static_cast<ScriptNode*>(element);
        const char* before = child->output;
        r = DeepWalkEmitted(level, child);
        if (child->output != before) *changed = true;
    }
    return r;
}

// A construct: its header tokens and bodies in the order its emitter writes them, then, when
// anything in it changed, its text written again by its emitter from what is set.
res WalkConstruct(DeepLevel* level, ScriptNode* node) {
    bool changed = false;
    res r = RES_OK;
    switch (node->kind) {
    case NODE_FOR: {
        uint32_t count = 0;
        r = ListCount(node->forLoop.headerParts, &count);
        for (uint32_t i = 0; i < count && r == RES_OK; i++) {
            void* part = nullptr;
            r = ListGet(node->forLoop.headerParts, i, &part);
            if (r == RES_OK) r = Evaluate(level, static_cast<ScriptToken*>(part), &changed);
        }
        if (r == RES_OK) r = WalkChildren(level, node->forLoop.children, &changed);
        if (r == RES_OK && changed) r = EmitForNodeWith(node, &kAssemble);
        return r;
    }
    case NODE_FOREACH:
        r = Evaluate(level, node->foreachLoop.header, &changed);
        if (r == RES_OK) r = WalkChildren(level, node->foreachLoop.children, &changed);
        if (r == RES_OK && changed) r = EmitForeachNodeWith(node, &kAssemble);
        return r;
    case NODE_IF:
        r = Evaluate(level, node->ifElse.condition, &changed);
        if (r == RES_OK) r = WalkChildren(level, node->ifElse.thenChildren, &changed);
        if (r == RES_OK) r = WalkChildren(level, node->ifElse.elseChildren, &changed);
        if (r == RES_OK && changed) r = EmitIfNodeWith(node, &kAssemble);
        return r;
    case NODE_TRY:
        r = WalkChildren(level, node->tryCatch.tryChildren, &changed);
        if (r == RES_OK) r = WalkChildren(level, node->tryCatch.catchChildren, &changed);
        if (r == RES_OK && changed) r = EmitTryNodeWith(node, &kAssemble);
        return r;
    case NODE_FUNCTION:
        if (node->depth > 0) DeepForgetFunction(level->request, node->function.name->text);   // may not run
        r = Evaluate(level, node->function.name, &changed);
        if (r == RES_OK) r = WalkChildren(level, node->function.children, &changed);
        if (r == RES_OK && changed) r = EmitFunctionNodeWith(node, &kAssemble);
        return r;
    default:
        return RES_FAIL;
    }
}

// The statement's tokens as the strict emission found them, with the number of pieces it cut
// each into (0: written whole).
struct StrictTokens {
    ScriptToken** tokens;
    uint32_t* pieces;
    uint32_t count;
    uint64_t totalPieces;
    ScriptToken* inlineTokens[TOKEN_VIEW_INLINE];
    uint32_t inlinePieces[TOKEN_VIEW_INLINE];
};

void ReleaseStrictTokens(StrictTokens* s) {
    if (s->tokens != s->inlineTokens) MemFree(s->tokens);
    if (s->pieces != s->inlinePieces) MemFree(s->pieces);
}

res ReadStrictTokens(const StatementText* st, const TokenView* view, StrictTokens* s) {
    const uint32_t count = view->count;
    s->count = count;
    s->totalPieces = 0;
    s->tokens = s->inlineTokens;
    s->pieces = s->inlinePieces;
    // Without a piece list the emitter cut nothing: the expressions are the view's tokens as the
    // first walk leaves them, and nothing needs to be kept (GatherExpressions).
    if (st->ownedTokens == nullptr) return RES_OK;
    if (count > TOKEN_VIEW_INLINE) {
        s->tokens = static_cast<ScriptToken**>(MemAlloc(static_cast<uint64_t>(count) * sizeof(ScriptToken*)));
        s->pieces = static_cast<uint32_t*>(MemAlloc(static_cast<uint64_t>(count) * sizeof(uint32_t)));
        if (s->tokens == nullptr || s->pieces == nullptr) {
            ReleaseStrictTokens(s);
            return RES_NO_MEMORY;
        }
    }
    for (uint32_t k = 0; k < count; k++) {
        s->tokens[k] = view->tokens[k];
        s->pieces[k] = 0;
    }
    // The lead operator is never cut, nor a token that does not begin with a blank or "(".
    for (uint32_t k = count > 0 && PlainIsLeadOperator(s->tokens[0]) ? 1 : 0; k < count; k++) {
        const char first = s->tokens[k]->text[0];
        if (first != '(' && first != ' ') continue;
        const res r = PlainPieceCount(s->tokens[k], &s->pieces[k]);
        if (r != RES_OK) {
            ReleaseStrictTokens(s);
            return r;
        }
        s->totalPieces += s->pieces[k];   // below the statement's own list of pieces
    }
    return RES_OK;
}

// The expressions the hooked emitter takes from the tokens left after the first walk (view): the
// lead operator apart, each token in order, and in place of a token the strict emitter cut, the
// pieces it cut (a token that now stands for a span is never cut).
res GatherExpressions(const StatementText* st, const StrictTokens* s, const TokenView* view, ScriptToken** lead,
                      TokenView* expressions) {
    *lead = view->count > 0 && PlainIsLeadOperator(view->tokens[0]) ? view->tokens[0] : nullptr;
    const uint64_t capacity = static_cast<uint64_t>(view->count) + s->totalPieces;
    if (capacity > UINT32_MAX / 2) return RES_TOO_LONG;
    res r = TokenViewReserve(expressions, static_cast<uint32_t>(capacity));
    if (r != RES_OK) return r;
    if (s->totalPieces == 0) {
        // Nothing was cut: every token stands for itself (the view keeps the strict tokens'
        // order, less those a span took).
        for (uint32_t j = *lead != nullptr ? 1 : 0; j < view->count; j++) expressions->tokens[expressions->count++] = view->tokens[j];
        return RES_OK;
    }
    uint32_t k = 0;       // in the strict tokens
    uint32_t piece = 0;   // in the statement's pieces
    for (uint32_t j = *lead != nullptr ? 1 : 0; j < view->count && r == RES_OK; j++) {
        ScriptToken* token = view->tokens[j];
        // The tokens a span took out of the view are passed with their pieces.
        while (k < s->count && s->tokens[k] != token) piece += s->pieces[k++];
        if (k == s->count) {
            r = RES_FAIL;
            break;
        }
        if (token->form != FORM_EVAL && s->pieces[k] > 0) {
            for (uint32_t p = piece; p < piece + s->pieces[k] && r == RES_OK; p++) {
                void* element = nullptr;
                r = ListGet(st->ownedTokens, p, &element);
                if (r == RES_OK) expressions->tokens[expressions->count++] = static_cast<ScriptToken*>(element);
            }
        } else {
            expressions->tokens[expressions->count++] = token;
        }
        piece += s->pieces[k++];
    }
    if (r != RES_OK) TokenViewRelease(expressions);
    return r;
}

// Writes the line as the plain emitter does: the indentation, the lead operator, then each
// expression's result followed by one blank.
res WriteLine(ScriptNode* node, const ScriptToken* lead, const TokenView* expressions) {
    const int32_t depth = static_cast<int32_t>(node->depth);
    uint64_t length = depth > 0 ? 4 * static_cast<uint64_t>(depth) : 0;
    const uint64_t indent = length;
    const uint32_t leadLength = lead != nullptr ? StrLen(lead->text) : 0;
    length += leadLength;
    for (uint32_t i = 0; i < expressions->count; i++) {
        const char* result = expressions->tokens[i]->result;
        if (result == nullptr) return RES_FAIL;
        length += StrLen(result) + 1ull;
    }
    if (length >= UINT32_MAX) return RES_NO_MEMORY;
    char* output = static_cast<char*>(PoolAlloc(node->statement->pool, static_cast<uint32_t>(length) + 1));
    if (output == nullptr) return RES_NO_MEMORY;
    MemSet(output, ' ', indent);
    uint64_t offset = indent;
    if (lead != nullptr) MemCopy(output + offset, lead->text, leadLength);
    offset += leadLength;
    for (uint32_t i = 0; i < expressions->count; i++) {
        const char* result = expressions->tokens[i]->result;
        const uint32_t n = StrLen(result);
        MemCopy(output + offset, result, n);
        offset += n;
        output[offset++] = ' ';
    }
    output[offset] = '\0';
    node->output = output;
    node->outputLength = static_cast<uint32_t>(length);
    return RES_OK;
}

// A plain statement, as DeepEmitPlain and the plain emitter with its hooks would write it.
res WalkPlain(DeepLevel* level, ScriptNode* node) {
    StatementText* st = node->statement;
    TokenView view;
    res r = TokenViewGather(&view, st->tokens, st->tokenCount);
    if (r != RES_OK) return r;
    StrictTokens strict;
    r = ReadStrictTokens(st, &view, &strict);
    if (r != RES_OK) {
        TokenViewRelease(&view);
        return r;
    }
    // The rules over the statement's own tokens, which stay in its list (the view alone follows
    // the spans).
    const bool whole = view.count >= 2;
    DeepPlainStart start{};
    start.last = UINT32_MAX;
    if (whole) r = DeepPlainBefore(level, node, &view, nullptr, &start);
    if (r != RES_OK || start.block) {
        ReleaseStrictTokens(&strict);
        TokenViewRelease(&view);
        return r;
    }
    TokenView expressions;
    ScriptToken* lead = nullptr;
    r = GatherExpressions(st, &strict, &view, &lead, &expressions);
    ReleaseStrictTokens(&strict);
    TokenViewRelease(&view);
    if (r != RES_OK) {
        if (whole) DeepPlainAfter(level, &start, r);
        return r;
    }

    // Rule A on each expression, then the second walk of rule B over them: over all of them, or,
    // when they are the view's tokens one for one, only from where the first walk may have left
    // something new.
    // Whether any of them now stands for a value is told on the way: the second walk below only
    // replaces tokens together with what they cover, which it counts in `removed`.
    bool evaluated = false;
    for (uint32_t i = 0; i < expressions.count && r == RES_OK; i++) {
        r = DeepEvaluateToken(level, expressions.tokens[i]);
        evaluated = evaluated || expressions.tokens[i]->form == FORM_EVAL;
    }
    uint32_t removed = 0;
    if (r == RES_OK && expressions.count >= 2 && !level->request->exhausted) {
        uint32_t last = UINT32_MAX;
        if (!(whole && start.asTheyAre)) {
            r = DeepEvaluateSpansOver(level, nullptr, &expressions, &removed, UINT32_MAX, &last);
        } else if (start.last != UINT32_MAX) {
            r = DeepEvaluateSpansOver(level, nullptr, &expressions, &removed, start.last, &last);
        }
    }
    // Nothing evaluated leaves the strict expressions and their results: the strict line.
    const bool changed = start.removed > 0 || removed > 0 || (lead != nullptr && lead->form == FORM_EVAL) || evaluated;
    if (r == RES_OK && changed) r = WriteLine(node, lead, &expressions);
    TokenViewRelease(&expressions);
    if (whole) DeepPlainAfter(level, &start, r);
    return r;
}

}  // namespace

res DeepWalkEmitted(DeepLevel* level, ScriptNode* node) {
    // A construct's bodies are one more level on the stack, as in the hooked emission.
    const bool construct = node->kind != NODE_PLAIN;
    if (construct && level->blocks >= DEEP_MAX_BLOCKS) {
        level->request->stats.flags |= DEEP_FLAG_NESTING;
        return RES_FAIL;
    }
    if (construct) level->blocks++;
    const ScriptToken* const savedHeader = level->header;
    if (node->kind == NODE_IF) level->header = node->ifElse.condition;
    if (node->kind == NODE_FOREACH) level->header = node->foreachLoop.header;
    const res r = construct ? WalkConstruct(level, node) : WalkPlain(level, node);
    level->header = savedHeader;
    if (construct) level->blocks--;
    if (r == RES_OK) level->request->stats.statements++;
    return r;
}
