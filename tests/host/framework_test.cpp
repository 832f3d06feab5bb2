// The host's file-system framework: object headers, registration and release, dispatch through
// the module's operation tables, providers and host streams on disk.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include <unistd.h>

#include "host/services.h"
#include "tests/support/bound_module.h"

namespace {

namespace svc = host::svc;

// A 16-bit string with its own zero at the end: the host gets no length, so the zero ends the
// name.
const uint16_t kName[] = {'f', 'i', 'l', 'e', 0};

// A file with the BufferFileOps layout over a fixed buffer: what the framework must reach.
struct FakeFile {
    // The header has to stay the first member: the tests register &file and then find the magic in
    // file.header, so both must be the same address.
    FsFileHeader header;
    uint8_t data[32];
    uint32_t length;
    // May lie beyond length, since FakeSeek sets no upper bound; FakeRead treats such a position
    // as the end of the file.
    uint32_t position;
    // Raised by FakeClose, which shows that a host close went through the table and did not just
    // drop the registration.
    int closes;
    // The initializer holds for FakeFile{} too: the other members become zero, this one -1, so a
    // file tells its true length unless a test sets something else.
    int64_t toldSize = -1;   // what GetSize tells, when not negative; else the length
};

// The end is told by a count of 0 with RES_OK, not by an error. With 32 bytes and position 5, a
// request for 100 gives 27, and the next one 0. Comparing position with length first keeps the
// unsigned subtraction from wrapping when the position is past the end.
res FakeRead(void* f, void* buffer, uint32_t length, uint32_t* outCount) {
    auto* file = static_cast<FakeFile*>(f);
    uint32_t n = file->position >= file->length ? 0 : std::min(length, file->length - file->position);
    std::memcpy(buffer, file->data + file->position, n);
    file->position += n;
    *outCount = n;
    return RES_OK;
}
// The out value is the position after the write, not the number of bytes: 4 bytes written at
// position 2 report 6. The host has to turn this into a count for its callers.
res FakeWrite(void* f, const void* buffer, uint32_t length, uint32_t* outPosition) {
    auto* file = static_cast<FakeFile*>(f);
    // A write that does not fit is refused whole: no byte is copied, and position and length stay
    // as they were.
    if (file->position + length > sizeof file->data) return RES_NO_ROOM;
    std::memcpy(file->data + file->position, buffer, length);
    file->position += length;
    // The length grows just when the write ends past it; overwriting bytes in the middle leaves it
    // alone.
    if (file->position > file->length) file->length = file->position;
    if (outPosition) *outPosition = file->position;
    return RES_OK;
}
// Origin 0 counts from the start, 1 from the current position, 2 from the end. The sum is formed
// in 64 bits, so a step before the start shows as a negative number: position 5 and offset -6 give
// -1, which is refused. On failure neither the position nor the out value changes.
res FakeSeek(void* f, int32_t offset, uint32_t origin, uint32_t* outPosition) {
    auto* file = static_cast<FakeFile*>(f);
    int64_t base = origin == 0 ? 0 : origin == 1 ? file->position : file->length;
    // Any origin above 2 has picked the length as its base in the line before, so it must be
    // turned away here, before the base is used.
    if (origin > 2 || base + offset < 0) return RES_BAD_SEEK;
    file->position = static_cast<uint32_t>(base + offset);
    if (outPosition) *outPosition = file->position;
    return RES_OK;
}
// Lets a file lie about its size: FakeRead goes by length and ignores toldSize, so the two can
// disagree.
res FakeGetSize(void* f, uint32_t* out) {
    auto* file = static_cast<FakeFile*>(f);
    *out = file->toldSize >= 0 ? static_cast<uint32_t>(file->toldSize) : file->length;
    return RES_OK;
}
// Release ends the host's registration but not the memory, which belongs to the test; closes can
// therefore still be read after the close.
res FakeClose(void* f) {
    ++static_cast<FakeFile*>(f)->closes;
    return svc::FsFileRelease(f);
}
// Slots not named here are null.
const BufferFileOps kFakeOps = {
    .read = &FakeRead, .write = &FakeWrite, .seek = &FakeSeek, .getSize = &FakeGetSize, .close = &FakeClose};

// A stream with the StreamOps layout that records the seeks and writes it is given.
struct FakeStream {
    // First for the same reason as in FakeFile: the stream's address is also its header's.
    FsFileHeader header;
    std::vector<std::pair<int64_t, uint32_t>> seeks;
    std::string written;
};
// Keeps no position of its own; it reports the offset back as the position, whatever the origin.
res StreamSeekRecorded(void* s, int64_t offset, uint32_t origin, int64_t* out) {
    static_cast<FakeStream*>(s)->seeks.emplace_back(offset, origin);
    if (out) *out = offset;
    return RES_OK;
}
// Unlike FakeWrite, the out value here is a byte count. The length is signed in this table and
// must not be negative, since append takes it as an unsigned size.
res StreamWriteRecorded(void* s, const void* buffer, int32_t length, uint32_t* outCount) {
    static_cast<FakeStream*>(s)->written.append(static_cast<const char*>(buffer), length);
    if (outCount) *outCount = static_cast<uint32_t>(length);
    return RES_OK;
}
// Just write and seek are filled, so the test that uses this table ends its stream with
// FsFileRelease instead of a close.
const StreamOps kStreamOps = {.write = &StreamWriteRecorded, .seek = &StreamSeekRecorded};

// Both tables are empty because the tests compare their addresses and need none of their slots.
const VolumeOps kVolumeOps = {};
const HandleOps kHandleOps = {};

// Adds nothing to its base; before_, the account that two tests below compare with, is inherited.
class Framework : public BoundModuleTest {};

TEST_F(Framework, FileHeaderIsWrittenAndReleased) {
    FakeFile file{};
    // The fill makes untouched bytes visible: whatever still reads 0xEE after FsFileInit was not
    // written by the host.
    std::memset(&file.header, 0xEE, sizeof file.header);
    file.header.subtype = 136;
    uint64_t objects = host::Account().liveObjects;
    ASSERT_EQ(svc::FsFileInit(&file, kName, &kFakeOps), RES_OK);
    EXPECT_EQ(file.header.magic, FS_FILE_MAGIC);
    EXPECT_EQ(file.header.subtype, 136u) << "the module's subtype word is left alone";
    EXPECT_EQ(file.header.reserved, 0xEEEEEEEEu) << "bytes 44-47 are the module's";
    EXPECT_EQ(host::Account().liveObjects, objects + 1);
    const host::FileView* view = host::ViewFile(&file);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->name, u"file");
    EXPECT_EQ(view->fileOps, &kFakeOps);
    EXPECT_EQ(view->streamOps, nullptr);

