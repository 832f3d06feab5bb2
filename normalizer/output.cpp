// Output writer and the generation driver.
#include "normalizer/output.h"

static_assert(offsetof(OutputText, pieces) == 0);
static_assert(offsetof(OutputText, pool) == 8);
static_assert(offsetof(OutputText, length) == 16);
static_assert(sizeof(OutputText) == 24);

namespace {

constexpr uint32_t OUTPUT_POOL_BLOCK = 1024;
constexpr char kIndent[] = "    ";

// Appends a finished piece of pieceLength bytes to the list and counts it.
res AddPiece(OutputText* ot, char* piece, uint32_t pieceLength) {
    res r = ListAppend(ot->pieces, piece);
    if (r != RES_OK) return r;
    ot->length += pieceLength;
    return RES_OK;
}

}  // namespace

res OutputTextCreate(OutputText** out) {
    OutputText* ot = static_cast<OutputText*>(MemAlloc(sizeof(OutputText)));
    if (ot == nullptr) return RES_NO_MEMORY;
    MemSet(ot, 0, sizeof(OutputText));
    void* pieces = nullptr;
    res r = ListCreate(&pieces);
    if (r == RES_OK) {
        ot->pieces = pieces;
        void* pool = nullptr;
        r = PoolCreate(OUTPUT_POOL_BLOCK, 0, &pool);
        if (r == RES_OK) ot->pool = pool;
    }
    if (r != RES_OK) {
        OutputTextDestroy(ot);
        return r;
    }
    *out = ot;
    return RES_OK;
}

res OutputAppendLiteral(OutputText* ot, const char* text) {
    const uint32_t n = StrLen(text);
    char* piece = static_cast<char*>(PoolAlloc(ot->pool, n + 1));
    if (piece == nullptr) return RES_NO_MEMORY;
    MemCopy(piece, text, n);
    piece[n] = '\0';
    return AddPiece(ot, piece, n);
}

res OutputIndent(OutputText* ot, int32_t depth) {
    for (int32_t level = 0; level < depth; level++) {
        res r = OutputAppendLiteral(ot, kIndent);
        if (r != RES_OK) return r;
    }
    return RES_OK;
}

res OutputAppend(OutputText* ot, const char* text, uint32_t leading, uint32_t trailing) {
    const uint32_t n = StrLen(text);
    const uint32_t pieceLength = leading + n + trailing;
    char* piece = static_cast<char*>(PoolAlloc(ot->pool, pieceLength + 1));
    if (piece == nullptr) return RES_NO_MEMORY;
    MemSet(piece, ' ', leading);
    MemCopy(piece + leading, text, n);
    MemSet(piece + leading + n, ' ', trailing);
    piece[pieceLength] = '\0';
    return AddPiece(ot, piece, pieceLength);
}

res OutputJoin(OutputText* ot, char* destination) {
    uint32_t count = 0;
    res r = ListCount(ot->pieces, &count);
    if (r != RES_OK) return r;
    uint32_t offset = 0;
    for (uint32_t i = 0; i < count; i++) {
        void* element = nullptr;
        r = ListGet(ot->pieces, i, &element);
        if (r != RES_OK) return r;
        const char* piece = static_cast<const char*>(element);
        const uint32_t n = StrLen(piece);
        MemCopy(destination + offset, piece, n);
        offset += n;
    }
    destination[offset] = '\0';
    return RES_OK;
}

void OutputTextDestroy(OutputText* ot) {
    if (ot == nullptr) return;
    if (ot->pieces != nullptr) ListDestroy(ot->pieces, 0);
    if (ot->pool != nullptr) PoolDestroy(ot->pool);
    MemFree(ot);
}

res GenerateNodeList(void* nodeList, char** outText, uint32_t* outLength) {
    return GenerateNodeListWith(nodeList, nullptr, outText, outLength);
}

