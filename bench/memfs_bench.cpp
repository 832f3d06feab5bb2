// Paged memory files and buffer files, called through the operation tables they register with
// the host's framework, against memcpy of the same bytes in the same calls and against an
// anonymous in-memory file of the platform (memfd) read and written with the same calls.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <random>

#include "bench/bench_support.h"

namespace {

// A multiple of both call sizes used below, so the loops end exactly at the file's end: 16384
// calls of 4 KiB or 64 calls of 1 MiB. It also fits the 32-bit length that MemFsOpen is given.
constexpr int64_t kFileBytes = int64_t{64} << 20;   // 64 MiB
// 16384 writes of 4096 bytes come to 64 MiB, the same volume as one sequential pass.
constexpr size_t kRandomWrites = 16384;
constexpr uint32_t kRandomCall = 4096;

// Zero-terminated 16-bit characters; paged files and buffer files are both opened under this name.
const uint16_t kName[] = {'b', 'e', 'n', 'c', 'h', 0};

// A paged file made by MemFileCreate, used through the StreamOps table it registered.
struct PagedFile {
    // Null while no file is open; Close relies on that.
    void* file = nullptr;
    StreamReadFn read = nullptr;
    StreamWriteFn write = nullptr;
    StreamCloseFn close = nullptr;
    StreamSeekFn seek = nullptr;
    StreamSetSizeFn setSize = nullptr;

