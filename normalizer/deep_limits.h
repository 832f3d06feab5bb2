// The deep normalizer's request state: bounds, budgets, statistics and the variable bindings
// shared by every payload level of one request.
#pragma once

#include "module/module.h"

// The eight counts of the deep statistics record ("AMSI_PWS_DEEP_STATS"), little-endian u32.
struct DeepStats {
    uint32_t statements;       // statement nodes written, at any depth and payload level
    uint32_t rawLines;         // statements written as raw lines
    uint32_t evaluated;        // expressions replaced by their evaluated value
    uint32_t payloads;         // iex and encoded payloads normalized
    uint32_t deepestLevel;     // deepest payload level reached (0: none)
    uint32_t rereads;          // statements read a second time by the tolerant reader
    uint32_t textBytes;        // bytes of the deep text
    uint32_t flags;            // DEEP_FLAG_*: what limited the deep text (0: nothing)
};
static_assert(sizeof(DeepStats) == 32);
static_assert(offsetof(DeepStats, rereads) == 20);
static_assert(offsetof(DeepStats, flags) == 28);

// What limited the deep text. A host shows a request whose flags are not zero as "partly
// evaluated", never as a plain success.
constexpr uint32_t DEEP_FLAG_VALUE_BOUND = 1;       // a value reached DEEP_MAX_VALUE
constexpr uint32_t DEEP_FLAG_REQUEST_BOUND = 2;     // the request's byte bound was reached
constexpr uint32_t DEEP_FLAG_STEP_BUDGET = 4;       // the step budget or the regex work ran out
constexpr uint32_t DEEP_FLAG_LEVEL_BOUND = 8;       // a payload deeper than DEEP_MAX_LEVEL
constexpr uint32_t DEEP_FLAG_CALL_BOUND = 16;       // a call-depth or loop-iteration bound
constexpr uint32_t DEEP_FLAG_NESTING = 32;          // nesting deeper than the reader follows
constexpr uint32_t DEEP_FLAG_NUL = 64;              // NUL code units in the content (read as blanks)
constexpr uint32_t DEEP_FLAG_RAW_LINES = 128;       // statements left as raw lines

constexpr uint32_t DEEP_MAX_LEVEL = 6;                       // payload levels
constexpr uint64_t DEEP_MAX_VALUE = 8ull << 20;              // bytes of any one value
constexpr uint64_t DEEP_MAX_REQUEST_BYTES = 64ull << 20;     // evaluated and decoded bytes
constexpr uint64_t DEEP_MAX_STEPS = 4000000;                 // evaluation steps per request
constexpr uint32_t DEEP_MAX_SPAN_TOKENS = 400;               // tokens of one evaluated span
constexpr uint32_t DEEP_MAX_NESTING = 200;                   // evaluator recursion
// Construct bodies open at once across a request: the tolerant reader's blocks and the strict
// emission's constructs at every payload level, a payload level counting as DEEP_PAYLOAD_BLOCKS.
// The same depth the strict reader follows in one script (MAX_BLOCK_NESTING), so that the
// tolerant reader, which takes over a statement the strict one refuses, writes it as deep; a
// construct whose body would go deeper is written as a raw line and sets DEEP_FLAG_NESTING.
constexpr uint32_t DEEP_MAX_BLOCKS = 100;
constexpr uint32_t DEEP_PAYLOAD_BLOCKS = 4;
constexpr uint32_t DEEP_REGEX_MATCH_LIMIT = 100000;          // PCRE2 match and depth limits (lower as
                                                             // the budgets run out)
constexpr uint32_t DEEP_REGEX_DEPTH_LIMIT = 5000;
constexpr uint32_t DEEP_REGEX_HEAP_LIMIT_KIB = 8192;
// Work of regular expressions, counted by the matcher's callouts, per request: past it every
// regular expression stays unevaluated (the rest of the request is still evaluated).
constexpr uint64_t DEEP_MAX_REGEX_WORK = DEEP_MAX_STEPS / 2;
// Calls of functions the script defines: active calls within one another (recursion included),
// loop iterations of one call (with the calls it makes) and of the request. One call (with the
// calls it makes) takes at most half of the step budget and of the request's bytes, so that a
// call that gives up leaves the rest of the request evaluated.
constexpr uint32_t DEEP_MAX_CALL_DEPTH = 8;
constexpr uint64_t DEEP_MAX_CALL_ITERATIONS = 65536;
constexpr uint64_t DEEP_MAX_LOOP_ITERATIONS = 100000;
constexpr uint64_t DEEP_MAX_CALL_STEPS = DEEP_MAX_STEPS / 2;
constexpr uint64_t DEEP_MAX_CALL_BYTES = DEEP_MAX_REQUEST_BYTES / 2;

