// Running a command's work on every input with a number of workers, and the progress bar.
#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tools/inputs.h"

namespace amsiscan {

// The progress bar, one line on standard error redrawn in place. Clear() takes it away before
// anything else is written, so that no result shares its line; the next Step() draws it again.
class Progress {
public:
    Progress(bool on, size_t total) : on_(on), total_(total), start_(std::chrono::steady_clock::now()) {}
    void Step(size_t done) {
        if (!on_) return;
        double elapsed = Seconds();
        double rate = elapsed > 0 ? done / elapsed : 0;
        double left = rate > 0 ? (total_ - done) / rate : 0;
        int filled = total_ ? static_cast<int>(30.0 * done / total_) : 30;
        int length = std::fprintf(stderr, "\r[%-30s] %zu/%zu %.1f/s %.0fs left ", std::string(filled, '#').c_str(), done,
                                  total_, rate, left);
        drawn_ = std::max(drawn_, length > 1 ? length - 1 : 0);
        std::fflush(stderr);
    }
    void Clear() {
        if (!on_ || drawn_ == 0) return;
        std::fprintf(stderr, "\r%*s\r", drawn_, "");
        std::fflush(stderr);
        drawn_ = 0;
    }
    void Finish() { Clear(); }
    double Seconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    bool on_;
    size_t total_;
    std::chrono::steady_clock::time_point start_;
    int drawn_ = 0;   // columns the bar covers now; 0: not drawn
};

// Results that may wait for their turn: at most this many per worker, and beyond those a
// worker takes no further input while the waiting results hold kWaitingBytesPerWorker bytes per
// worker (as the caller weighs them). A slow input then holds back only what fits in that room,
// and results that hold little (scan's, once their texts are matched) keep every worker busy
// past inputs that take many times the others' time.
constexpr size_t kResultsPerWorker = 32;
constexpr size_t kWaitingBytesPerWorker = size_t{1} << 20;

// Weighs nothing: only the number of waiting results is bounded.
struct NoWeight {
    template <typename Result>
    size_t operator()(const Result&) const noexcept {
        return 0;
    }
};

// Starts up to `count` threads running `worker`; fewer when the system refuses more.
template <typename Worker>
std::vector<std::thread> StartWorkers(size_t count, Worker& worker) {
    std::vector<std::thread> threads;
    try {
        threads.reserve(count);
        for (size_t t = 0; t < count; ++t) threads.emplace_back(worker);
    } catch (const std::exception&) {   // std::system_error, std::bad_alloc: go on with those started
    }
    return threads;
}

// Runs `work` on every input with `jobs` workers and hands each result to `emit`, one at a time.
// Ordered: in input order, from the calling thread; a worker takes the next input only while
// fewer than kResultsPerWorker * workers results are waiting or being made and those waiting
// weigh (`weigh`: the bytes a result holds) less than kWaitingBytesPerWorker * workers, so memory
// stays bounded when a slow input holds the others back. Inputs are taken in order, so the one
// whose result is emitted next has always been taken: the bounds never stop the run. Unordered:
// as each finishes, from its worker (emit runs under a lock), and nothing waits. None of `work`,
// `emit` and `weigh` may throw. With one worker the calling thread does the work itself.
template <typename Result, typename Work, typename Emit, typename Weigh = NoWeight>
void RunAll(const std::vector<Input>& inputs, unsigned jobs, bool ordered, Progress& progress, Work work, Emit emit,
            Weigh weigh = {}) {
    const size_t count = inputs.size();
    const size_t workers = std::max<size_t>(1, std::min<size_t>(jobs, count));
    std::mutex mutex;
    if (!ordered) {
        std::atomic<size_t> next{0};
        size_t emitted = 0;   // under the mutex
        auto worker = [&] {
            for (size_t i; (i = next.fetch_add(1, std::memory_order_relaxed)) < count;) {
                Result result = work(inputs[i]);
                std::lock_guard<std::mutex> guard(mutex);
                emit(result);
                progress.Step(++emitted);
            }
        };
        std::vector<std::thread> threads;
        if (workers > 1) threads = StartWorkers(workers, worker);
        if (threads.empty()) worker();   // one worker, or no thread could be started: all here
        for (std::thread& t : threads) t.join();
        return;
    }
    const size_t window = std::max<size_t>(1, std::min(kResultsPerWorker * workers, count));
    const size_t budget = kWaitingBytesPerWorker * workers;
    // Input i waits in slot i % window; everything below is under the mutex.
    struct Slot {
        std::optional<Result> result;
        size_t weight = 0;
    };
    std::vector<Slot> slots(window);
    // The results that are ready in order are taken out together and emitted outside the lock;
    // their slots count as taken until they have been emitted, so that the bounds hold.
    std::vector<Result> batch;
    batch.reserve(window);   // before any thread starts: nothing below allocates
    size_t next = 0;           // the next input to take
    size_t emitted = 0;        // results handed to emit (or being handed, see below)
    size_t waitingBytes = 0;   // what the results in the slots weigh
    size_t sleepers = 0;       // workers waiting for room
    bool emitterWaits = false;
    std::condition_variable room;    // the window opened: for workers
    std::condition_variable ready;   // the result emitted next arrived: for the calling thread
    auto worker = [&] {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            while (next < count && (next >= emitted + window || waitingBytes >= budget)) {
                ++sleepers;
                room.wait(lock);
                --sleepers;
            }
            if (next == count) return;
            const size_t i = next++;
            lock.unlock();
            Result result = work(inputs[i]);
            const size_t weight = weigh(result);
            lock.lock();
            Slot& slot = slots[i % window];
            slot.result.emplace(std::move(result));
            slot.weight = weight;
            waitingBytes += weight;
            if (i == emitted && emitterWaits) ready.notify_one();
        }
    };
    // One worker needs no thread of its own: the calling thread works and emits in turn, which
    // spares a hand-over (two thread switches) per input. So does a run that could start none.
    std::vector<std::thread> threads;
    if (workers > 1) threads = StartWorkers(workers, worker);
    if (threads.empty()) {
        for (const Input& input : inputs) {
            Result result = work(input);
            emit(result);
            progress.Step(++emitted);
        }
        return;
    }
    while (emitted < count) {
        size_t batchBytes = 0;
        {
            std::unique_lock<std::mutex> lock(mutex);
            while (!slots[emitted % window].result.has_value()) {
                emitterWaits = true;
                ready.wait(lock);
                emitterWaits = false;
            }
            for (size_t i = emitted; i < count && batch.size() < window; ++i) {
                Slot& slot = slots[i % window];
                if (!slot.result.has_value()) break;
                batch.push_back(std::move(*slot.result));
                slot.result.reset();
                batchBytes += slot.weight;
            }
        }
        size_t done = emitted;
        for (Result& result : batch) {
            emit(result);
            progress.Step(++done);
        }
        const size_t taken = batch.size();
        batch.clear();   // the results' memory goes before the window opens again
        std::lock_guard<std::mutex> guard(mutex);
        emitted += taken;
        waitingBytes -= batchBytes;
        if (sleepers != 0) room.notify_all();
    }
    for (std::thread& t : threads) t.join();
}

}  // namespace amsiscan