    // The function pointers are taken from the host's view of the new file, so they can be used
    // only after Open has returned true. Later calls go straight through them, with no further
    // lookup of the view.
    bool Open() {
        if (MemFileCreate(kName, 0, &file) != RES_OK) return false;
        const host::FileView* view = host::ViewFile(file);
        if (view == nullptr || view->streamOps == nullptr) return false;
        read = view->streamOps->read;
        write = view->streamOps->write;
        close = view->streamOps->close;
        seek = view->streamOps->seek;
        setSize = view->streamOps->setSize;
        return true;
    }
    // Closing twice does nothing the second time. The fresh write benchmark depends on this: it
    // closes in each iteration and once more after the loop.
    void Close() {
        if (file != nullptr) close(file);
        file = nullptr;
    }
    // Writes `total` bytes from position 0 in calls of `call` bytes from `source`.
    bool Fill(const uint8_t* source, int64_t total, uint32_t call) {
        // Going back to position 0 lets the same file be filled again and again. The source must
        // hold at least one call's bytes, since each call sends the same ones, and total must be a
        // multiple of call or the last write would run past it. A short write counts as a failure.
        if (seek(file, 0, 0, nullptr) != RES_OK) return false;
        for (int64_t at = 0; at < total; at += call) {
            uint32_t n = 0;
            if (write(file, source, static_cast<int32_t>(call), &n) != RES_OK || n != call) return false;
        }
        return true;
    }
};

// A memfd used with the same calls: lseek, write, read, ftruncate.
struct MemFd {
    // -1 marks a closed file, because 0 is a valid descriptor.
    int fd = -1;
    bool Open() {
        fd = memfd_create("bench", 0);
        return fd >= 0;
    }
    void Close() {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
    bool Fill(const uint8_t* source, int64_t total, uint32_t call) {
        // Same contract as the paged Fill: start at 0, resend the same source bytes, and treat a
        // short write as a failure, so the two loops differ only in the calls they make.
        if (lseek(fd, 0, SEEK_SET) != 0) return false;
        for (int64_t at = 0; at < total; at += call)
            if (::write(fd, source, call) != static_cast<ssize_t>(call)) return false;
        return true;
    }
};

// Source and destination buffers of the caller: one call's worth (as a program streaming a file
// uses one buffer) and a whole file's worth for the memcpy bound, touched before use.
std::vector<uint8_t>& CallBuffer() {
    // Its 1 MiB is the largest call size in use; a bigger call would run past its end. The read
    // benchmarks use it as their destination, so the pattern lasts only until one of them
    // overwrites it, and no benchmark here checks contents.
    static std::vector<uint8_t> b = [] {
        std::vector<uint8_t> v(size_t{1} << 20);
        // Writing each byte faults the pages in before timing. The pattern starts 7, 138, 13 (269
        // modulo 256) and repeats after 256 bytes.
        for (size_t i = 0; i < v.size(); ++i) v[i] = static_cast<uint8_t>(i * 131 + 7);
        return v;
    }();
    return b;
}
// One block shared by several benchmarks: destination of the memcpy writes, source of the memcpy
// read, and the memory under the buffer files. Callers fetch it before their timing loop, so the
// first call's allocation and fill are not measured.
std::vector<uint8_t>& FileBuffer() {
    static std::vector<uint8_t> b(static_cast<size_t>(kFileBytes), 0x5a);
    return b;
}

// The fixed seed gives the paged, memfd and memcpy variants the same offsets in the same order, in
// one run and the next.
const std::vector<int64_t>& RandomOffsets() {
    static std::vector<int64_t> offsets = [] {
        std::mt19937_64 rng(12345);
        std::vector<int64_t> v(kRandomWrites);
        // There are 67108864 / 4096 = 16384 slots. Slot 3 gives offset 12288 and the last slot,
        // 16383, gives 67104768, whose write ends exactly at the file's end, so no write grows the
        // file. A slot can come up more than once.
        for (auto& o : v) o = static_cast<int64_t>(rng() % (kFileBytes / kRandomCall)) * kRandomCall;
        return v;
    }();
    return offsets;
}

// Hands the heap's free memory back to the system (untimed), so that every fresh write starts
// from the state a new process has, whatever ran before it in this one.
void ColdHeap(benchmark::State& state) {
    state.PauseTiming();
    malloc_trim(0);
    state.ResumeTiming();
}

// Call it after the timing loop, since it multiplies by the final iteration count.
void Throughput(benchmark::State& state, int64_t bytesPerIteration) {
    state.SetBytesProcessed(state.iterations() * bytesPerIteration);
}

// ---- sequential write ----------------------------------------------------------------------------
// fresh: a new file per iteration (pages are allocated; the close is timed too);
// overwrite: the same 64 MiB file written again from position 0.
void BM_PagedWrite(benchmark::State& state, bool fresh) {
    const uint32_t call = static_cast<uint32_t>(state.range(0));
    const uint8_t* src = CallBuffer().data();
    PagedFile f;
    // For overwriting, the file is created and filled once outside the timing, so its pages exist
    // before the first measured write. For fresh files this is skipped and f stays closed until
    // the loop opens it.
    if (!fresh && (!f.Open() || !f.Fill(src, kFileBytes, call))) {
        state.SkipWithError("paged file setup failed");
        return;
    }
    for (auto _ : state) {
        // Must come before Open, so that everything the new file allocates starts from the trimmed
        // heap.
        if (fresh) ColdHeap(state);
        if (fresh && !f.Open()) {
            state.SkipWithError("MemFileCreate failed");
            return;
        }
        if (!f.Fill(src, kFileBytes, call)) {
            state.SkipWithError("paged write failed");
            return;
        }
        if (fresh) f.Close();
    }
    // Releases the overwritten file; after fresh iterations the file is already closed and this
    // does nothing.
    f.Close();
    Throughput(state, kFileBytes);
}

// Step for step the paged write benchmark, so that the results can be compared. In the fresh case
// the close drops the last reference to the memory file, so the kernel's release of its pages is
// timed as well.
void BM_MemfdWrite(benchmark::State& state, bool fresh) {
    const uint32_t call = static_cast<uint32_t>(state.range(0));
    const uint8_t* src = CallBuffer().data();
    MemFd f;
    if (!fresh && (!f.Open() || !f.Fill(src, kFileBytes, call))) {
        state.SkipWithError("memfd setup failed");
        return;
    }
    for (auto _ : state) {
        if (fresh) ColdHeap(state);
        if (fresh && !f.Open()) {
            state.SkipWithError("memfd_create failed");
            return;
        }
        if (!f.Fill(src, kFileBytes, call)) {
            state.SkipWithError("memfd write failed");
            return;
        }
        if (fresh) f.Close();
    }
    f.Close();
    Throughput(state, kFileBytes);
}

// The lower bound for overwriting: the same small source is copied to successive places in a block
// whose pages are already present, as the file variants do.
void BM_MemcpyWrite(benchmark::State& state) {
    const uint32_t call = static_cast<uint32_t>(state.range(0));
    const uint8_t* src = CallBuffer().data();
    uint8_t* dst = FileBuffer().data();
    for (auto _ : state) {
        for (int64_t at = 0; at < kFileBytes; at += call) std::memcpy(dst + at, src, call);
        // Makes the compiler treat the copied bytes as observed, so it cannot drop the copies.
        benchmark::ClobberMemory();
    }
    Throughput(state, kFileBytes);
}

// The same into memory taken fresh for every iteration (malloc, so the pages are faulted in as
// they are written), the bound for writing a new file.
void BM_MemcpyWriteFresh(benchmark::State& state) {
    const uint32_t call = static_cast<uint32_t>(state.range(0));
    const uint8_t* src = CallBuffer().data();
    for (auto _ : state) {
        ColdHeap(state);
        // 64 MiB is far above the 128 KiB mmap threshold that main fixes, so glibc maps the block
        // anew each time and its pages fault in during the copy.
        auto* dst = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(kFileBytes)));
        if (dst == nullptr) {
            state.SkipWithError("malloc failed");
            return;
        }
        for (int64_t at = 0; at < kFileBytes; at += call) std::memcpy(dst + at, src, call);
        // Lets the pointer escape, so that the clobber below covers the block; otherwise the
        // compiler could remove the allocation together with its copies.
        benchmark::DoNotOptimize(dst);
        benchmark::ClobberMemory();
        // Timed on purpose with the copy, matching the fresh file variants, whose close is timed.
        std::free(dst);
    }
    Throughput(state, kFileBytes);
}

