// The interpreter of a call of a script function: the arguments bound to the parameters, then
// each statement's expressions given to the evaluator with the call's locals bound, conditions and
// loops followed while their values are known. The first statement that is not known (a command
// the evaluator does not model, a bound reached) makes the whole call unknown.
#include "normalizer/deep_functions_internal.h"

namespace functions {

namespace {

constexpr uint32_t MAX_LOCALS = 256;       // variables of one call
// FRAME_SLOTS has to stay a power of two, because a name's slot is hash & (FRAME_SLOTS - 1): hash
// 37 lands in slot 5. With 256 locals spread evenly a chain holds 16 entries.
constexpr uint32_t FRAME_SLOTS = 16;

// Takes the value from the request's allocator and zeroes it, so callers set only what differs: a
// fresh EVAL_BOOL is false and a fresh EVAL_NULL has no items. Null when the allocation is
// refused, which each caller turns into an unknown call.
EvalValue* NewValue(DeepRequest* request, uint32_t kind) {
    auto* v = static_cast<EvalValue*>(DeepAlloc(request, sizeof(EvalValue)));
    if (v == nullptr) return nullptr;
    MemSet(v, 0, sizeof(EvalValue));
    v->kind = kind;
    return v;
}

// The width follows the magnitude: 2147483647 is marked EVAL_INT32 and 2147483648 EVAL_INT64.
// SameValue compares this mark too, so equal numbers of different widths count as different.
EvalValue* NewInteger(DeepRequest* request, int64_t n) {
    EvalValue* v = NewValue(request, EVAL_INT);
    if (v != nullptr) {
        v->number = n;
        v->aux = n >= INT32_MIN && n <= INT32_MAX ? EVAL_INT32 : EVAL_INT64;
    }
    return v;
}

// The comparison is exact, so the type name has to arrive in lower case.
bool IsIntegerType(const char* t) {
    static const char* const kIntegers[] = {"int", "int32", "long", "int64", "int16", "short", "byte", "uint16", "uint32", "uint64"};
    for (const char* i : kIntegers) {
        if (StrCmp(t, i) == 0) return true;
    }
    return false;
}

// One variable of one call, chained in its frame's slot. The name is not copied: it points into
// the function's text or at a literal, which must outlive the call.
struct Local {
    Local* next;
    const char* name;
    uint32_t nameLength;
    uint32_t hash;
    EvalValue* value;
    const char* type;     // a constraint every assignment converts to, or null
    EvalValue* grown;     // the value the last += on this variable made in place, or null
    uint32_t capacity;    // units (string) or items (array) grown's storage holds
};

}  // namespace

}  // namespace functions

// Lives on the stack of DeepCallFunction while the call runs. Its locals and its output array come
// from the request's allocator, so a result may go on using them after the frame is gone.
struct DeepFrame {
    DeepFrame* parent;    // the caller's call, or null
    functions::Local* slots[functions::FRAME_SLOTS];
    uint32_t localCount;
    EvalValue** output;   // the call's output so far
    uint32_t outputCount;
    uint32_t outputCapacity;
};

