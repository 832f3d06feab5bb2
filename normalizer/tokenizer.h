// One statement's text cut into tokens, with a cursor for the construct parsers.
#pragma once

#include "module/module.h"

constexpr uint32_t FORM_PLAIN = 0;
constexpr uint32_t FORM_FORMAT = 1;
constexpr uint32_t FORM_CONCAT = 2;

// Working buffers of the normalizer hold at most TEXT_BUFFER_SIZE - 1 characters.
constexpr uint32_t TEXT_BUFFER_SIZE = 1024;

// A token: pool memory of its statement, never freed alone.
struct ScriptToken {
    char* text;       // NUL-terminated copy in pool
    uint32_t size;    // length of text plus one
    uint32_t reading; // what the text does to the block reader's counts (reader.cpp); 0: not yet read
    char* result;     // text written for the token; null until simplified
    uint32_t form;    // FORM_*
    void* pieces;     // host list of piece strings, or null
    void* pool;       // pool of text, result and pieces
};

// One statement: a MemAlloc record owning a pool and its token lists.
struct StatementText {
    const char* text;       // not owned, not NUL-terminated; read while tokenizing
    uint32_t textLength;
    void* pool;             // block size 4096; tokens, node and output
    void* tokens;           // host list of ScriptToken*
    void* ownedTokens;      // second token list, null until plain emission needs it
    uint32_t cursor;        // next token a parser takes
    uint32_t tokenCount;
};

res CreateStatementText(const char* text, uint32_t length, StatementText** out);
res TokenizeStatement(StatementText* st);
// A StatementText over text that is the tokens [first, end) of a tokenized statement joined by
// blanks: tokenizing it would give exactly those tokens again, so its token list takes the same
// token records. They stay owned by the statement they were cut from, which outlives this one
// (a construct destroys its children before its own statement); their pieces lists are released
// by whichever statement releases them first.
res ShareStatementTokens(const char* text, uint32_t length, void* tokens, uint32_t first, uint32_t end,
                         StatementText** out);

// How a statement is tokenized. All off is the behaviour above. tolerant: no bound on a token's
// length, parentheses nested up to TOLERANT_PAREN_DEPTH, an apostrophe inside a double-quoted
// string (and a double quote inside a single-quoted one) is an ordinary character, here-strings
// (@' .. '@, @" .. "@) and ${...} are kept whole and verbatim.
struct TokenizerOptions {
    uint32_t tolerant;
};
constexpr int32_t TOLERANT_PAREN_DEPTH = 1000;
// The same as CreateStatementText / TokenizeStatement with options (null: all off).
res CreateStatementTextWith(const char* text, uint32_t length, const TokenizerOptions* options, StatementText** out);
res TokenizeStatementWith(StatementText* st, const TokenizerOptions* options);
res CreateToken(void* pool, const char* bytes, uint32_t length, ScriptToken** out);
res NextToken(StatementText* st, ScriptToken** out);
res PeekToken(StatementText* st, ScriptToken** out);
res CollectBlock(StatementText* st, void* list);
res ReleaseTokenPieces(void* list);
void DestroyStatementText(StatementText* st);
