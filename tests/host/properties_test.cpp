// Property sets of scan objects and the host's configuration values.
#include <cstdlib>
#include <cstring>

#include "host/services.h"
#include "tests/support/bound_module.h"
#include "tests/support/process.h"

namespace {

namespace svc = host::svc;

// Drives two pieces of host state through the svc calls and checks them through the host's own
// inspection functions. A property set belongs to the address of a scan object: it is opened,
// filled and closed, and its values stay readable after the close until the object is forgotten or
// opened again. Configuration values are kept by the host under a pair of numbers, so the tests on
// them start and end with a clear. Parsing one setting and loading a list from the environment
// both end in that same store, which ConfigQuery reads.
std::vector<uint8_t> Bytes(const char* text) { return std::vector<uint8_t>(text, text + std::strlen(text)); }

class PropertiesTest : public BoundModuleTest {
protected:
    void TearDown() override {
        // The set is keyed by the address of object_, and a later fixture may be placed at the
        // same address, so it is dropped while this one still exists.
        host::ForgetProperties(&object_);
        BoundModuleTest::TearDown();
    }
    int object_ = 0;
};

TEST_F(PropertiesTest, SetValuesAreCopiedAndReadBackAfterClose) {
    EXPECT_EQ(svc::PropSet(&object_, "A", "x", 1), RES_BAD_OBJECT) << "before PropOpen";
    ASSERT_EQ(svc::PropOpen(&object_, 0x09000017), RES_OK);
    EXPECT_TRUE(host::PropertySetOpen(&object_));
    // An open set counts as one live object. The close gives that count back although the values
    // remain readable.
    EXPECT_EQ(host::Account().liveObjects, before_.liveObjects + 1);

    char value[] = "name.ps1";
    ASSERT_EQ(svc::PropSet(&object_, "AMSI_CONTENT_NAME", value, 8), RES_OK);
    value[0] = 'X';   // the host keeps its own copy
    // Lengths are in bytes and leave the terminator out: two units of two bytes make 4, read back
    // below as p, 0, s, 0.
    const uint16_t wide[] = {'p', 's', 0};
    ASSERT_EQ(svc::PropSet(&object_, "AMSI_APP_NAME", wide, 4), RES_OK);
    // Null is accepted as a value only with length 0; with length 1 it is refused below and adds
    // no entry.
    ASSERT_EQ(svc::PropSet(&object_, "EMPTY", nullptr, 0), RES_OK);
    EXPECT_EQ(svc::PropSet(&object_, nullptr, "x", 1), RES_BAD_ARG);
    EXPECT_EQ(svc::PropSet(&object_, "B", nullptr, 1), RES_BAD_ARG);

    ASSERT_EQ(svc::PropClose(&object_), RES_OK);
    EXPECT_FALSE(host::PropertySetOpen(&object_));
    EXPECT_EQ(host::Account().liveObjects, before_.liveObjects);
    EXPECT_EQ(svc::PropClose(&object_), RES_BAD_OBJECT) << "already closed";

    host::PropertyValues values = host::Properties(&object_);
    // The size is checked before the lookups because operator[] on a map would add a missing key.
    EXPECT_EQ(values.size(), 3u);
    EXPECT_EQ(values["AMSI_CONTENT_NAME"], Bytes("name.ps1"));
    EXPECT_EQ(values["AMSI_APP_NAME"], (std::vector<uint8_t>{'p', 0, 's', 0}));
    EXPECT_TRUE(values["EMPTY"].empty());
    EXPECT_EQ(svc::PropSet(&object_, "A", "x", 1), RES_BAD_OBJECT) << "after PropClose";
}

TEST_F(PropertiesTest, ReopeningStartsAfreshAndForgetDropsTheSet) {
    ASSERT_EQ(svc::PropOpen(&object_, 0x09000017), RES_OK);
    ASSERT_EQ(svc::PropSet(&object_, "OLD", "1", 1), RES_OK);
    EXPECT_EQ(svc::PropOpen(&object_, 0x09000017), RES_OK) << "opening an open set changes nothing";
    EXPECT_EQ(host::Properties(&object_).count("OLD"), 1u);
    ASSERT_EQ(svc::PropClose(&object_), RES_OK);

    // The close in between makes the difference: opening an open set kept OLD, while opening a
    // closed one discards it.
    ASSERT_EQ(svc::PropOpen(&object_, 0x09000017), RES_OK);
    ASSERT_EQ(svc::PropSet(&object_, "NEW", "2", 1), RES_OK);
    host::PropertyValues values = host::Properties(&object_);
    EXPECT_EQ(values.count("OLD"), 0u);
    EXPECT_EQ(values.count("NEW"), 1u);

    // Forgetting an open set also ends it.
    host::ForgetProperties(&object_);
    EXPECT_FALSE(host::PropertySetOpen(&object_));
    EXPECT_TRUE(host::Properties(&object_).empty());
    EXPECT_EQ(svc::PropOpen(nullptr, 0x09000017), RES_BAD_ARG);
}

class ConfigTest : public ::testing::Test {
protected:
    void SetUp() override { host::ClearConfig(); }
    void TearDown() override {
        host::ClearConfig();
        // The variable belongs to the process and would otherwise reach later tests that load the
        // configuration.
        testproc::UnsetEnv("AMSISCAN_CONFIG");
    }
};

TEST_F(ConfigTest, QueryAnswersSetValuesAndZeroOtherwise) {
    // An unset pair answers 0, so a caller cannot tell it from a pair set to 0.
    EXPECT_EQ(svc::ConfigQuery(39, 2), 0u);
    host::SetConfig(39, 2, 1);
    host::SetConfig(39, 3, 7);
    EXPECT_EQ(svc::ConfigQuery(39, 2), 1u);
    EXPECT_EQ(svc::ConfigQuery(39, 3), 7u);
    // The order of the two numbers matters: 39, 2 and 2, 39 are different keys.
    EXPECT_EQ(svc::ConfigQuery(2, 39), 0u);
    host::ClearConfig();
    EXPECT_EQ(svc::ConfigQuery(39, 2), 0u);
}

TEST_F(ConfigTest, ParseSetting) {
    // A setting is two decimal numbers joined by a dot, then an equals sign and a value that fits
    // 32 bits: 4294967295 is accepted and 4294967296 is refused. Signs, spaces and trailing
    // characters are refused too.
    struct Case {
        const char* text;
        bool ok;
    } cases[] = {{"39.2=1", true},       {"0.0=0", true},        {"1.2=4294967295", true}, {"1.2=4294967296", false},
                 {"39.2", false},        {"39=1", false},        {"39.2=", false},         {".2=1", false},
                 {"39.=1", false},       {"a.2=1", false},       {"39.2=1x", false},       {"39 .2=1", false},
                 {"-1.2=3", false},      {"39.2=1=2", false},    {"39=2.1", false},        {"", false}};
    for (const Case& c : cases) {
        host::ClearConfig();
        EXPECT_EQ(host::ParseConfigSetting(c.text), c.ok) << '"' << c.text << '"';
    }
    host::ClearConfig();
    ASSERT_TRUE(host::ParseConfigSetting("39.2=5"));
    EXPECT_EQ(svc::ConfigQuery(39, 2), 5u);
    EXPECT_FALSE(host::ParseConfigSetting("39.2=bad"));
    EXPECT_EQ(svc::ConfigQuery(39, 2), 5u) << "a malformed setting changes nothing";
}

TEST_F(ConfigTest, Environment) {
    testproc::UnsetEnv("AMSISCAN_CONFIG");
    EXPECT_TRUE(host::LoadConfigFromEnvironment());

    testproc::SetEnv("AMSISCAN_CONFIG", "39.2=1,39.3=0,7.8=9");
    ASSERT_TRUE(host::LoadConfigFromEnvironment());
    EXPECT_EQ(svc::ConfigQuery(39, 2), 1u);
    EXPECT_EQ(svc::ConfigQuery(7, 8), 9u);

    // A malformed list applies none of its settings.
    host::ClearConfig();
    // Every list here holds the valid 39.2=1 beside a bad or missing item, before or after it, so
    // a loader that stored settings as it went would answer 1 instead of 0.
    for (const char* bad : {"39.2=1,oops", "39.2=1,", ",39.2=1", "39.2=1,,7.8=9"}) {
        testproc::SetEnv("AMSISCAN_CONFIG", bad);
        EXPECT_FALSE(host::LoadConfigFromEnvironment()) << bad;
        EXPECT_EQ(svc::ConfigQuery(39, 2), 0u) << bad;
    }
    testproc::SetEnv("AMSISCAN_CONFIG", "");
    EXPECT_TRUE(host::LoadConfigFromEnvironment());
}

}  // namespace
