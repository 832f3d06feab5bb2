// The deep normalizer after the strict one, as the AMSI volume runs them: given the strict
// context, it reads what the strict normalizer already made (the narrowed text where the two
// narrowings agree) and gives the same deep text and statistics, to the byte, as on its own.
#include <string>
#include <vector>

#include "normalizer/context.h"
#include "normalizer/deep.h"
#include "normalizer/deep_narrow.h"
#include "tests/deep/deep_fixture.h"
#include "tests/support/utf16.h"

namespace {

using testutf16::Utf16;

// An ASCII text as UTF-16 code units, to be edited unit by unit.
std::u16string Wide(const std::string& text) { return std::u16string(text.begin(), text.end()); }

struct DeepResult {
    res code = RES_OK;
    std::string text;
    DeepStats stats{};
};

bool operator==(const DeepStats& a, const DeepStats& b) {
    return a.statements == b.statements && a.rawLines == b.rawLines && a.evaluated == b.evaluated &&
           a.payloads == b.payloads && a.deepestLevel == b.deepestLevel && a.rereads == b.rereads &&
           a.textBytes == b.textBytes && a.flags == b.flags;
}

class DeepReuseTest : public deeptest::DeepFixture {
protected:
    // The deep normalizer on its own.
    DeepResult Alone(const std::vector<uint8_t>& bytes) {
        DeepResult result;
        char* text = nullptr;
        uint32_t length = 0;
        result.code = DeepNormalize(bytes.data(), static_cast<uint32_t>(bytes.size()), &text, &length, &result.stats);
        if (result.code == RES_OK) {
            result.text.assign(text, length);
            MemFree(text);
        }
        return result;
    }
    // As the volume runs it: the strict parse and generation, then the deep normalizer given the
    // strict context (null when the parse refused the content), the context freed last.
    // *strictCode receives the strict normalizer's answer.
    DeepResult AfterStrict(const std::vector<uint8_t>& bytes, res* strictCode) {
        void* context = nullptr;
        *strictCode = NormalizerParse(bytes.data(), static_cast<uint32_t>(bytes.size()), &context);
        if (*strictCode == RES_OK) {
            uint32_t stats[9] = {};
            char* text = nullptr;
            uint32_t length = 0;
            *strictCode = NormalizerGenerate(context, stats, &text, &length);
            if (*strictCode == RES_OK) MemFree(text);
        }
        DeepResult result;
        char* text = nullptr;
        uint32_t length = 0;
        result.code = DeepNormalizeAfter(bytes.data(), static_cast<uint32_t>(bytes.size()),
                                         static_cast<NormalizerContext*>(context), &text, &length,
                                         &result.stats);
        if (result.code == RES_OK) {
            result.text.assign(text, length);
            MemFree(text);
        }
        if (context != nullptr) NormalizerFree(context);
        return result;
    }
};

// Whether the deep reading of content is its low bytes (every unit 1..0x7F), as the strict
// normalizer narrows it: each kind of unit the two read differently, or that the strict one
// reads only as its low byte, says no wherever it stands among the blocks of units and after them.
TEST_F(DeepReuseTest, LowByteReadingToldUnitByUnit) {
    const std::string ascii = std::string(150, 'a') + "write-host 'x' # ~\r\n";
    const char16_t units[] = {0x0000, 0x0080, 0x00A0, 0x00FF, 0x0100, 0x0141, 0x2013, 0x201C, 0x7F7F, 0xFF7F};
    const size_t positions[] = {0, 7, 8, 63, 64, 65, 127, 128, 150, ascii.size() - 1};
    EXPECT_TRUE(DeepReadsAsLowBytes(nullptr, 0));
    for (size_t n = 1; n <= ascii.size(); n++) {
        const std::vector<uint8_t> bytes = Utf16(Wide(ascii.substr(0, n)));
        ASSERT_TRUE(DeepReadsAsLowBytes(bytes.data(), static_cast<uint32_t>(n))) << n;
    }
    for (char16_t unit : units) {
        for (size_t at : positions) {
            std::u16string script = Wide(ascii);
            script[at] = unit;
            const std::vector<uint8_t> bytes = Utf16(script);
            EXPECT_FALSE(DeepReadsAsLowBytes(bytes.data(), static_cast<uint32_t>(script.size())))
                << "unit " << static_cast<int>(unit) << " at " << at;
            // Only the units asked about are read.
            EXPECT_TRUE(DeepReadsAsLowBytes(bytes.data(), static_cast<uint32_t>(at)));
        }
    }
}

// Given the strict context, the deep normalizer gives what it gives on its own: scripts the
// strict normalizer accepts (with evaluation, payloads, bindings, functions and every construct),
// scripts it refuses while parsing or while generating, and content the two narrowings read
// differently.
TEST_F(DeepReuseTest, AfterTheStrictNormalizerTheDeepTextIsTheSame) {
    const std::string big = "('{0}{0}' -f '" + std::string(600, 'x') + "','y')";
    const struct {
        const char* label;
        std::u16string script;
        res strict;   // the strict normalizer's answer
    } cases[] = {
        {"Plain", u"write-host 'hello'\r\n$a = 1\r\n", RES_OK},
        {"Evaluated", u"$u = 'Net.' + 'Web' + 'Client'\r\n$w = New-Object ('Sys'+'tem.'+$u)\r\nwrite-host (\"{1}{0}\" -f 'b','a') ('x'+'y').ToUpper()\r\n",
         RES_OK},
        {"Payload", u"iex ('write-host ' + \"'in'\")\r\n('Write-Host 2') | iex\r\n& ('ie'+'x') 'write-host 3'\r\n", RES_OK},
        {"Bindings", u"$a = 'he'\r\n$a += 'llo'\r\nwrite-host ($a + '!')\r\n$a = get-thing\r\nwrite-host ($a + '?')\r\n",
         RES_OK},
        {"Constructs",
         u"function f { param($x) return ('a'+'b') }\r\nif (('x'+'y') -eq 'xy') { write-host ('1'+'2') } else { write-host 3 }\r\n"
         u"foreach ($i in ('a','b')) { $j = ('c'+'d') }\r\nfor ($i = 0; $i -lt ('5'+'0'); $i++) { write-host $i }\r\n"
         u"try { function g { if ($a) { write-host ('n'+'ested') } } } catch { write-host ('e'+'rr') }\r\n",
         RES_OK},
        {"UserFunction", u"function Join-It { param($a, $b) return $a + $b }\r\nwrite-host (Join-It 'ab' 'cd')\r\n", RES_OK},
        {"WhileCondition", u"$n = 'ab'\r\nwhile (($n + 'c') -ne 'x') { break }\r\n", RES_OK},
        {"LeadOperator", u"& ('write'+'-host') 'x'\r\n. ('write'+'-host') 'y'\r\n$ ('a'+'b')\r\n", RES_OK},
        {"CutGroups", u"write-host ((get-x) + 'a') ('b' + 'c' + 'd') $x ((1+2) -join '')\r\nget-thing (get-other -x 1) (foo (bar))\r\n",
         RES_OK},
        {"SpanOverCutGroups", u"$a = ('ab' + 'cd') + ('ef' + 'gh')\r\n$b = (get-x) ((\"{0}\" -f 'a') + ('b'+'c').ToUpper())\r\n",
         RES_OK},
        {"NestedChange", u"function f {\r\n if ($a) {\r\n foreach ($b in $c) { try { write-host ('x'+'y') } catch { } }\r\n }\r\n write-host 1\r\n}\r\n",
         RES_OK},
        {"Comments", u"# first\r\n<# block #>\r\nwrite-host 'x' # after\r\n", RES_OK},
        {"Empty", u"\r\n\r\n\r\n", RES_OK},
        {"RefusedWhileParsing", u"function f\r\n{\r\n  write-host (\"it's\" + 'x')\r\n}\r\nwrite-host ('a'+'b')\r\n", RES_UNEXPECTED_END},
        {"RefusedWhileGenerating", u"write-host ('a'+'b')\r\n$a = " + Wide(big) + u"\r\nwrite-host ('c'+'d')\r\n", RES_TOO_LONG},
        {"Nul", u"write-host ('a'+'b')" + std::u16string(1, u'\0') + u"\r\nwrite-host ('c'+'d')\r\n", RES_OK},
        {"Dash", u"write-host ('a' \u2013join 'b')\r\n", RES_OK},
        {"SameLowByte", u"write-host ('\u0141'+'b')\r\n", RES_OK},
        {"OddLength", u"write-host ('a'+'b')", RES_OK},
        {"TooShort", u"ab", RES_INPUT_TOO_SHORT},
    };
    uint32_t evaluated = 0, payloads = 0, rereads = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<uint8_t> bytes = Utf16(c.script);
        if (std::string(c.label) == "OddLength") bytes.push_back('x');
        const DeepResult alone = Alone(bytes);
        res strict = RES_OK;
        const DeepResult after = AfterStrict(bytes, &strict);
        EXPECT_EQ(strict, c.strict);
        ASSERT_EQ(after.code, alone.code);
        EXPECT_EQ(after.text, alone.text);
        EXPECT_TRUE(after.stats == alone.stats);
        evaluated += alone.stats.evaluated;
        payloads += alone.stats.payloads;
        rereads += alone.stats.rereads;
    }
    // The cases evaluate, decode payloads and re-read statements.
    EXPECT_GE(evaluated, 10u);
    EXPECT_EQ(payloads, 3u);
    EXPECT_EQ(rereads, 2u);
}

