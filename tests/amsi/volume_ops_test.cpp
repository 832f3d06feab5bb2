// The volume's operation tables: file opens in both modes, the two delegated slots, the
// statistics queries and the refusal of objects that are not AMSI volumes.
#include "tests/amsi/amsi_fixture.h"

namespace amsitest {
namespace {

// Serves both as the name given at the open and as the name asked for later; in mode 1 the two
// must match exactly, including case.
const std::u16string kFileName = u"content.txt";

class AmsiOpsTest : public AmsiVolumeTest {
protected:
    // Opens a non-PowerShell volume over req in the chosen form and mode.
    void* Open(TestRequest& req, bool ex, bool mode1) {
        if (mode1) SetMode1();
        // This vector ends with the method while the tests go on opening the file by name, so the
        // volume must not need the caller's name after the open. The request is different: mode 0
        // reads from it later, so the caller has to keep req alive.
        std::vector<uint16_t> fileName = Wide(kFileName);
        void* volume = nullptr;
        res r = ex ? AmsiVolumeOpenEx(req.get(), fileName.data(), scan_, &volume)
                   : AmsiVolumeOpen(req.get(), fileName.data(), &volume);
        // A fatal assertion cannot be used in a method that returns a value, so after a failed
        // open the test carries on with a null volume.
        EXPECT_EQ(r, RES_OK);
        return volume;
    }
};

TEST_F(AmsiOpsTest, TablesOfferOnlyTheirSlots) {
    const VolumeOps& v = kAmsiVolumeOps;
    EXPECT_TRUE(v.close != nullptr && v.openFile != nullptr && v.closeFile != nullptr);
    EXPECT_TRUE(v.query != nullptr && v.call != nullptr);
    for (const void* slot : v.unused3) EXPECT_EQ(slot, nullptr);
    for (const void* slot : v.unused16) EXPECT_EQ(slot, nullptr);
    EXPECT_NE(kAmsiHandleOps.queryInfo, nullptr);
    for (const void* slot : kAmsiHandleOps.unused0) EXPECT_EQ(slot, nullptr);
    for (const void* slot : kAmsiHandleOps.unused4) EXPECT_EQ(slot, nullptr);
}

// In mode 1 a file open asks the host for the name with FsVolumeFindFile and serves the data found
// there, which is the copy made at the open.
TEST_F(AmsiOpsTest, ModeOneOpensThePoolCopyByName) {
    TestRequest req(u"cscript", u"n", Bytes("original content"));
    void* volume = Open(req, true, true);
    const void* data = nullptr;
    res r = RES_FAIL;
    std::vector<uint8_t> bytes = ReadVolumeFile(volume, kFileName, &r, &data);
    EXPECT_EQ(r, RES_OK);
    EXPECT_EQ(bytes, req.content);
    // The same address as the stored entry: opening the file makes no further copy.
    EXPECT_EQ(data, host::ViewVolume(volume)->files[0].data->data);
    EXPECT_NE(data, req.content.data());

    // The copy is the volume's: changing the request's memory does not change the file.
    std::vector<uint8_t> original = req.content;
    // Changes a byte in place without resizing the vector, so the request's pointer remains valid
    // and only the content differs.
    req.content[0] = 'X';
    EXPECT_EQ(ReadVolumeFile(volume, kFileName), original);

    // Unknown names (names match exactly) return the lookup's code and leave the out location.
    for (const std::u16string& name : {std::u16string(u"other"), std::u16string(u"AMSI_FILE_PWS"),
                                       std::u16string(u"CONTENT.TXT")}) {
        std::vector<uint16_t> wide = Wide(name);
        void* file = reinterpret_cast<void*>(0x5);
        HostSpy spy;
        res code = OpenFileSlot(volume)(volume, wide.data(), 0, &file);
        EXPECT_NE(code, RES_OK);
        EXPECT_EQ(file, reinterpret_cast<void*>(0x5));
        EXPECT_EQ(spy.Count("FsVolumeFindFile"), 1u);
        spy.Fail("FsVolumeFindFile", 1);
        // The name used here does exist, so the code returned can only be the injected one: the
        // lookup's failure is passed on unchanged.
        EXPECT_EQ(OpenFileSlot(volume)(volume, Wide(kFileName).data(), 0, &file), HostSpy::kInjected);
        EXPECT_EQ(file, reinterpret_cast<void*>(0x5));
    }
    EXPECT_EQ(CloseSlot(volume)(volume), RES_OK);
}

// In mode 0 the name plays no part. Each open hands out the request's own memory without a lookup,
// and this holds for the extended form too, although that volume also has a copy in its pool.
TEST_F(AmsiOpsTest, ModeZeroOpensTheRequestContentUnderAnyName) {
    for (bool ex : {false, true}) {
        TestRequest req(u"cscript", u"n", Bytes("the request's own bytes"));
        void* volume = Open(req, ex, false);
        for (const std::u16string& name : {kFileName, std::u16string(u"AMSI_FILE_PWS"), std::u16string(u"x")}) {
            HostSpy spy;
            const void* data = nullptr;
            res r = RES_FAIL;
            EXPECT_EQ(ReadVolumeFile(volume, name, &r, &data), req.content);
            EXPECT_EQ(r, RES_OK);
            EXPECT_EQ(data, req.content.data());
            EXPECT_EQ(spy.Count("FsVolumeFindFile"), 0u);
        }
        EXPECT_EQ(CloseSlot(volume)(volume), RES_OK);
    }
}

// The opened file is a BufferFile laid over the existing data: ten bytes of content give a length,
// a capacity and a reported size of 10, so there is no spare room.
TEST_F(AmsiOpsTest, OpenedFileSpansTheDataAndKeepsTheFlags) {
    TestRequest req(u"cscript", u"n", Bytes("0123456789"));
    void* volume = Open(req, true, true);
    std::vector<uint16_t> name = Wide(kFileName);

    void* file = nullptr;
    ASSERT_EQ(OpenFileSlot(volume)(volume, name.data(), 0x2, &file), RES_OK);
    auto* buffer = static_cast<BufferFile*>(file);
    EXPECT_EQ(buffer->dataLength, 10u);
    EXPECT_EQ(buffer->capacity, 10u);
    EXPECT_EQ(buffer->reportedSize, 10u);
    EXPECT_EQ(buffer->openFlags, 0x2u);
    uint8_t out[4];
    uint32_t count = 0;
    EXPECT_EQ(host::FileRead(file, out, sizeof out, &count), RES_BAD_ARG);   // 0x2 forbids reading
    auto closeFile = kAmsiVolumeOps.closeFile;
    EXPECT_EQ(closeFile(nullptr, file), RES_OK);   // the volume argument is not looked at

    // A flag combination the buffer file refuses: its code, and the out location cleared.
    file = reinterpret_cast<void*>(0x5);
    // Unlike a failed lookup, which leaves the out location alone, a refusal by the buffer file
    // sets it to null.
    EXPECT_EQ(OpenFileSlot(volume)(volume, name.data(), 0x100000, &file), RES_BAD_ARG);
    EXPECT_EQ(file, nullptr);
    EXPECT_EQ(CloseSlot(volume)(volume), RES_OK);
}

// The object is spoiled in steps: first no magic, then the right magic with another subtype, then
// null. Both words must therefore match before a file is closed.
TEST_F(AmsiOpsTest, CloseFileRefusesOtherObjects) {
    alignas(8) uint8_t notAFile[sizeof(BufferFile)] = {};
    auto closeFile = kAmsiVolumeOps.closeFile;
    EXPECT_EQ(closeFile(nullptr, notAFile), RES_BAD_OBJECT);
    reinterpret_cast<FsFileHeader*>(notAFile)->magic = FS_FILE_MAGIC;
    reinterpret_cast<FsFileHeader*>(notAFile)->subtype = 154;   // a paged memory file
    EXPECT_EQ(closeFile(nullptr, notAFile), RES_BAD_OBJECT);
    EXPECT_EQ(closeFile(nullptr, nullptr), RES_BAD_OBJECT);
}

TEST_F(AmsiOpsTest, StatisticsQueriesAnswerTheVolumeValues) {
    TestRequest req(u"cscript", u"n", Bytes("abc"));
    void* volume = Open(req, true, true);
    host::FileHandle handle;
    host::InitFileHandle(&handle, volume);
    auto query = host::ViewVolume(volume)->handleOps->queryInfo;
    for (uint32_t q = 1300; q <= 1308; ++q) {
        // Preset to a value that is not the expected one, so that the zero must have been written
        // by the query.
        uint32_t value = 99;
        EXPECT_EQ(query(&handle, q, &value), RES_OK);
        EXPECT_EQ(value, 0u) << "not PowerShell: query " << q;
    }
    // Distinct values show that query 1300 + i answers value i.
    for (uint32_t i = 0; i < AMSI_STATS_COUNT; ++i) AsVolume(volume)->stats[i] = 1000 + 7 * i;
    // For example, i = 3 stored 1021 above, and query 1303 must answer 1021.
    for (uint32_t i = 0; i < AMSI_STATS_COUNT; ++i) {
        uint32_t value = 0;
        EXPECT_EQ(query(&handle, 1300 + i, &value), RES_OK);
        EXPECT_EQ(value, 1000 + 7 * i);
    }
    // 1299 and 1309 lie just outside the accepted range 1300 to 1308. Query 0 matters if an index
    // is formed by subtracting 1300: it wraps to 4294965996 and must not reach the array. A
    // refused query leaves value as it was.
    for (uint32_t q : {0u, 1299u, 1309u, 2608u, 0xFFFFFFFFu}) {
        uint32_t value = 99;
        EXPECT_EQ(query(&handle, q, &value), RES_BAD_QUERY) << q;
        EXPECT_EQ(value, 99u);
    }
    EXPECT_EQ(CloseSlot(volume)(volume), RES_OK);
}

// A 240-byte block with a chosen header, standing in for volumes of every shape.
struct FakeVolume {
    // Zeroed, so a type word looked for at the offset that was not chosen reads as 0 and cannot
    // match.
    alignas(8) uint8_t bytes[sizeof(AmsiVolume)] = {};
    // The words are written with memcpy because the type offset varies and the block is only raw
    // bytes.
    FakeVolume(uint32_t magic, size_t typeOffset, uint32_t type) {
        std::memcpy(bytes, &magic, 4);
        std::memcpy(bytes + typeOffset, &type, 4);
        // An address inside this very block makes the request field recognisable; the tests
        // compare it and never read through it.
        const void* marker = &bytes[200];
        std::memcpy(bytes + offsetof(AmsiVolume, request), &marker, sizeof marker);
    }
};

struct HeaderCase {
    const char* label;
    uint32_t magic;
    // Where the type word is written: the current header keeps it at 32, the older one at 16.
    size_t typeOffset;
    uint32_t type;
    bool valid;
};

class AmsiHeaderTest : public AmsiOpsTest, public ::testing::WithParamInterface<HeaderCase> {};

// A valid header is tried only with the request getter, because the block has no real host part
// for the other entries to work on. An invalid header goes through each entry point, and none of
// them may reach the host.
TEST_P(AmsiHeaderTest, OnlyAmsiVolumesAreAccepted) {
    const HeaderCase& c = GetParam();
    FakeVolume fake(c.magic, c.typeOffset, c.type);
    void* volume = fake.bytes;
    const AmsiRequest* request = nullptr;
    EXPECT_EQ(AmsiVolumeGetRequest(volume, &request), c.valid ? RES_OK : RES_BAD_OBJECT);
    EXPECT_EQ(request, c.valid ? reinterpret_cast<const AmsiRequest*>(&fake.bytes[200]) : nullptr);
    if (c.valid) return;

    HostSpy spy;
    AmsiScriptRecord* record = reinterpret_cast<AmsiScriptRecord*>(0x5);
    EXPECT_EQ(AmsiVolumeGetScriptRecord(volume, &record), RES_BAD_OBJECT);
    EXPECT_EQ(record, reinterpret_cast<AmsiScriptRecord*>(0x5));
    EXPECT_EQ(kAmsiVolumeOps.close(volume), RES_BAD_OBJECT);
    void* file = reinterpret_cast<void*>(0x5);
    EXPECT_EQ(kAmsiVolumeOps.openFile(volume, Wide(u"f").data(), 0, &file), RES_BAD_OBJECT);
    EXPECT_EQ(file, reinterpret_cast<void*>(0x5));
    void* out = reinterpret_cast<void*>(0x5);
    // The query slot is the exception among the refusals: it writes null to its out location
    // first, while the others leave theirs untouched.
    EXPECT_EQ(kAmsiVolumeOps.query(volume, nullptr, nullptr, &out), RES_BAD_OBJECT);
    EXPECT_EQ(out, nullptr);   // cleared before the refusal
    EXPECT_EQ(kAmsiVolumeOps.call(volume, nullptr, nullptr, nullptr), RES_BAD_OBJECT);
    host::FileHandle handle;
    // The handle itself is well formed, so the refusal below must come from the check of the
    // volume behind it.
    host::InitFileHandle(&handle, volume);
    uint32_t value = 5;
    EXPECT_EQ(AmsiHandleQueryInfo(&handle, 1300, &value), RES_BAD_OBJECT);
    EXPECT_EQ(value, 5u);
    EXPECT_TRUE(spy.Calls().empty()) << "an invalid volume reached the host";
}

// OlderTypeAt32 and CurrentTypeAt16 pair a valid magic with the other header's offset. Both must
// fail, so the magic decides where the type is read; accepting the type at either place would be
// wrong.
INSTANTIATE_TEST_SUITE_P(
    Headers, AmsiHeaderTest,
    ::testing::Values(HeaderCase{"Current", FS_VOLUME_MAGIC, 32, AMSI_VOLUME_TYPE, true},
                      HeaderCase{"Older", FS_VOLUME_MAGIC_OLD, 16, AMSI_VOLUME_TYPE, true},
                      HeaderCase{"OlderTypeAt32", FS_VOLUME_MAGIC_OLD, 32, AMSI_VOLUME_TYPE, false},
                      HeaderCase{"CurrentTypeAt16", FS_VOLUME_MAGIC, 16, AMSI_VOLUME_TYPE, false},
                      HeaderCase{"OtherType", FS_VOLUME_MAGIC, 32, 230, false},
                      HeaderCase{"FileMagic", FS_FILE_MAGIC, 32, AMSI_VOLUME_TYPE, false},
                      HeaderCase{"NoMagic", 0, 32, AMSI_VOLUME_TYPE, false}),
    [](const ::testing::TestParamInfo<HeaderCase>& info) { return std::string(info.param.label); });

// The volume is checked before the other arguments matter, so null out locations do no harm here.
// The query still clears its out location when the volume is null.
TEST_F(AmsiOpsTest, NullVolumesAreRefused) {
    EXPECT_EQ(AmsiVolumeGetRequest(nullptr, nullptr), RES_BAD_OBJECT);
    EXPECT_EQ(AmsiVolumeGetScriptRecord(nullptr, nullptr), RES_BAD_OBJECT);
    EXPECT_EQ(AmsiVolumeClose(nullptr), RES_BAD_OBJECT);
    void* out = reinterpret_cast<void*>(0x5);
    EXPECT_EQ(AmsiVolumeQuery(nullptr, nullptr, nullptr, &out), RES_BAD_OBJECT);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(AmsiVolumeCall(nullptr, nullptr, nullptr, nullptr), RES_BAD_OBJECT);
}

// Each case spoils one part of an otherwise good handle, and the real handle at the end shows that
// the same query succeeds when nothing is spoiled.
TEST_F(AmsiOpsTest, BadHandlesAreRefusedWithoutReadingTheVolume) {
    TestRequest req(u"cscript", u"n", Bytes("abc"));
    void* volume = Open(req, true, true);
    // A non-zero statistic, so that the good handle's answer can be told from a default of 0 and
    // from the preset 5.
    AsVolume(volume)->stats[0] = 42;
    struct Case {
        const char* label;
        uint32_t magic;
        uint32_t check;
        void* volume;
    };
    // A volume pointer that is not mapped: a handle refused by its own words must not read it.
    void* unmapped = reinterpret_cast<void*>(uintptr_t{0x10});
    const Case cases[] = {
        {"magic", 194, HOST_HANDLE_CHECK, unmapped},
        {"check", HOST_HANDLE_MAGIC, 1043, unmapped},
        {"null volume", HOST_HANDLE_MAGIC, HOST_HANDLE_CHECK, nullptr},
    };
    for (const Case& c : cases) {
        host::FileHandle handle;
        host::InitFileHandle(&handle, c.volume);
        // Written over the words that InitFileHandle filled in, so everything not named by the
        // case keeps its proper value.
        std::memcpy(handle.bytes, &c.magic, 4);
        std::memcpy(handle.bytes + HOST_HANDLE_CHECK_OFFSET, &c.check, 4);
        uint32_t value = 5;
        EXPECT_EQ(AmsiHandleQueryInfo(&handle, 1300, &value), RES_BAD_OBJECT) << c.label;
        EXPECT_EQ(value, 5u) << c.label;
    }
    uint32_t value = 5;
    EXPECT_EQ(AmsiHandleQueryInfo(nullptr, 1300, &value), RES_BAD_OBJECT);
    host::FileHandle good;
    host::InitFileHandle(&good, volume);
    EXPECT_EQ(AmsiHandleQueryInfo(&good, 1300, &value), RES_OK);
    EXPECT_EQ(value, 42u);
    EXPECT_EQ(CloseSlot(volume)(volume), RES_OK);
}

TEST_F(AmsiOpsTest, VolumeQuerySlotDelegatesToTheHost) {
    TestRequest req(u"cscript", u"n", Bytes("abc"));
    void* volume = Open(req, false, false);
    auto query = host::ViewVolume(volume)->volumeOps->query;
    int argument = 0, answer = 0;
    {
        HostSpy spy;
        spy.delegateAnswer = &answer;
        void* out = nullptr;
        EXPECT_EQ(query(volume, &argument, reinterpret_cast<void*>(0x77), &out), RES_OK);
        EXPECT_EQ(out, &answer);
        // The host receives its part of the volume, not the start of the block, and the caller's
        // out location itself. The third argument, 0x77, is not handed on.
        std::vector<const void*> expected = {static_cast<uint8_t*>(volume) + FS_VOLUME_PART_OFFSET, &argument, &out};
        EXPECT_EQ(spy.delegateArgs, expected);
    }
    {
        HostSpy spy;
        spy.delegateResult = 0x22100042;
        void* out = reinterpret_cast<void*>(0x5);
        // The host's failure code comes back unchanged.
        EXPECT_EQ(query(volume, &argument, nullptr, &out), 0x22100042u);
        EXPECT_EQ(out, nullptr);   // a failed delegation clears the answer
    }
    EXPECT_EQ(CloseSlot(volume)(volume), RES_OK);
}

// The three arguments reach the host in the same order and the volume is not among them: it is
// checked by the slot and then dropped.
TEST_F(AmsiOpsTest, CallSlotHandsItsArgumentsOn) {
    TestRequest req(u"cscript", u"n", Bytes("abc"));
    void* volume = Open(req, true, true);
    auto call = host::ViewVolume(volume)->volumeOps->call;
    int a = 0, b = 0, c = 0;
    // A success and a failure are both tried, so the slot must return the host's result as it is
    // and not a fixed code.
    for (res result : {RES_OK, res{0x22100042}}) {
        HostSpy spy;
        spy.delegateResult = result;
        EXPECT_EQ(call(volume, &a, &b, &c), result);
        EXPECT_EQ(spy.delegateArgs, (std::vector<const void*>{&a, &b, &c}));
    }
    EXPECT_EQ(CloseSlot(volume)(volume), RES_OK);
}

}  // namespace
}  // namespace amsitest
