// Plain statement emission: indentation, an optional lead operator, then every expression in
// its simplified form followed by one space.
#include "normalizer/plain.h"

#include "normalizer/output.h"
#include "normalizer/simplifier.h"

namespace {

constexpr uint32_t SPLIT_MIN_LENGTH = 10;

bool IsLeadOperator(const ScriptToken* token) {
    if (token->size != 2) return false;
    const char c = token->text[0];
    return c == '$' || c == '&' || c == '.';
}

// True when the token's first character other than a space opens a parenthesis.
bool StartsWithParen(const char* text) {
    uint32_t i = 0;
    while (text[i] == ' ') i++;
    return text[i] == '(';
}

// Without hooks, a statement of at most this many expressions keeps them in an array on the
// stack instead of a host list.
constexpr uint32_t INLINE_EXPRESSIONS = 64;

// The expressions of one emission: the tokens in an inline array (with the lengths of their
// results once simplified), or a host list once hooks need one or the array is full.
struct Expressions {
    ScriptToken* inlined[INLINE_EXPRESSIONS];
    uint32_t lengths[INLINE_EXPRESSIONS];
    uint32_t count;
    void* list;      // null while the array is used
    bool ownsList;   // the list was made here and is destroyed with the emission
};

void InitExpressions(Expressions* e, void* list) {
    e->count = 0;
    e->list = list;
    e->ownsList = false;
}

// Moves the inline expressions to a new host list.
res UseList(Expressions* e) {
    void* list = nullptr;
    res r = ListCreate(&list);
    if (r != RES_OK) return r;
    e->list = list;
    e->ownsList = true;
    for (uint32_t i = 0; i < e->count && r == RES_OK; i++) r = ListAppend(list, e->inlined[i]);
    return r;
}

res AddExpression(Expressions* e, ScriptToken* token) {
    if (e->list == nullptr && e->count < INLINE_EXPRESSIONS) {
        e->inlined[e->count++] = token;
        return RES_OK;
    }
    if (e->list == nullptr) {
        res r = UseList(e);
        if (r != RES_OK) return r;
    }
    return ListAppend(e->list, token);
}

res ExpressionAt(const Expressions* e, uint32_t index, ScriptToken** out) {
    if (e->list == nullptr) {
        *out = e->inlined[index];
        return RES_OK;
    }
    void* element = nullptr;
    res r = ListGet(e->list, index, &element);
    if (r == RES_OK) *out = static_cast<ScriptToken*>(element);
    return r;
}

struct SplitState {
    StatementText* statement;
    Expressions* expressions;
    ScriptToken* token;
    uint32_t cuts;
};

// Makes a new token of the bytes and appends it to the expressions and to ownedTokens.
res Cut(SplitState* state, const char* bytes, uint32_t length) {
    ScriptToken* piece = nullptr;
    res r = CreateToken(state->token->pool, bytes, length, &piece);
    if (r != RES_OK) return r;
    r = AddExpression(state->expressions, piece);
    if (r != RES_OK) return r;
    return ListAppend(state->statement->ownedTokens, piece);
}

// The walk of SplitParenToken over the n characters of text. The characters collected since the
// last cut are always a run of the text (a "(" restarts the run at itself, a cut ")" ends it), so
// the run is cut straight from the text: the characters from runStart up to i. Only whether the
// run holds a character other than a space before i matters, so that is all that is kept; inside
// quotes only a quote character changes anything, and every quote character is such a character.
// cut(bytes, length) makes one piece; *cuts counts them.
template <typename CutFn>
res SplitGroup(const char* text, uint32_t n, uint32_t* cuts, CutFn cut) {
    uint32_t start = 0;
    while (start < n && text[start] == ' ') start++;
    start++;  // past the opening "("

    auto take = [&](const char* bytes, uint32_t length) {
        res r = cut(bytes, length);
        if (r == RES_OK) (*cuts)++;
        return r;
    };
    uint32_t runStart = start;
    bool nonSpace = false;  // the run before i holds a character other than a space
    uint32_t depth = 1;
    bool singleQuote = false;
    bool doubleQuote = false;
    for (uint32_t i = start; i < n; i++) {
        const char c = text[i];
        if (singleQuote || doubleQuote) {
            // Up to the next quote character; the characters before it change nothing.
            while (i < n && text[i] != '\'' && text[i] != '"') i++;
            if (i >= n) break;
            if (text[i] == '\'') singleQuote = !singleQuote;
            else doubleQuote = !doubleQuote;
            continue;
        }
        switch (c) {
        case ' ':
            break;
        case '\'':
            singleQuote = true;
            nonSpace = true;
            break;
        case '"':
            doubleQuote = true;
            nonSpace = true;
            break;
        case '(':
            if (i > runStart && nonSpace) {
                res r = take(text + runStart, i - runStart);
                if (r != RES_OK) return r;
            }
            runStart = i;
            nonSpace = true;
            depth++;
            break;
        case ')': {
            depth--;
            if (depth > 0) {
                res r = take(text + runStart, i + 1 - runStart);
                if (r != RES_OK) return r;
                runStart = i + 1;
                nonSpace = false;
                break;
            }
            // The group is closed; what follows its ")" is not looked at.
            const uint32_t pending = i - runStart;
            if (pending == 0) return *cuts == 0 ? RES_FAIL : RES_OK;
            if (*cuts >= 2) return nonSpace ? take(text + runStart, pending) : RES_OK;
            return take(text, n);
        }
        default:
            nonSpace = true;
            break;
        }
    }
    return RES_FAIL;
}

res SplitInto(StatementText* statement, Expressions* expressions, ScriptToken* token, uint32_t n) {
    if (statement->ownedTokens == nullptr) {
        void* owned = nullptr;
        res r = ListCreate(&owned);
        if (r != RES_OK) return r;
        statement->ownedTokens = owned;
    }
    SplitState state = {statement, expressions, token, 0};
    return SplitGroup(token->text, n, &state.cuts,
                      [&](const char* bytes, uint32_t length) { return Cut(&state, bytes, length); });
}

}  // namespace

