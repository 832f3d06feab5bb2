// The evaluator at the edges of its numbers and bounds: integer operations and conversions as
// PowerShell types them (or unknown where PowerShell gives a double with an exponent or fails),
// indexes and string methods at their limits, regular expressions whose matching is charged
// by the work it does, and many variables. Each case also states the flags it must leave.
#include <string>
#include <vector>

#include "normalizer/deep.h"
#include "normalizer/deep_codec.h"
#include "tests/support/evaluator_cases.h"

namespace {

using evaltest::Case;

// Each case also states the flags it leaves; only evaluated expressions count as evaluation.
class EvaluatorBoundsTest : public evaltest::EvaluatorCaseTest {
protected:
    EvaluatorBoundsTest() : EvaluatorCaseTest({.flags = true, .payloads = false}) {}
};

TEST_F(EvaluatorBoundsTest, IntegerOperationsFollowTheOperandTypes) {
    const Case cases[] = {
        // int op int that leaves the int range: a double, written as an integer below 10^15
        {"$x = 'v' + (2147483647 + 1)\n", "$x = v2147483648 \n", 0},
        {"$x = 'v' + (-2147483647 - 2)\n", "$x = v-2147483649 \n", 0},
        {"$x = 'v' + (46341 * 46341)\n", "$x = v2147488281 \n", 0},
        {"$x = 'v' + (65536 * 32768)\n", "$x = v2147483648 \n", 0},
        {"$x = 'v' + (2147483647 * 2147483647)\n", nullptr, 0},   // 4.61168601413242E+18
        // long op long stays exact up to 2^63 - 1; past it a double with an exponent
        {"$x = 'v' + (2147483648 * 2147483647)\n", "$x = v4611686016279904256 \n", 0},
        {"$x = 'v' + (2147483648 * 2147483648)\n", "$x = v4611686018427387904 \n", 0},
        {"$x = 'v' + (9007199254740992 + 1)\n", "$x = v9007199254740993 \n", 0},
        {"$x = 'v' + (9007199254740992 * 9007199254740992)\n", nullptr, 0},
        {"$x = 'v' + (9223372036854775807 + 1)\n", nullptr, 0},
        {"$x = 'v' + (4611686018427387904 * 2)\n", nullptr, 0},
        {"$x = 'v' + (4611686018427387904 * -2)\n", "$x = v-9223372036854775808 \n", 0},
        {"$x = 'v' + (-9223372036854775807 - 2)\n", nullptr, 0},
        // division: exact quotients only; the overflowing ones
        {"$x = 'v' + (7 / 0)\n", nullptr, 0},
        {"$x = 'v' + (7 % 0)\n", nullptr, 0},
        {"$x = 'v' + (7 / 2)\n", nullptr, 0},
        {"$x = 'v' + (-7 % 3)\n", "$x = v-1 \n", 0},
        {"$x = 'v' + (7 % -1)\n", "$x = v0 \n", 0},
        {"$m = -9223372036854775807 - 1\n$x = 'v' + ($m / -1)\n", nullptr, 0},
        {"$m = -9223372036854775807 - 1\n$x = 'v' + ($m % -1)\n", nullptr, 0},
        {"$m = -9223372036854775807 - 1\n$x = 'v' + (-$m)\n", nullptr, 0},
        {"$m = -9223372036854775807 - 1\n$x = 'v' + ($m / 2)\n", "$m = -9223372036854775807 - 1 \n$x = v-4611686018427387904 \n", 0},
        {"$m = -2147483647 - 1\n$x = 'v' + ($m / -1)\n", "$m = -2147483647 - 1 \n$x = v2147483648 \n", 0},
        {"$m = -2147483647 - 1\n$x = 'v' + (-$m)\n", "$m = -2147483647 - 1 \n$x = v2147483648 \n", 0},
        {"$m = -2147483647 - 1\n$x = 'v' + ($m % -1)\n", nullptr, 0},
        // a double from an int overflow: exact while integral, not zero, below 10^15
        {"$d = 2147483647 + 1\n$x = 'v' + ($d * 2)\n", "$d = 2147483647 + 1 \n$x = v4294967296 \n", 0},
        {"$d = 2147483647 + 1\n$x = 'v' + ($d - 2147483648)\n", nullptr, 0},   // zero (maybe -0)
        {"$d = 2147483647 + 1\n$x = 'v' + ($d * 500000)\n", nullptr, 0},       // 1.073741824E+15
        {"$d = 2147483647 + 1\n$x = 'v' + ($d -bor 1)\n", nullptr, 0},
        // bitwise operators never overflow
        {"$x = 'v' + (0x7FFFFFFF -bxor 0x40000000)\n", "$x = v1073741823 \n", 0},
        {"$x = 'v' + (9223372036854775807 -band 4294967296)\n", "$x = v4294967296 \n", 0},
        // literals: hexadecimal 2^31 .. 2^32 - 1 are negative ints; past 2^63 - 1 decimals
        {"$x = 'v' + 0x7FFFFFFF\n", "$x = v2147483647 \n", 0},
        {"$x = 'v' + 0xFFFFFFFF\n", nullptr, 0},
        {"$x = 'v' + 0x100000000\n", "$x = v4294967296 \n", 0},
        {"$x = 'v' + 0x8000000000000000\n", nullptr, 0},
        {"$x = 'v' + 9223372036854775807\n", "$x = v9223372036854775807 \n", 0},
        {"$x = 'v' + 9223372036854775808\n", nullptr, 0},
        {"$x = 'v' + ('10' - 3)\n", "$x = v7 \n", 0},
        // a char on the left of + concatenates
        {"$x = [string]([char]80 + [char]50)\n", "$x = P2 \n", 0},
        {"$x = [char]80 + [char]50 + 'x'\n", "$x = P2x \n", 0},
        {"$x = 'v' + ([char]80 + 1)\n", nullptr, 0},
        {"$x = 'v' + ('9223372036854775807' - -1)\n", nullptr, 0},
    };
    Check(cases, std::size(cases));
}

TEST_F(EvaluatorBoundsTest, ConversionsCheckTheTargetRange) {
    const Case cases[] = {
        {"$x = 'v' + [int]'2147483647'\n", "$x = v2147483647 \n", 0},
        {"$x = 'v' + [int]'2147483648'\n", nullptr, 0},
        {"$x = 'v' + [int]2147483648\n", nullptr, 0},
        {"$x = 'v' + [int]'0xFFFFFFFF'\n", nullptr, 0},
        {"$x = 'v' + [int16]-32768\n", "$x = v-32768 \n", 0},
        {"$x = 'v' + [int16]32768\n", nullptr, 0},
        {"$x = 'v' + [byte]'0xFF'\n", "$x = v255 \n", 0},
        {"$x = 'v' + [byte]-1\n", nullptr, 0},
        {"$x = 'v' + [char]65536\n", nullptr, 0},
        {"$x = 'v' + [char]-1\n", nullptr, 0},
        {"$x = 'v' + [char]9223372036854775807\n", nullptr, 0},
        {"$x = 'v' + [long]'9223372036854775807'\n", "$x = v9223372036854775807 \n", 0},
        {"$x = 'v' + [uint32]4294967295\n", "$x = v4294967295 \n", 0},
        {"$x = 'v' + [uint32]4294967296\n", nullptr, 0},
        {"$x = 'v' + ([uint32]1 + 1)\n", nullptr, 0},   // unsigned operands are not modelled
        {"$x = ([int[]]('1','2147483648')) -join ','\n", nullptr, 0},
        {"$x = ([long[]]('1','2147483648')) -join ','\n", "$x = 1,2147483648 \n", 0},
        // [Convert]: other bases read the bits of the type, two's complement when signed
        {"$x = 'v' + [Convert]::ToInt32('ffffffff', 16)\n", "$x = v-1 \n", 0},
        {"$x = 'v' + [Convert]::ToInt32('100000000', 16)\n", nullptr, 0},
        {"$x = 'v' + [Convert]::ToInt16('8000', 16)\n", "$x = v-32768 \n", 0},
        {"$x = 'v' + [Convert]::ToByte('ff', 16)\n", "$x = v255 \n", 0},
        {"$x = 'v' + [Convert]::ToByte('100', 16)\n", nullptr, 0},
        {"$x = 'v' + [Convert]::ToInt64('7fffffffffffffff', 16)\n", "$x = v9223372036854775807 \n", 0},
        {"$x = 'v' + [Convert]::ToInt64('ffffffffffffffff', 16)\n", "$x = v-1 \n", 0},
        {"$x = 'v' + [Convert]::ToInt64('10000000000000000', 16)\n", nullptr, 0},
        {"$x = 'v' + [Convert]::ToInt32('1111', 2)\n", "$x = v15 \n", 0},
        {"$x = 'v' + [Convert]::ToInt32('2147483648')\n", nullptr, 0},
        {"$x = 'v' + [Convert]::ToInt16('-32769')\n", nullptr, 0},
        {"$x = 'v' + [Convert]::ToByte(256)\n", nullptr, 0},
        {"$x = 'v' + [Convert]::ToInt32('0x10')\n", nullptr, 0},   // decimal digits only
        {"$x = 'v' + [Convert]::ToInt32(' 12 ')\n", "$x = v12 \n", 0},
        {"$x = 'v' + [Convert]::ToInt32(' 12', 10)\n", nullptr, 0},
        {"$x = 'v' + [char]::ConvertFromUtf32(65)\n", "$x = vA \n", 0},
        {"$x = 'v' + [char]::ConvertFromUtf32(0xD800)\n", nullptr, 0},
    };
    Check(cases, std::size(cases));
}

TEST_F(EvaluatorBoundsTest, IndexesAndStringArgumentsAtTheirLimits) {
    const Case cases[] = {
        {"$x = 'v' + 'abc'[-1]\n", "$x = vc \n", 0},
        {"$x = 'v' + 'abc'[2147483647]\n", "$x = v \n", 0},   // an int index past the end: $null
        {"$x = 'v' + 'abc'[2147483648]\n", nullptr, 0},
        {"$x = 'v' + 'abc'[-2147483649]\n", nullptr, 0},
        {"$x = 'v' + 'abc'[-9223372036854775807]\n", nullptr, 0},
        {"$x = 'v' + ('abc'[0, 2147483648] -join '')\n", nullptr, 0},
        {"$x = 'v' + ('abc'[0, 2, -1] -join '')\n", "$x = vacc \n", 0},
        {"$x = 'v' + 'abcdef'.Substring(2, 4)\n", "$x = vcdef \n", 0},
        {"$x = 'v' + 'abcdef'.Substring(2, 5)\n", nullptr, 0},
        {"$x = 'v' + 'abcdef'.Substring(2, 9223372036854775807)\n", nullptr, 0},
        {"$x = 'v' + 'abcdef'.Substring(9223372036854775807)\n", nullptr, 0},
        {"$x = 'v' + 'abcdef'.Remove(1, 2)\n", "$x = vadef \n", 0},
        {"$x = 'v' + 'abcdef'.Remove(1, 9223372036854775807)\n", nullptr, 0},
        {"$x = 'v' + 'abc'.Insert(3, 'x')\n", "$x = vabcx \n", 0},
        {"$x = 'v' + 'abc'.Insert(-9223372036854775807, 'x')\n", nullptr, 0},
        // format widths are read to four digits; wider ones are not known
        {"$x = 'v' + ('{0,9999}' -f 'x').Length\n", "$x = v9999 \n", 0},
        {"$x = 'v' + ('{0,2147483647}' -f 'x').Length\n", nullptr, 0},
        {"$x = ('ab' * 3)\n", "$x = ababab \n", 0},
        {"$x = ('' * 2147483647) + 'v'\n", "$x = v \n", 0},
        {"$x = ('' * 2147483648) + 'v'\n", nullptr, 0},   // the count is converted to an int
        {"$x = ('ab' * 4194304) + 'v'\n", nullptr, DEEP_FLAG_VALUE_BOUND},
        {"$x = 'v' + ('ab' * 2097152).Length\n", "$x = v4194304 \n", 0},
    };
    Check(cases, std::size(cases));
}

// Catastrophic patterns are stopped by the work they do, and past the request's regular
// expression total no other pattern is tried, while the rest of the script is still evaluated.
TEST_F(EvaluatorBoundsTest, RegularExpressionsAreChargedTheirWork) {
    if (!AMSIMOD_HAVE_PCRE2) GTEST_SKIP() << "built without PCRE2: -replace and -split stay unevaluated";
    const std::string a40 = std::string(40, 'a') + "b";
    struct Heavy {
        std::string label;
        std::string statement;
    };
    const std::vector<Heavy> heavy = {
        {"nested repeats", "$x = '" + a40 + "' -replace '(a+)+$',''\n"},
        {"alternatives", "$x = ('" + a40 + "' -split '(a|aa)+$') -join ''\n"},
        // one repeat scanning to the end from every start: quadratic in the subject
        {"rescanning", "$s = 'a' * 20000\n$x = $s -replace 'a*[bc]',''\n"},
        // a backreference compares up to the subject's length in one item
        {"backreference", "$s = ('a' * 3000) + 'b' + ('a' * 3000) + 'x'\n$x = $s -replace '(.+)\\1x',''\n"},
        // a repeat with a large minimum count fails after examining up to that many units
        {"long minimum", "$s = (('a' * 9999) + 'c') * 100 + 'x'\n$x = $s -replace '[ab]{10000}x',''\n"},
    };
    for (const Heavy& h : heavy) {
        std::string out;
        DeepStats stats{};
        ASSERT_EQ(Deep(h.statement + "$y = 'a' + 'b'\n", &out, &stats), RES_OK) << h.label;
        EXPECT_EQ(stats.flags, DEEP_FLAG_STEP_BUDGET) << h.label;
        const std::string last = h.statement.substr(h.statement.rfind("$x = "));
        const std::string kept = last.substr(0, last.size() - 1);   // without the line end
        EXPECT_NE(out.find(kept + " \n"), std::string::npos) << h.label << ": " << out.substr(0, 200);
        EXPECT_NE(out.find("$y = ab \n"), std::string::npos) << h.label;
    }
    // Many catastrophic statements spend the request's regular expression work: a harmless
    // pattern after them stays unevaluated, other evaluation goes on.
    std::string script;
    for (int i = 0; i < 200; i++) script += "$x = '" + a40 + "' -replace '(a+)+$',''\n";
    script += "$z = 'abc' -replace 'b','-'\n$y = 'a' + 'b'\n";
    std::string out;
    DeepStats stats{};
    ASSERT_EQ(Deep(script, &out, &stats), RES_OK);
    EXPECT_EQ(stats.flags, DEEP_FLAG_STEP_BUDGET);
    EXPECT_EQ(stats.evaluated, 1u);
    EXPECT_NE(out.find("$z = 'abc' -replace 'b','-' \n$y = ab \n"), std::string::npos);
    // Ordinary work on a large subject is far from the bounds.
    ASSERT_EQ(Deep("$x = ('ab' * 100000) -replace 'b','c'\n$y = 'v' + ($x -split 'c').Length\n", &out, &stats), RES_OK);
    EXPECT_EQ(stats.flags, 0u);
    std::string ac;
    for (int i = 0; i < 100000; i++) ac += "ac";
    EXPECT_TRUE(out == "$x = " + ac + " \n$y = v100001 \n") << out.substr(out.size() - 100);
}

// String methods whose work is the product of two lengths take steps for it.
TEST_F(EvaluatorBoundsTest, StringMethodsAreChargedTheirWork) {
    const Case cases[] = {
        {"$x = ('a' * 100000).Trim(('b' * 100000) + 'a') + 'v'\n", nullptr, DEEP_FLAG_STEP_BUDGET},
        {"$x = (('a' * 100000).Split('b' * 100000) -join '') + 'v'\n", nullptr, DEEP_FLAG_STEP_BUDGET},
        {"$x = ('a' * 200000).Replace(('a' * 100000) + 'b', 'x') + 'v'\n", nullptr, DEEP_FLAG_STEP_BUDGET},
        {"$x = ('xxaxx').Trim('x') + ('a,b'.Split(',') -join '') + 'aab'.Replace('ab', 'c')\n", "$x = aabac \n", 0},
    };
    Check(cases, std::size(cases));
}

TEST_F(EvaluatorBoundsTest, ManyVariablesAreAllFound) {
    std::string script;
    for (int i = 0; i < 3000; i++) script += "$v" + std::to_string(i) + " = 'x' + '" + std::to_string(i) + "'\n";
    script += "$V5 = 'y' + 'z'\n$v7 = Get-Date\n";
    script += "$r = $v0 + $v1500 + $v2999 + $v5\n$s = $v7 + '!'\n";
    std::string out;
    DeepStats stats{};
    ASSERT_EQ(Deep(script, &out, &stats), RES_OK);
    EXPECT_EQ(stats.flags, 0u);
    EXPECT_NE(out.find("$v2999 = x2999 \n"), std::string::npos);
    EXPECT_NE(out.find("$r = x0x1500x2999yz \n$s = $v7 + '!' \n"), std::string::npos) << out.substr(out.size() - 200);
}

TEST_F(EvaluatorBoundsTest, WildcardsWithManyStars) {
    const Case cases[] = {
        {"$x = (gv '*x*e*c*o*n*t*e*x*t*').Name + '!'\n", "$x = ExecutionContext! \n", 0},
        {"$x = (gv '*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*b').Name + '!'\n", nullptr, 0},
        {"$x = (gv 'p?h*').Name + '!'\n", "$x = PSHOME! \n", 0},
    };
    Check(cases, std::size(cases));
}

}  // namespace
