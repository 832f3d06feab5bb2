// Rule B of the deep normalizer: spans of a plain statement's tokens that evaluate to a string
// become one expression with that value. The tokens are read once into a view (texts, lengths
// and their places in the joined text), each candidate start is first tested on the view alone,
// and the joined text is built once per list, only when a start may cover more than itself.
#include "normalizer/deep_constants.h"
#include "normalizer/deep_functions.h"
#include "normalizer/deep_internal.h"
#include "normalizer/evaluator.h"
#include "normalizer/growing_text.h"
#include "normalizer/text.h"

// What a text of literals only gave rule B's evaluation; its text follows the record.
struct DeepLiteralSpan {
    uint64_t steps;      // taken from the request's budgets
    uint64_t bytes;
    EvalValue* value;
    uint32_t length;     // of the text
    uint32_t consumed;
    uint32_t ops;
    uint32_t reserved;
};
static_assert(sizeof(DeepLiteralSpan) == 40);

void DeepForgetLiteralSpan(DeepLevel* level) {
    if (level->literalSpan == nullptr) return;
    MemFree(level->literalSpan);
    level->literalSpan = nullptr;
}

namespace {

constexpr uint32_t FORM_EVAL = 3;
// Texts shorter than this are evaluated again: what their values hold is small next to the copy.
constexpr uint32_t DEEP_LITERAL_SPAN_LEAST = 256;

// After "=", "+=", "-=", "|", ";", "{", "}", "return" or "throw" (told by the first byte, as this
// runs for every token).
bool IsExpressionPosition(const char* previous) {
    switch (previous[0]) {
    case '=': case '|': case ';': case '{': case '}':
        return previous[1] == '\0';
    case '+': case '-':
        return previous[1] == '=' && previous[2] == '\0';
    case 'r':
        return TextIs(previous, "return");
    case 't':
        return TextIs(previous, "throw");
    default:
        return false;
    }
}

// A variable whose value the evaluator knows, so that an expression may begin with it (the one
// place that decides it for every kind of start): a binding, or one of the host's constants.
// text follows the "$" and holds available bytes; length counts its leading name bytes.
bool KnownVariable(DeepLevel* level, const char* text, uint32_t length, uint32_t available) {
    return (length > 0 && FindBinding(level->request, text, length) != nullptr) || DeepConstantReference(text, available);
}

// next: the following token's text, or null. The tokenizer cuts before every "(", so "@(" and
// "$(" arrive as "@" or "$" followed by a token that begins with "(".
bool StartsSpan(DeepLevel* level, const char* text, uint32_t length, const char* next) {
    uint32_t i = 0;
    while (text[i] == ' ') i++;
    const char* t = text + i;
    const uint32_t n = length - i;
    const char c = t[0];
    if (c == '\'' || c == '"' || c == '(' || c == '[') return true;
    if ((c == '@' || c == '$') && t[1] == '(') return true;
    if (c == '@' && (t[1] == '\'' || t[1] == '"')) return true;   // a here-string is a quoted literal
    if ((c == '@' || c == '$') && t[1] == '\0' && next != nullptr && next[0] == '(') return true;
    if (c == '-') return (n >= 5 && (t[1] == 'j' || t[1] == 'J')) || (n >= 6 && (t[1] == 's' || t[1] == 'S'));
    if (c == '$') {
        uint32_t k = 1;
        while (t[k] != '\0' && IsLowerNameByte(t[k])) k++;
        if (k > 1 && FindBinding(level->request, t + 1, k - 1) != nullptr) return true;
        // A constant starts an expression, never the target of an assignment.
        return (next == nullptr || next[0] != '=') && DeepConstantReference(t + 1, n - 1);
    }
    // A call of a function the script defines; a split group's first piece may hold more words.
    if (level->request->calls == nullptr) return false;
    uint32_t w = 0;
    while (w < n && t[w] != '\0' && t[w] != ' ') w++;
    return DeepFindFunction(level->request, t, w) != nullptr;
}

// The operator words after which the evaluator reads on (a parameter name such as -Name ends
// what it reads).
bool IsOperatorWord(const char* word, uint32_t n) {
    static const char* const kWords[] = {"join", "split", "csplit", "isplit", "replace", "creplace", "ireplace",
                                         "as", "f", "bxor", "band", "bor", "bnot", "shl", "shr"};
    for (const char* w : kWords) {
        if (WordIsFolded(word, n, w)) return true;
    }
    return false;
}

// True when a token of this text, standing after a complete value, may be read by the evaluator
// as going on with it: an operator, a member, an index, a range, a comma, a pipe or "::".
bool MayContinue(const char* text, uint32_t length) {
    uint32_t i = 0;
    while (i < length && text[i] == ' ') i++;
    if (i >= length) return true;   // unknown: let the evaluator decide
    const char c = text[i];
    if (c == '+' || c == '*' || c == '/' || c == '%' || c == ',' || c == '.' || c == '[' || c == '|' || c == ':') {
        return true;
    }
    if (c != '-') return false;
    const char* word = text + i + 1;
    uint32_t n = 0;
    while (i + 1 + n < length && IsNameByte(word[n])) n++;
    if (n == 0) return true;   // "-", "-5", "-(" ...
    if (IsDigit(word[0])) return true;
    return IsOperatorWord(word, n);
}

// True when the token is a complete value that the evaluator cannot read past by itself: a
// quoted literal or a parenthesised group, or a bare variable, ending with its closing quote,
// parenthesis or name.
bool IsClosedValue(const char* text, uint32_t length) {
    uint32_t i = 0;
    while (i < length && text[i] == ' ') i++;
    if (i >= length) return false;
    const char first = text[i];
    const char last = text[length - 1];
    if (first == '\'' || first == '"') return (last == '\'' || last == '"') && length - i >= 2;
    if (first == '(') return last == ')';
    if (first == '$') {
        for (uint32_t k = i + 1; k < length; k++) {
            if (!IsNameByte(text[k])) return false;
        }
        return length - i >= 2;
    }
    return false;
}

}  // namespace

