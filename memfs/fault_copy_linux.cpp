// Fault-reporting copies on Linux. The kernel does the copy and answers EFAULT (or a short count)
// for memory that is not mapped or lacks the needed protection, so a bad buffer never raises a
// signal in the host's process.
//
// First choice: process_vm_readv / process_vm_writev on the own process, with the foreign memory
// as the "remote" side, whose access is checked against its protection; the "local" side is
// copied with the kernel's user copies, which answer EFAULT as well, so it may be foreign too.
// Both calls gather: the pieces of a vectored copy are the local iovecs of one call, the foreign
// run its one remote iovec. Where the system forbids them (ENOSYS, or EPERM from a seccomp or
// ptrace policy), the copy goes through a pipe instead: write() from the source and read() into
// the destination, each of which also answers EFAULT.
//
// Nothing cheaper is safe here: checking the foreign memory once and then copying it with plain
// loads and stores would fault (SIGSEGV, or SIGBUS for a truncated file mapping) when another
// thread unmaps or protects it between the check and the copy, or when the file behind a mapping
// shrinks; only a copy made by the kernel turns that into an error code.
#if defined(__linux__)

#include "memfs/fault_copy.h"

#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <sys/uio.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstddef>

namespace {

static_assert(FAULT_COPY_MAX_PIECES <= IOV_MAX, "a vectored copy must fit one process_vm call");

// Bytes per system call; the kernel may copy fewer, and short counts are continued.
constexpr uint64_t PROCESS_VM_STEP = uint64_t{1} << 30;
constexpr uint64_t PIPE_STEP = 65536;

// How the copies go, in one word so that a copy reads it once: through process_vm_*v unless the
// fallback is forced (FaultCopySetMode) or the system was seen to forbid them.
constexpr uint32_t ROUTE_FALLBACK_FORCED = 1;
constexpr uint32_t ROUTE_PROCESS_VM_FORBIDDEN = 2;
std::atomic<uint32_t> g_route{0};

enum Outcome { COPY_DONE, COPY_FAULT, COPY_UNAVAILABLE };
enum Direction { FROM_FOREIGN, TO_FOREIGN };

uint64_t Min(uint64_t a, uint64_t b) { return a < b ? a : b; }

// The process's own id, asked of the system once rather than on every copy (getpid is a system
// call). A forked child must not use its parent's id, which would copy the parent's memory, so
// the child handler forgets it; the C library drops the handler when the module is unloaded.
std::atomic<pid_t> g_selfPid{0};

[[gnu::noinline]] pid_t AskSelfPid() {
    // Registered once; without the handler the id is not kept and every copy asks again.
    static const bool forgotInChild =
        pthread_atfork(nullptr, nullptr, [] { g_selfPid.store(0, std::memory_order_relaxed); }) == 0;
    pid_t pid = getpid();
    if (forgotInChild) g_selfPid.store(pid, std::memory_order_relaxed);
    return pid;
}

pid_t SelfPid() {
    pid_t pid = g_selfPid.load(std::memory_order_relaxed);
    return pid != 0 ? pid : AskSelfPid();
}

// Where a copy stands in its pieces: the piece and the offset in it of the next byte.
struct Cursor {
    const FaultPiece* pieces;
    uint32_t count;
    uint32_t index = 0;
    uint64_t offset = 0;

    Cursor(const FaultPiece* p, uint32_t n) : pieces(p), count(n) { SkipEmpty(); }
    void SkipEmpty() {
        while (index < count && offset == pieces[index].length) {
            ++index;
            offset = 0;
        }
    }
    uint8_t* Here() const { return static_cast<uint8_t*>(pieces[index].address) + offset; }
    uint64_t LeftInPiece() const { return pieces[index].length - offset; }
    // Moves n bytes on; n never passes the pieces' end.
    void Advance(uint64_t n) {
        while (n > 0) {
            uint64_t step = Min(n, LeftInPiece());
            offset += step;
            n -= step;
            SkipEmpty();
        }
    }
};

// Copies through process_vm_*v from the cursor on; *done counts the bytes copied.
Outcome CopyByProcessVm(Cursor& at, uint8_t* foreign, uint64_t total, Direction direction, uint64_t* done) {
    const pid_t self = SelfPid();
    iovec local[FAULT_COPY_MAX_PIECES];
    while (*done < total) {
        // The pieces from the cursor on, at most PROCESS_VM_STEP bytes of them.
        uint32_t n = 0;
        uint64_t bytes = 0;
        for (uint32_t i = at.index; i < at.count && bytes < PROCESS_VM_STEP; ++i) {
            uint64_t skip = i == at.index ? at.offset : 0;
            uint64_t length = Min(at.pieces[i].length - skip, PROCESS_VM_STEP - bytes);
            if (length == 0) continue;
            local[n++] = iovec{static_cast<uint8_t*>(at.pieces[i].address) + skip, static_cast<size_t>(length)};
            bytes += length;
        }
        iovec remote{foreign + *done, static_cast<size_t>(bytes)};
        ssize_t copied = direction == FROM_FOREIGN ? process_vm_readv(self, local, n, &remote, 1, 0)
                                                   : process_vm_writev(self, local, n, &remote, 1, 0);
        if (copied > 0) {
            *done += static_cast<uint64_t>(copied);
            at.Advance(static_cast<uint64_t>(copied));
            continue;
        }
        if (copied == 0) return COPY_FAULT;   // no progress: the next byte is not accessible
        if (errno == EINTR) continue;
        if (errno == EFAULT) return COPY_FAULT;
        if (errno == ENOSYS || errno == EPERM) g_route.fetch_or(ROUTE_PROCESS_VM_FORBIDDEN, std::memory_order_relaxed);
        return COPY_UNAVAILABLE;         // not a statement about the memory: let the pipe decide
    }
    return COPY_DONE;
}

// Copies through a pipe of its own, so that concurrent copies never share one, from the cursor
// on; *done counts the bytes copied.
Outcome CopyByPipe(Cursor& at, uint8_t* foreign, uint64_t total, Direction direction, uint64_t* done) {
    int fds[2];
    // Without a pipe nothing can vouch for the memory: report the copy as failed rather than
    // touch memory that may not be there.
    if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return COPY_FAULT;
    Outcome outcome = COPY_DONE;
    while (*done < total && outcome == COPY_DONE) {
        size_t step = static_cast<size_t>(Min(at.LeftInPiece(), PIPE_STEP));
        const uint8_t* src = direction == FROM_FOREIGN ? foreign + *done : at.Here();
        uint8_t* dest = direction == FROM_FOREIGN ? at.Here() : foreign + *done;
        ssize_t written = write(fds[1], src, step);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            outcome = COPY_FAULT;
            break;
        }
        ssize_t taken = 0;
        while (taken < written) {
            ssize_t n = read(fds[0], dest + taken, static_cast<size_t>(written - taken));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                outcome = COPY_FAULT;
                break;
            }
            taken += n;
        }
        *done += static_cast<uint64_t>(taken);
        at.Advance(static_cast<uint64_t>(taken));
    }
    close(fds[0]);
    close(fds[1]);
    return outcome;
}

