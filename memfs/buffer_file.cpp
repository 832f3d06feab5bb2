// Files laid over memory owned by somebody else: opening and the seven operations.
#include "memfs/buffer_file.h"

#include "memfs/fault_copy.h"

namespace {

// Presents a block of foreign memory as a file with a position, a data length and a fixed
// capacity. BufferFileOpen builds the object and registers it with kBufferFileOps, whose functions
// first turn the untyped handle back into a BufferFile and answer RES_BAD_OBJECT if it is not one.
// Read and write move bytes through the fault-reporting copies and advance the shared position
// only after the copy succeeds. The size that can be queried and set is a separate number from the
// data length that bounds reads. Close frees the object and its name but leaves the memory alone.
BufferFile* AsBufferFile(void* file) { return IsBufferFile(file) ? static_cast<BufferFile*>(file) : nullptr; }

// The address at offset within the file's memory. Computed on the integer value: the memory is
// foreign, may be null or end near the top of the address space, and is only ever touched
// through the fault-reporting copies.
void* DataAt(const BufferFile* file, uint32_t offset) {
    return reinterpret_cast<void*>(reinterpret_cast<uintptr_t>(file->data) + offset);
}

}  // namespace

// The header is read directly, so a non-null pointer must point to at least a readable
// FsFileHeader.
bool IsBufferFile(const void* file) {
    if (file == nullptr) return false;
    const FsFileHeader* header = static_cast<const FsFileHeader*>(file);
    return header->magic == FS_FILE_MAGIC && header->subtype == BUFFER_FILE_SUBTYPE;
}

res BufferFileOpen(const uint16_t* name, void* data, uint32_t dataLength, uint32_t capacity, uint32_t reportedSize,
                   uint32_t openFlags, void** outFile) {
    if (outFile == nullptr) return RES_BAD_ARG;
    *outFile = nullptr;
    bool paged = (openFlags & OPEN_FLAG_PAGED) != 0;
    // A paged open must carry OPEN_FLAG_BIT8 and must not carry OPEN_FLAG_BIT0; without the paged
    // flag neither bit matters here.
    if (name == nullptr || (paged && (openFlags & OPEN_FLAG_BIT0) != 0) ||
        (paged && (openFlags & OPEN_FLAG_BIT8) == 0)) {
        return RES_BAD_ARG;
    }
    int32_t n = WideStrLen(name);
    // Refuses an empty name (0) as well as a length that could not be taken (-1).
    if (n <= 0) return RES_BAD_ARG;

    BufferFile* file = static_cast<BufferFile*>(MemAlloc(sizeof(BufferFile)));
    if (file == nullptr) return RES_NO_MEMORY;
    MemSet(file, 0, sizeof(BufferFile));
    file->header.subtype = BUFFER_FILE_SUBTYPE;

    // Widened before adding the terminator, because n can be INT32_MAX.
    uint64_t units = static_cast<uint64_t>(n) + 1;
    file->name = static_cast<uint16_t*>(MemAlloc(units * sizeof(uint16_t)));
    if (file->name == nullptr) {
        MemFree(file);
        return RES_NO_MEMORY;
    }
    WideStrNCopy(file->name, name, static_cast<uint32_t>(n));
    // WideStrNCopy stops after n units without reaching the zero, so the terminator is set here.
    file->name[n] = 0;

    file->data = data;
    file->dataLength = dataLength;
    file->openFlags = openFlags;
    file->reportedSize = reportedSize;
    // Capacity is never below the initial data: dataLength 100 with capacity 40 gives 100.
    file->capacity = capacity > dataLength ? capacity : dataLength;

    // Until this succeeds the caller holds no handle, so a failure must free both blocks here, the
    // name first because its pointer lives in the file.
    res r = FsFileInit(file, name, &kBufferFileOps);
    if (r != RES_OK) {
        MemFree(file->name);
        MemFree(file);
        return r;
    }
    *outFile = file;
    return RES_OK;
}

