// The deep normalizer's driver: strict first, statement by statement, with a tolerant re-read
// of a failing top-level statement; raw lines for what still fails; evaluation hooks on the
// shared emitters; iex and encoded payloads normalized recursively.
#include "normalizer/construct.h"
#include "normalizer/context.h"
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
#include "normalizer/text.h"

namespace {

constexpr uint32_t FORM_EVAL = 3;
constexpr uint32_t EVAL_POOL_BLOCK = 65536;

// A string value of at least one operation, narrowed into pool; null otherwise.
char* EvaluatedText(DeepLevel* level, void* pool, const char* text, uint32_t length) {
    EvalValue* value = nullptr;
    uint32_t ops = 0;
    if (!EvaluateText(level->request, text, length, true, false, &value, nullptr, &ops)) return nullptr;
    return DeepWrittenValue(level->request, pool, value, ops);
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
    return DeepEvaluateToken(level, token);
}

}  // namespace

res DeepEvaluateToken(DeepLevel* level, ScriptToken* token) {
    if (token->form != FORM_PLAIN || token->size < 6 || !CanStartExpression(token->text)) return RES_OK;
    if (DeepIsBareToken(token->text, TokenLength(token))) return RES_OK;
    char* value = nullptr;
    if (token->text[0] == '(') {
        // A group: whole, or else the sub-expressions within it; a construct's header keeps its
        // brackets, only what is within it is evaluated.
        const uint32_t from = token == level->header ? 1 : 0;
        value = DeepEvaluateWithin(level, token->pool, token->text, TokenLength(token), from);
    } else if ((value = EvaluatedText(level, token->pool, token->text, TokenLength(token))) != nullptr) {
        level->request->stats.evaluated++;
    }
    if (value != nullptr) {
        token->form = FORM_EVAL;
        token->result = value;
    }
    return RES_OK;
}

