// What the files of the script functions share: the statements a body is read into, a
// definition's parameters and body, the reader of a definition's text, and the helpers they
// read text with.
//
//   deep_functions.cpp             the table of definitions, parameters, bodies, command words
//   deep_functions_statements.cpp  a body's text made code only and read into statements
//   deep_functions_calls.cpp       the interpreter that evaluates a call
#pragma once

#include "normalizer/deep_chains.h"
#include "normalizer/deep_functions.h"
#include "normalizer/text.h"

namespace functions {

constexpr uint32_t FAIL = UINT32_MAX;
constexpr uint32_t MAX_PARAMETERS = 32;
constexpr uint32_t MAX_COMMANDS = 32;      // distinct command words of one body

// A byte that goes on with a word after a keyword: a name byte or "-" ("else-x" is no "else").
inline bool IsKeywordChar(char c) { return IsNameByte(c) || c == '-'; }

// The keyword word (lower-case) at s[i], not followed by a character of a longer word.
inline bool KeywordAt(const char* s, uint32_t i, uint32_t n, const char* word) {
    uint32_t k = 0;
    for (; word[k] != '\0'; k++) {
        if (i + k >= n || LowerAscii(s[i + k]) != word[k]) return false;
    }
    return i + k >= n || !IsKeywordChar(s[i + k]);
}

// ---- statements (deep_functions_statements.cpp) ------------------------------------------------

struct Span {
    uint32_t start;
    uint32_t length;
};

enum StatementKind : uint32_t {
    ST_EXPRESSION,   // op 1: it begins with a command word
    ST_ASSIGN,       // name op= text; type: a type constraint; name "null" discards
    ST_STEP,         // name++ (op '+') or name-- (op '-')
    ST_RETURN,       // text: the value, may be empty
    ST_IF,           // text: condition (op 1: an else clause), body, other: the next clause
    ST_WHILE,
    ST_DO_WHILE,
    ST_DO_UNTIL,
    ST_FOR,          // init, text: condition (may be empty), step, body
    ST_FOREACH,      // name in text, body
    ST_BREAK,
    ST_CONTINUE,
    ST_TRY,          // body, other: the finally block (may be null)
};

struct Statement {
    Statement* next;
    uint32_t kind;
    uint32_t op;
    Span text;
    Span name;
    const char* type;   // ST_ASSIGN: the constraint (lower-case, without "system."), or null
    Statement* body;
    Statement* other;
    Statement* init;
    Statement* step;
};

struct Reader {
    DeepRequest* request;
    const char* s;
    uint32_t pos;
    uint32_t end;
    uint32_t depth;
};

inline void SkipSpace(Reader* r, bool lines) {
    while (r->pos < r->end && (IsLineSpace(r->s[r->pos]) || (lines && r->s[r->pos] == '\n'))) r->pos++;
}
inline bool WordAt(const Reader* r, const char* word) { return KeywordAt(r->s, r->pos, r->end, word); }

// True where a string (quoted or a here-string) starts at s[i].
inline bool StringStarts(const char* s, uint32_t i, uint32_t n) {
    return s[i] == '\'' || s[i] == '"' || (s[i] == '@' && i + 1 < n && (s[i + 1] == '\'' || s[i + 1] == '"'));
}
// The index after the string or the group that opens at s[i], FAIL when it does not close.
uint32_t SkipNested(const char* s, uint32_t i, uint32_t n);
// Makes a definition's text code only, in place; false when a string is not closed.
bool CleanText(char* s, uint32_t* length);
// The type a parameter or a variable may be constrained to, as written in s[0..n), or null.
const char* KnownType(const char* s, uint32_t n);
Span Trimmed(const char* s, uint32_t a, uint32_t b);
Statement* NewStatement(Reader* r, uint32_t kind);
// "$name" at s[i] (a plain name, "local:" allowed): its span; false otherwise.
bool VariableAt(const char* s, uint32_t i, uint32_t b, Span* name, uint32_t* after, bool* scoped);
bool ParseBlock(Reader* r, Statement** out);
bool ParseParens(Reader* r, Span* inside);
// The statements from pos to end; pos is FAIL afterwards when one cannot be read.
Statement* ParseStatements(Reader* r);

// ---- definitions (deep_functions.cpp) ----------------------------------------------------------

enum ParameterFlag : uint32_t { PARAM_PIPELINE = 1, PARAM_SWITCH = 2, PARAM_MANDATORY = 4 };

struct Parameter {
    Span name;
    Span defaultValue;   // length 0: none
    const char* type;    // null: none
    uint32_t flags;
    int32_t position;    // -1: none given
};

struct FunctionBody {
    Parameter* parameters;
    uint32_t parameterCount;
    uint32_t advanced;       // [CmdletBinding()] or a [Parameter()]: no $args, common parameters
    uint32_t positions;      // a Position= was given: only those parameters are positional
    uint32_t usesInput;      // $input appears in the body
    Statement* begin;
    Statement* process;      // a filter's body, or a process block
    Statement* end;          // a plain body, or an end block
    Span commands[MAX_COMMANDS];   // command words the evaluator does not model: script functions?
    uint32_t commandCount;
};

// A definition is looked at in two steps, each once: its text made code only and its command
// words collected (FN_SCANNED); then, once those all name script functions, its parameters and
// statements read (FN_READ).
enum FunctionState : uint32_t { FN_UNREAD, FN_SCANNED, FN_READ, FN_UNKNOWN };

// Reads the parameters, the body and nothing after it, once; null when they cannot be read.
FunctionBody* ReadFunction(DeepRequest* request, DeepFunction* f);

}  // namespace functions

struct DeepFunction {
    DeepFunction* next;   // in the same slot
    char* name;           // lower-case, without a scope prefix
    uint32_t nameLength;
    uint32_t hash;
    uint32_t state;
    uint32_t filter;
    const char* source;   // the definition from its keyword, as written
    char* text;           // its copy made code only, once scanned
    uint32_t textLength;
    uint32_t headerStart; // after the name
    functions::FunctionBody* body;   // its command words once scanned, the rest once read
    uint64_t checkedAt;   // the definitions count when its command words were last looked up
    uint32_t pure;        // 1: they all named script functions then
};
