// Deeply nested blocks on a small thread stack. A scanning engine's thread may have as little as
// 256 KiB of stack; the normalizer recurses once per nested construct body, so it must refuse
// nesting beyond MAX_BLOCK_NESTING with RES_FAIL and handle everything up to it within that stack.
#include "normalizer/construct.h"
#include "tests/reliability/reliability_support.h"
#include "tests/support/small_stack.h"

namespace reliability {
namespace {

using smallstack::kEngineStack;
using smallstack::SmallStackThread;

// depth blocks opened by `open`, one plain statement in the innermost, all closed on one line.
std::string Nested(const std::string& open, uint32_t depth) {
    std::string script;
    for (uint32_t i = 0; i < depth; ++i) script += open + " ";
    script += "write-host ('in'+'ner') ";
    for (uint32_t i = 0; i < depth; ++i) script += "} ";
    return script + "\r\n";
}

struct NestingCase {
    const char* label;
    const char* open;
};
const NestingCase kOpeners[] = {
    {"If", "if ($x) {"},
    {"For", "for ($i = 0; $i -lt 1; $i++) {"},   // keeps its depth: counted by braces
    {"Foreach", "foreach ($a in $b) {"},
    {"Function", "function f {"},
    {"Try", "try {"},
};

class NestingTest : public ReliabilityTest, public ::testing::WithParamInterface<NestingCase> {
protected:
    // Parse, generate and free on the small stack; the parse's or the generation's code.
    res NormalizeOnSmallStack(const std::string& script, std::string* text, size_t* used) {
        const std::vector<uint8_t> input = Utf16(script);
        Normalized n;
        SmallStackThread thread([&] { n = NormalizeOnce(input); });
        *used = thread.Run();
        *text = n.text;
        return n.code;
    }
};

TEST_P(NestingTest, DeepestAllowedNestingRunsOnASmallStack) {
    std::string text;
    size_t used = 0;
    ASSERT_EQ(NormalizeOnSmallStack(Nested(GetParam().open, MAX_BLOCK_NESTING), &text, &used), RES_OK);
    EXPECT_NE(text.find("inner"), std::string::npos);
    EXPECT_EQ(std::count(text.begin(), text.end(), '}'), static_cast<long>(MAX_BLOCK_NESTING));
    RecordProperty("stack_bytes_at_limit", std::to_string(used));
    std::printf("[ stack    ] %u nested %s blocks used %zu of %zu stack bytes\n", MAX_BLOCK_NESTING, GetParam().label,
                used, kEngineStack);
}

TEST_P(NestingTest, DeeperNestingIsRefused) {
    for (uint32_t depth : {MAX_BLOCK_NESTING + 1, 500u, 1500u}) {
        SCOPED_TRACE(depth);
        std::string text = "unchanged";
        size_t used = 0;
        EXPECT_EQ(NormalizeOnSmallStack(Nested(GetParam().open, depth), &text, &used), RES_FAIL);
        EXPECT_TRUE(text.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Constructs, NestingTest, ::testing::ValuesIn(kOpeners),
                         [](const ::testing::TestParamInfo<NestingCase>& info) { return std::string(info.param.label); });

// Blocks of every kind in turn, and braces of script blocks inside a plain statement, which
// count as nesting too.
TEST_F(ReliabilityTest, MixedNestingIsCountedAcrossConstructs) {
    const char* const opens[] = {"if ($x) {", "for ($i = 0; $i -lt 1; $i++) {", "foreach ($a in $b) {",
                                 "function f {", "try {"};
    const auto mixed = [&](uint32_t depth) {
        std::string script;
        for (uint32_t i = 0; i < depth; ++i) script += std::string(opens[i % 5]) + " ";
        script += "x ";
        for (uint32_t i = 0; i < depth; ++i) script += "} ";
        return script;
    };
    EXPECT_EQ(NormalizeOnce(Utf16(mixed(MAX_BLOCK_NESTING))).code, RES_OK);
    EXPECT_EQ(NormalizeOnce(Utf16(mixed(MAX_BLOCK_NESTING + 1))).code, RES_FAIL);
    // One construct whose body holds a script block nested as deep as the limit allows, and one more.
    const auto scriptBlock = [](uint32_t braces) {
        return "if ($x) { $b = " + std::string(braces, '{') + std::string(braces, '}') + " }";
    };
    EXPECT_EQ(NormalizeOnce(Utf16(scriptBlock(MAX_BLOCK_NESTING - 1))).code, RES_OK);
    EXPECT_EQ(NormalizeOnce(Utf16(scriptBlock(MAX_BLOCK_NESTING))).code, RES_FAIL);
}

// The whole road of a request on the small stack: a volume whose script nests too deep opens
// without the normalized file; one at the limit gets it.
TEST_F(ReliabilityTest, VolumeOpenOfDeepScriptsOnASmallStack) {
    host::SetConfig(AMSI_CONFIG_GROUP, AMSI_CONFIG_ITEM, 1);
    for (uint32_t depth : {MAX_BLOCK_NESTING, 500u}) {
        SCOPED_TRACE(depth);
        Request request("powershell", "deep.ps1", Utf16(Nested("if ($x) {", depth)));
        const std::vector<uint16_t> name = Wide("deep.ps1");
        res opened = RES_FAIL;
        size_t files = 0;
        SmallStackThread thread([&] {
            void* volume = nullptr;
            opened = AmsiVolumeOpenEx(request.get(), name.data(), scan_, &volume);
            if (opened != RES_OK) return;
            files = host::ViewVolume(volume)->files.size();
            CloseSlot(volume)(volume);
        });
        thread.Run();
        EXPECT_EQ(opened, RES_OK);
        EXPECT_EQ(files, depth <= MAX_BLOCK_NESTING ? 2u : 1u);
        host::ForgetProperties(scan_);
    }
}

}  // namespace
}  // namespace reliability
