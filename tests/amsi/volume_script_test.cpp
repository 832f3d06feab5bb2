// PowerShell volumes: the normalized file "AMSI_FILE_PWS", the script record and the statistics.
// These need the normalizer services and skip while they are not built.
#include "tests/amsi/amsi_fixture.h"

namespace amsitest {
namespace {

using Names = std::vector<std::string>;

// Differs from "AMSI_FILE_PWS", so a lookup by name can tell the request's content from the
// normalized text.
const std::u16string kFileName = u"script.ps1";

// What the normalizer itself makes of a content: the reference for what the volume holds.
struct Normalized {
    std::vector<uint8_t> text;
    uint32_t stats[AMSI_STATS_COUNT] = {};
};

// Runs parse, generate and free with no volume involved. If parsing yields no context, the result
// stays empty with zeroed statistics, so a caller must check that the text is not empty before
// comparing against it.
Normalized NormalizeDirectly(const std::vector<uint8_t>& content) {
    Normalized out;
    void* context = nullptr;
    EXPECT_EQ(NormalizerParse(content.data(), static_cast<uint32_t>(content.size()), &context), RES_OK);
    if (context == nullptr) return out;
    char* text = nullptr;
    uint32_t length = 0;
    EXPECT_EQ(NormalizerGenerate(context, out.stats, &text, &length), RES_OK);
    // Copied before the MemFree below, because the generated buffer is released separately from
    // the context.
    if (text != nullptr) out.text.assign(text, text + length);
    MemFree(text);
    EXPECT_EQ(NormalizerFree(context), RES_OK);
    return out;
}

// Copies raw memory into a vector so that EXPECT_EQ compares contents, not addresses. The caller
// must know that `count` bytes are readable.
std::vector<uint8_t> BlockBytes(const void* block, size_t count) {
    auto* bytes = static_cast<const uint8_t*>(block);
    return std::vector<uint8_t>(bytes, bytes + count);
}

class AmsiScriptTest : public AmsiVolumeTest {
protected:
    // Records a failed open without ending the test, and returns null if the open stored nothing.
    // Callers therefore assert on the pointer before using it.
    void* OpenPowerShell(TestRequest& req) {
        std::vector<uint16_t> fileName = Wide(kFileName);
        void* volume = nullptr;
        EXPECT_EQ(AmsiVolumeOpenEx(req.get(), fileName.data(), scan_, &volume), RES_OK);
        return volume;
    }
};

TEST_F(AmsiScriptTest, PowerShellVolumeHoldsTheNormalizedScript) {
    SKIP_WITHOUT_NORMALIZER();
    // Has to come before the open: the test below, which leaves this out, gets a volume whose mode
    // is 0.
    SetMode1();
    TestRequest req(u"PowerShell_C:\\ps.exe", u"C:\\in\\run.ps1", PowerShellScript());
    Normalized expected = NormalizeDirectly(req.content);
    // An empty reference would let the comparisons below pass without showing anything.
    ASSERT_FALSE(expected.text.empty());
    void* volume = OpenPowerShell(req);
    ASSERT_NE(volume, nullptr);
    AmsiVolume* v = AsVolume(volume);
    EXPECT_NE(v->normalizer, nullptr);

    const host::VolumeView* view = host::ViewVolume(volume);
    // Entry 0 is the request's content and entry 1 is the normalized text added after it.
    ASSERT_EQ(view->files.size(), 2u);
    const host::VolumeFile& pws = view->files[1];
    EXPECT_EQ(pws.name, u"AMSI_FILE_PWS");
    EXPECT_EQ(pws.kind, 2u);
    EXPECT_EQ(pws.flags, 1u);
    EXPECT_EQ(pws.size, static_cast<int64_t>(expected.text.size()));
    ASSERT_NE(pws.data, nullptr);
    EXPECT_EQ(pws.data->length, expected.text.size());
    EXPECT_EQ(BlockBytes(pws.data->data, expected.text.size()), expected.text);

    AmsiScriptRecord* record = nullptr;
    ASSERT_EQ(AmsiVolumeGetScriptRecord(volume, &record), RES_OK);
    ASSERT_NE(record, nullptr);
    // The getter hands out the volume's own record, not a copy, so the pointer lasts no longer
    // than the volume.
    EXPECT_EQ(record, v->scriptRecord);
    EXPECT_EQ(record->magic, AMSI_SCRIPT_RECORD_MAGIC);
    EXPECT_EQ(record->zero, 0u);
    EXPECT_EQ(record->requestValue1, kRequestValue1);
    EXPECT_EQ(record->requestValue6, kRequestValue6);
    EXPECT_EQ(record->textLength, expected.text.size());
    EXPECT_EQ(BlockBytes(record->reserved, sizeof record->reserved), std::vector<uint8_t>(32, 0));
    // Copies, each followed by two zero bytes.
    EXPECT_NE(record->appName, req.app.data());
    EXPECT_EQ(std::vector<uint16_t>(record->appName, record->appName + req.app.size()), req.app);
    EXPECT_NE(record->contentName, req.contentName.data());
    EXPECT_EQ(std::vector<uint16_t>(record->contentName, record->contentName + req.contentName.size()),
              req.contentName);
    // The record and the volume file hold separate copies of the text, which is why the failure
    // cases below list two text allocations.
    EXPECT_NE(static_cast<const void*>(record->text), pws.data->data);
    // The two zeros lie beyond textLength, which counts the text alone, so this comparison reads
    // two bytes past that length.
    std::vector<uint8_t> textAndZeros = expected.text;
    textAndZeros.push_back(0);
    textAndZeros.push_back(0);
    EXPECT_EQ(BlockBytes(record->text, textAndZeros.size()), textAndZeros);

    // Mode 1: each name opens its own file.
    EXPECT_EQ(ReadVolumeFile(volume, u"AMSI_FILE_PWS"), expected.text);
    EXPECT_EQ(ReadVolumeFile(volume, kFileName), req.content);

    host::FileHandle handle;
    host::InitFileHandle(&handle, volume);
    bool anyNonZero = false;
    for (uint32_t i = 0; i < AMSI_STATS_COUNT; ++i) {
        // A start value other than zero exposes a query that returns RES_OK without writing its
        // result.
        uint32_t value = 0xFFFF;
        EXPECT_EQ(AmsiHandleQueryInfo(&handle, AMSI_QUERY_FIRST + i, &value), RES_OK);
        EXPECT_EQ(value, expected.stats[i]) << "query " << AMSI_QUERY_FIRST + i;
        // Guards against a run where both sides are all zeros and agree for that reason alone.
        anyNonZero = anyNonZero || value != 0;
    }
    EXPECT_TRUE(anyNonZero) << "a script of three statements counts statements";

    HostSpy spy;
    // Both addresses are saved now because closing frees the block that `v` points into, and the
    // spy needs them afterwards to recognise the releases.
    void* context = v->normalizer;
    void* pool = v->pool;
    ASSERT_EQ(CloseSlot(volume)(volume), RES_OK);
    // The order matters: the normalizer context goes first and the volume's own block last, since
    // the block holds the pointers to the rest.
    EXPECT_EQ(spy.Releases(volume, context, pool), (Names{"NormalizerFree", "PropClose", "PoolDestroy", "FsVolumeClear",
                                                    "FsVolumeFree", "MemFree(volume)"}));
}

// Without SetMode1 the volume still gets both files and the script record; what differs is how a
// name is resolved and one step of the release.
TEST_F(AmsiScriptTest, ModeZeroPowerShellVolumeShowsTheContentAndReleasesEverything) {
    SKIP_WITHOUT_NORMALIZER();
    TestRequest req(u"powershell", u"run.ps1", PowerShellScript());
    void* volume = OpenPowerShell(req);
    ASSERT_NE(volume, nullptr);
    AmsiVolume* v = AsVolume(volume);
    EXPECT_EQ(v->mode, 0u);
    EXPECT_EQ(host::ViewVolume(volume)->files.size(), 2u);
    EXPECT_NE(v->scriptRecord, nullptr);
    // Mode 0 never looks the name up: "AMSI_FILE_PWS" shows the request's content.
    EXPECT_EQ(ReadVolumeFile(volume, u"AMSI_FILE_PWS"), req.content);

    HostSpy spy;
    void* context = v->normalizer;
    void* pool = v->pool;
    // Rules out a null context before it is passed to Releases as the address to look for.
    ASSERT_NE(context, nullptr);
    ASSERT_EQ(CloseSlot(volume)(volume), RES_OK);
    // Same sequence as in mode 1 except for the fifth step, where FsObjectFree takes the place of
    // FsVolumeFree.
    EXPECT_EQ(spy.Releases(volume, context, pool), (Names{"NormalizerFree", "PropClose", "PoolDestroy", "FsVolumeClear",
                                                    "FsObjectFree", "MemFree(volume)"}));
    EXPECT_FALSE(host::PropertySetOpen(scan_));
}

// The steps after the normalizer fail in turn: the open fails and the normalizer context is
// released first, then the pool, the property set and the block.
struct ScriptFailCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* label;
    const char* service;
    // Counts calls to `service` from 1: {"VolumePoolAlloc", 3} lets two allocations succeed and
    // fails the third.
    int nth;
};

class AmsiScriptFailureTest : public AmsiScriptTest, public ::testing::WithParamInterface<ScriptFailCase> {};

TEST_P(AmsiScriptFailureTest, ReleasesTheNormalizerFirst) {
    SKIP_WITHOUT_NORMALIZER();
    const ScriptFailCase& c = GetParam();
    SetMode1();
    TestRequest req(u"powershell", u"run.ps1", PowerShellScript());
    std::vector<uint16_t> fileName = Wide(kFileName);
    // A recognisable value that is not a real volume. The check after the open shows that a failed
    // open leaves the caller's pointer as it was.
    void* volume = reinterpret_cast<void*>(0x5);
    // Must exist before the open, because it both injects the failure and notes the addresses used
    // while the open runs.
    HostSpy spy;
    spy.Fail(c.service, c.nth);
    // An error from adding the file is passed on unchanged, while a failed pool allocation is
    // turned into RES_NO_MEMORY. The std::string makes this a comparison of text, not of pointers.
    res expected = std::string(c.service) == "FsVolumeAddFile" ? HostSpy::kInjected : RES_NO_MEMORY;
    EXPECT_EQ(AmsiVolumeOpenEx(req.get(), fileName.data(), scan_, &volume), expected);
    EXPECT_EQ(volume, reinterpret_cast<void*>(0x5));
    // The failed open returns no volume to read addresses from, so they come from the spy. A null
    // here would mean that the failure struck before a normalizer context existed.
    ASSERT_NE(spy.normalizerAtPoolDestroy, nullptr);
    // Unlike a normal close, the pool goes before the property set, and there are no steps that
    // clear or free a file-system volume.
    EXPECT_EQ(spy.Releases(spy.volume, spy.normalizerAtPoolDestroy, spy.pool),
              (Names{"NormalizerFree", "PoolDestroy", "PropClose", "MemFree(volume)"}));
    EXPECT_FALSE(host::PropertySetOpen(scan_));
}

// The volume pool's allocations: 1 descriptor, 2 content copy, 3 record, 4 application name,
// 5 content name, 6 text, 7 second descriptor, 8 second text copy.
INSTANTIATE_TEST_SUITE_P(Steps, AmsiScriptFailureTest,
                         ::testing::Values(ScriptFailCase{"Record", "VolumePoolAlloc", 3},
                                           ScriptFailCase{"AppNameCopy", "VolumePoolAlloc", 4},
                                           ScriptFailCase{"ContentNameCopy", "VolumePoolAlloc", 5},
                                           ScriptFailCase{"TextCopy", "VolumePoolAlloc", 6},
                                           ScriptFailCase{"FileDescriptor", "VolumePoolAlloc", 7},
                                           ScriptFailCase{"FileText", "VolumePoolAlloc", 8},
                                           ScriptFailCase{"AddScriptFile", "FsVolumeAddFile", 2}),
                         [](const ::testing::TestParamInfo<ScriptFailCase>& info) {
                             return std::string(info.param.label);
                         });

}  // namespace
}  // namespace amsitest
