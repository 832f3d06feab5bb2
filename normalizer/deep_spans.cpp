// Rule B of the deep normalizer: spans of a plain statement's tokens that evaluate to a string
// become one expression with that value. The tokens are read once into a view (texts, lengths
// and their places in the joined text), each candidate start is first tested on the view alone,
// and the joined text is built once per list, only when a start may cover more than itself.
#include "normalizer/deep_internal.h"
#include "normalizer/evaluator.h"

namespace {

constexpr uint32_t FORM_EVAL = 3;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsNameByte(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; }

inline bool TextIs(const char* text, const char* word) {
    uint32_t i = 0;
    for (; word[i] != '\0'; i++) {
        if (text[i] != word[i]) return false;
    }
    return text[i] == '\0';
}

bool IsExpressionPosition(const char* previous) {
    static const char* const kMarks[] = {"=", "+=", "-=", "|", ";", "{", "}", "return", "throw"};
    for (const char* mark : kMarks) {
        if (TextIs(previous, mark)) return true;
    }
    return false;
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
        while (t[k] != '\0' && ((t[k] >= 'a' && t[k] <= 'z') || (t[k] >= '0' && t[k] <= '9') || t[k] == '_')) k++;
        return k > 1 && FindBinding(level->request, t + 1, k - 1) != nullptr;
    }
    return false;
}

// The operator words after which the evaluator reads on (a parameter name such as -Name ends
// what it reads).
bool IsOperatorWord(const char* word, uint32_t n) {
    static const char* const kWords[] = {"join", "split", "csplit", "isplit", "replace", "creplace", "ireplace",
                                         "as", "f", "bxor", "band", "bor", "bnot", "shl", "shr"};
    for (const char* w : kWords) {
        uint32_t i = 0;
        while (i < n && w[i] != '\0' && (word[i] | 0x20) == w[i]) i++;
        if (i == n && w[i] == '\0') return true;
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
    if (word[0] >= '0' && word[0] <= '9') return true;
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
        for (uint32_t i = 1; i < length; i++) {
            if (text[i] != '\'') continue;
            if (i + 1 < length && text[i + 1] == '\'') {
                i++;
                continue;
            }
            return i + 1 == length;
        }
        return false;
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
    view->count = 0;
    view->joined = nullptr;
    view->joinedLength = 0;
    view->tokens = view->inlineTokens;
    view->begins = view->inlineBegins;
    if (count > TOKEN_VIEW_INLINE) {
        view->tokens = static_cast<ScriptToken**>(MemAlloc(static_cast<uint64_t>(count) * sizeof(ScriptToken*)));
        view->begins = static_cast<uint32_t*>(MemAlloc((static_cast<uint64_t>(count) + 1) * sizeof(uint32_t)));
        if (view->tokens == nullptr || view->begins == nullptr) {
            TokenViewRelease(view);
            return RES_NO_MEMORY;
        }
    }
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
        MemCopy(joined + n, view->tokens[i]->text, length);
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

res DeepEvaluateSpans(DeepLevel* level, void* expressions, uint32_t* removed) {
    *removed = 0;
    uint32_t count = 0;
    res r = ListCount(expressions, &count);
    if (r != RES_OK || count < 2 || level->request->exhausted) return r;
    TokenView view;
    if ((r = TokenViewGather(&view, expressions, count)) != RES_OK) return r;
    r = DeepEvaluateSpansOver(level, expressions, &view, removed);
    TokenViewRelease(&view);
    return r;
}

res DeepEvaluateSpansOver(DeepLevel* level, void* expressions, TokenView* viewIn, uint32_t* removed) {
    *removed = 0;
    TokenView& view = *viewIn;
    res r = RES_OK;
    for (uint32_t i = 0; i + 1 < view.count && !level->request->exhausted; i++) {
        ScriptToken* first = view.tokens[i];
        if (i > 0 && !IsExpressionPosition(view.tokens[i - 1]->text)) continue;
        const ScriptToken* following = view.tokens[i + 1];
        const uint32_t firstLength = TokenLength(first);
        if (!StartsSpan(level, first->text, firstLength, following->text)) continue;
        // A complete value followed by what cannot go on with it covers only itself.
        if (IsClosedValue(first->text, firstLength) && !MayContinue(following->text, TokenLength(following))) continue;
        if ((r = TokenViewJoin(&view)) != RES_OK) break;
        // Up to the bound of tokens, joined by blanks, with where each ends.
        const uint32_t last = view.count - i > DEEP_MAX_SPAN_TOKENS ? i + DEEP_MAX_SPAN_TOKENS : view.count;
        const uint32_t base = view.begins[i];
        if (view.begins[last] - base > DEEP_MAX_VALUE) continue;
        const char* joined = view.joined + base;
        const uint32_t n = view.begins[last] - 1 - base;
        // Where token i + k ends, its trailing blanks left out as they are from what was consumed
        // (the pieces of a cut group may end with blanks).
        auto endOf = [&](uint32_t k) {
            const ScriptToken* token = view.tokens[i + k];
            uint32_t length = TokenLength(token);
            while (length > 0 && IsSpace(token->text[length - 1])) length--;
            return view.begins[i + k] + length - base;
        };
        EvalValue* value = nullptr;
        uint32_t consumed = 0, ops = 0;
        uint32_t covered = 0;
        if (EvaluateText(level->request, joined, n, false, false, &value, &consumed, &ops)) {
            while (consumed > 0 && IsSpace(joined[consumed - 1])) consumed--;
            for (uint32_t k = 0; k < last - i; k++) {
                if (endOf(k) == consumed) covered = k + 1;
            }
            if (covered == 0) {
                // Not at a token boundary: the longest shorter prefix that evaluates whole.
                for (uint32_t k = last - i; k-- > 1 && covered == 0;) {
                    if (endOf(k) >= consumed) continue;
                    if (EvaluateText(level->request, joined, endOf(k), true, false, &value, nullptr, &ops)) covered = k + 1;
                    break;
                }
            }
        }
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
        for (uint32_t k = 1; k < covered && r == RES_OK; k++) r = ListRemove(expressions, i + 1);
        if (r != RES_OK) break;
        TokenViewDrop(&view, i + 1, covered - 1);
        *removed += covered - 1;
        level->request->stats.evaluated++;
    }
    return r;
}
