// Internal interfaces of the deep normalizer's driver, tolerant reader and evaluation hooks.
#pragma once

#include "normalizer/deep_limits.h"
#include "normalizer/output.h"

// One payload level of a request: its hooks on the shared emitters.
struct DeepLevel {
    DeepRequest* request;
    uint32_t level;       // 0: the script itself
    uint32_t tolerant;    // 1 while a statement is built and emitted by the tolerant rules
    uint32_t blocks;      // construct bodies open on the stack, outer payload levels included
    EmitHooks hooks;
};

// Deep-normalizes 8-bit text at this level into a MemAlloc text.
res DeepRunLevel(DeepLevel* level, const char* text, uint32_t count, char** outText, uint32_t* outLength);
// The raw line of text at depth (no line end; empty when nothing is left), as a MemAlloc text.
res DeepRawText(const char* text, uint32_t length, uint32_t depth, char** outText, uint32_t* outLength);
// Emits a plain statement with evaluation (payloads, spans, tokens, bindings).
res DeepEmitPlain(DeepLevel* level, ScriptNode* node);
void DeepInitHooks(DeepLevel* level);
