// A request whose content lies on memory that faults: AmsiVolumeOpenEx copies the content with
// the fault-reporting copy and fails with RES_READ_FAULT, releasing what it made; the plain form
// never reads the content, and reading its file answers the buffer file's fault code.
#include "tests/amsi/amsi_fixture.h"
#include "tests/memfs/pages.h"

namespace amsitest {
namespace {

using memfstest::TwoPages;

enum Content { READABLE, READ_ONLY, NO_ACCESS, ACROSS_INTO_NO_ACCESS, UNMAPPED };

struct ContentCase {
    const char* label;
    bool ex;          // AmsiVolumeOpenEx, else AmsiVolumeOpen
    bool mode1;
    Content content;
    res open;         // the open's code
    res read;         // reading the content file of an opened volume
};

class AmsiContentFaultTest : public AmsiVolumeTest, public ::testing::WithParamInterface<ContentCase> {};

TEST_P(AmsiContentFaultTest, OpenAnswersTheFaultCode) {
    const ContentCase& c = GetParam();
    if (c.mode1) SetMode1();
    host::SetConfig(AMSI_CONFIG_GROUP, 3, 1);   // the deep path too, where the open gets that far
    TwoPages pages;
    ASSERT_NE(pages.Base(), nullptr);
    const std::vector<uint8_t> script = PowerShellScript();
    ASSERT_LT(script.size(), pages.PageSize());
    uint8_t* second = pages.Base() + pages.PageSize();
    uint8_t* content = c.content == ACROSS_INTO_NO_ACCESS ? second - 16 : second;
    if (c.content == READABLE || c.content == READ_ONLY) std::memcpy(content, script.data(), script.size());
    switch (c.content) {
        case READABLE: break;
        case READ_ONLY: ASSERT_TRUE(pages.ProtectSecond(TwoPages::READ_ONLY)); break;
        case NO_ACCESS:
        case ACROSS_INTO_NO_ACCESS: ASSERT_TRUE(pages.ProtectSecond(TwoPages::NO_ACCESS)); break;
        case UNMAPPED: ASSERT_TRUE(pages.Release()); break;
    }
    TestRequest req(u"powershell", u"run.ps1", {});
    req.request.contentAddress = content;
    req.request.contentSize = script.size();
    std::vector<uint16_t> fileName = Wide(u"run.ps1");
    void* volume = reinterpret_cast<void*>(0x7);
    res r = c.ex ? AmsiVolumeOpenEx(req.get(), fileName.data(), scan_, &volume)
                 : AmsiVolumeOpen(req.get(), fileName.data(), &volume);
    ASSERT_EQ(r, c.open);
    if (r != RES_OK) {
        EXPECT_EQ(volume, reinterpret_cast<void*>(0x7)) << "the out location is not written";
        EXPECT_FALSE(host::PropertySetOpen(scan_)) << "the property set is closed again";
        return;   // the fixture checks that nothing of the open is left alive
    }
    // The content file through the volume's openFile: a buffer file over the volume's copy (mode 1) or
    // over the request's own memory (mode 0).
    void* file = nullptr;
    ASSERT_EQ(OpenFileSlot(volume)(volume, fileName.data(), 0, &file), RES_OK);
    std::vector<uint8_t> bytes(script.size(), 0);
    uint32_t count = 0;
    const res read = BufferFileRead(file, bytes.data(), static_cast<uint32_t>(bytes.size()), &count);
    EXPECT_EQ(BufferFileClose(file), RES_OK);
    if (read == RES_OK) EXPECT_EQ(bytes, script);
    EXPECT_EQ(read, c.read);
    if (c.ex) {
        // The normalizers read the volume's copy: the script's own text.
        const host::VolumeView* view = host::ViewVolume(volume);
        EXPECT_EQ(view->files.size(), 3u);
        EXPECT_NE(AsVolume(volume)->scriptRecord, nullptr);
    }
    EXPECT_EQ(CloseSlot(volume)(volume), RES_OK);
}

INSTANTIATE_TEST_SUITE_P(
    Contents, AmsiContentFaultTest,
    ::testing::Values(ContentCase{"ExReadable", true, true, READABLE, RES_OK, RES_OK},
                      ContentCase{"ExReadOnly", true, true, READ_ONLY, RES_OK, RES_OK},
                      ContentCase{"ExReadOnlyModeZero", true, false, READ_ONLY, RES_OK, RES_OK},
                      ContentCase{"ExNoAccess", true, true, NO_ACCESS, RES_READ_FAULT, RES_OK},
                      ContentCase{"ExNoAccessModeZero", true, false, NO_ACCESS, RES_READ_FAULT, RES_OK},
                      ContentCase{"ExAcrossIntoNoAccess", true, true, ACROSS_INTO_NO_ACCESS, RES_READ_FAULT, RES_OK},
                      ContentCase{"ExUnmapped", true, true, UNMAPPED, RES_READ_FAULT, RES_OK},
                      // The plain form holds the content by address only: the open succeeds,
                      // and the file over it answers the fault.
                      ContentCase{"PlainNoAccess", false, false, NO_ACCESS, RES_OK, RES_READ_FAULT},
                      ContentCase{"PlainUnmapped", false, false, UNMAPPED, RES_OK, RES_READ_FAULT}),
    [](const ::testing::TestParamInfo<ContentCase>& info) { return std::string(info.param.label); });

// The failed copy releases in the order of every failed open: pool, then property set, then the
// volume; the normalizers never see the content.
TEST_F(AmsiVolumeTest, FailedContentCopyReleasesInFailureOrder) {
    SetMode1();
    TwoPages pages;
    ASSERT_NE(pages.Base(), nullptr);
    ASSERT_TRUE(pages.ProtectSecond(TwoPages::NO_ACCESS));
    TestRequest req(u"powershell", u"run.ps1", {});
    req.request.contentAddress = pages.Base() + pages.PageSize();
    req.request.contentSize = 100;
    std::vector<uint16_t> fileName = Wide(u"run.ps1");
    void* volume = nullptr;
    HostSpy spy;
    ASSERT_EQ(AmsiVolumeOpenEx(req.get(), fileName.data(), scan_, &volume), RES_READ_FAULT);
    EXPECT_EQ(spy.Count("FsVolumeAddFile"), 0u);
    EXPECT_EQ(spy.Count("PropOpen"), 0u);
    EXPECT_EQ(spy.Releases(spy.volume, nullptr, spy.pool),
              (std::vector<std::string>{"PoolDestroy", "PropClose", "MemFree(volume)"}));
}

}  // namespace
}  // namespace amsitest