bool DeepIsBareToken(const char* text, uint32_t length) {
    if (length < 2) return true;
    const char c = text[0];
    if (c == '$' || c == '-') {
        // A variable ($name, $scope:name) or a parameter name: read without any operation.
        for (uint32_t i = 1; i < length; i++) {
            if (!IsNameByte(text[i]) && !(c == '$' && text[i] == ':')) return false;
        }
        return true;
    }
    if (c == '\'') {
        // A single-quoted literal whose closing quote ends the token.
        return SingleQuotedEnd(text, length, 0) == length;
    }
    if (c == '"') {
        // A double-quoted literal with nothing to interpolate, its closing quote ending the token.
        for (uint32_t i = 1; i < length; i++) {
            if (text[i] == '$' || text[i] == '`') return false;
            if (text[i] != '"') continue;
            if (i + 1 < length && text[i + 1] == '"') {
                i++;
                continue;
            }
            return i + 1 == length;
        }
        return false;
    }
    return false;
}

res TokenViewGather(TokenView* view, void* list, uint32_t count) {
    if (const res r = TokenViewReserve(view, count); r != RES_OK) return r;
    for (uint32_t i = 0; i < count; i++) {
        void* element = nullptr;
        const res r = ListGet(list, i, &element);
        if (r != RES_OK) {
            TokenViewRelease(view);
            return r;
        }
        view->tokens[i] = static_cast<ScriptToken*>(element);
    }
    view->count = count;
    return RES_OK;
}

res TokenViewReserve(TokenView* view, uint32_t capacity) {
    view->count = 0;
    view->joined = nullptr;
    view->joinedLength = 0;
    view->tokens = view->inlineTokens;
    view->begins = view->inlineBegins;
    if (capacity > TOKEN_VIEW_INLINE) {
        view->tokens = static_cast<ScriptToken**>(MemAlloc(static_cast<uint64_t>(capacity) * sizeof(ScriptToken*)));
        view->begins = static_cast<uint32_t*>(MemAlloc((static_cast<uint64_t>(capacity) + 1) * sizeof(uint32_t)));
        if (view->tokens == nullptr || view->begins == nullptr) {
            TokenViewRelease(view);
            return RES_NO_MEMORY;
        }
    }
    return RES_OK;
}

namespace {

// Copies n <= 32 bytes in a few word moves: the first and the last word of the run, which may
// overlap.
inline void CopyShort(char* to, const char* from, uint32_t n) {
    if (n >= 8) {
        for (uint32_t k = 0; k + 8 < n; k += 8) __builtin_memcpy(to + k, from + k, 8);
        __builtin_memcpy(to + n - 8, from + n - 8, 8);
    } else if (n >= 4) {
        __builtin_memcpy(to, from, 4);
        __builtin_memcpy(to + n - 4, from + n - 4, 4);
    } else {
        for (uint32_t k = 0; k < n; k++) to[k] = from[k];
    }
}

}  // namespace

