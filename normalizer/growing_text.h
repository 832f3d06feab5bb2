// A text that grows in MemAlloc memory as bytes are added, always NUL-terminated: the buffer of
// the deep passes that write a text of unknown length. It starts empty ({nullptr, 0, 0}); its
// owner frees bytes with MemFree. Sizes stay below 2 GiB and every sum is taken in 64 bits.
#pragma once

#include "module/module.h"

struct GrowingText {
    char* bytes;
    uint32_t length;
    uint32_t capacity;   // bytes allocated, the NUL's included
};

// Room for n more bytes and the NUL: the capacity doubles from 256 bytes, so that adding is
// linear over the text.
inline bool GrowingTextReserve(GrowingText* g, uint32_t n) {
    const uint64_t needed = static_cast<uint64_t>(g->length) + n + 1;
    if (needed <= g->capacity) return true;
    uint64_t grown = g->capacity < 256 ? 256 : static_cast<uint64_t>(g->capacity) * 2;
    while (grown < needed) grown *= 2;
    if (grown > UINT32_MAX / 2) return false;
    char* bigger = static_cast<char*>(MemAlloc(grown));
    if (bigger == nullptr) return false;
    if (g->length > 0) MemCopy(bigger, g->bytes, g->length);
    MemFree(g->bytes);
    g->bytes = bigger;
    g->capacity = static_cast<uint32_t>(grown);
    return true;
}

// Adds s[0..n) (n may be 0: the text then exists, empty).
inline bool GrowingTextAdd(GrowingText* g, const char* s, uint32_t n) {
    if (!GrowingTextReserve(g, n)) return false;
    if (n > 0) MemCopy(g->bytes + g->length, s, n);
    g->length += n;
    g->bytes[g->length] = '\0';
    return true;
}

inline bool GrowingTextAddByte(GrowingText* g, char c) {
    if (g->length + 1 >= g->capacity && !GrowingTextReserve(g, 1)) return false;
    g->bytes[g->length++] = c;
    g->bytes[g->length] = '\0';
    return true;
}
