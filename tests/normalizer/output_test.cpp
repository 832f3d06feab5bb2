// Output writer and the generation driver.
#include "tests/normalizer/normalizer_support.h"

namespace {

// Each test gets its own writer. OutputTextDestroy runs before the base TearDown, the reverse of
// the creation order, so whatever the base fixture provides is still in place when the writer
// goes. The helpers look at the writer from two sides: Pieces shows how the text was appended,
// Joined shows the one string it makes.
class OutputTest : public BoundModuleTest {
protected:
    void SetUp() override {
        BoundModuleTest::SetUp();
        ASSERT_EQ(OutputTextCreate(&ot_), RES_OK);
    }
    void TearDown() override {
        OutputTextDestroy(ot_);
        BoundModuleTest::TearDown();
    }
    // Reads every list element as a NUL-terminated string and copies it, so the result does not
    // depend on the writer's memory.
    std::vector<std::string> Pieces() {
        std::vector<std::string> pieces;
        for (uint32_t i = 0; i < normtest::ListSize(ot_->pieces); i++) {
            void* element = nullptr;
            EXPECT_EQ(ListGet(ot_->pieces, i, &element), RES_OK);
            pieces.emplace_back(static_cast<const char*>(element));
        }
        return pieces;
    }
    // The buffer has one byte more than length and is filled with 'z'. The NUL found at index
    // length must therefore come from OutputJoin. The resize then drops it, so tests compare the
    // text alone.
    std::string Joined() {
        std::string text(ot_->length + 1, 'z');
        EXPECT_EQ(OutputJoin(ot_, text.data()), RES_OK);
        EXPECT_EQ(text[ot_->length], '\0');
        text.resize(ot_->length);
        return text;
    }
    OutputText* ot_ = nullptr;
};

// Zero and negative levels succeed and add no piece. Three levels add three pieces of four spaces,
// hence the length of 12.
TEST_F(OutputTest, IndentAddsOnePiecePerLevel) {
    EXPECT_EQ(OutputIndent(ot_, 0), RES_OK);
    EXPECT_EQ(OutputIndent(ot_, -2), RES_OK);
    EXPECT_EQ(ot_->length, 0u);
    EXPECT_EQ(normtest::ListSize(ot_->pieces), 0u);
    EXPECT_EQ(OutputIndent(ot_, 3), RES_OK);
    EXPECT_EQ(ot_->length, 12u);
    EXPECT_EQ(Pieces(), (std::vector<std::string>{"    ", "    ", "    "}));
}

TEST_F(OutputTest, AppendWrapsTextInSpaces) {
    // The numbers are the spaces before and after the text: 2 + 1 + 1 makes the length of 4.
    EXPECT_EQ(OutputAppend(ot_, "x", 2, 1), RES_OK);
    EXPECT_EQ(ot_->length, 4u);
    // Empty text without spaces still adds a piece, which Pieces shows as "" and which adds
    // nothing to the joined text.
    EXPECT_EQ(OutputAppend(ot_, "", 0, 0), RES_OK);
    EXPECT_EQ(OutputAppend(ot_, "yz", 0, 0), RES_OK);
    EXPECT_EQ(Pieces(), (std::vector<std::string>{"  x ", "", "yz"}));
    EXPECT_EQ(Joined(), "  x yz");
}

TEST_F(OutputTest, LiteralsAreCopiedAndJoinedInOrder) {
    std::string text = "abc";
    EXPECT_EQ(OutputAppendLiteral(ot_, text.c_str()), RES_OK);
    // Changing the source after the append shows that the writer kept its own copy: the join still
    // starts with "abc".
    text[0] = 'X';
    EXPECT_EQ(OutputAppendLiteral(ot_, "\n"), RES_OK);
    EXPECT_EQ(OutputIndent(ot_, 1), RES_OK);
    EXPECT_EQ(OutputAppendLiteral(ot_, "}"), RES_OK);
    // 3 for "abc", 1 for the line end, 4 for the indent and 1 for the brace.
    EXPECT_EQ(ot_->length, 9u);
    EXPECT_EQ(Joined(), "abc\n    }");
}

TEST_F(OutputTest, EmptyTextJoinsToANul) {
    char dest = 'z';
    EXPECT_EQ(OutputJoin(ot_, &dest), RES_OK);
    EXPECT_EQ(dest, '\0');
}

// The fixture owns list_, whether a test fills it through Parse or creates it directly.
// FreeNodeList accepts null, so a test may release the list early, provided it also clears the
// pointer.
class GenerateTest : public BoundModuleTest {
protected:
    void TearDown() override {
        normtest::FreeNodeList(list_);
        list_ = nullptr;
        BoundModuleTest::TearDown();
    }
    void Parse(const std::string& script) {
        ASSERT_EQ(ParseScript(script.c_str(), static_cast<uint32_t>(script.size() + 1), &list_), RES_OK);
    }
    void* list_ = nullptr;
};

TEST_F(GenerateTest, EmptyListGivesANulAndLengthZero) {
    ASSERT_EQ(ListCreate(&list_), RES_OK);
    char* text = nullptr;
    uint32_t length = 99;
    ASSERT_EQ(GenerateNodeList(list_, &text, &length), RES_OK);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text[0], '\0');
    EXPECT_EQ(length, 0u);
    MemFree(text);
}

TEST_F(GenerateTest, OneLineEndAfterEveryNode) {
    Parse("a\nb");
    char* text = nullptr;
    uint32_t length = 0;
    ASSERT_EQ(GenerateNodeList(list_, &text, &length), RES_OK);
    // Each node's text is its token and one space, and the driver adds the line end: 3 + 3 makes
    // 6. The node's own output and outputLength leave the line end out, hence 2 for the first
    // node.
    EXPECT_EQ(std::string(text), "a \nb \n");
    EXPECT_EQ(length, 6u);
    EXPECT_EQ(normtest::NodeAt(list_, 0)->outputLength, 2u);
    EXPECT_STREQ(normtest::NodeAt(list_, 1)->output, "b ");
    MemFree(text);
}

TEST_F(GenerateTest, KindOutsideTheTableFailsTheWholeGeneration) {
    for (NodeKind kind : {5u, 6u, 8u}) {
        Parse("a");
        ScriptNode stray{};
        stray.kind = kind;
        ASSERT_EQ(ListAppend(list_, &stray), RES_OK);
        // Neither marker value may change: on failure the caller's text pointer and length are
        // left as they were, so there is nothing to free.
        char* text = reinterpret_cast<char*>(0x30);
        uint32_t length = 77;
        EXPECT_EQ(GenerateNodeList(list_, &text, &length), RES_FAIL) << kind;
        EXPECT_EQ(text, reinterpret_cast<char*>(0x30));
        EXPECT_EQ(length, 77u);
        // The node before it keeps its text.
        EXPECT_STREQ(normtest::NodeAt(list_, 0)->output, "a ");
        normtest::FreeNodeList(list_);  // skips the stray node
        list_ = nullptr;
    }
}

TEST_F(GenerateTest, EmitterFailureStopsGeneration) {
    Parse("a\nb");
    char* text = nullptr;
    uint32_t length = 0;
    ASSERT_EQ(GenerateNodeList(list_, &text, &length), RES_OK);
    MemFree(text);
    // Every node is emitted once: its cursor now stands at the end of its tokens.
    text = reinterpret_cast<char*>(0x30);
    EXPECT_EQ(GenerateNodeList(list_, &text, &length), RES_UNEXPECTED_END);
    EXPECT_EQ(text, reinterpret_cast<char*>(0x30));
}

}  // namespace
