// Opening and closing AMSI volumes: both forms, the properties, the PowerShell test, the
// refusals and the release order of every failure.
#include "tests/amsi/amsi_fixture.h"

namespace amsitest {
namespace {

using Names = std::vector<std::string>;

// The open functions take a pointer to 16-bit units, so the tests turn this name into a local
// vector with Wide and keep that vector alive across the call.
const std::u16string kFileName = u"content.txt";

// Follows one plain volume from open to close. This form records the request and nothing else:
// without a pool there is no content copy, and without a scan object there is no property set,
// which is why the close has only three releases to make.
TEST_F(AmsiVolumeTest, PlainOpenHoldsContentFileAndClosesByModeZeroPath) {
    SetMode1();   // the plain form ignores the configuration
    TestRequest req(u"PowerShell", u"script.ps1", Bytes("Write-Host hello"));
    std::vector<uint16_t> fileName = Wide(kFileName);
    void* volume = nullptr;
    ASSERT_EQ(AmsiVolumeOpen(req.get(), fileName.data(), &volume), RES_OK);

    AmsiVolume* v = AsVolume(volume);
    EXPECT_EQ(v->header.magic, FS_VOLUME_MAGIC);
    EXPECT_EQ(v->header.typeWord, AMSI_VOLUME_TYPE);
    EXPECT_EQ(v->header.zeroWord, 0u);
    EXPECT_EQ(v->request, req.get());
    EXPECT_EQ(v->mode, 0u);
    EXPECT_EQ(v->pool, nullptr);
    EXPECT_EQ(v->scanObject, nullptr);
    EXPECT_EQ(v->normalizer, nullptr);
    EXPECT_EQ(v->scriptRecord, nullptr);

    const host::VolumeView* view = host::ViewVolume(volume);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->name, u"AMSIFS");
    EXPECT_EQ(view->volumeOps, &kAmsiVolumeOps);
    EXPECT_EQ(view->handleOps, &kAmsiHandleOps);
    ASSERT_EQ(view->files.size(), 1u);
    EXPECT_EQ(view->files[0].name, kFileName);
    EXPECT_EQ(view->files[0].kind, 2u);
    EXPECT_EQ(view->files[0].size, static_cast<int64_t>(req.content.size()));
    // The entry has a size but no data pointer, because nothing was copied. The bytes stay in the
    // request's memory, so the request has to outlive the volume.
    EXPECT_EQ(view->files[0].data, nullptr);
    EXPECT_EQ(view->files[0].flags, 1u);

    const AmsiRequest* back = nullptr;
    EXPECT_EQ(AmsiVolumeGetRequest(volume, &back), RES_OK);
    EXPECT_EQ(back, req.get());
    // Starting from a non-null value shows that the getter really writes null when there is no
    // script record, instead of leaving the out location alone.
    auto* record = reinterpret_cast<AmsiScriptRecord*>(0x1);
    EXPECT_EQ(AmsiVolumeGetScriptRecord(volume, &record), RES_OK);
    EXPECT_EQ(record, nullptr);
    // A null out location is accepted by both getters: on a valid volume they still answer RES_OK.
    EXPECT_EQ(AmsiVolumeGetScriptRecord(volume, nullptr), RES_OK);
    EXPECT_EQ(AmsiVolumeGetRequest(volume, nullptr), RES_OK);

    // Created after the open, so that it records the calls of the close alone. The total of three
    // below shows that the close makes no recorded host call beyond the three releases.
    HostSpy spy;
    ASSERT_EQ(CloseSlot(volume)(volume), RES_OK);
    EXPECT_EQ(spy.Releases(volume, nullptr, nullptr), (Names{"FsVolumeClear", "FsObjectFree", "MemFree(volume)"}));
    EXPECT_EQ(spy.Calls().size(), 3u);
    EXPECT_EQ(host::ViewVolume(volume), nullptr);
    // The plain form was never given scan_, so no names may have been attached to it.
    EXPECT_TRUE(host::Properties(scan_).empty());
}

// The configuration answer decides the mode; either way the content is copied into the pool.
struct ModeCase {
    // When false, SetConfig is not called at all and value is ignored, which covers a
    // configuration without the item.
    bool set;
    uint32_t value;
    // The mode expected on the volume: 1 for a configured value of exactly 1, otherwise 0.
    uint32_t mode;
};

class AmsiVolumeModeTest : public AmsiVolumeTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(AmsiVolumeModeTest, OpenExCopiesContentAndClosesByItsModePath) {
    const ModeCase& c = GetParam();
    // This has to come before the open, which reads the configuration and fixes the mode on the
    // volume.
    if (c.set) host::SetConfig(AMSI_CONFIG_GROUP, AMSI_CONFIG_ITEM, c.value);
    TestRequest req(u"winword.exe", u"doc.docm", Bytes("Sub AutoOpen()\r\nEnd Sub\r\n"));
    std::vector<uint16_t> fileName = Wide(kFileName);
    void* volume = nullptr;
    ASSERT_EQ(AmsiVolumeOpenEx(req.get(), fileName.data(), scan_, &volume), RES_OK);

