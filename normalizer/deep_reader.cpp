// The deep normalizer's reading of a level: the strict reader statement by statement, the
// strict generation's nodes walked where they stand, and the tolerant re-reading of a
// statement the strict rules refuse (deep_tolerant_reader.cpp, deep_tolerant_tree.cpp); and
// raw lines.
#include "normalizer/deep.h"
#include "normalizer/deep_functions.h"
#include "normalizer/deep_tolerant.h"
#include "normalizer/reader.h"


namespace {
// Builds, emits and writes one strictly read top-level statement; any failure is returned.
res StrictStatement(DeepLevel* level, const char* text, uint32_t length, const char* source, uint32_t sourceLength,
                    OutputText* out) {
    ScriptNode* node = nullptr;
    res r = BuildStatementNode(text, length, 0, &node);
    if (r != RES_OK) return r;
    DeepSourceBegin(level, source, sourceLength, node->statement);
    r = level->hooks.emitNode(&level->hooks, node);
    DeepSourceEnd(level);
    if (r == RES_OK && (node->output == nullptr || node->outputLength == 0)) r = RES_FAIL;
    if (r == RES_OK) r = OutputAppendLiteral(out, node->output);
    if (r == RES_OK) r = OutputAppendLiteral(out, "\n");
    const NodeKindOps* ops = FindNodeKindOps(node->kind);
    if (ops != nullptr) ops->destroy(node);
    return r;
}

}  // namespace

res DeepRawText(const char* text, uint32_t length, uint32_t depth, char** outText, uint32_t* outLength) {
    // Each byte read writes at most one byte (a blank written before a byte stands for one that
    // was dropped), then one trailing blank and the NUL: the line is written into one block.
    const uint64_t size = 4 * static_cast<uint64_t>(depth) + length + 2;
    if (size > UINT32_MAX / 2) return RES_NO_MEMORY;
    char* line = static_cast<char*>(MemAlloc(size));
    if (line == nullptr) return RES_NO_MEMORY;
    uint32_t w = 0;
    for (uint32_t d = 0; d < depth; d++, w += 4) MemCopy(line + w, "    ", 4);
    const uint32_t base = w;
    char quote = 0;
    int32_t parens = 0;
    bool pendingBlank = false;
    for (uint32_t i = 0; i < length && text[i] != '\0'; i++) {
        char c = text[i];
        if (c == '\r' || c == '\n' || c == '\t') c = ' ';
        const bool inside = quote != 0 || parens > 0;
        if (!inside && c == ' ') {
            pendingBlank = w > base;
            continue;
        }
        if (pendingBlank) line[w++] = ' ';
        pendingBlank = false;
        if (quote != 0) {
            if (c == quote) quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '(') {
            parens++;
        } else if (c == ')' && parens > 0) {
            parens--;
        } else if (parens == 0) {
            c = LowerAscii(c);
        }
        line[w++] = c;
    }
    if (w > base) line[w++] = ' ';
    if (w == base) w = 0;   // nothing but the indentation: an empty line
    line[w] = '\0';
    *outText = line;
    *outLength = w;
    return RES_OK;
}

