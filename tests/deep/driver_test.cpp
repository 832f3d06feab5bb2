// The deep normalizer's driver: payloads found wherever the tokenizer glued their pipe, payloads
// and written files read from the statement's bytes, what follows a construct, line ends inside a
// tolerant block, values that are never written, evaluation at any position.
#include <string>

#include "tests/deep/deep_fixture.h"
#include "tests/support/utf16.h"

namespace {

struct Case {
    const char* label;
    std::string script;
    std::string deep;
};

class DeepDriverTest : public deeptest::DeepFixture {
protected:
    void ExpectDeep(const Case& c, DeepStats* stats = nullptr) {
        SCOPED_TRACE(c.label);
        std::string out;
        ASSERT_EQ(Deep(c.script, &out, stats), RES_OK);
        EXPECT_EQ(out, c.deep);
    }
};

// UTF-16LE base64 of s, as an encoded command takes it.
std::string EncodedArgument(const std::string& s) { return deeptest::Base64(testutf16::Utf16Text(s)); }

// A pipe into iex is found on the statement's text, where the tokenizer glued it to the tokens
// beside it, and only outside quotes, parentheses and braces.
TEST_F(DeepDriverTest, PipeIntoIexFoundWhereverItIsGlued) {
    const Case cases[] = {
        {"GluedToJoin", "[char[]](119,104,111,97,109,105) -join''|&('ie'+'x')\n", "iex {\n    whoami \n}\n\n"},
        {"GluedToGroup", "('write-'+'host y')|IEX\n", "iex {\n    write-host y \n}\n\n"},
        {"GluedToQuote", "'write-host z'|.('{0}{1}' -f 'ie','x')\n", "iex {\n    write-host z \n}\n\n"},
        {"SeparatorAfter", "'write-host w' | iex;\n", "iex {\n    write-host w \n}\n\n"},
        {"InsideBraces", "$x = { 'a' | iex }\n", "$x = { 'a' | iex } \n"},
        {"InsideQuotes", "write-host 'a|iex'\n", "write-host 'a|iex' \n"},
        {"InsideParentheses", "write-host ('write-host a'|iex)\n", "write-host ('write-host a'|iex) \n"},
    };
    for (const Case& c : cases) ExpectDeep(c);
}

// A decoded payload keeps the line ends of its strings (written across lines or as `n), so that a
// comment in it is one line; a construct in a payload is followed by what comes after it; an
// encoded command is decoded from the statement's bytes, in their case.
TEST_F(DeepDriverTest, PayloadsReadFromTheStatementsBytes) {
    const Case cases[] = {
        {"EscapedLineEnds", "iex \"write-host a`n# c`nwrite-host b\"\n",
         "iex {\n    write-host a \n    # c \n    write-host b \n}\n\n"},
        {"StringAcrossLines", "$s = 'write-host c\n# d\nwrite-host e'\niex $s\n",
         "$s = 'write-host c# dwrite-host e' \niex {\n    write-host c \n    # d \n    write-host e \n}\n\n"},
        {"StringAcrossLinesInBody", "if ($a) {\n iex ('write-host f\n# g' + \"`nwrite-host h\")\n}\n",
         "if($a)\n{\n    iex {\n        write-host f \n        # g \n        write-host h \n    }\n\n}\n\n"},
        {"TolerantStatement", "iex ('write-host \"it''s\"\n# i')\n", "iex {\n    write-host \"it's\" \n    # i \n}\n\n"},
        // Long words in mixed case before the string: each matched against its lower-cased
        // token, eight bytes at a time.
        {"MixedCaseWordsBefore", "Invoke-Expression ([System.String]::Concat('write-host j', \"`n# k\"))\n",
         "iex {\n    write-host j \n    # k \n}\n\n"},
        {"ConstructThenStatement", "iex 'try {a} catch {b} (''text'') | write-host'\n",
         "iex {\n    try{\n        a \n    }\n    catch {\n        b \n    }\n\n    ('text') | write-host \n}\n\n"},
        {"ConstructThenFinally", "iex 'try { a } catch { b } finally { c }'\n",
         "iex {\n    try{\n        a \n    }\n    catch {\n        b \n    }\n    finally {\n        c \n    }\n\n}\n\n"},
        {"UnquotedBase64", "powershell -nop -enc " + EncodedArgument("Write-Host 'MiXeD'") + "\n",
         "powershell -encodedcommand {\n    write-host 'MiXeD' \n}\n\n"},
        {"PathToPowerShell", "C:\\Windows\\System32\\WindowsPowerShell\\v1.0\\powershell.exe -ec " +
                                 EncodedArgument("Write-Host 'Up'") + "\n",
         "powershell -encodedcommand {\n    write-host 'Up' \n}\n\n"},
    };
    for (const Case& c : cases) ExpectDeep(c);
}

// In a tolerant block each line is a statement, unless it goes on; what follows a construct's
// last block on its line is a statement of its own.
TEST_F(DeepDriverTest, TolerantBlocksReadLineByLine) {
    const Case cases[] = {
        {"TryBody", "try {\n $a = [char[]](105,101,120) -join ''\n write-host \"it's\"\n} catch { b }\n",
         "try{\n    $a = iex \n    write-host \"it's\" \n}\ncatch {\n    b \n}\n\n"},
        {"LinesThatGoOn",
         "function f {\n $a = \"it's\"\n $b = 2 +\n 3\n $c = 'a' -join\n 'b'\n $x |\n % { $_ }\n w `\n x\n}\n",
         "Function f {\n    $a = \"it's\" \n    $b = 2 + 3 \n    $c = a \n    $x | % { $_ } \n    w x \n}\n\n"},
        {"BlockAcrossLinesInAStatement", "function f {\n \"it's\"\n $x | % {\n a\n b\n }\n}\n",
         "Function f {\n    \"it's\" \n    $x | % { a b } \n}\n\n"},
        {"ChainedClausesOnTheirLines", "function f {\n \"it's\"\n if ($x) { a }\n else { b }\n try { c }\n catch { d }\n}\n",
         "Function f {\n    \"it's\" \n    if($x)\n    {\n        a \n    }\n    else {\n        b \n    }\n\n    try{\n        c \n"
         "    }\n    catch {\n        d \n    }\n\n}\n\n"},
        {"StatementAfterConstruct", "try {a} catch {\"it's\"} ('text') | write-host\n",
         "try{\n    a \n}\ncatch {\n    \"it's\" \n}\n\n('text') | write-host \n"},
    };
    for (const Case& c : cases) ExpectDeep(c);
}

// A value replaces text only when it is a non-empty string; the end of a span is compared with
// token ends without their trailing blanks.
TEST_F(DeepDriverTest, ValuesWrittenAndSpanEnds) {
    const Case cases[] = {
        {"EmptyUnaryJoin", "write-host -join''\n", "write-host -join'' \n"},
        {"EmptyBinding", "$x = [string]::Concat('', '')\n", "$x = [string]::concat ('', '') \n"},
        {"EmptyPayload", "iex ''\n", "iex '' \n"},
        {"SpanEndingInAPieceWithBlanks", "$y = ('a' + ('b') -join''  ('c'))\n", "$y = ab ('c') \n"},
        {"GroupEndingInAPieceWithBlanks", "$y = (('a') -join''  ('c'))\n", "$y = a ('c') \n"},
        {"BindingEndingWithSeparator", "$p = 'write-host x';\niex $p\n", "$p = 'write-host x' ; \niex {\n    write-host x \n}\n\n"},
    };
    for (const Case& c : cases) ExpectDeep(c);
}

// Evaluation at any position: sub-expressions of command arguments, construct headers within
// their brackets, groups that do not evaluate whole, raw lines. A bare literal or variable and a
// command's separate arguments are left alone.
TEST_F(DeepDriverTest, EvaluationAtAnyPosition) {
    const Case cases[] = {
        {"ArgumentMember", "write-host ('a'+'b').ToUpper()\n", "write-host AB \n"},
        {"ArgumentSubexpression", "write-host $('a'+'b') -f red\n", "write-host ab -f red \n"},
        {"ArgumentUnaryJoin", "write-host -join('a','b')\n", "write-host ab \n"},
        {"ArgumentMethodOfLiteral", "write-host 'abc'.replace('a','x')\n", "write-host xbc \n"},
        {"ArgumentsApart", "write-host 'a' + 'b'\n", "write-host 'a' + 'b' \n"},
        {"BinaryJoinInAnExpression", "$f = $failures -join (',')\n", "$f = $failures -join (',') \n"},
        {"CallArguments", "write-host $x.split(',').trim()\n", "write-host $x.split (',') .trim () \n"},
        {"IfCondition", "if ('a'+'b' -eq $x) { y }\n", "if(ab -eq $x)\n{\n    y \n}\n\n"},
        {"IfConditionOperand", "if ($x -eq ('a'+'b')) { y }\n", "if($x -eq ab)\n{\n    y \n}\n\n"},
        {"IfConditionWhole", "if ([char]97 + 'b') { y }\n", "if(ab)\n{\n    y \n}\n\n"},
        {"ElseifCondition", "$h = \"it's\"; if ($z) { y } elseif ($q -like ('a'+'*')) { w }\n",
         "$h = \"it's\" ; \nif($z)\n{\n    y \n}\nelseif($q -like a*)\n{\n    w \n}\n\n"},
        {"ForeachHeader", "foreach ($c in [string]::Join('', 'a', 'b')) { y }\n", "foreach($c in ab)\n{\n    y \n}\n\n"},
        {"WhileCondition", "while ($x -ne [char]105 + 'b') { y }\n", "while ($x -ne ib) { y } \n"},
        {"SwitchSubject", "switch ('a'+'b') { 'ab' { y } }\n", "switch (ab) { 'ab' { y } } \n"},
        {"GroupWithin", "write-host (('a'+'b') + $x)\n", "write-host ab (ab + $x) \n"},
        {"VariableBraceIsNotAStart", "$c = (${Tag} -join \"','\")\n", "$c = (${Tag} -join \"','\") \n"},
        {"RawLine", "Write-Host ('a'+'b') (c\n", "write-host ab (c \n"},
        {"BareLiteralAndVariable", "if ('abc' -eq $x) { y }\n", "if('abc' -eq $x)\n{\n    y \n}\n\n"},
    };
    for (const Case& c : cases) ExpectDeep(c);
}

// Text written to a file is a decoded block; what is not text (or is empty) stays as written.
TEST_F(DeepDriverTest, TextWrittenToAFileIsADecodedBlock) {
    const std::string bytes = "[IO.File]::WriteAllBytes('x.ps1', [Text.Encoding]::UTF8.GetBytes('write-host b'))";
    const Case cases[] = {
        {"WriteAllText", "[IO.File]::WriteAllText('x.ps1', ('write-' + 'host w'))\n", "out-file {\n    write-host w \n}\n\n"},
        {"WriteAllTextAcrossLines", "[System.IO.File]::WriteAllText('x.ps1', 'write-host a\n# b')\n",
         "out-file {\n    write-host a \n    # b \n}\n\n"},
        {"WriteAllBytesOfText",
         "[IO.File]::WriteAllBytes('x.ps1', [Convert]::FromBase64String('" + deeptest::Base64("write-host b") + "'))\n",
         "out-file {\n    write-host b \n}\n\n"},
        {"WriteAllBytesBinary", "[IO.File]::WriteAllBytes('x.bin', [Convert]::FromBase64String('AAEC'))\n",
         "[io.file]::writeallbytes 'x.bin', [Convert]::FromBase64String ('AAEC') \n"},
        {"PipeToOutFile", "'write-host dropped' | Out-File x.ps1\n", "out-file {\n    write-host dropped \n}\n\n"},
        {"PipeToSetContentGlued", "('write-'+'host s')|Set-Content -Path x.ps1\n", "out-file {\n    write-host s \n}\n\n"},
        {"SetContentValue", "Set-Content -Path x.ps1 -Value 'write-host v'\n", "out-file {\n    write-host v \n}\n\n"},
        {"UnknownValue", "$data | Out-File x.ps1\n", "$data | out-file x.ps1 \n"},
    };
    DeepStats stats{};
    for (const Case& c : cases) ExpectDeep(c);
    ExpectDeep({"Counted", "'a' | Out-File x.txt\n", "out-file {\n    a \n}\n\n"}, &stats);
    EXPECT_EQ(stats.payloads, 1u);
    EXPECT_EQ(stats.deepestLevel, 1u);
}

// The evaluator's recursion bound is a nesting bound the statistics tell; the groups within the
// bound are still evaluated (the plain emitter writes the outer ones one by one).
TEST_F(DeepDriverTest, EvaluatorRecursionBoundSetsTheNestingFlag) {
    const std::string deep = std::string(DEEP_MAX_NESTING + 10, '(') + "'a'+'b'" + std::string(DEEP_MAX_NESTING + 10, ')');
    std::string out;
    DeepStats stats{};
    ASSERT_EQ(Deep("$v = " + deep + "\n", &out, &stats), RES_OK);
    EXPECT_NE(stats.flags & DEEP_FLAG_NESTING, 0u);
    std::string bare;
    for (char c : out) {
        if (c != '(' && c != ')' && c != ' ') bare += c;
    }
    EXPECT_EQ(bare, "$v=ab\n");
    const std::string shallow = std::string(20, '(') + "'a'+'b'" + std::string(20, ')');
    ASSERT_EQ(Deep("$v = " + shallow + "\n", &out, &stats), RES_OK);
    EXPECT_EQ(stats.flags & DEEP_FLAG_NESTING, 0u);
    EXPECT_EQ(out, "$v = ab \n");
}

}  // namespace