res TokenViewJoin(TokenView* view) {
    if (view->joined != nullptr) return RES_OK;
    uint64_t size = 1;
    for (uint32_t i = 0; i < view->count; i++) size += TokenLength(view->tokens[i]) + 1;
    if (size > UINT32_MAX / 2) return RES_TOO_LONG;
    char* joined = static_cast<char*>(MemAlloc(size));
    if (joined == nullptr) return RES_NO_MEMORY;
    uint32_t n = 0;
    for (uint32_t i = 0; i < view->count; i++) {
        if (i > 0) joined[n++] = ' ';
        view->begins[i] = n;
        const uint32_t length = TokenLength(view->tokens[i]);
        const char* text = view->tokens[i]->text;
        if (length <= 32) {
            CopyShort(joined + n, text, length);   // most tokens are short
        } else {
            MemCopy(joined + n, text, length);
        }
        n += length;
    }
    joined[n] = '\0';
    view->begins[view->count] = n + 1;   // where a token after the last would begin
    view->joined = joined;
    view->joinedLength = n;
    return RES_OK;
}

void TokenViewRelease(TokenView* view) {
    if (view->tokens != view->inlineTokens) MemFree(view->tokens);
    if (view->begins != view->inlineBegins) MemFree(view->begins);
    MemFree(view->joined);
    view->tokens = view->inlineTokens;
    view->begins = view->inlineBegins;
    view->joined = nullptr;
    view->count = 0;
}

// Drops entries [at, at + n) of the view; the joined text is left as it is (the begins of the
// entries after them still point into it).
void TokenViewDrop(TokenView* view, uint32_t at, uint32_t n) {
    const uint32_t after = view->count - at - n;
    MemMove(view->tokens + at, view->tokens + at + n, static_cast<uint64_t>(after) * sizeof(ScriptToken*));
    if (view->joined != nullptr) {
        MemMove(view->begins + at, view->begins + at + n, (static_cast<uint64_t>(after) + 1) * sizeof(uint32_t));
    }
    view->count -= n;
}

char* DeepNarrowValue(void* pool, const uint16_t* chars, uint32_t length) {
    char* out = static_cast<char*>(PoolAlloc(pool, length + 1));
    if (out == nullptr) return nullptr;
    uint32_t n = 0;
    for (uint32_t i = 0; i < length; i++) {
        const char c = static_cast<char>(chars[i] & 0xFF);
        if (c == '\0' || c == '\r') continue;
        out[n++] = c == '\n' ? ' ' : c;
    }
    out[n] = '\0';
    return out;
}

char* DeepWrittenValue(DeepRequest* request, void* pool, const EvalValue* value, uint32_t ops) {
    if (ops == 0 || value->kind != EVAL_STRING || value->length == 0) return nullptr;
    char* text = DeepNarrowValue(pool, value->chars, value->length);
    if (text == nullptr) {
        DeepNoteFailure(request, RES_NO_MEMORY);
        return nullptr;
    }
    // An empty value would take an operator out of the text (write-host -join'').
    return text[0] != '\0' ? text : nullptr;
}

res DeepEvaluateSpans(DeepLevel* level, void* expressions, uint32_t* removed, uint32_t upTo) {
    *removed = 0;
    uint32_t count = 0;
    res r = ListCount(expressions, &count);
    if (r != RES_OK || count < 2 || level->request->exhausted) return r;
    TokenView view;
    if ((r = TokenViewGather(&view, expressions, count)) != RES_OK) return r;
    uint32_t last = 0;
    r = DeepEvaluateSpansOver(level, expressions, &view, removed, upTo, &last);
    TokenViewRelease(&view);
    return r;
}

