// Paged memory files: the seven operations of StreamOps and the byte accounting.
#include "memfs/mem_file.h"

#include "memfs/fault_copy.h"

namespace {

constexpr int64_t PAGE_MASK = MEM_FILE_PAGE_SIZE - 1;
// Sizes at or beyond this keep their last page when shrinking (its end would pass 2^31).
constexpr int64_t FREE_PAGES_LIMIT = 0x7FFF0000;

uint32_t PageOffset(int64_t p) { return static_cast<uint32_t>(p & PAGE_MASK); }
uint32_t PageIndex(int64_t p) { return static_cast<uint32_t>((p >> 16) & 255); }
uint32_t DirectoryIndex(int64_t p) { return static_cast<uint32_t>((p >> 24) & 127); }
bool SamePage(int64_t a, int64_t b) { return ((a >> 16) & 0x7FFF) == ((b >> 16) & 0x7FFF); }

// a + b with two's-complement wrap-around, so that an overflowing sum shows up as negative.
int64_t WrapAdd(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}

int64_t ChunkAt(int64_t position, int64_t remaining) {
    int64_t toPageEnd = MEM_FILE_PAGE_SIZE - PageOffset(position);
    return remaining < toPageEnd ? remaining : toPageEnd;
}

MemFile* AsMemFile(void* file) { return IsMemFile(file) ? static_cast<MemFile*>(file) : nullptr; }

// The source of the zeros a read of a hole writes into the caller's buffer. Never written.
uint8_t g_zeroPage[MEM_FILE_PAGE_SIZE];

// Zeroes the bytes of the page holding the current size from there up to t (or the page's end),
// so that growing the size over them exposes zeros rather than stale content.
void ZeroFromSize(MemFile* file, int64_t t) {
    if (t <= file->size) return;
    uint8_t* page = MemFilePage(file, file->size);
    if (page == nullptr) return;
    uint32_t from = PageOffset(file->size);
    uint32_t to = SamePage(file->size, t) ? PageOffset(t) : MEM_FILE_PAGE_SIZE;
    MemSet(page + from, 0, to - from);
}

void FreePage(uint8_t** directory, uint32_t index) {
    if (directory[index] == nullptr) return;
    MemFree(directory[index]);
    directory[index] = nullptr;
    MemFsCount(-int64_t{MEM_FILE_PAGE_SIZE});
}

void FreeDirectory(MemFile* file, uint32_t index) {
    MemFree(file->directories[index]);
    file->directories[index] = nullptr;
    MemFsCount(-int64_t{MEM_FILE_DIRECTORY_BYTES});
}

// Frees the pages that start at or after n, up to the page holding the current size, and every
// directory that lies wholly beyond n.
void FreePagesBeyond(MemFile* file, int64_t n) {
    int64_t s = file->size;
    if (n >= s || n >= FREE_PAGES_LIMIT) return;
    int64_t first = n + PAGE_MASK;
    int64_t last = s;
    uint32_t firstDir = DirectoryIndex(first);
    uint32_t lastDir = DirectoryIndex(last);
    for (uint32_t d = firstDir; d <= lastDir; ++d) {
        uint8_t** directory = file->directories[d];
        if (directory == nullptr) continue;
        uint32_t from = d == firstDir ? PageIndex(first) : 0;
        // A directory wholly beyond n loses every page it holds, not only those up to the size:
        // a write stopped by lack of memory can leave pages past the size, and freeing the
        // directory must not lose them.
        uint32_t to = (d == lastDir && from != 0) ? PageIndex(last) : MEM_FILE_PAGES_PER_DIRECTORY - 1;
        for (uint32_t p = from; p <= to; ++p) FreePage(directory, p);
        if (from == 0) FreeDirectory(file, d);
    }
}

// What a write made for one of its chunks.
constexpr uint8_t MADE_PAGE = 1;
constexpr uint8_t MADE_DIRECTORY = 2;

// The place a write of chunk bytes at position copies to, in a page made (with its directory)
// when missing and counted; *made says what was made. A new page is zeroed where the chunk does
// not cover it, up to the size. On RES_NO_MEMORY a directory made for the chunk stays.
res PageForWrite(MemFile* file, int64_t position, int64_t chunk, uint8_t** out, uint8_t* made) {
    *made = 0;
    uint32_t offset = PageOffset(position);
    uint8_t**& directory = file->directories[DirectoryIndex(position)];
    if (directory == nullptr) {
        directory = static_cast<uint8_t**>(MemAlloc(MEM_FILE_DIRECTORY_BYTES));
        if (directory == nullptr) return RES_NO_MEMORY;
        MemFsCount(MEM_FILE_DIRECTORY_BYTES);
        MemSet(directory, 0, MEM_FILE_DIRECTORY_BYTES);
        *made |= MADE_DIRECTORY;
    }
    uint8_t*& page = directory[PageIndex(position)];
    if (page == nullptr) {
        page = static_cast<uint8_t*>(MemAlloc(MEM_FILE_PAGE_SIZE));
        if (page == nullptr) return RES_NO_MEMORY;
        MemFsCount(MEM_FILE_PAGE_SIZE);
        *made |= MADE_PAGE;
        if (offset != 0) MemSet(page, 0, offset);
        if (position + chunk < file->size) {
            int64_t toPageEnd = MEM_FILE_PAGE_SIZE - chunk - offset;
            int64_t toSize = file->size - position;
            MemSet(page + offset + chunk, 0, static_cast<uint64_t>(toPageEnd < toSize ? toPageEnd : toSize));
        }
    }
    *out = page + offset;
    return RES_OK;
}

// Gives back what a write made for the chunks, of the count starting at position, that the copy
// did not fill whole (those ending beyond copied bytes): their pages first, then their
// directories, since a directory made for one chunk may hold the pages of the chunks after it.
void GiveBackUnfilled(MemFile* file, int64_t position, const FaultPiece* pieces, const uint8_t* made,
                      uint32_t count, uint64_t copied) {
    for (int pass = 0; pass < 2; ++pass) {
        int64_t at = position;
        uint64_t end = 0;
        for (uint32_t i = 0; i < count; at += static_cast<int64_t>(pieces[i].length), ++i) {
            end += pieces[i].length;
            if (end <= copied && pieces[i].length != 0) continue;
            if (pass == 0 && (made[i] & MADE_PAGE) != 0) FreePage(file->directories[DirectoryIndex(at)], PageIndex(at));
            if (pass == 1 && (made[i] & MADE_DIRECTORY) != 0) FreeDirectory(file, DirectoryIndex(at));
        }
    }
}

}  // namespace

