// Block constructs: function definitions, for, foreach, if/else and try/catch. The shared steps
// (keyword test, braced body, emission skeleton, destroy) and each construct's operations.
#pragma once

#include "normalizer/output.h"
#include "normalizer/statement.h"

// ---------------------------------------------------------------------------------------------
// Shared steps
// ---------------------------------------------------------------------------------------------

// Takes the next token of the statement and tests it against the accepted keyword forms
// (exact, case-sensitive; second form optional). A different word gives RES_FAIL.
res ExpectKeyword(StatementText* statement, const char* form, const char* otherForm);

// True when the token's text is exactly the given text.
bool TokenIs(const ScriptToken* token, const char* text);

// The most construct bodies that may lie within one another. Every nested body is one more
// round of ParseBlock, the dispatcher and a construct parser on the stack (and later of the
// emitters, the statistics walk and the destroys), so a body whose blocks nest deeper is refused
// with RES_FAIL before it is re-read: a thread stack of 256 KiB must never run out. Counted on
// the braces of the body, because a for loop re-reads its body at its own depth.
constexpr uint32_t MAX_BLOCK_NESTING = 100;

// Collects the braced block at the statement's cursor and reads it back as child statements at
// bodyDepth. The child list is stored in *childField as soon as it exists, so that the node's
// destroy releases it (and the children made so far) on a later failure.
res ParseBracedBody(StatementText* statement, uint32_t bodyDepth, void** childField);
// The optional second block of if/else and try/catch: nothing when the tokens end after the
// first block; otherwise the next token must be `keyword` and its braced body is read into
// *childField at bodyDepth. Tokens after that block are not examined.
res ParseSecondBlock(StatementText* statement, const char* keyword, uint32_t bodyDepth, void** childField);

// The emission skeleton: a private OutputText and the body text currently held.
struct ConstructEmission {
    OutputText* ot;
    char* bodyText;            // null: bodies are generated into the OutputText's pool
    const EmitHooks* hooks;    // null: the canonical emission
};

// Creates the OutputText. On failure nothing is held.
res EmissionBegin(ConstructEmission* emission);
// The same, with emission hooks for the construct's tokens and bodies.
res EmissionBeginWith(ConstructEmission* emission, const EmitHooks* hooks);
// Writes a token as its simplified result followed by `trailing` spaces.
res EmissionAppendToken(ConstructEmission* emission, ScriptToken* token, uint32_t trailing);
// Writes the text of a child list; the body text held before is freed first.
res EmissionAppendBody(ConstructEmission* emission, void* childList);
// Writes a block on lines of its own: the indentation, `opening`, the children's text, the
// indentation and "}\n". The first failure of an earlier step (r) is passed on untouched.
res EmissionAppendBlock(ConstructEmission* emission, res r, int32_t depth, const char* opening, void* childList);
// Joins the pieces into a buffer from the node's statement pool and sets output / outputLength.
res EmissionFinish(ConstructEmission* emission, ScriptNode* node);
// Releases the body text and the OutputText; returns r unchanged.
res EmissionEnd(ConstructEmission* emission, res r);

// Makes a node of the kind on the statement and fills it with parse; on failure the node is
// destroyed with destroy and nothing of it survives (the caller destroys the statement, and with
// it the node's memory).
res BuildConstructNode(StatementText* statement, uint32_t depth, NodeKind kind, res (*parse)(ScriptNode* node),
                       res (*destroy)(ScriptNode* node), ScriptNode** outNode);

// Destroys a construct node: the token-copy list (may be null), then each child list that is
// not null in the order given, then the node's statement when it is still set. Always RES_OK.
res DestroyConstructNode(ScriptNode* node, void* tokenCopies, void* const* childLists, uint32_t childCount);

// ---------------------------------------------------------------------------------------------
// The five constructs
// ---------------------------------------------------------------------------------------------

res BuildFunctionNode(StatementText* statement, uint32_t depth, ScriptNode** outNode);
res EmitFunctionNode(ScriptNode* node);
res EmitFunctionNodeWith(ScriptNode* node, const EmitHooks* hooks);
res DestroyFunctionNode(ScriptNode* node);

res ParseForNode(ScriptNode* node);
// Cuts the text inside the header's parentheses into tokens copied into the for statement's
// pool, in headerParts.
res SplitForHeader(ScriptNode* node, ScriptToken* header);
res EmitForNode(ScriptNode* node);
res EmitForNodeWith(ScriptNode* node, const EmitHooks* hooks);
res DestroyForNode(ScriptNode* node);

res BuildForeachNode(StatementText* statement, uint32_t depth, ScriptNode** outNode);
res EmitForeachNode(ScriptNode* node);
res EmitForeachNodeWith(ScriptNode* node, const EmitHooks* hooks);
res DestroyForeachNode(ScriptNode* node);

res ParseIfNode(ScriptNode* node);
res EmitIfNode(ScriptNode* node);
res EmitIfNodeWith(ScriptNode* node, const EmitHooks* hooks);
res DestroyIfNode(ScriptNode* node);

res ParseTryNode(ScriptNode* node);
res EmitTryNode(ScriptNode* node);
res EmitTryNodeWith(ScriptNode* node, const EmitHooks* hooks);
res DestroyTryNode(ScriptNode* node);
