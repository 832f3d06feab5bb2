// The growing text of the deep passes: what it holds after each add, where it doubles, and that
// a failed allocation leaves the text it had.
#include "normalizer/growing_text.h"
#include "tests/support/bound_module.h"

namespace {

class GrowingTextTest : public BoundModuleTest {
protected:
    void TearDown() override {
        MemFree(text_.bytes);
        BoundModuleTest::TearDown();
    }
    std::string Held() const { return std::string(text_.bytes, text_.length); }
    GrowingText text_ = {nullptr, 0, 0};
};

TEST_F(GrowingTextTest, AddsAndDoublesFrom256) {
    // An empty add makes the text exist, empty and terminated.
    ASSERT_TRUE(GrowingTextAdd(&text_, "", 0));
    ASSERT_NE(text_.bytes, nullptr);
    EXPECT_EQ(text_.bytes[0], '\0');
    EXPECT_EQ(text_.capacity, 256u);

    const std::string run(255, 'a');   // 255 bytes and the NUL fill the first block
    ASSERT_TRUE(GrowingTextAdd(&text_, run.data(), 255));
    EXPECT_EQ(text_.capacity, 256u);
    ASSERT_TRUE(GrowingTextAddByte(&text_, 'b'));
    EXPECT_EQ(text_.capacity, 512u);
    const std::string big(1500, 'c');   // past a doubling: 257 + 1500 + 1 needs 2048
    ASSERT_TRUE(GrowingTextAdd(&text_, big.data(), 1500));
    EXPECT_EQ(text_.capacity, 2048u);
    EXPECT_EQ(Held(), run + "b" + big);
    EXPECT_EQ(text_.bytes[text_.length], '\0');
}

TEST_F(GrowingTextTest, FailedGrowthKeepsTheText) {
    ASSERT_TRUE(GrowingTextAdd(&text_, "abc", 3));
    const std::string big(300, 'x');
    host::FailNthAllocation(host::FAULT_MEM_ALLOC, 1);
    EXPECT_FALSE(GrowingTextAdd(&text_, big.data(), 300));
    host::FailNthAllocation(0, 0);
    EXPECT_EQ(Held(), "abc");
    EXPECT_EQ(text_.capacity, 256u);
    host::FailNthAllocation(host::FAULT_MEM_ALLOC, 1);
    EXPECT_TRUE(GrowingTextAdd(&text_, "de", 2));   // within the block: no allocation
    host::FailNthAllocation(0, 0);
    EXPECT_EQ(Held(), "abcde");
}

}  // namespace
