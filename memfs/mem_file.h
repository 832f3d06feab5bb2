// Paged files that live only in memory: a sparse store of 65536-byte pages reached through
// 128 directories of 256 page pointers, counted byte for byte in MemFsUsage.
#pragma once

#include "module/module.h"

constexpr uint32_t MEM_FILE_SUBTYPE = 154;
constexpr uint32_t MEM_FILE_DIRECTORIES = 128;
constexpr uint32_t MEM_FILE_PAGES_PER_DIRECTORY = 256;
constexpr uint32_t MEM_FILE_PAGE_SIZE = 65536;
constexpr uint32_t MEM_FILE_RECORD_BYTES = 1088;
constexpr uint32_t MEM_FILE_DIRECTORY_BYTES = MEM_FILE_PAGES_PER_DIRECTORY * sizeof(void*);   // 2048
// The geometry addresses 2^31 bytes; sizes and write ends stay below this.
constexpr int64_t MEM_FILE_LIMIT = int64_t{1} << 31;

struct MemFile {
    FsFileHeader header;                          // subtype 154
    uint8_t** directories[MEM_FILE_DIRECTORIES];  // each: 256 page pointers, or null
    int64_t position;
    int64_t size;
};
static_assert(sizeof(MemFile) == MEM_FILE_RECORD_BYTES);
static_assert(offsetof(MemFile, header) == 0);
static_assert(offsetof(MemFile, directories) == 48);
static_assert(offsetof(MemFile, position) == 1072);
static_assert(offsetof(MemFile, size) == 1080);
static_assert(MEM_FILE_DIRECTORY_BYTES == 2048);

// True when file is a MemFile: not null, magic 116, subtype 154.
bool IsMemFile(const void* file);

// The page holding position p, or null when its directory or the page does not exist.
uint8_t* MemFilePage(const MemFile* file, int64_t p);

// Adds (or, with a negative amount, subtracts) to MemFsUsage under g_hMemFSCS; skipped when the
// lock cannot be taken.
void MemFsCount(int64_t amount);

// The operations of StreamOps. The caller's buffer of read and write is reached only through the
// fault-reporting copies: memory that cannot be written (read) or read (write) ends the operation
// with RES_READ_FAULT (RES_WRITE_FAULT), the out count 0 and neither position nor size moved.
res MemFileRead(void* file, void* buffer, int32_t length, uint32_t* outCount);
res MemFileWrite(void* file, const void* buffer, int32_t length, uint32_t* outCount);
res MemFileClose(void* file);
res MemFileSeek(void* file, int64_t offset, uint32_t origin, int64_t* outPosition);
res MemFileTell(void* file, int64_t* out);
res MemFileGetSize(void* file, int64_t* out);
res MemFileSetSize(void* file, int64_t size);

// The table registered with FsStreamInit: the seven operations above, the other slots null.
extern const StreamOps kMemFileOps;
