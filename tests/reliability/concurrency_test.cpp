// Several threads at once, each opening, reading and closing its own volumes (with deep
// normalization on, over scripts of every construct and every evaluated form and payload) and
// paged files. Distinct objects may be used on different threads at the same time; the only
// shared datum, MemFsUsage, must end exactly where it started. CI also runs this under
// ThreadSanitizer.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "host/services.h"
#include "tests/reliability/reliability_support.h"
#include "tools/run.h"

namespace reliability {
namespace {

constexpr int kThreads = 8;
constexpr int kRounds = 40;

class ConcurrencyTest : public ReliabilityTest {
protected:
    // What a volume over one script must hold: its strict and its deep text.
    struct Expected {
        std::vector<uint8_t> script;
        Normalized strict;
        DeepNormalized deep;
    };

    // One thread's work; returns the number of checks that failed (gtest assertions are not
    // made off the main thread).
    int Worker(int id, const Expected& expected) {
        int failures = 0;
        const auto check = [&](bool ok) { failures += ok ? 0 : 1; };
        const std::vector<uint8_t>& script = expected.script;
        const std::vector<uint16_t> fileName = Wide("script.ps1");
        const std::vector<uint16_t> pws = Wide("AMSI_FILE_PWS");
        const std::vector<uint16_t> pwsDeep = Wide("AMSI_FILE_PWS_DEEP");
        const std::vector<uint16_t> pagedName = Wide("paged" + std::to_string(id));
        for (int round = 0; round < kRounds; ++round) {
            // A volume of its own, with the normalized file.
            Request request("powershell", "script.ps1", script);
            alignas(16) uint8_t scanObject[16] = {};
            void* volume = nullptr;
            check(AmsiVolumeOpenEx(request.get(), fileName.data(), scanObject, &volume) == RES_OK);
            if (volume != nullptr) {
                auto openFile = host::ViewVolume(volume)->volumeOps->openFile;
                auto closeFile = host::ViewVolume(volume)->volumeOps->closeFile;
                const bool hasStrict = expected.strict.code == RES_OK;
                for (const std::vector<uint16_t>* name : {&fileName, &pws, &pwsDeep}) {
                    void* file = nullptr;
                    const res opened = openFile(volume, name->data(), 0, &file);
                    if (name == &pws && !hasStrict) {
                        check(opened != RES_OK);
                        continue;
                    }
                    check(opened == RES_OK);
                    if (opened != RES_OK) continue;
                    std::vector<uint8_t> data;
                    check(host::FileReadAll(file, &data) == RES_OK);
                    if (name == &pws) check(std::string(data.begin(), data.end()) == expected.strict.text);
                    if (name == &pwsDeep) check(std::string(data.begin(), data.end()) == expected.deep.text);
                    if (name == &fileName) check(data == script);
                    check(closeFile(volume, file) == RES_OK);
                }
                const host::PropertyValues props = host::Properties(scanObject);
                const auto record = props.find("AMSI_PWS_DEEP_STATS");
                check(record != props.end());
                if (record != props.end()) {
                    const std::array<uint32_t, 8> counts = DeepRecord(record->second);
                    check(counts[0] == expected.deep.stats.statements && counts[2] == expected.deep.stats.evaluated &&
                          counts[3] == expected.deep.stats.payloads && counts[6] == expected.deep.stats.textBytes);
                }
                check(host::ViewVolume(volume)->volumeOps->close(volume) == RES_OK);
            }
            host::ForgetProperties(scanObject);

            // A paged file of its own: sparse writes at offsets that differ per thread, a copy,
            // a shrink and a close, each changing MemFsUsage under the lock.
            void* paged = nullptr;
            check(MemFileCreate(pagedName.data(), 0, &paged) == RES_OK);
            if (paged == nullptr) continue;
            std::vector<uint8_t> bytes(300, static_cast<uint8_t>(id * 31 + round));
            const int64_t positions[] = {0, 0x10000 * (id + 1) - 100, 0x1000000 + 0x10000 * id};
            for (int64_t position : positions) {
                uint32_t count = 0;
                check(MemFileSeek(paged, position, 0, nullptr) == RES_OK);
                check(MemFileWrite(paged, bytes.data(), static_cast<int32_t>(bytes.size()), &count) == RES_OK);
            }
            for (int64_t position : positions) {
                std::vector<uint8_t> back(bytes.size());
                uint32_t count = 0;
                check(MemFileSeek(paged, position, 0, nullptr) == RES_OK);
                check(MemFileRead(paged, back.data(), static_cast<int32_t>(back.size()), &count) == RES_OK);
                check(count == bytes.size() && back == bytes);
            }
            void* copy = nullptr;
            check(MemFsCreate(pagedName.data(), 0, &copy) == RES_OK);
            if (copy != nullptr) {
                check(MemFileCopyTo(paged, copy) == RES_OK);
                check(MemFileClose(copy) == RES_OK);
            }
            check(MemFileSetSize(paged, 0x10000) == RES_OK);
            uint32_t usage = 0;
            check(MemFsGetUsage(&usage) == RES_OK);
            check(MemFileClose(paged) == RES_OK);
        }
        return failures;
    }
};

TEST_F(ConcurrencyTest, ThreadsWithTheirOwnVolumesAndFiles) {
    host::SetConfig(AMSI_CONFIG_GROUP, AMSI_CONFIG_ITEM, 1);
    host::SetConfig(AMSI_CONFIG_GROUP, 3, 1);   // deep normalization
    // Even threads take the script of every construct, odd ones the script of every deep form.
    std::vector<Expected> expected(2);
    expected[0].script = Utf16(EveryConstructScript());
    expected[1].script = Utf16(DeepFormsScript());
    for (Expected& e : expected) {
        e.strict = NormalizeOnce(e.script);
        e.deep = DeepNormalizeOnce(e.script);
        ASSERT_EQ(e.deep.code, RES_OK);
        ASSERT_FALSE(e.deep.text.empty());
    }
    ASSERT_EQ(expected[0].strict.code, RES_OK);
    ASSERT_GT(expected[1].deep.stats.payloads, 2u);   // base64, deflate, gzip
    const uint32_t start = Usage();

    std::atomic<int> failures{0};
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int id = 0; id < kThreads; ++id) {
        threads.emplace_back([&, id] {
            while (!go.load()) std::this_thread::yield();
            failures += Worker(id, expected[id % 2]);
        });
    }
    go.store(true);
    for (std::thread& t : threads) t.join();

    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(Usage(), start) << "MemFsUsage lost or gained bytes";
}

// ---- the host's small blocks across threads --------------------------------------------------
// Blocks of every small class made on one thread and freed on another, more than that thread's
// cache keeps (the rest go to the depots), then taken again by threads at once: no live block
// shares a byte with another, and the account ends where it started.
TEST_F(ConcurrencyTest, SmallBlocksFreedOnOtherThreadsAreHandedOutOnceAgain) {
    const uint64_t sizes[] = {1, 16, 40, 100, 128, 200, 500, 1000, 2000, 4000, 4080};
    constexpr size_t kBlocks = 24000;   // about 22 MB in all, several times a cache's keep
    auto sizeOf = [&](size_t i) { return sizes[i % std::size(sizes)]; };
    const host::MemoryAccount start = host::Account();
    std::vector<void*> made(kBlocks);
    std::thread maker([&] {
        for (size_t i = 0; i < kBlocks; ++i) made[i] = host::svc::MemAlloc(sizeOf(i));
    });
    maker.join();
    for (void* block : made) ASSERT_NE(block, nullptr);
    std::thread freer([&] {
        for (void* block : made) host::svc::MemFree(block);
    });
    freer.join();
    EXPECT_EQ(host::Account().liveBlocks, start.liveBlocks);

    constexpr int kTakers = 4;
    std::vector<std::vector<uint8_t*>> taken(kTakers);
    std::vector<std::thread> takers;
    for (int t = 0; t < kTakers; ++t) {
        takers.emplace_back([&, t] {
            for (size_t i = static_cast<size_t>(t); i < kBlocks; i += kTakers) {
                auto* block = static_cast<uint8_t*>(host::svc::MemAlloc(sizeOf(i)));
                if (block != nullptr) std::memset(block, static_cast<int>(i % 251) + 1, sizeOf(i));
                taken[t].push_back(block);
            }
        });
    }
    for (std::thread& t : takers) t.join();
    // Every byte still holds what its own block's taker wrote.
    for (int t = 0; t < kTakers; ++t) {
        for (size_t k = 0; k < taken[t].size(); ++k) {
            const size_t i = static_cast<size_t>(t) + k * kTakers;
            uint8_t* block = taken[t][k];
            ASSERT_NE(block, nullptr);
            for (uint64_t b = 0; b < sizeOf(i); ++b)
                ASSERT_EQ(block[b], static_cast<uint8_t>(i % 251 + 1)) << "block " << i << " byte " << b;
        }
    }
    EXPECT_EQ(host::Account().liveBlocks, start.liveBlocks + kBlocks);
    for (const std::vector<uint8_t*>& blocks : taken)
        for (uint8_t* block : blocks) host::svc::MemFree(block);
    EXPECT_EQ(host::Account().liveBlocks, start.liveBlocks);
    EXPECT_EQ(host::Account().liveBytes, start.liveBytes);
}

// Pools filled on one thread (their blocks grow in place in that thread's pool run) and
// destroyed on another (their regions go back in pieces to that thread's cache and the depots),
// then pools and blocks made by threads at once: every byte still holds what its own pool's or
// block's thread wrote, and the account ends where it started.
TEST_F(ConcurrencyTest, PoolRegionsDestroyedOnOtherThreadsServeThreadsAtOnce) {
    constexpr size_t kPools = 6000;
    auto requests = [](size_t i) { return 3 + i % 9; };   // of 40 to 120 bytes each
    auto requestSize = [](size_t i, size_t k) { return 40 + (i * 7 + k * 13) % 81; };
    const host::MemoryAccount start = host::Account();
    std::vector<void*> pools(kPools);
    std::thread maker([&] {
        for (size_t i = 0; i < kPools; ++i) {
            ASSERT_EQ(host::svc::PoolCreate(4096, 0, &pools[i]), RES_OK);
            for (size_t k = 0; k < requests(i); ++k) ASSERT_NE(host::svc::PoolAlloc(pools[i], requestSize(i, k)), nullptr);
        }
    });
    maker.join();
    std::thread freer([&] {
        for (void* pool : pools) host::svc::PoolDestroy(pool);
    });
    freer.join();
    EXPECT_EQ(host::Account().poolBytes, start.poolBytes);

    constexpr int kTakers = 4;
    struct Piece {
        uint8_t* at;
        size_t size;
        uint8_t value;
    };
    std::vector<std::vector<Piece>> written(kTakers);
    std::vector<std::vector<void*>> made(kTakers), blocks(kTakers);
    std::vector<std::thread> takers;
    for (int t = 0; t < kTakers; ++t) {
        takers.emplace_back([&, t] {
            for (size_t i = static_cast<size_t>(t); i < kPools; i += kTakers) {
                const auto value = static_cast<uint8_t>(i % 251 + 1);
                void* pool = nullptr;
                if (host::svc::PoolCreate(4096, 0, &pool) != RES_OK) continue;
                made[t].push_back(pool);
                for (size_t k = 0; k < requests(i); ++k) {
                    auto* p = static_cast<uint8_t*>(host::svc::PoolAlloc(pool, requestSize(i, k)));
                    if (p == nullptr) continue;
                    std::memset(p, value, requestSize(i, k));
                    written[t].push_back({p, requestSize(i, k), value});
                }
                const size_t size = 16 + (i * 37) % 2100;   // blocks of every class the regions split into
                auto* block = static_cast<uint8_t*>(host::svc::MemAlloc(size));
                if (block == nullptr) continue;
                std::memset(block, value, size);
                blocks[t].push_back(block);
                written[t].push_back({block, size, value});
            }
        });
    }
    for (std::thread& t : takers) t.join();
    size_t pieces = 0;
    for (const std::vector<Piece>& list : written) {
        for (const Piece& piece : list) {
            ++pieces;
            for (size_t b = 0; b < piece.size; ++b) ASSERT_EQ(piece.at[b], piece.value) << "piece " << pieces << " byte " << b;
        }
    }
    EXPECT_GT(pieces, kPools * 4);
    for (int t = 0; t < kTakers; ++t) {
        for (void* pool : made[t]) host::svc::PoolDestroy(pool);
        for (void* block : blocks[t]) host::svc::MemFree(block);
    }
    EXPECT_EQ(host::Account().poolBytes, start.poolBytes);
    EXPECT_EQ(host::Account().liveBytes, start.liveBytes);
}

// ---- the command line's workers (tools/run.h) ------------------------------------------------
// What a run of RunAll saw: the order of emission and the most inputs that were taken but whose
// results had not been emitted yet.
struct RunRecord {
    std::vector<size_t> emitted;
    std::atomic<size_t> taken{0};
    std::atomic<size_t> done{0};   // results emitted
    std::atomic<size_t> mostAhead{0};
    std::atomic<int> emitting{0};
    std::atomic<bool> emitOverlapped{false};
    std::atomic<bool> emitOffCaller{false};
};

std::vector<amsiscan::Input> NumberedInputs(size_t count) {
    std::vector<amsiscan::Input> inputs(count);
    for (size_t i = 0; i < count; ++i) inputs[i].path = std::to_string(i);
    return inputs;
}

// Runs RunAll over `count` inputs; `hold(i, record)` runs as input i's work, which then yields
// its number with weight `weight` each.
template <typename Hold>
void RecordRun(RunRecord* r, size_t count, unsigned jobs, bool ordered, size_t weight, Hold hold) {
    const std::vector<amsiscan::Input> inputs = NumberedInputs(count);
    amsiscan::Progress progress(false, count);
    const std::thread::id caller = std::this_thread::get_id();
    auto work = [&](const amsiscan::Input& in) {
        const size_t i = std::stoul(in.path);
        const size_t taken = r->taken.fetch_add(1) + 1;
        size_t ahead = taken - r->done.load(), most = r->mostAhead.load();
        while (ahead > most && !r->mostAhead.compare_exchange_weak(most, ahead)) {
        }
        hold(i, *r);
        return i;
    };
    auto emit = [&](size_t& i) {
        if (r->emitting.fetch_add(1) != 0) r->emitOverlapped = true;
        if (ordered && std::this_thread::get_id() != caller) r->emitOffCaller = true;
        r->emitted.push_back(i);
        r->done.fetch_add(1);
        r->emitting.fetch_sub(1);
    };
    amsiscan::RunAll<size_t>(inputs, jobs, ordered, progress, work, emit, [weight](const size_t&) { return weight; });
}

TEST_F(ConcurrencyTest, RunAllEmitsEveryResultOnceInOrderOrAsTheyFinish) {
    for (bool ordered : {true, false}) {
        for (unsigned jobs : {1u, 3u, 8u, 64u}) {
            SCOPED_TRACE((ordered ? "ordered, jobs " : "unordered, jobs ") + std::to_string(jobs));
            RunRecord r;
            // Uneven work, so that results finish out of order.
            RecordRun(&r, 300, jobs, ordered, 0, [](size_t i, RunRecord&) {
                if (i % 7 == 0) std::this_thread::sleep_for(std::chrono::microseconds(200 + 50 * (i % 5)));
            });
            EXPECT_FALSE(r.emitOverlapped);
            EXPECT_FALSE(r.emitOffCaller);
            std::vector<size_t> sorted = r.emitted;
            std::sort(sorted.begin(), sorted.end());
            std::vector<size_t> all(300);
            for (size_t i = 0; i < all.size(); ++i) all[i] = i;
            EXPECT_EQ(sorted, all);
            if (ordered) EXPECT_EQ(r.emitted, all);
        }
    }
}

// The first input's result comes last: the others wait for it, the run takes no more of them
// than the bounds allow, and it ends when the first arrives.
TEST_F(ConcurrencyTest, RunAllHoldsBackNoMoreResultsThanItsBounds) {
    constexpr unsigned kJobs = 4;
    constexpr size_t kWindow = amsiscan::kResultsPerWorker * kJobs;
    constexpr size_t kBudget = amsiscan::kWaitingBytesPerWorker * kJobs;
    struct Case {
        const char* what;
        size_t weight;
        size_t mostTaken;   // inputs taken while the first is held, at most
        size_t leastTaken;  // and at least (the bound is reached)
    };
    const Case cases[] = {
        {"light results: the count bounds them", 0, kWindow, kWindow},
        // Two waiting results reach the budget; the other workers may each have one more in hand.
        {"heavy results: their weight bounds them", kBudget / 2, 1 + 2 + (kJobs - 1), 3},
        {"one result over the budget", kBudget * 3, 1 + 1 + (kJobs - 1), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunRecord r;
        size_t takenWhileHeld = 0;
        RecordRun(&r, 3 * kWindow, kJobs, true, c.weight, [&](size_t i, RunRecord& record) {
            if (i != 0) return;
            // Wait until the others can take no more, then some more time for a run that would
            // take too many to show it.
            for (int n = 0; n < 2000 && record.taken.load() < c.leastTaken; ++n)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            takenWhileHeld = record.taken.load();
        });
        EXPECT_LE(takenWhileHeld, c.mostTaken);
        EXPECT_GE(takenWhileHeld, c.leastTaken);
        EXPECT_LE(r.mostAhead.load(), kWindow);
        ASSERT_EQ(r.emitted.size(), 3 * kWindow);
        for (size_t i = 0; i < r.emitted.size(); ++i) ASSERT_EQ(r.emitted[i], i);
    }
}

}  // namespace
}  // namespace reliability
