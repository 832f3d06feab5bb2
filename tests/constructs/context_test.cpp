// The normalizer services: narrowing, bad contexts, and repeated generation on one context.
#include <cstring>

#include "tests/constructs/normalize.h"

namespace {

// Drives the normalizer through its parse, generate and free calls, checking both the results and
// what a refused call leaves alone. Scripts go in as bytes of 16-bit units, low byte first, which
// this helper builds from raw numbers. Parse leaves its context in the fixture, Generate reads it
// and may run again on it, and TearDown frees it. Output variables are often preset to odd values
// so that an unwanted write shows up.
std::vector<uint8_t> Units(std::initializer_list<uint16_t> units) {
    std::vector<uint8_t> bytes;
    for (uint16_t u : units) {
        bytes.push_back(static_cast<uint8_t>(u & 0xff));
        bytes.push_back(static_cast<uint8_t>(u >> 8));
    }
    return bytes;
}

// Zero means equal; comparing whole structs catches a change in a field that no test names.
int MemCmpStats(const ScriptStats& a, const ScriptStats& b) { return std::memcmp(&a, &b, sizeof(ScriptStats)); }

class ContextTest : public BoundModuleTest {
protected:
    // Frees the context before the base class tears down. A test that frees it itself must set
    // context_ to null, or it would be freed twice here.
    void TearDown() override {
        if (context_ != nullptr) {
            EXPECT_EQ(NormalizerFree(context_), RES_OK);
        }
        context_ = nullptr;
        BoundModuleTest::TearDown();
    }
    NormalizerContext* Context() { return static_cast<NormalizerContext*>(context_); }
    // The length counts bytes and is separate from the vector's size, so a test can pass less than
    // it holds. A second successful call overwrites context_, so the earlier context must be freed
    // first.
    res Parse(const std::vector<uint8_t>& bytes, uint32_t length) {
        return NormalizerParse(bytes.data(), length, &context_);
    }
    // Generates and returns the text; the stats go to *stats.
    res Generate(std::string* text, StatValues* stats) {
        char* out = nullptr;
        uint32_t length = 0;
        res r = NormalizerGenerate(context_, stats->data(), &out, &length);
        if (r != RES_OK) return r;
        text->assign(out, length);
        EXPECT_EQ(length, StrLen(out));
        MemFree(out);
        return RES_OK;
    }
    void* context_ = nullptr;
};

TEST_F(ContextTest, InputsOfFiveBytesOrLessAreTooShort) {
    const std::vector<uint8_t> bytes = Units({'a', 'b', 'c'});
    // An address that is only compared, never followed; unlike null, it also reveals a call that
    // clears its output.
    void* const sentinel = reinterpret_cast<void*>(0x1);
    for (uint32_t length = 0; length <= 5; length++) {
        void* context = sentinel;
        EXPECT_EQ(NormalizerParse(bytes.data(), length, &context), RES_INPUT_TOO_SHORT) << length;
        EXPECT_EQ(context, sentinel);
    }
}

// Seven bytes hold three whole units and one spare byte, which is dropped, so both lengths give
// the same text. The size of 4 is three characters plus the terminating zero.
TEST_F(ContextTest, SixAndSevenBytesGiveThreeCharacters) {
    std::vector<uint8_t> bytes = Units({'a', 'B', 'c'});
    bytes.push_back('x');   // an odd trailing byte
    for (uint32_t length : {6u, 7u}) {
        SCOPED_TRACE(length);
        ASSERT_EQ(Parse(bytes, length), RES_OK);
        EXPECT_EQ(Context()->magic, NORMALIZER_CONTEXT_MAGIC);
        EXPECT_EQ(Context()->textSize, 4u);
        EXPECT_EQ(std::string(Context()->text, 4), std::string("aBc\0", 4));
        const ScriptStats zero{};
        EXPECT_EQ(MemCmpStats(Context()->stats, zero), 0);
        std::string text;
        StatValues stats{};
        ASSERT_EQ(Generate(&text, &stats), RES_OK);
        EXPECT_EQ(text, "abc \n");
        EXPECT_EQ(NormalizerFree(context_), RES_OK);
        context_ = nullptr;
    }
}

// 0x141 becomes 0x41, 'A', and 0x262 becomes 0x62, 'b'.
TEST_F(ContextTest, NarrowingKeepsTheLowByte) {
    ASSERT_EQ(Parse(Units({0x141, 0x262, 0x63}), 6), RES_OK);
    EXPECT_EQ(std::string(Context()->text), "Abc");
}

// The low byte of 0x100 is zero, which ends the string after "a". The size still covers all four
// units and the terminator, 5 in all.
TEST_F(ContextTest, UnitOf0x100EndsTheTextAsReadButCountsInTheSize) {
    ASSERT_EQ(Parse(Units({'a', 0x100, 'b', 'c'}), 8), RES_OK);
    EXPECT_EQ(Context()->textSize, 5u);
    EXPECT_EQ(std::string(Context()->text, 5), std::string("a\0bc\0", 5));
    std::string text;
    StatValues stats{};
    ASSERT_EQ(Generate(&text, &stats), RES_OK);
    EXPECT_EQ(text, "a \n");
    EXPECT_EQ(stats[3], 1u);
}

TEST_F(ContextTest, BadContextsAreRefusedAndOutputsUntouched) {
    NormalizerContext fake{};
    for (uint32_t magic : {0u, 256u, 258u}) {
        fake.magic = magic;
        for (void* context : {static_cast<void*>(nullptr), static_cast<void*>(&fake)}) {
            // Null does not depend on the magic, so one round with it is enough.
            if (context == nullptr && magic != 0) continue;
            StatValues stats;
            stats.fill(0xAB);
            char* text = reinterpret_cast<char*>(0x1);
            uint32_t length = 77;
            EXPECT_EQ(NormalizerGenerate(context, stats.data(), &text, &length), RES_BAD_OBJECT);
            EXPECT_EQ(text, reinterpret_cast<char*>(0x1));
            EXPECT_EQ(length, 77u);
            EXPECT_EQ(stats[0], 0xABu);
            EXPECT_EQ(NormalizerFree(context), RES_BAD_OBJECT);
        }
    }
    // Still the last value tried: the refused free did not alter the object, which lives on the
    // stack.
    EXPECT_EQ(fake.magic, 258u);
}

TEST_F(ContextTest, ParseFailureReturnsTheReaderCodeAndNoContext) {
    struct Case {
        const char* script;
        res code;
    };
    // Only the function without a body reports an unexpected end; the other three give the general
    // failure.
    for (const Case& c : {Case{"x a)", RES_FAIL}, Case{"function f", RES_UNEXPECTED_END}, Case{"if ($a) { } b", RES_FAIL},
                          Case{"   ", RES_FAIL}}) {
        SCOPED_TRACE(c.script);
        void* context = reinterpret_cast<void*>(0x1);
        const std::vector<uint8_t> bytes = Utf16(c.script);
        EXPECT_EQ(NormalizerParse(bytes.data(), static_cast<uint32_t>(bytes.size()), &context), c.code);
        EXPECT_EQ(context, reinterpret_cast<void*>(0x1));
    }
}

// Sums are kept in the context, so a second run on it adds to them: entries 3, 4 and 6 go from 2,
// 1, 1 to 4, 2, 2. Entry 5 stays at 5, and the text is the same both times.
TEST_F(ContextTest, SecondGenerateAddsToTheSums) {
    const std::vector<uint8_t> bytes = Utf16("for (('a'+'b')) { }\nif ($x) { }\nfunction f { }");
    ASSERT_EQ(Parse(bytes, static_cast<uint32_t>(bytes.size())), RES_OK);
    std::string first;
    std::string second;
    StatValues stats{};
    ASSERT_EQ(Generate(&first, &stats), RES_OK);
    EXPECT_EQ(stats, (StatValues{0, 0, 0, 2, 1, 5, 1, 0, 0}));
    ASSERT_EQ(Generate(&second, &stats), RES_OK);
    EXPECT_EQ(stats, (StatValues{0, 0, 0, 4, 2, 5, 2, 0, 0}));
    EXPECT_EQ(first, second);
    EXPECT_EQ(first, "for( ab )\n{}\n\nif($x)\n{\n}\n\nFunction f {\n}\n\n");
}

TEST_F(ContextTest, FailingSecondGenerateWritesNothing) {
    // A plain statement is emitted once: its second emission finds no token left.
    const std::vector<uint8_t> bytes = Utf16("function f { }\nset-variable a ('x'+'y')");
    ASSERT_EQ(Parse(bytes, static_cast<uint32_t>(bytes.size())), RES_OK);
    std::string text;
    StatValues stats{};
    ASSERT_EQ(Generate(&text, &stats), RES_OK);
    EXPECT_EQ(stats, (StatValues{1, 1, 10, 1, 1, 10, 1, 0, 0}));
    // A fresh array with a known fill, so that the check on its first entry can tell whether the
    // failing run wrote to it.
    StatValues again;
    again.fill(0xAB);
    char* out = reinterpret_cast<char*>(0x1);
    uint32_t length = 77;
    EXPECT_EQ(NormalizerGenerate(context_, again.data(), &out, &length), RES_UNEXPECTED_END);
    EXPECT_EQ(out, reinterpret_cast<char*>(0x1));
    EXPECT_EQ(length, 77u);
    EXPECT_EQ(again[0], 0xABu);
    // The count held in the context is still 1 after the failed run.
    EXPECT_EQ(Context()->stats.topFunctionCount, 1);
}

TEST_F(ContextTest, EmptyScriptGivesAnEmptyText) {
    const std::vector<uint8_t> bytes = Utf16("\r\n\r\n");
    ASSERT_EQ(Parse(bytes, static_cast<uint32_t>(bytes.size())), RES_OK);
    // The text and the stats start out non-empty, so the checks prove that both are overwritten.
    // The nines turning to zeros also show that the caller's array is not a starting point for the
    // sums.
    std::string text = "x";
    StatValues stats;
    stats.fill(9);
    ASSERT_EQ(Generate(&text, &stats), RES_OK);
    EXPECT_EQ(text, "");
    EXPECT_EQ(stats, StatValues{});
}

}  // namespace
