// Strings and regular expressions: the methods of a string, -split and -replace, and [regex]'s
// static members (through the module's PCRE2 matcher, where the pattern is not one unit).
#include "normalizer/evaluator_internal.h"

#include "normalizer/deep_codec.h"

namespace evaluator {

namespace {

EvalValue* PiecesToArray(Eval* e, const RegexPieces& pieces, EvalValue* into, uint32_t* at) {
    for (uint32_t i = 0; i < pieces.count; i++) {
        EvalValue* v = NewTextValue(e, EVAL_STRING, pieces.pieces[i], pieces.lengths[i]);
        if (v == nullptr) return nullptr;
        into->items[(*at)++] = v;
    }
    return into;
}

// The pattern of a -replace or -split, compiled once on its first use and released when the
// operator is done.
struct OperatorRegex {
    DeepRequest* request;
    const EvalValue* pattern;
    bool caseless;
    DeepRegex* regex = nullptr;
    bool failed = false;
    OperatorRegex(DeepRequest* r, const EvalValue* p, bool c) : request(r), pattern(p), caseless(c) {}
    ~OperatorRegex() { RegexRelease(regex); }
    OperatorRegex(const OperatorRegex&) = delete;
    OperatorRegex& operator=(const OperatorRegex&) = delete;
    DeepRegex* Get() {
        if (regex == nullptr && !failed) {
            regex = RegexCompile(request, pattern->chars, pattern->length, caseless);
            failed = regex == nullptr;
        }
        return regex;
    }
};

// RegexOptions (static members of their type, by name). Of them IgnoreCase and RightToLeft change
// what is matched here, Compiled and CultureInvariant change nothing; the others are not modelled.
constexpr int64_t REGEX_IGNORE_CASE = 1;
constexpr int64_t REGEX_RIGHT_TO_LEFT = 64;
constexpr int64_t REGEX_MODELLED = 1 | 8 | 64 | 512;

// Options as a number or as names joined by commas ('RightToLeft, IgnoreCase').
bool RegexOptionsOf(const EvalValue* v, int64_t* out) {
    *out = 0;
    if (v->kind == EVAL_INT) {
        *out = v->number;
    } else if (v->kind == EVAL_STRING) {
        for (uint32_t i = 0; i <= v->length;) {
            while (i < v->length && v->chars[i] == ' ') i++;
            char word[32];
            uint32_t n = 0;
            while (i < v->length && v->chars[i] != ',' && v->chars[i] != ' ') {
                if (n + 1 >= sizeof word || v->chars[i] > 0x7F) return false;
                word[n++] = LowerAscii(static_cast<char>(v->chars[i++]));
            }
            while (i < v->length && v->chars[i] == ' ') i++;
            if (i < v->length && v->chars[i] != ',') return false;
            const EvalMember* option = FindStaticMember(word, n, TYPE_REGEX_OPTIONS, EVAL_PROPERTY);
            if (option == nullptr) return false;
            *out |= option->data;
            i++;
        }
    } else {
        return false;
    }
    return *out >= 0 && (*out & ~REGEX_MODELLED) == 0;
}

EvalValue* NewMatch(Eval* e, const uint16_t* chars, uint32_t length, uint32_t index) {
    EvalValue* m = StringOf(e, chars, length);
    if (m != nullptr) {
        m->kind = EVAL_MATCH;
        m->number = index;
    }
    return m;
}

// The matches of pattern in subject as Regex.Matches lists them (last first with RightToLeft).
EvalValue* RegexMatches(Eval* e, EvalValue* subject, EvalValue* pattern, int64_t options) {
    const bool caseless = (options & REGEX_IGNORE_CASE) != 0;
    const bool rightToLeft = (options & REGEX_RIGHT_TO_LEFT) != 0;
    UnitPattern unit;
    if (UnitPatternRead(pattern->chars, pattern->length, caseless, &unit)) {
        // One unit at a time: both directions are known without a matcher.
        if (!DeepStep(e->request, 1 + subject->length / 16)) return nullptr;
        uint32_t count = 0;
        for (uint32_t i = 0; i < subject->length; i++) {
            bool known = true;
            if (UnitPatternMatches(&unit, subject->chars[i], &known)) count++;
            if (!known) return nullptr;
        }
        EvalValue* out = NewArray(e, count);
        if (out == nullptr) return nullptr;
        uint32_t k = 0;
        for (uint32_t i = 0; i < subject->length; i++) {
            const uint32_t at = rightToLeft ? subject->length - 1 - i : i;
            bool known = true;
            if (!UnitPatternMatches(&unit, subject->chars[at], &known)) continue;
            if ((out->items[k++] = NewMatch(e, subject->chars + at, 1, at)) == nullptr) return nullptr;
        }
        return out;
    }
    if (rightToLeft) return nullptr;   // matching from the right is known for one-unit patterns only
    OperatorRegex regex(e->request, pattern, caseless);
    RegexPieces pieces{};
    uint32_t* starts = nullptr;
    if (regex.Get() == nullptr || !RegexMatchAll(regex.Get(), subject->chars, subject->length, &pieces, &starts)) {
        return nullptr;
    }
    EvalValue* out = NewArray(e, pieces.count);
    if (out == nullptr) return nullptr;
    for (uint32_t i = 0; i < pieces.count; i++) {
        EvalValue* m = NewTextValue(e, EVAL_MATCH, pieces.pieces[i], pieces.lengths[i]);
        if (m == nullptr) return nullptr;
        m->number = starts[i];
        out->items[i] = m;
    }
    return out;
}

// The arguments of [regex]::Matches, Match, Replace and Split: subject and pattern as strings,
// then fixed - 2 more and optionally the options; false when one is not known.
bool RegexArguments(Eval* e, EvalValue* args, uint32_t fixed, EvalValue** subject, EvalValue** pattern, int64_t* options) {
    *options = 0;
    if (args->length == fixed + 1 && !RegexOptionsOf(args->items[fixed], options)) return false;
    *subject = ToStringValue(e, args->items[0]);
    *pattern = ToStringValue(e, args->items[1]);
    return *subject != nullptr && *pattern != nullptr;
}

// Work of a loop over input, taken from the step budget as it goes (a step per 64 units).
struct WorkMeter {
    Eval* e;
    uint64_t units;
    bool Add(uint64_t n) {
        units += n;
        if (units < 4096) return true;
        const uint64_t steps = units / 64;
        units %= 64;
        return DeepStep(e->request, steps);
    }
    bool Finish() { return DeepStep(e->request, 1 + units / 64); }
};

// Removes the characters of set (or white space) from the start and/or end.
EvalValue* Trim(Eval* e, EvalValue* s, EvalValue* set, bool start, bool end) {
    EvalValue* chars = set != nullptr ? ToStringValue(e, set) : nullptr;
    if (set != nullptr && chars == nullptr) return nullptr;
    WorkMeter meter{e, 0};
    bool ok = true;
    auto trimmed = [&](uint16_t c) {
        if (chars == nullptr) return IsBlankUnit(c);
        uint32_t i = 0;
        while (i < chars->length && chars->chars[i] != c) i++;
        ok = meter.Add(i + 1);
        return ok && i < chars->length;
    };
    uint32_t a = 0, b = s->length;
    while (start && a < b && trimmed(s->chars[a])) a++;
    while (end && b > a && trimmed(s->chars[b - 1])) b--;
    if (!ok || !meter.Finish()) return nullptr;
    return StringOf(e, s->chars + a, b - a);
}

// The part (start[, length]) that Substring and Remove take: false when it is not within the
// string.
bool StringRange(Eval* e, const EvalValue* s, const EvalValue* args, int64_t* start, int64_t* length) {
    if (!ToInteger(e, args->items[0], start) || *start < 0 || *start > s->length) return false;
    *length = s->length - *start;
    return args->length < 2 || (ToInteger(e, args->items[1], length) && *length >= 0 && *length <= s->length - *start);
}

}  // namespace

// The words of the value's text; the array is sized by a first count of them.
EvalValue* SplitWhitespace(Eval* e, EvalValue* value) {
    EvalValue* text = ToStringValue(e, value);
    if (text == nullptr || !DeepStep(e->request, 1 + text->length / 32)) return nullptr;
    uint32_t words = 0;
    for (uint32_t i = 0; i < text->length; i++) {
        if (!IsBlankUnit(text->chars[i]) && (i == 0 || IsBlankUnit(text->chars[i - 1]))) words++;
    }
    EvalValue* out = NewArray(e, words);
    if (out == nullptr) return nullptr;
    uint32_t count = 0;
    uint32_t i = 0;
    while (i < text->length) {
        while (i < text->length && IsBlankUnit(text->chars[i])) i++;
        const uint32_t start = i;
        while (i < text->length && !IsBlankUnit(text->chars[i])) i++;
        if (i > start && (out->items[count++] = StringOf(e, text->chars + start, i - start)) == nullptr) return nullptr;
    }
    out->length = count;
    return out;
}

// -split (isSplit) or -replace, their case-sensitive forms with caseSensitive.
EvalValue* RegexOperator(Eval* e, bool isSplit, bool caseSensitive, EvalValue* left, EvalValue* right) {
    if (ItemCount(right) == 0) return nullptr;   // an empty array: no pattern
    if (ItemAt(right, 0)->kind == EVAL_SCRIPTBLOCK) return nullptr;   // a predicate, not a pattern
    EvalValue* pattern = ToStringValue(e, ItemAt(right, 0));
    if (pattern == nullptr) return nullptr;
    OperatorRegex regex(e->request, pattern, !caseSensitive);
    if (isSplit) {
        // "-split pattern, max": at most max pieces (0: all). Negative counts and the options
        // argument are not known.
        uint32_t maxPieces = 0;
        if (right->kind == EVAL_ARRAY) {
            if (right->length > 2) return nullptr;
            int64_t max = 0;
            if (right->length == 2 && (right->items[1]->kind != EVAL_INT || !ToInteger(e, right->items[1], &max) ||
                                       max < 0 || max > 0x7FFFFFFF)) {
                return nullptr;
            }
            maxPieces = static_cast<uint32_t>(max);
        }
        uint64_t total = 0;
        EvalValue* out = nullptr;
        const uint32_t count = ItemCount(left);
        // Split each element; the results are flattened in order.
        auto* all = static_cast<RegexPieces*>(DeepAlloc(e->request, sizeof(RegexPieces) * (count + 1ull)));
        if (all == nullptr) return nullptr;
        for (uint32_t i = 0; i < count; i++) {
            EvalValue* subject = ToStringValue(e, ItemAt(left, i));
            if (subject == nullptr || regex.Get() == nullptr) return nullptr;
            if (!RegexSplit(regex.Get(), subject->chars, subject->length, maxPieces, &all[i])) return nullptr;
            total += all[i].count;
        }
        out = NewArray(e, total);
        if (out == nullptr) return nullptr;
        uint32_t at = 0;
        for (uint32_t i = 0; i < count; i++) {
            if (PiecesToArray(e, all[i], out, &at) == nullptr) return nullptr;
        }
        return out;
    }
    EvalValue* replacement = nullptr;
    if (right->kind == EVAL_ARRAY) {
        if (right->length > 2 || right->length == 0) return nullptr;
        // A script block is a replacement only from PowerShell 6 on (5.1 takes its text): unknown.
        if (right->length == 2 && right->items[1]->kind == EVAL_SCRIPTBLOCK) return nullptr;
        if (right->length == 2 && (replacement = ToStringValue(e, right->items[1])) == nullptr) return nullptr;
    }
    uint16_t none = 0;
    const uint16_t* rchars = replacement != nullptr ? replacement->chars : &none;
    const uint32_t rlength = replacement != nullptr ? replacement->length : 0;
    auto replaceOne = [&](EvalValue* item) -> EvalValue* {
        EvalValue* subject = ToStringValue(e, item);
        if (subject == nullptr || regex.Get() == nullptr) return nullptr;
        uint16_t* chars = nullptr;
        uint32_t length = 0;
        if (!RegexReplace(regex.Get(), subject->chars, subject->length, rchars, rlength, &chars, &length)) return nullptr;
        return NewTextValue(e, EVAL_STRING, chars, length);
    };
    if (left->kind != EVAL_ARRAY) return replaceOne(left);
    EvalValue* out = NewArray(e, left->length);
    if (out == nullptr) return nullptr;
    for (uint32_t i = 0; i < left->length; i++) {
        if ((out->items[i] = replaceOne(left->items[i])) == nullptr) return nullptr;
    }
    return out;
}

// [regex]::Escape(text).
EvalValue* RegexEscape(Eval* e, EvalValue*, EvalValue* args, uint32_t) {
    EvalValue* text = ToStringValue(e, args->items[0]);
    Builder b;
    if (text == nullptr || !BuilderInit(&b, e, text->length + 16ull)) return nullptr;
    for (uint32_t i = 0; i < text->length; i++) {
        uint16_t c = text->chars[i];
        const bool special = c == '\\' || c == '*' || c == '+' || c == '?' || c == '|' || c == '{' || c == '[' ||
                             c == '(' || c == ')' || c == '^' || c == '$' || c == '.' || c == '#' || c == ' ';
        const uint16_t white = c == '\t' ? 't' : c == '\n' ? 'n' : c == '\r' ? 'r' : c == '\f' ? 'f' : 0;
        if ((special || white != 0) && !BuilderAddUnit(&b, '\\')) return nullptr;
        if (!BuilderAddUnit(&b, white != 0 ? white : c)) return nullptr;
    }
    return BuilderFinish(&b);
}

// [regex]::Matches(subject, pattern[, options]), or with data 1 Match: its first match.
EvalValue* RegexMatchStatic(Eval* e, EvalValue*, EvalValue* args, uint32_t first) {
    EvalValue* subject = nullptr;
    EvalValue* pattern = nullptr;
    int64_t options = 0;
    if (!RegexArguments(e, args, 2, &subject, &pattern, &options)) return nullptr;
    EvalValue* all = RegexMatches(e, subject, pattern, options);
    if (all == nullptr || !first) return all;
    if (all->length > 0) return all->items[0];
    return NewMatch(e, nullptr, 0, 0);   // no match: an unsuccessful one, its value empty
}

// [regex]::Replace(subject, pattern, replacement[, options]), or with data 1 Split(subject,
// pattern[, options]).
EvalValue* RegexReplaceOrSplit(Eval* e, EvalValue*, EvalValue* args, uint32_t split) {
    EvalValue* subject = nullptr;
    EvalValue* pattern = nullptr;
    int64_t options = 0;
    if (!RegexArguments(e, args, split ? 2 : 3, &subject, &pattern, &options) || (options & REGEX_RIGHT_TO_LEFT) != 0) {
        return nullptr;
    }
    OperatorRegex regex(e->request, pattern, (options & REGEX_IGNORE_CASE) != 0);
    if (regex.Get() == nullptr) return nullptr;
    if (split) {
        // Regex.Split also returns what groups captured, which this does not model.
        RegexPieces pieces{};
        if (RegexGroupCount(regex.Get()) != 0 || !RegexSplit(regex.Get(), subject->chars, subject->length, 0, &pieces)) {
            return nullptr;
        }
        EvalValue* out = NewArray(e, pieces.count);
        uint32_t at = 0;
        return out != nullptr ? PiecesToArray(e, pieces, out, &at) : nullptr;
    }
    if (args->items[2]->kind == EVAL_SCRIPTBLOCK) return nullptr;   // a MatchEvaluator
    EvalValue* with = ToStringValue(e, args->items[2]);
    uint16_t* chars = nullptr;
    uint32_t length = 0;
    if (with == nullptr ||
        !RegexReplace(regex.Get(), subject->chars, subject->length, with->chars, with->length, &chars, &length)) {
        return nullptr;
    }
    return NewTextValue(e, EVAL_STRING, chars, length);
}

// The text of the string, lowered (upper 0) or raised (upper 1): ToLower, ToUpper and their
// invariant forms.
EvalValue* StringCase(Eval* e, EvalValue* s, EvalValue*, uint32_t upper) {
    if (!DeepStep(e->request, 1 + s->length / 64)) return nullptr;
    EvalValue* out = StringOf(e, s->chars, s->length);
    if (out != nullptr) {
        for (uint32_t i = 0; i < out->length; i++) out->chars[i] = upper ? UpperAsciiUnit(out->chars[i]) : LowerAsciiUnit(out->chars[i]);
    }
    return out;
}

// Trim, TrimStart and TrimEnd([characters]).
EvalValue* StringTrim(Eval* e, EvalValue* s, EvalValue* args, uint32_t sides) {
    return Trim(e, s, args->length > 0 ? args->items[0] : nullptr, (sides & TRIM_START) != 0, (sides & TRIM_END) != 0);
}

EvalValue* StringToCharArray(Eval* e, EvalValue* s, EvalValue*, uint32_t) { return CastNamed(e, "char[]", s); }

// Replace(old, new): every occurrence of a string that is not empty.
EvalValue* StringReplace(Eval* e, EvalValue* s, EvalValue* args, uint32_t) {
    EvalValue* from = ToStringValue(e, args->items[0]);
    EvalValue* to = ToStringValue(e, args->items[1]);
    if (from == nullptr || to == nullptr || from->length == 0) return nullptr;
    Builder b;
    if (!BuilderInit(&b, e, static_cast<uint64_t>(s->length) + 16)) return nullptr;
    WorkMeter meter{e, 0};
    for (uint32_t i = 0; i < s->length;) {
        uint32_t same = 0;
        if (from->length <= s->length - i) {
            while (same < from->length && s->chars[i + same] == from->chars[same]) same++;
            if (!meter.Add(same)) return nullptr;
        }
        if (same == from->length) {
            if (!BuilderAdd(&b, to->chars, to->length)) return nullptr;
            i += from->length;
        } else {
            if (!BuilderAddUnit(&b, s->chars[i++])) return nullptr;
        }
    }
    if (!meter.Finish()) return nullptr;
    return BuilderFinish(&b);
}

// Split(): the words; Split(separators): the pieces between any of the separator characters.
EvalValue* StringSplit(Eval* e, EvalValue* s, EvalValue* args, uint32_t) {
    if (args->length == 0) return SplitWhitespace(e, s);
    EvalValue* separators = ToStringValue(e, args->items[0]);
    if (separators == nullptr) return nullptr;
    // Two passes over the string: the pieces are counted, then made.
    WorkMeter meter{e, 0};
    auto cut = [&](uint32_t i, bool* ok) {
        uint32_t k = 0;
        while (k < separators->length && s->chars[i] != separators->chars[k]) k++;
        *ok = meter.Add(k + 1);
        return k < separators->length;
    };
    bool ok = true;
    uint64_t pieces = 1;
    for (uint32_t i = 0; i < s->length && ok; i++) pieces += cut(i, &ok) ? 1 : 0;
    EvalValue* out = ok ? NewArray(e, pieces) : nullptr;
    if (out == nullptr) return nullptr;
    uint32_t count = 0, start = 0;
    for (uint32_t i = 0; i <= s->length; i++) {
        if (i < s->length && !cut(i, &ok)) {
            if (!ok) return nullptr;
            continue;
        }
        if (!ok || (out->items[count++] = StringOf(e, s->chars + start, i - start)) == nullptr) return nullptr;
        start = i + 1;
    }
    out->length = count;
    return meter.Finish() ? out : nullptr;
}

EvalValue* StringSubstring(Eval* e, EvalValue* s, EvalValue* args, uint32_t) {
    int64_t a = 0, len = 0;
    if (!StringRange(e, s, args, &a, &len)) return nullptr;
    return StringOf(e, s->chars + a, static_cast<uint64_t>(len));
}

EvalValue* StringRemove(Eval* e, EvalValue* s, EvalValue* args, uint32_t) {
    int64_t a = 0, len = 0;
    if (!StringRange(e, s, args, &a, &len)) return nullptr;
    Builder b;
    if (!BuilderInit(&b, e, s->length) || !BuilderAdd(&b, s->chars, a) ||
        !BuilderAdd(&b, s->chars + a + len, s->length - a - len)) {
        return nullptr;
    }
    return BuilderFinish(&b);
}

// Insert(start, text).
EvalValue* StringInsert(Eval* e, EvalValue* s, EvalValue* args, uint32_t) {
    int64_t a = 0;
    EvalValue* what = ToStringValue(e, args->items[1]);
    if (!ToInteger(e, args->items[0], &a) || a < 0 || a > s->length || what == nullptr) return nullptr;
    Builder b;
    if (!BuilderInit(&b, e, static_cast<uint64_t>(s->length) + what->length) || !BuilderAdd(&b, s->chars, a) ||
        !BuilderAdd(&b, what->chars, what->length) || !BuilderAdd(&b, s->chars + a, s->length - a)) {
        return nullptr;
    }
    return BuilderFinish(&b);
}

}  // namespace evaluator
