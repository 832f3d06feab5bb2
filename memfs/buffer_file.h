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

// Open flags as the host passes them; bits not named here are stored and not interpreted.
constexpr uint32_t OPEN_FLAG_BIT0 = 0x1;       // refused together with OPEN_FLAG_PAGED
constexpr uint32_t OPEN_FLAG_NO_READ = 0x2;    // reads are refused
constexpr uint32_t OPEN_FLAG_BIT8 = 0x100;     // OPEN_FLAG_PAGED is accepted only with this
constexpr uint32_t OPEN_FLAG_PAGED = 0x100000; // MemFsOpen creates a paged file instead

// True when file is a BufferFile: not null, magic 116, subtype 136.
bool IsBufferFile(const void* file);

// The seven operations, in table order: read, write, seek, tell, get size, set size, close.
// Reads and writes over memory that is not mapped or not accessible, the file's or the caller's
// buffer, report RES_READ_FAULT / RES_WRITE_FAULT with position and lengths unchanged; a null
// buffer is RES_BAD_ARG, the out location untouched.
res BufferFileRead(void* file, void* buffer, uint32_t length, uint32_t* outCount);
res BufferFileWrite(void* file, const void* buffer, uint32_t length, uint32_t* outPosition);
res BufferFileSeek(void* file, int32_t offset, uint32_t origin, uint32_t* outPosition);
res BufferFileTell(void* file, uint32_t* out);
res BufferFileGetSize(void* file, uint32_t* out);
res BufferFileSetSize(void* file, int32_t size);
res BufferFileClose(void* file);
// The table registered with FsFileInit.
extern const BufferFileOps kBufferFileOps;
