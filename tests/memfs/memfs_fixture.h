// Shared helpers of the memory file-system tests: a bound module with the byte count at hand,
// paged files driven through their StreamOps, and a stream that records what it is asked to do.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "memfs/buffer_file.h"
#include "memfs/mem_file.h"
#include "tests/support/bound_module.h"

namespace memfstest {

inline const uint16_t* Name(const char16_t* text) { return reinterpret_cast<const uint16_t*>(text); }

inline uint32_t Usage() {
    uint32_t usage = 0;
    EXPECT_EQ(MemFsGetUsage(&usage), RES_OK);
    return usage;
}

// Bytes that a paged file with the given number of directories and pages holds.
constexpr uint32_t Held(uint32_t directories, uint32_t pages) {
    return MEM_FILE_RECORD_BYTES + directories * MEM_FILE_DIRECTORY_BYTES + pages * MEM_FILE_PAGE_SIZE;
}

// Directories and pages a paged file holds, counted from its record.
struct Holdings {
    uint32_t directories = 0;
    uint32_t pages = 0;
};
inline Holdings Count(const MemFile* file) {
    Holdings h;
    for (uint8_t** directory : file->directories) {
        if (directory == nullptr) continue;
        ++h.directories;
        for (uint32_t p = 0; p < MEM_FILE_PAGES_PER_DIRECTORY; ++p) h.pages += directory[p] != nullptr;
    }
    return h;
}

// Leaves freed heap blocks of page size full of a marker, so that pages allocated next are
// likely to start with stale bytes rather than zeros.
inline void DirtyTheHeap() {
    void* blocks[16];
    for (void*& block : blocks) {
        block = MemAlloc(MEM_FILE_PAGE_SIZE);
        ASSERT_NE(block, nullptr);
        std::memset(block, 0xEE, MEM_FILE_PAGE_SIZE);
    }
    for (void* block : blocks) MemFree(block);
}

class MemFsTest : public BoundModuleTest {
protected:
    void SetUp() override {
        BoundModuleTest::SetUp();
        start_ = Usage();
    }

    MemFile* Create() {
        void* file = nullptr;
        EXPECT_EQ(MemFileCreate(Name(u"paged"), 0, &file), RES_OK);
        return static_cast<MemFile*>(file);
    }
    // Writes bytes at position; returns the result code.
    static res WriteAt(MemFile* file, int64_t position, const std::vector<uint8_t>& bytes) {
        if (res r = MemFileSeek(file, position, 0, nullptr)) return r;
        uint32_t count = 0xFFFFFFFF;
        uint8_t none = 0;
        const uint8_t* data = bytes.empty() ? &none : bytes.data();
        res r = MemFileWrite(file, data, static_cast<int32_t>(bytes.size()), &count);
        EXPECT_EQ(count, r == RES_OK ? bytes.size() : 0u);
        return r;
    }
    // Reads length bytes from position.
    static std::vector<uint8_t> ReadAt(MemFile* file, int64_t position, int32_t length) {
        std::vector<uint8_t> out(static_cast<size_t>(length) + 1, 0x5A);
        EXPECT_EQ(MemFileSeek(file, position, 0, nullptr), RES_OK);
        uint32_t count = 0;
        EXPECT_EQ(MemFileRead(file, out.data(), length, &count), RES_OK);
        EXPECT_LE(count, static_cast<uint32_t>(length));
        EXPECT_EQ(out[static_cast<size_t>(length)], 0x5A) << "read past the requested length";
        out.resize(count);
        return out;
    }
    static int64_t SizeOf(MemFile* file) {
        int64_t size = -1;
        EXPECT_EQ(MemFileGetSize(file, &size), RES_OK);
        return size;
    }
    static int64_t PositionOf(MemFile* file) {
        int64_t position = -1;
        EXPECT_EQ(MemFileTell(file, &position), RES_OK);
        return position;
    }
    // The byte count that a file's record shows, over what the test started with.
    void ExpectCounted(const MemFile* file) {
        Holdings h = Count(file);
        EXPECT_EQ(Usage() - start_, Held(h.directories, h.pages));
    }

    uint32_t start_ = 0;
};

// A stream object of the framework whose StreamOps record each seek and write.
struct StreamCall {
    char kind;        // 's' seek, 'w' write
    int64_t value;    // seek offset, or write length
    uint32_t origin;  // seek origin
    std::vector<uint8_t> data;
    bool operator==(const StreamCall&) const = default;
};

struct RecordingStream {
    FsFileHeader header;
    std::vector<StreamCall> calls;
    size_t failAt = SIZE_MAX;   // index of the call that fails
    static constexpr res kFailure = 0x22107777;

    static res Seek(void* self, int64_t offset, uint32_t origin, int64_t* outPosition) {
        auto* s = static_cast<RecordingStream*>(self);
        s->calls.push_back({'s', offset, origin, {}});
        if (outPosition != nullptr) *outPosition = 0;
        return s->calls.size() - 1 == s->failAt ? kFailure : RES_OK;
    }
    static res Write(void* self, const void* data, int32_t length, uint32_t* outCount) {
        auto* s = static_cast<RecordingStream*>(self);
        const uint8_t* bytes = static_cast<const uint8_t*>(data);
        s->calls.push_back({'w', length, 0, std::vector<uint8_t>(bytes, bytes + length)});
        if (outCount != nullptr) *outCount = static_cast<uint32_t>(length);
        return s->calls.size() - 1 == s->failAt ? kFailure : RES_OK;
    }
    static constexpr StreamOps kOps = {.write = &Write, .seek = &Seek};

    RecordingStream() {
        std::memset(&header, 0, sizeof header);
        EXPECT_EQ(FsStreamInit(this, Name(u"recorder"), &kOps), RES_OK);
    }
    ~RecordingStream() { FsFileRelease(this); }
};

}  // namespace memfstest
