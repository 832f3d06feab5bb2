// The emitters of the block constructs, one for each kind, over a source of the construct's
// parts. The strict emitters (foreach.cpp, if_else.cpp, for_loop.cpp, function.cpp,
// try_catch.cpp) read the parts from the node's fields, where the tolerant additions (elseif
// clauses, catches after the first, typed catches, finally, a parameter list) are always empty;
// the deep normalizer's tolerant statements (deep_tolerant_tree.cpp) read them from their tokens
// as the emission reaches them. Both write the same literals in the same order.
//
// A source holds `ot`, the OutputText written to, and offers:
//   res Token(ScriptToken* token, uint32_t trailing)  a token as written, then `trailing` blanks
//   res Header(ScriptToken* token)                    a construct's header (a condition, a foreach
//                                                     header), evaluated within its brackets
//   res Body(uint32_t block)                          the text of the block's children: the
//                                                     construct's block-th (strict), the block at
//                                                     the cursor (tolerant)
//   res NextClause(Clause* clause)                    the clause after an if's last block
//   res NextCatch(Catch* clause)                      the catch after a try's last block
//   bool Finally()                                    whether a finally block follows
//   const char* TypeText(uint32_t i)                  a typed catch's i-th type token
#pragma once

#include "normalizer/construct.h"

namespace construct_emit {

// The blocks a strict construct names by number.
constexpr uint32_t BLOCK_FIRST = 0;    // the body; then, try
constexpr uint32_t BLOCK_SECOND = 1;   // else, catch

enum ClauseKind : uint8_t { CLAUSE_NONE, CLAUSE_ELSEIF, CLAUSE_ELSE };
struct Clause {
    ClauseKind kind;
    ScriptToken* condition;   // CLAUSE_ELSEIF
};

struct Catch {
    bool present;
    uint32_t typesFrom, typesTo;   // its type tokens, for TypeText (none: untyped)
};

// A block after what opens its line: `opening`, the children's text, the indentation and "}\n".
// The first failure of an earlier step (r) is passed on untouched.
template <typename Source>
res BlockAfter(Source& s, res r, int32_t depth, const char* opening, uint32_t block) {
    if (r == RES_OK) r = OutputAppendLiteral(s.ot, opening);
    if (r == RES_OK) r = s.Body(block);
    if (r == RES_OK) r = OutputIndent(s.ot, depth);
    if (r == RES_OK) r = OutputAppendLiteral(s.ot, "}\n");
    return r;
}

// A block on lines of its own: the indentation, then as BlockAfter.
template <typename Source>
res Block(Source& s, res r, int32_t depth, const char* opening, uint32_t block) {
    if (r == RES_OK) r = OutputIndent(s.ot, depth);
    return BlockAfter(s, r, depth, opening, block);
}

// foreach and if: the keyword glued to its header, its block, then an if's clauses: every
// elseif with its condition and block, then the else block.
template <typename Source>
res EmitKeywordHeader(Source& s, int32_t depth, const char* keyword, ScriptToken* header) {
    OutputText* ot = s.ot;
    res r = OutputIndent(ot, depth);
    if (r == RES_OK) r = OutputAppendLiteral(ot, keyword);
    if (r == RES_OK) r = s.Header(header);
    if (r == RES_OK) r = OutputAppendLiteral(ot, "\n");
    r = Block(s, r, depth, "{\n", BLOCK_FIRST);
    Clause clause = {CLAUSE_NONE, nullptr};
    while (r == RES_OK && (r = s.NextClause(&clause)) == RES_OK && clause.kind != CLAUSE_NONE) {
        if (clause.kind == CLAUSE_ELSE) {
            // The else block is written too, so that what the branch does is in the scanned text.
            r = Block(s, r, depth, "else {\n", BLOCK_SECOND);
            break;
        }
        r = OutputIndent(ot, depth);
        if (r == RES_OK) r = OutputAppendLiteral(ot, "elseif");
        if (r == RES_OK) r = s.Header(clause.condition);
        if (r == RES_OK) r = OutputAppendLiteral(ot, "\n");
        r = Block(s, r, depth, "{\n", BLOCK_FIRST);
    }
    return r;
}

// A function definition: "Function", the name, the parameter list when there is one (null:
// none), the body one level deeper.
template <typename Source>
res EmitFunction(Source& s, int32_t depth, ScriptToken* name, const ScriptToken* params) {
    OutputText* ot = s.ot;
    res r = OutputIndent(ot, depth);
    if (r == RES_OK) r = OutputAppendLiteral(ot, "Function ");
    if (r == RES_OK) r = s.Token(name, 0);
    if (r == RES_OK && params != nullptr) r = OutputAppendLiteral(ot, params->text);
    return BlockAfter(s, r, depth, " {\n", BLOCK_FIRST);
}

// A for loop: the parts of its header (a host list of tokens), each followed by a blank, then
// the body, whose children stand at the loop's own depth.
template <typename Source>
res EmitFor(Source& s, int32_t depth, void* parts) {
    OutputText* ot = s.ot;
    res r = OutputIndent(ot, depth);
    if (r == RES_OK) r = OutputAppendLiteral(ot, "for( ");
    uint32_t count = 0;
    if (r == RES_OK) r = ListCount(parts, &count);
    for (uint32_t i = 0; i < count && r == RES_OK; i++) {
        void* part = nullptr;
        r = ListGet(parts, i, &part);
        if (r == RES_OK) r = s.Token(static_cast<ScriptToken*>(part), 1);
    }
    if (r == RES_OK) r = OutputAppendLiteral(ot, ")\n");
    return Block(s, r, depth, "{", BLOCK_FIRST);
}

// try: its block, every catch (with its types when it has any), then the finally block.
template <typename Source>
res EmitTry(Source& s, int32_t depth) {
    OutputText* ot = s.ot;
    res r = Block(s, RES_OK, depth, "try{\n", BLOCK_FIRST);
    Catch clause = {false, 0, 0};
    while (r == RES_OK && (r = s.NextCatch(&clause)) == RES_OK && clause.present) {
        if (clause.typesFrom == clause.typesTo) {
            r = Block(s, r, depth, "catch {\n", BLOCK_SECOND);
            continue;
        }
        r = OutputIndent(ot, depth);
        if (r == RES_OK) r = OutputAppendLiteral(ot, "catch ");
        for (uint32_t i = clause.typesFrom; i < clause.typesTo && r == RES_OK; i++) {
            r = OutputAppendLiteral(ot, s.TypeText(i));
        }
        r = BlockAfter(s, r, depth, " {\n", BLOCK_SECOND);
    }
    if (r == RES_OK && s.Finally()) r = Block(s, r, depth, "finally {\n", BLOCK_SECOND);
    return r;
}

// The parts of a strict node: its tokens written through the emission (with its hooks, if any),
// its child lists by number; the second list, when there is one, is an if's else block or a
// try's catch block, and nothing else follows.
struct StrictSource {
    ConstructEmission* emission;
    OutputText* ot;
    void* blocks[2];
    bool secondTaken;