    AmsiVolume* v = AsVolume(volume);
    EXPECT_EQ(v->mode, c.mode);
    EXPECT_NE(v->pool, nullptr);
    EXPECT_EQ(v->scanObject, scan_);
    EXPECT_EQ(v->request, req.get());
    EXPECT_EQ(v->header.typeWord, AMSI_VOLUME_TYPE);
    EXPECT_EQ(v->scriptRecord, nullptr);
    for (uint32_t s : v->stats) EXPECT_EQ(s, 0u);

    const host::VolumeView* view = host::ViewVolume(volume);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->name, u"AMSIFS");
    ASSERT_EQ(view->files.size(), 1u);
    const host::VolumeFile& file = view->files[0];
    EXPECT_EQ(file.name, kFileName);
    EXPECT_EQ(file.kind, 2u);
    EXPECT_EQ(file.flags, 1u);
    EXPECT_EQ(file.size, static_cast<int64_t>(req.content.size()));
    ASSERT_NE(file.data, nullptr);
    EXPECT_EQ(file.data->length, req.content.size());
    // A different address together with equal bytes shows a real copy, not a second pointer to the
    // request's memory.
    EXPECT_NE(file.data->data, req.content.data());
    auto* copy = static_cast<const uint8_t*>(file.data->data);
    EXPECT_EQ(std::vector<uint8_t>(copy, copy + req.content.size()), req.content);
    // The open leaves the property set open for as long as the volume lives; the close below is
    // what ends it.
    EXPECT_TRUE(host::PropertySetOpen(scan_));

    HostSpy spy;
    // Saved now because the close frees the volume block, after which v must not be read. The
    // calls below use volume and pool only as addresses to compare.
    void* pool = v->pool;
    ASSERT_EQ(CloseSlot(volume)(volume), RES_OK);
    // Both modes close the property set first, then destroy the pool and clear the host's part.
    // They differ in one step: mode 1 ends the host's part with FsVolumeFree, mode 0 with
    // FsObjectFree. The block itself goes last.
    Names expected = c.mode == 1
                         ? Names{"PropClose", "PoolDestroy", "FsVolumeClear", "FsVolumeFree", "MemFree(volume)"}
                         : Names{"PropClose", "PoolDestroy", "FsVolumeClear", "FsObjectFree", "MemFree(volume)"};
    EXPECT_EQ(spy.Releases(volume, nullptr, pool), expected);
    EXPECT_EQ(spy.Last("PropClose"), scan_);
    EXPECT_EQ(spy.Last("PoolDestroy"), pool);
    // The host is handed its own part inside the block, FS_VOLUME_PART_OFFSET bytes in, and not
    // the start of the block.
    EXPECT_EQ(spy.Last("FsVolumeClear"), static_cast<uint8_t*>(volume) + FS_VOLUME_PART_OFFSET);
    EXPECT_FALSE(host::PropertySetOpen(scan_));
    EXPECT_EQ(host::ViewVolume(volume), nullptr);
}

// The value 2 gives mode 0 just as 0 and a missing item do, so the open must compare with 1 and
// not merely test for non-zero.
INSTANTIATE_TEST_SUITE_P(Config, AmsiVolumeModeTest,
                         ::testing::Values(ModeCase{true, 1, 1}, ModeCase{false, 0, 0}, ModeCase{true, 2, 0},
                                           ModeCase{true, 0, 0}));

