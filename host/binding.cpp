// The host's table of the services it lends a module, by ID, and the binding of a module's
// ImportSpec to them.
#include "host/binding.h"
#include "host/services.h"

namespace host {

namespace svc {
// Maps numeric service IDs to function addresses and writes those addresses into the slots of a
// module's import table. One constant table holds the ID, name and function of each service, and
// lookups by ID, by name and for binding go through the same linear search of it. Binding walks
// the import table twice, first to check and then to write. IDs without a real implementation here
// share one placeholder that returns RES_NOT_SUPPORTED, so a module that imports them still binds.
res BoundOnly() { return RES_NOT_SUPPORTED; }
}  // namespace svc

namespace {
struct ServiceRow {
    uint64_t id;
    const char* name;
    // The signature is erased here, so whoever calls through this pointer must first cast it back
    // to the service's own function type.
    const void* function;
};

// The static_cast must stay inside the reinterpret_cast: it makes the compiler reject a service
// whose signature differs from its Fn type, which the outer cast alone would accept.
#define HOST_SERVICE_ROW(id, name, type) {id, #name, reinterpret_cast<const void*>(static_cast<type>(&svc::name))},
// The name is built from the ID, so 40032 is listed as "Bound40032".
#define HOST_BOUND_ONLY_ROW(id) {id, "Bound" #id, reinterpret_cast<const void*>(&svc::BoundOnly)},
// Order carries no meaning except for a repeated ID, where the first row would win.
const ServiceRow kServices[] = {
    HOST_SERVICE_ROW(10300, MemAlloc, MemAllocFn)
    HOST_SERVICE_ROW(10301, MemFree, MemFreeFn)
    HOST_SERVICE_ROW(10618, MemSet, MemSetFn)
    HOST_SERVICE_ROW(10619, MemCopy, MemCopyFn)
    HOST_SERVICE_ROW(10620, MemMove, MemMoveFn)
    HOST_SERVICE_ROW(10500, PoolCreate, PoolCreateFn)
    HOST_SERVICE_ROW(10501, PoolDestroy, PoolDestroyFn)
    HOST_SERVICE_ROW(10507, PoolAlloc, PoolAllocFn)
    HOST_SERVICE_ROW(10602, StrCopy, StrCopyFn)
    HOST_SERVICE_ROW(10604, StrNCopy, StrNCopyFn)
    HOST_SERVICE_ROW(10607, StrCmp, StrCmpFn)
    HOST_SERVICE_ROW(10612, StrLen, StrLenFn)
    HOST_SERVICE_ROW(11700, StrToInt, StrToIntFn)
    HOST_SERVICE_ROW(10812, WideStrLen, WideStrLenFn)
    HOST_SERVICE_ROW(10800, WideStrNICmp, WideStrNICmpFn)
    HOST_SERVICE_ROW(10803, WideStrNCopy, WideStrNCopyFn)
    HOST_SERVICE_ROW(10701, WideToMulti, WideToMultiFn)
    HOST_SERVICE_ROW(10900, LockCreate, LockCreateFn)
    HOST_SERVICE_ROW(10901, LockEnter, LockEnterFn)
    HOST_SERVICE_ROW(10902, LockLeave, LockLeaveFn)
    HOST_SERVICE_ROW(10903, LockDestroy, LockDestroyFn)
    HOST_SERVICE_ROW(11800, LogPrintf, LogPrintfFn)
    HOST_SERVICE_ROW(13200, ListCreate, ListCreateFn)
    HOST_SERVICE_ROW(13201, ListAppend, ListAppendFn)
    HOST_SERVICE_ROW(13203, ListRemove, ListRemoveFn)
    HOST_SERVICE_ROW(13205, ListCount, ListCountFn)
    HOST_SERVICE_ROW(13206, ListGet, ListGetFn)
    HOST_SERVICE_ROW(13209, ListDestroy, ListDestroyFn)
    HOST_SERVICE_ROW(11438, PropOpen, PropOpenFn)
    HOST_SERVICE_ROW(11440, PropSet, PropSetFn)
    HOST_SERVICE_ROW(11439, PropClose, PropCloseFn)
    HOST_SERVICE_ROW(210200, ConfigQuery, ConfigQueryFn)
    HOST_SERVICE_ROW(40168, FsVolumeInit, FsVolumeInitFn)
    HOST_SERVICE_ROW(40060, FsVolumeSetName, FsVolumeSetNameFn)
    HOST_SERVICE_ROW(40063, FsVolumeAddFile, FsVolumeAddFileFn)
    HOST_SERVICE_ROW(40064, FsVolumeFindFile, FsVolumeFindFileFn)
    HOST_SERVICE_ROW(40068, FsVolumeDelegate, FsVolumeDelegateFn)
    HOST_SERVICE_ROW(40036, FsHandleDelegate, FsHandleDelegateFn)
    HOST_SERVICE_ROW(40061, FsVolumeClear, FsVolumeClearFn)
    HOST_SERVICE_ROW(40169, FsVolumeFree, FsVolumeFreeFn)
    HOST_SERVICE_ROW(40033, FsObjectFree, FsObjectFreeFn)
    HOST_SERVICE_ROW(40037, FsFileInit, FsFileInitFn)
    HOST_SERVICE_ROW(40143, FsStreamInit, FsStreamInitFn)
    HOST_SERVICE_ROW(40038, FsFileRelease, FsFileReleaseFn)
    HOST_SERVICE_ROW(40058, FsProviderRegister, FsProviderRegisterFn)
    HOST_SERVICE_ROW(40144, FsStreamSeek, FsStreamSeekFn)
    HOST_SERVICE_ROW(40024, FsStreamWrite, FsStreamWriteFn)
    HOST_BOUND_ONLY_ROW(40032)
    HOST_BOUND_ONLY_ROW(40034)
    HOST_BOUND_ONLY_ROW(40035)
    HOST_BOUND_ONLY_ROW(40025)
    HOST_BOUND_ONLY_ROW(10603)
    HOST_BOUND_ONLY_ROW(10807)
    HOST_BOUND_ONLY_ROW(10850)
    HOST_BOUND_ONLY_ROW(10508)
    HOST_BOUND_ONLY_ROW(13204)
};
#undef HOST_SERVICE_ROW
#undef HOST_BOUND_ONLY_ROW

const ServiceRow* FindService(uint64_t id) {
    for (const ServiceRow& row : kServices)
        if (row.id == id) return &row;
    return nullptr;
}

// All three fields must be zero. An entry with ID 0 but a slot is no terminator and is refused as
// an unknown service, since no row has ID 0.
bool IsTerminator(const ImportEntry& entry) { return entry.id == 0 && entry.slot == nullptr && entry.reserved == 0; }
}  // namespace

// A non-null result does not prove a working service: 40032, for example, yields the BoundOnly
// placeholder.
const void* ServiceById(uint64_t id) {
    const ServiceRow* row = FindService(id);
    return row != nullptr ? row->function : nullptr;
}

// The text is a string literal from the table, so callers may keep the pointer and must not free
// it.
const char* ServiceName(uint64_t id) {
    const ServiceRow* row = FindService(id);
    return row != nullptr ? row->name : nullptr;
}

// `error` may be null, and it is left unchanged on success. A table holding just the terminator
// succeeds and writes nothing.
bool BindImports(const ImportEntry* spec, std::string* error) {
    if (spec == nullptr) {
        if (error) *error = "the module has no import table";
        return false;
    }
    // Check every entry before writing any slot, so that a refused module is left untouched.
    size_t count = 0;
    for (const ImportEntry* entry = spec; !IsTerminator(*entry); ++entry, ++count) {
        if (FindService(entry->id) == nullptr) {
            if (error) *error = "the module requests host service " + std::to_string(entry->id) + ", which this host does not provide";
            return false;
        }
        if (entry->slot == nullptr) {
            if (error) *error = "the module's import of host service " + std::to_string(entry->id) + " has no slot";
            return false;
        }
        // Bounds the walk over a table of valid entries that never ends. `count` is the number of
        // entries before this one, so 4097 entries pass and the 4098th is refused.
        if (count > 4096) {
            if (error) *error = "the module's import table has no terminator";
            return false;
        }
    }
    // The lookup is dereferenced unchecked because the first pass found a row for each of these
    // IDs. Each slot must have room for one pointer.
    for (const ImportEntry* entry = spec; !IsTerminator(*entry); ++entry)
        *static_cast<const void**>(entry->slot) = FindService(entry->id)->function;
    return true;
}

}  // namespace host
