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

struct SplitState {
    StatementText* statement;
    void* expressions;
    ScriptToken* token;
    uint32_t cuts;
};

// Makes a new token of the bytes and appends it to the expressions and to ownedTokens.
res Cut(SplitState* state, const char* bytes, uint32_t length) {
    ScriptToken* piece = nullptr;
    res r = CreateToken(state->token->pool, bytes, length, &piece);
    if (r != RES_OK) return r;
    r = ListAppend(state->expressions, piece);
    if (r != RES_OK) return r;
    r = ListAppend(state->statement->ownedTokens, piece);
    if (r != RES_OK) return r;
    state->cuts++;
    return RES_OK;
}

// The walk of SplitParenToken over the work buffer.
res SplitGroup(SplitState* state, char* buffer) {
    const char* text = state->token->text;
    const uint32_t n = StrLen(text);
    uint32_t start = 0;
    while (start < n && text[start] == ' ') start++;
    start++;  // past the opening "("

    uint32_t b = 0;
    uint32_t spaces = 0;
    uint32_t depth = 1;
    bool singleQuote = false;
    bool doubleQuote = false;
    for (uint32_t i = start; i < n; i++) {
        const char c = text[i];
        buffer[b++] = c;
        if (c == ' ') spaces++;
        if (c == '\'') singleQuote = !singleQuote;
        if (c == '"') doubleQuote = !doubleQuote;
        if (singleQuote || doubleQuote) continue;
        if (c == '(') {
            if (b - 1 >= 1 && spaces < b - 1) {
                res r = Cut(state, buffer, b - 1);
                if (r != RES_OK) return r;
            }
            buffer[0] = '(';
            b = 1;
            spaces = 0;
            depth++;
        } else if (c == ')') {
            depth--;
            if (depth > 0) {
                res r = Cut(state, buffer, b);
                if (r != RES_OK) return r;
                b = 0;
                spaces = 0;
                continue;
            }
            // The group is closed; what follows its ")" is not looked at.
            const uint32_t pending = b - 1;
            if (pending == 0) return state->cuts == 0 ? RES_FAIL : RES_OK;
            if (state->cuts >= 2) return spaces < pending ? Cut(state, buffer, pending) : RES_OK;
            return Cut(state, text, n);
        }
    }
    return RES_FAIL;
}

}  // namespace

res SplitParenToken(StatementText* statement, void* expressions, ScriptToken* token) {
    if (statement->ownedTokens == nullptr) {
        void* owned = nullptr;
        res r = ListCreate(&owned);
        if (r != RES_OK) return r;
        statement->ownedTokens = owned;
    }
    const uint32_t n = StrLen(token->text);
    char* buffer = static_cast<char*>(MemAlloc(static_cast<uint64_t>(n) + 1));
    if (buffer == nullptr) return RES_NO_MEMORY;
    SplitState state = {statement, expressions, token, 0};
    res r = SplitGroup(&state, buffer);
    MemFree(buffer);
    return r;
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

res EmitPlainStatementWith(ScriptNode* node, const EmitHooks* hooks) {
    StatementText* st = node->statement;
    OutputText* ot = nullptr;
    res r = OutputTextCreate(&ot);
    if (r != RES_OK) return r;
    void* expressions = nullptr;
    r = ListCreate(&expressions);
    if (r != RES_OK) {
        OutputTextDestroy(ot);
        return r;
    }

    char* line = nullptr;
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
        if (StrLen(token->text) >= SPLIT_MIN_LENGTH && StartsWithParen(token->text)) {
            r = SplitParenToken(st, expressions, token);
        } else {
            r = ListAppend(expressions, token);
        }
    }

    if (r == RES_OK) {
        r = hooks == nullptr ? SimplifyTokenList(expressions, &total)
                             : SimplifyExpressionsWith(hooks, node, expressions, &total);
    }
    if (r == RES_OK) r = ListCount(expressions, &count);
    if (r == RES_OK) {
        node->plain.emittedFlag = 1;
        if (node->variant == PLAIN_SET_COMMAND) node->plain.setEmittedFlag = 1;
        for (uint32_t i = 0; i < count && r == RES_OK && node->simplifiedSeen == 0; i++) {
            void* element = nullptr;
            r = ListGet(expressions, i, &element);
            if (r != RES_OK) break;
            const uint32_t form = static_cast<ScriptToken*>(element)->form;
            if (form == FORM_FORMAT || form == FORM_CONCAT) {
                node->simplifiedSeen = 1;
                node->plain.simplifiedFlag = 1;
                if (node->variant == PLAIN_SET_COMMAND) node->plain.setSimplifiedFlag = 1;
            }
        }
    }
    if (r == RES_OK) {
        line = static_cast<char*>(MemAlloc(static_cast<uint64_t>(total) + 1));
        if (line == nullptr) r = RES_NO_MEMORY;
    }
    if (r == RES_OK) {
        uint32_t offset = 0;
        for (uint32_t i = 0; i < count && r == RES_OK; i++) {
            void* element = nullptr;
            r = ListGet(expressions, i, &element);
            if (r != RES_OK) break;
            const char* result = static_cast<ScriptToken*>(element)->result;
            const uint32_t n = StrLen(result);
            MemCopy(line + offset, result, n);
            offset += n;
            line[offset++] = ' ';
        }
        line[offset] = '\0';
    }
    if (r == RES_OK) r = OutputIndent(ot, static_cast<int32_t>(node->depth));
    if (r == RES_OK && lead != nullptr) r = OutputAppend(ot, lead->text, 0, 0);
    if (r == RES_OK) r = OutputAppend(ot, line, 0, 0);
    if (r == RES_OK) {
        char* output = static_cast<char*>(PoolAlloc(st->pool, ot->length + 1));
        if (output == nullptr) {
            r = RES_NO_MEMORY;
        } else {
            r = OutputJoin(ot, output);
            if (r == RES_OK) {
                node->output = output;
                node->outputLength = ot->length;
            }
        }
    }

    MemFree(line);
    OutputTextDestroy(ot);
    ListDestroy(expressions, 0);
    return r;
}

res DestroyPlainStatement(ScriptNode* node) {
    if (node->statement != nullptr) DestroyStatementText(node->statement);
    return RES_OK;
}
