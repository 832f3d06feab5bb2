// Fault-reporting copies on Linux. The kernel does the copy and answers EFAULT (or a short count)
// for memory that is not mapped or lacks the needed protection, so a bad buffer never raises a
// signal in the host's process.
//
// First choice: process_vm_readv / process_vm_writev on the own process, with the foreign memory
// as the "remote" side, whose access is checked against its protection; the "local" side is
// copied with the kernel's user copies, which answer EFAULT as well, so it may be foreign too. Where the system forbids
// them (ENOSYS, or EPERM from a seccomp or ptrace policy), the copy goes through a pipe instead:
// write() from the source and read() into the destination, each of which also answers EFAULT.
#if defined(__linux__)

#include "memfs/fault_copy.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/uio.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace {

// Bytes per system call; the kernel may copy fewer, and short counts are continued.
constexpr uint64_t PROCESS_VM_STEP = uint64_t{1} << 30;
constexpr uint64_t PIPE_STEP = 65536;

std::atomic<uint32_t> g_mode{FAULT_COPY_AUTO};
std::atomic<bool> g_processVmForbidden{false};

enum Outcome { COPY_DONE, COPY_FAULT, COPY_UNAVAILABLE };

uint64_t Min(uint64_t a, uint64_t b) { return a < b ? a : b; }

// The process's own id, asked of the system once rather than on every copy (getpid is a system
// call). A forked child must not use its parent's id, which would copy the parent's memory, so
// the child handler forgets it; the C library drops the handler when the module is unloaded.
std::atomic<pid_t> g_selfPid{0};

pid_t SelfPid() {
    pid_t pid = g_selfPid.load(std::memory_order_relaxed);
    if (pid != 0) return pid;
    // Registered once; without the handler the id is not kept and every copy asks again.
    static const bool forgotInChild =
        pthread_atfork(nullptr, nullptr, [] { g_selfPid.store(0, std::memory_order_relaxed); }) == 0;
    pid = getpid();
    if (forgotInChild) g_selfPid.store(pid, std::memory_order_relaxed);
    return pid;
}

// Copies through process_vm_*v; *done receives the bytes copied before the outcome.
Outcome CopyByProcessVm(uint8_t* dest, const uint8_t* src, uint64_t count, bool foreignIsSource,
                        uint64_t* done) {
    const pid_t self = SelfPid();
    *done = 0;
    while (*done < count) {
        size_t step = static_cast<size_t>(Min(count - *done, PROCESS_VM_STEP));
        ssize_t n;
        if (foreignIsSource) {
            iovec local{dest + *done, step};
            iovec remote{const_cast<uint8_t*>(src) + *done, step};
            n = process_vm_readv(self, &local, 1, &remote, 1, 0);
        } else {
            iovec local{const_cast<uint8_t*>(src) + *done, step};
            iovec remote{dest + *done, step};
            n = process_vm_writev(self, &local, 1, &remote, 1, 0);
        }
        if (n > 0) {
            *done += static_cast<uint64_t>(n);
            continue;
        }
        if (n == 0) return COPY_FAULT;   // no progress: the next byte is not accessible
        if (errno == EINTR) continue;
        if (errno == EFAULT) return COPY_FAULT;
        if (errno == ENOSYS || errno == EPERM) g_processVmForbidden.store(true, std::memory_order_relaxed);
        return COPY_UNAVAILABLE;         // not a statement about the memory: let the pipe decide
    }
    return COPY_DONE;
}

// Copies through a pipe of its own, so that concurrent copies never share one.
Outcome CopyByPipe(uint8_t* dest, const uint8_t* src, uint64_t count) {
    int fds[2];
    // Without a pipe nothing can vouch for the memory: report the copy as failed rather than
    // touch memory that may not be there.
    if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return COPY_FAULT;
    Outcome outcome = COPY_DONE;
    uint64_t done = 0;
    while (done < count && outcome == COPY_DONE) {
        ssize_t written = write(fds[1], src + done, static_cast<size_t>(Min(count - done, PIPE_STEP)));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            outcome = COPY_FAULT;
            break;
        }
        ssize_t taken = 0;
        while (taken < written) {
            ssize_t n = read(fds[0], dest + done + taken, static_cast<size_t>(written - taken));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                outcome = COPY_FAULT;
                break;
            }
            taken += n;
        }
        done += static_cast<uint64_t>(taken);
    }
    close(fds[0]);
    close(fds[1]);
    return outcome;
}

bool Copy(void* dest, const void* src, uint64_t count, bool foreignIsSource) {
    if (count == 0) return true;
    uint8_t* d = static_cast<uint8_t*>(dest);
    const uint8_t* s = static_cast<const uint8_t*>(src);
    if (g_mode.load(std::memory_order_relaxed) == FAULT_COPY_AUTO &&
        !g_processVmForbidden.load(std::memory_order_relaxed)) {
        uint64_t done = 0;
        Outcome outcome = CopyByProcessVm(d, s, count, foreignIsSource, &done);
        if (outcome != COPY_UNAVAILABLE) return outcome == COPY_DONE;
        d += done;
        s += done;
        count -= done;
    }
    return CopyByPipe(d, s, count) == COPY_DONE;
}

}  // namespace

bool FaultCopyRead(void* dest, const void* src, uint64_t count) { return Copy(dest, src, count, true); }

bool FaultCopyWrite(void* dest, const void* src, uint64_t count) { return Copy(dest, src, count, false); }

void FaultCopySetMode(FaultCopyMode mode) { g_mode.store(mode, std::memory_order_relaxed); }

#endif  // __linux__
