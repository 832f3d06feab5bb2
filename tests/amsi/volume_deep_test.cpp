// The deep path of AMSI volumes: configuration item (39, 3), the file "AMSI_FILE_PWS_DEEP" and the
// properties "AMSI_PWS_DEEP_STATS" and "AMSI_PWS_RESULT"; with the answer 0 the open is exactly
// what it was.
#include "normalizer/deep.h"
#include "tests/amsi/amsi_fixture.h"

namespace amsitest {
namespace {

using Names = std::vector<std::string>;

const std::u16string kFileName = u"script.ps1";
constexpr uint32_t kDeepItem = 3;

// A script the strict normalizer refuses (a brace on the next line) with an evaluated
// expression and an iex payload.
std::vector<uint8_t> TolerantScript() {
    return Utf16(u"function f\r\n{\r\n  a\r\n}\r\n$x = [char[]](105,101,120) -join ''\r\niex 'write-host hi'\r\n");
}

struct Deep {
    std::vector<uint8_t> text;
    DeepStats stats{};
};

Deep DeepDirectly(const std::vector<uint8_t>& content) {
    Deep out;
    char* text = nullptr;
    uint32_t length = 0;
    EXPECT_EQ(DeepNormalize(content.data(), static_cast<uint32_t>(content.size()), &text, &length, &out.stats), RES_OK);
    if (text != nullptr) out.text.assign(text, text + length);
    MemFree(text);
    return out;
}

std::vector<uint8_t> StatsRecord(const DeepStats& s) {
    const uint32_t values[8] = {s.statements, s.rawLines, s.evaluated, s.payloads, s.deepestLevel, s.rereads,
                                s.textBytes, s.flags};
    std::vector<uint8_t> out;
    for (uint32_t v : values)
        for (int b = 0; b < 4; b++) out.push_back(static_cast<uint8_t>(v >> (8 * b)));
    return out;
}

const host::VolumeFile* FindFile(const host::VolumeView* view, const std::u16string& name) {
    for (const host::VolumeFile& f : view->files)
        if (f.name == name) return &f;
    return nullptr;
}

class AmsiDeepTest : public AmsiVolumeTest {
protected:
    void EnableDeep(uint32_t value = 1) { host::SetConfig(AMSI_CONFIG_GROUP, kDeepItem, value); }
    res Open(TestRequest& req, void** volume) {
        std::vector<uint16_t> fileName = Wide(kFileName);
        return AmsiVolumeOpenEx(req.get(), fileName.data(), scan_, volume);
    }
    void Close(void* volume) { ASSERT_EQ(CloseSlot(volume)(volume), RES_OK); }
};

TEST_F(AmsiDeepTest, DeepFileAndStatisticsBesideTheStrictFile) {
    SKIP_WITHOUT_NORMALIZER();
    SetMode1();
    EnableDeep(7);   // any answer other than 0
    TestRequest req(u"PowerShell", u"run.ps1", PowerShellScript());
    Deep expected = DeepDirectly(req.content);
    ASSERT_FALSE(expected.text.empty());
    void* volume = nullptr;
    ASSERT_EQ(Open(req, &volume), RES_OK);

    const host::VolumeView* view = host::ViewVolume(volume);
    ASSERT_EQ(view->files.size(), 3u);
    EXPECT_EQ(view->files[1].name, u"AMSI_FILE_PWS");
    const host::VolumeFile& deep = view->files[2];
    EXPECT_EQ(deep.name, u"AMSI_FILE_PWS_DEEP");
    EXPECT_EQ(deep.kind, 2u);
    EXPECT_EQ(deep.flags, 1u);
    EXPECT_EQ(deep.size, static_cast<int64_t>(expected.text.size()));
    ASSERT_NE(deep.data, nullptr);
    // Opened through the volume's openFile like the strict file, over the volume's pool copy.
    const void* data = nullptr;
    res r = RES_FAIL;
    EXPECT_EQ(ReadVolumeFile(volume, u"AMSI_FILE_PWS_DEEP", &r, &data), expected.text);
    EXPECT_EQ(r, RES_OK);
    EXPECT_EQ(data, deep.data->data);

    host::PropertyValues props = host::Properties(scan_);
    ASSERT_EQ(props.count("AMSI_PWS_DEEP_STATS"), 1u);
    const std::vector<uint8_t>& record = props["AMSI_PWS_DEEP_STATS"];
    ASSERT_EQ(record.size(), 32u);
    EXPECT_EQ(record, StatsRecord(expected.stats));
    EXPECT_EQ(record[24] | record[25] << 8 | record[26] << 16 | record[27] << 24, static_cast<int>(expected.text.size()));
    EXPECT_EQ(std::vector<uint8_t>(record.begin() + 28, record.end()), std::vector<uint8_t>(4, 0))
        << "a script the strict normalizer takes whole is limited by nothing";
    Close(volume);
}

// The last count of the statistics record is the set of flags of the deep statistics.
TEST_F(AmsiDeepTest, StatisticsRecordCarriesTheFlags) {
    SKIP_WITHOUT_NORMALIZER();
    EnableDeep();
    // A statement no reader takes becomes a raw line: flag 128.
    TestRequest req(u"powershell", u"run.ps1", Utf16(u"write-host 'a\r\n"));
    Deep expected = DeepDirectly(req.content);
    ASSERT_NE(expected.stats.flags & DEEP_FLAG_RAW_LINES, 0u);
    void* volume = nullptr;
    ASSERT_EQ(Open(req, &volume), RES_OK);
    const std::vector<uint8_t> record = host::Properties(scan_)["AMSI_PWS_DEEP_STATS"];
    ASSERT_EQ(record.size(), 32u);
    EXPECT_EQ(record, StatsRecord(expected.stats));
    EXPECT_EQ(record[28], expected.stats.flags & 0xFF);
    Close(volume);
}

// A NUL in the content ends the strict text, as it always did, but not the deep one: the deep
// file holds what follows it and the statistics record says a NUL was read.
TEST_F(AmsiDeepTest, NulEndsOnlyTheStrictText) {
    SKIP_WITHOUT_NORMALIZER();
    SetMode1();
    EnableDeep();
    const std::u16string tail = u"$x = ('Net.'+'WebClient')\r\n";
    TestRequest req(u"powershell", u"run.ps1", Utf16(u"write-host 1\r\n" + std::u16string(1, u'\0') + tail));
    TestRequest head(u"powershell", u"run.ps1", Utf16(u"write-host 1\r\n"));
    void* volume = nullptr;
    ASSERT_EQ(Open(head, &volume), RES_OK);
    const std::vector<uint8_t> strictOfTheHead = ReadVolumeFile(volume, u"AMSI_FILE_PWS");
    Close(volume);
    host::ForgetProperties(scan_);

    ASSERT_EQ(Open(req, &volume), RES_OK);
    EXPECT_EQ(ReadVolumeFile(volume, u"AMSI_FILE_PWS"), strictOfTheHead);
    const std::vector<uint8_t> deep = ReadVolumeFile(volume, u"AMSI_FILE_PWS_DEEP");
    const std::string text(deep.begin(), deep.end());
    EXPECT_NE(text.find("$x = Net.WebClient"), std::string::npos) << text;
    const std::vector<uint8_t> record = host::Properties(scan_)["AMSI_PWS_DEEP_STATS"];
    ASSERT_EQ(record.size(), 32u);
    EXPECT_EQ(record[28] & DEEP_FLAG_NUL, DEEP_FLAG_NUL);
    Close(volume);
}

// "AMSI_PWS_RESULT": the strict normalizer's own code for the request, 4 bytes little-endian.
struct StrictResultCase {
    const char* label;
    std::u16string script;
    res expected;
};

class AmsiStrictResultTest : public AmsiDeepTest, public ::testing::WithParamInterface<StrictResultCase> {};

TEST_P(AmsiStrictResultTest, PropertyHoldsTheStrictCode) {
    SKIP_WITHOUT_NORMALIZER();
    const StrictResultCase& c = GetParam();
    const std::vector<uint8_t> content = Utf16(c.script);
    // The code is the one the normalizer services answer for the same content.
    void* context = nullptr;
    res direct = NormalizerParse(content.data(), static_cast<uint32_t>(content.size()), &context);
    if (direct == RES_OK) {
        uint32_t stats[AMSI_STATS_COUNT] = {};
        char* text = nullptr;
        uint32_t length = 0;
        direct = NormalizerGenerate(context, stats, &text, &length);
        MemFree(text);
        NormalizerFree(context);
    }
    ASSERT_EQ(direct, c.expected);
    const uint8_t bytes[4] = {static_cast<uint8_t>(c.expected), static_cast<uint8_t>(c.expected >> 8),
                              static_cast<uint8_t>(c.expected >> 16), static_cast<uint8_t>(c.expected >> 24)};
    for (bool mode1 : {false, true}) {
        host::ClearConfig();
        if (mode1) SetMode1();
        EnableDeep();
        TestRequest req(u"powershell", u"run.ps1", content);
        void* volume = nullptr;
        ASSERT_EQ(Open(req, &volume), RES_OK);
        EXPECT_EQ(FindFile(host::ViewVolume(volume), u"AMSI_FILE_PWS") != nullptr, c.expected == RES_OK);
        host::PropertyValues props = host::Properties(scan_);
        ASSERT_EQ(props.count("AMSI_PWS_RESULT"), 1u);
        EXPECT_EQ(props["AMSI_PWS_RESULT"], std::vector<uint8_t>(bytes, bytes + 4));
        Close(volume);
        host::ForgetProperties(scan_);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, AmsiStrictResultTest,
    ::testing::Values(StrictResultCase{"Accepted", u"$a = 'ab' + 'cd'\r\nWrite-Host $a\r\n", RES_OK},
                      StrictResultCase{"BraceOnTheNextLine", u"function f\r\n{\r\n  a\r\n}\r\n", RES_UNEXPECTED_END},
                      StrictResultCase{"ApostropheInDoubleQuotes", u"write-host \"it's\"\r\n", RES_FAIL},
                      StrictResultCase{"TooShort", u"ab", RES_INPUT_TOO_SHORT}),
    [](const ::testing::TestParamInfo<StrictResultCase>& info) { return std::string(info.param.label); });

// The result is an answer about the strict normalizer: never set without deep normalization, nor
// for applications the normalizer does not run for.
TEST_F(AmsiDeepTest, NoStrictResultWithoutDeepNormalization) {
    SKIP_WITHOUT_NORMALIZER();
    struct Step {
        std::u16string app;
        bool deep;
    };
    for (const Step& step : {Step{u"powershell", false}, Step{u"cscript.exe", true}}) {
        host::ClearConfig();
        SetMode1();
        if (step.deep) EnableDeep();
        else EnableDeep(0);
        for (const std::u16string& script : {std::u16string(u"$a = 'ab' + 'cd'\r\n"), std::u16string(u"ab")}) {
            TestRequest req(step.app, u"run.ps1", Utf16(script));
            void* volume = nullptr;
            ASSERT_EQ(Open(req, &volume), RES_OK);
            EXPECT_EQ(host::Properties(scan_).count("AMSI_PWS_RESULT"), 0u);
            Close(volume);
            host::ForgetProperties(scan_);
        }
    }
}

TEST_F(AmsiDeepTest, DeepFileWhenTheStrictNormalizerRefuses) {
    SKIP_WITHOUT_NORMALIZER();
    SetMode1();
    EnableDeep();
    TestRequest req(u"powershell", u"run.ps1", TolerantScript());
    Deep expected = DeepDirectly(req.content);
    EXPECT_EQ(expected.stats.rereads, 1u);
    EXPECT_EQ(expected.stats.evaluated, 1u);
    EXPECT_EQ(expected.stats.payloads, 1u);
    void* volume = nullptr;
    ASSERT_EQ(Open(req, &volume), RES_OK);
    EXPECT_EQ(AsVolume(volume)->scriptRecord, nullptr);
    const host::VolumeView* view = host::ViewVolume(volume);
    EXPECT_EQ(FindFile(view, u"AMSI_FILE_PWS"), nullptr);
    ASSERT_NE(FindFile(view, u"AMSI_FILE_PWS_DEEP"), nullptr);
    const std::vector<uint8_t> text = ReadVolumeFile(volume, u"AMSI_FILE_PWS_DEEP");
    EXPECT_EQ(text, expected.text);
    const std::string s(text.begin(), text.end());
    EXPECT_NE(s.find("Function f {"), std::string::npos) << s;
    EXPECT_NE(s.find("$x = iex"), std::string::npos) << s;
    EXPECT_NE(s.find("iex {\n    write-host hi"), std::string::npos) << s;
    EXPECT_EQ(host::Properties(scan_)["AMSI_PWS_DEEP_STATS"], StatsRecord(expected.stats));
    // Mode 0 shows the request's content under any name, the deep name too.
    Close(volume);
    host::ClearConfig();
    EnableDeep();
    ASSERT_EQ(Open(req, &volume), RES_OK);
    EXPECT_EQ(ReadVolumeFile(volume, u"AMSI_FILE_PWS_DEEP"), req.content);
    Close(volume);
}

// Empty deep text: no file, but the statistics record.
TEST_F(AmsiDeepTest, EmptyDeepTextAddsNoFile) {
    SKIP_WITHOUT_NORMALIZER();
    EnableDeep();
    TestRequest req(u"powershell", u"run.ps1", Utf16(u"\r\n\r\n"));
    void* volume = nullptr;
    ASSERT_EQ(Open(req, &volume), RES_OK);
    EXPECT_EQ(FindFile(host::ViewVolume(volume), u"AMSI_FILE_PWS_DEEP"), nullptr);
    const std::vector<uint8_t> record = host::Properties(scan_)["AMSI_PWS_DEEP_STATS"];
    EXPECT_EQ(record, std::vector<uint8_t>(32, 0));
    Close(volume);
}

// The query is asked once per AmsiVolumeOpenEx, after the prefix test and after the strict
// normalizer; never by AmsiVolumeOpen nor for other applications.
TEST_F(AmsiDeepTest, ConfigurationAskedOnceAfterTheStrictNormalizer) {
    SKIP_WITHOUT_NORMALIZER();
    EnableDeep();
    struct Step {
        std::u16string app;
        bool ex;
        size_t queries;   // ConfigQuery calls: mode item, then the deep item
    };
    for (const Step& step : {Step{u"PowerShell_ISE", true, 2}, Step{u"cscript.exe", true, 1},
                             Step{u"powershel", true, 1}, Step{u"PowerShell", false, 0}}) {
        TestRequest req(step.app, u"run.ps1", PowerShellScript());
        std::vector<uint16_t> fileName = Wide(kFileName);
        void* volume = nullptr;
        HostSpy spy;
        ASSERT_EQ(step.ex ? AmsiVolumeOpenEx(req.get(), fileName.data(), scan_, &volume)
                          : AmsiVolumeOpen(req.get(), fileName.data(), &volume),
                  RES_OK);
        EXPECT_EQ(spy.Count("ConfigQuery"), step.queries);
        const bool deep = step.queries == 2;
        EXPECT_EQ(FindFile(host::ViewVolume(volume), u"AMSI_FILE_PWS_DEEP") != nullptr, deep);
        EXPECT_EQ(host::Properties(scan_).count("AMSI_PWS_DEEP_STATS"), deep ? 1u : 0u);
        EXPECT_EQ(host::Properties(scan_).count("AMSI_PWS_RESULT"), deep ? 1u : 0u);
        if (deep) {
            // The second query follows the prefix test and the strict file.
            Names order = spy.Only({"ConfigQuery", "WideStrNICmp", "FsVolumeAddFile"});
            EXPECT_EQ(order, (Names{"ConfigQuery", "FsVolumeAddFile", "WideStrNICmp", "FsVolumeAddFile",
                                    "ConfigQuery", "FsVolumeAddFile"}));
        }
        spy.Clear();
        Close(volume);
        host::ForgetProperties(scan_);
    }
}

// With the answer 0 (the item unset, or set to 0) the open makes the same host calls and sets the
// same properties, in both modes; deep normalization only adds calls after the strict ones.
TEST_F(AmsiDeepTest, AnswerZeroChangesNothing) {
    SKIP_WITHOUT_NORMALIZER();
    for (bool mode1 : {false, true}) {
        std::vector<std::vector<std::string>> runs;
        std::vector<host::PropertyValues> props;
        std::vector<size_t> files;
        for (int run = 0; run < 2; run++) {
            host::ClearConfig();
            if (mode1) SetMode1();
            if (run == 1) EnableDeep(0);
            TestRequest req(u"powershell", u"run.ps1", PowerShellScript());
            void* volume = nullptr;
            std::vector<std::string> names;
            {
                HostSpy spy;
                ASSERT_EQ(Open(req, &volume), RES_OK);
                for (const HostCall& c : spy.Calls()) names.push_back(c.name);
            }
            runs.push_back(names);
            props.push_back(host::Properties(scan_));
            files.push_back(host::ViewVolume(volume)->files.size());
            Close(volume);
            host::ForgetProperties(scan_);
        }
        EXPECT_EQ(runs[0], runs[1]);
        EXPECT_EQ(props[0], props[1]);
        EXPECT_EQ(props[0].count("AMSI_PWS_DEEP_STATS"), 0u);
        EXPECT_EQ(props[0].count("AMSI_PWS_RESULT"), 0u);
        EXPECT_EQ(files[0], 2u);
        EXPECT_EQ(files[1], 2u);
        // Deep normalization adds calls only after the strict ones: the strict open's calls are
        // a prefix of the deep open's.
        host::ClearConfig();
        if (mode1) SetMode1();
        EnableDeep();
        TestRequest req(u"powershell", u"run.ps1", PowerShellScript());
        void* volume = nullptr;
        std::vector<std::string> deepNames;
        {
            HostSpy spy;
            ASSERT_EQ(Open(req, &volume), RES_OK);
            for (const HostCall& c : spy.Calls()) deepNames.push_back(c.name);
        }
        // Up to the deep query the calls are the same.
        ASSERT_GT(deepNames.size(), runs[0].size());
        const auto query = std::find(runs[0].begin() + 1, runs[0].end(), "ConfigQuery");
        ASSERT_NE(query, runs[0].end());
        const size_t head = static_cast<size_t>(query - runs[0].begin()) + 1;
        EXPECT_TRUE(std::equal(runs[0].begin(), runs[0].begin() + head, deepNames.begin()));
        Close(volume);
    }
}

// Failures inside the deep path never fail the open and never touch the strict file.
struct DeepFailCase {
    const char* label;
    const char* service;
    int nth;          // counted from the deep configuration query on
    bool deepFile;    // the deep file still present
    bool statistics;  // the statistics property still present
    bool result;      // the strict result property still present
};

class AmsiDeepFailureTest : public AmsiDeepTest, public ::testing::WithParamInterface<DeepFailCase> {};

TEST_P(AmsiDeepFailureTest, OpenSucceedsWithTheStrictFile) {
    SKIP_WITHOUT_NORMALIZER();
    const DeepFailCase& c = GetParam();
    SetMode1();
    EnableDeep();
    TestRequest req(u"powershell", u"run.ps1", PowerShellScript());
    // The strict calls up to the deep query: counted from a clean open, so the failure hits the
    // n-th call of the service inside the deep path.
    size_t before = 0;
    {
        void* volume = nullptr;
        HostSpy spy;
        ASSERT_EQ(Open(req, &volume), RES_OK);
        size_t queries = 0;
        for (const HostCall& call : spy.Calls()) {
            if (call.name == "ConfigQuery" && ++queries == 2) break;
            if (call.name == c.service) before++;
        }
        spy.Clear();
        Close(volume);
        host::ForgetProperties(scan_);
    }
    void* volume = nullptr;
    HostSpy spy;
    spy.Fail(c.service, static_cast<int>(before) + c.nth);
    ASSERT_EQ(Open(req, &volume), RES_OK);
    const host::VolumeView* view = host::ViewVolume(volume);
    ASSERT_NE(FindFile(view, u"AMSI_FILE_PWS"), nullptr);
    EXPECT_NE(AsVolume(volume)->scriptRecord, nullptr);
    EXPECT_EQ(FindFile(view, u"AMSI_FILE_PWS_DEEP") != nullptr, c.deepFile);
    EXPECT_EQ(host::Properties(scan_).count("AMSI_PWS_DEEP_STATS"), c.statistics ? 1u : 0u);
    EXPECT_EQ(host::Properties(scan_).count("AMSI_PWS_RESULT"), c.result ? 1u : 0u);
    spy.Clear();
    Close(volume);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, AmsiDeepFailureTest,
    ::testing::Values(DeepFailCase{"DeepInputCopy", "MemAlloc", 1, false, false, true},
                      DeepFailCase{"EvaluatorPool", "PoolCreate", 1, false, false, true},
                      DeepFailCase{"DeepDescriptor", "VolumePoolAlloc", 1, false, true, true},
                      DeepFailCase{"DeepTextCopy", "VolumePoolAlloc", 2, false, true, true},
                      DeepFailCase{"AddDeepFile", "FsVolumeAddFile", 1, false, true, true},
                      DeepFailCase{"StatsProperty", "PropSet", 1, true, false, true},
                      DeepFailCase{"ResultProperty", "PropSet", 2, true, true, false}),
    [](const ::testing::TestParamInfo<DeepFailCase>& info) { return std::string(info.param.label); });

// Every allocation of an open with deep normalization on fails in turn: the open either fails
// cleanly or succeeds, and whatever it built is released by the close; the fixture checks that
// nothing is left alive.
TEST_F(AmsiDeepTest, FaultSweepOverTheOpenWithDeepOn) {
    SKIP_WITHOUT_NORMALIZER();
    for (bool mode1 : {false, true}) {
        host::ClearConfig();
        if (mode1) SetMode1();
        EnableDeep();
        for (const std::vector<uint8_t>& content : {PowerShellScript(), TolerantScript()}) {
            TestRequest req(u"powershell", u"run.ps1", content);
            uint64_t n = 1;
            size_t succeeded = 0;
            for (; n < 20000; n++) {
                host::FailNthAllocation(host::FAULT_ALL_ALLOCATIONS, n);
                void* volume = nullptr;
                res r = Open(req, &volume);
                const bool happened = host::InjectedFailureHappened();
                host::FailNthAllocation(0, 0);
                if (r == RES_OK) {
                    succeeded++;
                    Close(volume);
                } else {
                    EXPECT_FALSE(host::PropertySetOpen(scan_)) << "allocation " << n;
                }
                host::ForgetProperties(scan_);
                if (!happened) break;
            }
            EXPECT_LT(n, 20000u) << "the sweep did not reach an open without failures";
            // Failures inside the deep path leave the open successful.
            EXPECT_GT(succeeded, 1u);
        }
    }
}

}  // namespace
}  // namespace amsitest
