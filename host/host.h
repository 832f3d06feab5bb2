// The host engine's side: a real implementation of every host service the module binds to, the
// account and fault switches that tests rely on, the file-system framework and the loader.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "module/abi.h"

namespace host {

// The host's own failure code for a name that the framework does not know (file lookups,
// providers).
constexpr res HOST_NOT_FOUND = 0x22100005;

// ---------------------------------------------------------------------------------------------
// Service table
// ---------------------------------------------------------------------------------------------

// The host's implementation of service `id`, or null when the host does not know the ID.
const void* ServiceById(uint64_t id);
// The host's name for service `id` ("MemAlloc", ...), or null.
const char* ServiceName(uint64_t id);

// Fills every slot of an ImportSpec (walked up to its all-zero entry). When an ID is unknown,
// nothing is written, *error names it and false is returned.
bool BindImports(const ImportEntry* spec, std::string* error);

// ---------------------------------------------------------------------------------------------
// Memory account and fault injection
// ---------------------------------------------------------------------------------------------
struct MemoryAccount {
    uint64_t liveBlocks;     // MemAlloc blocks not yet freed
    uint64_t liveBytes;      // their bytes
    uint64_t livePools;      // pools not yet destroyed
    uint64_t poolBytes;      // bytes of pool blocks held by live pools
    uint64_t liveLists;      // lists not yet destroyed
    uint64_t liveLocks;      // locks not yet destroyed
    uint64_t liveObjects;    // framework state for volumes, files, streams, providers, property sets
    uint64_t peakBytes;      // highest liveBytes + poolBytes seen since the last ResetPeak (exact while
                             // one thread allocates; within 64 KiB per thread while several do)
};
MemoryAccount Account();
void ResetPeak();
// True when nothing the module may allocate through the host is still alive.
bool AccountIsClean();

// Allocation sites that fault injection can target.
enum FaultSite : uint32_t {
    FAULT_MEM_ALLOC = 1u << 0,
    FAULT_POOL_ALLOC = 1u << 1,
    FAULT_POOL_CREATE = 1u << 2,
    FAULT_LIST_CREATE = 1u << 3,
    FAULT_LIST_APPEND = 1u << 4,
    FAULT_ALL_ALLOCATIONS = 0x1f,
};
// From now on, count calls of the chosen sites; the n-th (1-based) fails once. n = 0 disarms.
void FailNthAllocation(uint32_t sites, uint64_t n);
// Calls of the armed sites counted since FailNthAllocation, and whether the failure happened.
uint64_t CountedAllocations();
bool InjectedFailureHappened();

// Make LockCreate / LockDestroy fail with the given code (0: behave normally).
void SetLockCreateFailure(res code);
void SetLockDestroyFailure(res code);

// ---------------------------------------------------------------------------------------------
// Logging
// ---------------------------------------------------------------------------------------------
void SetLogFile(const std::string& path);   // empty: standard error
void SetLogLevel(uint32_t maxLevel);        // lines above this level are dropped
// Capture log lines in memory (for tests); StopLogCapture returns what was captured.
void StartLogCapture();
std::vector<std::string> StopLogCapture();

// ---------------------------------------------------------------------------------------------
// Properties of scan objects and configuration
// ---------------------------------------------------------------------------------------------
using PropertyValues = std::map<std::string, std::vector<uint8_t>>;
// The properties set on a scan object (kept after PropClose until ForgetProperties).
PropertyValues Properties(const void* object);
bool PropertySetOpen(const void* object);
void ForgetProperties(const void* object);

void SetConfig(uint32_t group, uint32_t item, uint32_t value);
void ClearConfig();
bool ConfigIsSet(uint32_t group, uint32_t item);   // set by SetConfig or a parsed setting
// "GROUP.ITEM=VALUE"; false when the text is malformed.
bool ParseConfigSetting(const std::string& text);
// Reads AMSISCAN_CONFIG ("39.2=1,39.3=0"); false when it is malformed.
bool LoadConfigFromEnvironment();

// ---------------------------------------------------------------------------------------------
// File-system framework
// ---------------------------------------------------------------------------------------------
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

// ---------------------------------------------------------------------------------------------
// Loader
// ---------------------------------------------------------------------------------------------
// A module's entry points as its library exports them by name; null where it has none.
struct EntryPoints {
#define AMSIMOD_ENTRY_POINT_MEMBER(name, parameters) res (*name) parameters = nullptr;
    AMSIMOD_ENTRY_POINTS(AMSIMOD_ENTRY_POINT_MEMBER)
#undef AMSIMOD_ENTRY_POINT_MEMBER
};

class Module {
public:
    // Loads the library at path, walks and checks its tables, binds every import. On failure
    // returns null and sets *error to one line saying why.
    static std::unique_ptr<Module> Load(const std::string& path, std::string* error);
    ~Module();   // sends message 201 if 200 was sent, then unloads

    res Start();   // plug-in message 200
    res Stop();    // plug-in message 201

    const char* Id() const;
    const char* Version() const;
    // The ExportSpec as the loader walked and checked it: ExportCount entries before its terminator.
    const ServiceEntry* Exports() const;
    size_t ExportCount() const;
    size_t ImportCount() const;
    // The exported service `id`, or null.
    const void* Service(uint64_t id) const;
    template <typename Fn>
    Fn Get(uint64_t id) const { return reinterpret_cast<Fn>(Service(id)); }
    PluginControlFn Control() const;
    // The sixteen entry points, as found when the library was loaded.
    const EntryPoints& Entries() const;
    // Address of any named export of the library, or null.
    void* Symbol(const char* name) const;

private:
    Module() = default;
    struct State;
    std::unique_ptr<State> state_;
};

// The default module path: libamsimod.so (or amsimod.dll) beside the running executable.
std::string DefaultModulePath();
// The host's name for a service the module exports ("MemFsOpen", ...), or null.
const char* ExportName(uint64_t id);

}  // namespace host
