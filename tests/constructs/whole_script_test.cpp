// Whole scripts mixing every construct through the three services, and failing each host
// allocation of parse, generate and free in turn.
#include "tests/constructs/normalize.h"

namespace {

const char kMixedScript[] =
    "function Get-Data {\r\n"
    "    param($p)\r\n"
    "    foreach ($i in $p) {\r\n"
    "        if ($i -eq 'ab') {\r\n"
    "            write-host $i\r\n"
    "        } else {\r\n"
    "            write-host none\r\n"
    "        }\r\n"
    "    }\r\n"
    "}\r\n"
    "try {\r\n"
    "    for ($k = 0; $k -lt 2; $k++) {\r\n"
    "        &('i'+'ex') $k\r\n"
    "    }\r\n"
    "} catch {\r\n"
    "    write-host ('{0}{1}' -f 'er','r')\r\n"
    "}\r\n"
    "if ($x) { a } else { b }\r\n"
    "set-variable z ('x'+'y')\r\n";

const char kMixedText[] =
    "Function get-data {\n"
    "    param ($p) \n"
    "    foreach($i in $p)\n"
    "    {\n"
    "        if($i -eq 'ab')\n"
    "        {\n"
    "            write-host $i \n"
    "        }\n"
    "\n"
    "        else { write-host none } \n"
    "    }\n"
    "\n"
    "}\n"
    "\n"
    "try{\n"
    "    for( $k = 0 ; $k -lt 2 ; $k++ )\n"
    "    {    &iex $k \n"
    "    }\n"
    "\n"
    "}\n"
    "catch {\n"
    "    write-host err \n"
    "}\n"
    "\n"
    "if($x)\n"
    "{\n"
    "    a \n"
    "}\n"
    "else {\n"
    "    b \n"
    "}\n"
    "\n"
    "set-variable z xy \n";

// Plain statements: param, write-host $i, the else line, &iex, write-host err, a, b and
// set-variable (three of them built); constructs counted: foreach, both ifs and the for loop.
const StatValues kMixedStats = {1, 1, 10, 12, 3, 2, 1, 0, 0};

class WholeScriptTest : public BoundModuleTest {};

TEST_F(WholeScriptTest, MixedScriptEndToEnd) {
    std::string text;
    StatValues stats{};
    ASSERT_EQ(RunServices(Utf16(kMixedScript), &text, &stats), RES_OK);
    EXPECT_EQ(text, kMixedText);
    EXPECT_EQ(stats, kMixedStats);
}

TEST_F(WholeScriptTest, LayoutDoesNotDependOnTheSourceLayout) {
    // The same script with other case, spacing and line breaks gives the same text.
    const std::string compact =
        "FUNCTION GET-DATA {param($p)\nFOREACH ($i in $p) {IF ($i -eq 'ab') {WRITE-HOST $i} ELSE {write-host none}}}\n"
        "TRY {FOR ($k = 0; $k -lt 2; $k++) {&('i'+'ex') $k}} CATCH {write-host ('{0}{1}' -f 'er','r')}\n"
        "if ($x) {\n  a\n} else { b }\nSet-Variable z ('x'+'y')";
    std::string text;
    StatValues stats{};
    ASSERT_EQ(RunServices(Utf16(compact), &text, &stats), RES_OK);
    EXPECT_EQ(text, kMixedText);
    EXPECT_EQ(stats, kMixedStats);
}

TEST_F(WholeScriptTest, FailingConstructFailsTheWholeScript) {
    std::string script = kMixedScript;
    // Without parentheses the foreach header is only the loop variable.
    script.replace(script.find("($i in $p)"), 10, "$i in $p");
    std::string text = "unchanged";
    StatValues stats{};
    EXPECT_EQ(RunServices(Utf16(script), &text, &stats), RES_FAIL);
    EXPECT_EQ(text, "unchanged");
}

// Fails the k-th host allocation of parse, generate and free for every k until the three run
// through: each failure gives a failure code and leaves nothing alive.
TEST_F(WholeScriptTest, EveryAllocationFailureIsReportedAndReleased) {
    const std::vector<uint8_t> input = Utf16(kMixedScript);
    const host::MemoryAccount start = host::Account();
    bool completed = false;
    uint64_t k = 1;
    for (; k < 100000 && !completed; k++) {
        SCOPED_TRACE(k);
        host::FailNthAllocation(host::FAULT_ALL_ALLOCATIONS, k);
        std::string text;
        StatValues stats{};
        const res r = RunServices(input, &text, &stats);
        const bool injected = host::InjectedFailureHappened();
        host::FailNthAllocation(0, 0);
        if (injected) {
            EXPECT_NE(r, RES_OK) << "a failed allocation was reported as success";
        } else {
            ASSERT_EQ(r, RES_OK);
            EXPECT_EQ(text, kMixedText);
            EXPECT_EQ(stats, kMixedStats);
            completed = true;
        }
        const host::MemoryAccount now = host::Account();
        ASSERT_EQ(now.liveBlocks, start.liveBlocks);
        ASSERT_EQ(now.livePools, start.livePools);
        ASSERT_EQ(now.liveLists, start.liveLists);
    }
    EXPECT_TRUE(completed);
    EXPECT_GT(k, 100u) << "the sweep should pass through many allocations";
}

// The same sweep over generation alone, on a tree parsed without faults: the tree stays intact
// for the free that follows each failure.
TEST_F(WholeScriptTest, GenerationFailuresLeaveTheTreeToFree) {
    const std::vector<uint8_t> input = Utf16(kMixedScript);
    bool completed = false;
    for (uint64_t k = 1; k < 100000 && !completed; k++) {
        SCOPED_TRACE(k);
        const host::MemoryAccount before = host::Account();
        void* context = nullptr;
        ASSERT_EQ(NormalizerParse(input.data(), static_cast<uint32_t>(input.size()), &context), RES_OK);
        const host::MemoryAccount parsed = host::Account();
        host::FailNthAllocation(host::FAULT_ALL_ALLOCATIONS, k);
        StatValues stats;
        stats.fill(0xAB);
        char* text = reinterpret_cast<char*>(0x1);
        uint32_t length = 77;
        const res r = NormalizerGenerate(context, stats.data(), &text, &length);
        const bool injected = host::InjectedFailureHappened();
        host::FailNthAllocation(0, 0);
        if (injected) {
            EXPECT_NE(r, RES_OK);
            EXPECT_EQ(text, reinterpret_cast<char*>(0x1));
            EXPECT_EQ(length, 77u);
            EXPECT_EQ(stats[0], 0xABu);
            // No text buffer or output pool is left; piece lists the simplifier attached to
            // tokens belong to the tree and go with it below.
            const host::MemoryAccount now = host::Account();
            EXPECT_EQ(now.liveBlocks, parsed.liveBlocks);
            EXPECT_EQ(now.livePools, parsed.livePools);
        } else {
            ASSERT_EQ(r, RES_OK);
            EXPECT_EQ(std::string(text, length), kMixedText);
            MemFree(text);
            completed = true;
        }
        ASSERT_EQ(NormalizerFree(context), RES_OK);
        const host::MemoryAccount freed = host::Account();
        ASSERT_EQ(freed.liveBlocks, before.liveBlocks);
        ASSERT_EQ(freed.livePools, before.livePools);
        ASSERT_EQ(freed.liveLists, before.liveLists);
    }
    EXPECT_TRUE(completed);
}

}  // namespace
