// Tables of script -> deep text for the evaluator's tests. A case with a deep text must give it
// and count evaluation; a case without one must give the strict normalizer's text and count
// none. Each table's fixture says what else it checks: the flags each case leaves, and whether a
// payload counts as evaluation or only evaluated expressions do.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "normalizer/deep.h"
#include "tests/deep/deep_fixture.h"

namespace evaltest {

struct Case {
    const char* script;
    const char* deep;     // null: unevaluated, the strict normalizer's text
    uint32_t flags = 0;   // the deep statistics' flags, where the fixture checks them
};

struct Checks {
    bool flags;      // the statistics' flags are the case's flags
    bool payloads;   // payloads count as evaluation beside evaluated expressions
};

class EvaluatorCaseTest : public deeptest::DeepFixture {
protected:
    explicit EvaluatorCaseTest(Checks checks) : checks_(checks) {}

    void Check(const Case* cases, size_t count) {
        for (size_t i = 0; i < count; i++) {
            const Case& c = cases[i];
            std::string out;
            DeepStats stats{};
            ASSERT_EQ(Deep(c.script, &out, &stats), RES_OK) << c.script;
            if (checks_.flags) {
                EXPECT_EQ(stats.flags, c.flags) << c.script;
            }
            if (c.deep != nullptr) {
                EXPECT_EQ(out, c.deep) << c.script;
                EXPECT_GE(stats.evaluated + (checks_.payloads ? stats.payloads : 0u), 1u) << c.script;
            } else {
                std::string strict;
                ASSERT_EQ(Strict(c.script, &strict), RES_OK) << c.script;
                EXPECT_EQ(out, strict) << c.script;
                EXPECT_EQ(stats.evaluated, 0u) << c.script;
                if (checks_.payloads) {
                    EXPECT_EQ(stats.payloads, 0u) << c.script;
                }
            }
        }
    }
    void Check(const std::vector<Case>& cases) { Check(cases.data(), cases.size()); }

private:
    Checks checks_;
};

}  // namespace evaltest
