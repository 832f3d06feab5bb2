// Operations that need zlib or PCRE2 follow the build: evaluated where the library is linked
// (AMSIMOD_HAVE_ZLIB / AMSIMOD_HAVE_PCRE2), left as written where it is not (the Windows build).
#include <string>

#include "normalizer/deep_codec.h"
#include "tests/deep/deep_fixture.h"

namespace {

struct Case {
    const char* script;
    const char* evaluated;   // the deep text where the library is present
    const char* kept;        // found in the deep text where it is not
};

class BuildFeaturesTest : public deeptest::DeepFixture {
protected:
    void Check(const Case* cases, size_t count, bool present) {
        for (size_t i = 0; i < count; i++) {
            std::string out;
            DeepStats stats{};
            ASSERT_EQ(Deep(cases[i].script, &out, &stats), RES_OK) << cases[i].script;
            if (present) {
                EXPECT_EQ(out, cases[i].evaluated) << cases[i].script;
                EXPECT_GE(stats.evaluated + stats.payloads, 1u) << cases[i].script;
            } else {
                EXPECT_NE(out.find(cases[i].kept), std::string::npos) << out;
                EXPECT_EQ(stats.evaluated, 0u) << cases[i].script;
                EXPECT_EQ(stats.payloads, 0u) << cases[i].script;
            }
        }
    }
};

TEST_F(BuildFeaturesTest, CompressionFollowsTheBuild) {
    const Case cases[] = {
        {"$x = [IO.StreamReader]::new([IO.Compression.DeflateStream]::new([IO.MemoryStream]::new("
         "[Convert]::FromBase64String('Ky/KLEnVzcgvLlFISU3LSSxJTQEA')), 0)).ReadToEnd()\n",
         "$x = write-host deflated \n", "Ky/KLEnVzcgvLlFISU3LSSxJTQEA"},
        {"iex ([IO.StreamReader]::new([IO.Compression.GzipStream]::new([IO.MemoryStream]::new([Convert]::"
         "FromBase64String('H4sIAAAAAAACAysvyixJ1c3ILy5RSK/KLChITQEAD/TH0hIAAAA=')), 0)).ReadToEnd())\n",
         "iex {\n    write-host gzipped \n}\n\n", "H4sIAAAAAAACAysvyixJ1c3ILy5RSK"},
    };
    Check(cases, std::size(cases), AMSIMOD_HAVE_ZLIB != 0);
    // Base64 alone needs neither library.
    std::string out;
    ASSERT_EQ(Deep("$x = [Text.Encoding]::UTF8.GetString([Convert]::FromBase64String('aWV4'))\n", &out), RES_OK);
    EXPECT_EQ(out, "$x = iex \n");
}

TEST_F(BuildFeaturesTest, RegexOperatorsFollowTheBuild) {
    const Case cases[] = {
        {"$x = 'iQex' -replace 'q',''\n", "$x = iex \n", "-replace 'q'"},
        {"$x = 'iQEx' -creplace 'E','e' -creplace 'Q',''\n", "$x = iex \n", "-creplace 'E'"},
        {"$x = ('i1e2x' -split '\\d') -join ''\n", "$x = iex \n", "-split '\\d'"},
    };
    Check(cases, std::size(cases), AMSIMOD_HAVE_PCRE2 != 0);
    // The string methods need no library.
    std::string out;
    ASSERT_EQ(Deep("$x = 'iQex'.Replace('Q','')\n", &out), RES_OK);
    EXPECT_EQ(out, "$x = iex \n");
}

}  // namespace
