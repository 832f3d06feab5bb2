// Calls of functions the script defines: each form as a small table of definitions, the
// statement with the call and the text that statement gets; calls that must stay unevaluated
// (unmodelled commands, redefinitions, bounds) and hostile scripts with the flags they leave.
#include <string>
#include <vector>

#include "normalizer/deep.h"
#include "normalizer/deep_limits.h"
#include "tests/deep/deep_fixture.h"

namespace {

using deeptest::DeepFixture;

struct CallCase {
    const char* definitions;   // what the call sees: functions, and bindings
    std::string call;          // the statement with the call
    const char* deep;          // the call statement's deep text; null: as written without the functions
    uint32_t flags;            // flags the call adds
};

// "@(b0,b1,..)": the bytes of text XOR the key repeated, as the classic decoder takes them.
std::string XorBytes(const std::string& text, const std::string& key) {
    std::string out = "@(";
    for (size_t i = 0; i < text.size(); i++) {
        if (i > 0) out += ",";
        out += std::to_string(static_cast<uint8_t>(text[i]) ^ static_cast<uint8_t>(key[i % key.size()]));
    }
    return out + ")";
}

std::string Bytes(const std::string& text) { return XorBytes(text, std::string(1, '\0')); }

const char kDecoder[] =
    "function d($a,$k){ $r=''; for($i=0;$i -lt $a.Length;$i++){ $r += [char]($a[$i] -bxor $k[$i % $k.Length]) }; return $r }\n";

class DeepFunctionsTest : public DeepFixture {
protected:
    // The whole script's deep text is the definitions' deep text followed by the call's: the
    // expected one, or (unevaluated) the text the call statement gets with no function defined.
    void Check(const std::vector<CallCase>& cases) {
        for (const CallCase& c : cases) {
            const std::string script = std::string(c.definitions) + c.call;
            std::string whole, before, alone;
            DeepStats stats{}, beforeStats{};
            ASSERT_EQ(Deep(script, &whole, &stats), RES_OK) << script;
            ASSERT_EQ(Deep(c.definitions, &before, &beforeStats), RES_OK) << script;
            ASSERT_EQ(Deep(c.call, &alone), RES_OK) << script;
            EXPECT_EQ(whole, before + (c.deep != nullptr ? std::string(c.deep) : alone)) << script;
            EXPECT_EQ(stats.flags, beforeStats.flags | c.flags) << script;
            const uint32_t gained = stats.evaluated + stats.payloads - beforeStats.evaluated - beforeStats.payloads;
            if (c.deep != nullptr) {
                EXPECT_GE(gained, 1u) << script;
            }
        }
    }
};

TEST_F(DeepFunctionsTest, TheClassicDecoderFeedsIex) {
    const std::string plain = "write-host decoded", key = "k3y";
    Check({
        {kDecoder, "iex (d " + XorBytes(plain, key) + " " + Bytes(key) + ")\n", "iex {\n    write-host decoded \n}\n\n", 0},
        {kDecoder, "d " + XorBytes(plain, key) + " " + Bytes(key) + " | iex\n", "iex {\n    write-host decoded \n}\n\n", 0},
        // the key as a string: its characters are xored by their codes
        {kDecoder, "$p = d " + XorBytes(plain, key) + " 'k3y'\n", "$p = write-host decoded \n", 0},
        // the wrong key decodes to something else, but it is still what the call gives
        {kDecoder, "$p = (d " + XorBytes("abc", "x") + " " + Bytes("x") + ")\n", "$p = abc \n", 0},
    });
}

TEST_F(DeepFunctionsTest, BodiesWithConditionsLoopsAndJoins) {
    Check({
        {"function j($p) { return ($p -join '-') }\n", "$y = j @('a','b','c')\n", "$y = a-b-c \n", 0},
        {"function c($s) { if ($s -eq 'A') { 'was a' } elseif ($s -gt 'm') { 'late' } else { 'early' } }\n",
         "$r = (c 'a') + (c 'z') + (c 'b')\n", "$r = was alateearly \n", 0},
        {"function fe($list) { $o = ''; foreach ($x in $list) { $o += $x.ToUpper() }; $o }\n",
         "$r = fe @('a','b','c')\n", "$r = ABC \n", 0},
        {"function wl([int]$n) { $s = ''; $i = 0; while ($i -lt $n) { $s += 'ab'; $i++ }; $s }\n", "$r = wl '3'\n",
         "$r = ababab \n", 0},
        {"function lp { $o = ''; for ($i = 0; $i -lt 10; $i++) { if ($i -eq 2) { continue }; if ($i -ge 5) { break }; $o += $i }; $o }\n",
         "$r = '' + (lp)\n", "$r = 0134 \n", 0},
        {"function du { $i = 0; $o = ''; do { $o += 'x'; $i++ } until ($i -ge 3); $o }\n", "$r = 'v' + (du)\n",
         "$r = vxxx \n", 0},
        // several outputs make an array; return ends the body
        {"function m { 'a'; 'b'; return 'c'; 'never' }\n", "$r = (m) -join '+'\n", "$r = a+b+c \n", 0},
        // comparisons: ignoring case, case-sensitive, a list filtered, -not, -and / -or
        {"function cmp { if ('ABC' -ceq 'abc') { 'same' } else { (@(1,5,3,7) -gt 2) -join ',' } }\n", "$r = 'v' + (cmp)\n",
         "$r = v5,3,7 \n", 0},
        {"function ao($a, $b) { if (-not $a -and -not $b) { 'none' } elseif ($a -and $b) { 'both' } else { 'one' } }\n",
         "$r = (ao 1 1) + (ao 0 'x') + (ao 0 '')\n", "$r = bothonenone \n", 0},
        // a constrained variable converts what is assigned; try runs its block and finally
        {"function ty { [string]$s = 5; $s += 1; try { $s } finally { } }\n", "$r = 'v' + (ty)\n", "$r = v51 \n", 0},
    });
}

TEST_F(DeepFunctionsTest, ArgumentsByNamePositionAndPipeline) {
    Check({
        {"function np { param([string]$First, [string]$Second = 'zz') \"$Second/$First\" }\n",
         "$r = (np -Second 'two' -First 'one') + (np -Sec 'b' 'a') + (np 'only')\n", "$r = two/oneb/azz/only \n", 0},
        {"function sw([switch]$Loud, $t) { if ($Loud) { $t.ToUpper() } else { $t } }\n", "$r = (sw -Loud 'hey') + (sw 'Hey')\n",
         "$r = HEYHey \n", 0},
        {"function ar { $args -join '+' }\n", "$r = ar 1 2 3\n", "$r = 1+2+3 \n", 0},
        {"function pp { param([Parameter(ValueFromPipeline=$true)][string]$s) process { $s + '!' } }\n",
         "$r = ('a','b' | pp) -join ','\n", "$r = a!,b! \n", 0},
        {"filter fl { \"[$_]\" }\n", "$r = (1,2,3 | fl) -join ''\n", "$r = [1][2][3] \n", 0},
        {"function pin { ($input | % { $_ * 2 }) -join ',' }\n", "$r = (1,2,3 | pin)\n", "$r = 2,4,6 \n", 0},
        // names ignore case and a scope prefix; the body reads the script's variables
        {"$glob = 'G'\nfunction global:Get-Thing { $glob + 'x' }\n", "$r = 'v' + (GET-THING)\n", "$r = vGx \n", 0},
        // a function calling a function
        {"function inner($v) { $v * 2 }\nfunction outer($v) { '<' + (inner $v) + '>' }\n", "$r = outer 'ab'\n",
         "$r = <abab> \n", 0},
        // commands the evaluator models read the call's variables
        {"function gvo($p) { Get-Variable p -ValueOnly }\n", "$r = 'v' + (gvo 'q')\n", "$r = vq \n", 0},
    });
}

TEST_F(DeepFunctionsTest, CallsThatAreNotKnownStayAsWritten) {
    Check({
        // a command that is not modelled, anywhere on the path the body takes
        {"function side($p) { Write-Host $p; 'done' }\n", "$r = 'x' + (side 'y')\n", nullptr, 0},
        {"function cond($p) { if ($p) { 'safe' } else { Remove-Item 'x' } }\n", "$r = 'x' + (cond '')\n", nullptr, 0},
        // side effects on the script's variables, forms not modelled, a $null written out
        {"function gl { $script:g = 1; 'x' }\n", "$r = 'v' + (gl)\n", nullptr, 0},
        {"function idx { $a = 1,2; $a[0] = 5; $a }\n", "$r = 'v' + (idx)\n", nullptr, 0},
        {"function nl { $null }\n", "$r = 'v' + (nl)\n", nullptr, 0},
        {"function sc($x) { switch ($x) { 1 { 'one' } } }\n", "$r = 'v' + (sc 1)\n", nullptr, 0},
        // binding that PowerShell would refuse or ask about
        {"function man { param([Parameter(Mandatory=$true)]$x) $x }\n", "$r = 'v' + (man)\n", nullptr, 0},
        {"function adv { [CmdletBinding()] param($x) \"<$x>\" }\n", "$r = adv -x 'q' -Verbose\n", nullptr, 0},
        {"function two($a) { $a }\n", "$r = two -b 'q'\n", nullptr, 0},
        {"function val { param([ValidateSet('a')]$x) $x }\n", "$r = val 'b'\n", nullptr, 0},
        // a bare word at the script's level was lower-cased by the tokenizer: its case is lost
        {"function echo2($x) { $x }\n", "$r = echo2 MiXeD\n", nullptr, 0},
        // locals are not script variables once the call is over
        {"function loc { $o = 'in'; $o }\n$t = loc\n", "$r = 'v' + $o\n", nullptr, 0},
        // a variable set by a command belongs to the call's scope, which the evaluation does not
        // reach: the script's own $x must not be read in its place
        {"$x = 'G'\nfunction sx { sv x 'L'; $x }\n", "$r = 'v' + (sx)\n", nullptr, 0},
        {"$x = 'G'\nfunction si2 { Set-Item variable:x 'L'; $x }\n", "$r = 'v' + (si2)\n", nullptr, 0},
        // a body this reader cannot read (a loop label)
        {"function bad { :outer while ($true) { break outer }; 'x' }\n", "$r = 'v' + (bad)\n", nullptr, 0},
        // an empty value does not replace the call
        {"function none($x) { '' }\n", "$r = (none 'a')\n", nullptr, 0},
        // recursion ends at the call-depth bound, an endless loop at the iteration bound
        {"function rec($n) { rec ($n + 1) }\n", "$r = 'r' + (rec 1)\n", nullptr, DEEP_FLAG_CALL_BOUND},
        {"function endless { while ($true) { } ; 'never' }\n", "$r = 'e' + (endless)\n", nullptr, DEEP_FLAG_CALL_BOUND},
    });
}

TEST_F(DeepFunctionsTest, DefinitionsCountInSourceOrder) {
    Check({
        {"function rd { 'first' }\n", "$r = 'v' + (rd)\n", "$r = vfirst \n", 0},
        {"function rd { 'first' }\nfunction rd { 'second' }\n", "$r = 'v' + (rd)\n", "$r = vsecond \n", 0},
        // a definition in a block may or may not run: the name is unknown from there on
        {"function rb { 'first' }\nif ($x) { function rb { 'second' } }\n", "$r = 'v' + (rb)\n", nullptr, 0},
        {"function rb { 'first' }\nif ($x)\n{\n    function rb { 'second' }\n}\n", "$r = 'v' + (rb)\n", nullptr, 0},
        // a later definition replaces the unknown one
        {"function rb { 'first' }\nif ($x) { function rb { 'second' } }\nfunction rb { 'third' }\n", "$r = 'v' + (rb)\n",
         "$r = vthird \n", 0},
        // one whose body cannot be read replaces the earlier one too
        {"function rr { 'first' }\nfunction rr { :outer while ($true) { break outer }; 'x' }\n", "$r = 'v' + (rr)\n",
         nullptr, 0},
    });
    // A call before the definition does not see it.
    std::string out;
    ASSERT_EQ(Deep("$a = 'v' + (later)\nfunction later { 'x' }\n$b = 'v' + (later)\n", &out), RES_OK);
    EXPECT_EQ(out, "$a = 'v' + (later) \nFunction later {\n    'x' \n}\n\n$b = vx \n");
}

// A statement's own expressions read its variable as it was before the statement: the binding
// it makes takes effect afterwards (a call in it is answered once for both).
TEST_F(DeepFunctionsTest, BindingsTakeEffectAfterTheirStatement) {
    std::string out;
    ASSERT_EQ(Deep("$a = 'p'\n$a = $a + 'x'\n$a = $a.Replace('x', 'yy')\n$b = $a + '!'\n", &out), RES_OK);
    EXPECT_EQ(out, "$a = 'p' \n$a = px \n$a = pyy \n$b = pyy! \n");
    ASSERT_EQ(Deep("function twice($s) { $s + $s }\n$a = 'q'\n$a = twice $a\n$b = 'v' + $a\n", &out), RES_OK);
    EXPECT_EQ(out, "Function twice($s) {\n    $s + $s \n}\n\n$a = 'q' \n$a = qq \n$b = vqq \n");
}

// A definition decoded from a payload counts from there on, as a binding would.
TEST_F(DeepFunctionsTest, DefinitionsInPayloads) {
    std::string out;
    ASSERT_EQ(Deep("iex \"function fromPayload { 'inner' }\"\n$r = 'v' + (fromPayload)\n", &out), RES_OK);
    EXPECT_EQ(out, "iex {\n    Function frompayload {\n        'inner' \n    }\n\n}\n\n$r = vinner \n");
}

// A script the strict normalizer accepts differs in its deep text only on the line of the call.
TEST_F(DeepFunctionsTest, StrictScriptsChangeOnlyWhereACallIsEvaluated) {
    const std::string script = "function f {\n    'ab'\n}\nwrite-host 'x'\n$x = 'v' + (f)\n";
    std::string strict, deep;
    ASSERT_EQ(Strict(script, &strict), RES_OK);
    ASSERT_EQ(Deep(script, &deep), RES_OK);
    const std::string line = "$x = 'v' + (f) \n";
    ASSERT_NE(strict.find(line), std::string::npos);
    EXPECT_EQ(deep, strict.replace(strict.find(line), line.size(), "$x = vab \n"));
}

TEST_F(DeepFunctionsTest, HostileCallsStopAtTheirBounds) {
    struct Hostile {
        std::string script;
        std::string contains;   // a piece of the deep text
        uint32_t flags;
    };
    // 10^6 leaves: far beyond one call's share of the step budget
    const char* const fanOut =
        "function f($n) { if ($n -le 0) { 'x' } else { $s = ''; foreach ($k in 1..10) { $s += f ($n - 1) }; $s } }\n";
    const std::string blanks(1 << 20, ' ');
    const std::vector<Hostile> cases = {
        // recursion within the bound is evaluated, beyond it not
        {"function r($n) { if ($n -gt 0) { r ($n - 1) } else { 'bottom' } }\n$a = 'v' + (r 5)\n$b = 'v' + (r 100000)\n",
         "$a = vbottom \n$b = 'v' + (r 100000) \n", DEEP_FLAG_CALL_BOUND},
        // the rest of the request is still evaluated after a call used up its share
        {std::string(fanOut) + "$a = 'v' + (f 2)\n$b = 'v' + (f 6)\n$z = 'a' + 'b'\n",
         "$a = v" + std::string(100, 'x') + " \n$b = 'v' + (f 6) \n$z = ab \n", DEEP_FLAG_CALL_BOUND},
        {"function h { for ($i = 0; $i -lt 1000000000; $i++) { } ; 'done' }\n$a = 'v' + (h)\n", "$a = 'v' + (h) \n",
         DEEP_FLAG_CALL_BOUND},
        {"function n2 { foreach ($i in 1..1000) { foreach ($j in 1..1000) { } }; 'done' }\n$a = 'v' + (n2)\n",
         "$a = 'v' + (n2) \n", DEEP_FLAG_CALL_BOUND},
        // the request's bound on iterations: two calls fit, the third does not
        {"function s { $i = 0; while ($i -lt 40000) { $i++ }; 'ok' }\n$a = 'v' + (s)\n$b = 'v' + (s)\n$c = 'v' + (s)\n",
         "$a = vok \n$b = vok \n$c = 'v' + (s) \n", DEEP_FLAG_CALL_BOUND},
        // a statement of a mebibyte read in a loop is charged for its length
        {"function b { $i = 0; while ($i -lt 100000) { $i = $i +" + blanks + "1 }; 'done' }\n$a = 'v' + (b)\n",
         "$a = 'v' + (b) \n", DEEP_FLAG_CALL_BOUND},
        // a string doubled in place up to the value bound
        {"function big { $s = 'x'; while ($true) { $s += $s } }\n$a = 'v' + (big)\n", "$a = 'v' + (big) \n",
         DEEP_FLAG_VALUE_BOUND},
    };
    for (const Hostile& c : cases) {
        std::string out;
        DeepStats stats{};
        ASSERT_EQ(Deep(c.script, &out, &stats), RES_OK) << c.script.substr(0, 120);
        EXPECT_NE(out.find(c.contains), std::string::npos) << c.script.substr(0, 120) << "\n" << out.substr(0, 2000);
        EXPECT_EQ(stats.flags, c.flags) << c.script.substr(0, 120);
    }
}

TEST_F(DeepFunctionsTest, ManyDefinitionsAndDeepBodies) {
    // One name defined 100,000 times: the last definition counts.
    std::string same;
    for (int i = 0; i < 100000; i++) same += "function f { '" + std::to_string(i) + "' }\n";
    std::string out;
    DeepStats stats{};
    ASSERT_EQ(Deep(same + "$r = 'v' + (f)\n", &out, &stats), RES_OK);
    EXPECT_NE(out.find("$r = v99999 \n"), std::string::npos);
    EXPECT_EQ(stats.flags, 0u);
    // 100,000 names: each is found.
    std::string many;
    for (int i = 0; i < 100000; i++) many += "function f" + std::to_string(i) + " { '" + std::to_string(i) + "' }\n";
    ASSERT_EQ(Deep(many + "$r = 'v' + (f77777) + (f0)\n", &out, &stats), RES_OK);
    EXPECT_NE(out.find("$r = v777770 \n"), std::string::npos);
    // Blocks nested deeper than the body reader follows: the call is unknown, nothing fails.
    std::string nested = "function deep {\n";
    for (int i = 0; i < 300; i++) nested += "if ($true) {\n";
    nested += "'x'\n";
    for (int i = 0; i < 300; i++) nested += "}\n";
    nested += "}\n$r = 'v' + (deep)\n";
    ASSERT_EQ(Deep(nested, &out, &stats), RES_OK);
    EXPECT_NE(out.find("$r = 'v' + (deep) \n"), std::string::npos);
}

}  // namespace
