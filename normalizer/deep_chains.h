// Tables of entries chained by the hash of their lower-cased names, as a request keeps its
// variable bindings and its script functions: the hash, a new entry, and the doubling of a table.
#pragma once

#include "normalizer/deep_limits.h"
#include "normalizer/name_table.h"

// FNV-1a over the name, lower-cased.
inline uint32_t DeepNameHash(const char* name, uint32_t length) {
    uint32_t h = 2166136261u;
    for (uint32_t i = 0; i < length; i++) h = (h ^ LowerByte(name[i])) * 16777619u;
    return h;
}

// Writes name[0..length) lower-cased and a NUL to out (an entry's own copy of its name).
inline void DeepLowerName(char* out, const char* name, uint32_t length) {
    for (uint32_t i = 0; i < length; i++) out[i] = static_cast<char>(LowerByte(name[i]));
    out[length] = '\0';
}

// Doubles a table of *slotCount chains (a first one of 64 slots) once it holds as many entries
// (count) as slots; where that memory is not there the chains only grow longer. An Entry has
// next and hash.
template <typename Entry>
void DeepGrowChains(DeepRequest* request, Entry*** slots, uint32_t* slotCount, uint32_t count) {
    if (*slots != nullptr && count < *slotCount) return;
    const uint32_t size = *slots == nullptr ? 64 : *slotCount * 2;
    if (size == 0 || size > (1u << 24)) return;
    auto** table = static_cast<Entry**>(DeepAlloc(request, static_cast<uint64_t>(size) * sizeof(Entry*)));
    if (table == nullptr) return;
    MemSet(table, 0, static_cast<uint64_t>(size) * sizeof(Entry*));
    for (uint32_t i = 0; *slots != nullptr && i < *slotCount; i++) {
        for (Entry* e = (*slots)[i]; e != nullptr;) {
            Entry* next = e->next;
            e->next = table[e->hash & (size - 1)];
            table[e->hash & (size - 1)] = e;
            e = next;
        }
    }
    *slots = table;
    *slotCount = size;
}

// A new entry of the name at the head of its chain, the table grown first when it is full: all
// zero but its own copy of the name (lower-cased, after the entry), its length and its hash;
// *count counts it. Null where the table or the memory is not there. An Entry has next, name,
// nameLength and hash.
template <typename Entry>
Entry* DeepNewChained(DeepRequest* request, Entry*** slots, uint32_t* slotCount, uint32_t* count, const char* name,
                      uint32_t length, uint32_t hash) {
    DeepGrowChains(request, slots, slotCount, *count);
    if (*slots == nullptr) return nullptr;
    auto* entry = static_cast<Entry*>(DeepAlloc(request, sizeof(Entry) + static_cast<uint64_t>(length) + 1));
    if (entry == nullptr) return nullptr;
    MemSet(entry, 0, sizeof(Entry));
    entry->name = reinterpret_cast<char*>(entry + 1);
    DeepLowerName(entry->name, name, length);
    entry->nameLength = length;
    entry->hash = hash;
    Entry** slot = &(*slots)[hash & (*slotCount - 1)];
    entry->next = *slot;
    *slot = entry;
    (*count)++;
    return entry;
}
