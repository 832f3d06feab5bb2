// Calls of script functions on a small thread stack: a scanning engine's thread may have as
// little as 256 KiB. Calls within calls, blocks within blocks of a body and parentheses within
// parentheses all draw on the evaluator's one nesting bound, so the deepest of them must fit.
#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "tests/deep/deep_fixture.h"

namespace {

// Sanitizers make every frame larger: there the same calls get four times the stack.
#if defined(__SANITIZE_ADDRESS__)
constexpr size_t kEngineStack = 4 * 256 * 1024;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr size_t kEngineStack = 4 * 256 * 1024;
#else
constexpr size_t kEngineStack = 256 * 1024;
#endif
#else
constexpr size_t kEngineStack = 256 * 1024;
#endif
constexpr uint8_t kPaint = 0xA5;

#if defined(__SANITIZE_ADDRESS__)
#define STACK_TEST_NO_ASAN __attribute__((no_sanitize_address))
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define STACK_TEST_NO_ASAN __attribute__((no_sanitize_address))
#endif
#endif
#if !defined(STACK_TEST_NO_ASAN)
#define STACK_TEST_NO_ASAN
#endif

// The bytes of a painted stack the work left untouched (the stack grows down).
STACK_TEST_NO_ASAN size_t Untouched(const uint8_t* stack) {
    size_t n = 0;
    while (n < kEngineStack && stack[n] == kPaint) ++n;
    return n;
}

// Runs work on a thread with exactly kEngineStack bytes of stack above a guard page; the bytes
// of stack it used.
size_t RunOnSmallStack(const std::function<void()>& work) {
    const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    void* region = mmap(nullptr, kEngineStack + page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    EXPECT_NE(region, MAP_FAILED);
    if (region == MAP_FAILED) return 0;
    EXPECT_EQ(mprotect(region, page, PROT_NONE), 0);
    uint8_t* stack = static_cast<uint8_t*>(region) + page;
    std::memset(stack, kPaint, kEngineStack);
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    EXPECT_EQ(pthread_attr_setstack(&attr, stack, kEngineStack), 0);
    pthread_t thread;
    auto enter = [](void* w) -> void* {
        (*static_cast<const std::function<void()>*>(w))();
        return nullptr;
    };
    EXPECT_EQ(pthread_create(&thread, &attr, enter, const_cast<std::function<void()>*>(&work)), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attr);
    const size_t used = kEngineStack - Untouched(stack);
    munmap(region, kEngineStack + page);
    return used;
}

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; i++) out += s;
    return out;
}

using DeepFunctionsStackTest = deeptest::DeepFixture;

TEST_F(DeepFunctionsStackTest, TheDeepestCallsFitASmallStack) {
    struct Case {
        const char* label;
        std::string script;
        const char* contains;   // in the deep text when the calls were evaluated, or null
    };
    const Case cases[] = {
        // the evaluator alone at its nesting bound, for comparison
        {"parentheses", "$x = " + Repeat("(", 99) + "'a' + 'b'" + Repeat(")", 99) + "\n", "$x = ab"},
        // eight calls within one another, each inside parentheses
        {"calls in parentheses",
         "function r($n) { if ($n -gt 0) { " + Repeat("(", 10) + "r ($n - 1)" + Repeat(")", 10) +
             " } else { 'x' } }\n$x = 'v' + (r 7)\n",
         "$x = vx"},
        // more than the nesting bound allows: unevaluated, not a crash
        {"calls in deep parentheses",
         "function q($n) { if ($n -gt 0) { " + Repeat("(", 40) + "q ($n - 1)" + Repeat(")", 40) +
             " } else { 'x' } }\n$x = 'v' + (q 7)\n",
         nullptr},
        // blocks within blocks of bodies, calls within calls
        {"blocks", "function b($n) { " + Repeat("if ($true) { ", 30) + "if ($n -gt 0) { b ($n - 1) } else { 'y' }" +
                       Repeat(" }", 30) + " }\n$x = 'v' + (b 7)\n",
         nullptr},
        // a body statement nested in parentheses up to the bound
        {"body parentheses", "function p { " + Repeat("(", 90) + "'a' + 'z'" + Repeat(")", 90) + " }\n$x = 'v' + (p)\n",
         "$x = vaz"},
    };
    for (const Case& c : cases) {
        std::string out;
        res r = RES_FAIL;
        const size_t used = RunOnSmallStack([&] { r = Deep(c.script, &out); });
        ASSERT_EQ(r, RES_OK) << c.label;
        if (c.contains != nullptr) {
            EXPECT_NE(out.find(c.contains), std::string::npos) << c.label << "\n" << out;
        }
        std::printf("[ stack    ] %s: %zu of %zu stack bytes\n", c.label, used, kEngineStack);
        EXPECT_LT(used, kEngineStack) << c.label;
    }
}

}  // namespace
