// Buffer-file and paged-file copies in a process whose seccomp policy forbids the kernel's
// cross-process copy: the fallback takes over. Linux only (seccomp, process_vm_readv, mmap).
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <vector>

#include "tests/memfs/memfs_fixture.h"

namespace memfstest {
namespace {

// In a child process whose policy forbids process_vm_readv / process_vm_writev (EPERM), copies
// still arrive and faults are still reported.
bool ForbidProcessVm() {
    // Jump offsets count from the following instruction. A match on readv skips 2 and a match on
    // writev skips 1, both landing on the final EPERM return; any other call falls through to
    // ALLOW. Adding or moving an instruction means recounting them.
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_process_vm_readv, 2, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_process_vm_writev, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EPERM & SECCOMP_RET_DATA)),
    };
    sock_fprog program{static_cast<unsigned short>(sizeof filter / sizeof filter[0]), filter};
    // The no-new-privileges flag has to come first: without it the kernel refuses a filter from an
    // unprivileged process.
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// Returns an exit code: 0 for success, 2 to 6 for a setup step that failed, and 10 plus the number
// of failed checks otherwise, so two failures give 12. The filter cannot be removed once
// installed, so this must run in a process of its own.
int CopiesUnderAPolicyThatForbidsTheKernelCopy() {
    if (!ForbidProcessVm()) return 2;
    uint8_t probe[4] = {};
    iovec local{probe, 4};
    iovec remote{probe, 4};
    // Proves that the policy is active; otherwise the copies below could pass without using the
    // fallback.
    if (syscall(__NR_process_vm_readv, getpid(), &local, 1, &remote, 1, 0) != -1 || errno != EPERM) return 3;

    const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    auto* map = static_cast<uint8_t*>(mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    if (map == MAP_FAILED) return 4;
    std::memset(map, 0x3C, page);
    // The second page becomes inaccessible, so a copy that runs past the first one faults at a
    // known address.
    if (mprotect(map + page, page, PROT_NONE) != 0) return 4;
    int failures = 0;
    // First a paged file, whose calls over several pages make one vectored copy each: the first
    // copy of the process meets the policy there.
    void* paged = nullptr;
    if (MemFileCreate(Name(u"p"), 0, &paged) != RES_OK) return 6;
    // Written from offset 50, this ends 50 bytes short of the third page's end, so the first and
    // last pages are partial.
    std::vector<uint8_t> content(3 * MEM_FILE_PAGE_SIZE - 100);
    // i * 3 alone repeats every 256 bytes. The second term shifts the pattern every 64 KiB: byte 0
    // is 0 but byte 65536 is 1, so swapped blocks show up.
    for (size_t i = 0; i < content.size(); ++i) content[i] = static_cast<uint8_t>(i * 3 + i / 65536);
    std::vector<uint8_t> back(content.size(), 0);
    const auto size = static_cast<int32_t>(content.size());
    uint32_t count = 0;
    failures += MemFileSeek(paged, 50, 0, nullptr) != RES_OK;
    failures += MemFileWrite(paged, content.data(), size, &count) != RES_OK || count != content.size();
    failures += MemFileSeek(paged, 50, 0, nullptr) != RES_OK;
    failures += MemFileRead(paged, back.data(), size, &count) != RES_OK || back != content;
    failures += MemFileSeek(paged, 0, 0, nullptr) != RES_OK;
    // Only the first 16 of the 64 bytes are accessible. The result names the file operation, not
    // the memory access: a read that cannot store into the caller's buffer is a read fault.
    failures += MemFileRead(paged, map + page - 16, 64, &count) != RES_READ_FAULT;
    failures += MemFileWrite(paged, map + page - 16, 64, &count) != RES_WRITE_FAULT;
    failures += MemFileClose(paged) != RES_OK;

    void* out = nullptr;
    if (BufferFileOpen(Name(u"f"), map, static_cast<uint32_t>(2 * page), 0, 0, 0, &out) != RES_OK) return 5;
    uint8_t buffer[64];
    failures += BufferFileRead(out, buffer, 64, &count) != RES_OK || count != 64 || buffer[63] != 0x3C;
    // The read above left the position at 64, so the first byte written lands in map[64].
    failures += BufferFileWrite(out, "abc", 3, nullptr) != RES_OK || map[64] != 'a';
    failures += BufferFileSeek(out, static_cast<int32_t>(page), 0, nullptr) != RES_OK;
    failures += BufferFileRead(out, buffer, 64, &count) != RES_READ_FAULT;
    failures += BufferFileWrite(out, buffer, 64, nullptr) != RES_WRITE_FAULT;
    failures += BufferFileClose(out) != RES_OK;
    return failures == 0 ? 0 : 10 + failures;
}

using BufferFileDeathTest = BoundModuleTest;

TEST_F(BufferFileDeathTest, FallsBackWhenTheKernelCopyIsForbidden) {
    // The threadsafe style runs the test program again for the child, so no earlier copy has
    // happened in that process and the policy stays out of the parent.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::_Exit(CopiesUnderAPolicyThatForbidsTheKernelCopy()), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace memfstest