    EXPECT_EQ(svc::FsFileRelease(&file), RES_OK);
    EXPECT_EQ(host::ViewFile(&file), nullptr);
    EXPECT_EQ(host::Account().liveObjects, objects);
    EXPECT_EQ(svc::FsFileRelease(&file), RES_BAD_OBJECT) << "a second release";
    EXPECT_EQ(svc::FsFileInit(nullptr, kName, &kFakeOps), RES_BAD_ARG);
    EXPECT_EQ(svc::FsFileInit(&file, kName, nullptr), RES_BAD_ARG);
}

// The size a file tells only sizes the buffer: a read goes on to the end whatever it says.
TEST_F(Framework, ReadAllReadsToTheEndWhateverSizeTheFileTells) {
    // 32 characters, which fill FakeFile's data exactly.
    const std::string content = "0123456789abcdefghijklmnopqrstuv";
    // -1 makes the file tell its true length of 32; 0, 1 and 3 are far too small, 31 and 33 miss
    // by one on either side, and 70000 is far too large.
    for (int64_t told : {int64_t{-1}, int64_t{0}, int64_t{1}, int64_t{3}, int64_t{31}, int64_t{33}, int64_t{70000}}) {
        FakeFile file{};
        std::memcpy(file.data, content.data(), content.size());
        file.length = static_cast<uint32_t>(content.size());
        file.position = 5;   // read from the start, wherever the file stands
        file.toldSize = told;
        ASSERT_EQ(svc::FsFileInit(&file, kName, &kFakeOps), RES_OK);
        std::vector<uint8_t> bytes;
        ASSERT_EQ(host::FileReadAll(&file, &bytes), RES_OK);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), content) << "told " << told;
        // The old text must be replaced, not appended to. This second read also starts with the
        // file standing at its end, where the first one left it.
        std::string text = "left over";
        ASSERT_EQ(host::FileReadAll(&file, &text), RES_OK);
        EXPECT_EQ(text, content) << "told " << told;
        ASSERT_EQ(host::FileClose(&file), RES_OK);
    }
}

