// The deep normalizer's driver: strict first, statement by statement, with a tolerant re-read
// of a failing top-level statement; raw lines for what still fails; evaluation hooks on the
// shared emitters; iex and encoded payloads normalized recursively.
#include "normalizer/construct.h"
#include "normalizer/deep.h"
#include "normalizer/deep_codec.h"
#include "normalizer/deep_internal.h"
#include "normalizer/deep_narrow.h"
#include "normalizer/evaluator.h"
#include "normalizer/plain.h"
#include "normalizer/reader.h"
#include "normalizer/simplifier.h"

namespace {

constexpr uint32_t FORM_EVAL = 3;
constexpr uint32_t EVAL_POOL_BLOCK = 65536;

// Exact comparison in place: it runs for every token against short literals, so it does not go
// through the host's string slot.
inline bool TextIs(const char* text, const char* word) {
    uint32_t i = 0;
    for (; word[i] != '\0'; i++) {
        if (text[i] != word[i]) return false;
    }
    return text[i] == '\0';
}

// A string value of at least one operation, narrowed into pool; null otherwise.
char* EvaluatedText(DeepLevel* level, void* pool, const char* text, uint32_t length) {
    EvalValue* value = nullptr;
    uint32_t ops = 0;
    if (!EvaluateText(level->request, text, length, true, false, &value, nullptr, &ops)) return nullptr;
    if (ops == 0 || value->kind != EVAL_STRING) return nullptr;
    char* narrowed = DeepNarrowValue(pool, value->chars, value->length);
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
    if (DeepIsBareToken(token->text, TokenLength(token))) return RES_OK;
    char* value = EvaluatedText(level, token->pool, token->text, token->size - 1);
    if (value != nullptr) {
        token->form = FORM_EVAL;
        token->result = value;
        level->request->stats.evaluated++;
    }
    return RES_OK;
}

res HookExpressions(const EmitHooks* hooks, ScriptNode*, void* expressions) {
    uint32_t removed = 0;
    return DeepEvaluateSpans(static_cast<DeepLevel*>(hooks->context), expressions, &removed);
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
    // In a payload the strict reading that leaves tokens after a construct's last block (a
    // statement on the same line, a finally block, a second catch) is not the whole text: the
    // tolerant reader reads them as further statements and clauses.
    if (construct && level->level > 0 && node->statement->cursor < node->statement->tokenCount) return RES_FAIL;
    if (construct) level->blocks++;
    res r = RES_FAIL;
    switch (node->kind) {
    case NODE_PLAIN: r = DeepEmitPlain(level, node); break;
    case NODE_FOR: r = EmitForNodeWith(node, hooks); break;
    case NODE_FOREACH: r = EmitForeachNodeWith(node, hooks); break;
    case NODE_IF: r = EmitIfNodeWith(node, hooks); break;
    case NODE_TRY: r = EmitTryNodeWith(node, hooks); break;
    case NODE_FUNCTION: r = EmitFunctionNodeWith(node, hooks); break;
    default: break;
    }
    if (construct) level->blocks--;
    if (r == RES_OK) level->request->stats.statements++;
    return r;
}

// The text of tokens [from, to) of the view joined by blanks: a slice of its joined text (not
// NUL-terminated); null without memory.
const char* JoinTokens(DeepRequest* request, TokenView* view, uint32_t from, uint32_t to, uint32_t* outLength) {
    if (const res r = TokenViewJoin(view); r != RES_OK) {
        DeepNoteFailure(request, r);
        return nullptr;
    }
    *outLength = to > from ? view->begins[to] - 1 - view->begins[from] : 0;
    return view->joined + (to > from ? view->begins[from] : 0);
}

const char* TokenText(const TokenView* view, uint32_t i) { return i < view->count ? view->tokens[i]->text : ""; }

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
bool FindPayload(DeepLevel* level, TokenView* st, char** payload, uint32_t* payloadLength, bool* encoded) {
    const uint32_t n = st->count;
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
    const char* joined = JoinTokens(level->request, st, from, to, &length);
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

// Rule D: a depth-0 assignment binds, extends or unbinds its variable.
void UpdateBinding(DeepLevel* level, ScriptNode* node, TokenView* st) {
    if (st->count < 2) return;
    const char* name = TokenText(st, 0);
    const char* op = TokenText(st, 1);
    const bool assign = TextIs(op, "=");
    const bool extend = TextIs(op, "+=");
    if (name[0] != '$' || !(assign || extend || TextIs(op, "-=") || TextIs(op, "*="))) return;
    uint32_t n = 1;
    while (name[n] != '\0') {
        const char c = name[n];
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return;
        n++;
    }
    if (n == 1) return;
    EvalValue* value = nullptr;
    if (node->depth == 0 && (assign || extend) && st->count >= 3 && !level->request->exhausted) {
        uint32_t length = 0;
        const char* joined = JoinTokens(level->request, st, 2, st->count, &length);
        uint32_t ops = 0;
        if (joined != nullptr && !EvaluateText(level->request, joined, length, true, true, &value, nullptr, &ops)) {
            value = nullptr;
        }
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
    BindVariable(level->request, name + 1, n - 1, value);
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
    if (st->cursor != 0 || st->tokenCount < 2) return EmitPlainStatementWith(node, &level->hooks);
    TokenView view;
    res r = TokenViewGather(&view, st->tokens, st->tokenCount);
    if (r != RES_OK) return r;
    char* payload = nullptr;
    uint32_t payloadLength = 0;
    bool encoded = false;
    if (FindPayload(level, &view, &payload, &payloadLength, &encoded)) {
        TokenViewRelease(&view);
        r = WritePayloadNode(level, node, payload, payloadLength, encoded);
        MemFree(payload);
        return r;
    }
    // The binding reads the statement's own tokens, before any span replaces them.
    UpdateBinding(level, node, &view);
    // Spans over the statement's own tokens first, while parenthesised groups are whole.
    uint32_t removed = 0;
    r = DeepEvaluateSpansOver(level, st->tokens, &view, &removed);
    TokenViewRelease(&view);
    if (r != RES_OK) return r;
    st->tokenCount -= removed;
    return EmitPlainStatementWith(node, &level->hooks);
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