// A piece is laid out as an iovec, so that the pieces of a copy are the local iovecs of its first
// system call as they stand; only a copy stopped short builds iovecs of its own to go on.
static_assert(sizeof(FaultPiece) == sizeof(iovec));
static_assert(offsetof(FaultPiece, address) == offsetof(iovec, iov_base));
static_assert(offsetof(FaultPiece, length) == offsetof(iovec, iov_len));
static_assert(sizeof(FaultPiece::length) == sizeof(iovec::iov_len));

// The copy from done bytes on, where the first call stopped short or was not made: by
// process_vm_*v unless the route says otherwise, and where the system forbids them by the pipe.
// Kept out of line, so that the copies that need one call only do not pay for its frame.
[[gnu::noinline]] bool GoOn(const FaultPiece* pieces, uint32_t count, uint8_t* foreign, uint64_t total,
                            Direction direction, uint32_t route, uint64_t done, uint64_t* copied) {
    Cursor at(pieces, count);
    at.Advance(done);
    Outcome outcome = COPY_UNAVAILABLE;
    if (route == 0) outcome = CopyByProcessVm(at, foreign, total, direction, &done);
    if (outcome == COPY_UNAVAILABLE) outcome = CopyByPipe(at, foreign, total, direction, &done);
    if (copied != nullptr) *copied = done;
    return outcome == COPY_DONE;
}

// The copy between the pieces and the foreign run: at first one process_vm_*v call over the
// pieces as given, which copies everything unless memory faults.
bool Copy(const FaultPiece* pieces, uint32_t count, uint8_t* foreign, Direction direction, uint64_t* copied) {
    if (copied != nullptr) *copied = 0;
    if (count > FAULT_COPY_MAX_PIECES) return false;
    uint64_t total = 0;
    for (uint32_t i = 0; i < count; ++i) {
        if (pieces[i].length > UINT64_MAX - total) return false;
        total += pieces[i].length;
    }
    if (total == 0) return true;
    uint64_t done = 0;
    const uint32_t route = g_route.load(std::memory_order_relaxed);
    if (route == 0 && total <= PROCESS_VM_STEP) {
        const iovec* local = reinterpret_cast<const iovec*>(pieces);
        iovec remote{foreign, static_cast<size_t>(total)};
        ssize_t n = direction == FROM_FOREIGN ? process_vm_readv(SelfPid(), local, count, &remote, 1, 0)
                                              : process_vm_writev(SelfPid(), local, count, &remote, 1, 0);
        if (static_cast<uint64_t>(n) == total) {
            if (copied != nullptr) *copied = total;
            return true;
        }
        if (n < 0 && errno == EFAULT) return false;
        // A short count or another error: GoOn goes on from there and tells them apart (at a
        // fault its next call answers EFAULT or makes no progress).
        if (n > 0) done = static_cast<uint64_t>(n);
    }
    return GoOn(pieces, count, foreign, total, direction, route, done, copied);
}

}  // namespace

bool FaultCopyRead(void* dest, const void* src, uint64_t count) {
    const FaultPiece piece{dest, count};
    return Copy(&piece, 1, static_cast<uint8_t*>(const_cast<void*>(src)), FROM_FOREIGN, nullptr);
}

bool FaultCopyWrite(void* dest, const void* src, uint64_t count) {
    const FaultPiece piece{const_cast<void*>(src), count};
    return Copy(&piece, 1, static_cast<uint8_t*>(dest), TO_FOREIGN, nullptr);
}

bool FaultCopyReadv(const FaultPiece* pieces, uint32_t count, const void* src, uint64_t* copied) {
    return Copy(pieces, count, static_cast<uint8_t*>(const_cast<void*>(src)), FROM_FOREIGN, copied);
}

bool FaultCopyWritev(void* dest, const FaultPiece* pieces, uint32_t count, uint64_t* copied) {
    return Copy(pieces, count, static_cast<uint8_t*>(dest), TO_FOREIGN, copied);
}

void FaultCopySetMode(FaultCopyMode mode) {
    if (mode == FAULT_COPY_FALLBACK) g_route.fetch_or(ROUTE_FALLBACK_FORCED, std::memory_order_relaxed);
    else g_route.fetch_and(~ROUTE_FALLBACK_FORCED, std::memory_order_relaxed);
}

#endif  // __linux__