bool IsMemFile(const void* file) {
    if (file == nullptr) return false;
    const FsFileHeader* header = static_cast<const FsFileHeader*>(file);
    return header->magic == FS_FILE_MAGIC && header->subtype == MEM_FILE_SUBTYPE;
}

uint8_t* MemFilePage(const MemFile* file, int64_t p) {
    uint8_t** directory = file->directories[DirectoryIndex(p)];
    return directory == nullptr ? nullptr : directory[PageIndex(p)];
}

void MemFsCount(int64_t amount) {
    if (LockEnter(g_hMemFSCS) != RES_OK) return;
    MemFsUsage += static_cast<uint32_t>(amount);
    LockLeave(g_hMemFSCS);
}

res MemFileRead(void* f, void* buffer, int32_t length, uint32_t* outCount) {
    MemFile* file = AsMemFile(f);
    if (file == nullptr || buffer == nullptr || length < 0 || WrapAdd(file->position, length) < 0) {
        if (outCount != nullptr) *outCount = 0;
        return file == nullptr ? RES_BAD_OBJECT : RES_BAD_ARG;
    }
    int64_t position = file->position;
    if (position >= file->size || length == 0) {
        if (outCount != nullptr) *outCount = 0;
        return RES_OK;
    }
    int64_t total = length;
    if (position + total > file->size) total = file->size - position;
    // The caller's buffer is written only through the fault-reporting copy, one vectored copy
    // (one system call where the platform gathers) per FAULT_COPY_MAX_PIECES chunks: memory it
    // cannot write ends the read with RES_READ_FAULT, the position unchanged.
    uint8_t* out = static_cast<uint8_t*>(buffer);
    for (int64_t remaining = total; remaining > 0;) {
        FaultPiece pieces[FAULT_COPY_MAX_PIECES];
        uint32_t n = 0;
        int64_t batch = 0;
        while (n < FAULT_COPY_MAX_PIECES && batch < remaining) {
            int64_t chunk = ChunkAt(position + batch, remaining - batch);
            uint8_t* page = MemFilePage(file, position + batch);
            pieces[n++] = FaultPiece{page != nullptr ? page + PageOffset(position + batch) : g_zeroPage,
                                     static_cast<uint64_t>(chunk)};
            batch += chunk;
        }
        if (!FaultCopyWritev(out, pieces, n, nullptr)) {
            if (outCount != nullptr) *outCount = 0;
            return RES_READ_FAULT;
        }
        position += batch;
        out += batch;
        remaining -= batch;
    }
    file->position = position;
    if (outCount != nullptr) *outCount = static_cast<uint32_t>(total);
    return RES_OK;
}

