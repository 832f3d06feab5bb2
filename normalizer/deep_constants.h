// Automatic and environment variables whose values are fixed and well known on the host the
// evaluator assumes: 64-bit Windows 10 whose AMSI application is Windows PowerShell 5.1, with
// every preference at its default. Values that depend on the user, the machine or the locale
// (the user's folders, the computer's name, the processor count, the culture) are not here.
#pragma once

#include "module/abi.h"

enum DeepConstantKind : uint32_t {
    DEEP_CONST_STRING = 0,   // text
    DEEP_CONST_INT,          // number (an int)
    DEEP_CONST_BOOL,         // number: 0 or 1
    DEEP_CONST_ENUM,         // text: the member's name; number: its value
};

struct DeepConstant {
    const char* name;   // lower-case, without "$" or "env:"
    const char* text;
    int64_t number;
    uint32_t kind;
    uint32_t reserved;
};
static_assert(sizeof(DeepConstant) == 32);

// The automatic variable of that name (any case, no scope prefix), or null.
const DeepConstant* FindAutomaticConstant(const char* name, uint32_t length);
// The environment variable of that name (any case, without "env:"), or null.
const DeepConstant* FindEnvironmentConstant(const char* name, uint32_t length);
// True when text[0..length), which follows a "$", begins with a reference to one of these
// constants that can start an expression worth evaluating (not $true or $false): "name",
// "env:name" or "{env:name}" (any case) up to a character that cannot continue a name, a NUL or
// the end of the length.
bool DeepConstantReference(const char* text, uint32_t length);