TEST_F(Framework, CallsGoThroughTheBufferFileTable) {
    FakeFile file{};
    std::memcpy(file.data, "hello", 5);
    file.length = 5;
    ASSERT_EQ(svc::FsFileInit(&file, kName, &kFakeOps), RES_OK);

    std::vector<uint8_t> all;
    ASSERT_EQ(host::FileReadAll(&file, &all), RES_OK);
    EXPECT_EQ(std::string(all.begin(), all.end()), "hello");

    // Seeking to 2 and writing 4 bytes ends at 6, one past the old length of 5, so the size below
    // is 6. FakeWrite reports 6 as well, yet the caller must get the count 4.
    int64_t position = -1;
    ASSERT_EQ(host::FileSeek(&file, 2, 0, &position), RES_OK);
    EXPECT_EQ(position, 2);
    uint32_t count = 0;
    ASSERT_EQ(host::FileWrite(&file, "XYZW", 4, &count), RES_OK);
    EXPECT_EQ(count, 4u) << "a byte count, not the buffer file's position";
    int64_t size = 0;
    ASSERT_EQ(host::FileSize(&file, &size), RES_OK);
    EXPECT_EQ(size, 6);
    // The table's seek takes a 32-bit offset. Cut down to 32 bits, 2^40 would become 0 and the
    // seek would succeed at the wrong place, so the host has to refuse it before the call.
    EXPECT_EQ(host::FileSeek(&file, int64_t{1} << 40, 0, nullptr), RES_BAD_SEEK) << "beyond a 32-bit offset";

    ASSERT_EQ(host::FileClose(&file), RES_OK);
    EXPECT_EQ(file.closes, 1);
    // FakeClose released the file, so the host no longer knows the object and the read does not
    // reach the table.
    EXPECT_EQ(host::FileRead(&file, all.data(), 1, &count), RES_BAD_OBJECT) << "closed";
}

// Two failures are kept apart: a registered object whose slot is null gives RES_NOT_SUPPORTED, an
// address the host does not know gives RES_BAD_OBJECT.
TEST_F(Framework, NullSlotsAndUnknownObjects) {
    struct {
        FsFileHeader header;
    } bare{};
    const BufferFileOps noOps = {};
    ASSERT_EQ(svc::FsFileInit(&bare, kName, &noOps), RES_OK);
    uint8_t byte = 0;
    uint32_t count = 0;
    EXPECT_EQ(host::FileRead(&bare, &byte, 1, &count), RES_NOT_SUPPORTED);
    EXPECT_EQ(host::FileClose(&bare), RES_NOT_SUPPORTED);
    // The close above failed and left the object registered, so it still has to be ended here;
    // this also clears the magic.
    EXPECT_EQ(svc::FsObjectFree(&bare), RES_OK);
    EXPECT_EQ(bare.header.magic, 0u);

    int unknown = 0;
    EXPECT_EQ(host::FileRead(&unknown, &byte, 1, &count), RES_BAD_OBJECT);
    EXPECT_EQ(host::FileClose(nullptr), RES_BAD_OBJECT);
    EXPECT_EQ(host::ViewFile(&unknown), nullptr);
}

// Offset, origin and bytes must arrive unchanged, and a null out pointer is allowed for both
// calls. The seek list holds exactly one entry, so the write caused no seek of its own.
TEST_F(Framework, StreamSeekAndWriteReachAModuleStream) {
    FakeStream stream{};
    ASSERT_EQ(svc::FsStreamInit(&stream, kName, &kStreamOps), RES_OK);
    ASSERT_NE(host::ViewFile(&stream), nullptr);
    EXPECT_EQ(host::ViewFile(&stream)->streamOps, &kStreamOps);
    EXPECT_EQ(svc::FsStreamSeek(&stream, 0x10000, 1, nullptr), RES_OK);
    EXPECT_EQ(svc::FsStreamWrite(&stream, "ab", 2, nullptr), RES_OK);
    EXPECT_EQ(stream.seeks, (std::vector<std::pair<int64_t, uint32_t>>{{0x10000, 1}}));
    EXPECT_EQ(stream.written, "ab");
    EXPECT_EQ(svc::FsFileRelease(&stream), RES_OK);
}

