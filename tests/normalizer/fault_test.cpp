// Fault injection over parsing and generating scripts of plain statements: every host
// allocation fails once in turn, and every failure must come back as a failure code with
// nothing left allocated.
#include "tests/normalizer/normalizer_support.h"
#include "tests/support/strict_text.h"

namespace {

// The second line holds two statements, so five lines of input become six of output. The format
// string picks its arguments by index: {1} is 'i' and {0} is 'ex', which gives iex.
constexpr char kScript[] =
    "$a = ('i'+'ex')\r\n"
    "Write-Host 'Hello World'; & ('{1}{0}' -f 'ex','i')\n"
    "(iex ('a'+'b'))\n"
    "    Set-Variable x ('a'+'b')\n"
    "((cd) ef gh)\n";

// Joined strings appear folded and without quotes, command names in lower case, and each statement
// ends with a space and a newline.
constexpr char kNormalized[] =
    "$a = iex \n"
    "write-host 'Hello World' ; \n"
    "&iex \n"
    "iex  ab \n"
    "set-variable x ab \n"
    "(cd) ((cd) ef gh) \n";

class FaultTest : public BoundModuleTest {
protected:
    void ExpectNothingLive(uint64_t k) {
        const host::MemoryAccount now = host::Account();
        EXPECT_EQ(now.liveBlocks, before_.liveBlocks) << "allocation " << k;
        EXPECT_EQ(now.livePools, before_.livePools) << "allocation " << k;
        EXPECT_EQ(now.liveLists, before_.liveLists) << "allocation " << k;
    }
};

// Parses and generates the script; returns the first failure and, on success, the text.
res ParseAndGenerate(std::string* text) { return teststrict::StrictText(kScript, sizeof(kScript), text); }

// Establishes the expected text with no injection, so a mismatch in the sweep points to the
// injection.
TEST_F(FaultTest, ScriptWithoutFaultsNormalizes) {
    std::string text;
    ASSERT_EQ(ParseAndGenerate(&text), RES_OK);
    EXPECT_EQ(text, kNormalized);
}

TEST_F(FaultTest, EveryFailedAllocationFailsParseOrGenerationAndLeaksNothing) {
    uint64_t k = 1;
    for (;; k++) {
        // Bounds the sweep in case the injected failure is reported on every pass.
        ASSERT_LT(k, 100000u) << "the sweep does not end";
        host::FailNthAllocation(host::FAULT_ALL_ALLOCATIONS, k);
        std::string text;
        const res r = ParseAndGenerate(&text);
        // Tells a run that met the failure from one that ended before allocation k; the latter
        // must produce the full text and ends the sweep.
        const bool injected = host::InjectedFailureHappened();
        host::FailNthAllocation(0, 0);
        ExpectNothingLive(k);
        if (!injected) {
            EXPECT_EQ(r, RES_OK);
            EXPECT_EQ(text, kNormalized);
            break;
        }
        EXPECT_NE(r, RES_OK) << "allocation " << k << " failed silently";
    }
    // The sweep reached allocations of the tokenizer, reader, dispatcher, writer and emitter.
    EXPECT_GT(k, 50u);
}

TEST_F(FaultTest, EveryFailedAllocationInABodyLeavesOnlyTheCallersList) {
    const std::string body = "$a = ('i'+'ex') ; (iex ('a'+'b')) ; set x 1";
    uint64_t k = 1;
    for (;; k++) {
        ASSERT_LT(k, 100000u);
        StatementText* st = nullptr;
        ASSERT_EQ(CreateStatementText(body.data(), static_cast<uint32_t>(body.size()), &st), RES_OK);
        void* nodes = nullptr;
        ASSERT_EQ(ListCreate(&nodes), RES_OK);
        // Armed only after the statement text and the list exist, so k counts allocations from
        // ParseBlock onward.
        host::FailNthAllocation(host::FAULT_ALL_ALLOCATIONS, k);
        const res r = ParseBlock(st->tokens, 1, nodes);
        const bool injected = host::InjectedFailureHappened();
        host::FailNthAllocation(0, 0);
        if (injected) {
            EXPECT_NE(r, RES_OK) << "allocation " << k << " failed silently";
        }
        // Read before the nodes are destroyed. After a failure the list may be partly filled, and
        // the caller still has to destroy the nodes, then the list, then the statement text.
        const uint32_t built = normtest::ListSize(nodes);
        EXPECT_EQ(DestroyNodeList(nodes), RES_OK);
        ListDestroy(nodes, 0);
        DestroyStatementText(st);
        ExpectNothingLive(k);
        if (!injected) {
            EXPECT_EQ(r, RES_OK);
            // One node for each of the three statements separated by semicolons.
            EXPECT_EQ(built, 3u);
            break;
        }
    }
    EXPECT_GT(k, 10u);
}

}  // namespace
