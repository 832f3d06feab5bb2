// Files laid over memory that somebody else owns.
#pragma once

#include "module/module.h"

constexpr uint32_t BUFFER_FILE_SUBTYPE = 136;

struct BufferFile {
    FsFileHeader header;     // subtype 136
    uint16_t* name;          // module's own copy (MemAlloc)
    void* data;              // not owned
    uint32_t dataLength;
    uint32_t capacity;
    uint32_t reportedSize;
    uint32_t position;
    uint32_t openFlags;
};
static_assert(sizeof(BufferFile) == 88);
static_assert(offsetof(BufferFile, name) == 48);
static_assert(offsetof(BufferFile, data) == 56);
static_assert(offsetof(BufferFile, dataLength) == 64);
static_assert(offsetof(BufferFile, capacity) == 68);
static_assert(offsetof(BufferFile, reportedSize) == 72);
static_assert(offsetof(BufferFile, position) == 76);
static_assert(offsetof(BufferFile, openFlags) == 80);

// Opens a BufferFile over data; on every failure *outFile is set to null.
res BufferFileOpen(const uint16_t* name, void* data, uint32_t dataLength, uint32_t capacity, uint32_t reportedSize,
                   uint32_t openFlags, void** outFile);

// The seven operations, in table order: read, write, seek, tell, get size, set size, close.
extern const void* const BufferFileOps[BUFFER_FILE_OPS_SLOTS];
res BufferFileClose(void* file);