TEST_F(Framework, VolumeLifecycle) {
    // Raw memory stands for the module's volume block; the 0xCC fill shows which bytes the host
    // leaves alone.
    alignas(8) uint8_t volume[240];
    std::memset(volume, 0xCC, sizeof volume);
    uint64_t objects = host::Account().liveObjects;
    ASSERT_EQ(svc::FsVolumeInit(volume, &kVolumeOps, &kHandleOps), RES_OK);
    uint32_t word;
    std::memcpy(&word, volume, 4);
    EXPECT_EQ(word, FS_VOLUME_MAGIC);
    std::memcpy(&word, volume + 32, 4);
    EXPECT_EQ(word, 0xCCCCCCCCu) << "bytes 32-39 are the module's";
    EXPECT_EQ(volume[152], 0xCC) << "the host part ends at byte 151";
    EXPECT_EQ(host::Account().liveObjects, objects + 1);

    // Two addresses name one volume: init, free and ViewVolume take the start of the block, while
    // the calls for names, files and delegation take this part inside it.
    void* part = volume + FS_VOLUME_PART_OFFSET;
    const uint16_t volumeName[] = {'A', 'M', 'S', 'I', 'F', 'S', 0};
    const uint16_t pws[] = {'P', 'W', 'S', 0};
    // Differs from pws in case alone. Were case ignored, looking it up below could find the data
    // of PWS; it must find nothing.
    const uint16_t other[] = {'p', 'w', 's', 0};
    DataDescriptor content{volume, 3}, normalized{volume + 3, 4};
    ASSERT_EQ(svc::FsVolumeSetName(part, volumeName), RES_OK);
    ASSERT_EQ(svc::FsVolumeAddFile(part, kName, 2, 3, &content, 1), RES_OK);
    ASSERT_EQ(svc::FsVolumeAddFile(part, pws, 2, 4, &normalized, 1), RES_OK);
    ASSERT_EQ(svc::FsVolumeAddFile(part, other, 2, -1, nullptr, 1), RES_OK);

    const host::VolumeView* view = host::ViewVolume(volume);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->name, u"AMSIFS");
    EXPECT_EQ(view->volumeOps, &kVolumeOps);
    EXPECT_EQ(view->handleOps, &kHandleOps);
    ASSERT_EQ(view->files.size(), 3u);
    EXPECT_EQ(view->files[1].name, u"PWS");
    EXPECT_EQ(view->files[1].kind, 2u);
    EXPECT_EQ(view->files[1].size, 4);
    // The host keeps the descriptor's address, not a copy, so a descriptor must live as long as
    // the volume lists it.
    EXPECT_EQ(view->files[1].data, &normalized);
    EXPECT_EQ(view->files[2].size, -1);

    DataDescriptor* found = nullptr;
    ASSERT_EQ(svc::FsVolumeFindFile(part, pws, 0, 0, &found), RES_OK);
    EXPECT_EQ(found, &normalized);
    // Set to another descriptor first, so that a failed lookup that wrote to the out value would
    // be noticed.
    found = &content;
    EXPECT_EQ(svc::FsVolumeFindFile(part, volumeName, 0, 0, &found), host::HOST_NOT_FOUND);
    EXPECT_EQ(found, &content) << "untouched on failure";
    EXPECT_EQ(svc::FsVolumeFindFile(part, other, 0, 0, &found), host::HOST_NOT_FOUND) << "a file without data";

    void* answer = nullptr;
    // With no delegate handler set, the answer is the volume's own view.
    EXPECT_EQ(svc::FsVolumeDelegate(part, nullptr, &answer), RES_OK);
    EXPECT_EQ(answer, view);

    // Clearing drops the files but keeps the volume registered: its view can still be fetched and
    // is empty.
    ASSERT_EQ(svc::FsVolumeClear(part), RES_OK);
    EXPECT_TRUE(host::ViewVolume(volume)->files.empty());
    EXPECT_EQ(svc::FsVolumeFindFile(part, pws, 0, 0, &found), host::HOST_NOT_FOUND);
    ASSERT_EQ(svc::FsVolumeFree(volume), RES_OK);
    EXPECT_EQ(host::ViewVolume(volume), nullptr);
    EXPECT_EQ(host::Account().liveObjects, objects);
    EXPECT_EQ(svc::FsVolumeFree(volume), RES_BAD_OBJECT);
    // Freeing the block ends the part's address too, not just that of the block.
    EXPECT_EQ(svc::FsVolumeSetName(part, volumeName), RES_BAD_OBJECT);
}