// Zero bytes of content are not an error: the file entry is still added with size 0, and reading
// it succeeds with no bytes.
TEST_F(AmsiVolumeTest, EmptyContentMakesAnEmptyFile) {
    SetMode1();
    TestRequest req(u"notepad", u"empty", {});
    std::vector<uint16_t> fileName = Wide(kFileName);
    void* volume = nullptr;
    ASSERT_EQ(AmsiVolumeOpenEx(req.get(), fileName.data(), scan_, &volume), RES_OK);
    ASSERT_EQ(host::ViewVolume(volume)->files.size(), 1u);
    EXPECT_EQ(host::ViewVolume(volume)->files[0].size, 0);
    // Starts as a failure, so that the RES_OK checked below can only come from the read.
    res r = RES_FAIL;
    EXPECT_TRUE(ReadVolumeFile(volume, kFileName, &r).empty());
    EXPECT_EQ(r, RES_OK);
    EXPECT_EQ(CloseSlot(volume)(volume), RES_OK);
}

// Both names are attached as 8-bit text, or as raw UTF-16 when the converted size is unknown.
struct PropertyCase {
    // Becomes part of the test's name through the generator at the instantiation, so it must be
    // unique there and hold only letters, digits and underscores.
    const char* label;
    std::u16string app;
    std::u16string contentName;
    // The exact bytes expected in the property, with no terminator counted: "app" is three bytes.
    std::vector<uint8_t> appBytes;
    std::vector<uint8_t> contentBytes;
};

class AmsiPropertyTest : public AmsiVolumeTest, public ::testing::WithParamInterface<PropertyCase> {};

TEST_P(AmsiPropertyTest, NamesAreSetOnTheScanObject) {
    const PropertyCase& c = GetParam();
    TestRequest req(c.app, c.contentName, Bytes("data"));
    std::vector<uint16_t> fileName = Wide(kFileName);
    void* volume = nullptr;
    ASSERT_EQ(AmsiVolumeOpenEx(req.get(), fileName.data(), scan_, &volume), RES_OK);
    host::PropertyValues props = host::Properties(scan_);
    EXPECT_EQ(props.size(), 2u);
    // The counts are asserted before the lookups because operator[] on a map creates a missing
    // entry with an empty value, and the EmptyNames case would then match a property that was
    // never set.
    ASSERT_EQ(props.count("AMSI_CONTENT_NAME"), 1u);
    ASSERT_EQ(props.count("AMSI_APP_NAME"), 1u);
    EXPECT_EQ(props["AMSI_CONTENT_NAME"], c.contentBytes);
    EXPECT_EQ(props["AMSI_APP_NAME"], c.appBytes);
    EXPECT_EQ(CloseSlot(volume)(volume), RES_OK);
    // Kept after the close, as the host keeps them.
    EXPECT_EQ(host::Properties(scan_)["AMSI_APP_NAME"], c.appBytes);
}

const std::u16string kUnpaired = std::u16string(u"a") + char16_t(0xD800) + u"b";

// The fallback covers a whole name, not single characters. In Utf8 the letter U+00E9 becomes C3
// A9, but in RawAppName it follows an unpaired surrogate, so the entire name stays UTF-16 and the
// same letter is stored as E9 00, low byte first. Each name is judged separately: the other one is
// still converted.
INSTANTIATE_TEST_SUITE_P(
    Names, AmsiPropertyTest,
    ::testing::Values(
        PropertyCase{"Ascii", u"PowerShell_C:\\Windows\\powershell.exe", u"C:\\scripts\\run.ps1",
                     Bytes("PowerShell_C:\\Windows\\powershell.exe"), Bytes("C:\\scripts\\run.ps1")},
        PropertyCase{"Utf8", u"W\u00f6rd \u65e5\u672c", u"caf\u00e9.doc", Bytes("W\xc3\xb6rd \xe6\x97\xa5\xe6\x9c\xac"),
                     Bytes("caf\xc3\xa9.doc")},
        PropertyCase{"EmptyNames", u"", u"", {}, {}},
        // An unpaired surrogate makes the size query fail: the UTF-16 bytes without terminator.
        PropertyCase{"RawContentName", u"app", kUnpaired, Bytes("app"), {0x61, 0x00, 0x00, 0xD8, 0x62, 0x00}},
        PropertyCase{"RawAppName", kUnpaired + u"\u00e9", u"n", {0x61, 0x00, 0x00, 0xD8, 0x62, 0x00, 0xE9, 0x00},
                     Bytes("n")}),
    [](const ::testing::TestParamInfo<PropertyCase>& info) { return std::string(info.param.label); });

