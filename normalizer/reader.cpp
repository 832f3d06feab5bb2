// Script reader: byte-wise statement cutting by quotes, brackets, braces, leading keywords and
// comment marks, over whole scripts and over the tokens of braced bodies.
#include "normalizer/reader.h"

static_assert(offsetof(ScriptReader, length) == 65536);
static_assert(offsetof(ScriptReader, firstWord) == 65540);
static_assert(offsetof(ScriptReader, firstWordLength) == 65668);
static_assert(offsetof(ScriptReader, complete) == 65672);
static_assert(offsetof(ScriptReader, previousChar) == 65676);
static_assert(offsetof(ScriptReader, currentChar) == 65677);
static_assert(offsetof(ScriptReader, singleQuotes) == 65680);
static_assert(offsetof(ScriptReader, braces) == 65696);
static_assert(offsetof(ScriptReader, blocksAfterParens) == 65716);
static_assert(sizeof(ScriptReader) == 65720);

namespace {

constexpr uint8_t LINE_END = 0x0A;
constexpr uint8_t CARRIAGE_RETURN = 0x0D;
constexpr uint8_t BACKTICK = 0x60;

bool WordIs(const ScriptReader* reader, const char* word) { return StrCmp(reader->firstWord, word) == 0; }

bool InComment(const ScriptReader* reader) { return WordIs(reader, "#") || WordIs(reader, "<#"); }

// A statement that starts with "#" or "<#" is a comment statement; the mark replaces the first
// word after every byte, so it survives a first word taken later.
void ApplyCommentMarks(ScriptReader* reader) {
    if (reader->length >= 1 && reader->buffer[0] == '#') {
        StrCopy(reader->firstWord, "#");
    } else if (reader->length >= 2 && reader->buffer[0] == '<' && reader->buffer[1] == '#') {
        StrCopy(reader->firstWord, "<#");
    }
}

// Stores one byte at the end of the buffer, the bounds check included.
res StoreByte(ScriptReader* reader, uint8_t c) {
    reader->previousChar = reader->currentChar;
    reader->currentChar = c;
    if (reader->length >= READER_BUFFER_SIZE) return RES_NO_MEMORY;
    reader->buffer[reader->length++] = static_cast<char>(c);
    return RES_OK;
}

// Hands the collected statement to the sink and wipes the reader for the next one.
res TakeStatement(ScriptReader* reader, uint32_t depth, StatementSink sink, void* context) {
    res r = sink(context, reader->buffer, static_cast<uint32_t>(reader->length), depth);
    if (r != RES_OK) return r;
    MemSet(reader, 0, sizeof(ScriptReader));
    return RES_OK;
}

ScriptReader* CreateReader() {
    ScriptReader* reader = static_cast<ScriptReader*>(MemAlloc(sizeof(ScriptReader)));
    if (reader != nullptr) MemSet(reader, 0, sizeof(ScriptReader));
    return reader;
}

// Builds the statement's node and appends it to the node list given as context.
res AppendNodeSink(void* context, const char* text, uint32_t length, uint32_t depth) {
    ScriptNode* node = nullptr;
    res r = BuildStatementNode(text, length, depth, &node);
    if (r != RES_OK) return r;
    r = ListAppend(context, node);
    if (r != RES_OK) {
        // The list does not hold the node, so nothing else would release it.
        const NodeKindOps* ops = FindNodeKindOps(node->kind);
        if (ops != nullptr && ops->destroy != nullptr) ops->destroy(node);
    }
    return r;
}

}  // namespace

res LowerCopy(const char* source, int32_t count, char* destination, int32_t capacity, int32_t end) {
    if (count <= 0) return RES_FAIL;
    bool endedWithNul = false;
    for (int32_t i = 0; i < count; i++) {
        if (i >= capacity) return RES_FAIL;
        const char c = source[i];
        destination[i] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        endedWithNul = (c == '\0');
        if (endedWithNul) break;
    }
    if (source[0] == '\0') return RES_FAIL;
    if (!endedWithNul && end < capacity) destination[end] = '\0';
    return RES_OK;
}

res ReaderTakeFirstWord(ScriptReader* reader) {
    if (reader->length <= 0) return RES_OK;
    if (reader->length >= READER_WORD_SIZE - 1) return RES_FAIL;
    res r = LowerCopy(reader->buffer, reader->length, reader->firstWord, reader->length + 1, reader->length);
    if (r != RES_OK) return r;
    reader->firstWordLength = static_cast<int32_t>(StrLen(reader->firstWord));
    return RES_OK;
}

bool ReaderIsBalanced(const ScriptReader* reader) {
    return reader->singleQuotes == 0 && reader->doubleQuotes == 0 && reader->parens == 0 &&
           reader->brackets == 0 && reader->braces == 0;
}