namespace {

// True when text[0..length) is made of single-quoted strings of printable ASCII (no ` or $ in
// them), digits, commas, blanks, "@", "(" and ")" only: its value reads no variable, no type and
// no command, so that it is the same in any state, for the same steps and bytes.
bool LiteralsOnly(const char* text, uint32_t length) {
    for (uint32_t i = 0; i < length; i++) {
        const char c = text[i];
        if (c == '\'') {
            // To the closing quote ('' within stands for one).
            for (i++;; i++) {
                if (i >= length) return false;
                const char d = text[i];
                if (d == '\'') {
                    if (i + 1 >= length || text[i + 1] != '\'') break;
                    i++;
                } else if (d < ' ' || d > '~' || d == '`' || d == '$') {
                    return false;
                }
            }
        } else if (!(c == ',' || c == '@' || c == '(' || c == ')' || IsBlank(c) || IsDigit(c))) {
            return false;
        }
    }
    return true;
}

// True when the text begins as an array of literals does, "@" and "(" before a quote (blanks
// between them): told before the whole text is read.
bool LooksLikeLiteralArray(const char* text, uint32_t length) {
    uint32_t i = 0;
    if (text[i++] != '@') return false;
    while (i < length && IsBlank(text[i])) i++;
    if (i >= length || text[i++] != '(') return false;
    while (i < length && IsBlank(text[i])) i++;
    return i < length && text[i] == '\'';
}

// The prefix evaluation of rule B (wholeText false) of joined[0..n): the level's remembered one
// when it is of the same text of literals only and the budgets hold what it took (they are
// charged as the evaluation would have charged them); else evaluated, and remembered when its
// text is an array of literals only (@( ... ), the one such text long enough to matter) and
// remember is set (the walks over a statement's token list, which the emitter's expressions,
// walked next, write as they were; the expressions of a strict line are written otherwise).
bool EvaluatePrefix(DeepLevel* level, const char* joined, uint32_t n, bool remember, EvalValue** value,
                    uint32_t* consumed, uint32_t* ops) {
    DeepRequest* request = level->request;
    const DeepLiteralSpan* known = level->literalSpan;
    if (known != nullptr && known->length == n && !request->exhausted && known->steps < request->stepsLeft &&
        known->bytes <= request->bytesLeft && SameBytes(reinterpret_cast<const char*>(known + 1), joined, n)) {
        request->stepsLeft -= known->steps;
        request->bytesLeft -= known->bytes;
        *value = known->value;
        *consumed = known->consumed;
        *ops = known->ops;
        return true;
    }
    const uint64_t steps = request->stepsLeft;
    const uint64_t bytes = request->bytesLeft;
    if (!EvaluateText(request, joined, n, false, false, value, consumed, ops)) return false;
    if (remember && n >= DEEP_LITERAL_SPAN_LEAST && LooksLikeLiteralArray(joined, n) && LiteralsOnly(joined, n)) {
        DeepForgetLiteralSpan(level);
        auto* span = static_cast<DeepLiteralSpan*>(MemAlloc(sizeof(DeepLiteralSpan) + static_cast<uint64_t>(n)));
        if (span != nullptr) {
            *span = DeepLiteralSpan{steps - request->stepsLeft, bytes - request->bytesLeft, *value, n, *consumed, *ops, 0};
            MemCopy(span + 1, joined, n);
            level->literalSpan = span;
        }
    }
    return true;
}

// The span of rule B at an expression position: the longest prefix of the tokens from i that
// parses, ends at a token boundary and covers at least two tokens. *covered is 0 when none.
res ExpressionSpan(DeepLevel* level, TokenView& view, uint32_t i, bool remember, EvalValue** value, uint32_t* ops,
                   uint32_t* covered) {
    *covered = 0;
    const ScriptToken* first = view.tokens[i];
    const ScriptToken* following = view.tokens[i + 1];
    const uint32_t firstLength = TokenLength(first);
    // A complete value followed by what cannot go on with it covers only itself (told from the
    // two texts, before the start is looked up among the bindings).
    if (IsClosedValue(first->text, firstLength) && !MayContinue(following->text, TokenLength(following))) return RES_OK;
    if (!StartsSpan(level, first->text, firstLength, following->text)) return RES_OK;
    if (const res r = TokenViewJoin(&view); r != RES_OK) return r;
    // Up to the bound of tokens, joined by blanks, with where each ends.
    const uint32_t last = view.count - i > DEEP_MAX_SPAN_TOKENS ? i + DEEP_MAX_SPAN_TOKENS : view.count;
    const uint32_t base = view.begins[i];
    if (view.begins[last] - base > DEEP_MAX_VALUE) return RES_OK;
    const char* joined = view.joined + base;
    const uint32_t n = view.begins[last] - 1 - base;
    // Where token i + k ends, its trailing blanks left out as they are from what was consumed
    // (the pieces of a cut group may end with blanks).
    auto endOf = [&](uint32_t k) {
        const ScriptToken* token = view.tokens[i + k];
        uint32_t length = TokenLength(token);
        while (length > 0 && IsBlank(token->text[length - 1])) length--;
        return view.begins[i + k] + length - base;
    };
    uint32_t consumed = 0;
    if (!EvaluatePrefix(level, joined, n, remember, value, &consumed, ops)) return RES_OK;
    while (consumed > 0 && IsBlank(joined[consumed - 1])) consumed--;
    // The token ends rise with k: walk them up to what was consumed.
    uint32_t below = UINT32_MAX;   // the last token ending before it
    for (uint32_t k = 0; k < last - i; k++) {
        const uint32_t end = endOf(k);
        if (end == consumed) {
            *covered = k + 1;
            return RES_OK;
        }
        if (end > consumed) break;
        below = k;
    }
    // Not at a token boundary: the longest shorter prefix that evaluates whole.
    if (below != UINT32_MAX && below >= 1 &&
        EvaluateText(level->request, joined, endOf(below), true, false, value, nullptr, ops)) {
        *covered = below + 1;
    }
    return RES_OK;
}

// True when a token continues the value before it in a command argument, written against it:
// a member, an index, a method's arguments, a static member.
bool GluedPostfix(const char* text) {
    return text[0] == '.' || text[0] == '[' || text[0] == '(' || (text[0] == ':' && text[1] == ':');
}

// True when the token can begin a sub-expression of a command argument: a group, a cast, a quoted
// literal, a unary -join or -split, $( and @(, a known variable.
bool StartsArgument(DeepLevel* level, const char* text, uint32_t length, const char* next) {
    const char c = text[0];
    if (c == '(' || c == '[' || c == '\'' || c == '"') return true;
    if ((c == '$' || c == '@') && length == 1) return next[0] == '(';
    if (c == '-') {
        const char* w = text + 1;
        const bool unary = (length == 5 && WordIsFolded(w, 4, "join")) || (length == 6 && WordIsFolded(w, 5, "split"));
        return unary && next[0] == '(';
    }
    if (c == '$') {
        uint32_t k = 1;
        while (k < length && IsNameByte(text[k])) k++;
        return KnownVariable(level, text + 1, k - 1, length - 1);
    }
    return false;
}

// True when the text ends with a member's or a static method's name (.name, $x.name, [t]::name):
// a group after it is the call's arguments.
bool EndsWithMemberName(const char* text, uint32_t length) {
    uint32_t k = length;
    while (k > 0 && IsNameByte(text[k - 1])) k--;
    return k < length && k > 0 && (text[k - 1] == '.' || text[k - 1] == ':');
}

// A sub-expression in a command argument (write-host ('a'+'b').ToUpper(), -join ('a','b'),
// $(...)): the token at i and the tokens written against it, the longest run of them that
// evaluates whole. *covered is 0 when none covers two tokens or more (one token alone is rule A's).
res ArgumentSpan(DeepLevel* level, TokenView& view, uint32_t i, EvalValue** value, uint32_t* ops, uint32_t* covered) {
    *covered = 0;
    const ScriptToken* first = view.tokens[i];
    const ScriptToken* following = view.tokens[i + 1];
    if (!GluedPostfix(following->text)) return RES_OK;   // before the bindings are asked
    if (!StartsArgument(level, first->text, TokenLength(first), following->text)) return RES_OK;
    if (i > 0 && first->text[0] == '(') {
        const ScriptToken* before = view.tokens[i - 1];
        if (EndsWithMemberName(before->text, TokenLength(before))) return RES_OK;   // a call's arguments
    }
    uint32_t end = i + 2;
    while (end < view.count && end - i < DEEP_MAX_SPAN_TOKENS && GluedPostfix(view.tokens[end]->text)) end++;
    if (const res r = TokenViewJoin(&view); r != RES_OK) return r;
    const uint32_t base = view.begins[i];
    for (uint32_t k = end; k >= i + 2 && !level->request->exhausted; k--) {
        const uint32_t n = view.begins[k] - 1 - base;
        if (n > DEEP_MAX_VALUE) continue;
        if (EvaluateText(level->request, view.joined + base, n, true, false, value, nullptr, ops) && *ops > 0 &&
            (*value)->kind == EVAL_STRING) {
            *covered = k - i;
            return RES_OK;
        }
    }
    return RES_OK;
}

}  // namespace

