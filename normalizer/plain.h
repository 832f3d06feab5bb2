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
// Releases a plain node with its statement; always RES_OK.
res DestroyPlainStatement(ScriptNode* node);
