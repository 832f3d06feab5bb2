// The statement tree: one ScriptNode per statement, its kind and plain variant, the dispatcher
// that builds a node from a statement's text, and the table of per-kind operations.
#pragma once

#include "normalizer/tokenizer.h"

using NodeKind = uint32_t;
constexpr NodeKind NODE_PLAIN = 0;
constexpr NodeKind NODE_FOR = 1;
constexpr NodeKind NODE_FOREACH = 2;
constexpr NodeKind NODE_IF = 3;
constexpr NodeKind NODE_TRY = 4;
constexpr NodeKind NODE_FUNCTION = 7;

using PlainVariant = uint32_t;
constexpr PlainVariant PLAIN_GENERAL = 0;
constexpr PlainVariant PLAIN_SET_COMMAND = 1;
constexpr PlainVariant PLAIN_SET_ITEM = 2;
constexpr PlainVariant PLAIN_INVOCATION = 3;
constexpr PlainVariant PLAIN_ASSIGNMENT = 4;

// Statistic flags of a plain statement, set by its emitter.
struct PlainFields {
    uint32_t emittedFlag;
    uint32_t simplifiedFlag;
    uint32_t setEmittedFlag;
    uint32_t setSimplifiedFlag;
};

// Construct fields. Tokens are the node's own statement's; child lists are host lists of
// ScriptNode pointers owned by the node, null until their body has been collected.
struct FunctionFields {
    ScriptToken* name;
    void* children;
};
struct ForFields {
    void* headerParts;   // host list of ScriptToken copies in the statement's pool
    void* children;
};
struct ForeachFields {
    ScriptToken* header;
    void* children;
};
struct IfFields {
    ScriptToken* condition;
    void* thenChildren;
    void* elseChildren;
};
struct TryFields {
    void* tryChildren;
    void* catchChildren;
};

// One statement of the tree, allocated zero-filled from its own statement's pool, so that
// destroying the statement releases the node and its output too.
struct ScriptNode {
    NodeKind kind;
    PlainVariant variant;      // NODE_PLAIN only
    uint32_t simplifiedSeen;   // NODE_PLAIN only: latch of the first simplified expression
    uint32_t sourceStart;      // a top-level node of ParseScript: where its statement's bytes
                               // begin in the script text (0 for the others); in padding
    StatementText* statement;  // owned
    union {
        PlainFields plain;
        FunctionFields function;
        ForFields forLoop;
        ForeachFields foreachLoop;
        IfFields ifElse;
        TryFields tryCatch;
    };
    uint32_t depth;
    uint32_t sourceEnd;        // a top-level node of ParseScript: where reading stopped after it
    char* output;              // NUL-terminated, in the statement's pool; null until emitted
    uint32_t outputLength;
};

// Operations of one node kind. The dispatcher uses parse when the kind's node is made by the
// dispatcher (for, if, try) and build when the kind makes its own node (foreach, function);
// a kind with neither cannot be parsed yet and fails with RES_FAIL.
struct NodeKindOps {
    res (*parse)(ScriptNode* node);
    res (*build)(StatementText* statement, uint32_t depth, ScriptNode** outNode);
    res (*emit)(ScriptNode* node);
    res (*destroy)(ScriptNode* node);
};

// The operations of a kind, or null for a kind outside the table (5, 6, above 7).
const NodeKindOps* FindNodeKindOps(NodeKind kind);

// Tokenizes and classifies one statement and builds its node. On failure *outNode is untouched
// and nothing of the statement survives.
res BuildStatementNode(const char* text, uint32_t length, uint32_t depth, ScriptNode** outNode);
// The same for a statement whose text is tokenizer output joined by blanks (a statement of a
// construct's body): its tokens are tokens[first..end) of that list, shared, not made again.
res BuildStatementNodeFromTokens(const char* text, uint32_t length, void* tokens, uint32_t first, uint32_t end,
                                 uint32_t depth, ScriptNode** outNode);
// Classifies a tokenized statement by its first two tokens.
res ClassifyStatement(StatementText* statement, NodeKind* outKind, PlainVariant* outVariant);
// Allocates a zero-filled node from the statement's pool with kind, statement and depth set.
res CreateStatementNode(StatementText* statement, NodeKind kind, uint32_t depth, ScriptNode** outNode);
// Destroys every node of a host list of nodes by kind; the list itself stays.
res DestroyNodeList(void* list);
