// The command line's words for an input's outcome, from outcomes made by hand: the flags that
// end the deep statistics (what limited the deep text) make the deep view "partly evaluated"
// with each reason named, in the line and in the summary.
#include <gtest/gtest.h>

#include <string>

#include "tools/outcome.h"
#include "tools/request.h"

namespace amsiscan {
namespace {

// An input whose volume opened and whose deep normalizer ran with the given flags.
Outcome DeepOutcome(uint32_t flags, bool deepText) {
    Outcome o;
    o.path = "x.ps1";
    o.read = o.requested = o.opened = true;
    o.request.normalized = true;
    o.request.normalizerRan = true;
    o.request.deep = deepText;
    o.request.deepStatsPresent = true;
    o.request.deepStats = {4, 1, 2, 0, 0, 0, 30, flags};
    o.scannedViews = 0xF;
    return o;
}

TEST(OutcomeTest, DeepFlagsMakeThePartlyEvaluatedStatusWithEveryReasonNamed) {
    const struct {
        uint32_t flags;
        bool text;
        const char* deep;
    } cases[] = {
        {0, true, "deep: ok [raw lines 1, evaluated 2, payloads 0]"},
        {0, false, "deep: empty"},
        {1 | 2 | 4 | 8, true, "deep: partly evaluated (value bound, request byte bound, step budget, payload level bound)"},
        {16 | 32 | 64 | 128, true, "deep: partly evaluated (call/loop bound, nesting bound, NUL units, raw lines)"},
        {64, false, "deep: partly evaluated (NUL units; no text)"},
        {0x100 | 4, true, "deep: partly evaluated (step budget, flag 0x100)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deep);
        Outcome o = DeepOutcome(c.flags, c.text);
        EXPECT_EQ(DeepStateOf(o) == DeepState::kPartly, c.flags != 0);
        EXPECT_EQ(DeepText(o).rfind(c.deep, 0), 0u) << DeepText(o);
        // Partly evaluated is the deep view's state: the input itself was scanned in full.
        EXPECT_EQ(StateOf(o), InputState::kComplete);
        EXPECT_NE(StatusLine(o, true, false).find("x.ps1: scanned; normalized: ok"), std::string::npos);
    }

    Summary summary;
    summary.Add(DeepOutcome(0, true));
    summary.Add(DeepOutcome(64, true));
    summary.Add(DeepOutcome(4 | 128, true));
    EXPECT_EQ(summary.partly, 2u);
    EXPECT_NE(summary.Line(0, true).find("deep 3 (partly evaluated 2, raw lines 3,"), std::string::npos)
        << summary.Line(0, true);
}

TEST(OutcomeTest, AnInputWithAProblemIsNeverCountedAsScanned) {
    Outcome timedOut = DeepOutcome(0, true);
    timedOut.scannedViews = 0x1;
    timedOut.problems.push_back({Problem::kTimeout, "rule matching stopped after 1 s in content, deep"});
    Outcome missing;
    missing.path = "gone";
    missing.problems.push_back({Problem::kDanglingLink, "its target does not exist"});

    EXPECT_EQ(StatusLine(timedOut, true, false).rfind("x.ps1: not fully scanned (timeout: rule matching stopped", 0), 0u);
    EXPECT_NE(StatusLine(timedOut, true, false).find("; scanned in full: file;"), std::string::npos);
    EXPECT_EQ(StatusLine(missing, true, false), "gone: unreadable (dangling link: its target does not exist)");
    EXPECT_EQ(StatusLine(missing, false, false), "gone: unreadable (dangling link: its target does not exist)");

    Summary summary;
    summary.Add(timedOut);
    summary.Add(missing);
    summary.Add(DeepOutcome(0, true));
    EXPECT_NE(summary.Line(0, true).find("inputs 3 (scanned 1, not fully scanned 1: timeout 1, unreadable 1: "
                                         "dangling link 1)"),
              std::string::npos)
        << summary.Line(0, true);
}

// A code of the interface by its name, any other in hexadecimal (the host's own "not found"
// among them).
TEST(ResultNameTest, InterfaceCodesByNameOthersInHex) {
    const struct {
        res code;
        const char* name;
    } cases[] = {
        {0, "RES_OK"},
        {0x22100001, "RES_FAIL"},
        {0x22100004, "RES_NO_MEMORY"},
        {0x22100043, "RES_TOO_LONG"},
        {0x22101302, "RES_NOT_SUPPORTED"},
        {0x22100005, "0x22100005"},
        {0x2210000B, "0x2210000B"},
        {0xFFFFFFFF, "0xFFFFFFFF"},
    };
    for (const auto& c : cases) EXPECT_EQ(ResultName(c.code), c.name) << c.code;
}

}  // namespace
}  // namespace amsiscan