// FsObjectFree ends volumes as well as files. Clearing a volume that has no files is no error.
TEST_F(Framework, ObjectFreeEndsAVolume) {
    alignas(8) uint8_t volume[240] = {};
    ASSERT_EQ(svc::FsVolumeInit(volume, &kVolumeOps, &kHandleOps), RES_OK);
    EXPECT_EQ(svc::FsVolumeClear(volume + FS_VOLUME_PART_OFFSET), RES_OK);
    EXPECT_EQ(svc::FsObjectFree(volume), RES_OK);
    EXPECT_EQ(host::ViewVolume(volume), nullptr);
    EXPECT_EQ(svc::FsObjectFree(volume), RES_BAD_OBJECT);
}

// A failed open frees its volume block without any host release; the host's state goes with it.
TEST_F(Framework, VolumeFreedWithoutReleaseLeavesNothing) {
    // The block has to come from MemAlloc, because the MemFree below is the one call through which
    // the host can learn that the volume is gone.
    void* volume = svc::MemAlloc(240);
    ASSERT_NE(volume, nullptr);
    std::memset(volume, 0, 240);
    ASSERT_EQ(svc::FsVolumeInit(volume, &kVolumeOps, &kHandleOps), RES_OK);
    ASSERT_EQ(svc::FsVolumeSetName(static_cast<uint8_t*>(volume) + FS_VOLUME_PART_OFFSET, kName), RES_OK);
    svc::MemFree(volume);
    EXPECT_EQ(host::Account().liveObjects, before_.liveObjects);
}

TEST_F(Framework, DelegationHandlersSeeTheArguments) {
    alignas(8) uint8_t volume[240] = {};
    ASSERT_EQ(svc::FsVolumeInit(volume, &kVolumeOps, &kHandleOps), RES_OK);
    void* part = volume + FS_VOLUME_PART_OFFSET;
    int a = 0, b = 0, c = 0;
    std::vector<void*> seen;
    // The handler gets the part's address, not the block's, and its answer replaces the view that
    // is given by default.
    host::SetVolumeDelegateHandler([&](void* p, void* arg, void** out) {
        seen = {p, arg};
        *out = &c;
        return RES_OK;
    });
    // The handler's result goes back to the caller as it is; an error code makes that visible.
    host::SetHandleDelegateHandler([&](void* x, void* y, void* z) {
        seen = {x, y, z};
        return RES_BAD_QUERY;
    });
    void* out = nullptr;
    EXPECT_EQ(svc::FsVolumeDelegate(part, &a, &out), RES_OK);
    EXPECT_EQ(seen, (std::vector<void*>{part, &a}));
    EXPECT_EQ(out, &c);
    EXPECT_EQ(svc::FsHandleDelegate(&a, &b, &c), RES_BAD_QUERY);
    EXPECT_EQ(seen, (std::vector<void*>{&a, &b, &c}));
    // The setters name no volume, so a handler outlasts this one. Both capture locals of this test
    // by reference and must be removed before it returns.
    host::SetVolumeDelegateHandler(nullptr);
    host::SetHandleDelegateHandler(nullptr);
    // Without a handler the two calls differ: handle delegation is not supported, whereas volume
    // delegation falls back to the view.
    EXPECT_EQ(svc::FsHandleDelegate(&a, &b, &c), RES_NOT_SUPPORTED);
    EXPECT_EQ(svc::FsVolumeDelegate(&a, nullptr, &out), RES_BAD_OBJECT) << "not a volume part";
    EXPECT_EQ(svc::FsVolumeFree(volume), RES_OK);
}

