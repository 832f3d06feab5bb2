// The host's file-system framework: volume, file and stream objects whose headers the module
// embeds in its own records, host streams on disk, and providers opened by name.
//
// The host keeps what it knows of each object in a registry keyed by the object's address, not
// inside the module's record: the header gets the magic and nothing the module could overwrite.
// The registry is shared by all threads, split by address into shards with a lock each, so that
// threads working on objects of their own at once seldom meet on a lock. One object is used by
// one thread at a time, so the operations dispatched into the module run outside the locks.
#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "host/account.h"
#include "host/allocation.h"
#include "host/framework.h"
#include "host/platform.h"

namespace host {
namespace {

enum class Kind { Volume, File, Disk };

// Host streams are host objects: a header with the file magic, then the host's state.
struct DiskStream {
    FsFileHeader header;
    std::FILE* file;
    int64_t position;
    int64_t size;
};

struct Object {
    Kind kind;
    VolumeView volume;   // Kind::Volume
    FileView file;       // Kind::File
};

struct Provider {
    const void* owner;
    ProviderOpenFn callback;
    void* context;
    uint32_t kind;
    uint32_t code;
    void* extra;
};

// One shard of the registry: the objects and disk streams whose addresses fall in it.
constexpr size_t kShardBits = 6;
constexpr size_t kShards = size_t{1} << kShardBits;
struct alignas(64) Shard {
    std::mutex mutex;
    std::unordered_map<const void*, std::unique_ptr<Object>> objects;   // volumes and module files
    std::unordered_map<const void*, std::unique_ptr<DiskStream>> disks;
};
Shard g_shards[kShards];
// The entries of each shard's `objects`, read without its lock (by MemFree, for every block that
// could be a volume); ready before any constructor runs, so that MemFree may ask at any time.
struct alignas(64) ShardCount {
    std::atomic<size_t> value{0};
};
constinit ShardCount g_registered[kShards];

// Providers and the delegate handlers, under a lock of their own.
std::mutex g_mutex;
std::vector<Provider> g_providers;
VolumeDelegateHandler g_volumeDelegate;
HandleDelegateHandler g_handleDelegate;

// The shard of an address: its bits mixed, so that records of one size class spread over all.
size_t ShardIndex(const void* address) {
    uint64_t a = reinterpret_cast<uintptr_t>(address);
    a ^= a >> 29;
    a *= 0xbf58476d1ce4e5b9ull;
    return static_cast<size_t>(a >> (64 - kShardBits));
}

std::u16string WideText(const uint16_t* text) {
    std::u16string out;
    if (text != nullptr)
        for (size_t i = 0; text[i] != 0; ++i) out.push_back(static_cast<char16_t>(text[i]));
    return out;
}

void* VolumeOf(void* volumePart) {
    return volumePart == nullptr ? nullptr : static_cast<uint8_t*>(volumePart) - FS_VOLUME_PART_OFFSET;
}

// A shard held locked: the one an address falls in.
class Locked {
public:
    explicit Locked(const void* address)
        : index_(ShardIndex(address)), shard_(g_shards[index_]), guard_(shard_.mutex) {}
    Shard* operator->() const { return &shard_; }

    // The registry entry of a live object of the given kind.
    Object* Find(const void* address, Kind kind) const {
        auto it = shard_.objects.find(address);
        if (it == shard_.objects.end() || it->second->kind != kind) return nullptr;
        return it->second.get();
    }

    // Registers (or re-initialises) an object; an address seen before keeps its one count.
    Object* Register(const void* address, Kind kind) const {
        auto object = std::make_unique<Object>();
        object->kind = kind;
        auto& slot = shard_.objects[address];
        if (slot == nullptr) {
            detail::CountObject(1);
            g_registered[index_].value.fetch_add(1, std::memory_order_relaxed);
        }
        slot = std::move(object);
        return slot.get();
    }