res BufferFileRead(void* f, void* buffer, uint32_t length, uint32_t* outCount) {
    BufferFile* file = AsBufferFile(f);
    if (file == nullptr) return RES_BAD_OBJECT;
    if ((file->openFlags & OPEN_FLAG_NO_READ) != 0 || buffer == nullptr) return RES_BAD_ARG;
    *outCount = 0;
    // A seek may leave the position past the data; that reads as zero bytes with success, and
    // returning early keeps the subtraction below from wrapping.
    if (file->position > file->dataLength) return RES_OK;
    uint32_t available = file->dataLength - file->position;
    uint32_t n = length < available ? length : available;
    if (n != 0 && !FaultCopyRead(buffer, DataAt(file, file->position), n)) {
        return RES_READ_FAULT;
    }
    file->position += n;
    *outCount = n;
    return RES_OK;
}

res BufferFileWrite(void* f, const void* buffer, uint32_t length, uint32_t* outPosition) {
    BufferFile* file = AsBufferFile(f);
    if (file == nullptr) return RES_BAD_OBJECT;
    if (buffer == nullptr) return RES_BAD_ARG;
    // Summed in 64 bits so that a large length cannot wrap and slip under the capacity. A write
    // that does not fit is refused whole, never shortened.
    uint64_t end = uint64_t{file->position} + length;
    if (end > file->capacity) return RES_NO_ROOM;
    if (length != 0 && !FaultCopyWrite(DataAt(file, file->position), buffer, length)) {
        return RES_WRITE_FAULT;
    }
    file->position = static_cast<uint32_t>(end);
    // Writing past the end extends the data, and so does a zero-length write after a seek beyond
    // it, as long as the position is within capacity. reportedSize stays as it was.
    if (file->position > file->dataLength) file->dataLength = file->position;
    if (outPosition != nullptr) *outPosition = file->position;
    return RES_OK;
}

res BufferFileSeek(void* f, int32_t offset, uint32_t origin, uint32_t* outPosition) {
    BufferFile* file = AsBufferFile(f);
    if (file == nullptr) return RES_BAD_OBJECT;
    uint32_t base;
    switch (origin) {
        case 0: base = 0; break;
        case 1: base = file->position; break;
        case 2: base = file->dataLength; break;
        default: return RES_BAD_SEEK;
    }
    // The result is taken as a signed 32-bit value; the sum wraps rather than overflows.
    int32_t position = static_cast<int32_t>(base + static_cast<uint32_t>(offset));
    // From position 10, an offset of -4 gives 6, while -11 wraps to -1 and is refused with the
    // position unchanged. Nothing checks against dataLength or capacity, so seeking past either
    // succeeds.
    if (position < 0) return RES_BAD_SEEK;
    file->position = static_cast<uint32_t>(position);
    if (outPosition != nullptr) *outPosition = file->position;
    return RES_OK;
}

res BufferFileTell(void* f, uint32_t* out) {
    BufferFile* file = AsBufferFile(f);
    if (file == nullptr) return RES_BAD_OBJECT;
    *out = file->position;
    return RES_OK;
}

res BufferFileGetSize(void* f, uint32_t* out) {
    BufferFile* file = AsBufferFile(f);
    if (file == nullptr) return RES_BAD_OBJECT;
    *out = file->reportedSize;
    return RES_OK;
}

// Changes only the number BufferFileGetSize returns; data, dataLength and position stay put, so
// reads still end where they did.
res BufferFileSetSize(void* f, int32_t size) {
    BufferFile* file = AsBufferFile(f);
    if (file == nullptr) return RES_BAD_OBJECT;
    // Compared as signed values wide enough for every capacity: a negative size passes and is
    // stored as given.
    if (int64_t{size} > int64_t{file->capacity}) return RES_SIZE_TOO_BIG;
    file->reportedSize = static_cast<uint32_t>(size);
    return RES_OK;
}

res BufferFileClose(void* f) {
    BufferFile* file = AsBufferFile(f);
    if (file == nullptr) return RES_BAD_OBJECT;
    MemFree(file->name);
    file->name = nullptr;
    // The release needs the object, so the file's own block is freed after it, and that happens
    // whatever result comes back.
    res r = FsFileRelease(file);
    MemFree(file);
    return r;
}

// This table is how an opened file reaches the functions above.
const BufferFileOps kBufferFileOps = {
    .read = &BufferFileRead,
    .write = &BufferFileWrite,
    .seek = &BufferFileSeek,
    .tell = &BufferFileTell,
    .getSize = &BufferFileGetSize,
    .setSize = &BufferFileSetSize,
    .close = &BufferFileClose,
};
