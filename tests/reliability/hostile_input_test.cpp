// Hostile input: scripts of odd shapes and sizes through the normalizer services, and null or
// foreign objects, lengths and positions at their sign and 2^31 boundaries through every
// service and operation table. Nothing may crash, leak, or report a failure as success.
#include <climits>
#include <functional>
#include <memory>

#include "normalizer/context.h"
#include "normalizer/deep.h"
#include "normalizer/deep_codec.h"
#include "tests/deep/deep_fixture.h"
#include "tests/reliability/reliability_support.h"

namespace reliability {
namespace {

// UTF-16LE bytes of explicit code units.
std::vector<uint8_t> Units(const std::vector<uint16_t>& units) {
    // Low byte first, so 0x177 becomes 77 01. This allows zero units, units above 0xFF and lone
    // surrogates to be spelled out by value.
    std::vector<uint8_t> out;
    for (uint16_t u : units) {
        out.push_back(static_cast<uint8_t>(u & 0xFF));
        out.push_back(static_cast<uint8_t>(u >> 8));
    }
    return out;
}

// The full size is reserved first, so the megabyte inputs grow without reallocation. Zero times
// gives an empty string.
std::string Repeat(const std::string& piece, size_t times) {
    std::string out;
    out.reserve(piece.size() * times);
    for (size_t i = 0; i < times; ++i) out += piece;
    return out;
}

// Counts newline characters, so a last line without one would not be counted.
size_t Lines(const std::string& text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')); }

// The input is a function and not a ready vector, so a megabyte script is built when its case runs
// and released with it, not held in the static table for the whole run.
struct ScriptCase {
    const char* label;
    std::function<std::vector<uint8_t>()> input;
    // For a code other than RES_OK the test ends at the code, and the two fields below are not
    // looked at.
    res code;
    // For a success: the script whose normalized text the input must give (null: not compared),
    // and the number of output lines (0: not compared).
    const char* sameAs;
    size_t lines;
};

class HostileScriptTest : public ReliabilityTest, public ::testing::WithParamInterface<ScriptCase> {};

// The expected text is not spelled out in the table: the plain script in sameAs goes through the
// same NormalizeOnce, and the two results must agree. A case therefore states that two inputs are
// equivalent, and a change in output format does not touch it.
TEST_P(HostileScriptTest, ParsesOrFailsCleanly) {
    const ScriptCase& c = GetParam();
    const std::vector<uint8_t> input = c.input();
    const Normalized got = NormalizeOnce(input);
    // Fatal, because text and statistics mean nothing for comparison once the code differs.
    ASSERT_EQ(got.code, c.code);
    if (c.code != RES_OK) return;
    if (c.sameAs != nullptr) {
        const Normalized want = NormalizeOnce(Utf16(c.sameAs));
        ASSERT_EQ(want.code, RES_OK);
        EXPECT_EQ(got.text, want.text);
        // Equal statistics show that ignored input leaves no trace in the counts either: "abc", a
        // zero unit and "xyz" must count exactly like "abc".
        EXPECT_EQ(got.stats, want.stats);
    }
    if (c.lines != 0) {
        EXPECT_EQ(Lines(got.text), c.lines);
    }
}

// The line counts follow from the inputs. The statement of 13 characters fits 80659 times into
// 2^20, and each copy becomes a line of its own although the input has no newline. One "if ($x) {
// a }" spreads over five lines, so 100000 of them give 500000. The units 0x177, 0x272, 0x169 and
// so on have the low bytes 77, 72, 69, which read "wri". Five bytes are too short and six are
// enough, so the shortest input is three units.
const ScriptCase kScripts[] = {
    {"FiveBytes", [] { return std::vector<uint8_t>{'a', 0, 'b', 0, 'c'}; }, RES_INPUT_TOO_SHORT, nullptr, 0},
    {"SixBytes", [] { return Utf16("abc"); }, RES_OK, "abc", 1},
    {"OddTrailingByteIgnored",
     [] {
         // Twelve characters make 24 bytes; the 25th is half a unit, which has to be dropped
         // without changing the result or being read as a full unit.
         std::vector<uint8_t> in = Utf16("write-host 1");
         in.push_back('X');
         return in;
     },
     RES_OK, "write-host 1", 1},
    {"NulUnitEndsTheText", [] { return Units({'a', 'b', 'c', 0, 'x', 'y', 'z'}); }, RES_OK, "abc", 1},
    {"OnlyNulUnits", [] { return Units({0, 0, 0, 0}); }, RES_OK, nullptr, 0},
    {"UnitsAboveFFKeepTheirLowByte", [] { return Units({0x177, 0x272, 0x169, 0x174, 0x165, 0x320, 0x141}); },
     RES_OK, "write A", 1},
    {"Unit100IsNul", [] { return Units({'a', 'b', 'c', 0x100, 'x'}); }, RES_OK, "abc", 1},
    {"HighBytesOnly", [] { return Units({0xFFFF, 0xFEFF, 0xD800, 0xDFFF}); }, RES_OK, nullptr, 1},
    {"OneMegabyteLineOfStatements", [] { return Utf16(Repeat("$a = 'x'+'y';", (1u << 20) / 13)); }, RES_OK,
     nullptr, (1u << 20) / 13},
    {"OneMegabyteLineWithoutAnEnd", [] { return Utf16(Repeat("a", 1u << 20)); }, RES_NO_MEMORY, nullptr, 0},
    {"OneMegabyteQuotedString", [] { return Utf16("'" + Repeat("x", 1u << 20)); }, RES_NO_MEMORY, nullptr, 0},
    {"HundredThousandStatements", [] { return Utf16(Repeat("write-host ('a'+'b')\r\n", 100000)); }, RES_OK,
     nullptr, 100000},
    {"HundredThousandBlocks", [] { return Utf16(Repeat("if ($x) { a }\n", 100000)); }, RES_OK, nullptr, 500000},
    {"LongestToken", [] { return Utf16("write-host " + Repeat("x", 1023)); }, RES_OK, nullptr, 1},
    {"UnbalancedClosers", [] { return Utf16(Repeat(")}]", 1000)); }, RES_FAIL, nullptr, 0},
    {"UnclosedBlock", [] { return Utf16("function f {\n" + Repeat("a\n", 100)); }, RES_UNEXPECTED_END, nullptr, 0},
    {"DeepParentheses", [] { return Utf16(Repeat("(", 5000) + Repeat(")", 5000)); }, RES_FAIL, nullptr, 0},
    {"ControlBytes", [] { return Units({1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 14, 0x1B, 0x7F}); }, RES_OK, nullptr, 1},
};

// The label becomes part of the test name, so it must be unique in the table and consist of
// letters, digits or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Scripts, HostileScriptTest, ::testing::ValuesIn(kScripts),
                         [](const ::testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.label); });

// ---- deep normalization: numbers, repetitions and decoders at their boundaries --------------------

struct DeepCase {
    // One script with the deep text and flags it must give. The last two members have defaults, so
    // table rows without them still initialize the struct.
    const char* label;
    std::function<std::string()> script;
    // The deep text; empty: nothing evaluated, the text is the normalizer's own.
    std::function<std::string()> deep;
    // Compared after the mayAlso bits are masked out, so a bit must not stand in both fields: it
    // would be removed from the result and the case could not pass.
    uint32_t flags;   // DEEP_FLAG_* exactly
    // A false value skips the case at run time, so it still shows up in the test list. Cases that
    // need zlib helpers are left out by the preprocessor instead.
    bool needs;       // false: the build lacks what the case evaluates (zlib, PCRE2)
    // A text the deep text holds where the normalizer has none (tokens too long for it), and
    // flags that may come too.
    std::function<std::string()> kept = nullptr;
    uint32_t mayAlso = 0;
};

class HostileDeepTest : public ReliabilityTest, public ::testing::WithParamInterface<DeepCase> {};

// Takes one of three ways after the common checks. A non-empty expected text is compared in full.
// Otherwise nothing may have been evaluated, and the output must either contain the kept text or
// equal what the plain normalizer gives for the same input. In each case DeepNormalize itself has
// to return RES_OK: reaching a bound shows in the flags, not as an error.
TEST_P(HostileDeepTest, StaysWithinItsBoundsWithTheRightFlags) {
    const DeepCase& c = GetParam();
    if (!c.needs) GTEST_SKIP() << "the build cannot evaluate this case";
    const std::string script = c.script();
    const std::vector<uint8_t> input = Utf16(script);
    char* text = nullptr;
    uint32_t length = 0;
    DeepStats stats{};
    ASSERT_EQ(DeepNormalize(input.data(), static_cast<uint32_t>(input.size()), &text, &length, &stats), RES_OK);
    // Copied by its length and freed at once, so that a fatal assertion further down cannot leave
    // the buffer allocated.
    const std::string deep(text, length);
    MemFree(text);
    // For a bomb, VALUE_BOUND together with STEP_BUDGET is reduced to VALUE_BOUND and matches; a
    // flag outside both fields fails the case.
    EXPECT_EQ(stats.flags & ~c.mayAlso, c.flags);
    EXPECT_EQ(stats.textBytes, deep.size());
    const std::string want = c.deep();
    if (!want.empty()) {
        // A plain comparison inside EXPECT_TRUE, so that a failure prints 300 characters at most
        // and not both texts, which can be tens of thousands of characters long.
        EXPECT_TRUE(deep == want) << "deep text: " << deep.substr(0, 300);
        return;
    }
    EXPECT_EQ(stats.evaluated, 0u);
    if (c.kept != nullptr) {
        // Used where the token is too long for the plain normalizer, so there is no plain text to
        // compare with; finding the start of the token shows that the text was carried over.
        EXPECT_NE(deep.find(c.kept()), std::string::npos) << "deep text: " << deep.substr(0, 300);
        return;
    }
    // The reference for an unevaluated script: the deep pass must hand back the same text as the
    // plain one, not a half-replaced expression.
    const Normalized plain = NormalizeOnce(input);
    ASSERT_EQ(plain.code, RES_OK);
    EXPECT_TRUE(deep == plain.text) << "deep text: " << deep.substr(0, 300);
    EXPECT_EQ(stats.payloads, 0u);
}

// The lambda holds the pointer, not a copy of the characters, so pass string literals or other
// text that outlives the test table.
std::function<std::string()> Text(const char* text) {
    return [text] { return std::string(text); };
}
// Has to stand above kDeepCases: both are initialized at run time in the order of the file, and
// the table copies this function object.
const auto kUnevaluated = Text("");

// "$x = 'v' + (expression)": a number only shows in the deep text inside a string.
DeepCase Number(const char* label, const char* expression, const char* value, uint32_t flags = 0) {
    // For "46341 * 46341" the script is "$x = 'v' + (46341 * 46341)" and the deep text "$x =
    // v2147488281 " with a newline. A null value means that the expression must stay as it is.
    // Both strings are captured by value, since the locals are gone when the test runs.
    const std::string script = std::string("$x = 'v' + (") + expression + ")\n";
    const std::string deep = value != nullptr ? std::string("$x = v") + value + " \n" : "";
    return {label, [script] { return script; }, [deep] { return deep; }, flags, true};
}

#if AMSIMOD_HAVE_ZLIB
// A decompression bomb of that many MiB of zeros; kept: the start of its base64 text.
DeepCase Bomb(const char* label, uint32_t mebibytes, bool gzip) {
    // The script and the kept text share one base64 string through the pointer, so copying the
    // case into the test parameters does not copy the string. It is built while the table is
    // initialized, even if the case is then filtered out.
    auto b64 = std::make_shared<std::string>(deeptest::Base64(deeptest::ZeroBomb(mebibytes, gzip)));
    // The value bound stops the inflation; the evaluator reading the megabytes of base64 text
    // once more may spend the step budget.
    return {label, [b64, gzip] { return "$x = " + deeptest::InflateExpression(*b64, gzip) + "\n"; }, kUnevaluated,
            DEEP_FLAG_VALUE_BOUND, true, [b64] { return b64->substr(0, 40); }, DEEP_FLAG_STEP_BUDGET};
}
#endif

// The final b keeps "$" from matching after the run of a. A pattern such as (a+)+$ can divide 40
// letters into groups in 2^39 ways, and a backtracking engine tries them one after another, so a
// bound on the work has to end it.
const std::string kCatastrophic = std::string(40, 'a') + "b";

// Factors are chosen for what they do in narrow or wrapping arithmetic. 'ab' * 2097152 is 4194304
// long and still accepted, one more repetition is not. Eight bytes times 2^61 is 2^64, which wraps
// to 0 in 64 bits and would look small. 3037000500 squared is just above 2^63. The sum
// 18014398509481985 is 2^54 + 1, which a double cannot hold, so the addition must stay in longs.
// In ReplaceRescans a scan from each of 20000 positions runs to the end, about 2 * 10^8 steps,
// while the first statement is still evaluated.
const DeepCase kDeepCases[] = {
    // string * N: the product of the length and N decides, before anything is built
    {"StringTimesThree", Text("$x = 'ab' * 3\n"), Text("$x = ababab \n"), 0, true},
    {"StringTimes2To31", Text("$x = 'ab' * 2147483648\n"), kUnevaluated, DEEP_FLAG_VALUE_BOUND, true},
    {"StringTimes2To53", Text("$x = 'ab' * 9007199254740992\n"), kUnevaluated, DEEP_FLAG_VALUE_BOUND, true},
    {"StringTimes2To62", Text("$x = 'ab' * 4611686018427387904\n"), kUnevaluated, DEEP_FLAG_VALUE_BOUND, true},
    {"StringTimes2To63Less1", Text("$x = 'ab' * 9223372036854775807\n"), kUnevaluated, DEEP_FLAG_VALUE_BOUND, true},
    {"StringTimes2To63", Text("$x = 'ab' * 9223372036854775808\n"), kUnevaluated, 0, true},   // not a long
    {"StringTimesNegative", Text("$x = 'ab' * -4611686018427387904\n"), kUnevaluated, 0, true},
    {"EmptyStringTimes2To62", Text("$x = ('' * 4611686018427387904) + 'v'\n"), kUnevaluated, 0, true},
    {"StringToTheValueBound", Text("$x = 'v' + ('ab' * 2097152).Length\n"), Text("$x = v4194304 \n"), 0, true},
    {"StringPastTheValueBound", Text("$x = 'v' + ('ab' * 2097153).Length\n"), kUnevaluated, DEEP_FLAG_VALUE_BOUND, true},
    // array * N: eight bytes an element
    {"ArrayTimesThree", Text("$x = (@(1,2) * 3) -join ''\n"), Text("$x = 121212 \n"), 0, true},
    {"ArrayTimes2To31", Text("$x = (@(1) * 2147483648) -join ''\n"), kUnevaluated, DEEP_FLAG_VALUE_BOUND, true},
    {"ArrayTimes2To53", Text("$x = (@(1) * 9007199254740992) -join ''\n"), kUnevaluated, DEEP_FLAG_VALUE_BOUND, true},
    {"ArrayTimes2To61", Text("$x = (@(1) * 2305843009213693952) -join ''\n"), kUnevaluated, DEEP_FLAG_VALUE_BOUND, true},
    {"ArrayOfTwoTimes2To62", Text("$x = (@(1,2) * 4611686018427387904) -join ''\n"), kUnevaluated, DEEP_FLAG_VALUE_BOUND, true},
    {"ArrayTimes2To63Less1", Text("$x = (@(1) * 9223372036854775807) -join ''\n"), kUnevaluated, DEEP_FLAG_VALUE_BOUND, true},
    {"EmptyArrayTimes2To62", Text("$x = (@() * 4611686018427387904) -join ''\n"), kUnevaluated, 0, true},
    // N * N: an int overflow is a double (known below 10^15), a long overflow is unknown
    Number("IntTimesIntPast2To31", "46341 * 46341", "2147488281"),
    Number("IntTimesIntAt2To31", "65536 * 32768", "2147483648"),
    Number("IntTimesIntAt2To62", "2147483647 * 2147483647", nullptr),
    Number("LongPlusLongPast2To53", "9007199254740992 + 9007199254740993", "18014398509481985"),
    Number("LongTimesLongAt2To62", "2147483648 * 2147483648", "4611686018427387904"),
    Number("LongTimesLongAt2To63", "4611686018427387904 * 2", nullptr),
    Number("LongTimesLongPast2To63", "3037000500 * 3037000500", nullptr),
    Number("LongTimesLongAt2To106", "9007199254740992 * 9007199254740992", nullptr),
    Number("LongPlusOneAt2To63", "9223372036854775807 + 1", nullptr),
    Number("LowestLong", "-9223372036854775807 - 1", "-9223372036854775808"),
    Number("BelowTheLowestLong", "-9223372036854775807 - 2", nullptr),
    Number("DivisionByZero", "2147483648 / 0", nullptr),
    Number("RemainderOfZero", "2147483648 % 0", nullptr),
    // ranges: int ends, at most 2^20 elements
    {"RangeOfTwoAt2To31", Text("$x = (2147483646..2147483647) -join ','\n"), Text("$x = 2147483646,2147483647 \n"), 0, true},
    {"RangeTo2To31Less1", Text("$x = (1..2147483647) -join ','\n"), kUnevaluated, DEEP_FLAG_VALUE_BOUND, true},
    {"RangeOverAllInts", Text("$x = (-2147483648..2147483647) -join ','\n"), kUnevaluated, DEEP_FLAG_VALUE_BOUND, true},
    {"RangeTo2To31", Text("$x = (1..2147483648) -join ','\n"), kUnevaluated, 0, true},
    {"RangeAt2To53", Text("$x = (9007199254740992..9007199254740993) -join ','\n"), kUnevaluated, 0, true},
    {"RangeAtTheLowestLong", Text("$x = (-9223372036854775807..-9223372036854775806) -join ','\n"), kUnevaluated, 0, true},
    // indexes are ints
    {"IndexPastTheEnd", Text("$x = 'v' + 'abc'[2147483647]\n"), Text("$x = v \n"), 0, true},
    {"IndexAt2To31", Text("$x = 'v' + 'abc'[2147483648]\n"), kUnevaluated, 0, true},
    {"IndexAt2To53", Text("$x = 'v' + 'abc'[-9007199254740992]\n"), kUnevaluated, 0, true},
    {"IndexAt2To62", Text("$x = 'v' + (1,2,3)[4611686018427387904]\n"), kUnevaluated, 0, true},
    {"IndexAtTheLowestLong", Text("$x = 'v' + 'abc'[-9223372036854775807 - 1]\n"), kUnevaluated, 0, true},
    {"IndexListAt2To63", Text("$x = 'v' + ('abc'[0, 9223372036854775807] -join '')\n"), kUnevaluated, 0, true},
    {"IndexList", Text("$x = 'v' + ('abc'[0, 2, -1] -join '')\n"), Text("$x = vacc \n"), 0, true},
    // regular expressions that backtrack or rescan stop at the work they do
    {"ReplaceBacktracks", [] { return "$x = '" + kCatastrophic + "' -replace '(a+)+$',''\n"; }, kUnevaluated,
     DEEP_FLAG_STEP_BUDGET, AMSIMOD_HAVE_PCRE2 != 0},
    {"SplitBacktracks", [] { return "$x = ('" + kCatastrophic + "' -split '(a|aa)+$') -join ''\n"; }, kUnevaluated,
     DEEP_FLAG_STEP_BUDGET, AMSIMOD_HAVE_PCRE2 != 0},
    {"ReplaceRescans", Text("$s = 'a' * 20000\n$x = $s -replace 'a*[bc]',''\n"),
     [] { return "$s = " + std::string(20000, 'a') + " \n$x = $s -replace 'a*[bc]','' \n"; }, DEEP_FLAG_STEP_BUDGET,
     AMSIMOD_HAVE_PCRE2 != 0},
    {"MatchIsNotEvaluated", [] { return "$x = 'v' + ('" + kCatastrophic + "' -match '(a+)+$')\n"; }, kUnevaluated, 0, true},
#if AMSIMOD_HAVE_ZLIB
    // decompression bombs stop at the value bound
    Bomb("DeflateBomb1GiB", 1024, false),
    Bomb("GzipBomb2GiB", 2048, true),
    {"GzipOfOneMiB",
     [] {
         // The counterpart to the bombs: 1048576 bytes lie below the 4194304 bound, so the same
         // kind of expression must be evaluated here. It shows that the bombs stop because of
         // their size and not because gzip fails. Taking the length keeps the expected text short.
         return "$x = 'v' + " + deeptest::InflateExpression(deeptest::Base64(deeptest::ZeroBomb(1, true)), true) +
                ".Length\n";
     },
     Text("$x = v1048576 \n"), 0, true},
#endif
};

// Labels from Number and Bomb share this name space with those written out in the table, so they
// must differ from them too.
INSTANTIATE_TEST_SUITE_P(Deep, HostileDeepTest, ::testing::ValuesIn(kDeepCases),
                         [](const ::testing::TestParamInfo<DeepCase>& info) { return std::string(info.param.label); });

// ---- normalizer service arguments ----------------------------------------------------------------

class HostileArgumentsTest : public ReliabilityTest {};

// Runs the refused calls first and the sound context last. What the refusals must leave alone is
// checked through a marker pointer and through the final NormalizerFree.
TEST_F(HostileArgumentsTest, NormalizerServices) {
    const std::vector<uint8_t> input = Utf16("write-host 1");
    // A marker that is not a real address: it is compared below but not followed. If a refused
    // parse stored something here, even null, the comparison would show it.
    void* context = reinterpret_cast<void*>(0x1);
    // No input or no out location: refused before anything is read or allocated.
    EXPECT_EQ(NormalizerParse(nullptr, 100, &context), RES_BAD_ARG);
    EXPECT_EQ(NormalizerParse(input.data(), static_cast<uint32_t>(input.size()), nullptr), RES_BAD_ARG);
    // A null input of length 0 counts as too short, not as a bad argument, unlike the null input
    // of length 100 above.
    EXPECT_EQ(NormalizerParse(nullptr, 0, &context), RES_INPUT_TOO_SHORT);
    EXPECT_EQ(context, reinterpret_cast<void*>(0x1));

    uint32_t stats[9] = {};
    char* text = nullptr;
    uint32_t length = 0;
    // Lives on the stack with a magic that is off by one, so a check that let it through would end
    // in releasing memory that was not allocated.
    NormalizerContext fake{};
    fake.magic = NORMALIZER_CONTEXT_MAGIC + 1;
    for (void* bad : {static_cast<void*>(nullptr), static_cast<void*>(&fake)}) {
        EXPECT_EQ(NormalizerGenerate(bad, stats, &text, &length), RES_BAD_OBJECT);
        EXPECT_EQ(NormalizerFree(bad), RES_BAD_OBJECT);
    }
    // A valid context with out locations missing.
    ASSERT_EQ(NormalizerParse(input.data(), static_cast<uint32_t>(input.size()), &context), RES_OK);
    // The three refusals leave the context in place: the caller still owns it and must free it,
    // which the last line does with success.
    EXPECT_EQ(NormalizerGenerate(context, nullptr, &text, &length), RES_BAD_ARG);
    EXPECT_EQ(NormalizerGenerate(context, stats, nullptr, &length), RES_BAD_ARG);
    EXPECT_EQ(NormalizerGenerate(context, stats, &text, nullptr), RES_BAD_ARG);
    EXPECT_EQ(NormalizerFree(context), RES_OK);
}

// ---- paged files -------------------------------------------------------------------------------

class HostilePagedFileTest : public ReliabilityTest {
protected:
    void SetUp() override {
        // The base set-up comes first, because the tests below expect Usage() - usage_ to include
        // the record of the file created here.
        ReliabilityTest::SetUp();
        void* f = nullptr;
        ASSERT_EQ(MemFileCreate(reinterpret_cast<const uint16_t*>(u"p"), 0, &f), RES_OK);
        file_ = static_cast<MemFile*>(f);
    }
    void TearDown() override {
        // The file is closed before the base class tears down, the reverse of the set-up, so its
        // memory is no longer in use by then.
        EXPECT_EQ(MemFileClose(file_), RES_OK);
        ReliabilityTest::TearDown();
    }
    // Seeks from the start, writes, and returns the first failure. It also checks the reported
    // count, so callers compare just the code. Seeking past the end is accepted; the geometry
    // limit is enforced by the write.
    res WriteAt(int64_t position, int32_t length) {
        // At least one byte is allocated, so for a length of zero or below the data pointer is not
        // null and a refusal must come from the length or position. A length of INT32_MAX does
        // allocate and fill nearly 2 GiB.
        std::vector<uint8_t> data(static_cast<size_t>(length > 0 ? length : 1), 0x5A);
        if (res r = MemFileSeek(file_, position, 0, nullptr)) return r;
        // The odd start value shows that a refused write sets the count to 0 and does not just
        // leave it alone.
        uint32_t count = 77;
        res r = MemFileWrite(file_, data.data(), length, &count);
        EXPECT_EQ(count, r == RES_OK ? static_cast<uint32_t>(length) : 0u);
        return r;
    }
    MemFile* file_ = nullptr;
};

// One write is accepted, and it comes first. The refused ones follow, so the size and memory
// checks at the end also prove that they changed nothing: 0x7FFFFFFE + 1 gives the size
// 0x7FFFFFFF.
TEST_F(HostilePagedFileTest, WritesAtTheEndOfTheGeometry) {
    struct Case {
        int64_t position;
        int32_t length;
        res code;
    };
    const Case cases[] = {
        {0x7FFFFFFE, 1, RES_OK},                  // the last byte whose end stays below 2^31
        {0x7FFFFFFF, 1, RES_BAD_ARG},             // would end at 2^31
        {0x7FFFFFF0, 0x10, RES_BAD_ARG},
        {0x80000000, 0, RES_BAD_ARG},             // an end at 2^31, even with nothing to write
        {0xFFFFFFFF, 1, RES_BAD_ARG},
        {int64_t{1} << 40, 1, RES_BAD_ARG},       // would land in directory (index & 127)
        {INT64_MAX, 1, RES_BAD_ARG},              // position + length overflows
        {INT64_MAX - 10, INT32_MAX, RES_BAD_ARG},
        {0, -1, RES_BAD_ARG},
        {0, INT32_MIN, RES_BAD_ARG},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(WriteAt(c.position, c.length), c.code);
    }
    int64_t size = -1;
    ASSERT_EQ(MemFileGetSize(file_, &size), RES_OK);
    EXPECT_EQ(size, 0x7FFFFFFF);
    // The one page written is the last one of directory 127.
    ASSERT_NE(file_->directories[127], nullptr);
    EXPECT_NE(file_->directories[127][255], nullptr);
    // One record, one directory and one page: the gap of nearly 2 GiB below the write takes no
    // pages, and the refused writes left none behind.
    EXPECT_EQ(Usage() - usage_, MEM_FILE_RECORD_BYTES + MEM_FILE_DIRECTORY_BYTES + MEM_FILE_PAGE_SIZE);
}

TEST_F(HostilePagedFileTest, ReadsSeeksAndSizesAtTheirBoundaries) {
    uint8_t buffer[16];
    uint32_t count = 77;
    int64_t position = 77;
    // Leaves four bytes of 0x5A, which the shrinking at the end of the test cuts to two.
    ASSERT_EQ(WriteAt(0, 4), RES_OK);
    // Reads: negative lengths, a sum that overflows, a null buffer.
    EXPECT_EQ(MemFileRead(file_, buffer, -1, &count), RES_BAD_ARG);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(MemFileRead(file_, nullptr, 1, &count), RES_BAD_ARG);
    // The seek itself is allowed. A read of one byte from here would overflow the position and is
    // refused, while a read of zero bytes succeeds.
    ASSERT_EQ(MemFileSeek(file_, INT64_MAX, 0, &position), RES_OK);
    EXPECT_EQ(MemFileRead(file_, buffer, 1, &count), RES_BAD_ARG);
    EXPECT_EQ(MemFileRead(file_, buffer, 0, &count), RES_OK);
    // Seeks: wrap-around in either direction is refused, position unchanged.
    EXPECT_EQ(MemFileSeek(file_, 1, 1, &position), RES_BAD_SEEK);
    // A refused seek stores 0 in the out location, which is not the current position; MemFileTell
    // shows that the file still stands at INT64_MAX.
    EXPECT_EQ(position, 0);
    EXPECT_EQ(MemFileTell(file_, &position), RES_OK);
    EXPECT_EQ(position, INT64_MAX);
    EXPECT_EQ(MemFileSeek(file_, INT64_MIN, 1, &position), RES_BAD_SEEK);   // INT64_MAX + INT64_MIN is -1
    EXPECT_EQ(MemFileSeek(file_, -1, 0, &position), RES_BAD_SEEK);
    // Origin 2 counts from the end: size 4 plus INT64_MIN is far below zero. The next line passes
    // an origin that does not exist.
    EXPECT_EQ(MemFileSeek(file_, INT64_MIN, 2, &position), RES_BAD_SEEK);
    EXPECT_EQ(MemFileSeek(file_, 0, UINT32_MAX, &position), RES_BAD_SEEK);
    // Sizes: negative and 2^31 or more are refused; 2^31 - 1 is the largest.
    EXPECT_EQ(MemFileSetSize(file_, -1), RES_BAD_ARG);
    EXPECT_EQ(MemFileSetSize(file_, INT64_MIN), RES_BAD_ARG);
    EXPECT_EQ(MemFileSetSize(file_, int64_t{1} << 31), RES_BAD_ARG);
    EXPECT_EQ(MemFileSetSize(file_, INT64_MAX), RES_BAD_ARG);
    EXPECT_EQ(MemFileSetSize(file_, 0x7FFFFFFF), RES_OK);
    // Shrinking from there keeps what lies below the new size.
    EXPECT_EQ(MemFileSetSize(file_, 2), RES_OK);
    // The position is still INT64_MAX, since neither the refused seeks nor the size changes moved
    // it back, so it must be reset before reading.
    ASSERT_EQ(MemFileSeek(file_, 0, 0, nullptr), RES_OK);
    EXPECT_EQ(MemFileRead(file_, buffer, 16, &count), RES_OK);
    // Sixteen bytes are asked for and two delivered with RES_OK: a short read at the end is not an
    // error, and the count has to be checked.
    EXPECT_EQ(count, 2u);
    EXPECT_EQ(buffer[0], 0x5A);
    EXPECT_EQ(Usage() - usage_, MEM_FILE_RECORD_BYTES + MEM_FILE_DIRECTORY_BYTES + MEM_FILE_PAGE_SIZE);
}

// ---- buffer files --------------------------------------------------------------------------------

TEST_F(ReliabilityTest, BufferFileBoundaries) {
    // The file starts with 10 bytes in use and room for 16, which gives the limits for the reads,
    // writes and seeks below.
    uint8_t memory[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    void* file = nullptr;
    ASSERT_EQ(BufferFileOpen(reinterpret_cast<const uint16_t*>(u"b"), memory, 10, 16, 10, 0, &file), RES_OK);
    uint8_t buffer[16];
    uint32_t value = 77;
    // The length has to be cut to the 10 bytes present before copying; buffer holds 16. The read
    // leaves the position at 10, where the writes below start.
    EXPECT_EQ(BufferFileRead(file, buffer, UINT32_MAX, &value), RES_OK);
    EXPECT_EQ(value, 10u);
    // In 32 bits 10 + UINT32_MAX wraps to 9, which would seem to fit into 16, so the room check
    // must not rely on the wrapped sum.
    EXPECT_EQ(BufferFileWrite(file, buffer, UINT32_MAX, &value), RES_NO_ROOM);
    EXPECT_EQ(BufferFileWrite(file, buffer, 7, &value), RES_NO_ROOM);   // 10 + 7 passes 16
    EXPECT_EQ(BufferFileSeek(file, INT32_MAX, 0, &value), RES_OK);
    EXPECT_EQ(BufferFileWrite(file, buffer, 1, &value), RES_NO_ROOM);
    // Reading far past the end succeeds with a count of 0, whereas the write from the same
    // position is refused.
    EXPECT_EQ(BufferFileRead(file, buffer, 1, &value), RES_OK);
    EXPECT_EQ(value, 0u);
    EXPECT_EQ(BufferFileSeek(file, 1, 1, &value), RES_BAD_SEEK);       // passes INT32_MAX
    EXPECT_EQ(BufferFileSeek(file, INT32_MIN, 0, &value), RES_BAD_SEEK);
    // From the end at 10, an offset of -11 leads to -1 and is refused; -10 leads exactly to 0 and
    // is accepted.
    EXPECT_EQ(BufferFileSeek(file, -11, 2, &value), RES_BAD_SEEK);
    EXPECT_EQ(BufferFileSeek(file, -10, 2, &value), RES_OK);
    EXPECT_EQ(value, 0u);
    EXPECT_EQ(BufferFileSetSize(file, INT32_MAX), RES_SIZE_TOO_BIG);
    EXPECT_EQ(BufferFileSetSize(file, INT32_MIN), RES_OK);
    EXPECT_EQ(BufferFileGetSize(file, &value), RES_OK);
    EXPECT_EQ(value, 0x80000000u);
    EXPECT_EQ(BufferFileClose(file), RES_OK);

    // Memory that is not there: a null data address with lengths that claim otherwise.
    ASSERT_EQ(BufferFileOpen(reinterpret_cast<const uint16_t*>(u"b"), nullptr, 0x7FFFFFFF, UINT32_MAX, 0, 0, &file),
              RES_OK);
    // The claimed size lets the length check pass, so the null address is met by the copy itself
    // and must come back as a fault code instead of a crash.
    EXPECT_EQ(BufferFileRead(file, buffer, 16, &value), RES_READ_FAULT);
    EXPECT_EQ(BufferFileWrite(file, buffer, 16, &value), RES_WRITE_FAULT);
    EXPECT_EQ(BufferFileClose(file), RES_OK);
}

// ---- objects that are null or of another kind ------------------------------------------------------

TEST_F(ReliabilityTest, EveryObjectArgumentNullOrForeign) {
    uint8_t memory[8] = {};
    void* memFile = nullptr;
    void* bufferFile = nullptr;
    ASSERT_EQ(MemFileCreate(reinterpret_cast<const uint16_t*>(u"m"), 0, &memFile), RES_OK);
    ASSERT_EQ(BufferFileOpen(reinterpret_cast<const uint16_t*>(u"b"), memory, 8, 8, 8, 0, &bufferFile), RES_OK);
    // Records with every magic and subtype but the right one.
    alignas(16) uint8_t zeros[HOST_HANDLE_SIZE] = {};
    alignas(16) uint8_t wrongSubtype[1088] = {};
    // The magic is right and just the subtype is wrong, so a service that looked at the magic
    // alone would accept this record. The volume record below does the same with a type word that
    // is off by one.
    reinterpret_cast<FsFileHeader*>(wrongSubtype)->magic = FS_FILE_MAGIC;
    reinterpret_cast<FsFileHeader*>(wrongSubtype)->subtype = 999;
    alignas(16) uint8_t wrongVolume[240] = {};
    reinterpret_cast<FsVolumeHeader*>(wrongVolume)->magic = FS_VOLUME_MAGIC;
    reinterpret_cast<FsVolumeHeader*>(wrongVolume)->typeWord = AMSI_VOLUME_TYPE + 1;

    // Besides null and the made-up records, each list holds a live object of another kind. Its
    // memory is real and its header valid, so nothing but the type check can tell it apart. An
    // object must not be put in the list of its own kind, since the loops call the close services.
    const std::vector<void*> notMemFiles = {nullptr, zeros, wrongSubtype, bufferFile};
    const std::vector<void*> notBufferFiles = {nullptr, zeros, wrongSubtype, memFile};
    const std::vector<void*> notVolumes = {nullptr, zeros, wrongVolume, memFile, bufferFile};

    uint8_t buffer[8];
    uint32_t count = 0;
    int64_t wide = 0;
    for (void* bad : notMemFiles) {
        EXPECT_EQ(MemFileRead(bad, buffer, 8, &count), RES_BAD_OBJECT);
        EXPECT_EQ(MemFileWrite(bad, buffer, 8, &count), RES_BAD_OBJECT);
        EXPECT_EQ(MemFileSeek(bad, 0, 0, &wide), RES_BAD_OBJECT);
        EXPECT_EQ(MemFileTell(bad, &wide), RES_BAD_OBJECT);
        EXPECT_EQ(MemFileGetSize(bad, &wide), RES_BAD_OBJECT);
        EXPECT_EQ(MemFileSetSize(bad, 0), RES_BAD_OBJECT);
        EXPECT_EQ(MemFileClose(bad), RES_BAD_OBJECT);
        // The target is a sound file, so the refusal has to come from the source.
        EXPECT_EQ(MemFileCopyTo(bad, memFile), RES_BAD_OBJECT);
    }
    for (void* bad : notBufferFiles) {
        EXPECT_EQ(BufferFileRead(bad, buffer, 8, &count), RES_BAD_OBJECT);
        EXPECT_EQ(BufferFileWrite(bad, buffer, 8, &count), RES_BAD_OBJECT);
        EXPECT_EQ(BufferFileSeek(bad, 0, 0, &count), RES_BAD_OBJECT);
        EXPECT_EQ(BufferFileTell(bad, &count), RES_BAD_OBJECT);
        EXPECT_EQ(BufferFileGetSize(bad, &count), RES_BAD_OBJECT);
        EXPECT_EQ(BufferFileSetSize(bad, 0), RES_BAD_OBJECT);
        EXPECT_EQ(BufferFileClose(bad), RES_BAD_OBJECT);
        EXPECT_EQ(AmsiVolumeCloseFile(nullptr, bad), RES_BAD_OBJECT);
    }
    const std::vector<uint16_t> name = Wide("x");
    for (void* bad : notVolumes) {
        const AmsiRequest* request = nullptr;
        AmsiScriptRecord* record = nullptr;
        // Reset in each round, so the check for null below proves a store made in this round.
        void* out = reinterpret_cast<void*>(0x1);
        EXPECT_EQ(AmsiVolumeGetRequest(bad, &request), RES_BAD_OBJECT);
        EXPECT_EQ(AmsiVolumeGetScriptRecord(bad, &record), RES_BAD_OBJECT);
        EXPECT_EQ(AmsiVolumeClose(bad), RES_BAD_OBJECT);
        EXPECT_EQ(AmsiVolumeOpenFile(bad, name.data(), 0, &out), RES_BAD_OBJECT);
        EXPECT_EQ(AmsiVolumeQuery(bad, nullptr, nullptr, &out), RES_BAD_OBJECT);
        // Checked after both AmsiVolumeOpenFile and AmsiVolumeQuery, so it shows that the location
        // was cleared but not by which of them.
        EXPECT_EQ(out, nullptr);
        EXPECT_EQ(AmsiVolumeCall(bad, nullptr, nullptr, nullptr), RES_BAD_OBJECT);
        // The handle is properly initialized and only the object inside is wrong, so the query
        // must check what the handle refers to as well as the handle.
        host::FileHandle handle;
        host::InitFileHandle(&handle, bad);
        EXPECT_EQ(AmsiHandleQueryInfo(&handle, 1300, &count), RES_BAD_OBJECT);
    }
    EXPECT_EQ(AmsiHandleQueryInfo(nullptr, 1300, &count), RES_BAD_OBJECT);
    // The zero buffer has HOST_HANDLE_SIZE bytes, so it can be read as a whole handle while
    // containing no valid one.
    EXPECT_EQ(AmsiHandleQueryInfo(zeros, 1300, &count), RES_BAD_OBJECT);
    // Copying into something that is not a stream: the host refuses, the copy reports it.
    EXPECT_NE(MemFileCopyTo(memFile, zeros), RES_OK);
    // Just a failure is required here, not a particular code, because the code comes from the
    // host.
    EXPECT_NE(MemFileCopyTo(memFile, nullptr), RES_OK);

    // Both files went through the other kind's services, including close. Closing them with
    // success here shows that they came through intact.
    EXPECT_EQ(MemFileClose(memFile), RES_OK);
    EXPECT_EQ(BufferFileClose(bufferFile), RES_OK);
}

TEST_F(ReliabilityTest, NullNamesAndOutLocationsOfTheServices) {
    uint8_t memory[8] = {};
    void* out = reinterpret_cast<void*>(0x1);
    EXPECT_EQ(MemFileCreate(nullptr, 0, &out), RES_BAD_ARG);
    EXPECT_EQ(MemFsCreate(nullptr, 0, &out), RES_BAD_ARG);
    EXPECT_EQ(MemFsOpen(nullptr, memory, 8, 8, 8, 0, &out), RES_BAD_ARG);
    // The marker has been replaced by null, so after a refused create or open the caller does not
    // hold a stale pointer.
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(BufferFileOpen(reinterpret_cast<const uint16_t*>(u""), memory, 8, 8, 8, 0, &out), RES_BAD_ARG);
    EXPECT_EQ(MemFsGetUsage(nullptr), RES_FAIL);
    out = reinterpret_cast<void*>(0x1);
    // Name and memory are sound in these three calls, which leaves the missing out location as the
    // reason for the refusal.
    EXPECT_EQ(MemFileCreate(reinterpret_cast<const uint16_t*>(u"m"), 0, nullptr), RES_BAD_ARG);
    EXPECT_EQ(MemFsOpen(reinterpret_cast<const uint16_t*>(u"m"), memory, 8, 8, 8, 0, nullptr), RES_BAD_ARG);
    EXPECT_EQ(BufferFileOpen(reinterpret_cast<const uint16_t*>(u"m"), memory, 8, 8, 8, 0, nullptr), RES_BAD_ARG);
}

// ---- AMSI requests ---------------------------------------------------------------------------------

struct RequestCase {
    const char* label;
    // Changes a sound request in place, as a rule in one field, so that the result can be traced
    // to that change.
    std::function<void(AmsiRequest*)> spoil;
    // The code expected from AmsiVolumeOpenEx; the test derives the one for the plain open from
    // it.
    res code;
};

class HostileRequestTest : public ReliabilityTest, public ::testing::WithParamInterface<RequestCase> {};

// Each case runs four times: both opens, each under both modes. All rounds share scan_, so a round
// must leave neither an open property set nor stored properties to the next.
TEST_P(HostileRequestTest, BothOpensRefuseOrSucceedCleanly) {
    const RequestCase& c = GetParam();
    for (bool ex : {false, true}) {
        for (bool mode1 : {false, true}) {
            SCOPED_TRACE(std::string(ex ? "ex" : "plain") + (mode1 ? " mode 1" : " mode 0"));
            if (mode1) {
                host::SetConfig(AMSI_CONFIG_GROUP, AMSI_CONFIG_ITEM, 1);
            } else {
                // Mode 0 is tested as the absence of a setting, not as a stored 0; clearing also
                // removes the 1 left by the round before.
                host::ClearConfig();
            }
            // Built anew in each round, because spoil modifies it.
            Request request("powershell", "s.ps1", Utf16("write-host ('a'+'b')"));
            c.spoil(&request.request);
            const std::vector<uint16_t> name = Wide("s.ps1");
            void* volume = reinterpret_cast<void*>(0x1);
            res r = ex ? AmsiVolumeOpenEx(request.get(), name.data(), scan_, &volume)
                       : AmsiVolumeOpen(request.get(), name.data(), &volume);
            // The plain form reads neither names nor content.
            const res expected = ex || c.code == RES_BAD_ARG ? c.code : RES_OK;
            // NullAppName expects RES_BAD_STRING from the extended open but RES_OK from the plain
            // one. SizeTwoTo31 expects RES_BAD_ARG from both, since address and size are checked
            // in either form.
            EXPECT_EQ(r, expected);
            if (r == RES_OK) {
                // A volume that was opened must also close, through the close function that
                // CloseSlot returns for it.
                EXPECT_EQ(CloseSlot(volume)(volume), RES_OK);
            } else {
                // A refused open leaves the out location as it was, so callers must go by the code
                // and not by the pointer.
                EXPECT_EQ(volume, reinterpret_cast<void*>(0x1));
            }
            // Holds after success and failure alike: an open that gives up midway still has to
            // close the property set.
            EXPECT_FALSE(host::PropertySetOpen(scan_));
            host::ForgetProperties(scan_);
        }
    }
}

// The first row is the control: it shows that the unspoiled request opens, so the other failures
// come from the change. The sizes aim at narrowing: 2^31 turns negative as a signed 32-bit value,
// while 2^32 and 2^63 are cut to 0 and would pass as empty content.
const RequestCase kRequests[] = {
    {"Sound", [](AmsiRequest*) {}, RES_OK},
    {"NullAppName", [](AmsiRequest* r) { r->appName = nullptr; }, RES_BAD_STRING},
    {"NullContentName", [](AmsiRequest* r) { r->contentName = nullptr; }, RES_BAD_STRING},
    {"NullContentWithSize", [](AmsiRequest* r) { r->contentAddress = nullptr; }, RES_BAD_ARG},
    {"NullContentEmpty",
     [](AmsiRequest* r) {
         // A null address is accepted when the size is 0 as well; the row above, with the size
         // kept, is refused.
         r->contentAddress = nullptr;
         r->contentSize = 0;
     },
     RES_OK},
    {"EmptyContent", [](AmsiRequest* r) { r->contentSize = 0; }, RES_OK},
    {"SizeTwoTo31", [](AmsiRequest* r) { r->contentSize = 0x80000000ull; }, RES_BAD_ARG},
    {"SizeTwoTo32", [](AmsiRequest* r) { r->contentSize = 0x100000000ull; }, RES_BAD_ARG},
    {"SizeAllOnes", [](AmsiRequest* r) { r->contentSize = UINT64_MAX; }, RES_BAD_ARG},
    {"SizeSignBit64", [](AmsiRequest* r) { r->contentSize = 0x8000000000000000ull; }, RES_BAD_ARG},
};

INSTANTIATE_TEST_SUITE_P(Requests, HostileRequestTest, ::testing::ValuesIn(kRequests),
                         [](const ::testing::TestParamInfo<RequestCase>& info) { return std::string(info.param.label); });

// Leaves out one argument at a time. Where the checks ask for "not RES_OK", the exact code is not
// fixed by this test.
TEST_F(ReliabilityTest, NullRequestFileNameOrOutLocation) {
    Request request("powershell", "s.ps1", Utf16("write-host 1"));
    const std::vector<uint16_t> name = Wide("s.ps1");
    void* volume = reinterpret_cast<void*>(0x1);
    EXPECT_EQ(AmsiVolumeOpen(nullptr, name.data(), &volume), RES_BAD_ARG);
    EXPECT_EQ(AmsiVolumeOpenEx(nullptr, name.data(), scan_, &volume), RES_BAD_ARG);
    EXPECT_EQ(AmsiVolumeOpen(request.get(), name.data(), nullptr), RES_BAD_ARG);
    EXPECT_EQ(AmsiVolumeOpenEx(request.get(), name.data(), scan_, nullptr), RES_BAD_ARG);
    EXPECT_NE(AmsiVolumeOpenEx(request.get(), name.data(), nullptr, &volume), RES_OK);
    EXPECT_NE(AmsiVolumeOpen(request.get(), nullptr, &volume), RES_OK);
    EXPECT_NE(AmsiVolumeOpenEx(request.get(), nullptr, scan_, &volume), RES_OK);
    // One check after the whole series: none of the refused calls may have stored a volume, nor
    // null.
    EXPECT_EQ(volume, reinterpret_cast<void*>(0x1));
    // Also covers the extended opens refused above for a missing request, out location or name,
    // which were given a real scan object.
    EXPECT_FALSE(host::PropertySetOpen(scan_));
}

}  // namespace
}  // namespace reliability
