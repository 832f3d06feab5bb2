// The deep normalizer on deeply nested scripts, on a thread stack of 256 KiB as a scanning engine
// may give it. Every form of nesting the deep path follows (construct bodies, script blocks,
// parentheses, subexpressions, strings, payload levels and their combinations) is followed up to
// a fixed bound; what lies deeper is written as raw lines and sets DEEP_FLAG_NESTING, and the
// deep text stays in proportion to the script.
#include <string>
#include <vector>

#include "normalizer/deep_limits.h"
#include "normalizer/tokenizer.h"
#include "tests/deep/deep_fixture.h"
#include "tests/support/small_stack.h"
#include "tests/support/utf16.h"

namespace {

constexpr char kInner[] = "write-host innermost";
constexpr uint32_t kDeep = 20000;   // far beyond every bound

std::string Nest(const std::string& open, const std::string& inner, const std::string& close, uint32_t depth) {
    std::string script;
    script.reserve((open.size() + close.size()) * depth + inner.size());
    for (uint32_t i = 0; i < depth; ++i) script += open;
    script += inner;
    for (uint32_t i = 0; i < depth; ++i) script += close;
    return script;
}

std::string Blocks(const char* open, uint32_t depth, const std::string& inner) {
    return Nest(open, inner + "\n", "}\n", depth);
}

// An iex payload in a single-quoted string, levels deep.
std::string QuotedPayloads(uint32_t levels) {
    std::string s = kInner;
    for (uint32_t i = 0; i < levels; ++i) {
        std::string quoted;
        for (char c : s) quoted += c == '\'' ? std::string("''") : std::string(1, c);
        s = "iex '" + quoted + "'";
    }
    return s + "\n";
}

// The argument of an encoded command: s as UTF-16LE in base64, quoted.
std::string Encoded(const std::string& s) { return "'" + deeptest::Base64(testutf16::Utf16Text(s)) + "'"; }

// An encoded command holding another, levels deep.
std::string EncodedPayloads(uint32_t levels) {
    std::string s = kInner;
    for (uint32_t i = 0; i < levels; ++i) s = "powershell -encodedcommand " + Encoded(s);
    return s + "\n";
}

// Script-block payloads, each level holding `blocks` nested if blocks around the next level;
// the innermost level holds `inner` inside as many.
std::string PayloadChain(uint32_t levels, uint32_t blocks, const std::string& inner) {
    std::string s = Blocks("if ($a) {\n", blocks, inner);
    for (uint32_t i = 0; i < levels; ++i) s = Blocks("if ($a) {\n", blocks, "iex {\n" + s + "}");
    return s;
}

// An expression whose evaluation recurses as deep as the evaluator follows (and on to its bound,
// where it stops with the nesting flag), in the form that takes the most stack for it:
// subexpressions in strings.
std::string DeepExpression() {
    return "$v = @\"\n" + Nest("$( \"", "inner'+'most", "\" )", DEEP_MAX_NESTING) + "\n\"@";
}

enum Flag { kUnset, kSet };

struct NestingCase {
    const char* label;
    std::string script;
    Flag nesting;   // DEEP_FLAG_NESTING
    Flag level;     // DEEP_FLAG_LEVEL_BOUND
    bool raw;       // the innermost statement is in a raw line
    std::string word = "innermost";   // the innermost statement's text as the deep text holds it
};

std::vector<NestingCase> Cases() {
    const uint32_t b = DEEP_MAX_BLOCKS;
    const uint32_t p = TOLERANT_PAREN_DEPTH;
    const std::string inner = kInner;
    std::vector<NestingCase> all = {
        // Construct bodies: the strict reader follows them up to its own bound, the tolerant
        // reader (braces on the next line, or a statement the strict one refuses) up to the
        // request's; beyond, the construct at the bound is one raw line.
        {"IfAtBound", Blocks("if ($a) {\n", b, inner), kUnset, kUnset, false},
        {"IfPastBound", Blocks("if ($a) {\n", b + 1, inner), kSet, kUnset, true},
        {"IfDeep", Blocks("if ($a) {\n", kDeep, inner), kSet, kUnset, true},
        {"IfBraceOnNextLineAtBound", Blocks("if ($a)\n{\n", b, inner), kUnset, kUnset, false},
        {"IfBraceOnNextLineDeep", Blocks("if ($a)\n{\n", kDeep, inner), kSet, kUnset, true},
        {"IfElseDeep", Nest("if ($a) {\n", inner + "\n", "} else { x }\n", kDeep), kSet, kUnset, true},
        {"ForeachDeep", Blocks("foreach ($a in $b) {\n", kDeep, inner), kSet, kUnset, true},
        {"ForDeep", Blocks("for ($i = 0; $i -lt 1; $i++) {\n", kDeep, inner), kSet, kUnset, true},
        {"FunctionDeep", Blocks("function f {\n", kDeep, inner), kSet, kUnset, true},
        {"FunctionParamsDeep", Blocks("function f($x) {\n", kDeep, inner), kSet, kUnset, true},
        {"TryDeep", Nest("try {\n", inner + "\n", "} catch { x }\n", kDeep), kSet, kUnset, true},
        {"TryFinallyDeep", Nest("try {\n", inner + "\n", "} finally { x }\n", kDeep), kSet, kUnset, true},
        {"MixedDeep", Nest("if ($a) { foreach ($b in $c) { try { function f { ", inner, " } } catch { } } }\n", kDeep / 4),
         kSet, kUnset, true},
        // Blocks and groups inside one plain statement: no reader recursion, no bound.
        {"BareBlocksDeep", Blocks("{\n", kDeep, inner), kUnset, kUnset, false},
        {"ScriptBlocksDeep", "$v = " + Nest("{ ", inner, " }", kDeep) + "\n", kUnset, kUnset, false},
        {"ScriptBlocksInIfDeep", "if ($a) {\n$v = " + Nest("{ ", inner, " }", kDeep) + "\n}\n", kUnset, kUnset, false},
        // Parentheses: the tokenizer follows TOLERANT_PAREN_DEPTH; the evaluator stops at its own
        // bound (and says so with the nesting flag) and leaves the expression as written.
        {"ParensAtBound", "$v = " + Nest("(", "'innermost'", ")", p) + "\n", kSet, kUnset, false},
        {"ParensPastBound", "$v = " + Nest("(", "'innermost'", ")", p + 1) + "\n", kSet, kUnset, true},
        {"ParensDeep", "$v = " + Nest("(", "'innermost'", ")", kDeep) + "\n", kSet, kUnset, true},
        {"SubexpressionsDeep", "$v = " + Nest("$(", "'innermost'", ")", kDeep) + "\n", kSet, kUnset, true},
        {"ArraysDeep", "$v = " + Nest("@(", "'innermost'", ")", kDeep) + "\n", kSet, kUnset, true},
        {"DeepestEvaluation", DeepExpression() + "\n", kSet, kUnset, false, "inner"},
        // Strings with subexpressions: the quotes alternate for the tokenizer, which sees half
        // of the parentheses.
        {"StringsAtBound", "$v = " + Nest("\"$( ", "'innermost'", " )\"", 2 * p) + "\n", kSet, kUnset, false},
        {"StringsDeep", "$v = " + Nest("\"$( ", "'innermost'", " )\"", kDeep) + "\n", kSet, kUnset, true},
        // Payloads: each level reads its text again, up to DEEP_MAX_LEVEL.
        {"ScriptBlockPayloadsDeep", Nest("iex {", inner, "}", kDeep) + "\n", kUnset, kSet, true},
        {"QuotedPayloadsPastLevel", QuotedPayloads(DEEP_MAX_LEVEL + 4), kUnset, kSet, true},
        // Past the last level the innermost command stays encoded.
        {"EncodedPayloadsPastLevel", EncodedPayloads(DEEP_MAX_LEVEL + 2), kUnset, kSet, true,
         Encoded(kInner)},
        {"EncodedPayloadsAtLevel", EncodedPayloads(DEEP_MAX_LEVEL), kUnset, kUnset, false},
        // The deepest combinations: blocks at every payload level up to the bound, with the
        // deepest evaluation innermost; past the bound; a payload at the bound holding blocks
        // nested as deep as the strict reader reads.
        {"PayloadChainAtBound",
         PayloadChain(DEEP_MAX_LEVEL, (b - DEEP_MAX_LEVEL * DEEP_PAYLOAD_BLOCKS) / (DEEP_MAX_LEVEL + 1), DeepExpression()),
         kSet, kUnset, false, "inner"},
        {"PayloadChainPastBound", PayloadChain(DEEP_MAX_LEVEL, b / (DEEP_MAX_LEVEL + 1) + 1, inner), kSet, kUnset, true},
        {"PayloadAtBoundHoldingStrictNesting",
         Blocks("if ($a) {\n", b - DEEP_PAYLOAD_BLOCKS, "iex {\n" + Blocks("if ($a) {\n", b, inner) + "}"), kSet,
         kUnset, true},
        {"DeepestEvaluationAtBound", Blocks("if ($a)\n{\n", b, DeepExpression()), kSet, kUnset, false, "inner"},
    };
    // The evaluator's recursion in its other forms, each past the evaluator's bound (the nesting
    // flag set), at the deepest block nesting.
    const std::pair<const char*, std::string> expressions[] = {
        {"Joins", "$v = (" + Nest("-join ", "'inner'", "", 2 * DEEP_MAX_NESTING) + ")"},
        {"Casts", "$v = (" + Nest("[string]", "'inner'", "", 2 * DEEP_MAX_NESTING) + ")"},
        {"Subexpressions", "$v = " + Nest("$(", "'inner'", ")", 2 * DEEP_MAX_NESTING)},
        {"Arrays", "$v = " + Nest("@(", "'inner'", ")", 2 * DEEP_MAX_NESTING)},
        {"Indexes", "$v = ('inner'" + Nest("[(0", "", ")]", 2 * DEEP_MAX_NESTING) + ")"},
        {"MethodArguments", "$v = (" + Nest("'inner'.replace('x', ", "'y'", ")", 2 * DEEP_MAX_NESTING) + ")"},
        {"ForEachBlocks", "$v = (" + Nest("'inner' | % { ", "$_", " }", 2 * DEEP_MAX_NESTING) + ")"},
        {"Concatenations", "$v = (" + Nest("'inner' + (", "'x'", ")", 2 * DEEP_MAX_NESTING) + ")"},
    };
    for (const auto& [label, expression] : expressions) {
        all.push_back({label, Blocks("if ($a)\n{\n", b, expression), kSet, kUnset, false, "inner"});
    }
    return all;
}

class DeepNestingTest : public deeptest::DeepFixture, public ::testing::WithParamInterface<NestingCase> {};

// Leading blanks of the deepest line.
size_t DeepestIndentation(const std::string& text) {
    size_t deepest = 0;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        size_t blanks = 0;
        while (at + blanks < end && text[at + blanks] == ' ') ++blanks;
        if (blanks < end - at && blanks > deepest) deepest = blanks;
        at = end + 1;
    }
    return deepest;
}