res MemFileWrite(void* f, const void* buffer, int32_t length, uint32_t* outCount) {
    MemFile* file = AsMemFile(f);
    if (outCount != nullptr) *outCount = 0;
    if (file == nullptr) return RES_BAD_OBJECT;
    int64_t end = WrapAdd(file->position, length);
    // Refused as well: an end at 2^31 or beyond, which the geometry cannot address.
    if (buffer == nullptr || length < 0 || end < 0 || end >= MEM_FILE_LIMIT) return RES_BAD_ARG;

    ZeroFromSize(file, file->position);

    int64_t position = file->position;
    const uint8_t* in = static_cast<const uint8_t*>(buffer);
    for (int64_t remaining = length; remaining > 0;) {
        // The pages of up to FAULT_COPY_MAX_PIECES chunks first, then one vectored copy into them.
        FaultPiece pieces[FAULT_COPY_MAX_PIECES];
        uint8_t made[FAULT_COPY_MAX_PIECES];
        uint32_t n = 0;
        int64_t batch = 0;
        res stop = RES_OK;
        while (n < FAULT_COPY_MAX_PIECES && batch < remaining) {
            int64_t chunk = ChunkAt(position + batch, remaining - batch);
            uint8_t* to = nullptr;
            stop = PageForWrite(file, position + batch, chunk, &to, &made[n]);
            if (stop != RES_OK) {
                pieces[n] = FaultPiece{nullptr, 0};
                break;
            }
            pieces[n++] = FaultPiece{to, static_cast<uint64_t>(chunk)};
            batch += chunk;
        }
        // The caller's buffer is read only through the fault-reporting copy. Memory it cannot
        // read stops the write like a lack of memory: the chunks before stay, position and size
        // do not move; the pages and directories made for the chunk it stopped in and for those
        // after it are given back. A lack of memory stops the write after the chunks before it.
        uint64_t copied = 0;
        if (!FaultCopyReadv(pieces, n, in, &copied)) {
            GiveBackUnfilled(file, position, pieces, made, stop == RES_OK ? n : n + 1, copied);
            return RES_WRITE_FAULT;
        }
        if (stop != RES_OK) return stop;
        position += batch;
        in += batch;
        remaining -= batch;
    }
    if (file->size < position) file->size = position;
    file->position = position;
    if (outCount != nullptr) *outCount = static_cast<uint32_t>(length);
    return RES_OK;
}

res MemFileSeek(void* f, int64_t offset, uint32_t origin, int64_t* outPosition) {
    MemFile* file = AsMemFile(f);
    if (file == nullptr) {
        if (outPosition != nullptr) *outPosition = 0;
        return RES_BAD_OBJECT;
    }
    int64_t base;
    switch (origin) {
        case 0: base = 0; break;
        case 1: base = file->position; break;
        case 2: base = file->size; break;
        default:
            if (outPosition != nullptr) *outPosition = 0;
            return RES_BAD_SEEK;
    }
    int64_t position = WrapAdd(base, offset);
    if (position < 0) {
        if (outPosition != nullptr) *outPosition = 0;
        return RES_BAD_SEEK;
    }
    file->position = position;
    if (outPosition != nullptr) *outPosition = position;
    return RES_OK;
}

res MemFileTell(void* f, int64_t* out) {
    MemFile* file = AsMemFile(f);
    if (out != nullptr) *out = file == nullptr ? 0 : file->position;
    return file == nullptr ? RES_BAD_OBJECT : RES_OK;
}

res MemFileGetSize(void* f, int64_t* out) {
    MemFile* file = AsMemFile(f);
    if (file == nullptr) return RES_BAD_OBJECT;
    if (out != nullptr) *out = file->size;
    return RES_OK;
}

res MemFileSetSize(void* f, int64_t size) {
    MemFile* file = AsMemFile(f);
    if (file == nullptr) return RES_BAD_OBJECT;
    if (size < 0 || size >= MEM_FILE_LIMIT) return RES_BAD_ARG;
    ZeroFromSize(file, size);
    FreePagesBeyond(file, size);
    file->size = size;
    return RES_OK;
}

res MemFileClose(void* f) {
    MemFile* file = AsMemFile(f);
    if (file == nullptr) return RES_BAD_OBJECT;
    for (uint32_t d = 0; d < MEM_FILE_DIRECTORIES; ++d) {
        uint8_t** directory = file->directories[d];
        if (directory == nullptr) continue;
        for (uint32_t p = 0; p < MEM_FILE_PAGES_PER_DIRECTORY; ++p) FreePage(directory, p);
        FreeDirectory(file, d);
    }
    FsFileRelease(file);
    MemFree(file);
    MemFsCount(-int64_t{MEM_FILE_RECORD_BYTES});
    return RES_OK;
}

const StreamOps kMemFileOps = {
    .read = &MemFileRead,
    .write = &MemFileWrite,
    .close = &MemFileClose,
    .seek = &MemFileSeek,
    .tell = &MemFileTell,
    .getSize = &MemFileGetSize,
    .setSize = &MemFileSetSize,
};
