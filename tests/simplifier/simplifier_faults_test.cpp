// Every host allocation of a simplification fails in turn: the failure is reported and nothing
// but pool memory is left behind.
#include <string>
#include <vector>

#include "tests/simplifier/token_pool.h"

namespace {

// Tokens of every form and every path through the detectors; only an accepted token allocates
// (its piece list, piece strings and result).
struct SweepText {
    const char* text;
    bool allocates;
};
const SweepText kSweepTexts[] = {
    {"('i'+'ex')", true},                // concatenation, outer pair stripped
    {"'ab'+'cd'", true},                 // concatenation without a strip
    {"('{1}{0}' -f 'ex','i')", true},    // format expression
    {"'{0}'-f'a'", true},                // format expression without a strip
    {"('{0}{0}' -f 'a')", false},        // format rejected at its acceptance tests
    {"(''+'abc')", false},               // concatenation rejected at its acceptance tests
    {"('x'+'y'.ToUpper())", false},      // concatenation scan stopped
    {"'ab'", false},                     // scanned, one piece
    {"'a'", false},                      // not scanned
};

class SimplifierFaults : public TokenPoolTest {
protected:
    // Runs op on fresh tokens with the k-th allocation failing, for k = 1, 2, ... until a run
    // completes without an injected failure. Returns the number of failing runs.
    template <typename Op>
    uint64_t Sweep(const std::vector<std::string>& texts, Op op) {
        uint64_t failures = 0;
        for (uint64_t k = 1;; ++k) {
            SCOPED_TRACE("failing allocation " + std::to_string(k));
            host::MemoryAccount before = host::Account();
            void* pool = nullptr;
            EXPECT_EQ(PoolCreate(4096, 0, &pool), RES_OK);
            std::vector<ScriptToken*> tokens;
            for (const std::string& t : texts) MakeTokenIn(pool, t, &tokens);

            host::FailNthAllocation(host::FAULT_ALL_ALLOCATIONS, k);
            res r = op(tokens);
            bool injected = host::InjectedFailureHappened();
            host::FailNthAllocation(0, 0);

            if (injected) {
                EXPECT_EQ(r, RES_NO_MEMORY);
                ++failures;
            } else {
                EXPECT_EQ(r, RES_OK);
                for (ScriptToken* token : tokens) {
                    EXPECT_NE(token->result, nullptr);
                }
            }
            ReleasePieces(tokens);
            PoolDestroy(pool);
            host::MemoryAccount after = host::Account();
            EXPECT_EQ(after.liveBlocks, before.liveBlocks) << "MemAlloc blocks leaked";
            EXPECT_EQ(after.liveLists, before.liveLists) << "lists leaked";
            EXPECT_EQ(after.livePools, before.livePools);
            if (!injected || k > 10000) break;
        }
        return failures;
    }
};

TEST_F(SimplifierFaults, SimplifyTokenReportsEveryFailureAndLeaksNothing) {
    for (const SweepText& c : kSweepTexts) {
        SCOPED_TRACE(c.text);
        uint64_t failures = Sweep({c.text}, [](std::vector<ScriptToken*>& tokens) {
            return SimplifyToken(tokens[0]);
        });
        if (c.allocates) {
            EXPECT_GT(failures, 0u);
        } else {
            EXPECT_EQ(failures, 0u);
        }
    }
}

TEST_F(SimplifierFaults, SimplifyTokenListReportsEveryFailureAndLeaksNothing) {
    std::vector<std::string> texts;
    for (const SweepText& c : kSweepTexts) texts.emplace_back(c.text);
    // The token list is built before the failure is armed.
    for (uint64_t k = 1;; ++k) {
        SCOPED_TRACE("failing allocation " + std::to_string(k));
        host::MemoryAccount before = host::Account();
        void* pool = nullptr;
        ASSERT_EQ(PoolCreate(4096, 0, &pool), RES_OK);
        void* list = nullptr;
        ASSERT_EQ(ListCreate(&list), RES_OK);
        std::vector<ScriptToken*> tokens;
        for (const std::string& t : texts) {
            ASSERT_EQ(ListAppend(list, MakeTokenIn(pool, t, &tokens)), RES_OK);
        }
        uint32_t total = 777;
        host::FailNthAllocation(host::FAULT_ALL_ALLOCATIONS, k);
        res r = SimplifyTokenList(list, &total);
        bool injected = host::InjectedFailureHappened();
        host::FailNthAllocation(0, 0);
        if (injected) {
            EXPECT_EQ(r, RES_NO_MEMORY);
            EXPECT_EQ(total, 777u) << "total is written only on success";
        } else {
            EXPECT_EQ(r, RES_OK);
            uint32_t expected = 0;
            for (ScriptToken* token : tokens) expected += StrLen(token->result) + 1;
            EXPECT_EQ(total, expected);
        }
        ReleasePieces(tokens);
        ListDestroy(list, 0);
        PoolDestroy(pool);
        host::MemoryAccount after = host::Account();
        EXPECT_EQ(after.liveBlocks, before.liveBlocks) << "MemAlloc blocks leaked";
        EXPECT_EQ(after.liveLists, before.liveLists) << "lists leaked";
        if (!injected || k > 10000) {
            EXPECT_GT(k, 1u);
            break;
        }
    }
}

}  // namespace