// The line that holds the innermost statement's text.
std::string LineWith(const std::string& text, const std::string& word) {
    const size_t at = text.find(word);
    if (at == std::string::npos) return "";
    const size_t start = text.rfind('\n', at);
    const size_t end = text.find('\n', at);
    return text.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1));
}

TEST_P(DeepNestingTest, FollowsNestingToTheBoundOnASmallStack) {
    const NestingCase& c = GetParam();
    std::string text;
    DeepStats stats{};
    res r = RES_FAIL;
    const size_t stack = smallstack::kEngineStack * smallstack::kSanitizerFactor;
    smallstack::SmallStackThread thread([&] { r = Deep(c.script, &text, &stats); }, stack);
    const size_t used = thread.Run();
    ASSERT_EQ(r, RES_OK);
    // A quarter of the stack is left to the host's frames around the module.
    EXPECT_LE(used, stack / 4 * 3);
    EXPECT_EQ((stats.flags & DEEP_FLAG_NESTING) != 0, c.nesting == kSet) << stats.flags;
    EXPECT_EQ((stats.flags & DEEP_FLAG_LEVEL_BOUND) != 0, c.level == kSet) << stats.flags;
    // The innermost statement's text is kept, evaluated or in a raw line of the construct (or
    // payload) at the bound; raw lines are counted and flagged.
    EXPECT_NE(text.find(c.word), std::string::npos) << text.substr(0, 2000);
    const std::string line = LineWith(text, c.word);
    EXPECT_EQ(stats.rawLines > 0, c.raw) << stats.rawLines;
    EXPECT_EQ((stats.flags & DEEP_FLAG_RAW_LINES) != 0, c.raw);
    if (c.nesting == kSet && c.raw) {
        // A raw line is the statement's text on one line, with its blanks collapsed.
        EXPECT_EQ(line.find("  ", line.find_first_not_of(' ')), std::string::npos);
    }
    // No line is indented deeper than the bound, and the text grows with the script only.
    EXPECT_LE(DeepestIndentation(text), 4u * DEEP_MAX_BLOCKS);
    EXPECT_LE(text.size(), 2 * c.script.size() + 4 * DEEP_MAX_BLOCKS * 400);
    EXPECT_EQ(stats.textBytes, text.size());
    std::printf("[ stack    ] %s: %zu of %zu stack bytes, %zu script bytes, %zu text bytes\n", c.label, used, stack,
                c.script.size(), text.size());
}

