// The memory file system's services: creating and opening paged files and buffer files,
// registering caller memory with the framework, reading the byte count, copying a paged file out.
#include "memfs/buffer_file.h"
#include "memfs/mem_file.h"

namespace {

// MemFileCreate leaves its openFlags parameter unnamed, so this value has no effect on the file
// that MemFsCreate returns.
constexpr uint32_t MEMFS_CREATE_FLAGS = 0x100104;
constexpr uint32_t PROVIDER_KIND = 7;
constexpr uint32_t PROVIDER_CODE = 179;

// The context handed to the framework with a registered buffer; owned by the registration.
struct BufferSource {
    // The registration keeps this pointer, not the bytes, so the caller's memory must stay valid
    // for as long as the framework may open the buffer.
    void* data;
    uint32_t dataLength;
    uint32_t capacity;
    uint32_t reportedSize;
    uint32_t unused;
};
static_assert(sizeof(BufferSource) == 24);
static_assert(offsetof(BufferSource, dataLength) == 8);
static_assert(offsetof(BufferSource, capacity) == 12);
static_assert(offsetof(BufferSource, reportedSize) == 16);

// Opens a new BufferFile over the registered memory on every call.
res OpenBufferSource(void* context, const uint16_t* name, uint32_t openFlags, void** outFile) {
    const BufferSource* source = static_cast<const BufferSource*>(context);
    return BufferFileOpen(name, source->data, source->dataLength, source->capacity, source->reportedSize, openFlags,
                          outFile);
}
constexpr ProviderOpenFn kOpenBufferSource = &OpenBufferSource;

}  // namespace

res MemFileCreate(const uint16_t* name, uint32_t /*openFlags*/, void** outFile) {
    if (name == nullptr || outFile == nullptr) return RES_BAD_ARG;
    MemFile* file = static_cast<MemFile*>(MemAlloc(sizeof(MemFile)));
    if (file == nullptr) return RES_NO_MEMORY;
    MemFsCount(MEM_FILE_RECORD_BYTES);
    // Zeroing comes before FsStreamInit because the host writes its part of the header there; a
    // later MemSet would wipe it.
    MemSet(file, 0, sizeof(MemFile));
    res r = FsStreamInit(file, name, &kMemFileOps);
    // The record is already counted at this point, so a failed init must release the host's part,
    // free the block and take the same number of bytes off again, or the usage figure would drift.
    if (r != RES_OK) {
        FsFileRelease(file);
        MemFree(file);
        MemFsCount(-int64_t{MEM_FILE_RECORD_BYTES});
        return r;
    }
    file->size = 0;
    file->header.subtype = MEM_FILE_SUBTYPE;
    file->position = 0;
    for (uint8_t**& directory : file->directories) directory = nullptr;
    *outFile = file;
    return RES_OK;
}

res MemFsCreate(const uint16_t* name, uint32_t /*unused*/, void** outFile) {
    return MemFileCreate(name, MEMFS_CREATE_FLAGS, outFile);
}

res MemFsOpen(const uint16_t* name, void* data, uint32_t dataLength, uint32_t capacity, uint32_t reportedSize,
              uint32_t openFlags, void** outFile) {
    // Checked here because the failure path below writes null through outFile.
    if (outFile == nullptr) return RES_BAD_ARG;
    // The paged branch starts an empty file and drops data, dataLength, capacity and reportedSize;
    // they matter just to the buffer file.
    res r = (openFlags & OPEN_FLAG_PAGED) != 0
                ? MemFileCreate(name, openFlags, outFile)
                : BufferFileOpen(name, data, dataLength, capacity, reportedSize, openFlags, outFile);
    if (r != RES_OK) *outFile = nullptr;
    return r;
}

res MemFsRegisterBuffer(void* owner, void* data, uint32_t dataLength, uint32_t capacity, uint32_t reportedSize,
                        void* extra) {
    BufferSource* source = static_cast<BufferSource*>(MemAlloc(sizeof(BufferSource)));
    if (source == nullptr) return RES_NO_MEMORY;
    source->data = data;
    source->dataLength = dataLength;
    source->capacity = capacity;
    source->reportedSize = reportedSize;
    // On success source passes to the registration and must not be freed here; on failure this
    // function still owns it.
    res r = FsProviderRegister(owner, 0, kOpenBufferSource, 0, 0, source, PROVIDER_KIND, PROVIDER_CODE, extra);
    if (r != RES_OK) {
        MemFree(source);
        return r;
    }
    return RES_OK;
}

res MemFsGetUsage(uint32_t* out) {
    // A null lock handle means that the plug-in is not started, so there is no lock to read the
    // count under.
    if (out == nullptr || g_hMemFSCS == nullptr) return RES_FAIL;
    res r = LockEnter(g_hMemFSCS);
    if (r != RES_OK) return r;
    *out = MemFsUsage;
    return LockLeave(g_hMemFSCS);
}

res MemFileCopyTo(void* memFile, void* stream) {
    if (!IsMemFile(memFile)) return RES_BAD_OBJECT;
    const MemFile* file = static_cast<const MemFile*>(memFile);
    res r = FsStreamSeek(stream, 0, 0, nullptr);
    if (r != RES_OK) return r;
    int32_t size = static_cast<int32_t>(file->size);
    if (size < 1) return RES_OK;
    for (int64_t position = 0; position < size;) {
        // The mask needs a page size that is a power of two. With pages of P bytes and a size of
        // 2P + 10, the chunks are P, P and 10.
        uint32_t offset = static_cast<uint32_t>(position & (MEM_FILE_PAGE_SIZE - 1));
        int64_t remaining = size - position;
        uint32_t chunk = MEM_FILE_PAGE_SIZE - offset;
        if (remaining < chunk) chunk = static_cast<uint32_t>(remaining);
        const uint8_t* page = MemFilePage(file, position);
        // A null page is a hole: the stream moves on by chunk bytes from its current position
        // instead of being written, which keeps later pages at their right offsets.
        r = page != nullptr ? FsStreamWrite(stream, page + offset, chunk, nullptr)
                            : FsStreamSeek(stream, chunk, 1, nullptr);
        if (r != RES_OK) return r;
        position += chunk;
    }
    return RES_OK;
}