struct EvalValue;
struct DeepCalls;

// One variable bound by a depth-0 assignment.
struct DeepBinding {
    DeepBinding* next;     // in the same slot of the table
    char* name;            // lower-cased, NUL-terminated
    EvalValue* value;      // null: unbound
    uint32_t nameLength;
    uint32_t hash;
};

struct DeepRequest {
    DeepStats stats;
    uint64_t bytesLeft;    // of DEEP_MAX_REQUEST_BYTES
    uint64_t stepsLeft;    // of DEEP_MAX_STEPS
    void* pool;            // evaluator values and bindings, released with the request
    DeepBinding** bindings;     // hash table of bindingSlots slots (null until the first binding)
    uint32_t bindingSlots;      // a power of two
    uint32_t bindingCount;
    uint64_t regexWork;    // of DEEP_MAX_REGEX_WORK
    uint32_t exhausted;    // 1 once a budget ran out: nothing more is evaluated
    res failed;            // RES_NO_MEMORY once the host failed an allocation: the deep text is
                           // not whole, and the request fails rather than pass a part for it
    DeepCalls* calls;      // the script's functions and the active calls (null until a definition)
};

// Notes a result of the host's memory running out. The deep normalizer falls back from what
// fails (a tolerant re-read, a raw line, an unevaluated expression), and none of those may stand
// in for what an allocation failure cut short.
inline void DeepNoteFailure(DeepRequest* request, res r) {
    if (r != RES_NO_MEMORY) return;
    request->failed = RES_NO_MEMORY;
    request->exhausted = 1;
}

// Checked arithmetic for every size, count and index computed from input: false (and *out
// unspecified) when the exact result does not fit in T.
template <typename T>
inline bool CheckedAdd(T a, T b, T* out) {
    return !__builtin_add_overflow(a, b, out);
}
template <typename T>
inline bool CheckedSub(T a, T b, T* out) {
    return !__builtin_sub_overflow(a, b, out);
}
template <typename T>
inline bool CheckedMul(T a, T b, T* out) {
    return !__builtin_mul_overflow(a, b, out);
}

// True when count elements of unitBytes bytes each stay within DEEP_MAX_VALUE; otherwise the
// request records that the value bound was reached.
inline bool DeepWithinValue(DeepRequest* request, uint64_t count, uint64_t unitBytes) {
    uint64_t bytes = 0;
    if (CheckedMul(count, unitBytes, &bytes) && bytes <= DEEP_MAX_VALUE) return true;
    if (!request->exhausted) request->stats.flags |= DEEP_FLAG_VALUE_BOUND;
    return false;
}

// Allocates size bytes of evaluator memory, counted against the request's budget; null beyond
// any bound or when the host has no memory. Inline: every value the evaluator makes is one.
inline void* DeepAlloc(DeepRequest* request, uint64_t size) {
    if (request->exhausted || size > DEEP_MAX_VALUE + 64 || size > request->bytesLeft) {
        if (!request->exhausted && size > DEEP_MAX_VALUE + 64) request->stats.flags |= DEEP_FLAG_VALUE_BOUND;
        if (size > request->bytesLeft) {
            request->exhausted = 1;
            request->stats.flags |= DEEP_FLAG_REQUEST_BOUND;
        }
        return nullptr;
    }
    void* block = PoolAlloc(request->pool, static_cast<uint32_t>(size == 0 ? 1 : size));
    if (block == nullptr) {
        DeepNoteFailure(request, RES_NO_MEMORY);
        return nullptr;
    }
    request->bytesLeft -= size;
    return block;
}
// Takes evaluation steps from the budget; false once it is spent. Inline: the evaluator takes
// a step for every character it builds.
inline bool DeepStep(DeepRequest* request, uint64_t steps) {
    if (request->exhausted) return false;
    if (steps >= request->stepsLeft) {
        request->stepsLeft = 0;
        request->exhausted = 1;
        request->stats.flags |= DEEP_FLAG_STEP_BUDGET;
        return false;
    }
    request->stepsLeft -= steps;
    return true;
}
