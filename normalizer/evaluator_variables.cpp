// Variables as the evaluator sees them: $_ and $null, those set inside the expression, a call's
// locals, the request's bindings and the table of well-known automatic and environment variables.
#include "normalizer/evaluator_internal.h"

#include "normalizer/deep_chains.h"
#include "normalizer/deep_constants.h"
#include "normalizer/deep_functions.h"

namespace evaluator {

namespace {

EvalValue* ConstantValue(Eval* e, const DeepConstant* c) {
    const uint32_t n = StrLen(c->text);
    EvalValue* v = nullptr;
    switch (c->kind) {
    case DEEP_CONST_STRING: return StringOfAscii(e, c->text, n);
    case DEEP_CONST_INT: return NewNumber(e, c->number, EVAL_INT32);
    case DEEP_CONST_BOOL:
        v = NewValue(e, EVAL_BOOL);
        if (v != nullptr) v->number = c->number;
        return v;
    case DEEP_CONST_ENUM:
        v = StringOfAscii(e, c->text, n);
        if (v != nullptr) {
            v->kind = EVAL_ENUM;
            v->number = c->number;
        }
        return v;
    default: return nullptr;
    }
}

DeepBinding* FindSlot(DeepRequest* request, const char* name, uint32_t nameLength, uint32_t hash) {
    if (request->bindings == nullptr) return nullptr;
    for (DeepBinding* b = request->bindings[hash & (request->bindingSlots - 1)]; b != nullptr; b = b->next) {
        if (b->hash == hash && b->nameLength == nameLength && WordIsLower(name, nameLength, b->name)) return b;
    }
    return nullptr;
}

// The binding of a name, also one whose value is unknown; null for a name never bound.
DeepBinding* BindingSlot(DeepRequest* request, const char* name, uint32_t length) {
    return request->bindings != nullptr ? FindSlot(request, name, length, DeepNameHash(name, length)) : nullptr;
}

// A name of the table of constants: unbinding it must keep a slot, or the constant would show
// through where the script assigned something unknown.
bool IsConstantName(const char* name, uint32_t length) {
    if (length > 4 && WordIsLower(name, 4, "env:")) return FindEnvironmentConstant(name + 4, length - 4) != nullptr;
    return FindAutomaticConstant(name, length) != nullptr;
}

}  // namespace

// The walk takes a step per 16 variables passed, so that many variables set in one expression
// cost what they make the evaluator do.
EvalValue* FindLocal(Eval* e, const char* name, uint32_t length) {
    if (e->locals == nullptr) return nullptr;
    uint32_t walked = 0;
    EvalValue* found = nullptr;
    for (EvalLocal* l = *e->locals; l != nullptr && found == nullptr; l = l->next, walked++) {
        if (l->length == length && WordIsLower(name, length, l->name)) found = l->value;
    }
    if (walked >= 16) DeepStep(e->request, walked / 16);   // once spent, everything after stays unknown
    return found;
}

// A variable's value: $_, $null, what this evaluation set, inside a call of a script function
// $true, $false and the call's locals (and its callers'), a binding, then the table of
// well-known automatic and environment variables (*constant says the value came from there).
// A variable that was assigned something unknown stays unknown.
EvalValue* LookupVariable(Eval* e, const char* name, uint32_t length, bool* constant) {
    if (length == 1 && name[0] == '_' && e->underscore != nullptr) return e->underscore;
    if (WordIsLower(name, length, "null")) return NewValue(e, EVAL_NULL);
    if (EvalValue* local = FindLocal(e, name, length)) return local;
    if (DeepInCall(e->request)) {
        const bool isTrue = WordIsLower(name, length, "true");
        if (isTrue || WordIsLower(name, length, "false")) return NewInt(e, isTrue ? 1 : 0, EVAL_BOOL);
        EvalValue* local = nullptr;
        if (DeepFindLocalSlow(e->request, name, length, &local)) return local;
    }
    if (length == 1 && name[0] == '_') return nullptr;
    if (DeepBinding* slot = BindingSlot(e->request, name, length)) return slot->value;   // null: unknown
    const DeepConstant* c = length > 4 && WordIsLower(name, 4, "env:") ? FindEnvironmentConstant(name + 4, length - 4)
                                                                   : FindAutomaticConstant(name, length);
    if (c == nullptr) return nullptr;
    if (constant != nullptr) *constant = true;
    return ConstantValue(e, c);
}

bool VariableUnknownAtStart(Eval* e, const char* name, uint32_t length) {
    // LookupVariable's order of decisions, with $_ unset, no locals and no call.
    if (WordIs(name, length, "null")) return false;
    if (length == 1 && name[0] == '_') return true;
    if (DeepBinding* slot = BindingSlot(e->request, name, length)) return slot->value == nullptr;
    const DeepConstant* c = length > 4 && WordIs(name, 4, "env:") ? FindEnvironmentConstant(name + 4, length - 4)
                                                                   : FindAutomaticConstant(name, length);
    return c == nullptr;
}

// Sets a variable from inside an expression: a binding where the evaluation may bind (a depth-0
// assignment), else a local one of this evaluation. Inside a call of a script function the
// variable belongs to the call's scope, which outlives this evaluation: not modelled, unknown.
bool SetVariable(Eval* e, const char* name, uint32_t length, EvalValue* value) {
    if (e->allowBinding) return BindVariable(e->request, name, length, value);
    if (e->locals == nullptr || length == 0 || DeepInCall(e->request)) return false;
    uint32_t walked = 0;
    for (EvalLocal* l = *e->locals; l != nullptr; l = l->next, walked++) {
        if (l->length == length && WordIsLower(name, length, l->name)) {
            l->value = value;
            return true;
        }
    }
    if (!DeepStep(e->request, 1 + walked / 16)) return false;
    auto* l = static_cast<EvalLocal*>(DeepAlloc(e->request, sizeof(EvalLocal) + static_cast<uint64_t>(length) + 1));
    if (l == nullptr) return false;
    l->name = reinterpret_cast<char*>(l + 1);
    DeepLowerName(l->name, name, length);
    l->length = length;
    l->value = value;
    l->next = *e->locals;
    *e->locals = l;
    return true;
}

}  // namespace evaluator

using namespace evaluator;

EvalValue* FindBinding(DeepRequest* request, const char* name, uint32_t nameLength) {
    DeepBinding* b = FindSlot(request, name, nameLength, DeepNameHash(name, nameLength));
    return b != nullptr ? b->value : nullptr;
}

bool BindVariable(DeepRequest* request, const char* name, uint32_t nameLength, EvalValue* value) {
    const uint32_t hash = DeepNameHash(name, nameLength);
    if (DeepBinding* b = FindSlot(request, name, nameLength, hash)) {
        if (b->value != value) DeepBindingChanged(request);
        b->value = value;
        return true;
    }
    if (value == nullptr && !IsConstantName(name, nameLength)) return true;
    DeepBindingChanged(request);
    DeepBinding* b = DeepNewChained(request, &request->bindings, &request->bindingSlots, &request->bindingCount, name,
                                    nameLength, hash);
    if (b == nullptr) return false;
    b->value = value;
    return true;
}
