// The slot recorders of HostSpy.
#include <algorithm>

#include "tests/amsi/amsi_fixture.h"

namespace amsitest {

// Swaps global function-pointer slots for recorders while a HostSpy exists, so tests can see and
// fail the host calls made through them. A recorder is a free function without a spy argument, so
// it reaches the spy through current and the real service through g_host. Most pass the call to
// Record, which logs it and says whether to inject a failure, and then forward it; the two
// delegate recorders answer from fields the test sets. Only, Count, Last and Releases read the log
// afterwards.
HostSpy* HostSpy::current = nullptr;

// One list drives the fields of Saved, the installation and the restoring. A name added here also
// needs a Spy function with exactly the slot's signature, or INSTALL does not compile.
#define SPIED_SLOTS(X)  \
    X(MemAlloc)         \
    X(MemFree)          \
    X(PoolCreate)       \
    X(PoolDestroy)      \
    X(PoolAlloc)        \
    X(WideStrLen)       \
    X(WideStrNICmp)     \
    X(WideToMulti)      \
    X(PropOpen)         \
    X(PropSet)          \
    X(PropClose)        \
    X(ConfigQuery)      \
    X(FsVolumeInit)     \
    X(FsVolumeSetName)  \
    X(FsVolumeAddFile)  \
    X(FsVolumeFindFile) \
    X(FsVolumeDelegate) \
    X(FsHandleDelegate) \
    X(FsVolumeClear)    \
    X(FsVolumeFree)     \
    X(FsObjectFree)     \
    X(FsFileInit)       \
    X(FsFileRelease)

struct HostSpy::Saved {
#define SAVED_FIELD(name) decltype(::name) name;
    SPIED_SLOTS(SAVED_FIELD)
#undef SAVED_FIELD
};

namespace {

// File-wide copy of the slots for the recorders, which cannot reach the private saved_.
HostSpy::Saved g_host;

bool Hit(const char* name, const void* object) { return HostSpy::current->Record(name, object); }
// Fills in the pointer an allocator returned, which is unknown when Hit logs the call. It patches
// the last entry, so nothing may be recorded between the two.
void Result(const void* object) { const_cast<HostCall&>(HostSpy::current->Calls().back()).object = object; }

void* SpyMemAlloc(uint64_t size) {
    if (Hit("MemAlloc", nullptr)) return nullptr;
    void* block = g_host.MemAlloc(size);
    Result(block);
    return block;
}
void SpyMemFree(void* block) {
    // The verdict is ignored here and in the other recorders that call Hit as a plain statement:
    // an armed failure counts the call, but it still goes ahead.
    Hit("MemFree", block);
    g_host.MemFree(block);
}
res SpyPoolCreate(uint32_t blockSize, uint32_t flags, void** outPool) {
    if (Hit("PoolCreate", nullptr)) return HostSpy::kInjected;
    res r = g_host.PoolCreate(blockSize, flags, outPool);
    if (r == RES_OK) {
        Result(*outPool);
        void* volume = HostSpy::current->volume;
        // The volume's pool is recognized by where the handle is written, the pool field of the
        // volume last seen by FsVolumeInit. Pools created for other owners pass a different
        // address and leave the spy's pool alone.
        if (volume != nullptr && outPool == &static_cast<AmsiVolume*>(volume)->pool) HostSpy::current->pool = *outPool;
    }
    return r;
}
void SpyPoolDestroy(void* pool) {
    Hit("PoolDestroy", pool);
    g_host.PoolDestroy(pool);
}
// Allocations from the volume's own pool are told apart from the normalizer's pools.
void* SpyPoolAlloc(void* pool, uint32_t size) {
    void* volume = HostSpy::current->volume;
    // Decided before Hit because the name selects both the log entry and the failure counter:
    // Fail("PoolAlloc", 1) skips allocations from the volume's pool.
    bool own = volume != nullptr && static_cast<AmsiVolume*>(volume)->pool == pool;
    if (Hit(own ? "VolumePoolAlloc" : "PoolAlloc", nullptr)) return nullptr;
    void* block = g_host.PoolAlloc(pool, size);
    Result(block);
    return block;
}
int32_t SpyWideStrLen(const uint16_t* s) {
    if (Hit("WideStrLen", s)) return -1;
    return g_host.WideStrLen(s);
}
int32_t SpyWideStrNICmp(const uint16_t* a, const uint16_t* b, uint32_t count) {
    Hit("WideStrNICmp", a);
    int32_t r = g_host.WideStrNICmp(a, b, count);
    // Clear empties the call log but not this list, so after a Clear the two no longer line up by
    // index.
    HostSpy::current->compareResults.push_back(r);
    return r;
}
int32_t SpyWideToMulti(char* dest, const uint16_t* src, uint32_t destSize) {
    if (Hit("WideToMulti", src)) return -1;
    return g_host.WideToMulti(dest, src, destSize);
}
res SpyPropOpen(void* object, uint32_t tag) {
    if (Hit("PropOpen", object)) return HostSpy::kInjected;
    return g_host.PropOpen(object, tag);
}
res SpyPropSet(void* object, const char* name, const void* value, uint32_t length) {
    if (Hit("PropSet", object)) return HostSpy::kInjected;
    return g_host.PropSet(object, name, value, length);
}
res SpyPropClose(void* object) {
    Hit("PropClose", object);
    return g_host.PropClose(object);
}
uint32_t SpyConfigQuery(uint32_t group, uint32_t item) {
    Hit("ConfigQuery", nullptr);
    return g_host.ConfigQuery(group, item);
}
res SpyFsVolumeInit(void* volume, const VolumeOps* volumeOps, const HandleOps* handleOps) {
    // Set before the failure check, so the volume is known even when its initialization is made to
    // fail.
    HostSpy::current->volume = volume;
    if (Hit("FsVolumeInit", volume)) return HostSpy::kInjected;
    return g_host.FsVolumeInit(volume, volumeOps, handleOps);
}
res SpyFsVolumeSetName(void* part, const uint16_t* name) {
    if (Hit("FsVolumeSetName", part)) return HostSpy::kInjected;
    return g_host.FsVolumeSetName(part, name);
}
res SpyFsVolumeAddFile(void* part, const uint16_t* name, uint32_t kind, int64_t size, DataDescriptor* data,
                       uint32_t flags) {
    if (Hit("FsVolumeAddFile", part)) return HostSpy::kInjected;
    return g_host.FsVolumeAddFile(part, name, kind, size, data, flags);
}
res SpyFsVolumeFindFile(void* part, const uint16_t* name, uint32_t a, uint32_t b, DataDescriptor** out) {
    if (Hit("FsVolumeFindFile", part)) return HostSpy::kInjected;
    return g_host.FsVolumeFindFile(part, name, a, b, out);
}
res SpyFsVolumeDelegate(void* part, void* argument, void** out) {
    Hit("FsVolumeDelegate", part);
    HostSpy* spy = HostSpy::current;
    spy->delegateArgs = {part, argument, out};
    // Nothing is forwarded to the host; out is written only on success, so a failing
    // delegateResult leaves the caller's variable as it was.
    if (spy->delegateResult == RES_OK) *out = spy->delegateAnswer;
    return spy->delegateResult;
}
res SpyFsHandleDelegate(void* a1, void* a2, void* a3) {
    Hit("FsHandleDelegate", a1);
    HostSpy* spy = HostSpy::current;
    spy->delegateArgs = {a1, a2, a3};
    return spy->delegateResult;
}
res SpyFsVolumeClear(void* part) {
    Hit("FsVolumeClear", part);
    return g_host.FsVolumeClear(part);
}
res SpyFsVolumeFree(void* volume) {
    Hit("FsVolumeFree", volume);
    return g_host.FsVolumeFree(volume);
}
res SpyFsObjectFree(void* object) {
    Hit("FsObjectFree", object);
    return g_host.FsObjectFree(object);
}
res SpyFsFileInit(void* file, const uint16_t* name, const BufferFileOps* ops) {
    if (Hit("FsFileInit", file)) return HostSpy::kInjected;
    return g_host.FsFileInit(file, name, ops);
}
res SpyFsFileRelease(void* file) {
    Hit("FsFileRelease", file);
    return g_host.FsFileRelease(file);
}

}  // namespace

HostSpy::HostSpy() : saved_(new Saved) {
// The slot is copied before it is overwritten. Only one spy may exist at a time: a second would
// copy the recorders into g_host, and each forwarding recorder would then call itself without end.
#define INSTALL(name)        \
    saved_->name = ::name;   \
    g_host.name = ::name;    \
    ::name = &Spy##name;
    SPIED_SLOTS(INSTALL)
#undef INSTALL
    current = this;
}

HostSpy::~HostSpy() {
#define RESTORE(name) ::name = saved_->name;
    SPIED_SLOTS(RESTORE)
#undef RESTORE
    delete saved_;
    // Cleared only after the slots are restored, since the recorders use current without a null
    // check.
    current = nullptr;
}

// Logs the call first, so injected failures appear in the log too. The return value tells the
// recorder to fail this call.
bool HostSpy::Record(const char* name, const void* object) {
    calls_.push_back(HostCall{name, object});
    if (name == std::string("PoolDestroy") && volume != nullptr) {
        // Read before the recorder forwards the destroy. Every PoolDestroy overwrites it while a
        // volume is known, so the last one counts.
        normalizerAtPoolDestroy = static_cast<AmsiVolume*>(volume)->normalizer;
    }
    if (failAt_ == 0 || failName_ != name) return false;
    // Equality makes the failure happen once: after Fail("PropSet", 2) the first call gives 1 and
    // passes, the second gives 2 and fails, the third gives 3 and passes.
    return ++seen_ == failAt_;
}

// The result follows call order, not the order of names, and keeps repeated calls.
std::vector<std::string> HostSpy::Only(const std::vector<std::string>& names) const {
    std::vector<std::string> out;
    for (const HostCall& call : calls_)
        if (std::find(names.begin(), names.end(), call.name) != names.end()) out.push_back(call.name);
    return out;
}

size_t HostSpy::Count(const std::string& name) const {
    return std::count_if(calls_.begin(), calls_.end(), [&](const HostCall& c) { return c.name == name; });
}

// Searches from the newest entry back. Null can also mean that the call was logged with a null
// pointer, as for an allocation that was made to fail.
const void* HostSpy::Last(const std::string& name) const {
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
        if (it->name == name) return it->object;
    return nullptr;
}

std::vector<std::string> HostSpy::Releases(const void* volumeBlock, const void* context, const void* volumePool) const {
    static const std::vector<std::string> kReleases = {"PropClose", "FsVolumeClear", "FsVolumeFree", "FsObjectFree"};
    std::vector<std::string> out;
    for (const HostCall& call : calls_) {
        // The null check keeps a MemFree of null from matching when the caller passes a null
        // context.
        if (call.name == "MemFree" && call.object != nullptr && call.object == context) {
            out.push_back("NormalizerFree");
        } else if (call.name == "MemFree" && call.object != nullptr && call.object == volumeBlock) {
            out.push_back("MemFree(volume)");
        } else if (call.name == "PoolDestroy") {
            if (call.object != nullptr && call.object == volumePool) out.push_back(call.name);
        } else if (std::find(kReleases.begin(), kReleases.end(), call.name) != kReleases.end()) {
            // These four are reported whatever object they were called on, unlike MemFree and
            // PoolDestroy, which must match a given pointer.
            out.push_back(call.name);
        }
    }
    return out;
}

}  // namespace amsitest