// ---- sequential read -----------------------------------------------------------------------------
void BM_PagedRead(benchmark::State& state, bool holes) {
    const uint32_t call = static_cast<uint32_t>(state.range(0));
    uint8_t* dst = CallBuffer().data();
    PagedFile f;
    // Open has to come first, as it supplies setSize. With holes the file gets its full length
    // without a single write, so the reads cover ranges never written; otherwise dst serves as the
    // source that fills the file.
    bool ok = f.Open() && (holes ? f.setSize(f.file, kFileBytes) == RES_OK : f.Fill(dst, kFileBytes, call));
    if (!ok) {
        state.SkipWithError("paged file setup failed");
        return;
    }
    for (auto _ : state) {
        // Reading moves the position, so without this seek the second iteration would start at the
        // end of the file and its first read would come back short.
        f.seek(f.file, 0, 0, nullptr);
        for (int64_t at = 0; at < kFileBytes; at += call) {
            uint32_t n = 0;
            if (f.read(f.file, dst, static_cast<int32_t>(call), &n) != RES_OK || n != call) {
                state.SkipWithError("paged read failed");
                f.Close();
                return;
            }
        }
        benchmark::ClobberMemory();
    }
    f.Close();
    Throughput(state, kFileBytes);
}

void BM_MemfdRead(benchmark::State& state, bool holes) {
    const uint32_t call = static_cast<uint32_t>(state.range(0));
    uint8_t* dst = CallBuffer().data();
    MemFd f;
    // ftruncate extends the empty file to 64 MiB without storing data; reads of the extended part
    // return zeros.
    bool ok = f.Open() && (holes ? ftruncate(f.fd, kFileBytes) == 0 : f.Fill(dst, kFileBytes, call));
    if (!ok) {
        state.SkipWithError("memfd setup failed");
        return;
    }
    for (auto _ : state) {
        lseek(f.fd, 0, SEEK_SET);
        for (int64_t at = 0; at < kFileBytes; at += call) {
            if (::read(f.fd, dst, call) != static_cast<ssize_t>(call)) {
                state.SkipWithError("memfd read failed");
                f.Close();
                return;
            }
        }
        benchmark::ClobberMemory();
    }
    f.Close();
    Throughput(state, kFileBytes);
}

// The clobber stands inside the inner loop here because each copy overwrites the same destination;
// with one clobber per iteration the compiler could keep just the last copy.
void BM_MemcpyRead(benchmark::State& state) {
    const uint32_t call = static_cast<uint32_t>(state.range(0));
    const uint8_t* src = FileBuffer().data();
    uint8_t* dst = CallBuffer().data();
    for (auto _ : state) {
        for (int64_t at = 0; at < kFileBytes; at += call) {
            std::memcpy(dst, src + at, call);
            benchmark::ClobberMemory();
        }
    }
    Throughput(state, kFileBytes);
}

