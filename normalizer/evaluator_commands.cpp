// The commands the evaluator models, by name with their aliases (New-Object, Set-Variable,
// Get-Variable and the variable drive's items, Out-String, ForEach-Object), their arguments, and
// the calls of the script's own functions.
#include "normalizer/evaluator_internal.h"

#include "normalizer/deep_functions.h"

namespace evaluator {

namespace {

// Automatic variables whose names a wildcard of Get-Variable may select.
const char* const kAutomaticNames[] = {
    "$", "?", "^", "_", "args", "ConfirmPreference", "ConsoleFileName", "DebugPreference", "Error",
    "ErrorActionPreference", "ErrorView", "ExecutionContext", "false", "FormatEnumerationLimit", "HOME", "Host",
    "InformationPreference", "input", "MaximumAliasCount", "MaximumDriveCount", "MaximumErrorCount",
    "MaximumFunctionCount", "MaximumHistoryCount", "MaximumVariableCount", "MyInvocation", "NestedPromptLevel",
    "null", "OutputEncoding", "PID", "PROFILE", "ProgressPreference", "PSBoundParameters", "PSCommandPath",
    "PSCulture", "PSDefaultParameterValues", "PSEmailServer", "PSHOME", "PSScriptRoot", "PSSessionApplicationName",
    "PSSessionConfigurationName", "PSSessionOption", "PSUICulture", "PSVersionTable", "PWD", "ShellId",
    "StackTrace", "true", "VerbosePreference", "WarningPreference", "WhatIfPreference",
};

// A parameter "-name" at pos written in full; its length or 0.
uint32_t ParameterAt(Eval* e, const char* name) { return OptionAt(e, name, NameLength(name)); }

// pattern[0..pn) against name, "*" and "?" as wildcards, ignoring case. After a mismatch the
// last "*" takes one more character, so the work is at most the product of the lengths.
bool WildcardMatch(const char* pattern, uint32_t pn, const char* name) {
    uint32_t p = 0;
    const char* n = name;
    uint32_t star = UINT32_MAX;
    const char* starName = nullptr;
    while (*n != '\0') {
        if (p < pn && pattern[p] == '*') {
            star = p++;
            starName = n;
        } else if (p < pn && (pattern[p] == '?' || LowerAscii(pattern[p]) == LowerAscii(*n))) {
            p++;
            n++;
        } else if (star != UINT32_MAX) {
            p = star + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (p < pn && pattern[p] == '*') p++;
    return p == pn;
}

// "variable:" at the start of a path (any case, a "/" or "\\" may follow): *from is where the
// name begins.
bool VariableDrive(const EvalValue* path, uint32_t* from) {
    static const char kDrive[] = "variable:";
    if (path->length < 9) return false;
    for (uint32_t i = 0; i < 9; i++) {
        if (LowerAsciiUnit(path->chars[i]) != kDrive[i]) return false;
    }
    *from = 9;
    if (path->length > 9 && (path->chars[9] == '/' || path->chars[9] == '\\')) *from = 10;
    return true;
}

// True at the end of a command argument: a blank, the end, or what ends the command.
bool ArgumentEnds(Eval* e) {
    if (e->pos >= e->end) return true;
    const char c = e->s[e->pos];
    return IsBlank(c) || c == ')' || c == ']' || c == '}' || c == ';' || c == '|';
}

// One argument value in argument mode: an expression where one starts, an integer, or a bare
// word. The tokens of a script's own statements are lower-cased outside quotes, so a bare word
// with letters is known only in the text of a function's body.
EvalValue* ReadCallValue(Eval* e) {
    const char c = e->s[e->pos];
    EvalValue* v = nullptr;
    if (c == '\'' || c == '"' || c == '$' || c == '(' || c == '@' || c == '[' || c == '{' || c == ',') {
        v = ParseComma(e);
    } else if (IsDigit(c) || (c == '-' && e->pos + 1 < e->end && IsDigit(e->s[e->pos + 1]))) {
        const bool negative = c == '-';
        if (negative) e->pos++;
        int64_t n = 0;
        if (!ReadDigits(e->s, &e->pos, e->end, &n)) return nullptr;
        v = NewNumber(e, negative ? -n : n, EVAL_INT32);
    } else {
        const uint32_t start = e->pos;
        bool letters = false;
        while (e->pos < e->end && (IsWordChar(e->s[e->pos]) || e->s[e->pos] == '/' || e->s[e->pos] == '+' ||
                                   e->s[e->pos] == '=' || e->s[e->pos] == '%')) {
            letters = letters || IsAsciiLetter(e->s[e->pos]);
            e->pos++;
        }
        if (e->pos == start || (letters && !DeepInCall(e->request))) return nullptr;
        v = StringOfAscii(e, e->s + start, e->pos - start);
    }
    // The expression may have taken the blanks after it.
    return v != nullptr && (ArgumentEnds(e) || IsBlank(e->s[e->pos - 1])) ? v : nullptr;
}

// New-Object [-TypeName] type [-ArgumentList] arguments.
EvalValue* CommandNewObject(Eval* e, EvalValue*, EvalValue*, uint32_t) {
    SkipBlanks(e);
    e->pos += ParameterAt(e, "typename");
    char type[96];
    if (!ReadCommandWord(e, type, sizeof type)) return nullptr;
    DropSystemPrefix(type, StrLen(type));
    SkipBlanks(e);
    e->pos += ParameterAt(e, "argumentlist");
    EvalValue* args = nullptr;
    SkipBlanks(e);
    if (e->pos < e->end && e->s[e->pos] != ')' && e->s[e->pos] != '|') {
        EvalValue* v = ParseComma(e);
        if (v == nullptr) return nullptr;
        if (v->kind == EVAL_ARRAY) {
            args = v;
        } else {
            args = NewArray(e, 1);
            if (args == nullptr) return nullptr;
            args->items[0] = v;
        }
    }
    if (!Operation(e)) return nullptr;
    return Construct(e, type, args);
}

// The data of Set-Variable and Get-Variable: the command that names the variable by its path
// on the Variable: drive (Set-Item, Get-Item, Get-ChildItem).
enum VariableCommand : uint32_t { VARIABLE_BY_NAME, VARIABLE_ITEM, VARIABLE_CHILD_ITEM };

// Set-Variable [-Name] name [-Value] value, Set-Item [-Path] variable:name [-Value] value.
EvalValue* CommandSetVariable(Eval* e, EvalValue*, EvalValue*, uint32_t command) {
    const bool item = command == VARIABLE_ITEM;
    SkipBlanks(e);
    if (uint32_t k = OptionAt(e, item ? "path" : "name", 1)) e->pos += k;
    EvalValue* target = ReadCommandArgument(e);
    SkipBlanks(e);
    if (uint32_t k = OptionAt(e, "value", 1)) e->pos += k;
    EvalValue* value = ParseExpression(e);
    if (target == nullptr || value == nullptr || target->kind != EVAL_STRING) return nullptr;
    char variable[128];
    uint32_t n = 0;
    uint32_t from = 0;
    if (item) {
        if (!VariableDrive(target, &from) || from == target->length) return nullptr;
    }
    for (uint32_t i = from; i < target->length; i++) {
        if (n + 1 >= sizeof variable || target->chars[i] > 0x7F) return nullptr;
        variable[n++] = static_cast<char>(LowerAsciiUnit(target->chars[i]));
    }
    if (n == 0 || !SetVariable(e, variable, n, value) || !Operation(e)) return nullptr;
    return NewValue(e, EVAL_NULL);
}

// Get-Variable [-Name] name [-ValueOnly], Get-Item / Get-ChildItem [-Path] variable:name.
EvalValue* CommandGetVariable(Eval* e, EvalValue*, EvalValue*, uint32_t command) {
    const bool byPath = command != VARIABLE_BY_NAME;
    SkipBlanks(e);
    if (uint32_t k = OptionAt(e, byPath ? "path" : "name", 1)) e->pos += k;
    EvalValue* pattern = ReadCommandArgument(e);
    if (pattern == nullptr || pattern->kind != EVAL_STRING || pattern->length > 100) return nullptr;
    SkipBlanks(e);
    bool valueOnly = false;
    if (uint32_t k = !byPath ? OptionAt(e, "valueonly", 2) : 0) {
        e->pos += k;
        valueOnly = true;
    }
    uint32_t from = 0;
    if (byPath && !VariableDrive(pattern, &from)) return nullptr;
    char text[128];
    uint32_t n = 0;
    for (uint32_t i = from; i < pattern->length; i++) {
        if (pattern->chars[i] > 0x7F) return nullptr;
        text[n++] = static_cast<char>(pattern->chars[i]);
    }
    text[n] = '\0';
    // An exact name of a variable that holds a value; otherwise a wildcard that selects
    // exactly one of the automatic variables.
    const char* found = nullptr;
    bool wildcard = false;
    for (uint32_t i = 0; i < n; i++) wildcard = wildcard || text[i] == '*' || text[i] == '?' || text[i] == '[';
    if (!wildcard && n > 0 && LookupVariable(e, text, n) != nullptr) found = text;
    for (const char* candidate : kAutomaticNames) {
        if (found == text) break;
        if (WildcardMatch(text, n, candidate)) {
            if (found != nullptr) return nullptr;   // more than one variable
            found = candidate;
        }
    }
    if (found == nullptr || !Operation(e)) return nullptr;
    if (valueOnly) return LookupVariable(e, found, StrLen(found));
    EvalValue* v = StringOfAscii(e, found, StrLen(found));
    if (v != nullptr) v->kind = EVAL_VARINFO;
    return v;
}

// Out-String: the input's items as text, each on a line.
EvalValue* CommandOutString(Eval* e, EvalValue* input, EvalValue*, uint32_t) {
    Builder b;
    if (!BuilderInit(&b, e, 16)) return nullptr;
    for (uint32_t i = 0; i < ItemCount(input); i++) {
        if (!AddValueText(&b, ItemAt(input, i), 0) || !BuilderAddUnit(&b, '\n')) return nullptr;
    }
    return Operation(e) ? BuilderFinish(&b) : nullptr;
}

// ForEach-Object [-Process] { block }: the block over each item of the input, $_ the item.
EvalValue* CommandForEach(Eval* e, EvalValue* input, EvalValue*, uint32_t) {
    SkipBlanks(e);
    e->pos += ParameterAt(e, "process");
    SkipBlanks(e);
    if (!At(e, '{')) return nullptr;
    uint32_t depth = 0;
    const uint32_t start = e->pos + 1;
    uint32_t k = e->pos;
    for (; k < e->end; k++) {
        if (e->s[k] == '{') depth++;
        if (e->s[k] == '}' && --depth == 0) break;
    }
    if (k >= e->end) return nullptr;
    const uint32_t stop = k;
    e->pos = k + 1;
    if (input->kind == EVAL_NULL) return input;
    const uint32_t count = input->kind == EVAL_BYTES ? input->length : ItemCount(input);
    EvalValue* out = NewArray(e, count);
    if (out == nullptr) return nullptr;
    uint32_t produced = 0;
    EvalValue* saved = e->underscore;
    for (uint32_t i = 0; i < count; i++) {
        EvalValue* item = input->kind == EVAL_BYTES ? NewInt(e, input->bytes[i]) : ItemAt(input, i);
        if (item == nullptr) return nullptr;
        Eval inner = *e;
        inner.pos = start;
        inner.end = stop;
        inner.underscore = item;
        EvalValue* v = ParseStatements(&inner, '\0');
        e->ops = inner.ops;
        if (v == nullptr) {
            e->underscore = saved;
            return nullptr;
        }
        if (v->kind != EVAL_NULL) out->items[produced++] = v;
    }
    e->underscore = saved;
    out->length = produced;
    return Operation(e) ? out : nullptr;
}

constexpr uint32_t FIRST = CMD_FIRST;
constexpr uint32_t FOREACH = CMD_PIPED | CMD_AFTER_FUNCTIONS;

// The commands, by their names and aliases.
constexpr EvalMember kCommands[] = {
    {"%", CommandForEach, FOREACH, 0, 0, 0},
    {"convertto-securestring", ConvertToSecureString, CMD_FIRST | CMD_PIPED, 0, 0, 0},
    {"dir", CommandGetVariable, FIRST, VARIABLE_CHILD_ITEM, 0, 0},
    {"foreach", CommandForEach, FOREACH, 0, 0, 0},
    {"foreach-object", CommandForEach, FOREACH, 0, 0, 0},
    {"gci", CommandGetVariable, FIRST, VARIABLE_CHILD_ITEM, 0, 0},
    {"get-childitem", CommandGetVariable, FIRST, VARIABLE_CHILD_ITEM, 0, 0},
    {"get-item", CommandGetVariable, FIRST, VARIABLE_ITEM, 0, 0},
    {"get-variable", CommandGetVariable, FIRST, VARIABLE_BY_NAME, 0, 0},
    {"gi", CommandGetVariable, FIRST, VARIABLE_ITEM, 0, 0},
    {"gv", CommandGetVariable, FIRST, VARIABLE_BY_NAME, 0, 0},
    {"ls", CommandGetVariable, FIRST, VARIABLE_CHILD_ITEM, 0, 0},
    {"new-object", CommandNewObject, FIRST, 0, 0, 0},
    {"out-string", CommandOutString, CMD_PIPED, 0, 0, 0},
    {"set", CommandSetVariable, FIRST, VARIABLE_BY_NAME, 0, 0},
    {"set-item", CommandSetVariable, FIRST, VARIABLE_ITEM, 0, 0},
    {"set-variable", CommandSetVariable, FIRST, VARIABLE_BY_NAME, 0, 0},
    {"si", CommandSetVariable, FIRST, VARIABLE_ITEM, 0, 0},
    {"sv", CommandSetVariable, FIRST, VARIABLE_BY_NAME, 0, 0},
    {"variable", CommandGetVariable, FIRST, VARIABLE_BY_NAME, 0, 0},
};
static_assert(NamesSorted(kCommands));
constexpr NameFilter kCommandFilter = MakeNameFilter(kCommands);

}  // namespace

// A bare command word at pos, lower-cased into name; false when none starts there.
bool ReadCommandWord(Eval* e, char* name, uint32_t capacity) {
    SkipBlanks(e);
    uint32_t n = 0;
    const uint32_t start = e->pos;
    if (e->pos < e->end && (e->s[e->pos] == '%' || e->s[e->pos] == '?')) {
        name[n++] = e->s[e->pos++];
    } else {
        while (e->pos < e->end && IsWordChar(e->s[e->pos]) && n + 1 < capacity) name[n++] = LowerAscii(e->s[e->pos++]);
    }
    name[n] = '\0';
    if (n == 0 || IsDigit(name[0]) || name[0] == '-' || name[0] == '.') {
        e->pos = start;
        return false;
    }
    return true;
}

// A call of a function the script defines, its arguments as written ("-name", "-name:value" or
// a value), bound and evaluated by the function table.
EvalValue* ScriptFunctionCall(Eval* e, DeepFunction* function, EvalValue* input) {
    DeepCallArgument args[DEEP_MAX_CALL_ARGUMENTS];
    uint32_t count = 0;
    for (;;) {
        SkipBlanks(e);
        if (e->pos >= e->end || ArgumentEnds(e)) break;
        if (count == DEEP_MAX_CALL_ARGUMENTS) return nullptr;
        DeepCallArgument* a = &args[count++];
        *a = DeepCallArgument{};
        if (At(e, '-') && e->pos + 1 < e->end && IsAsciiLetter(e->s[e->pos + 1])) {
            a->name = e->s + ++e->pos;
            while (e->pos < e->end && IsNameByte(e->s[e->pos])) e->pos++;
            a->nameLength = static_cast<uint32_t>(e->s + e->pos - a->name);
            if (!At(e, ':')) {
                if (!ArgumentEnds(e)) return nullptr;
                continue;
            }
            e->pos++;
            if (e->pos >= e->end || ArgumentEnds(e)) return nullptr;
        }
        if ((a->value = ReadCallValue(e)) == nullptr) return nullptr;
    }
    if (!Operation(e)) return nullptr;
    return DeepCallFunction(e->request, function, args, count, input, e->nesting);
}

// The function a command word names, when the word is whole.
DeepFunction* ScriptFunctionNamed(Eval* e, const char* name) {
    if (e->request->calls == nullptr || (e->pos < e->end && IsWordChar(e->s[e->pos]))) return nullptr;
    return DeepFindFunction(e->request, name, StrLen(name));
}

// The command of that (lower-case) name that stands at place, or null.
const EvalMember* FindCommand(const char* name, uint32_t place) {
    return FindMember(kCommands, kCommandFilter, name, NameLength(name), place, 0);
}

// One command argument: a bare word is a string, anything else an expression.
EvalValue* ReadCommandArgument(Eval* e) {
    SkipBlanks(e);
    if (e->pos >= e->end) return nullptr;
    const char c = e->s[e->pos];
    if (c == '\'' || c == '"' || c == '$' || c == '(' || c == '@' || c == '[' || c == ',') return ParseComma(e);
    const uint32_t start = e->pos;
    if (IsDigit(c)) {
        // A number, or numbers separated by commas, that the argument ends after.
        EvalValue* v = ParseComma(e);
        if (v != nullptr && (e->pos >= e->end || IsBlank(e->s[e->pos]) || e->s[e->pos] == ')' || e->s[e->pos] == '|' ||
                             e->s[e->pos] == ';')) {
            return v;
        }
        e->pos = start;
    }
    while (e->pos < e->end && !IsBlank(e->s[e->pos]) && e->s[e->pos] != ')' && e->s[e->pos] != '|' &&
           e->s[e->pos] != ';' && e->s[e->pos] != '(') {
        e->pos++;
    }
    if (e->pos == start) return nullptr;
    return StringOfAscii(e, e->s + start, e->pos - start);
}

// A parameter name at pos: "-" and at least minimum letters of name (PowerShell takes any
// unambiguous prefix); its length or 0.
uint32_t OptionAt(Eval* e, const char* name, uint32_t minimum) {
    if (!At(e, '-')) return 0;
    uint32_t i = 0;
    while (name[i] != '\0' && e->pos + 1 + i < e->end && LowerAscii(e->s[e->pos + 1 + i]) == name[i]) i++;
    const uint32_t after = e->pos + 1 + i;
    if (i < minimum || (after < e->end && IsNameByte(e->s[after]))) return 0;
    return i + 1;
}

}  // namespace evaluator

using namespace evaluator;

bool EvalModelsCommand(const char* name, uint32_t length) {
    return FindName(kCommands, kCommandFilter, name, length) != nullptr;
}
