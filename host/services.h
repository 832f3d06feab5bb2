// The host's implementations of the services it lends the module, by the names of the
// binary interface. Internal to the host layer: the module reaches them through its slots.
#pragma once

#include <cstdint>

#include "module/abi.h"

namespace host::svc {

// Memory and pools (services_core.cpp)
void* MemAlloc(uint64_t size);
void MemFree(void* block);
void* MemSet(void* dest, int32_t byte, uint64_t count);
void* MemCopy(void* dest, const void* src, uint64_t count);
void* MemMove(void* dest, const void* src, uint64_t count);
res PoolCreate(uint32_t blockSize, uint32_t flags, void** outPool);
void PoolDestroy(void* pool);
void* PoolAlloc(void* pool, uint32_t size);

// Text (services_core.cpp)
char* StrCopy(char* dest, const char* src);
char* StrNCopy(char* dest, const char* src, uint32_t destSize);
int32_t StrCmp(const char* a, const char* b);
uint32_t StrLen(const char* s);
int32_t StrToInt(const char* digits);
int32_t WideStrLen(const uint16_t* s);
int32_t WideStrNICmp(const uint16_t* a, const uint16_t* b, uint32_t count);
uint16_t* WideStrNCopy(uint16_t* dest, const uint16_t* src, uint32_t count);
int32_t WideToMulti(char* dest, const uint16_t* src, uint32_t destSize);

// Locks, log, lists (services_core.cpp)
res LockCreate(void** outHandle);
res LockEnter(void* handle);
res LockLeave(void* handle);
res LockDestroy(void* handle);
void LogPrintf(uint32_t level, const char* format, ...);
res ListCreate(void** outList);
res ListAppend(void* list, void* element);
res ListRemove(void* list, uint32_t index);
res ListCount(void* list, uint32_t* outCount);
res ListGet(void* list, uint32_t index, void** outElement);
void ListDestroy(void* list, uint32_t flags);

// Properties and configuration (properties.cpp)
res PropOpen(void* object, uint32_t tag);
res PropSet(void* object, const char* name, const void* value, uint32_t byteLength);
res PropClose(void* object);
uint32_t ConfigQuery(uint32_t group, uint32_t item);

// File-system framework (framework.cpp)
res FsVolumeInit(void* volume, const VolumeOps* volumeOps, const HandleOps* handleOps);
res FsVolumeSetName(void* volumePart, const uint16_t* name);
res FsVolumeAddFile(void* volumePart, const uint16_t* name, uint32_t kind, int64_t size, DataDescriptor* data,
                    uint32_t flags);
res FsVolumeFindFile(void* volumePart, const uint16_t* name, uint32_t, uint32_t, DataDescriptor** out);
res FsVolumeDelegate(void* volumePart, void* argument, void** out);
res FsHandleDelegate(void* a1, void* a2, void* a3);
res FsVolumeClear(void* volumePart);
res FsVolumeFree(void* volume);
res FsObjectFree(void* object);
res FsFileInit(void* file, const uint16_t* name, const BufferFileOps* ops);
res FsStreamInit(void* file, const uint16_t* name, const StreamOps* ops);
res FsFileRelease(void* file);
res FsProviderRegister(void* owner, uint32_t, ProviderOpenFn callback, uint32_t, uint32_t, void* context,
                       uint32_t kind, uint32_t code, void* extra);
res FsStreamSeek(void* stream, int64_t offset, uint32_t origin, int64_t* outPosition);
res FsStreamWrite(void* stream, const void* data, uint32_t length, uint32_t* outCount);

// Services that are bound but never called by the module (services_core.cpp).
res BoundOnly();

}  // namespace host::svc

namespace host::detail {
// Framework state objects (volumes, files, streams, providers, property sets) alive.
void CountObject(int delta);
// Called by MemFree before a block goes back: drops the framework state of a volume that is
// freed without its host release (framework.cpp).
void ForgetFreedBlock(void* block);

// The chunks that MemAlloc blocks of 61441 to 65536 bytes come from (services_core.cpp), for tests:
// whether this build uses them, the chunks mapped (the spare among them) and the blocks out of
// them (with callers or in threads' caches).
struct PageChunkCounts {
    bool enabled;
    uint64_t mapped;
    uint64_t spare;
    uint64_t blocksOut;
};
PageChunkCounts PageChunks();
// True when a live MemAlloc block lies in a chunk.
bool IsChunkBlock(const void* block);
// While set, no new chunk is mapped, as when the system has no memory for one.
void RefuseNewChunks(bool refuse);
}  // namespace host::detail
