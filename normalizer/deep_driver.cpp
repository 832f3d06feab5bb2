// The deep normalizer's driver: strict first, statement by statement, with a tolerant re-read
// of a failing top-level statement; raw lines for what still fails; evaluation hooks on the
// shared emitters; iex and encoded payloads normalized recursively.
#include "normalizer/construct.h"
#include "normalizer/deep.h"
#include "normalizer/deep_codec.h"
#include "normalizer/deep_constants.h"
#include "normalizer/deep_functions.h"
#include "normalizer/deep_internal.h"
#include "normalizer/deep_narrow.h"
#include "normalizer/evaluator.h"
#include "normalizer/plain.h"
#include "normalizer/reader.h"
#include "normalizer/simplifier.h"

namespace {

constexpr uint32_t FORM_EVAL = 3;
constexpr uint32_t EVAL_POOL_BLOCK = 65536;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Exact comparison in place: it runs for every token against short literals, so it does not go
// through the host's string slot.
inline bool TextIs(const char* text, const char* word) {
    uint32_t i = 0;
    for (; word[i] != '\0'; i++) {
        if (text[i] != word[i]) return false;
    }
    return text[i] == '\0';
}

// The value as written: each character narrowed to its low byte, NUL and CR removed, LF a blank.
char* NarrowValue(void* pool, const uint16_t* chars, uint32_t length) {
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

// A string value of at least one operation, narrowed into pool; null otherwise.
char* EvaluatedText(DeepLevel* level, void* pool, const char* text, uint32_t length) {
    EvalValue* value = nullptr;
    uint32_t ops = 0;
    if (!EvaluateText(level->request, text, length, true, false, &value, nullptr, &ops)) return nullptr;
    if (ops == 0 || value->kind != EVAL_STRING || value->length == 0) return nullptr;   // an empty value hides text
    char* narrowed = NarrowValue(pool, value->chars, value->length);
    if (narrowed == nullptr) DeepNoteFailure(level->request, RES_NO_MEMORY);
    return narrowed;
}

bool CanStartExpression(const char* text) {
    const char c = text[0];
    return c == '\'' || c == '"' || c == '(' || c == '[' || c == '$' || c == '@' || c == '-';
}

res HookSimplify(const EmitHooks* hooks, ScriptToken* token) {
    DeepLevel* level = static_cast<DeepLevel*>(hooks->context);
    if (token->form == FORM_EVAL && token->result != nullptr) return RES_OK;   // a span evaluated before
    res r = SimplifyToken(token);
    if (r == RES_TOO_LONG && level->tolerant) {
        // No bound in tolerant mode: the token stays as it is, and the evaluator may still
        // compute it.
        token->form = FORM_PLAIN;
        token->result = token->text;
        r = RES_OK;
    }
    if (r != RES_OK) return r;
    if (token->form != FORM_PLAIN || token->size < 6 || !CanStartExpression(token->text)) return RES_OK;
    char* value = EvaluatedText(level, token->pool, token->text, token->size - 1);
    if (value != nullptr) {
        token->form = FORM_EVAL;
        token->result = value;
        level->request->stats.evaluated++;
    }
    return RES_OK;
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
bool StartsSpan(DeepLevel* level, const char* text, const char* next) {
    uint32_t i = 0;
    while (text[i] == ' ') i++;
    const char* t = text + i;
    const char c = t[0];
    if (c == '\'' || c == '"' || c == '(' || c == '[') return true;
    if ((c == '@' || c == '$') && t[1] == '(') return true;
    if (c == '@' && (t[1] == '\'' || t[1] == '"')) return true;   // a here-string is a quoted literal
    if ((c == '@' || c == '$') && t[1] == '\0' && next != nullptr && next[0] == '(') return true;
    if (c == '-') {
        return (StrLen(t) >= 5 && (t[1] == 'j' || t[1] == 'J')) || (StrLen(t) >= 6 && (t[1] == 's' || t[1] == 'S'));
    }
    if (c == '$') {
        uint32_t n = 1;
        while (t[n] != '\0' && ((t[n] >= 'a' && t[n] <= 'z') || (t[n] >= '0' && t[n] <= '9') || t[n] == '_')) n++;
        return (n > 1 && FindBinding(level->request, t + 1, n - 1) != nullptr) || (DeepConstantReference(t + 1) && (next == nullptr || next[0] != '='));
    }
    // A call of a function the script defines; a split group's first piece may hold more words.
    if (level->request->calls == nullptr) return false;
    uint32_t w = 0;
    while (t[w] != '\0' && t[w] != ' ') w++;
    return DeepFindFunction(level->request, t, w) != nullptr;
}

// Rule B over a list of tokens: each evaluated span becomes its first token with the value.
res EvaluateSpans(DeepLevel* level, void* expressions, uint32_t* removed) {
    *removed = 0;
    uint32_t count = 0;
    res r = ListCount(expressions, &count);
    if (r != RES_OK) return r;
    for (uint32_t i = 0; i + 1 < count && !level->request->exhausted; i++) {
        void* element = nullptr;
        if ((r = ListGet(expressions, i, &element)) != RES_OK) return r;
        ScriptToken* first = static_cast<ScriptToken*>(element);
        if (i > 0) {
            void* before = nullptr;
            if ((r = ListGet(expressions, i - 1, &before)) != RES_OK) return r;
            if (!IsExpressionPosition(static_cast<ScriptToken*>(before)->text)) continue;
        }
        void* following = nullptr;
        if ((r = ListGet(expressions, i + 1, &following)) != RES_OK) return r;
        if (!StartsSpan(level, first->text, static_cast<ScriptToken*>(following)->text)) continue;
        // Join up to the bound of tokens with blanks, remembering where each ends.
        const uint32_t last = count - i > DEEP_MAX_SPAN_TOKENS ? i + DEEP_MAX_SPAN_TOKENS : count;
        uint64_t size = 0;
        for (uint32_t k = i; k < last; k++) {
            void* e = nullptr;
            if ((r = ListGet(expressions, k, &e)) != RES_OK) return r;
            size += StrLen(static_cast<ScriptToken*>(e)->text) + 1;
        }
        if (size > DEEP_MAX_VALUE) continue;
        char* joined = static_cast<char*>(MemAlloc(size + 1));
        uint32_t* ends = static_cast<uint32_t*>(MemAlloc((last - i) * sizeof(uint32_t)));
        if (joined == nullptr || ends == nullptr) {
            MemFree(joined);
            MemFree(ends);
            return RES_NO_MEMORY;
        }
        uint32_t n = 0;
        for (uint32_t k = i; k < last; k++) {
            void* e = nullptr;
            ListGet(expressions, k, &e);
            const char* text = static_cast<ScriptToken*>(e)->text;
            const uint32_t len = StrLen(text);
            if (k > i) joined[n++] = ' ';
            MemCopy(joined + n, text, len);
            n += len;
            ends[k - i] = n;
        }
        joined[n] = '\0';
        EvalValue* value = nullptr;
        uint32_t consumed = 0, ops = 0;
        uint32_t covered = 0;
        if (EvaluateText(level->request, joined, n, false, false, &value, &consumed, &ops)) {
            while (consumed > 0 && IsSpace(joined[consumed - 1])) consumed--;
            for (uint32_t k = 0; k < last - i; k++) {
                if (ends[k] == consumed) covered = k + 1;
            }
            if (covered == 0) {
                // Not at a token boundary: the longest shorter prefix that evaluates whole.
                for (uint32_t k = last - i; k-- > 1 && covered == 0;) {
                    if (ends[k] >= consumed) continue;
                    if (EvaluateText(level->request, joined, ends[k], true, false, &value, nullptr, &ops)) covered = k + 1;
                    break;
                }
            }
        }
        char* text = nullptr;
        if (covered >= 2 && ops > 0 && value->kind == EVAL_STRING && value->length > 0) {
            text = NarrowValue(first->pool, value->chars, value->length);
            if (text == nullptr) DeepNoteFailure(level->request, RES_NO_MEMORY);
        }
        MemFree(joined);
        MemFree(ends);
        if (text == nullptr) continue;
        // The token now stands for the whole span: its text is the value too, kept from
        // looking like a parenthesised group that the plain emitter would cut again.
        uint32_t lead = 0;
        while (text[lead] == ' ') lead++;
        const uint32_t valueLength = StrLen(text);
        char* tokenText = static_cast<char*>(PoolAlloc(first->pool, valueLength + 2));
        if (tokenText == nullptr) return RES_NO_MEMORY;
        const uint32_t shift = text[lead] == '(' ? 1 : 0;
        if (shift) tokenText[0] = '\x1f';
        MemCopy(tokenText + shift, text, valueLength + 1);
        first->text = tokenText;
        first->size = valueLength + shift + 1;
        first->reading = 0;
        first->result = text;
        first->form = FORM_EVAL;
        for (uint32_t k = 1; k < covered; k++) {
            if ((r = ListRemove(expressions, i + 1)) != RES_OK) return r;
        }
        count -= covered - 1;
        *removed += covered - 1;
        level->request->stats.evaluated++;
    }
    return RES_OK;
}

res HookExpressions(const EmitHooks* hooks, ScriptNode*, void* expressions) {
    uint32_t removed = 0;
    return EvaluateSpans(static_cast<DeepLevel*>(hooks->context), expressions, &removed);
}

res HookEmitNode(const EmitHooks* hooks, ScriptNode* node) {
    DeepLevel* level = static_cast<DeepLevel*>(hooks->context);
    // A construct's bodies are one more level on the stack; past the request's bound the
    // statement fails, and the tolerant reader writes what it can of it.
    const bool construct = node->kind != NODE_PLAIN;
    if (construct && level->blocks >= DEEP_MAX_BLOCKS) {
        level->request->stats.flags |= DEEP_FLAG_NESTING;
        return RES_FAIL;
    }
    if (construct) level->blocks++;
    res r = RES_FAIL;
    switch (node->kind) {
    case NODE_PLAIN: r = DeepEmitPlain(level, node); break;
    case NODE_FOR: r = EmitForNodeWith(node, hooks); break;
    case NODE_FOREACH: r = EmitForeachNodeWith(node, hooks); break;
    case NODE_IF: r = EmitIfNodeWith(node, hooks); break;
    case NODE_TRY: r = EmitTryNodeWith(node, hooks); break;
    case NODE_FUNCTION:
        if (node->depth > 0) DeepForgetFunction(level->request, node->function.name->text);   // may not run
        r = EmitFunctionNodeWith(node, hooks);
        break;
    default: break;
    }
    if (construct) level->blocks--;
    if (r == RES_OK) level->request->stats.statements++;
    return r;
}

// The text of tokens from..to of a statement joined by blanks, in a MemAlloc block.
char* JoinTokens(DeepRequest* request, StatementText* st, uint32_t from, uint32_t to, uint32_t* outLength) {
    uint64_t size = 1;
    for (uint32_t k = from; k < to; k++) {
        void* e = nullptr;
        if (ListGet(st->tokens, k, &e) != RES_OK) return nullptr;
        size += StrLen(static_cast<ScriptToken*>(e)->text) + 1;
    }
    char* joined = static_cast<char*>(MemAlloc(size));
    if (joined == nullptr) {
        DeepNoteFailure(request, RES_NO_MEMORY);
        return nullptr;
    }
    uint32_t n = 0;
    for (uint32_t k = from; k < to; k++) {
        void* e = nullptr;
        ListGet(st->tokens, k, &e);
        const char* text = static_cast<ScriptToken*>(e)->text;
        const uint32_t len = StrLen(text);
        if (k > from) joined[n++] = ' ';
        MemCopy(joined + n, text, len);
        n += len;
    }
    joined[n] = '\0';
    *outLength = n;
    return joined;
}

const char* TokenText(StatementText* st, uint32_t i) {
    void* e = nullptr;
    if (i >= st->tokenCount || ListGet(st->tokens, i, &e) != RES_OK) return "";
    return static_cast<ScriptToken*>(e)->text;
}

bool IsIexName(const char* text) { return TextIs(text, "iex") || TextIs(text, "invoke-expression"); }

// True when the callee token evaluates, ignoring case, to iex or invoke-expression.
bool CalleeIsIex(DeepLevel* level, const char* text) {
    if (IsIexName(text)) return true;
    EvalValue* value = nullptr;
    uint32_t ops = 0;
    if (!EvaluateText(level->request, text, StrLen(text), true, false, &value, nullptr, &ops)) return false;
    if (value->kind != EVAL_STRING || value->length > 17) return false;
    char name[20];
    for (uint32_t i = 0; i < value->length; i++) {
        const uint16_t c = value->chars[i];
        name[i] = static_cast<char>((c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c);
    }
    name[value->length] = '\0';
    return IsIexName(name);
}

bool IsEncodedOption(const char* text) {
    static const char kOption[] = "-encodedcommand";
    const uint32_t n = StrLen(text);
    if (n < 2 || n > sizeof kOption - 1) return false;
    for (uint32_t i = 0; i < n; i++) {
        if (text[i] != kOption[i]) return false;
    }
    return true;
}

// The payload of an iex or encoded-command statement, as 8-bit text in a MemAlloc block.
bool FindPayload(DeepLevel* level, StatementText* st, char** payload, uint32_t* payloadLength, bool* encoded) {
    const uint32_t n = st->tokenCount;
    uint32_t from = 0, to = 0;
    *encoded = false;
    const char* t0 = TokenText(st, 0);
    if (IsIexName(t0) && n >= 2) {
        from = 1;
        to = n;
    } else if ((TextIs(t0, "&") || TextIs(t0, ".")) && n >= 3 && CalleeIsIex(level, TokenText(st, 1))) {
        from = 2;
        to = n;
    } else if (TextIs(t0, "powershell") || TextIs(t0, "powershell.exe") || TextIs(t0, "pwsh") ||
               TextIs(t0, "pwsh.exe")) {
        for (uint32_t k = 1; k + 1 < n; k++) {
            if (IsEncodedOption(TokenText(st, k))) {
                from = k + 1;
                to = k + 2;
                *encoded = true;
                break;
            }
        }
    } else {
        for (uint32_t k = 1; k + 1 < n; k++) {
            if (!TextIs(TokenText(st, k), "|")) continue;
            const char* next = TokenText(st, k + 1);
            const bool iex = (k + 2 == n && IsIexName(next)) ||
                             (k + 3 == n && (TextIs(next, "&") || TextIs(next, ".")) &&
                              CalleeIsIex(level, TokenText(st, k + 2)));
            if (iex) {
                from = 0;
                to = k;
            }
            break;
        }
    }
    if (to <= from) return false;
    uint32_t length = 0;
    char* joined = JoinTokens(level->request, st, from, to, &length);
    if (joined == nullptr) return false;
    EvalValue* value = nullptr;
    uint32_t ops = 0;
    bool ok = false;
    uint16_t* chars = nullptr;
    uint32_t count = 0;
    if (*encoded) {
        uint16_t* wide = static_cast<uint16_t*>(DeepAlloc(level->request, static_cast<uint64_t>(length) * 2 + 2));
        uint8_t* bytes = nullptr;
        uint32_t byteCount = 0;
        if (wide != nullptr) {
            uint32_t w = 0;
            for (uint32_t i = 0; i < length; i++) {
                if (joined[i] != '\'' && joined[i] != '"') wide[w++] = static_cast<uint8_t>(joined[i]);
            }
            if (DecodeBase64(level->request, wide, w, &bytes, &byteCount) && byteCount >= 2) {
                chars = static_cast<uint16_t*>(DeepAlloc(level->request, byteCount + 2));
                if (chars != nullptr) {
                    count = byteCount / 2;
                    for (uint32_t i = 0; i < count; i++) chars[i] = static_cast<uint16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
                    ok = true;
                }
            }
        }
    } else if (EvaluateText(level->request, joined, length, true, false, &value, nullptr, &ops) &&
               (value->kind == EVAL_STRING || value->kind == EVAL_SCRIPTBLOCK)) {
        chars = value->chars;
        count = value->length;
        ok = true;
    }
    MemFree(joined);
    if (!ok) return false;
    char* text = static_cast<char*>(MemAlloc(static_cast<uint64_t>(count) + 1));
    if (text == nullptr) {
        DeepNoteFailure(level->request, RES_NO_MEMORY);
        return false;
    }
    level->request->stats.flags |= DeepNarrowUnits(chars, count, text);
    text[count] = '\0';
    *payload = text;
    *payloadLength = count;
    return true;
}

// A binding a statement makes, taking effect once the statement is written.
struct PendingBinding {
    const char* name;   // null: none
    uint32_t length;
    EvalValue* value;
};

// Rule D: a depth-0 assignment binds, extends or unbinds its variable.
void UpdateBinding(DeepLevel* level, ScriptNode* node, PendingBinding* binding) {
    StatementText* st = node->statement;
    if (st->tokenCount < 2) return;
    const char* name = TokenText(st, 0);
    const char* op = TokenText(st, 1);
    const bool assign = TextIs(op, "=");
    const bool extend = TextIs(op, "+=");
    if (name[0] != '$' || !(assign || extend || TextIs(op, "-=") || TextIs(op, "*="))) return;
    uint32_t n = 1;
    while (name[n] != '\0') {
        const char c = name[n];
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || (c == ':' && n == 4 && name[1] == 'e' && name[2] == 'n' && name[3] == 'v'))) return;
        n++;
    }
    if (n == 1) return;
    EvalValue* value = nullptr;
    if (node->depth == 0 && (assign || extend) && st->tokenCount >= 3 && !level->request->exhausted) {
        uint32_t length = 0;
        char* joined = JoinTokens(level->request, st, 2, st->tokenCount, &length);
        uint32_t ops = 0;
        if (joined != nullptr && !EvaluateText(level->request, joined, length, true, true, &value, nullptr, &ops)) {
            value = nullptr;
        }
        MemFree(joined);
        if (value != nullptr && extend) {
            EvalValue* previous = FindBinding(level->request, name + 1, n - 1);
            if (previous == nullptr || previous->kind != EVAL_STRING) {
                value = nullptr;
            } else {
                uint16_t* chars = nullptr;
                uint32_t count = 0;
                EvalValue* sum = nullptr;
                if (EvalToString(level->request, value, &chars, &count) &&
                    (static_cast<uint64_t>(previous->length) + count) * 2 <= DEEP_MAX_VALUE) {
                    sum = static_cast<EvalValue*>(DeepAlloc(level->request, sizeof(EvalValue)));
                    uint16_t* joinedChars = static_cast<uint16_t*>(
                        DeepAlloc(level->request, (static_cast<uint64_t>(previous->length) + count) * 2 + 2));
                    if (sum != nullptr && joinedChars != nullptr) {
                        MemSet(sum, 0, sizeof(EvalValue));
                        sum->kind = EVAL_STRING;
                        MemCopy(joinedChars, previous->chars, previous->length * 2ull);
                        MemCopy(joinedChars + previous->length, chars, count * 2ull);
                        sum->chars = joinedChars;
                        sum->length = previous->length + count;
                    } else {
                        sum = nullptr;
                    }
                } else if (count > 0 && !level->request->exhausted) {
                    level->request->stats.flags |= DEEP_FLAG_VALUE_BOUND;
                }
                value = sum;
            }
        }
    }
    *binding = PendingBinding{name + 1, n - 1, value};
}

res WritePayloadNode(DeepLevel* level, ScriptNode* node, const char* payload, uint32_t payloadLength, bool encoded) {
    char* inner = nullptr;
    uint32_t innerLength = 0;
    res r = RES_FAIL;
    if (level->level + 1 > DEEP_MAX_LEVEL) {
        level->request->stats.flags |= DEEP_FLAG_LEVEL_BOUND;
    } else if (level->blocks + DEEP_PAYLOAD_BLOCKS > DEEP_MAX_BLOCKS) {
        // The payload's reading would start deeper on the stack than the request follows.
        level->request->stats.flags |= DEEP_FLAG_NESTING;
    } else {
        DeepLevel child = *level;
        child.level = level->level + 1;
        child.tolerant = 0;
        child.blocks = level->blocks + DEEP_PAYLOAD_BLOCKS;
        r = DeepRunLevel(&child, payload, payloadLength + 1, &inner, &innerLength);
        DeepNoteFailure(level->request, r);
        if (r != RES_OK) inner = nullptr;
    }
    if (inner == nullptr || innerLength == 0) {
        MemFree(inner);
        inner = nullptr;
        r = DeepRawText(payload, payloadLength, 0, &inner, &innerLength);
        if (r != RES_OK) return r;
        level->request->stats.rawLines++;
    }
    level->request->stats.payloads++;
    if (level->level + 1 > level->request->stats.deepestLevel) level->request->stats.deepestLevel = level->level + 1;
    OutputText* ot = nullptr;
    r = OutputTextCreate(&ot);
    const int32_t depth = static_cast<int32_t>(node->depth);
    if (r == RES_OK) r = OutputIndent(ot, depth);
    if (r == RES_OK) r = OutputAppendLiteral(ot, encoded ? "powershell -encodedcommand {\n" : "iex {\n");
    // Each line of the payload's text one level deeper; empty lines stay empty.
    for (uint32_t start = 0; r == RES_OK && inner != nullptr && start < innerLength;) {
        uint32_t stop = start;
        while (stop < innerLength && inner[stop] != '\n') stop++;
        if (stop > start) {
            r = OutputIndent(ot, depth + 1);
            char saved = inner[stop];
            inner[stop] = '\0';
            if (r == RES_OK) r = OutputAppendLiteral(ot, inner + start);
            inner[stop] = saved;
        }
        if (r == RES_OK) r = OutputAppendLiteral(ot, "\n");
        start = stop + 1;
    }
    if (r == RES_OK) r = OutputIndent(ot, depth);
    if (r == RES_OK) r = OutputAppendLiteral(ot, "}\n");
    if (r == RES_OK) {
        char* output = static_cast<char*>(PoolAlloc(node->statement->pool, ot->length + 1));
        if (output == nullptr) {
            r = RES_NO_MEMORY;
        } else if ((r = OutputJoin(ot, output)) == RES_OK) {
            node->output = output;
            node->outputLength = ot->length;
        }
    }
    OutputTextDestroy(ot);
    MemFree(inner);
    return r;
}

}  // namespace

res DeepEmitPlain(DeepLevel* level, ScriptNode* node) {
    StatementText* st = node->statement;
    char* payload = nullptr;
    uint32_t payloadLength = 0;
    bool encoded = false;
    if (st->cursor == 0 && st->tokenCount >= 2 && FindPayload(level, st, &payload, &payloadLength, &encoded)) {
        res r = WritePayloadNode(level, node, payload, payloadLength, encoded);
        MemFree(payload);
        return r;
    }
    // The binding reads the statement's own tokens, before any span replaces them; it takes
    // effect after the statement, whose expressions read the variable as it was before.
    PendingBinding binding{};
    if (st->cursor == 0) UpdateBinding(level, node, &binding);
    if (binding.name != nullptr && binding.value == nullptr) {
        // Unbinding at once is never wrong (tokens of more than one statement may have come
        // together here).
        BindVariable(level->request, binding.name, binding.length, nullptr);
        binding.name = nullptr;
    }
    // Spans over the statement's own tokens first, while parenthesised groups are whole.
    uint32_t removed = 0;
    if (st->cursor == 0 && st->tokenCount >= 2) {
        res spans = EvaluateSpans(level, st->tokens, &removed);
        if (spans != RES_OK) return spans;
        st->tokenCount -= removed;
    }
    const res r = EmitPlainStatementWith(node, &level->hooks);
    // A statement that fails here is read again (or left raw): until then the variable is unknown.
    if (binding.name != nullptr) BindVariable(level->request, binding.name, binding.length, r == RES_OK ? binding.value : nullptr);
    return r;
}

void DeepInitHooks(DeepLevel* level) {
    level->hooks.context = level;
    level->hooks.emitNode = &HookEmitNode;
    level->hooks.simplify = &HookSimplify;
    level->hooks.expressions = &HookExpressions;
}

res DeepNormalizeText(const char* text, uint32_t count, char** outText, uint32_t* outLength, DeepStats* outStats) {
    DeepRequest request;
    MemSet(&request, 0, sizeof request);
    request.bytesLeft = DEEP_MAX_REQUEST_BYTES;
    request.stepsLeft = DEEP_MAX_STEPS;
    res r = PoolCreate(EVAL_POOL_BLOCK, 0, &request.pool);
    if (r != RES_OK) return r;
    DeepLevel level;
    MemSet(&level, 0, sizeof level);
    level.request = &request;
    char* out = nullptr;
    uint32_t length = 0;
    r = DeepRunLevel(&level, text, count, &out, &length);
    PoolDestroy(request.pool);
    if (r == RES_OK && request.failed != RES_OK) {
        MemFree(out);
        r = request.failed;
    }
    if (r != RES_OK) return r;
    request.stats.textBytes = length;
    if (request.stats.rawLines != 0) request.stats.flags |= DEEP_FLAG_RAW_LINES;
    *outText = out;
    *outLength = length;
    *outStats = request.stats;
    return RES_OK;
}

res DeepNormalize(const void* input, uint32_t byteLength, char** outText, uint32_t* outLength, DeepStats* outStats) {
    const uint32_t units = byteLength / 2;
    char* text = static_cast<char*>(MemAlloc(static_cast<uint64_t>(units) + 1));
    if (text == nullptr) return RES_NO_MEMORY;
    const uint32_t flags = DeepNarrowBytes(static_cast<const uint8_t*>(input), units, text);
    text[units] = '\0';
    res r = DeepNormalizeText(text, units + 1, outText, outLength, outStats);
    MemFree(text);
    if (r == RES_OK) outStats->flags |= flags;
    return r;
}