    StrictSource(ConstructEmission* e, void* first, void* second)
        : emission(e), ot(e->ot), blocks{first, second}, secondTaken(false) {}
    res Token(ScriptToken* token, uint32_t trailing) { return EmissionAppendToken(emission, token, trailing); }
    res Header(ScriptToken* token) { return EmissionAppendToken(emission, token, 0); }
    res Body(uint32_t block) { return EmissionAppendBody(emission, blocks[block]); }
    res NextClause(Clause* clause) {
        clause->kind = TakeSecond() ? CLAUSE_ELSE : CLAUSE_NONE;
        return RES_OK;
    }
    res NextCatch(Catch* clause) {
        *clause = {TakeSecond(), 0, 0};
        return RES_OK;
    }
    bool Finally() { return false; }
    const char* TypeText(uint32_t) { return ""; }

  private:
    bool TakeSecond() {
        const bool present = !secondTaken && blocks[1] != nullptr;
        secondTaken = true;
        return present;
    }
};

// A strict node emitted with one of the emitters above: emit(source, depth) over the node's
// first and second child lists, the output joined into the node.
template <typename Emit>
res EmitStrictNode(ScriptNode* node, const EmitHooks* hooks, void* first, void* second, Emit emit) {
    ConstructEmission e;
    res r = EmissionBeginWith(&e, hooks);
    if (r != RES_OK) return r;
    StrictSource source(&e, first, second);
    r = emit(source, static_cast<int32_t>(node->depth));
    if (r == RES_OK) r = EmissionFinish(&e, node);
    return EmissionEnd(&e, r);
}

}  // namespace construct_emit