res ReaderAddChar(ScriptReader* reader, uint8_t c) {
    res r = StoreByte(reader, c);
    if (r != RES_OK) return r;
    if (c == LINE_END) {
        // Not kept: the next byte overwrites it.
        reader->length--;
        return RES_OK;
    }
    if (c == ';' && reader->singleQuotes == 0 && reader->doubleQuotes == 0) return RES_OK;
    if (reader->firstWordLength == 0 && (c == ' ' || c == '{' || c == '(')) {
        r = ReaderTakeFirstWord(reader);
        if (r != RES_OK) return r;
    }
    ApplyCommentMarks(reader);
    if (InComment(reader)) return RES_OK;

    if (reader->singleQuotes > 0) {
        if (c == '\'') reader->singleQuotes--;
    } else if (reader->doubleQuotes > 0) {
        if (c == '"' && reader->previousChar != BACKTICK) reader->doubleQuotes--;
    } else {
        switch (c) {
        case '\'': reader->singleQuotes++; break;
        case '"': reader->doubleQuotes++; break;
        case '(':
            reader->parens++;
            reader->parensOpened++;
            break;
        case ')':
            reader->parens--;
            reader->parensClosed++;
            break;
        case '[': reader->brackets++; break;
        case ']': reader->brackets--; break;
        case '{':
            reader->braces++;
            reader->bracesOpened++;
            if (reader->parensOpened > 0 && reader->parens == 0) reader->blocksAfterParens++;
            break;
        case '}':
            reader->braces--;
            reader->bracesClosed++;
            break;
        default: break;
        }
    }
    return RES_OK;
}

res ReaderCheckEnd(ScriptReader* reader) {
    bool complete;
    if (WordIs(reader, "function")) {
        complete = reader->bracesOpened >= 1 && reader->bracesOpened == reader->bracesClosed && reader->braces == 0;
    } else if (WordIs(reader, "for") || WordIs(reader, "foreach") || WordIs(reader, "if")) {
        complete = reader->bracesOpened >= 1 && ReaderIsBalanced(reader) && reader->blocksAfterParens >= 1;
    } else if (WordIs(reader, "param")) {
        complete = reader->parensOpened >= 1 && reader->parensClosed >= 1 && reader->parens == 0;
    } else {
        complete = reader->currentChar == ';' && ReaderIsBalanced(reader);
    }
    if (complete) reader->complete = 1;
    return RES_OK;
}

res ReadScriptStatements(const char* text, uint32_t count, StatementSink sink, void* context) {
    ScriptReader* reader = CreateReader();
    if (reader == nullptr) return RES_NO_MEMORY;
    res r = RES_OK;
    for (uint32_t i = 0; i < count && r == RES_OK; i++) {
        const uint8_t c = static_cast<uint8_t>(text[i]);
        if (c == 0) break;
        if (c == CARRIAGE_RETURN) continue;
        if (c == LINE_END) {
            if (reader->length == 0) continue;
            r = ReaderAddChar(reader, c);
            if (r == RES_OK && ReaderIsBalanced(reader)) r = TakeStatement(reader, 0, sink, context);
            continue;
        }
        r = ReaderAddChar(reader, c);
        if (r == RES_OK) r = ReaderCheckEnd(reader);
        if (r == RES_OK && reader->complete) r = TakeStatement(reader, 0, sink, context);
    }
    if (r == RES_OK && reader->length > 0) r = TakeStatement(reader, 0, sink, context);
    MemFree(reader);
    return r;
}

res ReadBlockStatements(void* tokens, uint32_t depth, StatementSink sink, void* context) {
    uint32_t count = 0;
    res r = ListCount(tokens, &count);
    if (r != RES_OK) return r;
    ScriptReader* reader = CreateReader();
    if (reader == nullptr) return RES_NO_MEMORY;
    for (uint32_t i = 0; i < count && r == RES_OK; i++) {
        void* element = nullptr;
        r = ListGet(tokens, i, &element);
        if (r != RES_OK) break;
        const char* text = static_cast<ScriptToken*>(element)->text;
        const int32_t n = static_cast<int32_t>(StrLen(text));
        if (n <= 0) {
            r = RES_FAIL;
            break;
        }
        for (int32_t k = 0; k < n && r == RES_OK; k++) r = ReaderAddChar(reader, static_cast<uint8_t>(text[k]));
        if (r == RES_OK && reader->firstWordLength == 0 && reader->length > 0) r = ReaderTakeFirstWord(reader);
        if (r == RES_OK && text[n - 1] != ';') {
            r = StoreByte(reader, ' ');
            if (r == RES_OK) ApplyCommentMarks(reader);
        }
        if (r == RES_OK) r = ReaderCheckEnd(reader);
        if (r == RES_OK && reader->complete) r = TakeStatement(reader, depth, sink, context);
    }
    if (r == RES_OK && reader->length > 0) r = TakeStatement(reader, depth, sink, context);
    MemFree(reader);
    return r;
}

res ParseScript(const char* text, uint32_t count, void** outList) {
    void* list = nullptr;
    res r = ListCreate(&list);
    if (r != RES_OK) return r;
    r = ReadScriptStatements(text, count, &AppendNodeSink, list);
    if (r != RES_OK) {
        DestroyNodeList(list);
        ListDestroy(list, 0);
        return r;
    }
    *outList = list;
    return RES_OK;
}

res ParseBlock(void* tokens, uint32_t depth, void* nodeList) {
    return ReadBlockStatements(tokens, depth, &AppendNodeSink, nodeList);
}
