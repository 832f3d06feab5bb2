// Plain statements: the canonical line of a statement that is not a construct.
#pragma once

#include "normalizer/statement.h"

// Writes the node's line into output / outputLength and sets its statistic flags.
res EmitPlainStatement(ScriptNode* node);
struct EmitHooks;
// EmitPlainStatement with emission hooks (null: EmitPlainStatement).
res EmitPlainStatementWith(ScriptNode* node, const EmitHooks* hooks);
// Cuts a long parenthesised token into sub-expressions, appended to the expression list and to
// the statement's ownedTokens.
res SplitParenToken(StatementText* statement, void* expressions, ScriptToken* token);
// True for a token the emitter writes first with no blank after it: "$", "&" or "." alone.
bool PlainIsLeadOperator(const ScriptToken* token);
// The number of expressions the emitter cuts a token into (the pieces SplitParenToken makes, in
// the order it appends them), counted without making them; 0 for a token written whole. Fails
// where the cut fails.
res PlainPieceCount(const ScriptToken* token, uint32_t* outCount);
// Releases a plain node with its statement; always RES_OK.
res DestroyPlainStatement(ScriptNode* node);