// The application name decides, through the host's case-blind comparison of its first ten
// characters with "powershell", whether the normalizer runs.
struct PrefixCase {
    const char* label;
    std::u16string app;
    // The expected outcome of the prefix comparison, and with it whether a script record is
    // expected.
    bool powerShell;
};

class AmsiPrefixTest : public AmsiVolumeTest, public ::testing::WithParamInterface<PrefixCase> {};

// The prefix decision is checked through the recorded comparison result, which works with or
// without a normalizer. The effects on the volume are checked only where NormalizerAvailable()
// says that it can run.
TEST_P(AmsiPrefixTest, PowerShellPrefixIsTestedCaseInsensitively) {
    const PrefixCase& c = GetParam();
    SetMode1();
    TestRequest req(c.app, u"script.ps1", PowerShellScript());
    std::vector<uint16_t> fileName = Wide(kFileName);
    void* volume = nullptr;
    {
        // Lives only for the open, so the single comparison result it holds belongs to the prefix
        // test and nothing in the close can add to it.
        HostSpy spy;
        ASSERT_EQ(AmsiVolumeOpenEx(req.get(), fileName.data(), scan_, &volume), RES_OK);
        ASSERT_EQ(spy.compareResults.size(), 1u);
        EXPECT_EQ(spy.compareResults[0] == 0, c.powerShell);
    }
    if (NormalizerAvailable()) {
        // A PowerShell request gains a second file next to the content file, together with the
        // script record and the normalizer. Other applications get none of the three.
        EXPECT_EQ(host::ViewVolume(volume)->files.size(), c.powerShell ? 2u : 1u);
        EXPECT_EQ(AsVolume(volume)->scriptRecord != nullptr, c.powerShell);
        EXPECT_EQ(AsVolume(volume)->normalizer != nullptr, c.powerShell);
    } else {
        // A missing normalizer does not fail the open; the volume then holds the content file
        // alone, even for PowerShell.
        EXPECT_EQ(host::ViewVolume(volume)->files.size(), 1u);
    }
    EXPECT_EQ(host::Properties(scan_).size(), 2u);
    EXPECT_EQ(CloseSlot(volume)(volume), RES_OK);
}

// The boundary is ten characters: "powershel" has nine and must not match, while "pOwErShElL" has
// exactly ten and does. Embedded and LeadingChar contain the word but do not start with it.
INSTANTIATE_TEST_SUITE_P(
    Apps, AmsiPrefixTest,
    ::testing::Values(PrefixCase{"Exact", u"powershell", true}, PrefixCase{"Mixed", u"PowerShell_C:\\ps.exe", true},
                      PrefixCase{"Upper", u"POWERSHELL.EXE", true}, PrefixCase{"Alternating", u"pOwErShElL", true},
                      PrefixCase{"Short", u"powershel", false}, PrefixCase{"Pwsh", u"pwsh", false},
                      PrefixCase{"Embedded", u"Windows PowerShell", false},
                      PrefixCase{"LeadingChar", u"xpowershell", false}, PrefixCase{"Empty", u"", false}),
    [](const ::testing::TestParamInfo<PrefixCase>& info) { return std::string(info.param.label); });

// A refused parse does not fail the open. The volume stays usable with its content file, but has
// no normalizer, no script record and zero statistics.
TEST_F(AmsiVolumeTest, ShortPowerShellContentHasNoScriptFile) {
    SetMode1();
    TestRequest req(u"powershell", u"s", Utf16(u"ab"));   // 4 bytes: the parse refuses it
    std::vector<uint16_t> fileName = Wide(kFileName);
    void* volume = nullptr;
    ASSERT_EQ(AmsiVolumeOpenEx(req.get(), fileName.data(), scan_, &volume), RES_OK);
    EXPECT_EQ(host::ViewVolume(volume)->files.size(), 1u);
    EXPECT_EQ(AsVolume(volume)->normalizer, nullptr);
    AmsiScriptRecord* record = reinterpret_cast<AmsiScriptRecord*>(0x1);
    EXPECT_EQ(AmsiVolumeGetScriptRecord(volume, &record), RES_OK);
    EXPECT_EQ(record, nullptr);
    host::FileHandle handle;
    host::InitFileHandle(&handle, volume);
    // These nine queries still answer RES_OK when there was no parse. The start value 77 shows
    // that the zero is written by the query.
    for (uint32_t q = 1300; q <= 1308; ++q) {
        uint32_t value = 77;
        EXPECT_EQ(AmsiHandleQueryInfo(&handle, q, &value), RES_OK);
        EXPECT_EQ(value, 0u) << q;
    }
    res r = RES_OK;
    // The bytes returned are ignored on purpose; the code in r shows that the script file cannot
    // be opened.
    ReadVolumeFile(volume, u"AMSI_FILE_PWS", &r);
    EXPECT_NE(r, RES_OK);
    EXPECT_EQ(CloseSlot(volume)(volume), RES_OK);
}