res SplitParenToken(StatementText* statement, void* expressions, ScriptToken* token) {
    Expressions list;
    InitExpressions(&list, expressions);
    return SplitInto(statement, &list, token, StrLen(token->text));
}

namespace {

// SimplifyTokenList through the hooks: each token simplified by the hook, then the expression
// hook, then the total of the remaining results.
res SimplifyExpressionsWith(const EmitHooks* hooks, ScriptNode* node, void* expressions, uint32_t* outTotal) {
    uint32_t count = 0;
    res r = ListCount(expressions, &count);
    for (uint32_t i = 0; i < count && r == RES_OK && hooks->simplify != nullptr; i++) {
        void* element = nullptr;
        r = ListGet(expressions, i, &element);
        if (r == RES_OK) r = hooks->simplify(hooks, static_cast<ScriptToken*>(element));
    }
    if (r == RES_OK && hooks->simplify == nullptr) r = SimplifyTokenList(expressions, outTotal);
    if (r == RES_OK && hooks->expressions != nullptr) r = hooks->expressions(hooks, node, expressions);
    if (r == RES_OK) r = ListCount(expressions, &count);
    uint32_t total = 0;
    for (uint32_t i = 0; i < count && r == RES_OK; i++) {
        void* element = nullptr;
        r = ListGet(expressions, i, &element);
        if (r != RES_OK) break;
        const char* result = static_cast<ScriptToken*>(element)->result;
        if (result == nullptr) {
            r = RES_FAIL;
            break;
        }
        total += StrLen(result) + 1;
    }
    if (r == RES_OK) *outTotal = total;
    return r;
}

}  // namespace

res EmitPlainStatement(ScriptNode* node) { return EmitPlainStatementWith(node, nullptr); }

namespace {

// True when the token is at least SPLIT_MIN_LENGTH characters long and its first character
// other than a space opens a parenthesis; *outLength then receives its length.
bool NeedsSplit(const ScriptToken* token, uint32_t* outLength) {
    if (!StartsWithParen(token->text)) return false;
    for (uint32_t i = 0; i < SPLIT_MIN_LENGTH; i++) {
        if (token->text[i] == '\0') return false;
    }
    *outLength = StrLen(token->text);
    return true;
}

// SimplifyTokenList over the inline array: every token simplified in order, the total of the
// results with one separator each.
res SimplifyInline(Expressions* e, uint32_t* outTotal) {
    uint32_t total = 0;
    for (uint32_t i = 0; i < e->count; i++) {
        ScriptToken* token = e->inlined[i];
        res r = SimplifyTokenMeasured(token, &e->lengths[i]);
        if (r != RES_OK) return r;
        total += e->lengths[i] + 1;
    }
    *outTotal = total;
    return RES_OK;
}

}  // namespace

