// The host's file-system framework (framework.cpp): volume, file and stream objects whose headers
// the module embeds in its own records, calls through their operation tables, host streams on
// disk, and providers opened by name.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "module/abi.h"

namespace host {

// The host's own failure code for a name that the framework does not know (file lookups,
// providers).
constexpr res HOST_NOT_FOUND = 0x22100005;

struct VolumeFile {
    std::u16string name;
    uint32_t kind;
    int64_t size;
    DataDescriptor* data;
    uint32_t flags;
};
// What the host knows of a volume initialised with FsVolumeInit (null when it is not one).
struct VolumeView {
    std::u16string name;
    std::vector<VolumeFile> files;
    const VolumeOps* volumeOps;
    const HandleOps* handleOps;
};
const VolumeView* ViewVolume(const void* volume);

// The operation table of a file initialised by FsFileInit or of a stream initialised by
// FsStreamInit: exactly one of the two is set.
struct FileView {
    std::u16string name;
    const BufferFileOps* fileOps;
    const StreamOps* streamOps;
};
const FileView* ViewFile(const void* file);

// Framework calls on a module file (BufferFileOps) or stream (StreamOps), through its table.
res FileRead(void* file, void* buffer, uint32_t length, uint32_t* outCount);
res FileWrite(void* file, const void* buffer, uint32_t length, uint32_t* outCount);
res FileSeek(void* file, int64_t offset, uint32_t origin, int64_t* outPosition);
res FileSize(void* file, int64_t* outSize);
res FileClose(void* file);
// Reads a whole file from position 0.
res FileReadAll(void* file, std::vector<uint8_t>* out);
res FileReadAll(void* file, std::string* out);

// A host stream backed by a file on disk (created or truncated); close with CloseDiskStream.
res OpenDiskStream(const std::string& path, void** outStream);
res CloseDiskStream(void* stream);

// Providers registered with FsProviderRegister, opened by name through their callback.
res OpenProvider(const void* owner, const std::u16string& name, uint32_t openFlags, void** outFile);
size_t ProviderCount(const void* owner);
// What each registration of an owner was given, oldest first.
struct ProviderInfo {
    void* context;
    uint32_t kind;
    uint32_t code;
    void* extra;
};
std::vector<ProviderInfo> Providers(const void* owner);
// Ends the owner's registrations; each owns its context (a MemAlloc block) and frees it.
void UnregisterProviders(const void* owner);

// What FsVolumeDelegate and FsHandleDelegate do with what the module hands them. By default a
// volume query stores the host's VolumeView of the volume in *out, and a handle call returns
// RES_NOT_SUPPORTED; tests may install their own handlers (an empty function restores these).
using VolumeDelegateHandler = std::function<res(void* volumePart, void* argument, void** out)>;
using HandleDelegateHandler = std::function<res(void* a1, void* a2, void* a3)>;
void SetVolumeDelegateHandler(VolumeDelegateHandler handler);
void SetHandleDelegateHandler(HandleDelegateHandler handler);

// The host file handle of statistics queries (magic 195, check 1044, the volume at byte 3032).
struct FileHandle {
    alignas(8) uint8_t bytes[HOST_HANDLE_SIZE];
};
void InitFileHandle(FileHandle* handle, void* volume);

}  // namespace host

namespace host::svc {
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
}  // namespace host::svc

namespace host::detail {
// Called by MemFree before a block goes back: drops the framework state of a volume that is
// freed without its host release.
void ForgetFreedBlock(void* block);
}  // namespace host::detail
