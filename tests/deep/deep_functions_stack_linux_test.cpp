// Calls of script functions on a small thread stack: a scanning engine's thread may have as
// little as 256 KiB. Calls within calls, blocks within blocks of a body and parentheses within
// parentheses all draw on the evaluator's one nesting bound, so the deepest of them must fit.
#include <cstdio>
#include <string>

#include "tests/deep/deep_fixture.h"
#include "tests/support/small_stack.h"

namespace {

// Sanitizers make every frame larger: there the same calls get four times the stack.
constexpr size_t kStack = smallstack::kEngineStack * smallstack::kSanitizerFactor;

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; i++) out += s;
    return out;
}

using DeepFunctionsStackTest = deeptest::DeepFixture;

TEST_F(DeepFunctionsStackTest, TheDeepestCallsFitASmallStack) {
    struct Case {
        const char* label;
        std::string script;
        const char* contains;   // in the deep text when the calls were evaluated, or null
    };
    const Case cases[] = {
        // the evaluator alone at its nesting bound, for comparison
        {"parentheses", "$x = " + Repeat("(", 99) + "'a' + 'b'" + Repeat(")", 99) + "\n", "$x = ab"},
        // eight calls within one another, each inside parentheses
        {"calls in parentheses",
         "function r($n) { if ($n -gt 0) { " + Repeat("(", 10) + "r ($n - 1)" + Repeat(")", 10) +
             " } else { 'x' } }\n$x = 'v' + (r 7)\n",
         "$x = vx"},
        // more than the nesting bound allows: unevaluated, not a crash
        {"calls in deep parentheses",
         "function q($n) { if ($n -gt 0) { " + Repeat("(", 40) + "q ($n - 1)" + Repeat(")", 40) +
             " } else { 'x' } }\n$x = 'v' + (q 7)\n",
         nullptr},
        // blocks within blocks of bodies, calls within calls
        {"blocks", "function b($n) { " + Repeat("if ($true) { ", 30) + "if ($n -gt 0) { b ($n - 1) } else { 'y' }" +
                       Repeat(" }", 30) + " }\n$x = 'v' + (b 7)\n",
         nullptr},
        // a body statement nested in parentheses up to the bound
        {"body parentheses", "function p { " + Repeat("(", 90) + "'a' + 'z'" + Repeat(")", 90) + " }\n$x = 'v' + (p)\n",
         "$x = vaz"},
    };
    for (const Case& c : cases) {
        std::string out;
        res r = RES_FAIL;
        const size_t used = smallstack::SmallStackThread([&] { r = Deep(c.script, &out); }, kStack).Run();
        ASSERT_EQ(r, RES_OK) << c.label;
        if (c.contains != nullptr) {
            EXPECT_NE(out.find(c.contains), std::string::npos) << c.label << "\n" << out;
        }
        std::printf("[ stack    ] %s: %zu of %zu stack bytes\n", c.label, used, kStack);
        EXPECT_LT(used, kStack) << c.label;
    }
}

}  // namespace