// The line is written straight into the statement's pool: the indentation, the lead operator and
// the results, each followed by one space; that is exactly the text the pieces of an OutputText
// (indentation, lead operator, joined results) would give when joined.
res EmitPlainStatementWith(ScriptNode* node, const EmitHooks* hooks) {
    StatementText* st = node->statement;
    Expressions expressions;
    InitExpressions(&expressions, nullptr);
    res r = RES_OK;
    if (hooks != nullptr) r = UseList(&expressions);
    if (r != RES_OK) return r;

    ScriptToken* lead = nullptr;
    uint32_t total = 0;
    uint32_t count = 0;

    if (st->cursor >= st->tokenCount) r = RES_UNEXPECTED_END;
    if (r == RES_OK) {
        void* element = nullptr;
        r = ListGet(st->tokens, st->cursor, &element);
        if (r == RES_OK && IsLeadOperator(static_cast<ScriptToken*>(element))) {
            lead = static_cast<ScriptToken*>(element);
            st->cursor++;
        }
    }
    while (r == RES_OK && st->cursor < st->tokenCount) {
        void* element = nullptr;
        res got = ListGet(st->tokens, st->cursor, &element);
        if (got == RES_UNEXPECTED_END) break;
        if (got != RES_OK) {
            r = got;
            break;
        }
        st->cursor++;
        ScriptToken* token = static_cast<ScriptToken*>(element);
        uint32_t length = 0;
        r = NeedsSplit(token, &length) ? SplitInto(st, &expressions, token, length) : AddExpression(&expressions, token);
    }

    // The inline array knows the length of every result; a list is measured again below.
    const bool inlined = expressions.list == nullptr;
    if (r == RES_OK) {
        if (hooks != nullptr) {
            r = SimplifyExpressionsWith(hooks, node, expressions.list, &total);
        } else if (!inlined) {
            r = SimplifyTokenList(expressions.list, &total);
        } else {
            r = SimplifyInline(&expressions, &total);
        }
    }
    if (r == RES_OK) {
        if (!inlined)
            r = ListCount(expressions.list, &count);
        else
            count = expressions.count;
    }
    if (r == RES_OK) {
        node->plain.emittedFlag = 1;
        if (node->variant == PLAIN_SET_COMMAND) node->plain.setEmittedFlag = 1;
        for (uint32_t i = 0; i < count && r == RES_OK && node->simplifiedSeen == 0; i++) {
            ScriptToken* token = nullptr;
            r = ExpressionAt(&expressions, i, &token);
            if (r != RES_OK) break;
            if (token->form == FORM_FORMAT || token->form == FORM_CONCAT) {
                node->simplifiedSeen = 1;
                node->plain.simplifiedFlag = 1;
                if (node->variant == PLAIN_SET_COMMAND) node->plain.setSimplifiedFlag = 1;
            }
        }
    }
    if (r == RES_OK) {
        const int32_t depth = static_cast<int32_t>(node->depth);
        const uint64_t indent = depth > 0 ? 4 * static_cast<uint64_t>(depth) : 0;
        const uint64_t leadLength = lead != nullptr ? StrLen(lead->text) : 0;
        const uint64_t length = indent + leadLength + total;
        char* output = length < UINT32_MAX ? static_cast<char*>(PoolAlloc(st->pool, static_cast<uint32_t>(length) + 1))
                                           : nullptr;
        if (output == nullptr) r = RES_NO_MEMORY;
        if (r == RES_OK) {
            MemSet(output, ' ', indent);
            uint64_t offset = indent;
            MemCopy(output + offset, lead != nullptr ? lead->text : "", leadLength);
            offset += leadLength;
            for (uint32_t i = 0; i < count && r == RES_OK; i++) {
                ScriptToken* token = nullptr;
                r = ExpressionAt(&expressions, i, &token);
                if (r != RES_OK) break;
                const uint32_t n = inlined ? expressions.lengths[i] : StrLen(token->result);
                MemCopy(output + offset, token->result, n);
                offset += n;
                output[offset++] = ' ';
            }
            if (r == RES_OK) {
                output[offset] = '\0';
                node->output = output;
                node->outputLength = static_cast<uint32_t>(length);
            }
        }
    }

    if (expressions.ownsList) ListDestroy(expressions.list, 0);
    return r;
}

bool PlainIsLeadOperator(const ScriptToken* token) { return IsLeadOperator(token); }

res PlainPieceCount(const ScriptToken* token, uint32_t* outCount) {
    *outCount = 0;
    uint32_t length = 0;
    if (!NeedsSplit(token, &length)) return RES_OK;
    return SplitGroup(token->text, length, outCount, [](const char*, uint32_t) { return RES_OK; });
}

res DestroyPlainStatement(ScriptNode* node) {
    if (node->statement != nullptr) DestroyStatementText(node->statement);
    return RES_OK;
}
