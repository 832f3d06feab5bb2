// The normalizer's three services: parse a UTF-16 script into a context, generate the
// normalized text and statistics, free the context.
#include "normalizer/context.h"

#include "normalizer/output.h"
#include "normalizer/reader.h"

static_assert(offsetof(NormalizerContext, magic) == 0);
static_assert(offsetof(NormalizerContext, text) == 8);
static_assert(offsetof(NormalizerContext, textSize) == 16);
static_assert(offsetof(NormalizerContext, statements) == 24);
static_assert(offsetof(NormalizerContext, stats) == 32);

namespace {

NormalizerContext* ValidContext(void* context) {
    NormalizerContext* ctx = static_cast<NormalizerContext*>(context);
    if (ctx == nullptr || ctx->magic != NORMALIZER_CONTEXT_MAGIC) return nullptr;
    return ctx;
}

void DestroyContext(NormalizerContext* ctx) {
    if (ctx->statements != nullptr) {
        DestroyNodeList(ctx->statements);
        ListDestroy(ctx->statements, 0);
        ctx->statements = nullptr;
    }
    if (ctx->text != nullptr) {
        MemFree(ctx->text);
        ctx->text = nullptr;
    }
    // A stale pointer to the freed block no longer passes the magic test.
    ctx->magic = 0;
    MemFree(ctx);
}

}  // namespace

res NormalizerParse(const void* input, uint32_t byteLength, void** outContext) {
    if (byteLength <= 5) return RES_INPUT_TOO_SHORT;
    // Refused before anything is read or allocated: no input to narrow, or nowhere to put the context.
    if (input == nullptr || outContext == nullptr) return RES_BAD_ARG;

    NormalizerContext* ctx = static_cast<NormalizerContext*>(MemAlloc(sizeof(NormalizerContext)));
    if (ctx == nullptr) return RES_NO_MEMORY;
    MemSet(ctx, 0, sizeof(NormalizerContext));
    ctx->magic = NORMALIZER_CONTEXT_MAGIC;

    // Narrowing: the low byte of each little-endian code unit; a trailing odd byte is ignored.
    const uint32_t units = byteLength / 2;
    ctx->textSize = units + 1;
    ctx->text = static_cast<char*>(MemAlloc(static_cast<uint64_t>(units) + 1));
    if (ctx->text == nullptr) {
        DestroyContext(ctx);
        return RES_NO_MEMORY;
    }
    // Through locals, so that the stores cannot alias the context and the loop vectorizes.
    const uint8_t* bytes = static_cast<const uint8_t*>(input);
    char* text = ctx->text;
    for (uint32_t i = 0; i < units; i++) text[i] = static_cast<char>(bytes[2 * static_cast<uint64_t>(i)]);
    text[units] = '\0';

    void* statements = nullptr;
    res r = ParseScript(ctx->text, ctx->textSize, &statements);
    if (r != RES_OK) {
        DestroyContext(ctx);
        return r;
    }
    ctx->statements = statements;
    *outContext = ctx;
    return RES_OK;
}

res NormalizerGenerate(void* context, uint32_t outStats[9], char** outText, uint32_t* outLength) {
    NormalizerContext* ctx = ValidContext(context);
    if (ctx == nullptr) return RES_BAD_OBJECT;
    if (outStats == nullptr || outText == nullptr || outLength == nullptr) return RES_BAD_ARG;

    char* text = nullptr;
    uint32_t length = 0;
    res r = GenerateNodeList(ctx->statements, &text, &length);
    if (r != RES_OK) return r;

    uint32_t count = 0;
    r = ListCount(ctx->statements, &count);
    for (uint32_t i = 0; i < count && r == RES_OK; i++) {
        void* element = nullptr;
        r = ListGet(ctx->statements, i, &element);
        if (r == RES_OK) r = AddNodeStats(static_cast<const ScriptNode*>(element), &ctx->stats);
    }
    if (r != RES_OK) {
        if (text != nullptr) MemFree(text);
        return r;
    }
    FinishStats(&ctx->stats);

    int32_t values[SCRIPT_STATS_COUNT];
    static_assert(sizeof(values) == sizeof(ScriptStats));
    MemCopy(values, &ctx->stats, sizeof(values));
    for (uint32_t i = 0; i < SCRIPT_STATS_COUNT; i++) outStats[i] = static_cast<uint32_t>(values[i]);
    *outText = text;
    *outLength = length;
    return RES_OK;
}

res NormalizerFree(void* context) {
    NormalizerContext* ctx = ValidContext(context);
    if (ctx == nullptr) return RES_BAD_OBJECT;
    DestroyContext(ctx);
    return RES_OK;
}
