// A thread with a small stack of a fixed size above a guard page, as a scanning engine may give
// the module (256 KiB), and the bytes of that stack a piece of work touched. Linux only: include
// it from _linux_test.cpp files.
#pragma once

#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <functional>

namespace smallstack {

constexpr size_t kEngineStack = 256 * 1024;

// AddressSanitizer puts red zones around every local: its frames are about three times as
// large, so a test of the release build's stack bound runs under it on a stack this many times
// larger (the release build is the one that must fit kEngineStack).
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SMALL_STACK_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define SMALL_STACK_ASAN 1
#endif
#if defined(SMALL_STACK_ASAN)
constexpr size_t kSanitizerFactor = 4;
#else
constexpr size_t kSanitizerFactor = 1;
#endif

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SMALL_STACK_NO_ASAN __attribute__((no_sanitize_address))
#endif
#endif
#if !defined(SMALL_STACK_NO_ASAN) && defined(__SANITIZE_ADDRESS__)
#define SMALL_STACK_NO_ASAN __attribute__((no_sanitize_address))
#endif
#if !defined(SMALL_STACK_NO_ASAN)
#define SMALL_STACK_NO_ASAN
#endif

// Runs work on a thread whose stack is exactly `size` bytes above a guard page, and returns the
// bytes of that stack the work touched.
class SmallStackThread {
public:
    explicit SmallStackThread(std::function<void()> work, size_t size = kEngineStack)
        : work_(std::move(work)), size_(size) {}

    size_t Run() {
        const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
        void* region = mmap(nullptr, size_ + page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        EXPECT_NE(region, MAP_FAILED);
        if (region == MAP_FAILED) return 0;
        // The lowest page traps an overflow instead of letting it run into other memory.
        EXPECT_EQ(mprotect(region, page, PROT_NONE), 0);
        uint8_t* stack = static_cast<uint8_t*>(region) + page;
        std::memset(stack, kPaint, size_);
        pthread_attr_t attr;
        pthread_attr_init(&attr);
        EXPECT_EQ(pthread_attr_setstack(&attr, stack, size_), 0);
        pthread_t thread;
        EXPECT_EQ(pthread_create(&thread, &attr, &SmallStackThread::Enter, this), 0);
        pthread_join(thread, nullptr);
        pthread_attr_destroy(&attr);
        const size_t used = size_ - Untouched(stack);
        munmap(region, size_ + page);
        return used;
    }

private:
    static constexpr uint8_t kPaint = 0xA5;
    static void* Enter(void* self) {
        static_cast<SmallStackThread*>(self)->work_();
        return nullptr;
    }
    // The stack grows down: the painted bytes at its low end were never reached.
    SMALL_STACK_NO_ASAN size_t Untouched(const uint8_t* stack) const {
        size_t n = 0;
        while (n < size_ && stack[n] == kPaint) ++n;
        return n;
    }
    std::function<void()> work_;
    size_t size_;
};

}  // namespace smallstack
