// Evaluator forms as tables of script -> deep text: -as, [string]::Concat, -split with a maximum,
// deflate and gzip streams built with ::new and New-Object, gv / sv, here-strings and Out-String.
// Forms the evaluator must not decide keep the strict text.
#include <string>

#include "normalizer/deep.h"
#include "normalizer/deep_codec.h"
#include "tests/support/evaluator_cases.h"

namespace {

using evaltest::Case;

// The flags are not checked; an evaluated case counts an evaluated expression or a payload.
class EvaluatorFormsTest : public evaltest::EvaluatorCaseTest {
protected:
    EvaluatorFormsTest() : EvaluatorCaseTest({.flags = false, .payloads = true}) {}
};

TEST_F(EvaluatorFormsTest, AsConvertsToEveryListedType) {
    const Case cases[] = {
        {"$x = 'iex' -as [string]\n", "$x = iex \n"},
        {"$x = (105,101,120) -as [char[]] -join ''\n", "$x = iex \n"},
        {"$x = [string]('i' -as [char]) + 'ex'\n", "$x = iex \n"},
        {"$x = '105','101','120' -as [int[]] | % { [char]$_ }\n$y = $x -join ''\n", "$x = '105','101','120' -as [int[]] | % { [char]$_ } \n$y = iex \n"},
        {"$x = (105,101,120 -as [byte[]]) -join '-'\n", "$x = 105-101-120 \n"},
        {"$x = @(7,8) -as [string[]] -join '+'\n", "$x = 7+8 \n"},
        {"$x = 'x' + ('0x41' -as [byte])\n", "$x = x65 \n"},
        {"$x = \"$(('12' -as [int16]) + 1)\"\n", "$x = 13 \n"},
        {"$x = 'abc' -as [System.Char[]] -join '.'\n", "$x = a.b.c \n"},
        // a type named by a string
        {"$x = 'abc' -as 'char[]' -join '.'\n", "$x = a.b.c \n"},
        {"$x = '66' -as 'System.Int32' -as [char] -as [string]\n", "$x = B \n"},
        // conversions that fail, or to types the evaluator does not know, stay as they are
        {"$x = ('zz' -as [int]) + 'a'\n", nullptr},
        {"$x = ('300' -as [byte]) + 'a'\n", nullptr},
        {"$x = ('ab' -as [char]) + 'a'\n", nullptr},
        {"$x = ('1' -as [datetime]) + 'a'\n", nullptr},
    };
    Check(cases, std::size(cases));
}

TEST_F(EvaluatorFormsTest, ConcatTakesOneValueOrOneArrayOrMany) {
    const Case cases[] = {
        {"$x = [string]::Concat('iex')\n", "$x = iex \n"},
        {"$x = [string]::Concat(105)\n", "$x = 105 \n"},
        {"$x = [string]::Concat([char]105) + 'ex'\n", "$x = iex \n"},
        {"$x = [String]::Concat('xei'[-1..-3])\n", "$x = iex \n"},
        {"$x = [string]::Concat(('i','e','x'))\n", "$x = iex \n"},
        {"$x = [string]::Concat('i','e','x')\n", "$x = iex \n"},
        {"$x = [System.String]::Concat('ie'.ToCharArray()) + 'x'\n", "$x = iex \n"},
        {"$x = [string]::Concat($unknown) + 'a'\n", nullptr},
    };
    Check(cases, std::size(cases));
}

// A chain of "+" extends the string it built in place: a string it reads (a variable's, one a
// subexpression gives back, a literal it reused the memory of) keeps its own text, and so does
// a chain's string once something else holds it.
TEST_F(EvaluatorFormsTest, ConcatenationChainsLeaveTheStringsTheyReadAlone) {
    const Case cases[] = {
        {"$v = 'a' + 'b'\n$x = $v + 'c' + 'e'\n$y = $v + 'd'\n", "$v = ab \n$x = abce \n$y = abd \n"},
        {"$p = \"$( $q = 'm' + 'n'; $q + 'o'; $q )\"\n", "$p = mno mn \n"},
        {"$r = 'k' + $( $s = 'g' + 'h'; $s ) + 'i' + $s\n", "$r = kghigh \n"},
        {"$r = $( $s = 'g' + 'h'; $s ) + 'i' + $s + 'j'\n", "$r = ghighj \n"},
        {"$f = '{0}{1}' -f ('t' + 'u'), ('t' + 'u' + 'w')\n", "$f = tutuw \n"},
        {"$j = ('a1' + 'b1'), ('a1' + 'b1' + 'c1') -join '-'\n", "$j = a1b1-a1b1c1 \n"},
        {"$k = 'xy'.Insert(1, 'p' + 'q' + 'r') + 'long literal' + 's'\n", "$k = xpqrylong literals \n"},
        {"$m = 'a' + 'bcdefgh' + 'c' + 'de' + 'ijklmnopq' + 'f'\n", "$m = abcdefghcdeijklmnopqf \n"},
        // the literal read last, as a variable's value
        {"$o = \"$( $a = 'lit'; \"s\" + $a + 'qq'; $a )\"\n", "$o = slitqq lit \n"},
    };
    Check(cases, std::size(cases));
}

// An evaluation that begins with a variable, a string's first variable or a command word, alone
// or under casts and parentheses, is given up at once when it is unknown; every near miss of
// that still evaluates: $null, a constant of the environment, a binding named with its scope,
// casts of casts, a static member, a function of the script.
TEST_F(EvaluatorFormsTest, StartsWithAVariableUnderCastsAndGroups) {
    const Case cases[] = {
        {"$a = 'i'\n$x = ($a + 'ex')\n", "$a = 'i' \n$x = iex \n"},
        {"$a = 'i'\n$x = ($GLOBAL:a + 'ex')\n", "$a = 'i' \n$x = iex \n"},
        {"$x = ([string]$null + 'iex')\n", "$x = iex \n"},
        {"$x = [string] $env:windir + '\\x'\n", "$x = C:\\WINDOWS\\x \n"},
        {"$x = ((  [char]105)) + 'ex'\n", "$x = iex \n"},
        {"$a = 'i'\n$x = [string[]] [char[]] $a -join '+'\n", "$a = 'i' \n$x = i \n"},
        {"$x = ([string]::Concat('i', 'ex'))\n", "$x = iex \n"},
        {"$x = [string]$unknown + 'a'\n", nullptr},
        {"$x = [a] [b] $unknown + 'c'\n", nullptr},
        {"$x = (($unknown)) + 'a'\n", nullptr},
        {"$x = ($script:unknown + 'a')\n", nullptr},
        {"$x = ($_ + 'a')\n", nullptr},
        {"$x = [] $a + 'a'\n", nullptr},
        // a double-quoted string by its first variable, a group by its command word
        {"$a = 'i'\n$x = [string]\"$a\" + 'ex'\n", "$a = 'i' \n$x = iex \n"},
        {"$a = 'i'\n$x = [string]\"a\"\"$a\" + 'ex'\n", "$a = 'i' \n$x = a\"iex \n"},
        {"$x = [string]\"$b\" + 'ex'\n", nullptr},
        {"function Get-Thing { 'ie' }\n$x = [string](Get-Thing) + 'x'\n", "Function get-thing {\n    'ie' \n}\n\n$x = iex \n"},
        {"function Get-Thing { 'ie' }\n$x = [string](Get-Other) + 'x'\n", nullptr},
    };
    Check(cases, std::size(cases));
}

TEST_F(EvaluatorFormsTest, SplitWithAMaximumCount) {
    if (!AMSIMOD_HAVE_PCRE2) GTEST_SKIP() << "built without PCRE2: -split stays unevaluated (RegexOperatorsFollowTheBuild)";
    const Case cases[] = {
        {"$x = ('a,b,c,d' -split ',', 2)[1]\n", "$x = b,c,d \n"},
        {"$x = ('a,b,c,d' -split ',', 2)[0]\n", "$x = a \n"},
        {"$x = ('a,b,c' -split ',', 1)[0]\n", "$x = a,b,c \n"},
        {"$x = ('a,b,c' -split ',', 0) -join '+'\n", "$x = a+b+c \n"},
        {"$x = ('a,b,c' -split ',', 9) -join '+'\n", "$x = a+b+c \n"},
        {"$x = ('aXbxcxd' -csplit 'x', 2) -join '+'\n", "$x = aXb+cxd \n"},
        {"$x = ('aXbxcxd' -split 'x', 3) -join '+'\n", "$x = a+b+cxd \n"},
        {"$x = ('a,b' , 'c,d,e' -split ',', 2) -join '+'\n", "$x = a+b+c+d,e \n"},
        // negative counts and the options argument are not modelled
        {"$x = ('a,b,c' -split ',', -2) -join '+'\n", nullptr},
        {"$x = ('a,b,c' -split ',', 2, 'SimpleMatch') -join '+'\n", nullptr},
        {"$x = ('a,b,c' -split ',', 'x') -join '+'\n", nullptr},
        // a script block decides where to cut, character by character: not modelled, and never
        // taken for a pattern
        {"$x = ('a-b-c' -split {$_ -eq '-'}) -join '+'\n", nullptr},
        {"$x = ('a-b-c' -split {$_ -eq '-'}, 2) -join '+'\n", nullptr},
    };
    Check(cases, std::size(cases));
}

// "write-host deflated" as raw deflate, "write-host gzipped" as gzip, both in base64.
#define DEFLATED "'Ky/KLEnVzcgvLlFISU3LSSxJTQEA'"
#define GZIPPED "'H4sIAAAAAAACAysvyixJ1c3ILy5RSK/KLChITQEAD/TH0hIAAAA='"

TEST_F(EvaluatorFormsTest, CompressedStreamsBuiltWithNewAndNewObject) {
    if (!AMSIMOD_HAVE_ZLIB) GTEST_SKIP() << "built without zlib: streams stay unevaluated (CompressionFollowsTheBuild)";
    const Case cases[] = {
        {"$x = [IO.StreamReader]::new([IO.Compression.DeflateStream]::new([IO.MemoryStream]::new("
         "[Convert]::FromBase64String(" DEFLATED ")), [IO.Compression.CompressionMode]::Decompress)).ReadToEnd()\n",
         "$x = write-host deflated \n"},
        {"$x = (New-Object IO.StreamReader((New-Object IO.Compression.GzipStream((New-Object IO.MemoryStream(,"
         "[Convert]::FromBase64String(" GZIPPED "))), [IO.Compression.CompressionMode]::Decompress)))).ReadToEnd()\n",
         "$x = write-host gzipped \n"},
        {"$x = [System.IO.StreamReader]::new([System.IO.Compression.GZipStream]::new([System.IO.MemoryStream]::new("
         "[Convert]::FromBase64String(" GZIPPED ")), 'Decompress'), [Text.Encoding]::ASCII).ReadToEnd()\n",
         "$x = write-host gzipped \n"},
        {"$x = (New-Object -TypeName System.IO.StreamReader -ArgumentList (New-Object IO.Compression.DeflateStream("
         "(New-Object IO.MemoryStream(,[Convert]::FromBase64String(" DEFLATED "))), 0))).ReadToEnd()\n",
         "$x = write-host deflated \n"},
        // a payload handed to iex is normalized inside its block
        {"IEX ([IO.StreamReader]::new([IO.Compression.GzipStream]::new([IO.MemoryStream]::new("
         "[Convert]::FromBase64String(" GZIPPED ")), [IO.Compression.CompressionMode]::Decompress)).ReadToEnd())\n",
         "iex {\n    write-host gzipped \n}\n\n"},
    };
    Check(cases, std::size(cases));
    // The wrong decoder for the data, a compressing stream, and a truncated stream stay unevaluated.
    const std::string wrong[] = {
        "$x = [IO.StreamReader]::new([IO.Compression.GzipStream]::new([IO.MemoryStream]::new("
        "[Convert]::FromBase64String(" DEFLATED ")), 0)).ReadToEnd()\n",
        "$x = [IO.StreamReader]::new([IO.Compression.DeflateStream]::new([IO.MemoryStream]::new("
        "[Convert]::FromBase64String(" DEFLATED ")), [IO.Compression.CompressionMode]::Compress)).ReadToEnd()\n",
        "$x = [IO.StreamReader]::new([IO.Compression.GzipStream]::new([IO.MemoryStream]::new("
        "[Convert]::FromBase64String('H4sIAAAAAAACAysvyixJ1c3ILy5RSK')), 0)).ReadToEnd()\n",
    };
    for (const std::string& s : wrong) {
        std::string out;
        DeepStats stats{};
        ASSERT_EQ(Deep(s, &out, &stats), RES_OK) << s;
        EXPECT_EQ(stats.evaluated, 0u) << s;
        EXPECT_NE(out.find("FromBase64String"), std::string::npos) << out;
    }
}

TEST_F(EvaluatorFormsTest, GetAndSetVariable) {
    const Case cases[] = {
        // one automatic variable matches the wildcard
        {"$x = (gv '*mdr*').Name[3,11,2] -join ''\n", "$x = iex \n"},
        {"$x = (Get-Variable -Name 'Execution*').Name\n", "$x = ExecutionContext \n"},
        {"$x = (Get-Item variable:*mdr*).Name + '!'\n", "$x = MaximumDriveCount! \n"},
        {"$x = (gi 'Variable:PSH?ME').Name.ToLower()\n", "$x = pshome \n"},
        // several or none match: unknown
        {"$x = (gv 'Maximum*').Name + '!'\n", nullptr},
        {"$x = (gv 'nosuchvariable*').Name + '!'\n", nullptr},
        // sv, Set-Variable and Set-Item variable: inside a depth-0 assignment bind their variable
        {"$t = (sv p ('i'+'ex'))\n$y = $p + '!'\n", "$t = sv p  iex \n$y = iex! \n"},
        {"$t = (Set-Variable -Name q -Value ('a'+'b'))\n$y = $q + 'c'\n",
         "$t = Set-Variable -Name q -Value  ab \n$y = abc \n"},
        {"$t = (Set-Item variable:r ('x'+'y'))\n$y = $r + 'z'\n", "$t = Set-Item variable:r  xy \n$y = xyz \n"},
        // a bare sv statement binds nothing
        {"sv p 'iex'\n$y = $p + '!'\n", nullptr},
    };
    Check(cases, std::size(cases));
}

// A here-string is read as one only by the tolerant reader, so each of these holds the other
// quote inside the first quote, which the strict reader refuses in the statement that opens it; the strict text of such a script is not defined.
TEST_F(EvaluatorFormsTest, HereStringValues) {
    const Case cases[] = {
        {"$x = @'\nsay \"it's\"\n'@ + '!'\n", "$x = say \"it's\"! \n"},
        {"$x = @'\nline1 \"it's\"\nline2\n'@ + ''\n", "$x = line1 \"it's\" line2 \n"},
        {"$x = @\"\nit's \"quoted\" `$n\n\"@ + '!'\n", "$x = it's \"quoted\" $n! \n"},
        {"$n = 'wor' + 'ld'\n$h = @\"\nit's $n\n\"@\n", "$n = world \n$h = it's world \n"},
        {"$h = @\"\n$(('i','e','x') -join '')'\n\"@\n", "$h = iex' \n"},
        {"iex @\"\nwrite-host \"it's here\"\n\"@\n", "iex {\n    write-host \"it's here\" \n}\n\n"},
    };
    for (const Case& c : cases) {
        std::string out, strict;
        DeepStats stats{};
        EXPECT_NE(Strict(c.script, &strict), RES_OK) << c.script;
        ASSERT_EQ(Deep(c.script, &out, &stats), RES_OK) << c.script;
        EXPECT_EQ(out, c.deep) << c.script;
        EXPECT_GE(stats.evaluated + stats.payloads, 1u) << c.script;
        EXPECT_GE(stats.rereads, 1u) << c.script;   // a payload level re-reads too
    }
}

TEST_F(EvaluatorFormsTest, OutString) {
    const Case cases[] = {
        {"$x = ('a','b' | Out-String)\n", "$x = a b  \n"},
        {"$x = (105,101,120 | % { [char]$_ } | Out-String).Replace([string][char]10, '')\n", "$x = iex \n"},
        {"$x = 'iex' | Out-String\n", "$x = iex  \n"},
        // Out-String of an unknown input
        {"$x = (Get-Process | Out-String) + 'a'\n", nullptr},
    };
    Check(cases, std::size(cases));
}

// Members are found by name in any case, by the kind of value or the type they are read on, and
// by their number of arguments: a property is not a method, and a known name with other
// arguments, on another receiver or of a type without it stays unevaluated.
TEST_F(EvaluatorFormsTest, MembersByNameReceiverAndArguments) {
    const Case cases[] = {
        {"$x = 'abc'.SUBSTRING(1)\n", "$x = bc \n"},
        {"$x = 'abc'.Substring(1, 1)\n", "$x = b \n"},
        {"$x = 'abc'.Substring() + 'd'\n", nullptr},
        {"$x = 'abc'.Substring(0, 1, 2) + 'd'\n", nullptr},
        {"$x = 'x'.Insert(1, 'y')\n", "$x = xy \n"},
        {"$x = 'x'.insert(1) + 'y'\n", nullptr},
        {"$x = 'x' + 'abc'.Length\n", "$x = x3 \n"},
        {"$x = 'x' + @(1, 2).Count\n", "$x = x2 \n"},
        {"$x = 'abc'.Length() + 'd'\n", nullptr},
        {"$x = 'abc'.ToUpper + 'd'\n", nullptr},
        {"$x = ([char]'a').Length + 'd'\n", nullptr},
        {"$x = ([char]'a').ToString() + 'b'\n", "$x = ab \n"},
        {"$x = [Text.Encoding]::UTF8.GetString(@(105, 101, 120))\n", "$x = iex \n"},
        {"$x = [Text.Encoding]::UTF8.GetString(@(105, 101, 120), 1, 2)\n", "$x = ex \n"},
        {"$x = [Text.Encoding]::UTF8.GetString(@(105, 101, 120), 1) + 'd'\n", nullptr},
        // static members and constructors
        {"$x = 'x' + [Convert]::ToInt32('10', 2)\n", "$x = x2 \n"},
        {"$x = [Convert]::ToInt32('10', 2, 1) + 'd'\n", nullptr},
        {"$x = [string]::Join('-', 'a', 'b')\n", "$x = a-b \n"},
        {"$x = [string]::Join('-') + 'd'\n", nullptr},
        {"$x = 'x' + [char]::ConvertFromUtf32(65)\n", "$x = xA \n"},
        {"$x = 'x' + [char]::convertfromutf32(65, 1)\n", nullptr},
        {"$x = 'x' + [IO.Compression.CompressionMode]::Decompress\n", "$x = x0 \n"},
        {"$x = [IO.Compression.CompressionMode]::Compress + 'd'\n", nullptr},
        {"$x = 'x' + [Text.RegularExpressions.RegexOptions]::IgnoreCase\n", "$x = x1 \n"},
        {"$x = [regex]::Match('aXb', 'x', 'IgnoreCase').Value\n", "$x = X \n"},
        {"$x = [regex]::Match('aXb', 'x', 'IgnoreCase', 1) + 'd'\n", nullptr},
        {"$x = 'x' + [Text.Encoding]::GetEncoding('utf-8').GetString(@(65))\n", "$x = xA \n"},
        {"$x = 'x' + [Text.Encoding]::GetEncoding('utf-8', 1).GetString(@(65))\n", nullptr},
        {"$x = 'x' + [Text.UTF8Encoding]::new().GetString(@(65))\n", "$x = xA \n"},
        {"$x = 'x' + (New-Object Text.UTF8Encoding).GetString(@(65))\n", "$x = xA \n"},
        {"$x = [text.encoding]::new() + 'd'\n", nullptr},
    };
    Check(cases, std::size(cases));
}

// The "-word" operators by name in any case, each read by its own level of the grammar; a word
// that only begins like one is no operator.
TEST_F(EvaluatorFormsTest, OperatorsByName) {
    const Case cases[] = {
        {"$x = ('a', 'b') -JOIN '-'\n", "$x = a-b \n"},
        {"$x = -JOIN ('a', 'b')\n", "$x = ab \n"},
        {"$x = (-split 'a b') -join '+'\n", "$x = a+b \n"},
        {"$x = '{0}{1}' -F 'a', 'b'\n", "$x = ab \n"},
        {"$x = 'x' + ('a' -ceq 'A')\n", "$x = xFalse \n"},
        {"$x = 'x' + ('a' -IEQ 'A')\n", "$x = xTrue \n"},
        {"$x = 'x' + (-not $true)\n", "$x = xFalse \n"},
        {"$x = 'x' + (3 -bxor 1) + (3 -BAND 1) + (1 -bor 2)\n", "$x = x213 \n"},
        {"$x = 'x' + ($true -xor $true)\n", "$x = xFalse \n"},
        {"$x = 'x' + (1 -eqq 1)\n", nullptr},
        {"$x = 'x' + (1 -bandx 1)\n", nullptr},
    };
    Check(cases, std::size(cases));
}

// Commands by their names and aliases, first in a pipeline or after a "|".
TEST_F(EvaluatorFormsTest, CommandsByNameAndAlias) {
    const Case cases[] = {
        {"$x = ('a', 'b' | ForEach-Object { $_ + '1' }) -join ''\n", "$x = a1b1 \n"},
        {"$x = ('a', 'b' | FOREACH { $_ + '1' }) -join ''\n", "$x = a1b1 \n"},
        {"$x = ('a', 'b' | % -Process { $_ + '1' }) -join ''\n", "$x = a1b1 \n"},
        {"$x = $(Set-Variable q 'z'; $q) + 'y'\n", "$x = zy \n"},
        {"$x = $(set q 'z'; $q) + 'y'\n", "$x = zy \n"},
        {"$x = $(si variable:q 'z'; $q) + 'y'\n", "$x = zy \n"},
        {"$x = $(Get-Variable -Name ShellId -ValueOnly) + 'y'\n", "$x = Microsoft.PowerShelly \n"},
        {"$x = (variable ShellId).Value + 'y'\n", "$x = Microsoft.PowerShelly \n"},
        {"$x = (ls variable:ShellId).Value + 'y'\n", "$x = Microsoft.PowerShelly \n"},
        {"$x = (gi variable:ShellId).Value + 'y'\n", "$x = Microsoft.PowerShelly \n"},
        {"$x = (New-Object -TypeName Net.NetworkCredential -ArgumentList 'u', 'p').UserName + 'y'\n", "$x = uy \n"},
        // a command of the first place is not one after a "|", nor one of a pipe's at the start
        {"$x = ('a' | Set-Variable q) + 'y'\n", nullptr},
        {"$x = (Out-String 'a') + 'y'\n", nullptr},
    };
    Check(cases, std::size(cases));
}

}  // namespace