namespace {

// The length of a node's text up to its first NUL. The canonical emitters write only token
// texts, simplified results and literals, none of which holds a NUL, so their outputLength is
// that length; text written through hooks may hold decoded NULs and is measured.
uint32_t OutputLength(const ScriptNode* node, const EmitHooks* hooks) {
    return hooks == nullptr ? node->outputLength : StrLen(node->output);
}

// Emits one node of a list (through the hooks when they replace the emitter) and gives the
// length of its text; a node without a text fails the generation.
res EmitListNode(void* nodeList, uint32_t index, const EmitHooks* hooks, ScriptNode** outNode, uint32_t* outLength) {
    void* element = nullptr;
    res r = ListGet(nodeList, index, &element);
    if (r != RES_OK) return r;
    ScriptNode* node = static_cast<ScriptNode*>(element);
    const NodeKindOps* ops = FindNodeKindOps(node->kind);
    if (ops == nullptr || ops->emit == nullptr) return RES_FAIL;
    r = (hooks != nullptr && hooks->emitNode != nullptr) ? hooks->emitNode(hooks, node) : ops->emit(node);
    if (r != RES_OK) return r;
    if (node->output == nullptr || node->outputLength == 0) return RES_FAIL;
    *outNode = node;
    *outLength = OutputLength(node, hooks);
    return RES_OK;
}

// Emits every node first, summing the lengths of their texts, and then copies the texts into
// the one MemAlloc result buffer: each node's text is copied once, straight from its
// statement's pool, instead of first into the pieces of an OutputText.
res GenerateNodes(void* nodeList, const EmitHooks* hooks, char** outText, uint32_t* outLength) {
    uint32_t count = 0;
    res r = ListCount(nodeList, &count);
    if (r != RES_OK) return r;
    uint64_t length = 0;
    for (uint32_t i = 0; i < count; i++) {
        ScriptNode* node = nullptr;
        uint32_t n = 0;
        r = EmitListNode(nodeList, i, hooks, &node, &n);
        if (r != RES_OK) return r;
        length += static_cast<uint64_t>(n) + 1;
    }
    // The length is handed out in 32 bits.
    if (length >= UINT32_MAX) return RES_NO_MEMORY;

    char* text = static_cast<char*>(MemAlloc(length + 1));
    if (text == nullptr) return RES_NO_MEMORY;
    uint64_t offset = 0;
    for (uint32_t i = 0; i < count; i++) {
        void* element = nullptr;
        r = ListGet(nodeList, i, &element);
        if (r != RES_OK) {
            MemFree(text);
            return r;
        }
        const ScriptNode* node = static_cast<const ScriptNode*>(element);
        const char* output = node->output;
        const uint32_t n = OutputLength(node, hooks);
        MemCopy(text + offset, output, n);
        offset += n;
        text[offset++] = '\n';
    }
    text[offset] = '\0';
    *outText = text;
    *outLength = static_cast<uint32_t>(length);
    return RES_OK;
}

}  // namespace

res GenerateNodeListWith(void* nodeList, const EmitHooks* hooks, char** outText, uint32_t* outLength) {
    return GenerateNodes(nodeList, hooks, outText, outLength);
}

// Each node's text and its line end become pieces of their own: the texts stay in their
// statements' pools, which outlive the OutputText, so they are copied only when it is joined.
res OutputAppendNodeList(OutputText* ot, void* nodeList, const EmitHooks* hooks) {
    uint32_t count = 0;
    res r = ListCount(nodeList, &count);
    if (r != RES_OK) return r;
    static char kLineEnd[] = "\n";
    for (uint32_t i = 0; i < count; i++) {
        ScriptNode* node = nullptr;
        uint32_t n = 0;
        r = EmitListNode(nodeList, i, hooks, &node, &n);
        if (r != RES_OK) return r;
        // The joined text's length is handed out in 32 bits.
        if (static_cast<uint64_t>(ot->length) + n + 1 >= UINT32_MAX) return RES_NO_MEMORY;
        r = AddPiece(ot, node->output, n);
        if (r == RES_OK) r = AddPiece(ot, kLineEnd, 1);
        if (r != RES_OK) return r;
    }
    return RES_OK;
}
