// Functions the script defines: the request's table of definitions, and the reading of a
// definition into parameters and statements (once, at its first call). A body is read, never run:
// the interpreter (deep_functions_calls.cpp) evaluates a call.
#include "normalizer/deep_functions_internal.h"

namespace functions {

namespace {

// A name without its scope prefix ("global:", "script:", "local:").
void StripScope(const char** name, uint32_t* length) {
    struct Scope {
        const char* prefix;
        uint32_t length;
    };
    static constexpr Scope kScopes[] = {
        {"global:", NameLength("global:")}, {"script:", NameLength("script:")}, {"local:", NameLength("local:")}};
    for (const Scope& scope : kScopes) {
        // The colon that ends the prefix is looked at first: most names have none there.
        const uint32_t n = scope.length;
        // The strict test leaves a bare "global:" as it is, so stripping cannot turn a non-empty
        // name into an empty one. "Script:Get-X" becomes "Get-X". One prefix at most is taken off.
        if (*length > n && (*name)[n - 1] == ':' && SameBytesLower(*name, scope.prefix, n)) {
            *name += n;
            *length -= n;
            return;
        }
    }
}

// Reads "Name" or "Name = value" of a [Parameter(..)] attribute into the parameter; false for
// what binding does not model (parameter sets, remaining arguments, other attributes).
bool ReadParameterArgument(const char* s, Span item, Parameter* p) {
    uint32_t i = item.start;
    const uint32_t b = item.start + item.length;
    while (i < b && IsAsciiLetter(s[i])) i++;
    const Span word{item.start, i - item.start};
    while (i < b && IsSpaceOrLine(s[i])) i++;
    // A bare name keeps this empty value, which flag() below takes as true and "position" refuses.
    Span value{i, 0};
    if (i < b) {
        if (s[i] != '=') return false;
        value = Trimmed(s, i + 1, b);
    }
    auto is = [&](const char* w) { return WordIsLower(s + word.start, word.length, w); };
    // Sets the bit for a bare name or $true. $false is accepted without setting it, and any other
    // value makes the whole attribute unreadable.
    auto flag = [&](uint32_t f) {
        if (value.length == 0 || (value.length == 5 && SameBytesLower(s + value.start, "$true", 5))) {
            p->flags |= f;
            return true;
        }
        return value.length == 6 && SameBytesLower(s + value.start, "$false", 6);
    };
    if (is("mandatory")) return flag(PARAM_MANDATORY);
    if (is("valuefrompipeline")) return flag(PARAM_PIPELINE);
    if (is("position")) {
        int64_t n = 0;
        for (uint32_t k = 0; k < value.length; k++) {
            // At most five digits, so n stays within 99999 and fits the int32_t. "12" is read as
            // 1, then 1 * 10 + 2 = 12; a sign is not a digit and fails.
            if (!IsDigit(s[value.start + k]) || k > 4) return false;
            n = n * 10 + (s[value.start + k] - '0');
        }
        if (value.length == 0) return false;
        p->position = static_cast<int32_t>(n);
        return true;
    }
    // Accepted whatever their value, and without effect on the parameter.
    return is("helpmessage") || is("dontshow") || is("valuefrompipelinebypropertyname") ||
           is("helpmessagebasename") || is("helpmessageresourceid");
}

// The items of s[a..b) separated by commas outside strings and groups, each trimmed.
template <typename Each>
bool ForEachItem(const char* s, uint32_t a, uint32_t b, Each each) {
    uint32_t start = a;
    for (uint32_t i = a;;) {
        // The end of the range closes an item just as a comma does.
        if (i >= b || s[i] == ',') {
            // A backtick as the last byte moves i to b + 1, hence the clamp to b.
            const Span item = Trimmed(s, start, i < b ? i : b);
            if (item.length > 0 && !each(item)) return false;
            // An empty item is refused only before a comma: "a,,b" fails, while an empty list and
            // "a,b," pass.
            if (item.length == 0 && i < b) return false;
            if (i >= b) return true;
            start = ++i;
            continue;
        }
        // Strings and groups are stepped over whole, so their commas do not split an item. A
        // backtick takes the next byte with it for the same reason.
        if (StringStarts(s, i, b)) i = SkipNested(s, i, b);
        else if (s[i] == '(' || s[i] == '[' || s[i] == '{') i = SkipNested(s, i, b);
        else i += s[i] == '`' ? 2 : 1;
        if (i == FAIL) return false;
    }
}

// Reads one item of a parameter list: bracketed attributes and types, the variable, then an
// optional default. Spans stored in the parameter index s, so that text has to live as long as the
// parameter. False means the definition cannot be modelled, and p may then be half filled.
bool ReadParameter(const char* s, Span item, Parameter* p, FunctionBody* body) {
    MemSet(p, 0, sizeof(Parameter));
    // Position 0 can be asked for, so -1 stands for no position given.
    p->position = -1;
    uint32_t i = item.start;
    const uint32_t b = item.start + item.length;
    while (i < b && s[i] == '[') {
        const uint32_t g = SkipNested(s, i, b);
        if (g == FAIL) return false;
        // A '(' before the closing bracket tells an attribute from a type. g is one past that
        // bracket, so g - 1 is the bracket itself.
        uint32_t paren = i + 1;
        while (paren < g - 1 && s[paren] != '(') paren++;
        if (paren < g - 1) {
            const Span name = Trimmed(s, i + 1, paren);
            auto is = [&](const char* w) { return WordIsLower(s + name.start, name.length, w); };
            if (is("parameter")) {
                // One [Parameter(..)] on any parameter marks the whole function, as
                // [CmdletBinding()] does in ReadBody.
                body->advanced = 1;
                const uint32_t close = SkipNested(s, paren, g);
                if (close == FAIL ||
                    !ForEachItem(s, paren + 1, close - 1, [&](Span a) { return ReadParameterArgument(s, a, p); })) {
                    return false;
                }
            } else if (!(is("alias") || is("allownull") || is("allowemptystring") || is("allowemptycollection"))) {
                return false;   // validation would have to be modelled
            }
        } else {
            // A second type is refused, which relies on the MemSet above having left type null.
            // For "[int]" at i = 0, g is 5 and the name has 5 - 0 - 2 = 3 bytes.
            if (p->type != nullptr || (p->type = KnownType(s + i + 1, g - i - 2)) == nullptr) return false;
            if (TextIs(p->type, "switch")) p->flags |= PARAM_SWITCH;
        }
        i = g;
        while (i < b && IsSpaceOrLine(s[i])) i++;
    }
    bool scoped = false;
    uint32_t after = 0;
    // A parameter is a plain variable; one written with a scope is refused.
    if (!VariableAt(s, i, b, &p->name, &after, &scoped) || scoped) return false;
    while (after < b && IsSpaceOrLine(s[after])) after++;
    if (after < b) {
        if (s[after] != '=') return false;
        // The default is kept as a span of the source and not evaluated here. "$a =" with nothing
        // after it is refused.
        p->defaultValue = Trimmed(s, after + 1, b);
        if (p->defaultValue.length == 0) return false;
    }
    if (p->position >= 0) body->positions = 1;
    return true;
}

// Serves both the list after the function's name and the one in param(). The array is allocated
// even for an empty list, so its pointer alone records that a list was read: "function f() {
// param($a) }" is refused.
bool ReadParameters(DeepRequest* request, const char* s, Span list, FunctionBody* body) {
    if (body->parameters != nullptr) return false;   // parameters in the header and in param()
    body->parameters = static_cast<Parameter*>(DeepAlloc(request, sizeof(Parameter) * MAX_PARAMETERS));
    if (body->parameters == nullptr) return false;
    return ForEachItem(s, list.start, list.start + list.length, [&](Span item) {
        // Tested before the count goes up, since the array has room for exactly MAX_PARAMETERS
        // entries. The count includes an item whose reading fails, but that failure gives up the
        // definition.
        if (body->parameterCount == MAX_PARAMETERS) return false;
        return ReadParameter(s, item, &body->parameters[body->parameterCount++], body);
    });
}

// The body inside the definition's braces: attributes and param( ), then statements or named
// begin / process / end blocks.
bool ReadBody(Reader* r, FunctionBody* body, bool filter) {
    // Set once an attribute has been consumed; from then on param( ) has to follow.
    bool attributes = false;
    for (;;) {
        SkipSpace(r, true);
        if (r->pos >= r->end || r->s[r->pos] != '[') break;
        const uint32_t g = SkipNested(r->s, r->pos, r->end);
        if (g == FAIL) return false;
        uint32_t k = r->pos + 1;
        while (k < g && (IsAsciiLetter(r->s[k]) || r->s[k] == '.')) k++;
        // The reader has not moved past this bracket, so the statement parser below still sees the
        // type. After a consumed attribute, the missing param( ) makes the body fail instead.
        if (k >= g - 1 || r->s[k] != '(') break;   // a type: the body's first expression
        const Span name = Trimmed(r->s, r->pos + 1, k);
        auto is = [&](const char* w) { return WordIsLower(r->s + name.start, name.length, w); };
        if (is("cmdletbinding")) body->advanced = 1;
        else if (!(is("outputtype") || is("alias"))) return false;
        attributes = true;
        r->pos = g;
    }
    if (WordAt(r, "param")) {
        r->pos += 5;
        Span list{};
        if (!ParseParens(r, &list) || !ReadParameters(r->request, r->s, list, body)) return false;
    } else if (attributes) {
        return false;
    }
    SkipSpace(r, true);
    // "dynamicparam" is listed only so that it gets into the loop, where it matches no block and
    // is refused.
    if (WordAt(r, "begin") || WordAt(r, "process") || WordAt(r, "end") || WordAt(r, "dynamicparam")) {
        // A filter's statements go to the process block below, so named blocks inside one are not
        // modelled.
        if (filter) return false;
        for (;;) {
            while (r->pos < r->end && (IsSpaceOrLine(r->s[r->pos]) || r->s[r->pos] == ';')) r->pos++;
            if (r->pos >= r->end) return true;
            Statement** block = WordAt(r, "begin") ? &body->begin : WordAt(r, "process") ? &body->process
                                : WordAt(r, "end")                   ? &body->end
                                                                     : nullptr;
            // Refuses a block given twice and anything between or after the blocks that is not one
            // of them. The fields start out null from the MemSet in ScanFunction.
            if (block == nullptr || *block != nullptr) return false;
            while (r->pos < r->end && IsAsciiLetter(r->s[r->pos])) r->pos++;
            Statement* statements = nullptr;
            if (!ParseBlock(r, &statements)) return false;
            // An empty block still marks the block as given (a process block changes $input).
            if (statements == nullptr && (statements = NewStatement(r, ST_EXPRESSION)) == nullptr) return false;
            *block = statements;
        }
    }
    Statement* statements = ParseStatements(r);
    // Failure shows in the position, not in the returned list, because null is also what an empty
    // body gives. An empty function is accepted, an empty filter is not.
    if (r->pos == FAIL) return false;
    (filter ? body->process : body->end) = statements;
    if (filter && statements == nullptr) return false;
    return true;
}

// Keywords a command position may hold.
bool IsKeyword(const char* s, uint32_t n) {
    static const char* const kKeywords[] = {"if", "elseif", "else", "foreach", "for", "while", "do", "until", "return",
                                            "break", "continue", "try", "catch", "finally", "param", "begin",
                                            "process", "end"};
    for (const char* k : kKeywords) {
        if (WordIsLower(s, n, k)) return true;
    }
    return false;
}

// The command words of s[a..b): a word where a command may start (the start of a statement or
// of a pipeline element, after "=", inside ( ), $( ), @( ) and { }) that is neither a keyword
// nor a command the evaluator models. Strings and brackets (types, attributes, indexes) are not
// looked into: what they hold is met when it is evaluated. False beyond the bound of words.
bool CollectCommands(const char* s, uint32_t a, uint32_t b, FunctionBody* body) {
    // True while the next word would be a command. In "$x = Foo 1; if ($y) { Bar }" the '=' turns
    // it on for Foo, the 1 comes after it was turned off, and '{' turns it on for Bar. The words
    // are then Foo and Bar, if the evaluator models neither.
    bool command = true;
    for (uint32_t i = a; i < b;) {
        const char c = s[i];
        uint32_t next = i + 1;
        if (StringStarts(s, i, b)) {
            next = SkipNested(s, i, b);
        } else if (c == '[') {
            next = SkipNested(s, i, b);
        } else if (c == '$' && i + 1 < b && s[i + 1] == '{') {
            next = i + 2;
            while (next < b && s[next] != '}') next++;
        } else if (c == '`') {
            next = i + 2;
        } else if (c == '\n' || c == ';' || c == '|' || c == '(' || c == '{' || c == '}' || c == '=') {
            command = true;
            i = next;
            continue;
        } else if (IsLineSpace(c)) {
            // Blanks leave the flag alone, so a command is still found after "= " or "| ".
            i = next;
            continue;
        } else if (command && (IsAsciiLetter(c) || c == '_' || c == '%' || c == '?' || c == '&' || c == '.')) {
            uint32_t end = i + 1;
            // '%', '?', '&' and '.' stand as words of one byte; only a name runs on, through dots,
            // colons and backslashes as well.
            if (IsAsciiLetter(c) || c == '_') {
                while (end < b && (IsKeywordChar(s[end]) || s[end] == '.' || s[end] == ':' || s[end] == '\\')) end++;
            }
            // Skips the keyword with the flag still on, so that Foo in "return Foo" is collected.
            if (IsKeyword(s + i, end - i)) {
                i = end;
                continue;
            }
            if (!EvalModelsCommand(s + i, end - i)) {
                // Repeated words are stored once, whatever their case, so they do not use up the
                // bound of MAX_COMMANDS.
                bool seen = false;
                for (uint32_t k = 0; k < body->commandCount && !seen; k++) {
                    seen = body->commands[k].length == end - i && SameBytesLower(s + body->commands[k].start, s + i, end - i);
                }
                if (!seen) {
                    if (body->commandCount == MAX_COMMANDS) return false;
                    body->commands[body->commandCount++] = Span{i, end - i};
                }
            }
            next = end;
        }
        if (next == FAIL) return false;
        // Whatever was just passed, what follows on the same element is an argument or operand
        // until a separator turns the flag on again.
        command = false;
        i = next;
    }
    return true;
}

// The first look at a definition: a copy made code only, the end of its name, its command words.
bool ScanFunction(DeepRequest* request, DeepFunction* f) {
    // Runs once per definition. A scanned or read function answers true straight away, and one
    // that failed before answers false without a second try.
    if (f->state != FN_UNREAD) return f->state != FN_UNKNOWN;
    // Set before the work, so every early return below leaves the function unknown until
    // DeepNoteStatement stores a new definition.
    f->state = FN_UNKNOWN;
    // The charge grows with the text: 1600 bytes cost 1 + 100 steps. ReadFunction charges the same
    // again.
    if (!DeepStep(request, 1 + f->textLength / 16)) return false;
    // The source may be the caller's own text, so the cleaning is done on a copy. From CleanText
    // on, textLength is the length of that copy.
    if ((f->text = static_cast<char*>(DeepAlloc(request, f->textLength + 1ull))) == nullptr) return false;
    MemCopy(f->text, f->source, f->textLength);
    if (!CleanText(f->text, &f->textLength)) return false;
    auto* body = static_cast<FunctionBody*>(DeepAlloc(request, sizeof(FunctionBody)));
    if (body == nullptr) return false;
    // Later code relies on these zeros: null parameters mean no list read yet, null blocks mean
    // not given, and the counts start at 0.
    MemSet(body, 0, sizeof(FunctionBody));
    Reader r{request, f->text, 0, f->textLength, 0};
    SkipSpace(&r, true);
    r.pos += f->filter ? 6 : 8;   // the keyword
    SkipSpace(&r, false);
    while (r.pos < r.end && !IsSpaceOrLine(r.s[r.pos]) && r.s[r.pos] != '{' && r.s[r.pos] != '(') r.pos++;
    // Starts after the name, so commands in parameter defaults are collected along with those of
    // the body. The spans index f->text.
    if (!CollectCommands(r.s, r.pos, r.end, body)) return false;
    f->headerStart = r.pos;
    f->body = body;
    f->state = FN_SCANNED;
    return true;
}

// Creates the request's function table at first use. When allocation fails, request->calls stays
// null and a later definition tries again.
DeepCalls* Calls(DeepRequest* request) {
    if (request->calls != nullptr) return request->calls;
    auto* calls = static_cast<DeepCalls*>(DeepAlloc(request, sizeof(DeepCalls)));
    if (calls == nullptr) return nullptr;
    MemSet(calls, 0, sizeof(DeepCalls));
    calls->iterationsLeft = DEEP_MAX_LOOP_ITERATIONS;
    request->calls = calls;
    return calls;
}

// The name must already be without its scope prefix and the hash must be DeepNameHash of it.
// Entries in any state are returned, so callers have to test f->state themselves.
DeepFunction* Lookup(DeepCalls* calls, const char* name, uint32_t length, uint32_t hash) {
    if (calls == nullptr || calls->slots == nullptr) return nullptr;
    // The mask reaches every slot only when slotCount is a power of two: with 16 slots, hash 0x35
    // goes to slot 5.
    for (DeepFunction* f = calls->slots[hash & (calls->slotCount - 1)]; f != nullptr; f = f->next) {
        if (f->hash == hash && f->nameLength == length && SameBytesLower(f->name, name, length)) return f;
    }
    return nullptr;
}

}  // namespace

// Reads the parameters, the body and nothing after it, once.
FunctionBody* ReadFunction(DeepRequest* request, DeepFunction* f) {
    if (f->state == FN_READ) return f->body;
    // Only ScanFunction brings a definition to this state, so it has to run first; it supplies the
    // text, the body and headerStart.
    if (f->state != FN_SCANNED) return nullptr;
    // As in ScanFunction, a failure on the way leaves the function unknown for good, and the
    // half-filled body is not handed out.
    f->state = FN_UNKNOWN;
    if (!DeepStep(request, 1 + f->textLength / 16)) return nullptr;
    FunctionBody* body = f->body;
    Reader r{request, f->text, f->headerStart, f->textLength, 0};
    SkipSpace(&r, true);
    if (r.pos < r.end && r.s[r.pos] == '(') {
        Span list{};
        if (!ParseParens(&r, &list) || !ReadParameters(request, r.s, list, body)) return nullptr;
        SkipSpace(&r, true);
    }
    if (r.pos >= r.end || r.s[r.pos] != '{') return nullptr;
    const uint32_t close = SkipNested(r.s, r.pos, r.end);
    if (close == FAIL) return nullptr;
    // Only blanks and semicolons may follow the closing brace, otherwise the text holds more than
    // the definition.
    for (uint32_t k = close; k < r.end; k++) {
        if (!IsSpaceOrLine(r.s[k]) && r.s[k] != ';') return nullptr;
    }
    // The range between the braces: close is one past the '}', so close - 1 leaves it out.
    Reader inner{request, f->text, r.pos + 1, close - 1, 0};
    if (!ReadBody(&inner, body, f->filter != 0)) return nullptr;
    // $input is an enumerator: indexing it or asking for a member is not what an array gives.
    for (uint32_t k = 0; k + 6 <= f->textLength; k++) {
        if (f->text[k] != '$' || !SameBytesLower(f->text + k + 1, "input", 5)) continue;
        // A longer name such as $inputs is another variable.
        if (k + 6 < f->textLength && IsNameByte(f->text[k + 6])) continue;
        if (k + 6 < f->textLength && (f->text[k + 6] == '[' || f->text[k + 6] == '.')) return nullptr;
        body->usesInput = 1;
    }
    f->state = FN_READ;
    return body;
}

}  // namespace functions