// Contents of 2^31 bytes or more are refused before anything is allocated or read; the content
// address is not mapped, so reading it would crash.
TEST_F(AmsiVolumeTest, HugeContentIsRefusedUntouched) {
    std::vector<uint16_t> fileName = Wide(kFileName);
    // 0x80000000 is the first refused size. 0x100000010 would shrink to 0x10 if cut to 32 bits,
    // and ~0 would read as -1 if taken as signed, so the check has to use the full unsigned 64-bit
    // value.
    for (uint64_t size : {0x80000000ull, 0xFFFFFFFFull, 0x100000010ull, ~0ull}) {
        TestRequest req(u"powershell", u"big", {});
        req.request.contentAddress = reinterpret_cast<const void*>(uintptr_t{0x10});
        req.request.contentSize = size;
        host::MemoryAccount before = host::Account();
        HostSpy spy;
        // A recognisable non-null value: a refused open that wrote anything here, even null, would
        // be noticed.
        void* volume = reinterpret_cast<void*>(0x5);
        EXPECT_EQ(AmsiVolumeOpenEx(req.get(), fileName.data(), scan_, &volume), RES_BAD_ARG) << size;
        EXPECT_EQ(AmsiVolumeOpen(req.get(), fileName.data(), &volume), RES_BAD_ARG) << size;
        EXPECT_EQ(volume, reinterpret_cast<void*>(0x5));
        // Covers both opens above, since the spy was created before them: the size is checked
        // before the first recorded host call.
        EXPECT_TRUE(spy.Calls().empty()) << size;
        EXPECT_EQ(host::Account().liveBlocks, before.liveBlocks);
        EXPECT_EQ(host::Account().livePools, before.livePools);
        EXPECT_FALSE(host::PropertySetOpen(scan_));
    }
}

// Both forms check the request first, so a null one causes no recorded host call and leaves the
// out location as it was.
TEST_F(AmsiVolumeTest, NullRequestIsRefused) {
    std::vector<uint16_t> fileName = Wide(kFileName);
    void* volume = reinterpret_cast<void*>(0x5);
    HostSpy spy;
    EXPECT_EQ(AmsiVolumeOpen(nullptr, fileName.data(), &volume), RES_BAD_ARG);
    EXPECT_EQ(AmsiVolumeOpenEx(nullptr, fileName.data(), scan_, &volume), RES_BAD_ARG);
    EXPECT_EQ(volume, reinterpret_cast<void*>(0x5));
    EXPECT_TRUE(spy.Calls().empty());
}

// Each step of the open fails in turn: the open returns that step's code, the out location is
// untouched, and the volume is released in the failure order (pool, property set, block) with
// neither FsVolumeClear nor a final host release.
struct FailCase {
    const char* label;
    const char* service;
    // Which call of that service fails, counted from 1. For MemAlloc, 1 is the volume block, 2 the
    // buffer for the content name and 3 the buffer for the application name.
    int nth;
    // Injected codes of most services must come back unchanged, while failed allocations, length
    // queries and conversions are reported with fixed codes of the open.
    res code;
    // The releases expected, in order; the list is empty when the block itself could not be
    // allocated.
    Names releases;
};

// Applies to each listed failure once the pool exists. It is not the order of a normal close,
// which closes the property set before it destroys the pool.
const Names kAfterPool = {"PoolDestroy", "PropClose", "MemFree(volume)"};

class AmsiOpenFailureTest : public AmsiVolumeTest, public ::testing::WithParamInterface<FailCase> {};

