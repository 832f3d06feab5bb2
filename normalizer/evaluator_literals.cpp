// Literals as written: single- and double-quoted strings (interpolated, escapes applied),
// here-strings, integers, variable names and type names.
#include "normalizer/evaluator_internal.h"

namespace evaluator {

// A single-quoted string at pos ('' is one quote).
EvalValue* ReadSingleQuoted(Eval* e) {
    Builder b;
    if (!BuilderInit(&b, e, 16)) return nullptr;
    e->pos++;
    for (;;) {
        if (e->pos >= e->end) return nullptr;
        const char c = e->s[e->pos++];
        if (c == '\'') {
            if (At(e, '\'')) {
                e->pos++;
                if (!BuilderAddUnit(&b, '\'')) return nullptr;
                continue;
            }
            return BuilderFinish(&b);
        }
        if (!BuilderAddUnit(&b, static_cast<uint8_t>(c))) return nullptr;
    }
}

// $name, ${name} or $scope:name at pos; the name's bounds.
bool ReadVariableName(Eval* e, uint32_t* start, uint32_t* length) {
    if (!At(e, '$')) return false;
    e->pos++;
    // Tokens come joined by blanks, so "${name}" may arrive as "$ { name }".
    uint32_t brace = e->pos;
    while (brace < e->end && e->s[brace] == ' ') brace++;
    if (brace < e->end && e->s[brace] == '{' && (brace == e->pos || (brace + 1 < e->end && e->s[brace + 1] == ' '))) {
        const bool joined = brace != e->pos;
        e->pos = brace + 1;
        while (joined && At(e, ' ')) e->pos++;
        uint32_t s = e->pos;
        while (e->pos < e->end && e->s[e->pos] != '}') e->pos++;
        if (e->pos >= e->end) return false;
        uint32_t stop = e->pos;
        while (joined && stop > s && e->s[stop - 1] == ' ') stop--;
        *start = s;
        *length = stop - s;
        e->pos++;
        return *length > 0;
    }
    uint32_t s = e->pos;
    if (At(e, '_') && !(e->pos + 1 < e->end && IsNameChar(e->s[e->pos + 1]))) {
        e->pos++;
        *start = s;
        *length = 1;
        return true;
    }
    while (e->pos < e->end && (IsNameChar(e->s[e->pos]) || e->s[e->pos] == ':')) e->pos++;
    // Scope prefixes name the same variable.
    static const char* const kScopes[] = {"global:", "script:", "local:"};
    for (const char* scope : kScopes) {
        uint32_t n = StrLen(scope);
        if (e->pos - s > n && WordIs(e->s + s, n, scope)) s += n;
    }
    *start = s;
    *length = e->pos - s;
    if (*length == 0) return false;
    // Of the drive-qualified names only $env:name is known (by its name with "env:").
    const bool env = *length > 4 && WordIs(e->s + s, 4, "env:");
    for (uint32_t i = env ? 4 : 0; i < *length; i++) {
        if (e->s[s + i] == ':') return false;
    }
    return true;
}

// A double-quoted string at pos, or with hereStop the body of a double-quoted here-string from
// pos to hereStop (where a quote is an ordinary character): $(..) and known variables
// interpolated, backtick escapes applied.
EvalValue* ReadDoubleQuoted(Eval* e, uint32_t hereStop) {
    Builder b;
    if (!BuilderInit(&b, e, 16)) return nullptr;
    if (hereStop == 0) e->pos++;
    for (;;) {
        if (hereStop != 0 && e->pos >= hereStop) return BuilderFinish(&b);
        if (e->pos >= e->end) return nullptr;
        const char c = e->s[e->pos];
        if (c == '"' && hereStop == 0) {
            e->pos++;
            if (At(e, '"')) {
                e->pos++;
                if (!BuilderAddUnit(&b, '"')) return nullptr;
                continue;
            }
            return BuilderFinish(&b);
        }
        if (c == '$' && e->pos + 1 < e->end) {
            const char n = e->s[e->pos + 1];
            if (n == '(') {
                e->pos += 2;
                EvalValue* inner = ParseStatements(e, ')');
                if (inner == nullptr || !AddValueText(&b, inner, 0)) return nullptr;
                if (!Operation(e)) return nullptr;
                continue;
            }
            if (IsNameChar(n) || n == '{') {
                uint32_t start = 0, length = 0;
                if (!ReadVariableName(e, &start, &length)) return nullptr;
                // A well-known constant in a string is no operation: "$env:windir\x" alone
                // stays as written, like a bare reference.
                bool constant = false;
                EvalValue* v = LookupVariable(e, e->s + start, length, &constant);
                if (v == nullptr || !AddValueText(&b, v, 0)) return nullptr;
                if (constant ? !DeepStep(e->request, 1) : !Operation(e)) return nullptr;
                continue;
            }
        }
        if (c == '`' && e->pos + 1 < e->end) {
            const char n = e->s[e->pos + 1];
            e->pos += 2;
            uint16_t unit = static_cast<uint8_t>(n);
            if (n == 'n') unit = '\n';
            if (n == 't') unit = '\t';
            if (n == 'r') unit = '\r';
            if (n == '0') unit = 0;
            if (!BuilderAddUnit(&b, unit)) return nullptr;
            continue;
        }
        e->pos++;
        if (!BuilderAddUnit(&b, static_cast<uint8_t>(c))) return nullptr;
    }
}

// @' .. '@ or @" .. "@: the lines between the opening and the closing line.
EvalValue* ReadHereString(Eval* e) {
    const char quote = e->s[e->pos + 1];
    uint32_t i = e->pos + 2;
    while (i < e->end && e->s[i] != '\n') i++;
    const uint32_t start = i < e->end ? i + 1 : i;
    uint32_t k = start;
    while (k + 1 < e->end && !(e->s[k] == quote && e->s[k + 1] == '@')) k++;
    if (k + 1 >= e->end) return nullptr;
    uint32_t stop = k;
    if (stop > start && e->s[stop - 1] == '\n') stop--;
    if (stop > start && e->s[stop - 1] == '\r') stop--;
    if (quote == '"' && stop > start) {
        // Interpolated like a double-quoted string, within the body only.
        const uint32_t savedEnd = e->end;
        e->pos = start;
        e->end = stop;
        EvalValue* v = ReadDoubleQuoted(e, stop);
        e->end = savedEnd;
        e->pos = k + 2;
        return v;
    }
    e->pos = k + 2;
    return StringOfAscii(e, e->s + start, stop > start ? stop - start : 0);
}

// An integer literal: an int when it fits, else a long.
EvalValue* ReadNumber(Eval* e) {
    int64_t n = 0;
    if (!ReadDigits(e->s, &e->pos, e->end, &n)) return nullptr;
    // A number glued to letters or a decimal point is not one this evaluator knows.
    if (e->pos < e->end && (IsNameChar(e->s[e->pos]) || (e->s[e->pos] == '.' && e->pos + 1 < e->end &&
                                                          IsDigit(e->s[e->pos + 1])))) {
        return nullptr;
    }
    return NewNumber(e, n, EVAL_INT32);
}

// Types are named without "System.": drops it from the start of name[0..n] (NUL-terminated).
void DropSystemPrefix(char* name, uint32_t n) {
    if (n > 7 && WordIs(name, 7, "system.")) MemMove(name, name + 7, n - 6);
}

// [type]: the name lower-cased without blanks and without a leading "system.".
bool ReadTypeName(Eval* e, char* name, uint32_t capacity) {
    uint32_t depth = 0;
    uint32_t n = 0;
    e->pos++;
    while (e->pos < e->end) {
        const char c = e->s[e->pos++];
        if (c == '[') depth++;
        if (c == ']') {
            if (depth == 0) break;
            depth--;
        }
        if (IsBlank(c)) continue;
        if (n + 1 >= capacity) return false;
        name[n++] = Lower(c);
    }
    name[n] = '\0';
    DropSystemPrefix(name, n);
    return n > 0;
}

}  // namespace evaluator