namespace functions {

namespace {

// How a statement ended. RunBlock stops at the first value other than FLOW_NEXT and hands it up:
// loops absorb break and continue, RunPart absorbs return, and FLOW_FAIL travels all the way out
// to make the call unknown.
enum Flow : uint32_t { FLOW_NEXT, FLOW_BREAK, FLOW_CONTINUE, FLOW_RETURN, FLOW_FAIL };

// What each step of one call needs, gathered so that it passes as a single pointer. Statement and
// parameter spans are offsets into function->text.
struct Run {
    DeepRequest* request;
    DeepCalls* calls;
    DeepFrame* frame;
    DeepFunction* function;
    FunctionBody* body;
};

// Looks in one frame only, ignoring case. Chains longer than 8 entries are charged to the step
// budget, so passing 20 entries costs 2 steps. Null means either no such variable or a refused
// step, and callers have to allow for both.
Local* FindLocal(DeepRequest* request, DeepFrame* frame, const char* name, uint32_t length, uint32_t hash) {
    uint32_t scanned = 0;
    for (Local* l = frame->slots[hash & (FRAME_SLOTS - 1)]; l != nullptr; l = l->next, scanned++) {
        if (l->hash == hash && l->nameLength == length && SameBytesLower(l->name, name, length)) {
            if (scanned > 8 && !DeepStep(request, scanned / 8)) return nullptr;
            return l;
        }
    }
    if (scanned > 8) DeepStep(request, scanned / 8);
    return nullptr;
}

// The variable in the active call (made when missing), or null beyond the bound.
Local* LocalOf(Run* run, const char* name, uint32_t length) {
    const uint32_t hash = DeepNameHash(name, length);
    if (Local* l = FindLocal(run->request, run->frame, name, length, hash)) return l;
    // A null from FindLocal may come from a refused step, so exhaustion is checked before an entry
    // is made; otherwise a second Local of the same name could hide the first.
    if (run->frame->localCount >= MAX_LOCALS || run->request->exhausted) return nullptr;
    auto* l = static_cast<Local*>(DeepAlloc(run->request, sizeof(Local)));
    if (l == nullptr) return nullptr;
    MemSet(l, 0, sizeof(Local));
    l->name = name;
    l->nameLength = length;
    l->hash = hash;
    Local** slot = &run->frame->slots[hash & (FRAME_SLOTS - 1)];
    // The new entry goes to the head of its chain. The order within a chain does not matter, as a
    // name occurs in it once.
    l->next = *slot;
    *slot = l;
    run->frame->localCount++;
    return l;
}

// The value converted to a parameter's or a variable's type (null type: as it is).
EvalValue* Convert(Run* run, const char* type, EvalValue* v) {
    if (type == nullptr || TextIs(type, "object") || TextIs(type, "psobject")) return v;
    // Only a real boolean is taken for these types. Anything else gives null and so makes the call
    // unknown, rather than being converted by truthiness.
    if (TextIs(type, "switch") || TextIs(type, "bool") || TextIs(type, "boolean")) {
        return v->kind == EVAL_BOOL ? v : nullptr;
    }
    // PowerShell turns $null into 0 for an integer type, so that case is answered here. A char
    // fails, a string goes on to EvalConvert, and with any other type the null stays as it is.
    if (v->kind == EVAL_NULL) {
        if (IsIntegerType(type)) return NewInteger(run->request, 0);
        if (TextIs(type, "char")) return nullptr;
        if (StrCmp(type, "string") != 0) return v;
    }
    return EvalConvert(run->request, type, v);
}

// Writes to the active call, never to a caller's variable. A null type keeps the constraint
// already there: after [int]$n = 1, a later $n = '5' is converted to an integer again. False
// leaves the variable without its new value, so callers must give up the call.
bool SetLocal(Run* run, const char* name, uint32_t length, EvalValue* value, const char* type) {
    Local* l = LocalOf(run, name, length);
    if (l == nullptr) return false;
    if (type != nullptr) l->type = type;
    if ((value = Convert(run, l->type, value)) == nullptr) return false;
    l->value = value;
    return true;
}

// The value of a variable as the call sees it: its own, a caller's, or the script's.
EvalValue* ReadVariable(Run* run, const char* name, uint32_t length) {
    EvalValue* v = nullptr;
    if (DeepFindLocalSlow(run->request, name, length, &v)) return v;
    return FindBinding(run->request, name, length);
}

// Appends to the call's output and unrolls one level, as PowerShell's pipeline does: an array adds
// its elements, a byte array one integer per byte, an empty one nothing. An array inside an array
// stays a single item.
bool Output(Run* run, EvalValue* v) {
    DeepFrame* f = run->frame;
    const uint32_t count = v->kind == EVAL_ARRAY || v->kind == EVAL_BYTES ? v->length : 1;
    uint64_t needed = 0;
    if (!CheckedAdd<uint64_t>(f->outputCount, count, &needed) || !DeepWithinValue(run->request, needed, sizeof(EvalValue*))) {
        return false;
    }
    if (needed > f->outputCapacity) {
        // Capacity starts at 8 and doubles until it fits: with 7 items held in 8 places and 10
        // more coming, 17 are needed and 8 becomes 16, then 32. Growing this way keeps many small
        // outputs from copying the whole list each time.
        uint64_t capacity = f->outputCapacity < 8 ? 8 : f->outputCapacity * 2ull;
        while (capacity < needed) capacity *= 2;
        // Doubling can overshoot the largest value allowed, so the capacity is cut back to that
        // bound.
        if (capacity > DEEP_MAX_VALUE / sizeof(EvalValue*)) capacity = DEEP_MAX_VALUE / sizeof(EvalValue*);
        auto** bigger = static_cast<EvalValue**>(DeepAlloc(run->request, capacity * sizeof(EvalValue*)));
        if (bigger == nullptr) return false;
        if (f->outputCount > 0) MemCopy(bigger, f->output, f->outputCount * sizeof(EvalValue*));
        f->output = bigger;
        f->outputCapacity = static_cast<uint32_t>(capacity);
    }
    if (!DeepStep(run->request, 1 + count / 16)) return false;
    for (uint32_t i = 0; i < count; i++) {
        EvalValue* item = v->kind == EVAL_ARRAY ? v->items[i] : v->kind == EVAL_BYTES ? NewInteger(run->request, v->bytes[i]) : v;
        if (item == nullptr) return false;
        f->output[f->outputCount++] = item;
    }
    return true;
}

// Evaluates one piece of the function's text, charging its length first: 130 characters cost 3
// steps. False means the value is not known, and the call has to be given up.
bool Evaluate(Run* run, Span span, EvalValue** out) {
    if (!DeepStep(run->request, 1 + span.length / 64)) return false;
    uint32_t ops = 0;
    return EvaluateText(run->request, run->function->text + span.start, span.length, true, false, out, nullptr, &ops);
}

// The return value says whether the condition is known, and *truth what it is. A condition that
// cannot be decided must not be taken for false, or the wrong branch would be followed.
bool Condition(Run* run, Span span, bool* truth) {
    EvalValue* v = nullptr;
    return Evaluate(run, span, &v) && EvalIsTrue(v, truth);
}

// One loop iteration, counted against the call's and the request's bounds and the step budget.
bool Iteration(Run* run) {
    DeepCalls* c = run->calls;
    // callIterationsLeft is refilled only by an outermost call, so loops in nested calls draw on
    // the same allowance. The flag is left alone once the request is exhausted, since that has
    // already been the reason to stop.
    if (c->iterationsLeft == 0 || c->callIterationsLeft == 0) {
        if (!run->request->exhausted) run->request->stats.flags |= DEEP_FLAG_CALL_BOUND;
        return false;
    }
    c->iterationsLeft--;
    c->callIterationsLeft--;
    return DeepStep(run->request, 1);
}

// $name += value where the variable holds a string or an array this variable built: the value
// is added in place, so that a loop building a string costs the string's length, not its square.
// False (nothing changed) where that does not apply.
bool AddInPlace(Run* run, Local* l, EvalValue* add) {
    EvalValue* current = l->value;
    // A string may carry a string constraint, because the result is still a string and needs no
    // conversion. An array with a constraint, or bytes added to an array, takes the general path
    // through EvalArithmetic instead.
    if (current == nullptr || (l->type != nullptr && StrCmp(l->type, "string") != 0)) return false;
    const bool text = current->kind == EVAL_STRING;
    if (!text && (current->kind != EVAL_ARRAY || add->kind == EVAL_BYTES || l->type != nullptr)) return false;
    uint16_t unit = 0;
    const uint16_t* chars = &unit;
    uint32_t count = 1;
    if (text) {
        // A char is appended as its single unit without making a string of it; chars already
        // points at unit and count is already 1.
        if (add->kind == EVAL_CHAR) unit = static_cast<uint16_t>(add->number);
        else if (!EvalToString(run->request, add, const_cast<uint16_t**>(&chars), &count)) return false;
    } else {
        // An array adds its elements and anything else adds itself as one item: @(1,2) += @(3,4)
        // gives length 4.
        count = add->kind == EVAL_ARRAY ? add->length : 1;
    }
    const uint64_t unitSize = text ? 2 : sizeof(EvalValue*);
    const uint64_t total = static_cast<uint64_t>(current->length) + count;
    if (!DeepWithinValue(run->request, total, unitSize) || !DeepStep(run->request, 1 + count / 64)) return false;
    // The grown value gets a header of its own over the shared storage. Whoever still holds the
    // old value, such as another variable or a foreach collection, keeps the old length and never
    // sees the units added behind it.
    EvalValue* v = NewValue(run->request, current->kind);
    if (v == nullptr) return false;
    uint8_t* storage = text ? reinterpret_cast<uint8_t*>(current->chars) : reinterpret_cast<uint8_t*>(current->items);
    // Storage is extended only if the current value is the one this variable grew last; the units
    // behind any other value may belong to someone else. A 5-unit string plus 1 unit moves to a
    // block of 16, later additions fit there until the total reaches 17, and then the block
    // becomes 34.
    if (l->grown != current || total > l->capacity) {
        uint64_t capacity = total < 8 ? 16 : total * 2;
        if (capacity * unitSize > DEEP_MAX_VALUE) capacity = DEEP_MAX_VALUE / unitSize;
        auto* bigger = static_cast<uint8_t*>(DeepAlloc(run->request, capacity * unitSize + unitSize));
        if (bigger == nullptr) return false;
        if (current->length > 0) MemCopy(bigger, storage, current->length * unitSize);
        storage = bigger;
        l->capacity = static_cast<uint32_t>(capacity);
    }
    if (text) {
        MemCopy(storage + current->length * unitSize, chars, count * unitSize);
    } else {
        auto** items = reinterpret_cast<EvalValue**>(storage);
        for (uint32_t i = 0; i < count; i++) items[current->length + i] = add->kind == EVAL_ARRAY ? add->items[i] : add;
    }
    if (text) v->chars = reinterpret_cast<uint16_t*>(storage);
    else v->items = reinterpret_cast<EvalValue**>(storage);
    v->length = static_cast<uint32_t>(total);
    l->value = l->grown = v;
    return true;
}

// The right side is evaluated before the variable is looked up, so $x = $x + 1 reads the old
// value. Plain = writes directly; compound operators read, compute and write back.
bool Assign(Run* run, const Statement* st) {
    EvalValue* value = nullptr;
    if (!Evaluate(run, st->text, &value)) return false;
    const char* name = run->function->text + st->name.start;
    const uint32_t length = st->name.length;
    if (length == 4 && SameBytesLower(name, "null", 4)) return st->op == '=';   // $null = ..: discarded
    if (st->op == '=') return SetLocal(run, name, length, value, st->type);
    // Only the call's own variable may be grown in place. One found in a caller or in the script
    // is read through ReadVariable and its result stored as a new local here, leaving the outer
    // one unchanged, as PowerShell's scopes do.
    Local* own = FindLocal(run->request, run->frame, name, length, DeepNameHash(name, length));
    if (st->op == '+' && own != nullptr && AddInPlace(run, own, value)) return true;
    EvalValue* current = ReadVariable(run, name, length);
    if (current == nullptr) return false;
    // Adding to $null gives the added value itself, so $s = $null; $s += 'a' leaves 'a'. Other
    // operators on $null are left to EvalArithmetic.
    EvalValue* result = current->kind == EVAL_NULL && st->op == '+' ? value
                                                                    : EvalArithmetic(run->request, static_cast<char>(st->op), current, value);
    return result != nullptr && SetLocal(run, name, length, result, nullptr);
}

Flow RunBlock(Run* run, const Statement* list);

// Carries out one statement and reports how it ended. RunStatement and RunBlock call each other,
// so the depth of nested blocks is bounded in RunBlock.
Flow RunStatement(Run* run, const Statement* st) {
    switch (st->kind) {
    case ST_EXPRESSION:
    case ST_RETURN: {
        if (st->text.length == 0) return st->kind == ST_RETURN ? FLOW_RETURN : FLOW_NEXT;
        EvalValue* v = nullptr;
        if (!Evaluate(run, st->text, &v)) return FLOW_FAIL;
        // A text starting with a letter is taken for a command; one starting with $, a quote or a
        // bracket is an expression. The empty text has already been dealt with, so there is a
        // first character to look at.
        const bool command = IsAsciiLetter(run->function->text[st->text.start]);
        // A command that wrote nothing outputs nothing; a $null written out is an item this
        // reader cannot tell from no output, so it is not known.
        if (v->kind == EVAL_NULL) {
            if (!command) return FLOW_FAIL;
        } else if (!Output(run, v)) {
            return FLOW_FAIL;
        }
        return st->kind == ST_RETURN ? FLOW_RETURN : FLOW_NEXT;
    }
    case ST_ASSIGN: return Assign(run, st) ? FLOW_NEXT : FLOW_FAIL;
    case ST_STEP: {
        const char* name = run->function->text + st->name.start;
        EvalValue* current = ReadVariable(run, name, st->name.length);
        EvalValue* one = NewInteger(run->request, 1);
        if (current == nullptr || one == nullptr) return FLOW_FAIL;
        // $null counts as 0, so $i++ on a null variable stores 1. A variable bound nowhere or a
        // value that is not an integer makes the call unknown. The result goes into the active
        // call even when the value was read from a caller.
        if (current->kind == EVAL_NULL && (current = NewInteger(run->request, 0)) == nullptr) return FLOW_FAIL;
        if (current->kind != EVAL_INT) return FLOW_FAIL;
        EvalValue* next = EvalArithmetic(run->request, static_cast<char>(st->op), current, one);
        return next != nullptr && SetLocal(run, name, st->name.length, next, nullptr) ? FLOW_NEXT : FLOW_FAIL;
    }
    case ST_IF:
        // Walks the if, elseif and else clauses along other. A clause whose op is not 0 has no
        // condition and is taken as it comes. Clauses after the one taken are never evaluated, so
        // unknown text in them does no harm.
        for (const Statement* clause = st; clause != nullptr; clause = clause->other) {
            bool truth = true;
            if (clause->op == 0 && !Condition(run, clause->text, &truth)) return FLOW_FAIL;
            if (truth) return RunBlock(run, clause->body);
        }
        return FLOW_NEXT;
    case ST_WHILE:
    case ST_DO_WHILE:
    case ST_DO_UNTIL:
    case ST_FOR: {
        if (st->init != nullptr && RunStatement(run, st->init) != FLOW_NEXT) return FLOW_FAIL;
        for (bool first = true;; first = false) {
            // The pass that ends the loop is counted too: a while loop whose body runs 10 times
            // costs 11 iterations. Counting before the test also bounds loops with an empty body.
            if (!Iteration(run)) return FLOW_FAIL;
            bool truth = true;
            const bool testFirst = st->kind == ST_WHILE || st->kind == ST_FOR;
            // The do loops skip the test on their first pass, so their body runs at least once. An
            // empty condition, as in for (;;), counts as true and leaves the loop to break, return
            // or the iteration bound.
            if ((testFirst || !first) && st->text.length > 0) {
                if (!Condition(run, st->text, &truth)) return FLOW_FAIL;
                if (st->kind == ST_DO_UNTIL) truth = !truth;
            }
            if (!truth) return FLOW_NEXT;
            const Flow flow = RunBlock(run, st->body);
            if (flow == FLOW_BREAK) return FLOW_NEXT;
            if (flow == FLOW_RETURN || flow == FLOW_FAIL) return flow;
            // Reached after a normal end of the body and after continue alike, so continue still
            // advances a for loop. Break has left before this and skips the step.
            if (st->step != nullptr && RunStatement(run, st->step) != FLOW_NEXT) return FLOW_FAIL;
        }
    }
    case ST_FOREACH: {
        EvalValue* collection = nullptr;
        if (!Evaluate(run, st->text, &collection)) return FLOW_FAIL;
        // $null gives no passes and a single value gives one. The collection and its count are
        // fixed before the first pass, so a body that adds to the same variable does not lengthen
        // the loop.
        const uint32_t count = collection->kind == EVAL_NULL ? 0
                               : collection->kind == EVAL_ARRAY || collection->kind == EVAL_BYTES ? collection->length
                                                                                                   : 1;
        const char* name = run->function->text + st->name.start;
        for (uint32_t i = 0; i < count; i++) {
            EvalValue* item = collection->kind == EVAL_ARRAY  ? collection->items[i]
                              : collection->kind == EVAL_BYTES ? NewInteger(run->request, collection->bytes[i])
                                                               : collection;
            // The loop variable is an ordinary local: it keeps its last item after the loop, and a
            // constraint set on it earlier converts each item.
            if (!Iteration(run) || item == nullptr || !SetLocal(run, name, st->name.length, item, nullptr)) return FLOW_FAIL;
            const Flow flow = RunBlock(run, st->body);
            if (flow == FLOW_BREAK) return FLOW_NEXT;
            if (flow == FLOW_RETURN || flow == FLOW_FAIL) return flow;
        }
        return FLOW_NEXT;
    }
    case ST_BREAK: return FLOW_BREAK;
    case ST_CONTINUE: return FLOW_CONTINUE;
    case ST_TRY: {
        // Something in the body that is not known fails the call outright, with no attempt at a
        // handler. Otherwise the block in other runs even when the body ended by return or break,
        // must itself end normally, and then the body's own ending is passed on.
        const Flow flow = RunBlock(run, st->body);
        if (flow == FLOW_FAIL) return flow;
        if (st->other != nullptr && RunBlock(run, st->other) != FLOW_NEXT) return FLOW_FAIL;
        return flow;
    }
    default: return FLOW_FAIL;
    }
}

// Runs statements until one does not end with FLOW_NEXT. The nesting raised here is what
// DeepCallNesting reports to evaluations inside the block; the single exit after the loop keeps
// the raise and the drop paired.
Flow RunBlock(Run* run, const Statement* list) {
    if (run->calls->nesting + 1 > DEEP_MAX_NESTING) return FLOW_FAIL;
    run->calls->nesting++;
    Flow flow = FLOW_NEXT;
    for (const Statement* st = list; st != nullptr && flow == FLOW_NEXT; st = st->next) flow = RunStatement(run, st);
    run->calls->nesting--;
    return flow;
}

// The statements of a whole block of the body (a function, begin, process or end): return ends
// it, break and continue outside a loop are not modelled.
bool RunPart(Run* run, const Statement* list) {
    const Flow flow = RunBlock(run, list);
    return flow == FLOW_NEXT || flow == FLOW_RETURN;
}

// Names PowerShell adds to every advanced function, in lower case for SameBytesLower.
const char* const kCommonParameters[] = {
    "verbose", "debug", "erroraction", "warningaction", "informationaction", "errorvariable", "warningvariable",
    "informationvariable", "outvariable", "outbuffer", "pipelinevariable", "whatif", "confirm",
};

// The parameter a "-name" argument names: the one of that name, or the only one it begins.
// -1 when none, or when it is ambiguous or names a common parameter of an advanced function.
int32_t MatchParameter(Run* run, const char* name, uint32_t length) {
    const FunctionBody* body = run->body;
    int32_t found = -1;
    uint32_t prefixes = 0;
    for (uint32_t i = 0; i < body->parameterCount; i++) {
        const Span p = body->parameters[i].name;
        if (length > p.length || !SameBytesLower(run->function->text + p.start, name, length)) continue;
        // An exact name wins at once, even if it also begins another one: -name picks Name
        // although NameList exists.
        if (length == p.length) return static_cast<int32_t>(i);
        found = static_cast<int32_t>(i);
        prefixes++;
    }
    for (const char* common : kCommonParameters) {
        // On an advanced function -v could also mean -Verbose, so it is refused even if only one
        // declared parameter begins with v.
        if (body->advanced && length <= StrLen(common) && SameBytesLower(common, name, length)) return -1;
    }
    // With parameters Path and Pattern, -pat begins both and gives -1, while -patt begins only
    // Pattern and is accepted.
    return prefixes == 1 ? found : -1;
}

// Makes an array of count items whose slots are not filled here: the caller must store each of
// them or cut length down, as Bind does for $args. One spare slot keeps the allocation from being
// empty when count is 0.
EvalValue* NewArray(DeepRequest* request, uint64_t count) {
    if (!DeepWithinValue(request, count, sizeof(EvalValue*))) return nullptr;
    EvalValue* v = NewValue(request, EVAL_ARRAY);
    if (v == nullptr) return nullptr;
    v->items = static_cast<EvalValue**>(DeepAlloc(request, count * sizeof(EvalValue*) + sizeof(EvalValue*)));
    if (v->items == nullptr) return nullptr;
    v->length = static_cast<uint32_t>(count);
    return v;
}

// The items the pipeline gives: an array's elements, a byte array's bytes, or the value.
uint32_t InputCount(const EvalValue* input) {
    return input->kind == EVAL_ARRAY || input->kind == EVAL_BYTES ? input->length : 1;
}
// i has to be below InputCount; it is ignored for a single value. A byte becomes a new integer, so
// the result can be null when no memory is left.
EvalValue* InputItem(DeepRequest* request, EvalValue* input, uint32_t i) {
    if (input->kind == EVAL_ARRAY) return input->items[i];
    if (input->kind == EVAL_BYTES) return NewInteger(request, input->bytes[i]);
    return input;
}

// Binds the arguments to the parameters as PowerShell does: names (or unambiguous prefixes)
// first, then the rest by position; what is left is $args (not for an advanced function).
// Parameters left unbound take their default, evaluated in the call.
bool Bind(Run* run, const DeepCallArgument* args, uint32_t count, EvalValue* input, int32_t* pipelineParameter) {
    const FunctionBody* body = run->body;
    const char* text = run->function->text;
    EvalValue* bound[MAX_PARAMETERS] = {};
    // Sized for the largest argument count, which DeepCallFunction checks before it calls Bind;
    // without that check the loop below could write past the end.
    EvalValue* positional[DEEP_MAX_CALL_ARGUMENTS];
    uint32_t positionalCount = 0;
    for (uint32_t i = 0; i < count; i++) {
        if (args[i].name == nullptr) {
            positional[positionalCount++] = args[i].value;
            continue;
        }
        const int32_t p = MatchParameter(run, args[i].name, args[i].nameLength);
        // An unknown or ambiguous name, or a parameter named twice, makes the call unknown.
        if (p < 0 || bound[p] != nullptr) return false;
        if (body->parameters[p].flags & PARAM_SWITCH) {
            bound[p] = args[i].value;
            // A switch without a value is true and does not take the next argument: in -Force a,
            // the a stays positional. Only the form with a colon, -Force:$false, gives it a value.
            if (bound[p] == nullptr && (bound[p] = NewValue(run->request, EVAL_BOOL)) != nullptr) bound[p]->number = 1;
        } else if (args[i].value != nullptr) {
            bound[p] = args[i].value;
        } else if (i + 1 < count && args[i + 1].name == nullptr) {
            // Takes the next argument as this parameter's value and steps over it, so that it is
            // not counted as positional as well.
            bound[p] = args[++i].value;
        } else {
            return false;   // a parameter without its argument
        }
        if (bound[p] == nullptr) return false;
    }
    // Positional parameters: in declaration order, or only those with a Position= by position
    // where one is given; what no parameter takes is $args (an error for an advanced function).
    uint32_t order[MAX_PARAMETERS];
    uint32_t orderCount = 0;
    for (uint32_t i = 0; i < body->parameterCount; i++) {
        const Parameter& p = body->parameters[i];
        if ((p.flags & PARAM_SWITCH) || (body->positions && p.position < 0)) continue;
        uint32_t at = orderCount++;
        // Insertion sort by Position. The strict comparison keeps declaration order among equals.
        // With A at 2, B at 0 and C at 1 the order grows from A to B, A and then B, C, A.
        while (body->positions && at > 0 && body->parameters[order[at - 1]].position > p.position) {
            order[at] = order[at - 1];
            at--;
        }
        order[at] = i;
    }
    EvalValue* rest = body->advanced ? nullptr : NewArray(run->request, positionalCount);
    if (!body->advanced && rest == nullptr) return false;
    // cursor passes over parameters already bound by name: with a, b and c declared, -b 1 2 3
    // gives b 1, a 2 and c 3.
    uint32_t extra = 0, cursor = 0;
    for (uint32_t k = 0; k < positionalCount; k++) {
        while (cursor < orderCount && bound[order[cursor]] != nullptr) cursor++;
        if (cursor < orderCount) {
            bound[order[cursor++]] = positional[k];
        } else if (body->advanced) {
            return false;
        } else {
            rest->items[extra++] = positional[k];
        }
    }
    if (rest != nullptr) {
        // The array was made large enough for every positional argument; it now shrinks to those
        // no parameter took. $args is set before any default is evaluated, so a default may read
        // it.
        rest->length = extra;
        if (!SetLocal(run, "args", 4, rest, nullptr)) return false;
    }
    *pipelineParameter = -1;
    for (uint32_t i = 0; i < body->parameterCount; i++) {
        // Input goes to a single parameter. A second candidate, or one an argument has already
        // bound, makes the call unknown. Without input the index stays -1 and the parameter is
        // treated like the others.
        if ((body->parameters[i].flags & PARAM_PIPELINE) && input != nullptr) {
            if (bound[i] != nullptr || *pipelineParameter >= 0) return false;
            *pipelineParameter = static_cast<int32_t>(i);
        }
    }
    // Parameters become locals in declaration order, so a default sees the ones before it: in
    // param($a, $b = $a + 1), $a is already set when $b is evaluated.
    for (uint32_t i = 0; i < body->parameterCount; i++) {
        const Parameter& p = body->parameters[i];
        EvalValue* v = bound[i];
        if (v == nullptr && static_cast<int32_t>(i) == *pipelineParameter) {
            // Bound to each item as it comes; until then, the last one (a body without a
            // process block sees only the last).
            v = InputItem(run->request, input, InputCount(input) > 0 ? InputCount(input) - 1 : 0);
            if (InputCount(input) == 0) v = NewValue(run->request, EVAL_NULL);
        } else if (v == nullptr && p.defaultValue.length > 0) {
            if (!Evaluate(run, p.defaultValue, &v)) return false;
        } else if (v == nullptr && (p.flags & PARAM_MANDATORY)) {
            return false;   // PowerShell would ask for it
        } else if (v == nullptr && (p.flags & PARAM_SWITCH)) {
            v = NewValue(run->request, EVAL_BOOL);
        } else if (v == nullptr) {
            v = NewValue(run->request, EVAL_NULL);
        }
        // Each value passes through the parameter's type, including the nulls made above: an
        // unbound [int] parameter becomes 0, while an unbound [bool] one has no known value and
        // fails the call.
        if (v == nullptr || !SetLocal(run, text + p.name.start, p.name.length, v, p.type)) return false;
    }
    if (body->usesInput) {
        EvalValue* all = nullptr;
        // With a process block the items arrive through $_ instead, so $input is empty. Otherwise
        // it holds the whole input: an array is shared as it is, bytes or a single value are
        // copied into a new array.
        if (input == nullptr || body->process != nullptr) {
            all = NewArray(run->request, 0);
        } else if (input->kind == EVAL_ARRAY) {
            all = input;
        } else {
            const uint32_t n = InputCount(input);
            all = NewArray(run->request, n);
            for (uint32_t k = 0; all != nullptr && k < n; k++) {
                if ((all->items[k] = InputItem(run->request, input, k)) == nullptr) all = nullptr;
            }
        }
        if (all == nullptr || !SetLocal(run, "input", 5, all, nullptr)) return false;
    }
    return true;
}

// Runs the blocks in PowerShell's order: begin once, process for each input item, end once.
// Without a process block the body is just its end part. Bind must have run first, as it sets the
// parameters and picks pipelineParameter.
bool RunBody(Run* run, EvalValue* input, int32_t pipelineParameter) {
    const FunctionBody* body = run->body;
    if (body->process == nullptr) return RunPart(run, body->end);
    if (body->begin != nullptr && !RunPart(run, body->begin)) return false;
    // Without pipeline input the process block runs once, with $_ null.
    const uint32_t count = input != nullptr ? InputCount(input) : 1;
    // An empty input array gives no pass at all, yet begin and end still run. A return in the
    // process block ends only the current item's pass, because RunPart counts it as a normal end.
    for (uint32_t i = 0; i < count; i++) {
        EvalValue* item = input != nullptr ? InputItem(run->request, input, i) : NewValue(run->request, EVAL_NULL);
        if (item == nullptr || !Iteration(run) || !SetLocal(run, "_", 1, item, nullptr)) return false;
        if (pipelineParameter >= 0) {
            const Parameter& p = body->parameters[pipelineParameter];
            // No type is passed, so the constraint Bind stored on the parameter stays in force and
            // converts every item.
            if (!SetLocal(run, run->function->text + p.name.start, p.name.length, item, nullptr)) return false;
        }
        if (!RunPart(run, body->process)) return false;
    }
    return body->end == nullptr || RunPart(run, body->end);
}

// One call's share of the request's budgets, and what the request had before it.
struct Share {
    uint64_t steps, bytes;             // left in the request before the call
    uint64_t stepLimit, byteLimit;     // the call's share
    uint32_t flags;
    uint32_t exhausted;
};

// Puts the smaller of the request's remainder and the per-call limit in the budget fields, so the
// evaluator's usual checks also enforce the call's share. Must be paired with ReturnShare.
void TakeShare(DeepRequest* request, Share* share) {
    share->steps = request->stepsLeft;
    share->bytes = request->bytesLeft;
    share->flags = request->stats.flags;
    share->exhausted = request->exhausted;
    share->stepLimit = share->steps < DEEP_MAX_CALL_STEPS ? share->steps : DEEP_MAX_CALL_STEPS;
    share->byteLimit = share->bytes < DEEP_MAX_CALL_BYTES ? share->bytes : DEEP_MAX_CALL_BYTES;
    request->stepsLeft = share->stepLimit;
    request->bytesLeft = share->byteLimit;
}

// Gives back what the call did not use. A budget that ran out only because of the call's share
// leaves the request going on, with the call-bound flag in place of the budget's.
void ReturnShare(DeepRequest* request, const Share* share, EvalValue** result) {
    // With 1000 steps left and a limit of 400, a call that uses 150 leaves 250 in the field; 400 -
    // 250 = 150 were used, so the request goes on with 850.
    const uint64_t usedSteps = share->stepLimit - request->stepsLeft;
    const uint64_t usedBytes = share->byteLimit - request->bytesLeft;
    request->stepsLeft = share->steps - usedSteps;
    request->bytesLeft = share->bytes - usedBytes;
    if (!request->exhausted || share->exhausted) return;
    *result = nullptr;
    constexpr uint32_t kBudgets = DEEP_FLAG_STEP_BUDGET | DEEP_FLAG_REQUEST_BOUND;
    // Finds which budget ran out. If all 400 of 1000 steps were used, 600 remain, which equals
    // 1000 - 400, so the steps were the cause. Since 400 is not the whole 1000, only the share
    // ended. Exhaustion is real when the limit was the request's entire remainder, or when neither
    // budget explains it.
    const bool steps = request->stepsLeft == share->steps - share->stepLimit && (request->stats.flags & DEEP_FLAG_STEP_BUDGET);
    const bool bytes = (request->stats.flags & DEEP_FLAG_REQUEST_BOUND) && !(share->flags & DEEP_FLAG_REQUEST_BOUND);
    const bool real = (steps && share->stepLimit == share->steps) || (bytes && share->byteLimit == share->bytes) ||
                      (!steps && !bytes);
    if (real) return;
    request->exhausted = 0;
    // The budget flags return to their state before the call, so one raised earlier is kept, and
    // the call bound is reported instead.
    request->stats.flags = (request->stats.flags & ~kBudgets) | (share->flags & kBudgets) | DEEP_FLAG_CALL_BOUND;
}

bool SameBytes(const uint8_t* a, const uint8_t* b, uint64_t n) {
    for (uint64_t i = 0; i < n; i++) {
        if (a[i] != b[i]) return false;
    }
    return true;
}

// Two values alike in kind and content (for the call last answered).
bool SameValue(DeepRequest* request, const EvalValue* a, const EvalValue* b, uint32_t depth) {
    if (a == b) return true;
    // Too deep a nesting or a refused step counts as different. That errs on the harmless side:
    // the call is merely evaluated again.
    if (a == nullptr || b == nullptr || a->kind != b->kind || a->length != b->length || a->number != b->number ||
        a->aux != b->aux || depth > 16 || !DeepStep(request, 1 + a->length / 64)) {
        return false;
    }
    switch (a->kind) {
    case EVAL_STRING:
    case EVAL_SCRIPTBLOCK:
    // length counts 16-bit units for these kinds, so twice as many bytes are compared.
    case EVAL_VARINFO: return SameBytes(a->bytes, b->bytes, a->length * 2ull);
    case EVAL_BYTES:
    case EVAL_STREAM:
    case EVAL_READER: return SameBytes(a->bytes, b->bytes, a->length);
    case EVAL_ARRAY:
        for (uint32_t i = 0; i < a->length; i++) {
            if (!SameValue(request, a->items[i], b->items[i], depth + 1)) return false;
        }
        return true;
    case EVAL_TYPE: return StrCmp(a->text, b->text) == 0;
    // For the remaining kinds the number and aux compared above decide.
    default: return true;
    }
}

bool SameCall(DeepRequest* request, const DeepCalls* calls, const DeepFunction* function, const DeepCallArgument* args,
              uint32_t count, const EvalValue* input) {
    // The generation must match because the body may read script variables or call other
    // functions; a changed binding or definition could change its result. An empty record has a
    // null lastFunction and so matches no call.
    if (calls->lastFunction != function || calls->lastGeneration != calls->generation || calls->lastCount != count ||
        !SameValue(request, calls->lastInput, input, 0)) {
        return false;
    }
    for (uint32_t i = 0; i < count; i++) {
        const DeepCallArgument& a = calls->lastArgs[i];
        if ((a.name == nullptr) != (args[i].name == nullptr) || a.nameLength != args[i].nameLength ||
            (a.name != nullptr && !SameBytesLower(a.name, args[i].name, a.nameLength)) ||
            !SameValue(request, a.value, args[i].value, 0)) {
            return false;
        }
    }
    return true;
}

// Keeps the call (its argument names copied: they lie in the caller's text) as the last one.
void RememberCall(DeepRequest* request, DeepCalls* calls, DeepFunction* function, const DeepCallArgument* args,
                  uint32_t count, EvalValue* input, EvalValue* result) {
    // Cleared first, so that a failed allocation leaves no record instead of one mixing old and
    // new fields.
    calls->lastFunction = nullptr;
    // One block holds count + 1 argument records and then the names end to end: for names a and
    // bc, three records and 3 characters.
    uint64_t size = sizeof(DeepCallArgument) * (count + 1ull);
    for (uint32_t i = 0; i < count; i++) size += args[i].nameLength;
    auto* copy = static_cast<DeepCallArgument*>(DeepAlloc(request, size));
    if (copy == nullptr) return;
    char* names = reinterpret_cast<char*>(copy + count + 1);
    for (uint32_t i = 0; i < count; i++) {
        copy[i] = args[i];
        if (args[i].name != nullptr) {
            MemCopy(names, args[i].name, args[i].nameLength);
            copy[i].name = names;
            names += args[i].nameLength;
        }
    }
    calls->lastFunction = function;
    calls->lastGeneration = calls->generation;
    calls->lastArgs = copy;
    calls->lastCount = count;
    calls->lastInput = input;
    // A null result is kept as well, so a call that used up its share is not run through again for
    // the same statement.
    calls->lastResult = result;
}

}  // namespace

}  // namespace functions