res DeepEvaluateSpansOver(DeepLevel* level, void* expressions, TokenView* viewIn, uint32_t* removed, uint32_t upTo,
                          uint32_t* lastReplaced) {
    *removed = 0;
    *lastReplaced = UINT32_MAX;
    TokenView& view = *viewIn;
    res r = RES_OK;
    bool command = false;   // the pipeline element the token is in begins with a command's name
    for (uint32_t i = 0; i + 1 < view.count && !level->request->exhausted; i++) {
        ScriptToken* first = view.tokens[i];
        EvalValue* value = nullptr;
        uint32_t ops = 0, covered = 0;
        const bool tried = i <= upTo;
        if (i == 0 || IsExpressionPosition(view.tokens[i - 1]->text)) {
            const char c = first->text[0];
            command = IsAsciiLetter(c) || c == '&' || (c == '.' && first->text[1] == '\0');
            if (tried) r = ExpressionSpan(level, view, i, expressions != nullptr, &value, &ops, &covered);
        } else if (command && tried) {
            // A command's arguments (an expression's operands are rule B's).
            r = ArgumentSpan(level, view, i, &value, &ops, &covered);
        }
        if (r != RES_OK) break;
        char* text = covered >= 2 ? DeepWrittenValue(level->request, first->pool, value, ops) : nullptr;
        if (text == nullptr) continue;
        // The token now stands for the whole span: its text is the value too, kept from
        // looking like a parenthesised group that the plain emitter would cut again.
        uint32_t lead = 0;
        while (text[lead] == ' ') lead++;
        const uint32_t valueLength = StrLen(text);
        char* tokenText = static_cast<char*>(PoolAlloc(first->pool, valueLength + 2));
        if (tokenText == nullptr) {
            r = RES_NO_MEMORY;
            break;
        }
        const uint32_t shift = text[lead] == '(' ? 1 : 0;
        DeepSourceNoteReplaced(level, first);
        if (shift) tokenText[0] = '\x1f';
        MemCopy(tokenText + shift, text, valueLength + 1);
        first->text = tokenText;
        first->size = valueLength + shift + 1;
        first->reading = 0;
        first->result = text;
        first->form = FORM_EVAL;
        for (uint32_t k = 1; k < covered && r == RES_OK && expressions != nullptr; k++) r = ListRemove(expressions, i + 1);
        if (r != RES_OK) break;
        TokenViewDrop(&view, i + 1, covered - 1);
        *removed += covered - 1;
        *lastReplaced = i;
        // What follows a replaced token reads it in its new form: everything after is tried.
        upTo = UINT32_MAX;
        level->request->stats.evaluated++;
    }
    return r;
}