using namespace functions;

// Called with a statement's text; when it is a definition, records it under its name without
// reading it. A repeated name reuses its entry. With lasting set, the caller's text is kept by
// pointer and must stay valid and unchanged; otherwise it is copied.
void DeepNoteStatement(DeepRequest* request, const char* text, uint32_t length, bool lasting) {
    uint32_t i = 0;
    while (i < length && IsSpaceOrLine(text[i])) i++;
    // A cheap test of one letter turns away most statements before the keywords are compared.
    if (i >= length || LowerAscii(text[i]) != 'f') return;   // neither "function" nor "filter"
    const bool filter = KeywordAt(text, i, length, "filter");
    if (!filter && !KeywordAt(text, i, length, "function")) return;
    uint32_t k = i + (filter ? 6 : 8);
    if (k >= length || !IsLineSpace(text[k])) return;
    while (k < length && IsLineSpace(text[k])) k++;
    const uint32_t nameStart = k;
    while (k < length && !IsSpaceOrLine(text[k]) && text[k] != '{' && text[k] != '(' && text[k] != ';') k++;
    const char* name = text + nameStart;
    uint32_t nameLength = k - nameStart;
    StripScope(&name, &nameLength);
    if (nameLength == 0 || request->exhausted) return;
    const uint32_t hash = DeepNameHash(name, nameLength);
    DeepCalls* calls = Calls(request);
    if (calls != nullptr) {
        // Raised even if the definition cannot be stored below, because the name's meaning has
        // changed either way. DeepFindFunction compares definitions to know when its verdicts are
        // out of date.
        calls->generation++;
        calls->definitions++;
    }
    DeepFunction* f = Lookup(calls, name, nameLength, hash);
    // If the new text is too long or cannot be copied, the name stays unknown rather than calling
    // the old body.
    if (f != nullptr) f->state = FN_UNKNOWN;   // until the new definition is in place
    if (calls == nullptr || length - i > DEEP_MAX_VALUE) return;
    if (f == nullptr) {
        f = DeepNewChained(request, &calls->slots, &calls->slotCount, &calls->count, name, nameLength, hash);
        if (f == nullptr) return;
        f->state = FN_UNKNOWN;
        // One bit for each name length, with 63 and longer sharing the last: "Get-X" sets bit 5, a
        // name of 80 bytes bit 63. Lookups test it before hashing.
        calls->lengths |= uint64_t{1} << (nameLength < 63 ? nameLength : 63);
    }
    const char* source = text + i;
    if (!lasting) {
        char* copy = static_cast<char*>(DeepAlloc(request, length - i));
        if (copy == nullptr) return;
        MemCopy(copy, text + i, length - i);
        source = copy;
    }
    f->source = source;
    f->text = nullptr;
    f->textLength = length - i;
    f->filter = filter ? 1 : 0;
    f->body = nullptr;
    // The stored value is definitions + 1, so 0 forces a fresh check of the command words.
    f->checkedAt = 0;
    // Last, once every field belongs to the new definition; this state lets ScanFunction read it.
    f->state = FN_UNREAD;
}