// ---- random 4 KiB writes into an existing 64 MiB file -------------------------------------------
void BM_PagedRandomWrite(benchmark::State& state) {
    const uint8_t* src = CallBuffer().data();
    const auto& offsets = RandomOffsets();
    PagedFile f;
    // Filled in 64 untimed calls of 1 MiB, so the random writes land on existing pages and measure
    // neither growth nor first allocation.
    if (!f.Open() || !f.Fill(src, kFileBytes, 1 << 20)) {
        state.SkipWithError("paged file setup failed");
        return;
    }
    for (auto _ : state) {
        for (int64_t o : offsets) {
            uint32_t n = 0;
            // Seek and write are timed as a pair, since the write takes its position from the
            // file.
            if (f.seek(f.file, o, 0, nullptr) != RES_OK || f.write(f.file, src, kRandomCall, &n) != RES_OK) {
                state.SkipWithError("paged random write failed");
                f.Close();
                return;
            }
        }
    }
    f.Close();
    Throughput(state, static_cast<int64_t>(offsets.size()) * kRandomCall);
}

void BM_MemfdRandomWrite(benchmark::State& state) {
    const uint8_t* src = CallBuffer().data();
    const auto& offsets = RandomOffsets();
    MemFd f;
    if (!f.Open() || !f.Fill(src, kFileBytes, 1 << 20)) {
        state.SkipWithError("memfd setup failed");
        return;
    }
    for (auto _ : state) {
        for (int64_t o : offsets) {
            // lseek returns the resulting offset, so success means getting o back.
            if (lseek(f.fd, o, SEEK_SET) != o || ::write(f.fd, src, kRandomCall) != kRandomCall) {
                state.SkipWithError("memfd random write failed");
                f.Close();
                return;
            }
        }
    }
    f.Close();
    Throughput(state, static_cast<int64_t>(offsets.size()) * kRandomCall);
}

// The bound for the random writes: the same offsets and sizes, with plain address arithmetic in
// place of a seek.
void BM_MemcpyRandomWrite(benchmark::State& state) {
    const uint8_t* src = CallBuffer().data();
    uint8_t* dst = FileBuffer().data();
    const auto& offsets = RandomOffsets();
    for (auto _ : state) {
        for (int64_t o : offsets) std::memcpy(dst + o, src, kRandomCall);
        benchmark::ClobberMemory();
    }
    Throughput(state, static_cast<int64_t>(offsets.size()) * kRandomCall);
}

// ---- shrink: set size of a full 64 MiB file down to `range(0)` bytes ---------------------------------
void BM_PagedShrink(benchmark::State& state) {
    const int64_t target = state.range(0);
    const uint8_t* src = CallBuffer().data();
    PagedFile f;
    if (!f.Open()) {
        state.SkipWithError("MemFileCreate failed");
        return;
    }
    for (auto _ : state) {
        // Each shrink needs a full file again, so it is refilled from position 0 with the clock
        // stopped. The result is tested after timing resumes, which leaves the shrink as the
        // measured work.
        state.PauseTiming();
        bool ok = f.Fill(src, kFileBytes, 1 << 20);
        state.ResumeTiming();
        if (!ok || f.setSize(f.file, target) != RES_OK) {
            state.SkipWithError("paged shrink failed");
            // Leaves the loop rather than the function, so the file is still closed below.
            break;
        }
    }
    f.Close();
    // Bytes cut off by one shrink, as a plain value and not a rate: a target of 0 gives 67108864.
    state.counters["freed_bytes"] = static_cast<double>(kFileBytes - target);
}

void BM_MemfdShrink(benchmark::State& state) {
    const int64_t target = state.range(0);
    const uint8_t* src = CallBuffer().data();
    MemFd f;
    if (!f.Open()) {
        state.SkipWithError("memfd_create failed");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        bool ok = f.Fill(src, kFileBytes, 1 << 20);
        state.ResumeTiming();
        // The same refill and measurement as the paged shrink, with ftruncate cutting the file.
        if (!ok || ftruncate(f.fd, target) != 0) {
            state.SkipWithError("memfd shrink failed");
            break;
        }
    }
    f.Close();
    state.counters["freed_bytes"] = static_cast<double>(kFileBytes - target);
}