    // Drops an entry; with `uncount` it also stops counting as a live object.
    void Erase(const void* address, bool uncount) const {
        auto it = shard_.objects.find(address);
        if (it == shard_.objects.end()) return;
        shard_.objects.erase(it);
        g_registered[index_].value.fetch_sub(1, std::memory_order_relaxed);
        if (uncount) detail::CountObject(-1);
    }
    void Unregister(const void* address) const { Erase(address, true); }

private:
    size_t index_;
    Shard& shard_;
    std::lock_guard<std::mutex> guard_;
};

// Exactly one of fileOps and streamOps is given.
res InitFile(void* file, const uint16_t* name, const BufferFileOps* fileOps, const StreamOps* streamOps) {
    if (file == nullptr || (fileOps == nullptr && streamOps == nullptr)) return RES_BAD_ARG;
    std::u16string text = WideText(name);
    Locked shard(file);
    if (shard->disks.count(file) != 0) return RES_BAD_OBJECT;
    Object* object = shard.Register(file, Kind::File);
    object->file = FileView{std::move(text), fileOps, streamOps};
    // Bytes 0-39 are the host's; 40-47 (the module's subtype) are left alone.
    std::memset(file, 0, offsetof(FsFileHeader, subtype));
    static_cast<FsFileHeader*>(file)->magic = FS_FILE_MAGIC;
    return RES_OK;
}

// What a framework call needs of a module file, copied out under the lock: one of the three.
struct Target {
    const BufferFileOps* file = nullptr;
    const StreamOps* stream = nullptr;
    DiskStream* disk = nullptr;
};

res Resolve(const void* file, Target* target) {
    if (file == nullptr) return RES_BAD_OBJECT;
    Locked shard(file);
    auto disk = shard->disks.find(file);
    if (disk != shard->disks.end()) {
        target->disk = disk->second.get();
        return RES_OK;
    }
    Object* object = shard.Find(file, Kind::File);
    if (object == nullptr) return RES_BAD_OBJECT;
    target->file = object->file.fileOps;
    target->stream = object->file.streamOps;
    return RES_OK;
}

// ---- host streams on disk --------------------------------------------------------------------
res DiskSeek(DiskStream* disk, int64_t offset, uint32_t origin, int64_t* outPosition) {
    int64_t base;
    switch (origin) {
        case 0: base = 0; break;
        case 1: base = disk->position; break;
        case 2: base = disk->size; break;
        default: return RES_BAD_SEEK;
    }
    if ((offset > 0 && base > INT64_MAX - offset) || base + offset < 0) return RES_BAD_SEEK;
    int64_t position = base + offset;
    // A seek past the end grows the stream with zeros, so that a copy whose last bytes are a
    // hole that the writer skipped keeps its full length.
    if (position > disk->size) {
        if (!platform::ResizeFile(disk->file, position)) return RES_FAIL;
        disk->size = position;
    }
    disk->position = position;
    if (outPosition != nullptr) *outPosition = position;
    return RES_OK;
}

res DiskWrite(DiskStream* disk, const void* data, uint32_t length, uint32_t* outCount) {
    if (outCount != nullptr) *outCount = 0;
    if (data == nullptr && length != 0) return RES_BAD_ARG;
    if (length == 0) return RES_OK;
    if (!platform::SeekFile(disk->file, disk->position)) return RES_FAIL;
    size_t written = std::fwrite(data, 1, length, disk->file);
    if (written != length) return RES_FAIL;
    disk->position += length;
    if (disk->position > disk->size) disk->size = disk->position;
    if (outCount != nullptr) *outCount = length;
    return RES_OK;
}

res DiskRead(DiskStream* disk, void* buffer, uint32_t length, uint32_t* outCount) {
    if (outCount != nullptr) *outCount = 0;
    if (buffer == nullptr && length != 0) return RES_BAD_ARG;
    if (disk->position >= disk->size || length == 0) return RES_OK;
    if (static_cast<uint64_t>(length) > static_cast<uint64_t>(disk->size - disk->position))
        length = static_cast<uint32_t>(disk->size - disk->position);
    std::fflush(disk->file);
    if (!platform::SeekFile(disk->file, disk->position)) return RES_FAIL;
    size_t got = std::fread(buffer, 1, length, disk->file);
    if (got < length) std::memset(static_cast<uint8_t*>(buffer) + got, 0, length - got);
    disk->position += length;
    if (outCount != nullptr) *outCount = length;
    return RES_OK;
}

}  // namespace

// ---- views --------------------------------------------------------------------------------------
const VolumeView* ViewVolume(const void* volume) {
    Locked shard(volume);
    Object* object = shard.Find(volume, Kind::Volume);
    return object != nullptr ? &object->volume : nullptr;
}

const FileView* ViewFile(const void* file) {
    Locked shard(file);
    Object* object = shard.Find(file, Kind::File);
    return object != nullptr ? &object->file : nullptr;
}

void SetVolumeDelegateHandler(VolumeDelegateHandler handler) {
    std::lock_guard<std::mutex> guard(g_mutex);
    g_volumeDelegate = std::move(handler);
}

void SetHandleDelegateHandler(HandleDelegateHandler handler) {
    std::lock_guard<std::mutex> guard(g_mutex);
    g_handleDelegate = std::move(handler);
}

// ---- framework calls through the module's tables ------------------------------------------------
res FileRead(void* file, void* buffer, uint32_t length, uint32_t* outCount) {
    Target t;
    if (res r = Resolve(file, &t)) return r;
    if (t.disk != nullptr) return DiskRead(t.disk, buffer, length, outCount);
    if (t.stream != nullptr) {
        if (length > static_cast<uint32_t>(INT32_MAX)) return RES_BAD_ARG;
        if (t.stream->read == nullptr) return RES_NOT_SUPPORTED;
        return t.stream->read(file, buffer, static_cast<int32_t>(length), outCount);
    }
    if (t.file->read == nullptr) return RES_NOT_SUPPORTED;
    return t.file->read(file, buffer, length, outCount);
}

res FileWrite(void* file, const void* buffer, uint32_t length, uint32_t* outCount) {
    Target t;
    if (res r = Resolve(file, &t)) return r;
    if (t.disk != nullptr) return DiskWrite(t.disk, buffer, length, outCount);
    if (t.stream != nullptr) {
        if (length > static_cast<uint32_t>(INT32_MAX)) return RES_BAD_ARG;
        if (t.stream->write == nullptr) return RES_NOT_SUPPORTED;
        return t.stream->write(file, buffer, static_cast<int32_t>(length), outCount);
    }
    // A buffer file reports the position after the write; it writes all or nothing.
    if (t.file->write == nullptr) return RES_NOT_SUPPORTED;
    uint32_t position = 0;
    res r = t.file->write(file, buffer, length, &position);
    if (outCount != nullptr) *outCount = r == RES_OK ? length : 0;
    return r;
}

res FileSeek(void* file, int64_t offset, uint32_t origin, int64_t* outPosition) {
    Target t;
    if (res r = Resolve(file, &t)) return r;
    if (t.disk != nullptr) return DiskSeek(t.disk, offset, origin, outPosition);
    if (t.stream != nullptr) {
        if (t.stream->seek == nullptr) return RES_NOT_SUPPORTED;
        return t.stream->seek(file, offset, origin, outPosition);
    }
    if (t.file->seek == nullptr) return RES_NOT_SUPPORTED;
    if (offset < INT32_MIN || offset > INT32_MAX) return RES_BAD_SEEK;
    uint32_t position = 0;
    res r = t.file->seek(file, static_cast<int32_t>(offset), origin, &position);
    if (r == RES_OK && outPosition != nullptr) *outPosition = position;
    return r;
}

res FileSize(void* file, int64_t* outSize) {
    Target t;
    if (res r = Resolve(file, &t)) return r;
    if (outSize == nullptr) return RES_BAD_ARG;
    if (t.disk != nullptr) {
        *outSize = t.disk->size;
        return RES_OK;
    }
    if (t.stream != nullptr) {
        if (t.stream->getSize == nullptr) return RES_NOT_SUPPORTED;
        return t.stream->getSize(file, outSize);
    }
    if (t.file->getSize == nullptr) return RES_NOT_SUPPORTED;
    uint32_t size = 0;
    res r = t.file->getSize(file, &size);
    if (r == RES_OK) *outSize = size;
    return r;
}

res FileClose(void* file) {
    Target t;
    if (res r = Resolve(file, &t)) return r;
    if (t.disk != nullptr) return CloseDiskStream(file);
    BufCloseFn close = t.stream != nullptr ? t.stream->close : t.file->close;
    if (close == nullptr) return RES_NOT_SUPPORTED;
    return close(file);
}

namespace {
// Reads a whole file from position 0 into `out` (a byte vector or string). Where the file tells
// its size, the container is sized for it once, one byte more, so that the read that finds the
// end needs no room beyond it; the reads go on to the end either way, so a size that is wrong
// costs only growth.
template <typename Bytes>
res ReadAllInto(void* file, Bytes* out) {
    if (out == nullptr) return RES_BAD_ARG;
    out->clear();
    if (res r = FileSeek(file, 0, 0, nullptr)) return r;
    int64_t size = 0;
    if (FileSize(file, &size) == RES_OK && size > 0 && size < (int64_t{1} << 32))
        out->reserve(static_cast<size_t>(size) + 1);
    constexpr uint32_t kChunk = 65536;
    for (;;) {
        const size_t at = out->size();
        const size_t room = out->capacity() - at;
        const uint32_t want = room > 0 && room < kChunk ? static_cast<uint32_t>(room) : kChunk;
        out->resize(at + want);
        uint32_t count = 0;
        res r = FileRead(file, reinterpret_cast<uint8_t*>(out->data()) + at, want, &count);
        if (count > want) count = 0;
        out->resize(at + (r == RES_OK ? count : 0));
        if (r != RES_OK) return r;
        if (count == 0) return RES_OK;
    }
}
}  // namespace

res FileReadAll(void* file, std::vector<uint8_t>* out) { return ReadAllInto(file, out); }
res FileReadAll(void* file, std::string* out) { return ReadAllInto(file, out); }

// ---- host streams --------------------------------------------------------------------------------
res OpenDiskStream(const std::string& path, void** outStream) {
    if (outStream == nullptr) return RES_BAD_ARG;
    std::FILE* file = std::fopen(path.c_str(), "wb+");
    if (file == nullptr) return RES_FAIL;
    auto disk = std::make_unique<DiskStream>();
    std::memset(&disk->header, 0, sizeof disk->header);
    disk->header.magic = FS_FILE_MAGIC;
    disk->file = file;
    disk->position = 0;
    disk->size = 0;
    DiskStream* stream = disk.get();
    {
        Locked shard(stream);
        shard->disks.emplace(stream, std::move(disk));
    }
    detail::CountObject(1);
    *outStream = stream;
    return RES_OK;
}

res CloseDiskStream(void* stream) {
    std::unique_ptr<DiskStream> disk;
    {
        Locked shard(stream);
        auto it = shard->disks.find(stream);
        if (it == shard->disks.end()) return RES_BAD_OBJECT;
        disk = std::move(it->second);
        shard->disks.erase(it);
    }
    detail::CountObject(-1);
    return std::fclose(disk->file) == 0 ? RES_OK : RES_FAIL;
}

// ---- providers -----------------------------------------------------------------------------------
res OpenProvider(const void* owner, const std::u16string& name, uint32_t openFlags, void** outFile) {
    if (outFile == nullptr) return RES_BAD_ARG;
    Provider chosen{};
    {
        std::lock_guard<std::mutex> guard(g_mutex);
        // The latest registration of the owner answers.
        for (auto it = g_providers.rbegin(); it != g_providers.rend(); ++it) {
            if (it->owner == owner) {
                chosen = *it;
                break;
            }
        }
    }
    if (chosen.callback == nullptr) return HOST_NOT_FOUND;
    std::u16string text = name;   // NUL-terminated copy the callback may keep reading
    return chosen.callback(chosen.context, reinterpret_cast<const uint16_t*>(text.c_str()), openFlags, outFile);
}

size_t ProviderCount(const void* owner) {
    std::lock_guard<std::mutex> guard(g_mutex);
    size_t n = 0;
    for (const Provider& p : g_providers) n += p.owner == owner ? 1 : 0;
    return n;
}

std::vector<ProviderInfo> Providers(const void* owner) {
    std::lock_guard<std::mutex> guard(g_mutex);
    std::vector<ProviderInfo> out;
    for (const Provider& p : g_providers)
        if (p.owner == owner) out.push_back(ProviderInfo{p.context, p.kind, p.code, p.extra});
    return out;
}

void UnregisterProviders(const void* owner) {
    std::vector<Provider> gone;
    {
        std::lock_guard<std::mutex> guard(g_mutex);
        for (auto it = g_providers.begin(); it != g_providers.end();) {
            if (it->owner == owner) {
                gone.push_back(*it);
                it = g_providers.erase(it);
            } else {
                ++it;
            }
        }
    }
    // A registration owns its context, a MemAlloc block of the registering module.
    for (const Provider& p : gone) {
        svc::MemFree(p.context);
        detail::CountObject(-1);
    }
}

// ---- the statistics handle -----------------------------------------------------------------------
void InitFileHandle(FileHandle* handle, void* volume) {
    std::memset(handle->bytes, 0, sizeof handle->bytes);
    uint32_t magic = HOST_HANDLE_MAGIC, check = HOST_HANDLE_CHECK;
    std::memcpy(handle->bytes, &magic, sizeof magic);
    std::memcpy(handle->bytes + HOST_HANDLE_CHECK_OFFSET, &check, sizeof check);
    std::memcpy(handle->bytes + HOST_HANDLE_VOLUME_OFFSET, &volume, sizeof volume);
}

namespace detail {
// A volume block freed without its host release (the module's failed opens end that way) takes
// the host's state with it. Files are not dropped here: a file freed unreleased stays counted,
// so that the account shows the leak; its stale entry is removed all the same.
void ForgetFreedBlock(void* block) {
    if (block == nullptr || g_registered[ShardIndex(block)].value.load(std::memory_order_relaxed) == 0) return;
    Locked shard(block);
    auto it = shard->objects.find(block);
    if (it == shard->objects.end()) return;
    shard.Erase(block, it->second->kind == Kind::Volume);
}
}  // namespace detail

// ---- services ------------------------------------------------------------------------------------
namespace svc {

res FsVolumeInit(void* volume, const VolumeOps* volumeOps, const HandleOps* handleOps) {
    if (volume == nullptr || volumeOps == nullptr) return RES_BAD_ARG;
    Locked shard(volume);
    Object* object = shard.Register(volume, Kind::Volume);
    object->volume.volumeOps = volumeOps;
    object->volume.handleOps = handleOps;
    // Bytes 0-31 of the header and the volume part at 40-151 are the host's; 32-39 the module's.
    auto* bytes = static_cast<uint8_t*>(volume);
    std::memset(bytes, 0, offsetof(FsVolumeHeader, typeWord));
    std::memset(bytes + FS_VOLUME_PART_OFFSET, 0, FS_VOLUME_PART_SIZE);
    static_cast<FsVolumeHeader*>(volume)->magic = FS_VOLUME_MAGIC;
    return RES_OK;
}

res FsVolumeSetName(void* volumePart, const uint16_t* name) {
    if (name == nullptr) return RES_BAD_ARG;
    std::u16string text = WideText(name);
    Locked shard(VolumeOf(volumePart));
    Object* object = shard.Find(VolumeOf(volumePart), Kind::Volume);
    if (object == nullptr) return RES_BAD_OBJECT;
    object->volume.name = std::move(text);
    return RES_OK;
}

res FsVolumeAddFile(void* volumePart, const uint16_t* name, uint32_t kind, int64_t size, DataDescriptor* data,
                    uint32_t flags) {
    if (name == nullptr || name[0] == 0) return RES_BAD_ARG;
    std::u16string text = WideText(name);
    Locked shard(VolumeOf(volumePart));
    Object* object = shard.Find(VolumeOf(volumePart), Kind::Volume);
    if (object == nullptr) return RES_BAD_OBJECT;
    object->volume.files.push_back(VolumeFile{std::move(text), kind, size, data, flags});
    return RES_OK;
}

res FsVolumeFindFile(void* volumePart, const uint16_t* name, uint32_t, uint32_t, DataDescriptor** out) {
    if (name == nullptr || out == nullptr) return RES_BAD_ARG;
    std::u16string text = WideText(name);
    Locked shard(VolumeOf(volumePart));
    Object* object = shard.Find(VolumeOf(volumePart), Kind::Volume);
    if (object == nullptr) return RES_BAD_OBJECT;
    // Names match exactly; the first file added under a name is the one found. A file added
    // without data has nothing to find.
    for (const VolumeFile& file : object->volume.files) {
        if (file.name == text) {
            if (file.data == nullptr) return HOST_NOT_FOUND;
            *out = file.data;
            return RES_OK;
        }
    }
    return HOST_NOT_FOUND;
}

res FsVolumeDelegate(void* volumePart, void* argument, void** out) {
    VolumeDelegateHandler handler;
    {
        Locked shard(VolumeOf(volumePart));
        if (shard.Find(VolumeOf(volumePart), Kind::Volume) == nullptr) return RES_BAD_OBJECT;
    }
    {
        std::lock_guard<std::mutex> guard(g_mutex);
        handler = g_volumeDelegate;
    }
    if (handler) return handler(volumePart, argument, out);
    // The host's own answer to a volume query it is handed: the volume as the host knows it.
    if (out == nullptr) return RES_BAD_ARG;
    *out = const_cast<VolumeView*>(ViewVolume(VolumeOf(volumePart)));
    return RES_OK;
}

res FsHandleDelegate(void* a1, void* a2, void* a3) {
    HandleDelegateHandler handler;
    {
        std::lock_guard<std::mutex> guard(g_mutex);
        handler = g_handleDelegate;
    }
    if (handler) return handler(a1, a2, a3);
    return RES_NOT_SUPPORTED;
}

res FsVolumeClear(void* volumePart) {
    Locked shard(VolumeOf(volumePart));
    Object* object = shard.Find(VolumeOf(volumePart), Kind::Volume);
    if (object == nullptr) return RES_BAD_OBJECT;
    object->volume.files.clear();
    return RES_OK;
}

res FsVolumeFree(void* volume) {
    Locked shard(volume);
    if (shard.Find(volume, Kind::Volume) == nullptr) return RES_BAD_OBJECT;
    shard.Unregister(volume);
    static_cast<FsVolumeHeader*>(volume)->magic = 0;
    return RES_OK;
}

res FsObjectFree(void* object) {
    if (object == nullptr) return RES_BAD_OBJECT;
    Locked shard(object);
    if (shard->objects.count(object) == 0) return RES_BAD_OBJECT;
    shard.Unregister(object);
    // Volumes and files both begin with their magic word.
    *static_cast<uint32_t*>(object) = 0;
    return RES_OK;
}

res FsFileInit(void* file, const uint16_t* name, const BufferFileOps* ops) {
    return InitFile(file, name, ops, nullptr);
}

res FsStreamInit(void* file, const uint16_t* name, const StreamOps* ops) { return InitFile(file, name, nullptr, ops); }

res FsFileRelease(void* file) {
    Locked shard(file);
    if (shard.Find(file, Kind::File) == nullptr) return RES_BAD_OBJECT;
    shard.Unregister(file);
    static_cast<FsFileHeader*>(file)->magic = 0;
    return RES_OK;
}

res FsProviderRegister(void* owner, uint32_t, ProviderOpenFn callback, uint32_t, uint32_t, void* context,
                       uint32_t kind, uint32_t code, void* extra) {
    if (callback == nullptr) return RES_BAD_ARG;
    std::lock_guard<std::mutex> guard(g_mutex);
    g_providers.push_back(Provider{owner, callback, context, kind, code, extra});
    detail::CountObject(1);
    return RES_OK;
}

res FsStreamSeek(void* stream, int64_t offset, uint32_t origin, int64_t* outPosition) {
    return FileSeek(stream, offset, origin, outPosition);
}

res FsStreamWrite(void* stream, const void* data, uint32_t length, uint32_t* outCount) {
    return FileWrite(stream, data, length, outCount);
}

}  // namespace svc
}  // namespace host