TEST_P(AmsiOpenFailureTest, ReleasesInFailureOrder) {
    const FailCase& c = GetParam();
    SetMode1();
    // An application without the PowerShell prefix keeps the normalizer out, so the calls counted
    // by FailCase are those of the plain steps.
    TestRequest req(u"cscript", u"name", Bytes("content bytes"));
    std::vector<uint16_t> fileName = Wide(kFileName);
    void* volume = reinterpret_cast<void*>(0x5);
    HostSpy spy;
    spy.Fail(c.service, c.nth);
    EXPECT_EQ(AmsiVolumeOpenEx(req.get(), fileName.data(), scan_, &volume), c.code);
    EXPECT_EQ(volume, reinterpret_cast<void*>(0x5));
    // A failed open returns no volume, so the address of the released block has to come from the
    // spy.
    const void* block = spy.volume;
    EXPECT_EQ(spy.Releases(block, nullptr, spy.pool), c.releases);
    // Failures before the scan object is stored make no PropClose call, so there is no argument to
    // compare.
    if (std::count(c.releases.begin(), c.releases.end(), "PropClose") != 0) {
        EXPECT_EQ(spy.Last("PropClose"), scan_);
    }
    EXPECT_FALSE(host::PropertySetOpen(scan_));
}

// The rows follow the order of the steps in the open. WideToMulti runs twice for each name, first
// to ask for the size and then to convert, so the conversions are calls 2 and 4. Calls 1 and 3 are
// not listed because a failed size query leads to the raw UTF-16 form, not to a failed open.
// PropOpen shows that PropClose follows even when opening the property set failed.
INSTANTIATE_TEST_SUITE_P(
    Steps, AmsiOpenFailureTest,
    ::testing::Values(
        FailCase{"VolumeAlloc", "MemAlloc", 1, RES_NO_MEMORY, {}},
        FailCase{"VolumeInit", "FsVolumeInit", 1, HostSpy::kInjected, {"MemFree(volume)"}},
        FailCase{"SetName", "FsVolumeSetName", 1, HostSpy::kInjected, {"MemFree(volume)"}},
        // The scan object is stored before the pool exists: its property set is closed anyway.
        FailCase{"PoolCreate", "PoolCreate", 1, HostSpy::kInjected, {"PropClose", "MemFree(volume)"}},
        FailCase{"Descriptor", "VolumePoolAlloc", 1, RES_NO_MEMORY, kAfterPool},
        FailCase{"ContentCopy", "VolumePoolAlloc", 2, RES_NO_MEMORY, kAfterPool},
        FailCase{"AddFile", "FsVolumeAddFile", 1, HostSpy::kInjected, kAfterPool},
        FailCase{"PropOpen", "PropOpen", 1, HostSpy::kInjected, kAfterPool},
        FailCase{"ContentNameLength", "WideStrLen", 1, RES_BAD_STRING, kAfterPool},
        FailCase{"ContentNameBuffer", "MemAlloc", 2, RES_NO_MEMORY, kAfterPool},
        FailCase{"ContentNameConvert", "WideToMulti", 2, RES_CONVERT_FAILED, kAfterPool},
        FailCase{"ContentNameSet", "PropSet", 1, HostSpy::kInjected, kAfterPool},
        FailCase{"AppNameLength", "WideStrLen", 2, RES_BAD_STRING, kAfterPool},
        FailCase{"AppNameBuffer", "MemAlloc", 3, RES_NO_MEMORY, kAfterPool},
        FailCase{"AppNameConvert", "WideToMulti", 4, RES_CONVERT_FAILED, kAfterPool},
        FailCase{"AppNameSet", "PropSet", 2, HostSpy::kInjected, kAfterPool}),
    [](const ::testing::TestParamInfo<FailCase>& info) { return std::string(info.param.label); });

// Reaches RES_BAD_STRING through a null name instead of an injected failure. The first pass spoils
// the content name and the second the application name, by which time the content name has already
// been handled.
TEST_F(AmsiVolumeTest, NamesTheHostCannotMeasureFailTheOpen) {
    std::vector<uint16_t> fileName = Wide(kFileName);
    for (int which = 0; which < 2; ++which) {
        TestRequest req(u"app", u"name", Bytes("x"));
        if (which == 0) {
            req.request.contentName = nullptr;   // WideStrLen answers -1
        } else {
            req.request.appName = nullptr;
        }
        void* volume = nullptr;
        EXPECT_EQ(AmsiVolumeOpenEx(req.get(), fileName.data(), scan_, &volume), RES_BAD_STRING);
        EXPECT_EQ(volume, nullptr);
        EXPECT_FALSE(host::PropertySetOpen(scan_));
    }
}