// Makes the name unknown but leaves its entry in the table, so a later definition can reuse it.
// Raising definitions also makes functions that call it be checked again.
void DeepForgetFunction(DeepRequest* request, const char* name) {
    if (request->calls == nullptr) return;
    uint32_t length = StrLen(name);
    StripScope(&name, &length);
    if (DeepFunction* f = Lookup(request->calls, name, length, DeepNameHash(name, length))) {
        f->state = FN_UNKNOWN;
        request->calls->generation++;
        request->calls->definitions++;
    }
}

// True is no promise that a call can be evaluated: the state is not tested, so a forgotten or
// unreadable function still answers true. Only DeepFindFunction settles that.
bool DeepMayBeFunction(const DeepRequest* request, const char* name, uint32_t length) {
    // DeepFindFunction's tests before it reads a definition.
    DeepCalls* calls = request->calls;
    if (calls == nullptr || calls->count == 0) return false;
    StripScope(&name, &length);
    if (((calls->lengths >> (length < 63 ? length : 63)) & 1) == 0) return false;
    return Lookup(calls, name, length, DeepNameHash(name, length)) != nullptr;
}

// Returns a function ready to be evaluated, or null when its definition is unknown, calls
// something unknown or cannot be read. The first call for a name scans and reads its text; later
// ones reuse the result.
DeepFunction* DeepFindFunction(DeepRequest* request, const char* name, uint32_t length) {
    DeepCalls* calls = request->calls;
    if (calls == nullptr || calls->count == 0) return nullptr;
    StripScope(&name, &length);
    if (((calls->lengths >> (length < 63 ? length : 63)) & 1) == 0) return nullptr;
    DeepFunction* f = Lookup(calls, name, length, DeepNameHash(name, length));
    if (f == nullptr || !ScanFunction(request, f)) return nullptr;
    // Every command word of the body must name a script function (the calls themselves are
    // evaluated when they are met).
    if (f->checkedAt != calls->definitions + 1) {
        f->pure = 1;
        for (uint32_t k = 0; k < f->body->commandCount && f->pure; k++) {
            const Span w = f->body->commands[k];
            const char* word = f->text + w.start;
            uint32_t n = w.length;
            StripScope(&word, &n);
            const DeepFunction* g = Lookup(calls, word, n, DeepNameHash(word, n));
            // Looks one level down only and accepts a callee not yet read, so functions that call
            // themselves or each other do not loop here. The callee gets its own check when it is
            // looked up.
            f->pure = g != nullptr && g->state != FN_UNKNOWN;
        }
        f->checkedAt = calls->definitions + 1;
    }
    // The body is parsed only once its command words are all known.
    return f->pure && ReadFunction(request, f) != nullptr ? f : nullptr;
}