namespace {

// The comparison and logical operators, after which an operand is a sub-expression of its own
// (they bind less tightly than everything the evaluator reads).
bool IsComparisonWord(const char* word, uint32_t n) {
    static const char* const kWords[] = {"eq", "ne", "gt", "ge", "lt", "le", "like", "notlike", "match", "notmatch",
                                         "contains", "notcontains", "in", "notin", "is", "isnot", "and", "or", "xor",
                                         "not"};
    for (int pass = 0; pass < 2; pass++) {
        for (const char* w : kWords) {
            if (WordIsFolded(word, n, w)) return true;
        }
        if (n < 2 || (FoldLetterBit(word[0]) != 'c' && FoldLetterBit(word[0]) != 'i')) break;
        word++;
        n--;
    }
    return false;
}

// Whether an expression may begin at text[i] (a quote, "[", a unary operator, a variable): at the
// start, after an opening bracket, a separator or an assignment, or after a comparison or logical
// operator or one of the keywords that take an expression. Not after a command word or an
// argument (write-host 'a' + 'b' stays as it is), nor inside a chain of operators the evaluator
// reads itself.
bool ExpressionMayBegin(const char* text, uint32_t i) {
    uint32_t k = i;
    while (k > 0 && IsBlank(text[k - 1])) k--;
    if (k == 0) return true;
    const char p = text[k - 1];
    if (p == '}') {
        // Not the end of a ${name} variable.
        uint32_t open = k - 1;
        while (open > 0 && text[open - 1] != '{' && text[open - 1] != '}') open--;
        if (open >= 2 && text[open - 1] == '{' && text[open - 2] == '$') return false;
        return true;
    }
    if (p == '(' || p == '[' || p == '{' || p == ',' || p == ';' || p == '|' || p == '=' || p == '!') {
        return p != '=' || k < 2 || (text[k - 2] != '=' && text[k - 2] != '!');
    }
    if (!IsNameByte(p)) return false;
    uint32_t w = k;
    while (w > 0 && IsNameByte(text[w - 1])) w--;
    if (w > 0 && text[w - 1] == '-') return IsComparisonWord(text + w, k - w);
    if (w > 0 && !IsBlank(text[w - 1]) && text[w - 1] != '(') return false;
    static const char* const kKeywords[] = {"return", "throw", "in", "if", "elseif", "while", "switch", "until"};
    for (const char* keyword : kKeywords) {
        if (WordIsFolded(text + w, k - w, keyword)) return true;
    }
    return false;
}

// The index after the string that opens at text[i] (a quote), length when it does not close. A
// double-quoted string holds $( ) subexpressions, which may hold strings of their own.
uint32_t StringEnd(const char* text, uint32_t length, uint32_t i) {
    if (text[i] == '\'') {
        const uint32_t end = SingleQuotedEnd(text, length, i);
        return end != 0 ? end : length;
    }
    // Levels of nesting: a string, or the code of a subexpression with its open parentheses.
    constexpr uint32_t kLevels = 32;
    int32_t parens[kLevels];   // -1: a string
    uint32_t top = 0;
    parens[0] = -1;
    for (uint32_t k = i + 1; k < length; k++) {
        const char c = text[k];
        if (parens[top] < 0) {
            if (c == '`') {
                k++;
            } else if (c == '"') {
                if (k + 1 < length && text[k + 1] == '"') {
                    k++;
                } else if (top == 0) {
                    return k + 1;
                } else {
                    top--;
                }
            } else if (c == '$' && k + 1 < length && text[k + 1] == '(') {
                if (top + 1 >= kLevels) return length;
                parens[++top] = 1;
                k++;
            }
        } else if (c == '(') {
            parens[top]++;
        } else if (c == ')') {
            if (--parens[top] == 0) top--;
        } else if (c == '"') {
            if (top + 1 >= kLevels) return length;
            parens[++top] = -1;
        } else if (c == '\'') {
            k = StringEnd(text, length, k) - 1;
        }
    }
    return length;
}

// True when the "(" at text[i] opens a call's arguments or belongs to a $( or @( (a name, a ")" or
// a "]" before it, blanks between allowed after a member name), not a group of its own.
bool OpensArguments(const char* text, uint32_t i) {
    if (i == 0) return false;
    const char before = text[i - 1];
    if (before == '$' || before == '@' || before == '.') return true;
    uint32_t k = i;
    while (k > 0 && text[k - 1] == ' ') k--;
    if (k == 0) return false;
    const char p = text[k - 1];
    if (k == i && (p == ')' || p == ']')) return true;
    if (!IsNameByte(p)) return false;
    uint32_t w = k;
    while (w > 0 && IsNameByte(text[w - 1])) w--;
    if (w > 0 && (text[w - 1] == '.' || text[w - 1] == ':')) return true;   // .member (, ::method (
    if (k < i) return false;
    // name( is a call, unless the name is a keyword that takes a condition.
    static const char* const kKeywords[] = {"if", "elseif", "while", "foreach", "for", "switch", "until"};
    for (const char* keyword : kKeywords) {
        if (WordIsFolded(text + w, k - w, keyword) && (w == 0 || text[w - 1] != '-')) return false;
    }
    return true;
}

// The index after the ")" that closes the "(" at text[i], outside quotes; 0 when it is not closed.
uint32_t GroupEnd(const char* text, uint32_t length, uint32_t i) {
    char quote = 0;
    int32_t depth = 0;
    for (uint32_t k = i; k < length; k++) {
        const char c = text[k];
        if (quote != 0) {
            if (c == quote) quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '(') {
            depth++;
        } else if (c == ')' && --depth == 0) {
            return k + 1;
        }
    }
    return 0;
}

// True when text[i..] can be evaluated to a string with an operation at all: an operator, a
// member, an index, a cast, a pipe, a subexpression, an interpolation or a command (a word where
// a pipeline begins) somewhere in it.
bool HasOperation(const char* text, uint32_t length) {
    bool dollar = false, quote = false;
    for (uint32_t i = 0; i < length; i++) {
        const char c = text[i];
        if (IsAsciiLetter(c)) {
            uint32_t k = i;
            while (k > 0 && text[k - 1] == ' ') k--;
            if (k == 0 || text[k - 1] == '(' || text[k - 1] == '|' || text[k - 1] == ';' || text[k - 1] == '{') return true;
            while (i + 1 < length && IsNameByte(text[i + 1])) i++;
            continue;
        }
        switch (c) {
        case '+': case '*': case '/': case '%': case '[': case '|':
            return true;
        case '.':
            if (i + 1 < length && IsNameByte(text[i + 1])) return true;
            break;
        case '$':
            dollar = true;
            if (i + 1 < length && text[i + 1] == '(') return true;
            break;
        case '@':
            if (i + 1 < length && text[i + 1] == '(') return true;
            break;
        case '"':
            quote = true;
            break;
        case '-': {
            uint32_t n = 0;
            while (i + 1 + n < length && IsNameByte(text[i + 1 + n])) n++;
            if (n > 0 && (i == 0 || !IsNameByte(text[i - 1])) && IsOperatorWord(text + i + 1, n)) return true;
            break;
        }
        default:
            break;
        }
    }
    return dollar && quote;   // a double-quoted string may interpolate
}

// The bytes a sub-expression or a string can start at.
struct StartTable {
    bool start[256];
    constexpr StartTable() : start() {
        for (const char* c = "($@'\"[-"; *c != '\0'; c++) start[static_cast<uint8_t>(*c)] = true;
    }
};
constexpr StartTable kStarts;

}  // namespace

