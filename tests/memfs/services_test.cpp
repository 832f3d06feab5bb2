// The memory file-system services: creation and opening, registered buffers, the byte count and
// copying a paged file into a host stream.
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <unistd.h>

#include "tests/memfs/memfs_fixture.h"

namespace memfstest {
namespace {

using ServicesTest = MemFsTest;

// Both creation calls charge the byte count with one record per file and no pages, so the second
// argument (12345, then 7) leaves the count alone. On a null name MemFileCreate does not touch the
// out location: the marker 0x1 must still be there. MemFsOpen behaves differently and sets it to
// null.
TEST_F(ServicesTest, MemFileCreateCountsAndRefusesANullName) {
    void* out = reinterpret_cast<void*>(0x1);
    EXPECT_EQ(MemFileCreate(nullptr, 0, &out), RES_BAD_ARG);
    EXPECT_EQ(out, reinterpret_cast<void*>(0x1));
    EXPECT_EQ(Usage(), start_);

    ASSERT_EQ(MemFsCreate(Name(u"created"), 12345, &out), RES_OK);
    EXPECT_TRUE(IsMemFile(out));
    EXPECT_EQ(host::ViewFile(out)->name, u"created");
    EXPECT_EQ(Usage() - start_, MEM_FILE_RECORD_BYTES);
    void* second = nullptr;
    ASSERT_EQ(MemFileCreate(Name(u"second"), 7, &second), RES_OK);
    // Two open files cost exactly two records. Closing both must bring the count back to start_.
    EXPECT_EQ(Usage() - start_, 2 * MEM_FILE_RECORD_BYTES);
    EXPECT_EQ(host::FileClose(out), RES_OK);
    EXPECT_EQ(host::FileClose(second), RES_OK);
    EXPECT_EQ(Usage(), start_);
}

// FsStreamInit is a replaceable function pointer, so a lambda without captures can stand in for it
// and refuse. The refusal code must come back unchanged, and the record must no longer be counted.
TEST_F(ServicesTest, MemFileCreateUndoesARefusedStreamInit) {
    FsStreamInitFn saved = FsStreamInit;
    FsStreamInit = [](void*, const uint16_t*, const StreamOps*) -> res { return 0x22106666; };
    void* out = reinterpret_cast<void*>(0x1);
    res r = MemFileCreate(Name(u"x"), 0, &out);
    // Restored before the checks, so that nothing after the call under test runs with the refusing
    // function.
    FsStreamInit = saved;
    EXPECT_EQ(r, 0x22106666u);
    EXPECT_EQ(out, reinterpret_cast<void*>(0x1)) << "the out location is not written";
    EXPECT_EQ(Usage(), start_);
}

// The bit 0x100000 alone selects the paged file. The values 0x100001 and 0x100104 show that
// further bits beside it do not change the choice.
TEST_F(ServicesTest, MemFsOpenChoosesByTheFlag) {
    uint8_t memory[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    // 0x100000: an empty paged file, whatever data and sizes are given.
    for (uint32_t flags : {0x100000u, 0x100001u, 0x100104u}) {
        void* out = nullptr;
        ASSERT_EQ(MemFsOpen(Name(u"p"), memory, 8, 8, 8, flags, &out), RES_OK) << flags;
        ASSERT_TRUE(IsMemFile(out));
        // Starts at -1 so that the expected 0 can only come from FileSize. The eight bytes handed
        // to the open must not have become content.
        int64_t size = -1;
        EXPECT_EQ(host::FileSize(out, &size), RES_OK);
        EXPECT_EQ(size, 0);
        EXPECT_EQ(host::FileClose(out), RES_OK);
    }
    // Otherwise a buffer file over the memory.
    void* out = nullptr;
    // The last size is 6 while the first two are 8. Reading everything still yields eight bytes,
    // so the smaller size does not limit reads.
    ASSERT_EQ(MemFsOpen(Name(u"b"), memory, 8, 8, 6, 0, &out), RES_OK);
    ASSERT_TRUE(IsBufferFile(out));
    std::vector<uint8_t> all;
    EXPECT_EQ(host::FileReadAll(out, &all), RES_OK);
    EXPECT_EQ(all, std::vector<uint8_t>(memory, memory + 8));
    EXPECT_EQ(host::FileClose(out), RES_OK);
    // Null data and no length: a buffer file whose reads return nothing.
    ASSERT_EQ(MemFsOpen(Name(u"b"), nullptr, 0, 0, 0, 0, &out), RES_OK);
    EXPECT_EQ(host::FileReadAll(out, &all), RES_OK);
    EXPECT_TRUE(all.empty());
    EXPECT_EQ(host::FileClose(out), RES_OK);
    // Failures clear the out location.
    for (const uint16_t* name : {static_cast<const uint16_t*>(nullptr), Name(u"")}) {
        // Set to the marker again on each pass, so the null found afterwards was written by this
        // very call. An empty name is refused just like a null one.
        out = reinterpret_cast<void*>(0x1);
        EXPECT_EQ(MemFsOpen(name, memory, 8, 8, 8, 0, &out), RES_BAD_ARG);
        EXPECT_EQ(out, nullptr);
    }
    // The paged choice obeys the same rule: a null name is refused and the out location is
    // cleared.
    out = reinterpret_cast<void*>(0x1);
    EXPECT_EQ(MemFsOpen(nullptr, memory, 8, 8, 8, 0x100000, &out), RES_BAD_ARG);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(Usage(), start_);
}

// A null out location gives RES_FAIL here, not RES_BAD_ARG. After the stop message the call fails
// as well and leaves the caller's 55 in place; the start message makes it work again, with a count
// of zero.
TEST_F(ServicesTest, GetUsageNeedsAnOutLocationAndTheLock) {
    EXPECT_EQ(MemFsGetUsage(nullptr), RES_FAIL);
    ASSERT_EQ(PluginControl(nullptr, PLUGIN_MSG_STOP), RES_OK);
    uint32_t usage = 55;
    EXPECT_EQ(MemFsGetUsage(&usage), RES_FAIL);
    EXPECT_EQ(usage, 55u);
    ASSERT_EQ(PluginControl(nullptr, PLUGIN_MSG_START), RES_OK);
    EXPECT_EQ(MemFsGetUsage(&usage), RES_OK);
    EXPECT_EQ(usage, 0u);
}

TEST_F(ServicesTest, RegisteredBufferOpensANewFileOnEveryCall) {
    uint8_t memory[16] = {'h', 'e', 'l', 'l', 'o'};
    int owner = 0;
    int extra = 0;
    // Three different sizes, 5, 16 and 9, so that a mix-up among dataLength, capacity and
    // reportedSize would show in the checks of the opened files.
    ASSERT_EQ(MemFsRegisterBuffer(&owner, memory, 5, 16, 9, &extra), RES_OK);
    ASSERT_EQ(host::ProviderCount(&owner), 1u);
    std::vector<host::ProviderInfo> info = host::Providers(&owner);
    ASSERT_EQ(info.size(), 1u);
    EXPECT_EQ(info[0].kind, 7u);
    EXPECT_EQ(info[0].code, 179u);
    EXPECT_EQ(info[0].extra, &extra);
    ASSERT_NE(info[0].context, nullptr);

    void* first = nullptr;
    void* second = nullptr;
    ASSERT_EQ(host::OpenProvider(&owner, u"one", 0x40, &first), RES_OK);
    ASSERT_EQ(host::OpenProvider(&owner, u"two", 0, &second), RES_OK);
    ASSERT_NE(first, second);
    for (void* f : {first, second}) {
        ASSERT_TRUE(IsBufferFile(f));
        const BufferFile* file = static_cast<const BufferFile*>(f);
        // Each file points at the registered memory itself, not at a copy, so the memory has to
        // outlive the files opened over it.
        EXPECT_EQ(file->data, memory);
        EXPECT_EQ(file->dataLength, 5u);
        EXPECT_EQ(file->capacity, 16u);
        EXPECT_EQ(file->reportedSize, 9u);
    }
    EXPECT_EQ(static_cast<BufferFile*>(first)->openFlags, 0x40u);
    EXPECT_EQ(host::ViewFile(second)->name, u"two");
    // A write through one is in the memory the other shows; each keeps its own length.
    ASSERT_EQ(host::FileSeek(first, 5, 0, nullptr), RES_OK);
    ASSERT_EQ(host::FileWrite(first, "!", 1, nullptr), RES_OK);
    EXPECT_EQ(memory[5], '!');
    std::vector<uint8_t> all;
    EXPECT_EQ(host::FileReadAll(second, &all), RES_OK);
    EXPECT_EQ(std::string(all.begin(), all.end()), "hello");
    // Refusals of the open come back through the callback.
    void* refused = reinterpret_cast<void*>(0x1);
    EXPECT_EQ(host::OpenProvider(&owner, u"", 0, &refused), RES_BAD_ARG);
    EXPECT_EQ(refused, nullptr);
    EXPECT_EQ(host::FileClose(first), RES_OK);
    EXPECT_EQ(host::FileClose(second), RES_OK);
    host::UnregisterProviders(&owner);
}

// Registration is made to fail at two points: first its first allocation fails, then the
// allocations succeed and the host's register function refuses. Either way the caller gets the
// code of the failing step and the owner has no provider.
TEST_F(ServicesTest, RegisterBufferFreesItsSourceWhenRefused) {
    int owner = 0;
    uint8_t memory[4] = {};
    host::FailNthAllocation(host::FAULT_ALL_ALLOCATIONS, 1);
    EXPECT_EQ(MemFsRegisterBuffer(&owner, memory, 4, 4, 4, nullptr), RES_NO_MEMORY);
    host::FailNthAllocation(0, 0);
    EXPECT_EQ(host::ProviderCount(&owner), 0u);

    FsProviderRegisterFn saved = FsProviderRegister;
    FsProviderRegister = [](void*, uint32_t, ProviderOpenFn, uint32_t, uint32_t, void*, uint32_t, uint32_t,
                            void*) -> res { return 0x22104444; };
    res r = MemFsRegisterBuffer(&owner, memory, 4, 4, 4, nullptr);
    FsProviderRegister = saved;
    EXPECT_EQ(r, 0x22104444u);
    EXPECT_EQ(host::ProviderCount(&owner), 0u);
}

// The exact calls of a copy into a stream.
class CopyToTest : public MemFsTest {
protected:
    // Each call uses a new recorder, so failAt counts from the rewind as call 0. The default
    // SIZE_MAX is an index that is never reached, so no call fails. A failing call is recorded
    // too, because the recorder notes it before returning the error.
    std::vector<StreamCall> CopyCalls(MemFile* file, res expected = RES_OK, size_t failAt = SIZE_MAX) {
        RecordingStream stream;
        stream.failAt = failAt;
        EXPECT_EQ(MemFileCopyTo(file, &stream), expected);
        return stream.calls;
    }
    static StreamCall Seek(int64_t offset, uint32_t origin) { return StreamCall{'s', offset, origin, {}}; }
    // Braced initialization evaluates its elements from left to right, so the size is read before
    // the vector is moved from. The origin is 0 because the recorder stores 0 for writes.
    static StreamCall Write(std::vector<uint8_t> data) {
        return StreamCall{'w', static_cast<int64_t>(data.size()), 0, std::move(data)};
    }
};

// Offset 0x10000 is the first byte of page 1, and page 0 was never written. The copy rewinds,
// moves 0x10000 forward from the current position (origin 1), then writes only the one byte up to
// the file's end, not a full page.
TEST_F(CopyToTest, SkipsAHoleAndWritesTheByteAfterIt) {
    MemFile* file = Create();
    ASSERT_EQ(WriteAt(file, 0x10000, {0x42}), RES_OK);
    EXPECT_EQ(CopyCalls(file), (std::vector<StreamCall>{Seek(0, 0), Seek(0x10000, 1), Write({0x42})}));
    EXPECT_EQ(MemFileClose(file), RES_OK);
}

// Size 0x25000 spans pages 0 and 1 and 0x5000 bytes of page 2. Page 0 exists because of the three
// bytes and is written whole, zeros included. The two missing pages give one skip each, not a
// joined one, and the last is cut to 0x5000 so the stream ends at 0x25000.
TEST_F(CopyToTest, EndsWithASkipWhenTheLastBytesAreAHole) {
    MemFile* file = Create();
    ASSERT_EQ(WriteAt(file, 0, {1, 2, 3}), RES_OK);
    ASSERT_EQ(MemFileSetSize(file, 0x25000), RES_OK);
    std::vector<uint8_t> first(0x10000, 0);
    first[0] = 1;
    first[1] = 2;
    first[2] = 3;
    EXPECT_EQ(CopyCalls(file),
              (std::vector<StreamCall>{Seek(0, 0), Write(first), Seek(0x10000, 1), Seek(0x5000, 1)}));
    EXPECT_EQ(MemFileClose(file), RES_OK);
}

TEST_F(CopyToTest, EmptyFileOnlyRewindsTheStream) {
    MemFile* file = Create();
    EXPECT_EQ(CopyCalls(file), (std::vector<StreamCall>{Seek(0, 0)}));
    EXPECT_EQ(MemFileClose(file), RES_OK);
}

// The data fills pages 1 and 2, so a full copy makes four calls: rewind, skip, write, write. With
// failAt 1, for instance, two calls are recorded and nothing follows the failed skip.
TEST_F(CopyToTest, TheFirstFailingCallEndsTheCopy) {
    MemFile* file = Create();
    ASSERT_EQ(WriteAt(file, 0x10000, std::vector<uint8_t>(0x20000, 7)), RES_OK);
    // The rewind, then the skip of page 0, then the write of page 1.
    for (size_t failAt = 0; failAt < 3; ++failAt) {
        std::vector<StreamCall> calls = CopyCalls(file, RecordingStream::kFailure, failAt);
        EXPECT_EQ(calls.size(), failAt + 1);
    }
    EXPECT_EQ(CopyCalls(file).size(), 4u);
    EXPECT_EQ(MemFileClose(file), RES_OK);
}

// The three writes cover a stretch inside page 0, one crossing from page 2 into page 3, and one
// starting exactly at page 5. Pages 1 and 4 stay missing, so the disk stream must turn skips into
// zeros.
TEST_F(CopyToTest, DiskStreamReceivesTheWholeContent) {
    MemFile* file = Create();
    std::vector<uint8_t> expected(0x52345, 0);
    for (int64_t at : {int64_t{0x123}, int64_t{0x2FFF0}, int64_t{0x50000}}) {
        std::vector<uint8_t> data(0x2345);
        // The pattern depends on the offset and repeats only after 256 bytes, so shifted or
        // swapped data would not compare equal.
        for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(at + i * 3);
        ASSERT_EQ(WriteAt(file, at, data), RES_OK);
        std::copy(data.begin(), data.end(), expected.begin() + at);
    }
    ASSERT_EQ(MemFileSetSize(file, 0x60000), RES_OK);   // ends in a hole
    // The bytes from 0x52345 up to 0x60000 were never written and must arrive as zeros.
    expected.resize(0x60000, 0);

    // The process id keeps test processes running at the same time from sharing one file.
    std::string path = ::testing::TempDir() + "memfs_copy_" + std::to_string(getpid()) + ".bin";
    void* stream = nullptr;
    ASSERT_EQ(host::OpenDiskStream(path, &stream), RES_OK);
    // Something already in the stream is overwritten from its start.
    ASSERT_EQ(host::FileWrite(stream, "old", 3, nullptr), RES_OK);
    // The stream stands at position 3 after "old"; without the rewind the content would be shifted
    // by three bytes.
    EXPECT_EQ(MemFileCopyTo(file, stream), RES_OK);
    ASSERT_EQ(host::CloseDiskStream(stream), RES_OK);

    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    std::remove(path.c_str());
    EXPECT_EQ(written.size(), expected.size());
    EXPECT_TRUE(written == expected);
    EXPECT_EQ(MemFileClose(file), RES_OK);
}

// Every allocation of every service failing in turn: a failure code, nothing left behind, the
// byte count where it was, and success once no allocation fails.
TEST_F(ServicesTest, EveryServiceSurvivesEachAllocationFailure) {
    uint8_t memory[8] = {};
    int owner = 0;
    // Wraps each service in the same shape so one loop can drive them all. The registration
    // ignores the out location because it opens no file.
    struct Service {
        const char* name;
        std::function<res(void**)> call;
    };
    const std::vector<Service> services = {
        {"MemFileCreate", [](void** out) { return MemFileCreate(Name(u"f"), 0, out); }},
        {"MemFsCreate", [](void** out) { return MemFsCreate(Name(u"f"), 0, out); }},
        {"MemFsOpen paged", [&](void** out) { return MemFsOpen(Name(u"f"), memory, 8, 8, 8, 0x100000, out); }},
        {"MemFsOpen buffer", [&](void** out) { return MemFsOpen(Name(u"f"), memory, 8, 8, 8, 0, out); }},
        {"MemFsRegisterBuffer", [&](void**) { return MemFsRegisterBuffer(&owner, memory, 8, 8, 8, nullptr); }},
        {"provider open", [&](void** out) { return host::OpenProvider(&owner, u"f", 0, out); }},
    };
    // The provider is opened over a registration made beforehand.
    for (const Service& service : services) {
        SCOPED_TRACE(service.name);
        const bool provider = std::string(service.name) == "provider open";
        if (provider) {
            ASSERT_EQ(MemFsRegisterBuffer(&owner, memory, 8, 8, 8, nullptr), RES_OK);
        }
        // Taken after the provider's registration, so that what the registration holds belongs to
        // the baseline and does not look like a leak.
        const host::MemoryAccount account = host::Account();
        const size_t providers = host::ProviderCount(&owner);
        // Fails allocation k and moves on until a run ends without reaching it. A service making
        // three allocations fails for k = 1, 2 and 3 and succeeds at k = 4.
        for (uint64_t k = 1;; ++k) {
            void* out = reinterpret_cast<void*>(0x1);
            host::FailNthAllocation(host::FAULT_ALL_ALLOCATIONS, k);
            res r = service.call(&out);
            bool failed = host::InjectedFailureHappened();
            host::FailNthAllocation(0, 0);
            if (!failed) {
                ASSERT_EQ(r, RES_OK);
                // Success at k = 1 would mean the service allocated nothing and the sweep tested
                // no failure.
                EXPECT_GT(k, 1u);
                if (std::string(service.name) == "MemFsRegisterBuffer") {
                    EXPECT_EQ(host::ProviderCount(&owner), providers + 1);
                    // Removed here because the next service registers its own provider under the
                    // same owner.
                    host::UnregisterProviders(&owner);
                } else {
                    EXPECT_EQ(host::FileClose(out), RES_OK);
                }
                break;
            }
            EXPECT_EQ(r, RES_NO_MEMORY) << k;
            EXPECT_EQ(host::Account().liveBlocks, account.liveBlocks) << k;
            EXPECT_EQ(host::Account().liveObjects, account.liveObjects) << k;
            EXPECT_EQ(host::ProviderCount(&owner), providers) << k;
            EXPECT_EQ(Usage(), start_) << k;
        }
        if (provider) host::UnregisterProviders(&owner);
        EXPECT_EQ(Usage(), start_);
    }
}

}  // namespace
}  // namespace memfstest