// Volumes and files are made and ended on many threads at once.
TEST_F(Framework, ObjectsOnManyThreads) {
    constexpr int kThreads = 8, kRounds = 200;
    std::vector<std::thread> threads;
    // One counter for each thread: no two threads write the same element, so no atomic is needed,
    // and the main thread reads them after the joins.
    std::vector<int> failures(kThreads, 0);
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &failures] {
            for (int i = 0; i < kRounds; ++i) {
                // These objects lie on the thread's stack, where the next round may reuse their
                // addresses, so each round has to end what it registered.
                alignas(8) uint8_t volume[240] = {};
                FakeFile file{};
                DataDescriptor data{&file, 1};
                void* part = volume + FS_VOLUME_PART_OFFSET;
                DataDescriptor* found = nullptr;
                // The chain stops at the first failure, so its order is the order of calls: the
                // file is added before it is looked up, and viewed before it is released.
                bool ok = svc::FsVolumeInit(volume, &kVolumeOps, &kHandleOps) == RES_OK &&
                          svc::FsVolumeAddFile(part, kName, 2, 1, &data, 1) == RES_OK &&
                          svc::FsFileInit(&file, kName, &kFakeOps) == RES_OK &&
                          svc::FsVolumeFindFile(part, kName, 0, 0, &found) == RES_OK && found == &data &&
                          host::ViewFile(&file) != nullptr && svc::FsFileRelease(&file) == RES_OK &&
                          svc::FsVolumeFree(volume) == RES_OK;
                if (!ok) ++failures[t];
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(failures, std::vector<int>(kThreads, 0));
}

TEST_F(Framework, ProviderIsOpenedThroughItsCallback) {
    struct Call {
        void* context;
        std::u16string name;
        uint32_t flags;
    };
    // The callback is a plain function pointer and cannot capture, so what it records must be
    // static. Static data also survives a repeated run of the test, hence the clear.
    static std::vector<Call> calls;
    calls.clear();
    static int opened = 0;
    auto callback = [](void* context, const uint16_t* name, uint32_t flags, void** out) -> res {
        // The name is copied into a string, so the record does not depend on the host's buffer
        // after the call.
        calls.push_back({context, std::u16string(reinterpret_cast<const char16_t*>(name)), flags});
        *out = &opened;
        return RES_OK;
    };
    int owner = 0, extra = 0;
    // The contexts must be MemAlloc blocks, since the host frees them when the providers are
    // unregistered.
    void* first = svc::MemAlloc(24);
    void* second = svc::MemAlloc(24);
    ASSERT_EQ(svc::FsProviderRegister(&owner, 0, callback, 0, 0, first, 7, 179, &extra), RES_OK);
    ASSERT_EQ(svc::FsProviderRegister(&owner, 0, callback, 0, 0, second, 7, 179, nullptr), RES_OK);
    EXPECT_EQ(host::ProviderCount(&owner), 2u);
    auto infos = host::Providers(&owner);
    ASSERT_EQ(infos.size(), 2u);
    // The list is in order of registration, oldest first, although opening asks the newest.
    EXPECT_EQ(infos[0].context, first);
    EXPECT_EQ(infos[0].kind, 7u);
    EXPECT_EQ(infos[0].code, 179u);
    EXPECT_EQ(infos[0].extra, &extra);

    void* file = nullptr;
    ASSERT_EQ(host::OpenProvider(&owner, u"doc.txt", 0x40, &file), RES_OK);
    EXPECT_EQ(file, &opened);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].context, second) << "the latest registration answers";
    EXPECT_EQ(calls[0].name, u"doc.txt");
    EXPECT_EQ(calls[0].flags, 0x40u);

    int stranger = 0;
    EXPECT_EQ(host::OpenProvider(&stranger, u"doc.txt", 0, &file), host::HOST_NOT_FOUND);
    EXPECT_EQ(svc::FsProviderRegister(&owner, 0, nullptr, 0, 0, nullptr, 7, 179, nullptr), RES_BAD_ARG);

    // Unregistering frees the contexts the registrations own.
    host::UnregisterProviders(&owner);
    EXPECT_EQ(host::ProviderCount(&owner), 0u);
    // Both 24-byte contexts are back; the test frees neither itself.
    EXPECT_EQ(host::Account().liveBlocks, before_.liveBlocks);
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string.
std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_F(Framework, DiskStreamWritesSeeksAndGrows) {
    // The process id keeps test processes that run at the same time from sharing a file.
    std::string path = ::testing::TempDir() + "disk_stream_" + std::to_string(getpid()) + ".bin";
    void* stream = nullptr;
    ASSERT_EQ(host::OpenDiskStream(path, &stream), RES_OK);
    uint32_t count = 0;
    ASSERT_EQ(svc::FsStreamWrite(stream, "abc", 3, &count), RES_OK);
    EXPECT_EQ(count, 3u);
    // From position 3 the skip leads to 5, and the "z" written there ends at 6.
    ASSERT_EQ(svc::FsStreamSeek(stream, 2, 1, nullptr), RES_OK);   // a hole of two bytes
    ASSERT_EQ(svc::FsStreamWrite(stream, "z", 1, nullptr), RES_OK);
    int64_t position = -1;
    // Origin 3 does not exist, and 100 back from position 6 lies before the start.
    EXPECT_EQ(svc::FsStreamSeek(stream, 0, 3, &position), RES_BAD_SEEK);
    EXPECT_EQ(svc::FsStreamSeek(stream, -100, 1, &position), RES_BAD_SEEK);
    EXPECT_EQ(position, -1) << "untouched on failure";
    // Three past the end at 6 makes 9, and the size is 9 at once, without a write after the seek.
    ASSERT_EQ(svc::FsStreamSeek(stream, 3, 2, &position), RES_OK);   // a trailing skip grows it
    EXPECT_EQ(position, 9);
    int64_t size = 0;
    ASSERT_EQ(host::FileSize(stream, &size), RES_OK);
    EXPECT_EQ(size, 9);

    std::vector<uint8_t> all;
    ASSERT_EQ(host::FileReadAll(stream, &all), RES_OK);
    // The length 9 is given because the text holds zeros: without it the string would end after
    // "abc".
    EXPECT_EQ(std::string(all.begin(), all.end()), std::string("abc\0\0z\0\0\0", 9));

    // Back to the start: a write overwrites in place.
    ASSERT_EQ(svc::FsStreamSeek(stream, 0, 0, nullptr), RES_OK);
    ASSERT_EQ(svc::FsStreamWrite(stream, "Q", 1, nullptr), RES_OK);
    EXPECT_EQ(svc::FsStreamWrite(stream, nullptr, 1, nullptr), RES_BAD_ARG);
    ASSERT_EQ(host::CloseDiskStream(stream), RES_OK);
    EXPECT_EQ(host::CloseDiskStream(stream), RES_BAD_OBJECT);
    // Read from disk after the close: "Q" replaced the "a", the other eight bytes and the size
    // stayed, and the refused null write left no trace.
    EXPECT_EQ(ReadWholeFile(path), std::string("Qbc\0\0z\0\0\0", 9));
    std::remove(path.c_str());

    EXPECT_NE(host::OpenDiskStream(::testing::TempDir() + "no/such/dir/x.bin", &stream), RES_OK);
}

TEST_F(Framework, StatisticsHandleLayout) {
    host::FileHandle handle;
    // Filled first, so that the zero found at byte 100 must come from InitFileHandle.
    std::memset(handle.bytes, 0xAA, sizeof handle.bytes);
    int volume = 0;
    host::InitFileHandle(&handle, &volume);
    uint32_t magic, check;
    void* pointer;
    // The fields are copied out of the byte array with memcpy, which needs no alignment.
    std::memcpy(&magic, handle.bytes, 4);
    std::memcpy(&check, handle.bytes + 3016, 4);
    std::memcpy(&pointer, handle.bytes + 3032, 8);
    EXPECT_EQ(magic, 195u);
    EXPECT_EQ(check, 1044u);
    EXPECT_EQ(pointer, &volume);
    EXPECT_EQ(handle.bytes[100], 0);
}

}  // namespace
