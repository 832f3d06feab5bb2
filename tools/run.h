// Running a command's work on every input with a number of workers, and the progress bar.
#pragma once

#include <algorithm>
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

// Results that may wait for their turn, per worker: a slow input holds back at most this many
// results of the others each.
constexpr size_t kResultsPerWorker = 4;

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
// fewer than kResultsPerWorker * workers results are waiting or being made, so memory stays
// bounded when a slow input holds the others back. Unordered: as each finishes, from its worker
// (emit runs under a lock), and nothing waits. Neither `work` nor `emit` may throw.
template <typename Result, typename Work, typename Emit>
void RunAll(const std::vector<Input>& inputs, unsigned jobs, bool ordered, Progress& progress, Work work, Emit emit) {
    const size_t workers = std::max<size_t>(1, std::min<size_t>(jobs, inputs.size()));
    std::mutex mutex;
    std::condition_variable changed;
    size_t next = 0, emitted = 0;
    if (!ordered) {
        auto worker = [&] {
            for (;;) {
                size_t i;
                {
                    std::lock_guard<std::mutex> guard(mutex);
                    if (next == inputs.size()) return;
                    i = next++;
                }
                Result result = work(inputs[i]);
                std::lock_guard<std::mutex> guard(mutex);
                emit(result);
                progress.Step(++emitted);
            }
        };
        std::vector<std::thread> threads = StartWorkers(workers, worker);
        if (threads.empty()) worker();   // no thread could be started: the work is done here
        for (std::thread& t : threads) t.join();
        return;
    }
    const size_t window = kResultsPerWorker * workers;
    std::vector<std::optional<Result>> slots(window);   // input i waits in slot i % window
    auto worker = [&] {
        for (;;) {
            size_t i;
            {
                std::unique_lock<std::mutex> lock(mutex);
                changed.wait(lock, [&] { return next == inputs.size() || next < emitted + window; });
                if (next == inputs.size()) return;
                i = next++;
            }
            Result result = work(inputs[i]);
            std::lock_guard<std::mutex> guard(mutex);
            slots[i % window] = std::move(result);
            changed.notify_all();
        }
    };
    std::vector<std::thread> threads = StartWorkers(workers, worker);
    if (threads.empty()) {   // no thread could be started: one input after the other, here
        for (const Input& input : inputs) {
            Result result = work(input);
            emit(result);
            progress.Step(++emitted);
        }
        return;
    }
    while (emitted < inputs.size()) {
        std::unique_lock<std::mutex> lock(mutex);
        std::optional<Result>& slot = slots[emitted % window];
        changed.wait(lock, [&] { return slot.has_value(); });
        Result result = std::move(*slot);
        slot.reset();
        lock.unlock();
        emit(result);
        lock.lock();
        ++emitted;
        changed.notify_all();
        lock.unlock();
        progress.Step(emitted);
    }
    for (std::thread& t : threads) t.join();
}

}  // namespace amsiscan