namespace {

res HookExpressions(const EmitHooks* hooks, ScriptNode* node, void* expressions) {
    DeepLevel* level = static_cast<DeepLevel*>(hooks->context);
    uint32_t removed = 0;
    if (node->statement != level->walked) return DeepEvaluateSpans(level, expressions, &removed);
    // The list is the one rule B walked over already: only the starts up to its last span read
    // anything new.
    if (level->walkedUpTo == UINT32_MAX) return RES_OK;
    return DeepEvaluateSpans(level, expressions, &removed, level->walkedUpTo);
}

// True when the plain emitter writes the tokens as its expressions, one for one: no lead
// operator taken off, no parenthesised group cut into pieces.
bool WrittenAsTheyAre(const TokenView* view) {
    const ScriptToken* lead = view->tokens[0];
    if (lead->size == 2 && (lead->text[0] == '$' || lead->text[0] == '&' || lead->text[0] == '.')) return false;
    for (uint32_t i = 0; i < view->count; i++) {
        const char* text = view->tokens[i]->text;
        uint32_t k = 0;
        while (text[k] == ' ') k++;
        if (text[k] == '(' && TokenLength(view->tokens[i]) >= 10) return false;
    }
    return true;
}

// What emitting a node with the deep hooks takes, by kind: its emitter, and the header token
// evaluated within its brackets (null: none). A kind without an emitter fails.
struct DeepKind {
    res (*emit)(DeepLevel* level, ScriptNode* node, const EmitHooks* hooks) = nullptr;
    const ScriptToken* (*header)(const ScriptNode* node) = nullptr;
};

res EmitPlainKind(DeepLevel* level, ScriptNode* node, const EmitHooks*) { return DeepEmitPlain(level, node); }
res EmitForKind(DeepLevel*, ScriptNode* node, const EmitHooks* hooks) { return EmitForNodeWith(node, hooks); }
res EmitForeachKind(DeepLevel*, ScriptNode* node, const EmitHooks* hooks) { return EmitForeachNodeWith(node, hooks); }
res EmitIfKind(DeepLevel*, ScriptNode* node, const EmitHooks* hooks) { return EmitIfNodeWith(node, hooks); }
res EmitTryKind(DeepLevel*, ScriptNode* node, const EmitHooks* hooks) { return EmitTryNodeWith(node, hooks); }
res EmitFunctionKind(DeepLevel* level, ScriptNode* node, const EmitHooks* hooks) {
    if (node->depth > 0) DeepForgetFunction(level->request, node->function.name->text);   // may not run
    return EmitFunctionNodeWith(node, hooks);
}
const ScriptToken* ForeachHeader(const ScriptNode* node) { return node->foreachLoop.header; }
const ScriptToken* IfHeader(const ScriptNode* node) { return node->ifElse.condition; }

struct DeepKindTable {
    DeepKind kinds[NODE_FUNCTION + 1];
    constexpr DeepKindTable() : kinds() {
        kinds[NODE_PLAIN] = {&EmitPlainKind, nullptr};
        kinds[NODE_FOR] = {&EmitForKind, nullptr};
        kinds[NODE_FOREACH] = {&EmitForeachKind, &ForeachHeader};
        kinds[NODE_IF] = {&EmitIfKind, &IfHeader};
        kinds[NODE_TRY] = {&EmitTryKind, nullptr};
        kinds[NODE_FUNCTION] = {&EmitFunctionKind, nullptr};
    }
};
constexpr DeepKindTable kDeepKinds;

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
    const ScriptToken* const savedHeader = level->header;
    const DeepKind* kind = node->kind <= NODE_FUNCTION ? &kDeepKinds.kinds[node->kind] : nullptr;
    if (kind != nullptr && kind->header != nullptr) level->header = kind->header(node);
    const res r = kind != nullptr && kind->emit != nullptr ? kind->emit(level, node, hooks) : RES_FAIL;
    level->header = savedHeader;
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

// True when text ends with word, the word standing alone or after a "\" or "/" (a path).
template <uint32_t N>
bool EndsWithCommand(const char* text, uint32_t length, const char (&word)[N]) {
    const uint32_t n = N - 1;
    if (length < n || !SameBytes(text + length - n, word, n)) return false;
    return length == n || text[length - n - 1] == '\\' || text[length - n - 1] == '/';
}

// True when the value is a string that reads, ignoring case, as iex or invoke-expression.
bool IsIexValue(const EvalValue* value) {
    if (value->kind != EVAL_STRING || value->length == 0 || value->length > 17) return false;
    char name[20];
    for (uint32_t i = 0; i < value->length; i++) {
        const uint16_t c = value->chars[i];
        name[i] = static_cast<char>(LowerAsciiUnit(c));
    }
    name[value->length] = '\0';
    return IsIexName(name);
}

// True when the callee token evaluates, ignoring case, to iex or invoke-expression.
bool CalleeIsIex(DeepLevel* level, const ScriptToken* token) {
    if (IsIexName(token->text)) return true;
    EvalValue* value = nullptr;
    uint32_t ops = 0;
    if (!EvaluateText(level->request, token->text, TokenLength(token), true, false, &value, nullptr, &ops)) return false;
    return IsIexValue(value);
}

bool IsEncodedOption(const char* text) {
    static const char kOption[] = "-encodedcommand";
    const uint32_t n = StrLen(text);
    if (TextIs(text, "-ec")) return true;
    return n >= 2 && n <= sizeof kOption - 1 && SameBytes(text, kOption, n);
}

// Where an expression of a statement lies: tokens [from, to) less `cut` bytes at the end of the
// last one (a "|" and what follows it glued to that token).
struct Span {
    uint32_t from, to, cut;
};

// True when the "|" at offset `at` of the token is outside its quotes and parentheses.
bool OutsideQuotes(const char* text, uint32_t at) {
    char quote = 0;
    int32_t parens = 0;
    for (uint32_t i = 0; i < at; i++) {
        const char c = text[i];
        if (quote != 0) {
            if (c == quote) quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '(') {
            parens++;
        } else if (c == ')') {
            parens--;
        }
    }
    return quote == 0 && parens == 0;
}

// The "|" right before the command that starts at offset `start` of token k (the tokenizer
// glues a "|" to its neighbours: -join''|iex, )|IEX, ''|&): outside quotes, parentheses and
// braces, with something before it. *x receives the expression the pipeline starts with.
bool PipeBefore(const TokenView* view, uint32_t k, uint32_t start, Span* x) {
    uint32_t at = 0, holder = 0;
    if (start > 0) {
        holder = k;
        at = start - 1;
    } else {
        if (k == 0) return false;
        holder = k - 1;
        at = TokenLength(view->tokens[holder]) - 1;
    }
    const char* text = view->tokens[holder]->text;
    if (text[at] != '|' || (at > 0 && text[at - 1] == '|') || !OutsideQuotes(text, at)) return false;
    int32_t braces = 0;
    for (uint32_t i = 0; i < holder; i++) {
        const char* t = view->tokens[i]->text;
        if (t[0] == '{' && t[1] == '\0') braces++;
        if (t[0] == '}' && t[1] == '\0') braces--;
    }
    if (braces != 0) return false;
    if (at == 0) {
        if (holder == 0) return false;
        *x = {0, holder, 0};
    } else {
        *x = {0, holder + 1, TokenLength(view->tokens[holder]) - at};
    }
    return true;
}

// Tokens [from, to) without the ";" tokens that end them.
Span WithoutSeparators(const TokenView* view, uint32_t from, uint32_t to) {
    while (to > from && TextIs(view->tokens[to - 1]->text, ";")) to--;
    return {from, to, 0};
}

// Evaluates the expression whole: from its source bytes where they may read differently from its
// tokens (a string across lines, a backtick escape), else from the tokens.
bool EvaluateSpan(DeepLevel* level, StatementText* st, TokenView* view, Span x, bool allowBinding, EvalValue** value,
                  uint32_t* ops) {
    if (x.to <= x.from || level->request->exhausted) return false;
    const char* bytes = nullptr;
    uint32_t length = 0;
    if (DeepSourceDiffers(level) && DeepSourceOf(level, st, view, x.from, x.to, &bytes, &length)) {
        bool ok = true;
        if (x.cut > 0) {
            // The glued tail is written in the source as it is in the token.
            ok = length >= x.cut && bytes[length - x.cut] == '|';
            length -= ok ? x.cut : 0;
        }
        if (ok && EvaluateText(level->request, bytes, length, true, allowBinding, value, nullptr, ops)) return true;
    }
    uint32_t n = 0;
    const char* joined = JoinTokens(level->request, view, x.from, x.to, &n);
    if (joined == nullptr || n < x.cut) return false;
    return EvaluateText(level->request, joined, n - x.cut, true, allowBinding, value, nullptr, ops);
}

// A decoded block in place of a statement: its opening line and its text.
struct Block {
    const char* opening;
    char* text;       // MemAlloc, 8-bit
    uint32_t length;
};

// The value as the text of a block (a string, a script block, text bytes, lines of strings), in
// a MemAlloc block; false for what is not text or is empty.
bool BlockText(DeepLevel* level, const EvalValue* value, bool bytesToo, Block* block) {
    const uint16_t* chars = nullptr;
    uint32_t count = 0;
    uint16_t* built = nullptr;
    if (value->kind == EVAL_STRING || value->kind == EVAL_SCRIPTBLOCK) {
        chars = value->chars;
        count = value->length;
    } else if (value->kind == EVAL_BYTES && bytesToo) {
        // Bytes are text when they hold no NUL and no control characters other than blanks.
        const uint8_t* b = value->bytes;
        uint32_t n = value->length;
        bool wide = n >= 2 && b[0] == 0xFF && b[1] == 0xFE;
        if (wide) {
            b += 2;
            n -= 2;
        } else if (n >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) {
            b += 3;
            n -= 3;
        }
        count = wide ? n / 2 : n;
        built = static_cast<uint16_t*>(DeepAlloc(level->request, static_cast<uint64_t>(count) * 2 + 2));
        if (built == nullptr) return false;
        for (uint32_t i = 0; i < count; i++) {
            const uint16_t c = wide ? static_cast<uint16_t>(b[2 * i] | (b[2 * i + 1] << 8)) : b[i];
            if (c == 0 || (c < 0x20 && c != '\t' && c != '\r' && c != '\n')) return false;
            built[i] = c;
        }
        chars = built;
    } else if (value->kind == EVAL_ARRAY && bytesToo) {
        // Lines written one per item.
        uint64_t total = 0;
        for (uint32_t i = 0; i < value->length; i++) {
            if (value->items[i]->kind != EVAL_STRING) return false;
            total += value->items[i]->length + 1ull;
        }
        if (!DeepWithinValue(level->request, total, 2)) return false;
        built = static_cast<uint16_t*>(DeepAlloc(level->request, total * 2 + 2));
        if (built == nullptr) return false;
        for (uint32_t i = 0; i < value->length; i++) {
            MemCopy(built + count, value->items[i]->chars, value->items[i]->length * 2ull);
            count += value->items[i]->length;
            built[count++] = '\n';
        }
        chars = built;
    } else {
        return false;
    }
    if (count == 0) return false;
    char* text = static_cast<char*>(MemAlloc(static_cast<uint64_t>(count) + 1));
    if (text == nullptr) {
        DeepNoteFailure(level->request, RES_NO_MEMORY);
        return false;
    }
    level->request->stats.flags |= DeepNarrowUnits(chars, count, text);
    text[count] = '\0';
    block->text = text;
    block->length = count;
    return true;
}

// The base64 argument of an encoded command as UTF-16LE text: from the source, where the
// tokenizer has not lowered it (a quoted argument is not lowered either).
bool EncodedText(DeepLevel* level, StatementText* st, TokenView* view, uint32_t k, Block* block) {
    const char* bytes = nullptr;
    uint32_t length = 0;
    if (!DeepSourceOf(level, st, view, k, k + 1, &bytes, &length)) {
        const ScriptToken* token = view->tokens[k];
        if (token->text[0] != '\'' && token->text[0] != '"') return false;
        bytes = token->text;
        length = TokenLength(token);
    }
    uint16_t* wide = static_cast<uint16_t*>(DeepAlloc(level->request, static_cast<uint64_t>(length) * 2 + 2));
    if (wide == nullptr) return false;
    uint32_t w = 0;
    for (uint32_t i = 0; i < length; i++) {
        if (bytes[i] != '\'' && bytes[i] != '"') wide[w++] = static_cast<uint8_t>(bytes[i]);
    }
    uint8_t* decoded = nullptr;
    uint32_t byteCount = 0;
    if (!DecodeBase64(level->request, wide, w, &decoded, &byteCount) || byteCount < 2) return false;
    EvalValue value;
    MemSet(&value, 0, sizeof value);
    value.kind = EVAL_STRING;
    value.length = byteCount / 2;
    value.chars = static_cast<uint16_t*>(DeepAlloc(level->request, byteCount + 2ull));
    if (value.chars == nullptr) return false;
    for (uint32_t i = 0; i < value.length; i++) {
        value.chars[i] = static_cast<uint16_t>(decoded[2 * i] | (decoded[2 * i + 1] << 8));
    }
    return BlockText(level, &value, false, block);
}

// Rule C: the payload of an iex statement (iex X, & CALLEE X, . CALLEE X, X | iex, X | & CALLEE)
// or of an encoded command.
bool FindPayload(DeepLevel* level, StatementText* st, TokenView* view, Block* block) {
    const uint32_t n = view->count;
    const char* t0 = view->tokens[0]->text;
    const uint32_t l0 = TokenLength(view->tokens[0]);
    Span x = {0, 0, 0};
    if (IsIexName(t0)) {
        x = WithoutSeparators(view, 1, n);
    } else if ((TextIs(t0, "&") || TextIs(t0, ".")) && n >= 3 && CalleeIsIex(level, view->tokens[1])) {
        x = WithoutSeparators(view, 2, n);
    } else if (EndsWithCommand(t0, l0, "powershell") || EndsWithCommand(t0, l0, "powershell.exe") ||
               EndsWithCommand(t0, l0, "pwsh") || EndsWithCommand(t0, l0, "pwsh.exe")) {
        for (uint32_t k = 1; k + 1 < n; k++) {
            if (!IsEncodedOption(view->tokens[k]->text)) continue;
            if (!EncodedText(level, st, view, k + 1, block)) return false;
            block->opening = "powershell -encodedcommand {\n";
            return true;
        }
        return false;
    } else {
        // A pipeline ending in iex, or in & CALLEE / . CALLEE.
        uint32_t last = n;
        while (last > 1 && TextIs(view->tokens[last - 1]->text, ";")) last--;
        const ScriptToken* end = view->tokens[last - 1];
        const uint32_t length = TokenLength(end);
        bool found = false;
        struct Name {
            const char* text;
            uint32_t length;
        };
        static const Name kNames[] = {{"iex", 3}, {"invoke-expression", 17}};
        for (const Name& name : kNames) {
            const uint32_t m = name.length;
            if (!found && length >= m && TextIs(end->text + length - m, name.text)) found = PipeBefore(view, last - 1, length - m, &x);
        }
        if (!found && last >= 2) {
            const ScriptToken* call = view->tokens[last - 2];
            const uint32_t c = TokenLength(call);
            const char op = call->text[c - 1];
            if ((op == '&' || op == '.') && PipeBefore(view, last - 2, c - 1, &x)) found = CalleeIsIex(level, end);
        }
        if (!found) return false;
    }
    if (x.to <= x.from) return false;
    EvalValue* value = nullptr;
    uint32_t ops = 0;
    if (!EvaluateSpan(level, st, view, x, false, &value, &ops)) return false;
    if (!BlockText(level, value, false, block)) return false;
    block->opening = "iex {\n";
    return true;
}

// The top-level comma-separated arguments of a parenthesised token: where the one at `index`
// begins and ends (without its blanks).
bool ArgumentAt(const char* text, uint32_t length, uint32_t index, uint32_t* begin, uint32_t* end) {
    if (length < 2 || text[0] != '(' || text[length - 1] != ')') return false;
    char quote = 0;
    int32_t depth = 0;
    uint32_t current = 0, start = 1;
    for (uint32_t i = 1; i < length; i++) {
        const char c = text[i];
        if (quote != 0) {
            if (c == quote) quote = 0;
            continue;
        }
        if (c == '\'' || c == '"') quote = c;
        else if (c == '(' || c == '[' || c == '{') depth++;
        else if ((c == ')' || c == ']' || c == '}') && depth > 0) depth--;
        else if ((c == ',' && depth == 0) || i + 1 == length) {
            if (current == index) {
                uint32_t b = start, e = i;
                while (b < e && IsBlank(text[b])) b++;
                while (e > b && IsBlank(text[e - 1])) e--;
                *begin = b;
                *end = e;
                return e > b;
            }
            current++;
            start = i + 1;
        }
    }
    return false;
}

// Text written to a file ([IO.File]::WriteAllBytes / WriteAllText(path, X), X | Set-Content,
// X | Out-File, Set-Content -Value X), when X evaluates to text.
bool FindFileWrite(DeepLevel* level, StatementText* st, TokenView* view, Block* block) {
    const uint32_t n = view->count;
    const char* t0 = view->tokens[0]->text;
    const uint32_t l0 = TokenLength(view->tokens[0]);
    EvalValue* value = nullptr;
    uint32_t ops = 0;
    bool evaluated = false;
    if (n >= 2 && l0 > 14 && (TextIs(t0, "[io.file]::writeallbytes") || TextIs(t0, "[io.file]::writealltext") ||
                              TextIs(t0, "[system.io.file]::writeallbytes") || TextIs(t0, "[system.io.file]::writealltext"))) {
        // The second argument, from the source where it may read differently.
        const ScriptToken* args = view->tokens[1];
        uint32_t b = 0, e = 0;
        const char* bytes = nullptr;
        uint32_t length = 0;
        if (DeepSourceDiffers(level) && DeepSourceOf(level, st, view, 1, 2, &bytes, &length) &&
            ArgumentAt(bytes, length, 1, &b, &e)) {
            evaluated = EvaluateText(level->request, bytes + b, e - b, true, false, &value, nullptr, &ops);
        }
        if (!evaluated && ArgumentAt(args->text, TokenLength(args), 1, &b, &e)) {
            evaluated = EvaluateText(level->request, args->text + b, e - b, true, false, &value, nullptr, &ops);
        }
    } else if ((TextIs(t0, "set-content") || TextIs(t0, "sc")) && n >= 3) {
        for (uint32_t k = 1; k + 1 < n && !evaluated; k++) {
            const char* p = view->tokens[k]->text;
            if (!(TextIs(p, "-va") || TextIs(p, "-val") || TextIs(p, "-valu") || TextIs(p, "-value"))) continue;
            evaluated = EvaluateSpan(level, st, view, {k + 1, k + 2, 0}, false, &value, &ops);
            if (!evaluated) return false;
        }
    } else {
        // A pipeline whose last element writes a file.
        struct Writer {
            const char* name;
            uint32_t length;
        };
        static const Writer kWriters[] = {{"out-file", 8}, {"set-content", 11}};
        for (uint32_t k = n; k-- > 1 && !evaluated;) {
            const ScriptToken* token = view->tokens[k];
            const uint32_t length = TokenLength(token);
            if (length < 8 || (token->text[length - 1] != 'e' && token->text[length - 1] != 't')) continue;
            for (const Writer& writer : kWriters) {
                const uint32_t m = writer.length;
                Span x = {0, 0, 0};
                if (length < m || !TextIs(token->text + length - m, writer.name) || !PipeBefore(view, k, length - m, &x)) {
                    continue;
                }
                evaluated = EvaluateSpan(level, st, view, x, false, &value, &ops);
                if (!evaluated) return false;
                break;
            }
        }
    }
    if (!evaluated || !BlockText(level, value, true, block)) return false;
    block->opening = "out-file {\n";
    return true;
}

// Rule D: a depth-0 assignment binds, extends or unbinds its variable.
void UpdateBinding(DeepLevel* level, ScriptNode* node, TokenView* st, DeepPendingBinding* binding) {
    if (st->count < 2) return;
    StatementText* statement = node->statement;
    const char* name = TokenText(st, 0);
    const char* op = TokenText(st, 1);
    const bool assign = TextIs(op, "=");
    const bool extend = TextIs(op, "+=");
    if (name[0] != '$' || !(assign || extend || TextIs(op, "-=") || TextIs(op, "*="))) return;
    uint32_t n = 1;
    while (name[n] != '\0') {
        const char c = name[n];
        if (!(IsLowerNameByte(c) || (c == ':' && n == 4 && name[1] == 'e' && name[2] == 'n' && name[3] == 'v'))) return;
        n++;
    }
    if (n == 1) return;
    EvalValue* value = nullptr;
    if (node->depth == 0 && (assign || extend) && st->count >= 3 && !level->request->exhausted) {
        uint32_t ops = 0;
        if (!EvaluateSpan(level, statement, st, WithoutSeparators(st, 2, st->count), true, &value, &ops)) value = nullptr;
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
    *binding = DeepPendingBinding{name + 1, n - 1, value};
}

// Writes the node as a decoded block: the opening line, the block's text deep-normalized one
// payload level further (a raw line when it does not normalize), one level deeper, and "}".
res WriteBlockNode(DeepLevel* level, ScriptNode* node, const Block* block) {
    const char* payload = block->text;
    const uint32_t payloadLength = block->length;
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
        MemSet(&child.source, 0, sizeof child.source);
        child.literalSpan = nullptr;
        child.level = level->level + 1;
        child.tolerant = 0;
        child.blocks = level->blocks + DEEP_PAYLOAD_BLOCKS;
        r = DeepRunLevel(&child, payload, payloadLength + 1, &inner, &innerLength);
        DeepForgetLiteralSpan(&child);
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
    if (r == RES_OK) r = OutputAppendLiteral(ot, block->opening);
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

res DeepPlainBefore(DeepLevel* level, ScriptNode* node, TokenView* view, void* list, DeepPlainStart* out) {
    *out = DeepPlainStart{};
    out->last = UINT32_MAX;
    StatementText* st = node->statement;
    Block block = {nullptr, nullptr, 0};
    if (FindPayload(level, st, view, &block) || FindFileWrite(level, st, view, &block)) {
        out->block = true;
        const res r = WriteBlockNode(level, node, &block);
        MemFree(block.text);
        return r;
    }
    // The binding reads the statement's own tokens, before any span replaces them; it takes
    // effect after the statement, whose expressions read the variable as it was before.
    UpdateBinding(level, node, view, &out->binding);
    if (out->binding.name != nullptr && out->binding.value == nullptr) {
        // Unbinding at once is never wrong (tokens of more than one statement may have come
        // together here).
        BindVariable(level->request, out->binding.name, out->binding.length, nullptr);
        out->binding.name = nullptr;
    }
    // The condition of while, until and switch: evaluated within its brackets, and kept whole (as
    // one token the plain emitter does not cut again) when something in it was.
    const char* t0 = view->tokens[0]->text;
    ScriptToken* condition = view->tokens[1];
    if ((TextIs(t0, "while") || TextIs(t0, "until") || TextIs(t0, "switch")) && condition->text[0] == '(') {
        if (char* within = DeepEvaluateWithin(level, condition->pool, condition->text, TokenLength(condition), 1)) {
            const uint32_t n = StrLen(within);
            char* text = static_cast<char*>(PoolAlloc(condition->pool, n + 2));
            if (text == nullptr) return RES_NO_MEMORY;
            DeepSourceNoteReplaced(level, condition);
            text[0] = '\x1f';
            MemCopy(text + 1, within, n + 1);
            condition->text = text;
            condition->size = n + 2;
            condition->result = within;
            condition->form = FORM_EVAL;
        }
    }
    // Spans over the statement's own tokens first, while parenthesised groups are whole.
    res r = DeepEvaluateSpansOver(level, list, view, &out->removed, UINT32_MAX, &out->last);
    if (r == RES_OK) out->asTheyAre = WrittenAsTheyAre(view);
    return r;
}

void DeepPlainAfter(DeepLevel* level, const DeepPlainStart* start, res r) {
    // A statement that fails here is read again (or left raw): until then the variable is unknown.
    // The statement's walks are done: what the first kept for the second is of no more use.
    DeepForgetLiteralSpan(level);
    const DeepPendingBinding& binding = start->binding;
    if (binding.name != nullptr) BindVariable(level->request, binding.name, binding.length, r == RES_OK ? binding.value : nullptr);
}

res DeepEmitPlain(DeepLevel* level, ScriptNode* node) {
    StatementText* st = node->statement;
    if (st->cursor != 0 || st->tokenCount < 2) return EmitPlainStatementWith(node, &level->hooks);
    TokenView view;
    res r = TokenViewGather(&view, st->tokens, st->tokenCount);
    if (r != RES_OK) return r;
    DeepPlainStart start;
    r = DeepPlainBefore(level, node, &view, st->tokens, &start);
    TokenViewRelease(&view);
    if (r != RES_OK || start.block) return r;
    st->tokenCount -= start.removed;
    const StatementText* savedWalked = level->walked;
    const uint32_t savedUpTo = level->walkedUpTo;
    level->walked = start.asTheyAre ? st : nullptr;
    level->walkedUpTo = start.last;
    r = EmitPlainStatementWith(node, &level->hooks);
    level->walked = savedWalked;
    level->walkedUpTo = savedUpTo;
    DeepPlainAfter(level, &start, r);
    return r;
}

void DeepInitHooks(DeepLevel* level) {
    level->hooks.context = level;
    level->hooks.emitNode = &HookEmitNode;
    level->hooks.simplify = &HookSimplify;
    level->hooks.expressions = &HookExpressions;
}

res DeepNormalizeText(const char* text, uint32_t count, char** outText, uint32_t* outLength, DeepStats* outStats) {
    return DeepNormalizeRequest(text, count, nullptr, outText, outLength, outStats);
}

res DeepNormalizeRequest(const char* text, uint32_t count, void* strictNodes, char** outText, uint32_t* outLength,
                         DeepStats* outStats) {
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
    r = DeepRunLevel(&level, text, count, &out, &length, strictNodes);
    DeepForgetLiteralSpan(&level);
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
    return DeepNormalizeAfter(input, byteLength, nullptr, outText, outLength, outStats);
}

res DeepNormalizeAfter(const void* input, uint32_t byteLength, NormalizerContext* strict, char** outText,
                       uint32_t* outLength, DeepStats* outStats) {
    const uint32_t units = byteLength / 2;
    // Where every unit is 1..0x7F the strict context's text is the deep reading too (no NUL
    // among them to flag): it is read in place of a second narrowing.
    const bool strictText = strict != nullptr && strict->textSize == units + 1;
    if (strictText && DeepReadsAsLowBytes(static_cast<const uint8_t*>(input), units)) {
        return DeepNormalizeRequest(strict->text, strict->textSize, strict->statements, outText, outLength, outStats);
    }
    char* text = static_cast<char*>(MemAlloc(static_cast<uint64_t>(units) + 1));
    if (text == nullptr) return RES_NO_MEMORY;
    const uint32_t flags = DeepNarrowBytes(static_cast<const uint8_t*>(input), units, text);
    text[units] = '\0';
    // Other units may still read the same in both (U+0141 as 0x41): then so do the statements.
    void* nodes = strictText && SameBytes(text, strict->text, units) ? strict->statements : nullptr;
    res r = DeepNormalizeRequest(text, units + 1, nodes, outText, outLength, outStats);
    MemFree(text);
    if (r == RES_OK) outStats->flags |= flags;
    return r;
}
