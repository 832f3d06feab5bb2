// Arbitrary text as one expression through the static evaluator, in a request of its own.
//
// Input: a flags byte, then the expression (8-bit text, not NUL-terminated: the evaluator is
// given its length). Bit 0: the whole text must be one pipeline. Bit 1: sv / Set-Variable may
// bind. Bit 2: a small budget (steps and bytes from the second byte), so that the bounds are
// reached inside every operation. Bit 3: $ofs is bound to the next byte as a one-character
// string before the expression is read.
#include "fuzz/fuzz_support.h"
#include "normalizer/evaluator.h"

namespace {

// Walks a value as a caller would read it: every string unit, byte and item is touched, so a
// value holding memory it does not own is seen. Values nest at most as deep as the evaluator
// recurses; the walk stops at a fixed number of values.
void Walk(const EvalValue* v, uint32_t depth, uint64_t* budget) {
    FUZZ_CHECK(v != nullptr);
    FUZZ_CHECK(depth <= 2 * DEEP_MAX_NESTING + 16);
    if (*budget == 0) return;
    --*budget;
    volatile uint32_t sink = 0;
    switch (v->kind) {
    case EVAL_NULL:
    case EVAL_INT:
    case EVAL_CHAR:
    case EVAL_ENCODING:
    case EVAL_BOOL: break;
    case EVAL_STRING:
    case EVAL_SCRIPTBLOCK:
    case EVAL_VARINFO:
    case EVAL_ENUM:
    case EVAL_MATCH:
    case EVAL_SECURE:
        FUZZ_CHECK(v->length * 2ull <= DEEP_MAX_VALUE);
        FUZZ_CHECK(v->length == 0 || v->chars != nullptr);
        for (uint32_t i = 0; i < v->length; i++) sink = sink + v->chars[i];
        break;
    case EVAL_BYTES:
    case EVAL_STREAM:
    case EVAL_READER:
    case EVAL_POINTER:
        FUZZ_CHECK(v->length <= DEEP_MAX_VALUE);
        FUZZ_CHECK(v->length == 0 || v->bytes != nullptr);
        for (uint32_t i = 0; i < v->length; i++) sink = sink + v->bytes[i];
        break;
    case EVAL_ARRAY:
    case EVAL_CREDENTIAL:
        FUZZ_CHECK(v->length * 8ull <= DEEP_MAX_VALUE);
        FUZZ_CHECK(v->length == 0 || v->items != nullptr);
        for (uint32_t i = 0; i < v->length && *budget > 0; i++) Walk(v->items[i], depth + 1, budget);
        break;
    case EVAL_TYPE:
        FUZZ_CHECK(v->text != nullptr);
        FUZZ_CHECK(std::strlen(v->text) < 96);
        break;
    default: fuzz::Fail("a value of no known kind");
    }
    (void)sink;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::BindOnce();
    fuzz::Reader in(data, size);
    const uint8_t flags = in.U8();
    const bool wholeText = (flags & 1) != 0;
    const bool allowBinding = (flags & 2) != 0;
    const bool smallBudget = (flags & 4) != 0;
    const uint8_t budget = smallBudget ? in.U8() : 0;
    const bool ofs = (flags & 8) != 0;
    const uint8_t separator = ofs ? in.U8() : 0;
    // The expression in a block of exactly its size, so that a read past its end is seen.
    const std::vector<uint8_t> bytes = in.Bytes(size);
    std::vector<char> text(bytes.begin(), bytes.end());

    fuzz::AccountCheck account;
    DeepRequest request;
    std::memset(&request, 0, sizeof request);
    request.bytesLeft = smallBudget ? 256ull * (budget + 1) : DEEP_MAX_REQUEST_BYTES;
    request.stepsLeft = smallBudget ? 16ull * (budget + 1) : DEEP_MAX_STEPS;
    FUZZ_CHECK(PoolCreate(65536, 0, &request.pool) == RES_OK);
    if (ofs) {
        EvalValue* value = static_cast<EvalValue*>(DeepAlloc(&request, sizeof(EvalValue)));
        uint16_t* unit = static_cast<uint16_t*>(DeepAlloc(&request, 4));
        if (value != nullptr && unit != nullptr) {
            std::memset(value, 0, sizeof *value);
            value->kind = EVAL_STRING;
            unit[0] = separator;
            unit[1] = 0;
            value->chars = unit;
            value->length = 1;
            // The binding table comes from the request's budget: a small one may leave no room.
            FUZZ_CHECK(BindVariable(&request, "ofs", 3, value) || smallBudget);
        }
    }

    const uint64_t stepsBefore = request.stepsLeft;
    EvalValue* value = reinterpret_cast<EvalValue*>(0x1);
    uint32_t consumed = 0xFFFFFFFFu;
    uint32_t operations = 0xFFFFFFFFu;
    const bool known = EvaluateText(&request, text.data(), static_cast<uint32_t>(text.size()), wholeText, allowBinding,
                                    &value, &consumed, &operations);
    FUZZ_CHECK(request.stepsLeft <= stepsBefore);
    FUZZ_CHECK(request.bytesLeft <= DEEP_MAX_REQUEST_BYTES);
    if (request.exhausted) FUZZ_CHECK(request.stats.flags != 0);
    if (known) {
        FUZZ_CHECK(value != nullptr && value != reinterpret_cast<EvalValue*>(0x1));
        FUZZ_CHECK(consumed <= text.size());
        if (wholeText) FUZZ_CHECK(consumed == text.size());
        FUZZ_CHECK(operations != 0xFFFFFFFFu);
        uint64_t walkBudget = 1 << 16;
        Walk(value, 0, &walkBudget);
        uint16_t* chars = nullptr;
        uint32_t length = 0;
        if (EvalToString(&request, value, &chars, &length)) {
            FUZZ_CHECK(length * 2ull <= DEEP_MAX_VALUE);
            FUZZ_CHECK(length == 0 || chars != nullptr);
            volatile uint32_t sink = 0;
            for (uint32_t i = 0; i < length; i++) sink = sink + chars[i];
            (void)sink;
        }
    } else {
        FUZZ_CHECK(value == reinterpret_cast<EvalValue*>(0x1));
        FUZZ_CHECK(consumed == 0xFFFFFFFFu && operations == 0xFFFFFFFFu);
    }
    // Bindings made by sv live in the request's memory, in the slots of its table; each one is
    // readable.
    FUZZ_CHECK(request.bindingCount == 0 || request.bindings != nullptr);
    uint32_t seen = 0;
    for (uint32_t slot = 0; request.bindings != nullptr && slot < request.bindingSlots; slot++) {
        for (DeepBinding* b = request.bindings[slot]; b != nullptr; b = b->next) {
            FUZZ_CHECK(b->name != nullptr);
            FUZZ_CHECK(std::strlen(b->name) <= b->nameLength);   // a NUL may stand in a name
            seen++;
            if (b->value != nullptr) {
                uint64_t walkBudget = 1 << 12;
                Walk(b->value, 0, &walkBudget);
            }
        }
    }
    FUZZ_CHECK(seen == request.bindingCount);
    PoolDestroy(request.pool);
    return 0;
}
