// Deep normalization: the strict normalizer run statement by statement, a tolerant re-read
// of every top-level statement it cannot handle, and static evaluation of the expressions and
// payloads it finds. Nothing is executed.
#pragma once

#include "normalizer/deep_limits.h"

// Deep-normalizes a UTF-16LE script, every unit of it narrowed as normalizer/deep_narrow.h says
// (a NUL unit is a blank and sets DEEP_FLAG_NUL). On success *outText is a MemAlloc block (the
// caller frees it; may be empty) and *outStats the deep statistics.
res DeepNormalize(const void* input, uint32_t byteLength, char** outText, uint32_t* outLength, DeepStats* outStats);
// DeepNormalize after the strict normalizer ran on the same content, as the AMSI volume runs
// them: strict is the context NormalizerParse made (null when it refused the content), after
// NormalizerGenerate ran on it, whatever that returned. What the strict normalizer made is read
// in place of making it again: its narrowed text where the two narrowings agree (every unit
// 1..0x7F), and then the statements it read and the lines it emitted. The result is the same as
// DeepNormalize's, to the byte. The strict tree is changed on the way (tokens evaluated, nodes'
// texts replaced by their deep texts): afterwards the context is only freed.
struct NormalizerContext;
res DeepNormalizeAfter(const void* input, uint32_t byteLength, NormalizerContext* strict, char** outText,
                       uint32_t* outLength, DeepStats* outStats);
// The same over 8-bit text of count bytes (a NUL ends it earlier).
res DeepNormalizeText(const char* text, uint32_t count, char** outText, uint32_t* outLength, DeepStats* outStats);
