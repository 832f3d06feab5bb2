// The host's text services (text.cpp).
#pragma once

#include <cstdint>

namespace host::svc {
// Helpers over zero-terminated strings in caller-owned storage: destSize counts bytes including
// the terminator, while count is in 16-bit units and may leave a WideStrNCopy result without one.
char* StrCopy(char* dest, const char* src);
char* StrNCopy(char* dest, const char* src, uint32_t destSize);
int32_t StrCmp(const char* a, const char* b);
uint32_t StrLen(const char* s);
int32_t StrToInt(const char* digits);
int32_t WideStrLen(const uint16_t* s);
int32_t WideStrNICmp(const uint16_t* a, const uint16_t* b, uint32_t count);
uint16_t* WideStrNCopy(uint16_t* dest, const uint16_t* src, uint32_t count);
int32_t WideToMulti(char* dest, const uint16_t* src, uint32_t destSize);
}  // namespace host::svc