// ---- buffer files over caller memory -----------------------------------------------------------------
struct BufferFileHandle {
    // Usable once Open has returned true. Unlike the paged file, its functions come from the
    // view's fileOps table.
    void* file = nullptr;
    BufReadFn read = nullptr;
    BufWriteFn write = nullptr;
    BufSeekFn seek = nullptr;
    BufCloseFn close = nullptr;
    // The file works over the caller's memory, so data must stay valid until close. FileBuffer is
    // static and meets that.
    bool Open(uint8_t* data, uint32_t length) {
        if (MemFsOpen(kName, data, length, length, length, 0, &file) != RES_OK) return false;
        const host::FileView* view = host::ViewFile(file);
        if (view == nullptr || view->fileOps == nullptr) return false;
        read = view->fileOps->read;
        write = view->fileOps->write;
        seek = view->fileOps->seek;
        close = view->fileOps->close;
        return true;
    }
};

// The file's memory and the call buffer are separate blocks, so each call moves bytes between two
// places. Opening and closing stay outside the loop, which leaves the seek and the calls as the
// timed work.
void BM_BufferFile(benchmark::State& state, bool writing) {
    const uint32_t call = static_cast<uint32_t>(state.range(0));
    uint8_t* data = FileBuffer().data();
    uint8_t* buffer = CallBuffer().data();
    BufferFileHandle f;
    if (!f.Open(data, static_cast<uint32_t>(kFileBytes))) {
        state.SkipWithError("MemFsOpen failed");
        return;
    }
    for (auto _ : state) {
        f.seek(f.file, 0, 0, nullptr);
        for (int64_t at = 0; at < kFileBytes; at += call) {
            uint32_t n = 0;
            res r = writing ? f.write(f.file, buffer, call, &n) : f.read(f.file, buffer, call, &n);
            if (r != RES_OK) {
                state.SkipWithError("buffer file call failed");
                f.close(f.file);
                return;
            }
        }
        benchmark::ClobberMemory();
    }
    f.close(f.file);
    Throughput(state, kFileBytes);
}

const bool kRegistered = [] {
    // Runs each benchmark with two call sizes. The bytes per iteration are equal but the calls
    // number 16384 or 64, so the gap between the two results shows the cost per call. Rates are
    // taken from wall-clock time.
    auto sizes = [](benchmark::internal::Benchmark* b) {
        b->Arg(4096)->Arg(1 << 20)->Unit(benchmark::kMillisecond)->UseRealTime();
    };
    // The flag is `fresh` for the write benchmarks and `holes` for the read ones.
    sizes(benchmark::RegisterBenchmark("paged/write_fresh", BM_PagedWrite, true));
    sizes(benchmark::RegisterBenchmark("paged/write_over", BM_PagedWrite, false));
    sizes(benchmark::RegisterBenchmark("memfd/write_fresh", BM_MemfdWrite, true));
    sizes(benchmark::RegisterBenchmark("memfd/write_over", BM_MemfdWrite, false));
    sizes(benchmark::RegisterBenchmark("memcpy/write", BM_MemcpyWrite));
    sizes(benchmark::RegisterBenchmark("memcpy/write_fresh", BM_MemcpyWriteFresh));
    sizes(benchmark::RegisterBenchmark("paged/read", BM_PagedRead, false));
    sizes(benchmark::RegisterBenchmark("memfd/read", BM_MemfdRead, false));
    sizes(benchmark::RegisterBenchmark("memcpy/read", BM_MemcpyRead));
    sizes(benchmark::RegisterBenchmark("paged/read_holes", BM_PagedRead, true));
    sizes(benchmark::RegisterBenchmark("memfd/read_holes", BM_MemfdRead, true));
    // The random writes take no argument, as their call size is the constant kRandomCall.
    benchmark::RegisterBenchmark("paged/random_write_4k", BM_PagedRandomWrite)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("memfd/random_write_4k", BM_MemfdRandomWrite)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("memcpy/random_write_4k", BM_MemcpyRandomWrite)->Unit(benchmark::kMillisecond)->UseRealTime();
    // The second target, 33566777, lies 57 bytes past a multiple of 4096, so that cut falls inside
    // a 4 KiB block. The count is fixed at 40 because the library would choose it from the short
    // timed part and repeat the long untimed refill far more often.
    for (auto* b : {benchmark::RegisterBenchmark("paged/shrink", BM_PagedShrink),
                    benchmark::RegisterBenchmark("memfd/shrink", BM_MemfdShrink)})
        b->Arg(0)->Arg(kFileBytes / 2 + 12345)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(40);
    sizes(benchmark::RegisterBenchmark("buffer/read", BM_BufferFile, false));
    sizes(benchmark::RegisterBenchmark("buffer/write", BM_BufferFile, true));
    return true;
}();

}  // namespace
