// Placeholder services of the memory file system until they are built.
#include "memfs/buffer_file.h"

res MemFsOpen(const uint16_t*, void*, uint32_t, uint32_t, uint32_t, uint32_t, void**) { return RES_NOT_SUPPORTED; }
res MemFsCreate(const uint16_t*, uint32_t, void**) { return RES_NOT_SUPPORTED; }
res MemFsRegisterBuffer(void*, void*, uint32_t, uint32_t, uint32_t, void*) { return RES_NOT_SUPPORTED; }
res MemFsGetUsage(uint32_t*) { return RES_NOT_SUPPORTED; }
res MemFileCreate(const uint16_t*, uint32_t, void**) { return RES_NOT_SUPPORTED; }
res MemFileCopyTo(void*, void*) { return RES_NOT_SUPPORTED; }