// Every allocation of the deep pass after the strict one may fail: the request then fails with
// RES_NO_MEMORY (never a partial text passed for the whole), nothing leaks, and the strict tree
// is still freed cleanly; once no allocation fails the text is the whole one.
TEST_F(DeepReuseTest, FailedAllocationsAfterTheStrictNormalizer) {
    const std::vector<uint8_t> bytes = Utf16(
        u"function f { param($x) if ($x) { return ('a'+'b') } else { write-host ('c'+'d') } }\r\n"
        u"$u = 'Net.' + 'Web' + 'Client'\r\niex ('write-host ' + \"'in'\")\r\n"
        u"foreach ($i in ('a','b')) { write-host (\"{1}{0}\" -f 'b','a') ('x' + 'y' + 'z' + 'w' + 'v' + 'u').ToUpper() }\r\n"
        u"for ($i = 0; $i -lt ('5'+'0'); $i++) { $j = ('c'+'d') }\r\ntry { write-host ('e'+'f') } catch { }\r\n");
    const DeepResult whole = Alone(bytes);
    ASSERT_EQ(whole.code, RES_OK);
    size_t runs = 0;
    for (uint64_t n = 1; n < 4000; n++) {
        void* context = nullptr;
        ASSERT_EQ(NormalizerParse(bytes.data(), static_cast<uint32_t>(bytes.size()), &context), RES_OK);
        uint32_t stats[9] = {};
        char* strictText = nullptr;
        uint32_t strictLength = 0;
        ASSERT_EQ(NormalizerGenerate(context, stats, &strictText, &strictLength), RES_OK);
        MemFree(strictText);
        host::FailNthAllocation(host::FAULT_ALL_ALLOCATIONS, n);
        char* text = nullptr;
        uint32_t length = 0;
        DeepStats deepStats{};
        const res r = DeepNormalizeAfter(bytes.data(), static_cast<uint32_t>(bytes.size()),
                                         static_cast<NormalizerContext*>(context), &text, &length, &deepStats);
        const bool happened = host::InjectedFailureHappened();
        host::FailNthAllocation(0, 0);
        EXPECT_EQ(NormalizerFree(context), RES_OK);
        if (r == RES_OK) {
            const std::string got(text, length);
            MemFree(text);
            if (!happened) {
                EXPECT_EQ(got, whole.text);
                break;
            }
        } else {
            EXPECT_EQ(r, RES_NO_MEMORY) << n;
        }
        runs++;
    }
    EXPECT_GT(runs, 50u);
}

}  // namespace