// The plain form has no pool and no property set to undo, so a failure after the allocation leaves
// just the block to release.
TEST_F(AmsiVolumeTest, PlainOpenFailureFreesOnlyTheBlock) {
    TestRequest req(u"app", u"name", Bytes("x"));
    std::vector<uint16_t> empty = Wide(u"");   // the host refuses an empty file name
    void* volume = reinterpret_cast<void*>(0x5);
    HostSpy spy;
    // Only compared with RES_OK, because the code is the host's own answer to the empty name.
    EXPECT_NE(AmsiVolumeOpen(req.get(), empty.data(), &volume), RES_OK);
    EXPECT_EQ(volume, reinterpret_cast<void*>(0x5));
    EXPECT_EQ(spy.Releases(spy.volume, nullptr, spy.pool), Names{"MemFree(volume)"});
}

// Every allocation of the open and the close fails in turn: each open either fails with
// RES_NO_MEMORY or (when only the normalizer was hit) succeeds, and nothing stays alive.
struct SweepCase {
    const char* label;
    bool ex;
    bool mode1;
    std::u16string app;
};

class AmsiFaultSweepTest : public AmsiVolumeTest, public ::testing::WithParamInterface<SweepCase> {};

// Pass k lets the k-th allocation fail and then compares the live counts with those taken before
// the sweep. The sweep ends at the first pass in which no allocation failed: with five
// allocations, passes 1 to 5 fail one each and pass 6 runs undisturbed.
TEST_P(AmsiFaultSweepTest, EveryAllocationFailureLeavesNothingAlive) {
    const SweepCase& c = GetParam();
    if (c.mode1) SetMode1();
    TestRequest req(c.app, u"script.ps1", PowerShellScript());
    std::vector<uint16_t> fileName = Wide(kFileName);
    // A plain comparison is enough here because the cases use exactly this spelling or another
    // application.
    bool powerShell = c.app == u"powershell";
    host::MemoryAccount before = host::Account();
    uint64_t k = 1;
    for (; k < 100000; ++k) {
        host::FailNthAllocation(host::FAULT_ALL_ALLOCATIONS, k);
        void* volume = nullptr;
        res r = c.ex ? AmsiVolumeOpenEx(req.get(), fileName.data(), scan_, &volume)
                     : AmsiVolumeOpen(req.get(), fileName.data(), &volume);
        if (r == RES_OK) {
            EXPECT_EQ(CloseSlot(volume)(volume), RES_OK);
        }
        // Read before the injection is switched off, so that the answer still describes this pass,
        // including the close.
        bool happened = host::InjectedFailureHappened();
        host::FailNthAllocation(0, 0);
        if (happened && r != RES_OK) {
            EXPECT_EQ(r, RES_NO_MEMORY) << "allocation " << k;
        } else if (happened) {
            // Only a PowerShell request has a part that may fail without failing the open; for
            // other applications a swallowed failure is an error.
            EXPECT_TRUE(powerShell) << "allocation " << k << " failed but the open succeeded";
        } else {
            EXPECT_EQ(r, RES_OK);
        }
        host::MemoryAccount after = host::Account();
        EXPECT_EQ(after.liveBlocks, before.liveBlocks) << "allocation " << k;
        EXPECT_EQ(after.livePools, before.livePools) << "allocation " << k;
        EXPECT_EQ(after.liveLists, before.liveLists) << "allocation " << k;
        EXPECT_EQ(after.liveObjects, before.liveObjects) << "allocation " << k;
        EXPECT_FALSE(host::PropertySetOpen(scan_)) << "allocation " << k;
        // Stopping at the first failed check also keeps one leak from being reported again in each
        // later pass.
        if (!happened || ::testing::Test::HasFailure()) break;
    }
    // Guards against an empty sweep: k stays 1 if the first pass already ran without an injected
    // failure.
    EXPECT_GT(k, 1u);
}

INSTANTIATE_TEST_SUITE_P(Forms, AmsiFaultSweepTest,
                         ::testing::Values(SweepCase{"Plain", false, false, u"powershell"},
                                           SweepCase{"ExMode1", true, true, u"cscript"},
                                           SweepCase{"ExMode0", true, false, u"cscript"},
                                           SweepCase{"ExMode1PowerShell", true, true, u"powershell"},
                                           SweepCase{"ExMode0PowerShell", true, false, u"powershell"}),
                         [](const ::testing::TestParamInfo<SweepCase>& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace amsitest