res DeepRunLevel(DeepLevel* level, const char* text, uint32_t count, char** outText, uint32_t* outLength,
                 void* strictNodes) {
    DeepInitHooks(level);
    OutputText* out = nullptr;
    res r = OutputTextCreate(&out);
    if (r != RES_OK) return r;
    ReaderRun run;
    r = ReaderRunCreate(&run);
    if (r != RES_OK) {
        OutputTextDestroy(out);
        return r;
    }
    ScriptReader* reader = run.reader;
    uint32_t start = 0;
    uint32_t i = 0;
    tolerant::VerbatimScans scans;
    MemSet(&scans, 0, sizeof scans);
    // Re-reads the statement that began at start with the tolerant rules; reading then goes on
    // strictly after it.
    auto reread = [&]() -> res {
        level->request->stats.rereads++;
        tolerant::TolerantText t;
        res rr = tolerant::ReadTolerantStatement(&scans, text, count, start, &t) ? RES_OK : RES_NO_MEMORY;
        res tried = RES_OK;
        StatementText* tokens = t.tokens;
        t.tokens = nullptr;
        if (rr == RES_OK && t.buffer.length > 0 &&
            (tried = tolerant::TolerantStatement(level, t.buffer.bytes, t.buffer.length, t.lineEnds > 0,
                                                 text + start, t.end > start ? t.end - start : 0, tokens, out)) !=
                RES_OK) {
            DeepNoteFailure(level->request, tried);
            if (t.deepestParens > TOLERANT_PAREN_DEPTH) level->request->stats.flags |= DEEP_FLAG_NESTING;
            if (t.lineEnds > 0) tolerant::BlankLineEnds(t.buffer.bytes, t.buffer.length);
            rr = tolerant::AppendRaw(level, t.buffer.bytes, t.buffer.length, 0, out);
        }
        if (rr == RES_OK && t.end > start) {
            DeepNoteStatement(level->request, text + start, t.end - start, level->level == 0);
        }
        MemFree(t.buffer.bytes);
        i = t.end > start ? t.end : start + 1;
        ReaderRunWipe(&run);
        return rr;
    };
    // The strict normalizer's top-level nodes, walked in step with the text: a statement that
    // begins where the next of them does is that node's (the reader, empty before every
    // statement, cuts from there what it cut for the node).
    uint32_t nodeCount = 0, next = 0;
    if (strictNodes != nullptr) r = ListCount(strictNodes, &nodeCount);
    bool emitting = true;   // the nodes before `next` were all emitted by the strict generation
    for (;;) {
        if (r != RES_OK) break;
        if (next < nodeCount) {
            // Where the reader's next statement begins: past the line ends it skips.
            uint32_t at = i;
            while (at < count && (text[at] == '\r' || text[at] == '\n')) at++;
            ScriptNode* node = nullptr;
            while (next < nodeCount && r == RES_OK) {
                void* element = nullptr;
                r = ListGet(strictNodes, next, &element);
                node = static_cast<ScriptNode*>(element);
                if (r != RES_OK || node->sourceStart >= at) break;
                emitting = emitting && node->output != nullptr;
                next++;
            }
            if (r != RES_OK) break;
            if (next < nodeCount && node->sourceStart == at) {
                next++;
                // The generation stops at the first node it cannot emit: the nodes before it are
                // walked, that one (its emission cut short) is read again from the text below,
                // and the ones after it, which it never reached, are emitted with the hooks.
                const bool emitted = emitting && node->output != nullptr;
                const bool failedHere = emitting && !emitted;
                emitting = emitted;
                if (!failedHere) {
                    start = at;
                    i = node->sourceEnd;
                    DeepSourceBegin(level, text + start, i - start, node->statement);
                    res walked = emitted ? DeepWalkEmitted(level, node) : level->hooks.emitNode(&level->hooks, node);
                    DeepSourceEnd(level);
                    if (walked == RES_OK && (node->output == nullptr || node->outputLength == 0)) walked = RES_FAIL;
                    if (walked == RES_OK) walked = OutputAppendLiteral(out, node->output);
                    if (walked == RES_OK) walked = OutputAppendLiteral(out, "\n");
                    if (walked != RES_OK) {
                        DeepNoteFailure(level->request, walked);
                        r = reread();
                        continue;
                    }
                    DeepNoteStatement(level->request, text + start, i - start, level->level == 0);
                    continue;
                }
            }
        }
        ReaderEvent event = READER_END;
        ReaderRunScan(&run, text, count, &i, &start, &event);
        // The end of the input takes what is pending; a failure re-reads the statement and
        // reading goes on after it.
        if (event == READER_END && reader->length == 0) break;
        if (event == READER_FAILED) {
            r = reread();
            continue;
        }
        if (const res strict = StrictStatement(level, reader->buffer, static_cast<uint32_t>(reader->length),
                                               text + start, i > start ? i - start : 0, out);
            strict != RES_OK) {
            DeepNoteFailure(level->request, strict);
            r = reread();
            continue;
        }
        DeepNoteStatement(level->request, text + start, i - start, level->level == 0);
        if (event == READER_END) break;
        ReaderRunWipe(&run);
    }
    ReaderRunDestroy(&run);
    if (r == RES_OK) {
        char* joined = static_cast<char*>(MemAlloc(static_cast<uint64_t>(out->length) + 1));
        if (joined == nullptr) {
            r = RES_NO_MEMORY;
        } else if ((r = OutputJoin(out, joined)) != RES_OK) {
            MemFree(joined);
        } else {
            *outText = joined;
            *outLength = out->length;
        }
    }
    OutputTextDestroy(out);
    return r;
}