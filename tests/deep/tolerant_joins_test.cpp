// The tolerant reader's joining of lines (braces on the next line, chained clauses): the
// pending text is tokenized a line at a time, and every decision must be the one tokenizing the
// whole text again would give, wherever a line cuts a token, a here-string or ${...}. The
// expected texts are those of the reader that tokenized the whole pending text at every line.
#include <string>

#include "tests/deep/deep_fixture.h"

namespace {

using TolerantJoinsTest = deeptest::DeepFixture;

struct JoinCase {
    const char* label;
    const char* script;
    const char* deep;
};

const JoinCase kJoins[] = {
    // ${ and @' inside quotes, a closer on a later line.
    {"QuotedOpenerClosedLater", "if ($a)\n{ }\nelseif ($b -eq '${')\n{ y }\nelseif ($c -eq '@''')\n{ '''@' }\n",
     "if($a)\n{\n}\nelseif($b -eq '${')\n{\n    y \n}\nelseif($c -eq '@''')\n{\n    '''@' \n}\n\n"},
    // a here-string whose lines hold a brace.
    {"HereStringAcrossLines", "if ($a)\n{\n $h = @'\nx }\n'@\n}\nelse\n{\n y\n}\n",
     "if($a)\n{\n    $h = @'\nx }\n'@ \n}\nelse {\n    y \n}\n\n"},
    // ${v} read last before the line end: one token with what follows (read after the if as a
    // statement of its own).
    {"VerbatimBeforeElse", "if ($a)\n{\n x\n} ${v}\nelse\n{\n y\n}\n",
     "if($a)\n{\n    x \n}\n\n${v}else \n{ y } \n"},
    // a tab after the brace: a token of its own.
    {"TabAfterBrace", "if ($a)\n{\n x\n}\t\nelse\n{\n y\n}\n",
     "if($a)\n{\n    x \n}\n\n\telse \n{ y } \n"},
    // a tab before the brace: part of the token before it.
    {"ElseTabBrace", "if ($a) { x }\nelse\n\t{ y }\n",
     "if($a)\n{\n    x \n}\n\nelse \n\t { y } \n"},
    // the same after catch and typed catch.
    {"CatchTabBrace", "try { a }\ncatch\n\t{ b }\ncatch [x]\n\t{ c }\nfinally\n\t{ d }\n",
     "try{\n    a \n}\n\ncatch \n\t { b } \ncatch [x] \n\t { c } \nfinally \n\t { d } \n"},
    // a backtick before the line end.
    {"BacktickAtHeaderEnd", "try\n{ a }\ncatch [x]`\n{ b }\nfinally`\n{ c }\n",
     "try \n{ a } \ncatch [x] \n{ b } \nfinally \n{ c } \n"},
    // ${ opened before a line end in one tokenizer state and closed after it.
    {"CrossingOpeners", "if ($a } ${)\n{ ` ${a} }\t\nelseif ($b \t \"${\") {  } \nelse {  }\nelseif ($b ) {  }\t\n",
     "if ($a } ${){ ` ${a} } \nelseif ($b \t \"${\") { } \nelse { } \nelseif ($b ) { } \t \n"},
    // Openers of here-strings and ${ with and without a closer after them.
    {"ManyOpeners", "if ($a)\n{\n $x = ${ + @'x' + @\"y\"\n $h = @'\nline }\n'@\n $d = ${v}\n}\nelse\n{\n $z = @\"\nq\n\"@\n}\n",
     "if ($a){ $x = ${ + @'x' + @\"y\" $h = @' line } '@ $d = ${v} } else { $z = @\" q \"@ } \n"},
};

TEST_F(TolerantJoinsTest, LinesJoinAsTheWholeTextTokenizes) {
    for (const JoinCase& c : kJoins) {
        SCOPED_TRACE(c.label);
        std::string text;
        ASSERT_EQ(Deep(c.script, &text), RES_OK);
        EXPECT_EQ(text, c.deep);
    }
}

// Long chains and runs of blank lines join as short ones do.
TEST_F(TolerantJoinsTest, LongChainsAndBlankRunsJoin) {
    std::string chain = "if ($a)\n{\n x\n}\n";
    for (int i = 0; i < 3000; ++i) chain += "elseif ($b -eq '${')\n{ y }\n";
    chain += "else\n{\n z\n}\n";
    std::string text;
    DeepStats stats{};
    ASSERT_EQ(Deep(chain, &text, &stats), RES_OK);
    EXPECT_EQ(stats.rereads, 1u);
    EXPECT_EQ(stats.rawLines, 0u);
    size_t elseifs = 0;
    for (size_t at = text.find("\nelseif($b -eq '${')\n{\n    y \n}\n"); at != std::string::npos;
         at = text.find("\nelseif($b -eq '${')\n{\n    y \n}\n", at + 1)) {
        ++elseifs;
    }
    EXPECT_EQ(elseifs, 3000u);
    EXPECT_NE(text.find("}\nelse {\n    z \n}\n"), std::string::npos);

    const std::string blanks = "if ($a)\n{\n x\n}" + std::string(20000, '\n') + "else\n{\n y\n}\n";
    ASSERT_EQ(Deep(blanks, &text), RES_OK);
    EXPECT_EQ(text, "if($a)\n{\n    x \n}\nelse {\n    y \n}\n\n");
}

}  // namespace
