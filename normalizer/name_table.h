// Tables of names searched by halving: the entries of a table are sorted by their lower-case
// names (byte order, checked when the table is compiled), a name is compared with them
// case-insensitively in place (no copy, no host call), and a filter of first bytes and lengths
// refuses most names that are not in the table before any comparison.
#pragma once

#include <stdint.h>

#include "normalizer/text.h"

// name[0..length) lowered against a lower-case NUL-terminated entry: <0, 0 or >0.
inline int CompareLowered(const char* name, uint32_t length, const char* entry) {
    for (uint32_t i = 0; i < length; i++) {
        const unsigned char a = LowerByte(name[i]);
        const unsigned char b = static_cast<unsigned char>(entry[i]);
        if (b == 0) return 1;
        if (a != b) return a < b ? -1 : 1;
    }
    return entry[length] == 0 ? 0 : -1;
}

constexpr uint32_t NameLength(const char* name) {
    uint32_t n = 0;
    while (name[n] != '\0') n++;
    return n;
}

template <typename Entry, uint32_t N>
constexpr uint32_t LongestName(const Entry (&table)[N]) {
    uint32_t longest = 0;
    for (const Entry& e : table) longest = NameLength(e.name) > longest ? NameLength(e.name) : longest;
    return longest;
}

// For each value of a first byte's low five bits, a bit for each length (below 64) of the
// table's names with such a first byte.
struct NameFilter {
    uint64_t lengths[32];
};

template <typename Entry, uint32_t N>
constexpr NameFilter MakeNameFilter(const Entry (&table)[N]) {
    NameFilter f{};
    for (const Entry& e : table) {
        const uint32_t n = NameLength(e.name);
        if (n > 0 && n < 64) f.lengths[static_cast<unsigned char>(e.name[0]) & 31] |= uint64_t{1} << n;
    }
    return f;
}

// True when every name of the table is lower-case and none sorts before the one above it
// (entries of the same name follow one another).
template <typename Entry, uint32_t N>
constexpr bool NamesSorted(const Entry (&table)[N]) {
    for (uint32_t k = 0; k < N; k++) {
        for (const char* c = table[k].name; *c != '\0'; c++) {
            if (LowerAscii(*c) != *c) return false;
        }
        if (k == 0) continue;
        const char* a = table[k - 1].name;
        const char* b = table[k].name;
        uint32_t i = 0;
        while (a[i] != '\0' && a[i] == b[i]) i++;
        if (static_cast<unsigned char>(a[i]) > static_cast<unsigned char>(b[i])) return false;
    }
    return true;
}

// The first entry of that name (any case), or null.
template <typename Entry, uint32_t N>
const Entry* FindName(const Entry (&table)[N], const NameFilter& filter, const char* name, uint32_t length) {
    if (length == 0 || length >= 64) return nullptr;
    if ((filter.lengths[LowerByte(name[0]) & 31] & (uint64_t{1} << length)) == 0) return nullptr;
    uint32_t low = 0, high = N;
    while (low < high) {
        uint32_t mid = low + (high - low) / 2;
        const int c = CompareLowered(name, length, table[mid].name);
        if (c == 0) {
            while (mid > low && CompareLowered(name, length, table[mid - 1].name) == 0) mid--;
            return &table[mid];
        }
        if (c < 0) high = mid;
        else low = mid + 1;
    }
    return nullptr;
}

// One past the last entry of the table (for walking the entries of one name).
template <typename Entry, uint32_t N>
const Entry* TableEnd(const Entry (&table)[N]) {
    return table + N;
}