INSTANTIATE_TEST_SUITE_P(Forms, DeepNestingTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<NestingCase>& info) { return std::string(info.param.label); });

// Within the bound the deep text is the same whichever reader takes the statement: the
// tolerant reader (brace on the next line) writes what the strict one writes, at every depth.
using DeepNestingFixture = deeptest::DeepFixture;

// Past the bound the constructs are written up to it, one inside the other, and the construct at
// the bound is one raw line at its depth, holding all that lies deeper.
TEST_F(DeepNestingFixture, ConstructsAreWrittenToTheBoundAndTheRestIsOneRawLine) {
    struct Form {
        const char* open;
        const char* header;   // the line each construct is written with
    };
    const uint32_t b = DEEP_MAX_BLOCKS;
    // (A for loop writes its body after its "{" on the same line, at its own depth.)
    const Form forms[] = {
        {"if ($a) {\n", "if($a)"},
        {"if ($a)\n{\n", "if($a)"},
        {"foreach ($a in $b) {\n", "foreach($a in $b)"},
        {"function f {\n", "Function f {"},
        {"try {\n", "try{"},
    };
    for (const Form& f : forms) {
        SCOPED_TRACE(f.open);
        std::string text;
        DeepStats stats{};
        ASSERT_EQ(Deep(Blocks(f.open, 3 * b, kInner), &text, &stats), RES_OK);
        EXPECT_EQ(stats.rawLines, 1u);
        EXPECT_NE(stats.flags & DEEP_FLAG_NESTING, 0u);
        size_t headers = 0;
        std::string raw;
        size_t at = 0;
        while (at < text.size()) {
            size_t end = text.find('\n', at);
            if (end == std::string::npos) end = text.size();
            const std::string line = text.substr(at, end - at);
            const size_t indent = line.find_first_not_of(' ');
            if (indent != std::string::npos && line.compare(indent, std::string::npos, f.header) == 0) ++headers;
            if (line.find("innermost") != std::string::npos) raw = line;
            at = end + 1;
        }
        EXPECT_EQ(headers, b);
        // The raw line: its depth's indentation, the rest of the constructs' text on one line.
        EXPECT_EQ(raw.find_first_not_of(' '), 4 * static_cast<size_t>(b));
        EXPECT_EQ(raw.compare(4 * b, 2, std::string(f.open).substr(0, 2)), 0) << raw.substr(0, 500);
        EXPECT_NE(raw.find(" write-host innermost } } "), std::string::npos);
    }
}

TEST_F(DeepNestingFixture, TolerantNestingAtTheBoundMatchesTheStrictText) {
    std::string strict, tolerant;
    DeepStats s{}, t{};
    ASSERT_EQ(Deep(Blocks("if ($a) {\n", DEEP_MAX_BLOCKS, "$x = 'in'+'ner'"), &strict, &s), RES_OK);
    ASSERT_EQ(Deep(Blocks("if ($a)\n{\n", DEEP_MAX_BLOCKS, "$x = 'in'+'ner'"), &tolerant, &t), RES_OK);
    EXPECT_EQ(s.rereads, 0u);
    EXPECT_EQ(t.rereads, 1u);
    EXPECT_EQ(t.flags, 0u);
    EXPECT_NE(tolerant.find(std::string(4 * DEEP_MAX_BLOCKS, ' ') + "$x = inner \n"), std::string::npos);
    // The texts differ only in the blank lines after the top-level construct.
    while (!strict.empty() && strict.back() == '\n') strict.pop_back();
    while (!tolerant.empty() && tolerant.back() == '\n') tolerant.pop_back();
    EXPECT_EQ(tolerant, strict);
}

}  // namespace