char* DeepEvaluateWithin(DeepLevel* level, void* pool, const char* text, uint32_t length, uint32_t from) {
    DeepRequest* request = level->request;
    if (request->exhausted || length <= from || !HasOperation(text + from, length - from)) return nullptr;
    // The work the evaluator may do on one text, in proportion to it.
    uint64_t allowance = 0;
    if (!CheckedAdd<uint64_t>(65536, static_cast<uint64_t>(length) * 32, &allowance)) return nullptr;
    const uint64_t startSteps = request->stepsLeft;
    GrowingText out = {nullptr, 0, 0};
    uint32_t copied = 0;
    bool failed = false;
    for (uint32_t i = from; i < length && !request->exhausted && !failed;) {
        // Straight to the next byte that can start a sub-expression or a string.
        while (i < length && !kStarts.start[static_cast<uint8_t>(text[i])]) i++;
        if (i >= length) break;
        const char c = text[i];
        if (startSteps - request->stepsLeft > allowance) break;
        // The kinds of start: a group ("(", "$(", "@("), which stands alone wherever it is, and
        // the rest, which need a place where an expression begins.
        const bool dollarGroup = (c == '$' || c == '@') && i + 1 < length && text[i + 1] == '(';
        bool group = c == '(' || dollarGroup;
        if (c == '(' && OpensArguments(text, i)) group = false;
        if (dollarGroup && i > 0 && IsNameByte(text[i - 1])) group = false;
        bool candidate = group;
        if (!group && (c == '\'' || c == '"' || c == '[' || c == '-' || c == '$') && ExpressionMayBegin(text, i)) {
            if (c == '-') {
                candidate = i + 5 < length && (FoldLetterBit(text[i + 1]) == 'j' || FoldLetterBit(text[i + 1]) == 's');
            } else if (c == '$') {
                uint32_t k = i + 1;
                while (k < length && IsNameByte(text[k])) k++;
                candidate = MayContinue(text + k, length - k) &&
                            KnownVariable(level, text + i + 1, k - i - 1, length - i - 1);
            } else {
                candidate = true;
            }
        }
        uint32_t consumed = 0;
        EvalValue* value = nullptr;
        uint32_t ops = 0;
        bool found = false;
        if (candidate) {
            const uint32_t rest = length - i;
            if (EvaluateText(request, text + i, rest, false, false, &value, &consumed, &ops)) {
                while (consumed > 0 && IsBlank(text[i + consumed - 1])) consumed--;
                const uint32_t end = i + consumed;
                const char after = end < length ? text[end] : ' ';
                found = consumed > 0 && (IsBlank(after) || after == ')' || after == ']' || after == '}' || after == ',' ||
                                         after == ';' || after == '|');
            }
            if (!found && group) {
                // The group alone, where what follows it is not evaluated (unless it is all that
                // was tried).
                const uint32_t end = GroupEnd(text, length, c == '(' ? i : i + 1);
                if (end != 0 && end < length && EvaluateText(request, text + i, end - i, true, false, &value, nullptr, &ops)) {
                    consumed = end - i;
                    found = true;
                }
            }
        }
        char* written = found ? DeepWrittenValue(request, pool, value, ops) : nullptr;
        if (written != nullptr) {
            if (!GrowingTextAdd(&out, text + copied, i - copied) || !GrowingTextAdd(&out, written, StrLen(written))) failed = true;
            copied = i + consumed;
            i = copied;
            level->request->stats.evaluated++;
            continue;
        }
        if (request->failed != RES_OK) failed = true;
        // Nothing within a string is tried on its own.
        i = (c == '\'' || c == '"') ? StringEnd(text, length, i) : i + 1;
    }
    if (failed || out.bytes == nullptr) {
        if (failed) DeepNoteFailure(request, RES_NO_MEMORY);
        MemFree(out.bytes);
        return nullptr;
    }
    char* result = nullptr;
    if (GrowingTextAdd(&out, text + copied, length - copied)) {
        result = static_cast<char*>(PoolAlloc(pool, out.length + 1));
        if (result != nullptr) MemCopy(result, out.bytes, out.length + 1);
    }
    if (result == nullptr) DeepNoteFailure(request, RES_NO_MEMORY);
    MemFree(out.bytes);
    return result;
}
