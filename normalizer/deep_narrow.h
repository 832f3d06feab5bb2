// How the deep reader narrows UTF-16 text to the 8-bit text it reads. Every unit is read, so that
// nothing after a NUL is hidden; the characters PowerShell takes as syntax are read as their ASCII
// forms before narrowing (dashes as '-', single and double quotation marks as ' and ", the Unicode
// space separators as a blank), every other unit as its low byte.
#pragma once

#include "module/module.h"

// Narrows count units (UTF-16LE bytes, two per unit, in DeepNarrowBytes) into out, which
// receives count bytes and no terminator. Returns DEEP_FLAG_NUL when a NUL unit was among them,
// else 0.
uint32_t DeepNarrowUnits(const uint16_t* units, uint32_t count, char* out);
uint32_t DeepNarrowBytes(const uint8_t* bytes, uint32_t count, char* out);

// True when every one of count units (UTF-16LE bytes) is 1..0x7F: their deep reading is then
// their low bytes, which is also how the strict normalizer narrows them.
bool DeepReadsAsLowBytes(const uint8_t* bytes, uint32_t count);

// The 8-bit unit read for a UTF-16 unit other than 1..0x7F.
char DeepNarrowWide(uint16_t c);

// The 8-bit unit read for the UTF-16 unit c. NUL, and any unit whose low byte is 0, is a blank.
inline char DeepNarrowUnit(uint16_t c) {
    if (c - 1u < 0x7Fu) return static_cast<char>(c);   // 1..0x7F as they are
    return DeepNarrowWide(c);
}
