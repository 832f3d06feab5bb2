// The volume's own file names stay its own: a caller's file name equal to "AMSI_FILE_PWS" or
// "AMSI_FILE_PWS_DEEP" (ignoring case) names the content file with ".content" added, so that a
// lookup by name always reaches the module's files; every other name is used as given.
#include "normalizer/deep.h"
#include "tests/amsi/amsi_fixture.h"

namespace amsitest {
namespace {

struct NameCase {
    const char* label;
    std::u16string given;
    std::u16string added;   // the content file's name in the volume
};

class AmsiOwnNameTest : public AmsiVolumeTest, public ::testing::WithParamInterface<NameCase> {
protected:
    void* OpenEx(TestRequest& req) {
        std::vector<uint16_t> name = Wide(GetParam().given);
        void* volume = nullptr;
        EXPECT_EQ(AmsiVolumeOpenEx(req.get(), name.data(), scan_, &volume), RES_OK);
        return volume;
    }
    void Close(void* volume) { EXPECT_EQ(CloseSlot(volume)(volume), RES_OK); }
};

// Looked up by name (mode 1) with deep normalization on, each of the three files reads back what
// it holds, whatever the caller called its content.
TEST_P(AmsiOwnNameTest, LookupsByNameReachTheModulesFiles) {
    SKIP_WITHOUT_NORMALIZER();
    const NameCase& c = GetParam();
    SetMode1();
    host::SetConfig(AMSI_CONFIG_GROUP, 3, 1);
    TestRequest req(u"powershell", u"run.ps1", PowerShellScript());
    void* volume = OpenEx(req);
    ASSERT_NE(volume, nullptr);
    const host::VolumeView* view = host::ViewVolume(volume);
    ASSERT_EQ(view->files.size(), 3u);
    EXPECT_EQ(view->files[0].name, c.added);
    EXPECT_EQ(view->files[1].name, u"AMSI_FILE_PWS");
    EXPECT_EQ(view->files[2].name, u"AMSI_FILE_PWS_DEEP");

    EXPECT_EQ(ReadVolumeFile(volume, c.added), req.content);
    const AmsiScriptRecord* record = AsVolume(volume)->scriptRecord;
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(ReadVolumeFile(volume, u"AMSI_FILE_PWS"),
              std::vector<uint8_t>(record->text, record->text + record->textLength));
    char* deep = nullptr;
    uint32_t deepLength = 0;
    DeepStats stats{};
    ASSERT_EQ(DeepNormalize(req.content.data(), static_cast<uint32_t>(req.content.size()), &deep, &deepLength, &stats),
              RES_OK);
    EXPECT_EQ(ReadVolumeFile(volume, u"AMSI_FILE_PWS_DEEP"), std::vector<uint8_t>(deep, deep + deepLength));
    MemFree(deep);
    // The names the caller gave are properties, untouched.
    EXPECT_EQ(host::Properties(scan_)["AMSI_CONTENT_NAME"], Bytes("run.ps1"));
    Close(volume);
}

// Without a lookup (mode 0) and for other applications the name is the same, and every name
// still opens the request's content.
TEST_P(AmsiOwnNameTest, ModeZeroAndOtherApplicationsNameTheContentAlike) {
    const NameCase& c = GetParam();
    for (const std::u16string& app : {std::u16string(u"powershell"), std::u16string(u"cscript.exe")}) {
        TestRequest req(app, u"run.ps1", PowerShellScript());
        void* volume = OpenEx(req);
        ASSERT_NE(volume, nullptr);
        EXPECT_EQ(host::ViewVolume(volume)->files[0].name, c.added);
        EXPECT_EQ(ReadVolumeFile(volume, c.given), req.content);
        Close(volume);
        host::ForgetProperties(scan_);
    }
}

// The plain form adds no file of its own: the caller's name stays as given.
TEST_P(AmsiOwnNameTest, PlainFormKeepsTheName) {
    TestRequest req(u"powershell", u"run.ps1", PowerShellScript());
    std::vector<uint16_t> name = Wide(GetParam().given);
    void* volume = nullptr;
    ASSERT_EQ(AmsiVolumeOpen(req.get(), name.data(), &volume), RES_OK);
    EXPECT_EQ(host::ViewVolume(volume)->files[0].name, GetParam().given);
    Close(volume);
}

INSTANTIATE_TEST_SUITE_P(
    Names, AmsiOwnNameTest,
    ::testing::Values(NameCase{"Script", u"AMSI_FILE_PWS", u"AMSI_FILE_PWS.content"},
                      NameCase{"ScriptLowerCase", u"amsi_file_pws", u"amsi_file_pws.content"},
                      NameCase{"Deep", u"AMSI_FILE_PWS_DEEP", u"AMSI_FILE_PWS_DEEP.content"},
                      NameCase{"DeepMixedCase", u"Amsi_File_Pws_dEEP", u"Amsi_File_Pws_dEEP.content"},
                      NameCase{"DotlessI", u"AMS\u0131_F\u0131LE_PWS", u"AMS\u0131_F\u0131LE_PWS.content"},
                      NameCase{"LongS", u"AM\u017FI_FILE_PW\u017F_DEEP", u"AM\u017FI_FILE_PW\u017F_DEEP.content"},
                      NameCase{"BeginsWithScript", u"AMSI_FILE_PWS.ps1", u"AMSI_FILE_PWS.ps1"},
                      NameCase{"BeginsWithDeep", u"amsi_file_pws_deeper", u"amsi_file_pws_deeper"},
                      NameCase{"PrefixOfScript", u"AMSI_FILE_PW", u"AMSI_FILE_PW"},
                      NameCase{"Between", u"AMSI_FILE_PWS_", u"AMSI_FILE_PWS_"},
                      NameCase{"AlreadyRenamed", u"AMSI_FILE_PWS.content", u"AMSI_FILE_PWS.content"},
                      NameCase{"Other", u"run.ps1", u"run.ps1"}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.label); });

// The renamed copy is the volume's own allocation: when it cannot be made the open fails like
// any other allocation of the open, and releases what it made.
TEST_F(AmsiVolumeTest, RenamingWithoutMemoryFailsTheOpen) {
    SetMode1();
    TestRequest req(u"cscript.exe", u"run.ps1", Bytes("some content"));
    std::vector<uint16_t> name = Wide(u"AMSI_FILE_PWS");
    void* volume = reinterpret_cast<void*>(0x7);
    {
        HostSpy spy;
        spy.Fail("VolumePoolAlloc", 3);   // descriptor, content copy, then the name
        EXPECT_EQ(AmsiVolumeOpenEx(req.get(), name.data(), scan_, &volume), RES_NO_MEMORY);
        EXPECT_EQ(spy.Count("FsVolumeAddFile"), 0u);
    }
    EXPECT_EQ(volume, reinterpret_cast<void*>(0x7));
    EXPECT_FALSE(host::PropertySetOpen(scan_));
}

}  // namespace
}  // namespace amsitest
