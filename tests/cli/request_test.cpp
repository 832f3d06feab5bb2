// One request of the command line through the built module: the files asked for are read back
// (the content, the normalized and the deep text), the others are left empty, and whether the
// normalized and the deep file were made is told either way, whether the volume looks files up
// by name or not.
#include <gtest/gtest.h>

#include <string>

#include "host/host.h"
#include "tests/support/loaded_module.h"
#include "tools/request.h"

namespace amsiscan {
namespace {

class RequestTest : public LoadedModuleTest<> {
protected:
    void TearDown() override {
        LoadedModuleTest::TearDown();
        host::ClearConfig();
    }
    RequestResult Run(uint32_t reads) {
        const std::u16string app = u"PowerShell_C:\\Windows\\System32\\WindowsPowerShell\\v1.0\\powershell.exe_10.0";
        const std::u16string name = u"x.ps1";
        const std::u16string script = u"$a = 'Invo' + 'ke-Ex' + 'pression'\r\n& $a 'Write-Host hi'\r\n";
        return RunRequest(*module_, app, name, name, script, reads);
    }
};

TEST_F(RequestTest, ReadsBackOnlyTheFilesAskedForAndTellsWhichWereMade) {
    for (uint32_t byName : {1u, 0u}) {
        host::SetConfig(39, 2, byName);
        host::SetConfig(39, 3, 1);
        const RequestResult all = Run(READ_ALL);
        ASSERT_EQ(all.openCode, RES_OK);
        ASSERT_TRUE(all.normalized);
        ASSERT_TRUE(all.deep);
        ASSERT_FALSE(all.content.empty());
        ASSERT_FALSE(all.normalizedText.empty());
        ASSERT_FALSE(all.deepText.empty());
        const struct {
            uint32_t reads;
            const char* label;
        } cases[] = {
            {READ_CONTENT, "content"},
            {READ_NORMALIZED, "normalized"},
            {READ_DEEP, "deep"},
            {READ_NORMALIZED | READ_DEEP, "both texts"},
            {0, "nothing"},
        };
        for (const auto& c : cases) {
            const std::string label = std::string(c.label) + (byName ? " (by name)" : " (not by name)");
            const RequestResult r = Run(c.reads);
            ASSERT_EQ(r.openCode, RES_OK) << label;
            EXPECT_TRUE(r.normalized) << label;
            EXPECT_TRUE(r.deep) << label;
            EXPECT_EQ(r.content, (c.reads & READ_CONTENT) ? all.content : std::vector<uint8_t>()) << label;
            EXPECT_EQ(r.normalizedText, (c.reads & READ_NORMALIZED) ? all.normalizedText : std::string()) << label;
            EXPECT_EQ(r.deepText, (c.reads & READ_DEEP) ? all.deepText : std::string()) << label;
            EXPECT_EQ(r.stats, all.stats) << label;
            EXPECT_EQ(r.deepStats, all.deepStats) << label;
        }
    }
}

// Without deep normalization there is no deep file to tell of, asked for or not.
TEST_F(RequestTest, NoDeepFileIsToldWhenNoneWasMade) {
    host::SetConfig(39, 2, 1);
    host::SetConfig(39, 3, 0);
    for (uint32_t reads : {uint32_t{READ_ALL}, uint32_t{READ_NORMALIZED}}) {
        const RequestResult r = Run(reads);
        ASSERT_EQ(r.openCode, RES_OK);
        EXPECT_TRUE(r.normalized);
        EXPECT_FALSE(r.normalizedText.empty());
        EXPECT_FALSE(r.deep);
        EXPECT_TRUE(r.deepText.empty());
    }
}

// Why a script has no normalized file is told the same with deep normalization on (from the
// volume's "AMSI_PWS_RESULT") and off (the normalizer asked again): the code of the refusal, and
// RES_FAIL for a script whose normalized text is empty.
TEST_F(RequestTest, TellsWhyTheScriptWasRefusedWithDeepNormalizationOnAndOff) {
    const std::u16string app = u"powershell";
    const std::u16string name = u"x.ps1";
    const struct {
        std::u16string script;
        res code;
    } cases[] = {
        {u"ab", RES_INPUT_TOO_SHORT},
        {u"'abc", RES_FAIL},
        {u"if ($a) { b", RES_UNEXPECTED_END},
        {u"$a = '" + std::u16string(2000, u'x') + u"' + 'y'\r\n", RES_TOO_LONG},
        {u"\r\n\r\n\r\n", RES_FAIL},
    };
    host::SetConfig(39, 2, 1);
    for (const auto& c : cases) {
        for (uint32_t deep : {1u, 0u}) {
            host::SetConfig(39, 3, deep);
            const RequestResult r = RunRequest(*module_, app, name, name, c.script, READ_ALL);
            const std::string label = ResultName(c.code) + (deep ? " (deep on)" : " (deep off)");
            ASSERT_EQ(r.openCode, RES_OK) << label;
            EXPECT_FALSE(r.normalized) << label;
            EXPECT_TRUE(r.normalizerRan) << label;
            EXPECT_EQ(ResultName(r.normalizerCode), ResultName(c.code)) << label;
            EXPECT_EQ(r.properties.count("AMSI_PWS_RESULT"), deep) << label;
        }
    }
}

}  // namespace
}  // namespace amsiscan