using namespace functions;

// Searches from the innermost call outward, so the nearest variable of that name hides those of
// its callers. Requires request->calls to be set.
bool DeepFindLocalSlow(DeepRequest* request, const char* name, uint32_t length, EvalValue** value) {
    const uint32_t hash = DeepNameHash(name, length);
    for (DeepFrame* f = request->calls->frame; f != nullptr; f = f->parent) {
        if (Local* l = FindLocal(request, f, name, length, hash)) {
            *value = l->value;
            return true;
        }
    }
    return false;
}

// Checks the bounds, pushes a frame, binds, runs the body and gathers the output. Once the frame
// is pushed there is one way out, so frame, depth and nesting are restored on failure too.
EvalValue* DeepCallFunction(DeepRequest* request, DeepFunction* function, const DeepCallArgument* args,
                            uint32_t count, EvalValue* input, uint32_t nesting) {
    DeepCalls* calls = request->calls;
    if (calls == nullptr || function == nullptr || request->exhausted || nesting + 2 > DEEP_MAX_NESTING) return nullptr;
    if (calls->depth >= DEEP_MAX_CALL_DEPTH) {
        request->stats.flags |= DEEP_FLAG_CALL_BOUND;
        return nullptr;
    }
    FunctionBody* body = ReadFunction(request, function);
    if (body == nullptr || count > DEEP_MAX_CALL_ARGUMENTS || !DeepStep(request, 1)) return nullptr;
    const bool outermost = calls->depth == 0;
    // Only outermost calls are answered from the record: a nested call can see its callers'
    // locals, and SetLocal does not advance the generation. The answer may be null, meaning the
    // call was unknown.
    if (outermost && SameCall(request, calls, function, args, count, input)) return calls->lastResult;
    Share share{};
    if (outermost) {
        TakeShare(request, &share);
        calls->callIterationsLeft = DEEP_MAX_CALL_ITERATIONS;
    }
    DeepFrame frame;
    MemSet(&frame, 0, sizeof frame);
    frame.parent = calls->frame;
    const uint32_t savedNesting = calls->nesting;
    calls->nesting = nesting + 2;
    calls->depth++;
    calls->frame = &frame;
    Run run{request, calls, &frame, function, body};
    int32_t pipelineParameter = -1;
    EvalValue* result = nullptr;
    if (Bind(&run, args, count, input, &pipelineParameter) && RunBody(&run, input, pipelineParameter)) {
        if (frame.outputCount == 1) {
            result = frame.output[0];
        } else if ((result = NewValue(request, frame.outputCount == 0 ? EVAL_NULL : EVAL_ARRAY)) != nullptr) {
            // The array takes over the frame's output storage without a copy. With no output,
            // items and length stay zero on the $null value.
            result->items = frame.output;
            result->length = frame.outputCount;
        }
    }
    calls->frame = frame.parent;
    calls->depth--;
    calls->nesting = savedNesting;
    if (outermost) {
        // The share goes back first, because this may still turn the result into null, and the
        // record has to hold that final answer.
        ReturnShare(request, &share, &result);
        RememberCall(request, calls, function, args, count, input, result);
    }
    return result;
}
