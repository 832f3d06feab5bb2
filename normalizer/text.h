// Small byte and token text tests shared by the normalizer's readers, emitters and deep passes.
// All constexpr (inline) and computed in place: they run for every byte or token against short literals, so
// none of them goes through a host service. ASCII only; bytes above 0x7F are never letters.
#pragma once

#include <stdint.h>

// ---- single bytes -----------------------------------------------------------------------------

// A-Z to a-z; every other byte as it is.
constexpr char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// The same as the unsigned value that tables of names are ordered by (normalizer/name_table.h).
// Computed in int, not through LowerAscii's char: the compiler then keeps the comparison loops
// of the table searches as tight as they were.
constexpr unsigned char LowerByte(char c) {
    return static_cast<unsigned char>((c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c);
}

// The same for a UTF-16 code unit: only A-Z change.
constexpr uint16_t LowerAsciiUnit(uint16_t c) { return (c >= 'A' && c <= 'Z') ? static_cast<uint16_t>(c - 'A' + 'a') : c; }
// a-z to A-Z; every other unit as it is.
constexpr uint16_t UpperAsciiUnit(uint16_t c) { return (c >= 'a' && c <= 'z') ? static_cast<uint16_t>(c - 'a' + 'A') : c; }

// Space, tab, carriage return or line feed (not vertical tab or form feed).
constexpr bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
constexpr bool IsBlankUnit(uint16_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Space, tab, vertical tab or form feed: the blanks that stay on a line (not CR or LF).
constexpr bool IsLineSpace(char c) { return c == ' ' || c == '\t' || c == '\f' || c == '\v'; }
// Those and CR or LF: all six ASCII white-space bytes (IsBlank leaves out vertical tab and form feed).
constexpr bool IsSpaceOrLine(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr bool IsSpaceOrLineUnit(uint16_t c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// 0-9, a-f or A-F as its value, any other unit as -1.
constexpr int HexDigitValue(uint16_t c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A letter of either case, a digit or "_".
constexpr bool IsNameByte(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}
constexpr bool IsNameUnit(uint16_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// A letter of either case or a digit (no "_").
constexpr bool IsAlphanumericUnit(uint16_t c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A lower-case letter, a digit or "_": an upper-case letter ends the run.
constexpr bool IsLowerNameByte(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; }

// A letter of either case, told by folding bit 0x20 first.
constexpr bool IsAsciiLetter(char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }

// The byte with bit 0x20 set: A-Z become a-z, but other bytes move too ("@" to "`", CR to "-"),
// so this is a case-insensitive test only against a lower-case letter.
constexpr char FoldLetterBit(char c) { return static_cast<char>(c | 0x20); }

// ---- whole texts ------------------------------------------------------------------------------

// True when the NUL-terminated text is exactly word.
constexpr bool TextIs(const char* text, const char* word) {
    uint32_t i = 0;
    for (; word[i] != '\0'; i++) {
        if (text[i] != word[i]) return false;
    }
    return text[i] == '\0';
}

// True when the NUL-terminated text, lower-cased (A-Z only), is exactly lowerWord, which is
// written in lower case.
constexpr bool TextIsLower(const char* text, const char* lowerWord) {
    uint32_t i = 0;
    for (; lowerWord[i] != '\0'; i++) {
        if (LowerAscii(text[i]) != lowerWord[i]) return false;
    }
    return text[i] == '\0';
}

// True when text, lower-cased (A-Z only), begins with lowerPrefix (lower case); what follows
// the prefix is not looked at. A text shorter than the prefix ends at its NUL and differs.
constexpr bool PrefixIsLower(const char* text, const char* lowerPrefix) {
    for (uint32_t i = 0; lowerPrefix[i] != '\0'; i++) {
        if (LowerAscii(text[i]) != lowerPrefix[i]) return false;
    }
    return true;
}

// True when word[0..n) is exactly lowerLetters (NUL-terminated, lower-case letters only) with
// each byte folded by FoldLetterBit; a NUL within the n bytes differs. Against letters this is
// case-insensitive; TextIsLower is the test for literals of other bytes.
constexpr bool WordIsFolded(const char* word, uint32_t n, const char* lowerLetters) {
    uint32_t i = 0;
    while (i < n && lowerLetters[i] != '\0' && FoldLetterBit(word[i]) == lowerLetters[i]) i++;
    return i == n && lowerLetters[i] == '\0';
}

// True when word[0..n) is exactly literal (NUL-terminated); a NUL within the n bytes differs.
// The counted form of TextIs.
constexpr bool WordIs(const char* word, uint32_t n, const char* literal) {
    uint32_t i = 0;
    for (; i < n; i++) {
        if (literal[i] == '\0' || word[i] != literal[i]) return false;
    }
    return literal[i] == '\0';
}

// True when word[0..n) lower-cased (A-Z only) is exactly lowerWord (NUL-terminated, lower case);
// a NUL within the n bytes differs. The counted form of TextIsLower.
constexpr bool WordIsLower(const char* word, uint32_t n, const char* lowerWord) {
    uint32_t i = 0;
    for (; i < n; i++) {
        if (lowerWord[i] == '\0' || LowerAscii(word[i]) != lowerWord[i]) return false;
    }
    return lowerWord[i] == '\0';
}

// The index after the quote that closes the single-quoted string opening at text[open] ("''"
// within it is one quote, not its end), or 0 when text[0..length) does not close it.
constexpr uint32_t SingleQuotedEnd(const char* text, uint32_t length, uint32_t open) {
    for (uint32_t k = open + 1; k < length; k++) {
        if (text[k] != '\'') continue;
        if (k + 1 < length && text[k + 1] == '\'') {
            k++;
            continue;
        }
        return k + 1;
    }
    return 0;
}

// True when the first n bytes of a and b are the same (NULs compared like any byte).
constexpr bool SameBytes(const char* a, const char* b, uint32_t n) {
    for (uint32_t i = 0; i < n; i++) {
        if (a[i] != b[i]) return false;
    }
    return true;
}

// The same with both sides lower-cased (A-Z only): a case-insensitive comparison of two names.
constexpr bool SameBytesLower(const char* a, const char* b, uint32_t n) {
    for (uint32_t i = 0; i < n; i++) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    }
    return true;
}
