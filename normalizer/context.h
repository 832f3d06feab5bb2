// The normalizer context: one script from parse to free.
#pragma once

#include "normalizer/stats.h"

constexpr uint32_t NORMALIZER_CONTEXT_MAGIC = 257;

struct NormalizerContext {
    uint32_t magic;       // NORMALIZER_CONTEXT_MAGIC while valid
    char* text;           // the narrowed script, NUL-terminated; its own MemAlloc block
    uint32_t textSize;    // characters plus the NUL
    void* statements;     // host list of the top-level ScriptNodes
    ScriptStats stats;    // zero after parsing; each generate adds its walk
};
