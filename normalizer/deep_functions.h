// Functions the script defines, evaluated statically: the request's table of definitions (by
// name, in source order), the reading of a definition (parameters and body statements) and the
// interpreter that evaluates a call's body with local bindings. Nothing is executed: a body is
// only read, and a call whose body does anything the interpreter does not model is unknown.
#pragma once

#include "normalizer/evaluator.h"

constexpr uint32_t DEEP_MAX_CALL_ARGUMENTS = 32;

struct DeepFunction;
struct DeepFrame;

// One argument of a call as written: "-name" (name set, value null), "-name:value" (both) or a
// value (name null).
struct DeepCallArgument {
    const char* name;
    uint32_t nameLength;
    EvalValue* value;
};

// The request's functions and active calls.
struct DeepCalls {
    DeepFunction** slots;         // hash table of slotCount slots (a power of two)
    uint32_t slotCount;
    uint32_t count;
    uint64_t lengths;             // bit min(n, 63) set: a function's name has n characters
    DeepFrame* frame;             // the innermost active call; null outside calls
    uint32_t depth;               // active calls
    uint32_t nesting;             // evaluator nesting where the innermost call's body is read
    uint64_t iterationsLeft;      // loop iterations left in the request
    uint64_t callIterationsLeft;  // loop iterations left in the outermost active call
    uint64_t generation;          // changes with every binding and definition
    uint64_t definitions;         // changes with every definition
    // The last call made outside calls: a statement evaluates its expressions more than once
    // (its binding, its spans), so the same call with the same values is answered again.
    DeepFunction* lastFunction;   // null: none
    uint64_t lastGeneration;
    DeepCallArgument* lastArgs;
    uint32_t lastCount;
    EvalValue* lastInput;
    EvalValue* lastResult;        // null: the call was unknown
};

// Takes note of a top-level statement of any payload level: a definition ("function NAME ..."
// or "filter NAME ...") replaces the function of that name from here on (one that cannot be read
// makes the name unknown); other statements are ignored at the cost of a look at the first word.
// lasting: the text stays in place for the whole request (it is copied otherwise).
void DeepNoteStatement(DeepRequest* request, const char* text, uint32_t length, bool lasting);
// A definition inside a block (one that may or may not run): the name is unknown from here on.
void DeepForgetFunction(DeepRequest* request, const char* name);
// The function a command word names (ignoring case and a global:, script: or local: prefix), or
// null when there is none or it is unknown.
DeepFunction* DeepFindFunction(DeepRequest* request, const char* name, uint32_t length);
// False when DeepFindFunction gives null for the name without reading anything: the script
// defines no function of that name. Reads the table only.
bool DeepMayBeFunction(const DeepRequest* request, const char* name, uint32_t length);
// Evaluates a call: binds the arguments (and the pipeline input, null for none) to the
// parameters and evaluates the body. The collected output (a $null value when there is none,
// the item itself for one, an array for more), or null when the call is unknown. nesting: the evaluator
// nesting at the call.
EvalValue* DeepCallFunction(DeepRequest* request, DeepFunction* function, const DeepCallArgument* args,
                            uint32_t count, EvalValue* input, uint32_t nesting);

// True while a call is evaluated (its body's text is read as written, case and all).
inline bool DeepInCall(const DeepRequest* request) { return request->calls != nullptr && request->calls->frame != nullptr; }
// Inside a call: the variable bound in the active call or one of its callers (PowerShell's
// dynamic scopes); false when none of them has it.
bool DeepFindLocalSlow(DeepRequest* request, const char* name, uint32_t length, EvalValue** value);
// A binding changed: calls answered before may give something else now.
inline void DeepBindingChanged(DeepRequest* request) {
    if (request->calls != nullptr) request->calls->generation++;
}
// The evaluator nesting an evaluation starts at (0 outside calls).
inline uint32_t DeepCallNesting(const DeepRequest* request) {
    return request->calls != nullptr ? request->calls->nesting : 0;
}
