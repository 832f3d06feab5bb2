// Fault injection over every service and operation table, one allocation site at a time: the
// k-th call of MemAlloc, PoolAlloc, PoolCreate, ListCreate or ListAppend fails, for every k
// until the operation runs through. At each k the operation either fails with RES_NO_MEMORY and
// leaves its out locations as its contract says, or succeeds with its whole result; after the
// cleanup nothing the module took from the host is alive and MemFsUsage is back where it was.
#include <cctype>
#include <functional>
#include <cstdio>
#include <cstring>
#include <map>

#include "normalizer/simplifier.h"
#include "tests/reliability/reliability_support.h"

namespace reliability {
namespace {

// One kind of allocation the sweep can fail. The mask arms the fault; the name goes into the trace
// text and is the key under which Sweep returns the site's call count. Tests look counts up by
// that string through operator[], so a renamed entry would read as 0 there instead of failing to
// compile.
struct Site {
    uint32_t mask;
    const char* name;
};
// Sweep takes the sites in this order and counts each one separately. A sweep that stops early
// leaves the later sites out of its map.
const Site kSites[] = {
    {host::FAULT_MEM_ALLOC, "MemAlloc"},     {host::FAULT_POOL_ALLOC, "PoolAlloc"},
    {host::FAULT_POOL_CREATE, "PoolCreate"}, {host::FAULT_LIST_CREATE, "ListCreate"},
    {host::FAULT_LIST_APPEND, "ListAppend"},
};

// One operation under test. prepare builds its starting state with nothing armed; run is the
// operation itself, with the fault armed; check looks at the outcome (code, injected); release
// gives back what prepare and run made. absorbs: a failure deep inside may legitimately end in
// RES_OK with a documented smaller result, which check then verifies.
struct Operation {
    // Allocations made here are not counted and cannot fail, because the fault is armed only after
    // it returns. It still has to be undone by release, since the accounts are compared with their
    // state before prepare.
    std::function<void()> prepare = [] {};
    // It has no default: a test that leaves it out would call an empty std::function, which
    // throws.
    std::function<res()> run;
    // Called after the fault is disarmed, so it may read files back or generate text through the
    // host. Whatever it takes must be given back by the end of release.
    std::function<void(res, bool)> check = [](res, bool) {};
    std::function<void()> release = [] {};
    // While this is false, RES_OK from a run in which an allocation failed counts as a test
    // failure.
    bool absorbs = false;
};

// Runs an Operation again and again with a later allocation failing each time, and compares the
// host's accounts around each run. The operations are mostly lambdas over the test's locals, so an
// ASSERT inside prepare or check leaves that lambda only; the sweep then goes on to release and
// stops at its HasFailure test.
class FaultSweepTest : public ReliabilityTest {
protected:
    // Ends a sweep whose operation never runs through, for instance one that makes more calls at
    // every attempt. Without it the loop over k would have no end.
    static constexpr uint64_t kMaxCalls = 20000;
    // Set again for each k, before anything can fail, so that both the gtest trace and the first
    // entry kept by Note name the exact call that failed.
    std::string current_;   // the run under way, as the sweep names it

    // Successes whose result differs from the one of a run without failures: counted over the
    // whole sweep (so that every other check still runs at every k) and failed once at its end.
    struct Changed {
        uint64_t count = 0;
        std::string first;
    };
    // Records a difference without raising a gtest failure, because Sweep gives up at the first
    // one. If k = 12 and k = 40 both give a smaller text, count becomes 2 and first keeps the
    // description of k = 12; the test reports it after its sweeps are over.
    void Note(Changed* changed, bool same, const std::string& what) {
        if (same) return;
        if (changed->count++ == 0) changed->first = current_ + ": " + what;
    }
    // Sweeps every site; returns the number of calls of each site in the run that completed.
    std::map<std::string, uint64_t> Sweep(const char* label, const Operation& op) {
        // A site gets its entry only when a run completes without the fault having fired, so a
        // site that is missing here was not swept to its end.
        std::map<std::string, uint64_t> calls;
        for (const Site& site : kSites) {
            // k counts from 1. For an operation with two MemAlloc calls, k = 1 fails the first, k
            // = 2 the second, and at k = 3 nothing is left to fail: the run completes, 2 is stored
            // and the next site begins. An operation that never calls a site runs just once for
            // it.
            for (uint64_t k = 1;; ++k) {
                current_ = std::string(label) + ": call " + std::to_string(k) + " of " + site.name + " fails";
                SCOPED_TRACE(current_);
                // Taken before prepare, so the comparison at the end covers what prepare, run and
                // check took together, not only the operation itself.
                const host::MemoryAccount before = host::Account();
                const uint32_t usage = Usage();
                op.prepare();
                host::FailNthAllocation(site.mask, k);
                const res r = op.run();
                // Both values are read before the disarming call, and before check can make host
                // calls of its own, so they describe the operation alone.
                const bool injected = host::InjectedFailureHappened();
                const uint64_t counted = host::CountedAllocations();
                // Must come before check and release. In a run that did not reach its k-th call
                // the fault is still waiting, and it would otherwise strike a read-back or a close
                // and be blamed on the operation.
                host::FailNthAllocation(0, 0);
                if (!injected) {
                    // With no fault there is no accepted way to fail: an operation that may
                    // legitimately answer with another code has to turn it into RES_OK itself, as
                    // the normalized-file case further down does.
                    EXPECT_EQ(r, RES_OK);
                } else if (r != RES_OK) {
                    EXPECT_EQ(r, RES_NO_MEMORY) << "a failed allocation gave another code";
                } else {
                    EXPECT_TRUE(op.absorbs) << "a failed allocation was reported as success";
                }
                op.check(r, injected);
                // Runs after failed operations too, so each release has to cope with out locations
                // that were never written.
                op.release();
                const host::MemoryAccount after = host::Account();
                EXPECT_EQ(after.liveBlocks, before.liveBlocks) << "MemAlloc blocks left";
                EXPECT_EQ(after.livePools, before.livePools) << "pools left";
                EXPECT_EQ(after.liveLists, before.liveLists) << "lists left";
                EXPECT_EQ(after.liveObjects, before.liveObjects) << "framework objects left";
                EXPECT_EQ(Usage(), usage) << "MemFsUsage moved";
                // This run went through with nothing failing, so its count is the full number of
                // calls of the site, and the loop over k ends here.
                if (!injected) {
                    calls[site.name] = counted;
                    break;
                }
                // Stops at the first bad k, since the following ones would mostly repeat the same
                // message. HasFailure covers the whole test, so a failure from an earlier site or
                // sweep also ends this one after its first injected run.
                if (HasFailure()) return calls;
                if (k >= kMaxCalls) {
                    ADD_FAILURE() << label << ": " << site.name << " is called more than " << kMaxCalls
                                  << " times; the sweep would stop short of the end";
                    return calls;
                }
            }
        }
        return calls;
    }
    // One line saying how many allocation points a sweep went through.
    static void Report(const std::string& label, const std::map<std::string, uint64_t>& calls) {
        // The map is sorted by name, so the line lists ListAppend, ListCreate, MemAlloc, PoolAlloc
        // and PoolCreate in that order. It is printed directly, which makes the size of a sweep
        // visible in a passing run as well.
        std::string line;
        for (const auto& [name, count] : calls) line += " " + name + " " + std::to_string(count);
        std::printf("[ sweep    ] %s: %llu allocation points (%s )\n", label.c_str(),
                    static_cast<unsigned long long>(Total(calls)), line.c_str());
    }
    // Adds up the sites present in the map. A sweep that stopped early gives a smaller sum, which
    // is why callers with several sweeps also look at HasFailure.
    static uint64_t Total(const std::map<std::string, uint64_t>& calls) {
        uint64_t n = 0;
        for (const auto& [name, count] : calls) n += count;
        return n;
    }
};

// ---- memory file-system services -------------------------------------------------------------

TEST_F(FaultSweepTest, MemoryFileSystemServices) {
    static const char16_t kName[] = u"name";
    const uint16_t* name = reinterpret_cast<const uint16_t*>(kName);
    // The eight bytes that the buffer cases must read back. Files opened over it are closed in
    // each run, before the array goes out of scope.
    uint8_t memory[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    alignas(16) uint8_t owner[16] = {};
    void* out = nullptr;
    // For the functions that must not touch the out location when they fail. The marker 0x1 is
    // neither null nor a possible object address, so a stray null shows up as clearly as a stray
    // pointer.
    const auto outIsUntouched = [&](res r, bool) {
        if (r != RES_OK) {
            EXPECT_EQ(out, reinterpret_cast<void*>(0x1)) << "out location written on failure";
        }
    };
    // For the open functions, whose contract differs: on failure they store null, so finding the
    // 0x1 from resetOut still in place is an error here.
    const auto outIsNull = [&](res r, bool) {
        if (r != RES_OK) {
            EXPECT_EQ(out, nullptr) << "out location not cleared on failure";
        }
    };
    // Skips null and the marker, the two values a failed run may leave. It clears out afterwards,
    // so the registration case can call it inside its check without a later call closing the file
    // twice.
    const auto closeOut = [&] {
        if (out != nullptr && out != reinterpret_cast<void*>(0x1)) {
            EXPECT_EQ(host::FileClose(out), RES_OK);
        }
        out = nullptr;
    };
    // The paged open is handed the eight bytes of memory as well, yet its file must start with
    // size 0: the paged form does not take over the content.
    const auto pagedAndEmpty = [&](res r, bool injected) {
        if (r != RES_OK) return;
        ASSERT_TRUE(IsMemFile(out));
        EXPECT_EQ(static_cast<MemFile*>(out)->size, 0);
        (void)injected;
    };
    const auto readsMemory = [&](res r, bool) {
        if (r != RES_OK) return;
        std::vector<uint8_t> content;
        ASSERT_EQ(host::FileReadAll(out, &content), RES_OK);
        EXPECT_EQ(content, std::vector<uint8_t>(memory, memory + 8));
    };
    const auto resetOut = [&] { out = reinterpret_cast<void*>(0x1); };

    // The braces below fill Operation by position: prepare, run, check, release. absorbs is left
    // at false, so none of these services may report success after a failed allocation.
    struct Case {
        const char* label;
        Operation op;
        // The exact number of calls over all five sites in runs where nothing failed. A service
        // that gains or loses an allocation has to have its number changed here.
        uint64_t expectedCalls;
    };
    std::vector<Case> cases;
    cases.push_back({"MemFileCreate",
                     {resetOut, [&] { return MemFileCreate(name, 0, &out); },
                      [&](res r, bool i) { outIsUntouched(r, i); pagedAndEmpty(r, i); }, closeOut},
                     1});
    cases.push_back({"MemFsCreate",
                     {resetOut, [&] { return MemFsCreate(name, 0, &out); },
                      [&](res r, bool i) { outIsUntouched(r, i); pagedAndEmpty(r, i); }, closeOut},
                     1});
    cases.push_back({"MemFsOpen paged",
                     {resetOut, [&] { return MemFsOpen(name, memory, 8, 8, 8, OPEN_FLAG_PAGED | OPEN_FLAG_BIT8, &out); },
                      [&](res r, bool i) { outIsNull(r, i); pagedAndEmpty(r, i); }, closeOut},
                     1});
    cases.push_back({"MemFsOpen buffer",
                     {resetOut, [&] { return MemFsOpen(name, memory, 8, 8, 8, 0, &out); },
                      [&](res r, bool i) { outIsNull(r, i); readsMemory(r, i); }, closeOut},
                     2});
    cases.push_back({"BufferFileOpen",
                     {resetOut, [&] { return BufferFileOpen(name, memory, 8, 16, 8, 0, &out); },
                      [&](res r, bool i) { outIsNull(r, i); readsMemory(r, i); }, closeOut},
                     2});
    cases.push_back({"MemFsRegisterBuffer",
                     {[] {}, [&] { return MemFsRegisterBuffer(owner, memory, 8, 8, 8, nullptr); },
                      [&](res r, bool) {
                          // A failed registration must leave no provider behind, and a successful
                          // one exactly one. The provider is then opened with nothing armed, to
                          // show that it really leads to the memory.
                          EXPECT_EQ(host::ProviderCount(owner), r == RES_OK ? 1u : 0u);
                          if (r != RES_OK) return;
                          ASSERT_EQ(host::OpenProvider(owner, u"f", 0, &out), RES_OK);
                          readsMemory(r, false);
                          closeOut();
                      },
                      [&] { host::UnregisterProviders(owner); }},
                     1});
    cases.push_back({"provider open",
                     {[&] {
                          resetOut();
                          // Registered in prepare, so its one allocation stays out of the count
                          // and the two expected below belong to the open alone.
                          ASSERT_EQ(MemFsRegisterBuffer(owner, memory, 8, 8, 8, nullptr), RES_OK);
                      },
                      [&] { return host::OpenProvider(owner, u"f", 0, &out); },
                      [&](res r, bool i) { readsMemory(r, i); },
                      [&] {
                          closeOut();
                          host::UnregisterProviders(owner);
                      }},
                     2});
    cases.push_back({"MemFsGetUsage",
                     {[] {}, [&] {
                          uint32_t usage = 0;
                          return MemFsGetUsage(&usage);
                      }},
                     0});
    for (const Case& c : cases) {
        std::map<std::string, uint64_t> calls = Sweep(c.label, c.op);
        EXPECT_EQ(Total(calls), c.expectedCalls) << c.label;
        if (HasFailure()) return;
    }
}

// ---- paged files -----------------------------------------------------------------------------

// A paged file with a model of its content; every operation is compared with the model.
class PagedFile {
public:
    // Makes a new file for each run and starts the model over, so nothing carries over from the
    // previous k. file_ is set before the writes; should one of them fail its assertion, Close can
    // still free the file.
    void Create() {
        void* f = nullptr;
        ASSERT_EQ(MemFileCreate(reinterpret_cast<const uint16_t*>(u"paged"), 0, &f), RES_OK);
        file_ = static_cast<MemFile*>(f);
        model_.clear();
        // Data in page 0, and across the boundary of pages 1 and 2.
        Write(5, Pattern(2, 1));
        // Two bytes land in page 1 and two in page 2, which makes the size 0x1FFFE + 4 = 0x20002.
        // Pages 0, 1 and 2 then exist, and the write cases rely on that when they say which
        // positions need new pages.
        Write(0x1FFFE, Pattern(4, 9));
    }
    // The model changes only after the file has taken the write, because a failed assertion
    // returns first.
    void Write(int64_t position, const std::vector<uint8_t>& data) {
        ASSERT_EQ(MemFileSeek(file_, position, 0, nullptr), RES_OK);
        uint32_t count = 0;
        ASSERT_EQ(MemFileWrite(file_, data.data(), static_cast<int32_t>(data.size()), &count), RES_OK);
        ApplyToModel(position, data);
    }
    // Mirrors a successful write: the model grows if the data ends beyond it and never shrinks.
    // The gap is filled with zeros, so the file is required to read unwritten ranges as zeros.
    // Writing 0x30 bytes at 0x2FFF0 takes the model from 0x20002 to 0x30020, with zeros from
    // 0x20002 up to 0x2FFF0.
    void ApplyToModel(int64_t position, const std::vector<uint8_t>& data) {
        size_t end = static_cast<size_t>(position) + data.size();
        if (model_.size() < end) model_.resize(end, 0);
        std::copy(data.begin(), data.end(), model_.begin() + position);
    }
    // Growing adds zeros and shrinking drops the tail, which is the behaviour demanded of
    // MemFileSetSize.
    void ResizeModel(int64_t size) {
        model_.resize(static_cast<size_t>(size), 0);
    }
    // Reads the file back whole (nothing armed) and compares it with the model.
    void ExpectModel() const {
        int64_t size = -1;
        ASSERT_EQ(MemFileGetSize(file_, &size), RES_OK);
        // An assertion, so that a wrong size is reported as such and the contents are not compared
        // as well.
        ASSERT_EQ(size, static_cast<int64_t>(model_.size()));
        EXPECT_TRUE(Content() == model_) << "content differs from the model";
    }
    std::vector<uint8_t> Content() const {
        std::vector<uint8_t> out;
        EXPECT_EQ(host::FileReadAll(file_, &out), RES_OK);
        return out;
    }
    // May be called twice, or after an operation that closed the file itself and set file_ to
    // null.
    void Close() {
        if (file_ != nullptr) {
            EXPECT_EQ(MemFileClose(file_), RES_OK);
        }
        file_ = nullptr;
    }
    // Gives seed, seed + 7, seed + 14 and so on, modulo 256: Pattern(4, 9) is 9, 16, 23, 30.
    // Neighbouring bytes always differ, so data copied a few bytes off its place does not compare
    // equal.
    static std::vector<uint8_t> Pattern(size_t n, uint8_t seed) {
        std::vector<uint8_t> out(n);
        for (size_t i = 0; i < n; ++i) out[i] = static_cast<uint8_t>(seed + i * 7);
        return out;
    }
    MemFile* file_ = nullptr;
    std::vector<uint8_t> model_;
};

TEST_F(FaultSweepTest, PagedFileWritesKeepTheFileConsistent) {
    struct WriteCase {
        int64_t position;
        int32_t length;
        // Whether the write needs a page that Create did not make, and so must call MemAlloc at
        // least once.
        bool allocates;
    };
    const WriteCase writes[] = {
        {0x10, 100, false},              // inside an existing page
        {0x2FFF0, 0x30, true},           // from an existing page into a new one
        {0x30000, 0x30000, true},        // three new pages beyond the size
        {0xFFFFF0, 0x20, true},          // across directories 0 and 1
        {0x7FFFFFF0, 0x0F, true},        // the last page the geometry has
    };
    PagedFile pf;
    for (const WriteCase& w : writes) {
        const std::vector<uint8_t> data = PagedFile::Pattern(static_cast<size_t>(w.length), 0x33);
        std::vector<uint8_t> old;
        uint32_t count = 0;
        Operation op;
        op.prepare = [&] {
            pf.Create();
            // A copy of the model, because a stopped write is judged against the content before it
            // while model_ stays as Create left it.
            old = pf.model_;
            ASSERT_EQ(MemFileSeek(pf.file_, w.position, 0, nullptr), RES_OK);
            // A value no case writes, so the check can tell a count that was set to 0 on failure
            // from one that was not set at all.
            count = 77;
        };
        op.run = [&] { return MemFileWrite(pf.file_, data.data(), w.length, &count); };
        op.check = [&](res r, bool) {
            int64_t position = -1;
            ASSERT_EQ(MemFileTell(pf.file_, &position), RES_OK);
            if (r == RES_OK) {
                EXPECT_EQ(count, static_cast<uint32_t>(w.length));
                EXPECT_EQ(position, w.position + w.length);
                // Content is compared only for writes that end below 0x1000000. The last two cases
                // end at 0x1000010 and 0x7FFFFFFF; a model of them would take 16 MB and 2 GB,
                // built and read back in each completed run, so there only count and position are
                // checked.
                if (w.position + w.length < 0x1000000) {
                    pf.ApplyToModel(w.position, data);
                    pf.ExpectModel();
                }
                return;
            }
            // Stopped: size and position stay; chunks already copied may stay within the old size.
            EXPECT_EQ(count, 0u);
            EXPECT_EQ(position, w.position);
            std::vector<uint8_t> now = pf.Content();
            // The size must not have moved, even if new pages were already attached. The loop
            // below also needs equal lengths to index both vectors.
            ASSERT_EQ(now.size(), old.size());
            for (size_t i = 0; i < old.size(); ++i) {
                const bool written = static_cast<int64_t>(i) >= w.position &&
                                     static_cast<int64_t>(i) < w.position + w.length;
                // A byte may differ from the old content only inside the range of the write, and
                // then only by holding the new data. The cases that allocate all begin beyond the
                // old size of 0x20002, so for them no old byte falls in that range and the content
                // has to be unchanged.
                if (now[i] == old[i]) continue;
                ASSERT_TRUE(written && now[i] == data[i - static_cast<size_t>(w.position)]) << "byte " << i;
            }
            // Whatever pages the stopped write took are counted and go with the file.
        };
        op.release = [&] { pf.Close(); };
        std::map<std::string, uint64_t> calls = Sweep("write", op);
        EXPECT_EQ(calls["MemAlloc"] > 0, w.allocates) << w.position;
        if (HasFailure()) return;
    }
}

TEST_F(FaultSweepTest, OtherPagedFileOperationsAllocateNothingAndComplete) {
    PagedFile pf;
    struct Case {
        const char* label;
        std::function<res()> run;
        std::function<void()> model;
    };
    // Larger than the file's 0x20002 bytes, so the read case runs past the end of the file and
    // must still return RES_OK.
    std::vector<uint8_t> buffer(0x30000);
    uint32_t count = 0;
    int64_t value = 0;
    const std::vector<Case> cases = {
        {"read", [&] { return MemFileRead(pf.file_, buffer.data(), 0x30000, &count); }, [] {}},
        {"seek", [&] { return MemFileSeek(pf.file_, 0x12345, 0, &value); }, [] {}},
        {"tell", [&] { return MemFileTell(pf.file_, &value); }, [] {}},
        {"get size", [&] { return MemFileGetSize(pf.file_, &value); }, [] {}},
        {"set size larger", [&] { return MemFileSetSize(pf.file_, 0x50000); }, [&] { pf.ResizeModel(0x50000); }},
        {"set size smaller", [&] { return MemFileSetSize(pf.file_, 6); }, [&] { pf.ResizeModel(6); }},
        {"set size zero", [&] { return MemFileSetSize(pf.file_, 0); }, [&] { pf.ResizeModel(0); }},
    };
    for (const Case& c : cases) {
        Operation op;
        op.prepare = [&] { pf.Create(); };
        op.run = c.run;
        op.check = [&](res r, bool) {
            ASSERT_EQ(r, RES_OK);
            // Applies the same change to the model before comparing. For the size of 6 that keeps
            // the byte at offset 5 and cuts the one at 6, both written by Create; for 0x50000 the
            // file must show zeros from 0x20002 on.
            c.model();
            pf.ExpectModel();
        };
        op.release = [&] { pf.Close(); };
        EXPECT_EQ(Total(Sweep(c.label, op)), 0u) << c.label;
    }
    // Close, on its own.
    Operation close;
    close.prepare = [&] { pf.Create(); };
    close.run = [&] {
        res r = MemFileClose(pf.file_);
        // The handle is dead after the close. This operation has no release, so the comparison of
        // accounts in Sweep is what shows that the close gave back the pages and the file.
        pf.file_ = nullptr;
        return r;
    };
    EXPECT_EQ(Total(Sweep("close", close)), 0u);
}

// MemFileCopyTo into another paged file: the target's writes allocate, and their failure comes
// back through the host's stream write as the copy's result.
TEST_F(FaultSweepTest, CopyToAPagedStreamReportsTheTargetsFailure) {
    PagedFile source;
    void* target = nullptr;
    Operation op;
    op.prepare = [&] {
        source.Create();
        ASSERT_EQ(MemFileCreate(reinterpret_cast<const uint16_t*>(u"target"), 0, &target), RES_OK);
    };
    op.run = [&] { return MemFileCopyTo(source.file_, target); };
    op.check = [&](res r, bool) {
        // After a failure the target may hold part of the data, and its content is not checked. It
        // must still close properly and leave the accounts level, which release and Sweep verify.
        if (r != RES_OK) return;
        std::vector<uint8_t> copied;
        ASSERT_EQ(host::FileReadAll(target, &copied), RES_OK);
        EXPECT_TRUE(copied == source.model_);
    };
    op.release = [&] {
        source.Close();
        EXPECT_EQ(MemFileClose(target), RES_OK);
    };
    EXPECT_GT(Sweep("MemFileCopyTo", op)["MemAlloc"], 0u);
}

// ---- buffer files ----------------------------------------------------------------------------

TEST_F(FaultSweepTest, BufferFileOperationsAllocateNothing) {
    uint8_t memory[32] = {};
    void* file = nullptr;
    uint32_t value = 0;
    uint8_t bytes[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    const std::vector<std::pair<const char*, std::function<res()>>> cases = {
        {"read", [&] { return BufferFileRead(file, bytes, 8, &value); }},
        {"write", [&] { return BufferFileWrite(file, bytes, 8, &value); }},
        {"seek", [&] { return BufferFileSeek(file, 4, 1, &value); }},
        {"tell", [&] { return BufferFileTell(file, &value); }},
        {"get size", [&] { return BufferFileGetSize(file, &value); }},
        {"set size", [&] { return BufferFileSetSize(file, 20); }},
        {"close", [&] {
             res r = BufferFileClose(file);
             file = nullptr;
             return r;
         }},
    };
    for (const auto& [label, run] : cases) {
        Operation op;
        op.prepare = [&] {
            // Opened in prepare, so the two allocations an open makes are not counted against the
            // operations, which must make none.
            ASSERT_EQ(BufferFileOpen(reinterpret_cast<const uint16_t*>(u"b"), memory, 16, 32, 16, 0, &file), RES_OK);
        };
        op.run = run;
        op.release = [&] {
            // Null after the close case, which has already given the file back.
            if (file != nullptr) {
                EXPECT_EQ(BufferFileClose(file), RES_OK);
            }
            file = nullptr;
        };
        EXPECT_EQ(Total(Sweep(label, op)), 0u) << label;
    }
}

// ---- AMSI volumes ----------------------------------------------------------------------------

struct VolumeCase {
    const char* label;
    bool ex;
    bool mode1;
    const char* app;
};
// The application name decides whether a normalized file is expected, and mode1 whether the
// configuration item is set before the open. PowerShell_ISE belongs with the PowerShell cases
// because only the lowercased start of the name is compared.
const VolumeCase kVolumeCases[] = {
    {"plain", false, false, "powershell"},
    {"ex mode 1 powershell", true, true, "powershell"},
    {"ex mode 0 powershell", true, false, "PowerShell_ISE"},
    {"ex mode 1 other", true, true, "cscript"},
    {"ex mode 0 other", true, false, "cscript"},
};

class VolumeSweepTest : public FaultSweepTest {
protected:
    void SetUp() override {
        FaultSweepTest::SetUp();
        // Made once before any fault is armed; the volumes of every sweep are measured against
        // this text and these statistics. A failed assertion in SetUp keeps the test body from
        // running.
        reference_ = NormalizeOnce(Utf16(EveryConstructScript()));
        ASSERT_EQ(reference_.code, RES_OK);
        ASSERT_FALSE(reference_.text.empty());
    }
    // Sets or clears the configuration at each call, since the previous case may have left the
    // other mode on. scan_ is passed only to the Ex form, so the plain case has no properties to
    // check.
    res Open(const VolumeCase& c, const Request& request, void** out) {
        if (c.mode1) {
            host::SetConfig(AMSI_CONFIG_GROUP, AMSI_CONFIG_ITEM, 1);
        } else {
            host::ClearConfig();
        }
        const std::vector<uint16_t> name = Wide("script.ps1");
        return c.ex ? AmsiVolumeOpenEx(request.get(), name.data(), scan_, out)
                    : AmsiVolumeOpen(request.get(), name.data(), out);
    }
    // Everything a successful open must have made. normalizerMayBeMissing: an allocation failed
    // inside the normalizer, which only leaves the second file out.
    void ExpectCompleteVolume(const VolumeCase& c, const Request& request, void* volume, bool normalizerMayBeMissing) {
        ASSERT_TRUE(IsAmsiVolume(volume));
        const host::VolumeView* view = host::ViewVolume(volume);
        ASSERT_NE(view, nullptr);
        ASSERT_GE(view->files.size(), 1u);
        EXPECT_EQ(view->files[0].name, u"script.ps1");
        EXPECT_EQ(view->files[0].size, static_cast<int64_t>(request.content.size()));
        const AmsiRequest* got = nullptr;
        EXPECT_EQ(AmsiVolumeGetRequest(volume, &got), RES_OK);
        // The volume must hand back the very request it was opened with, by address. The tests
        // therefore keep the Request alive outside the operation, until the volume is closed.
        EXPECT_EQ(got, request.get());
        res r = RES_FAIL;
        EXPECT_EQ(ReadVolumeFile(volume, "script.ps1", &r), request.content);
        EXPECT_EQ(r, RES_OK);
        // A plain open ends here: it got no scan object, and no normalized file is asked of it.
        if (!c.ex) return;
        const host::PropertyValues props = host::Properties(scan_);
        EXPECT_EQ(props.count("AMSI_CONTENT_NAME"), 1u);
        EXPECT_EQ(props.count("AMSI_APP_NAME"), 1u);
        const auto* v = static_cast<const AmsiVolume*>(volume);
        if (!IsPowerShell(c)) {
            EXPECT_EQ(view->files.size(), 1u);
            EXPECT_EQ(v->scriptRecord, nullptr);
            return;
        }
        // With the content file alone, the volume must look as if the normalizer had never run: no
        // script record and zero statistics. This is accepted only when an allocation was made to
        // fail; in an undisturbed run the missing file is an error.
        if (view->files.size() == 1) {
            EXPECT_TRUE(normalizerMayBeMissing) << "the normalized file is missing without a failure";
            EXPECT_EQ(v->scriptRecord, nullptr);
            EXPECT_EQ(StatsOf(v), Stats{}) << "statistics of a failed run";
            return;
        }
        ASSERT_EQ(view->files.size(), 2u);
        EXPECT_EQ(view->files[1].name, u"AMSI_FILE_PWS");
        ASSERT_NE(v->scriptRecord, nullptr);
        EXPECT_EQ(v->scriptRecord->magic, AMSI_SCRIPT_RECORD_MAGIC);
        EXPECT_EQ(std::string(v->scriptRecord->text, v->scriptRecord->textLength), reference_.text);
        EXPECT_EQ(StatsOf(v), reference_.stats);
        std::vector<uint8_t> pws = ReadVolumeFile(volume, "AMSI_FILE_PWS", &r);
        EXPECT_EQ(r, RES_OK);
        // Mode 0 does not look the name up, so there the open has to succeed but what it reads is
        // not compared with the reference.
        if (c.mode1) {
            EXPECT_EQ(std::string(pws.begin(), pws.end()), reference_.text);
        }
    }
    static Stats StatsOf(const AmsiVolume* v) {
        Stats s{};
        std::copy(std::begin(v->stats), std::end(v->stats), s.begin());
        return s;
    }
    // Compares the lowercased start of the name: PowerShell_ISE gives true, cscript false. The
    // cast to unsigned char is needed because tolower is undefined for negative char values.
    static bool IsPowerShell(const VolumeCase& c) {
        std::string app = c.app;
        for (char& ch : app) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        return app.rfind("powershell", 0) == 0;
    }
    Normalized reference_;
};

TEST_F(VolumeSweepTest, OpenEitherFailsCleanlyOrMakesTheWholeVolume) {
    for (const VolumeCase& c : kVolumeCases) {
        Request req(c.app, "script.ps1", Utf16(EveryConstructScript()));
        void* volume = nullptr;
        Operation op;
        // Only a PowerShell open through the Ex form runs the normalizer, whose failure merely
        // leaves its file out. In the other cases any failed allocation must fail the open.
        op.absorbs = c.ex && IsPowerShell(c);
        op.prepare = [&] { volume = reinterpret_cast<void*>(0x1); };
        op.run = [&] { return Open(c, req, &volume); };
        op.check = [&](res r, bool injected) {
            if (r != RES_OK) {
                EXPECT_EQ(volume, reinterpret_cast<void*>(0x1)) << "out location written on failure";
                EXPECT_FALSE(host::PropertySetOpen(scan_)) << "property set left open";
                return;
            }
            ExpectCompleteVolume(c, req, volume, injected);
        };
        op.release = [&] {
            // Still the marker means that the open failed and there is nothing to close.
            if (volume != reinterpret_cast<void*>(0x1)) {
                EXPECT_EQ(CloseSlot(volume)(volume), RES_OK);
            }
            EXPECT_FALSE(host::PropertySetOpen(scan_)) << "property set left open after close";
            // Drops the properties of this run, so that the next one cannot pass its property
            // checks on values left over from here.
            host::ForgetProperties(scan_);
        };
        std::map<std::string, uint64_t> calls = Sweep(c.label, op);
        EXPECT_GT(calls["MemAlloc"], 0u) << c.label;
        // The volume's own pool; the normalizer makes many more.
        if (c.ex && !IsPowerShell(c)) {
            // Exactly one, so a second pool in an open without the normalizer shows up here.
            EXPECT_EQ(calls["PoolCreate"], 1u) << c.label;
        }
        if (c.ex && IsPowerShell(c)) {
            EXPECT_GT(calls["PoolCreate"], 10u) << c.label;
        }
        if (HasFailure()) return;
    }
}

// Close, opening a file through openFile (and its close through closeFile), the delegated query
// and call, and the statistics query: none of them may need the host's memory.
TEST_F(VolumeSweepTest, OperationsOnAnOpenVolume) {
    for (const VolumeCase& c : kVolumeCases) {
        Request req(c.app, "script.ps1", Utf16(EveryConstructScript()));
        void* volume = nullptr;
        void* file = nullptr;
        uint32_t value = 0;
        host::FileHandle handle;
        // Runs as prepare, so the many allocations of the open are neither counted nor failed.
        // Each run has a new volume, and the handle has to be bound to it again.
        const auto openVolume = [&] {
            ASSERT_EQ(Open(c, req, &volume), RES_OK);
            host::InitFileHandle(&handle, volume);
            file = nullptr;
        };
        // The file goes first, because closing it needs the volume and its operation table. Both
        // pointers are cleared, so the close case, which has already set volume to null, is not
        // closed again.
        const auto closeAll = [&] {
            if (file != nullptr) {
                EXPECT_EQ(CloseFileSlot(volume)(volume, file), RES_OK);
            }
            file = nullptr;
            if (volume != nullptr) {
                EXPECT_EQ(CloseSlot(volume)(volume), RES_OK);
            }
            volume = nullptr;
            host::ForgetProperties(scan_);
        };
        const std::vector<uint16_t> content = Wide("script.ps1");
        const std::vector<uint16_t> pws = Wide("AMSI_FILE_PWS");
        const std::vector<std::pair<const char*, std::function<res()>>> runs = {
            {"open content file", [&] { return OpenFileSlot(volume)(volume, content.data(), 0, &file); }},
            {"open normalized file",
             [&] {
                 // For cscript in mode 1 the volume holds no normalized file, so not found is the
                 // correct answer. It is turned into RES_OK because Sweep accepts nothing else
                 // from a run without a fault; file stays null and the check then skips the read.
                 res r = OpenFileSlot(volume)(volume, pws.data(), 0, &file);
                 // Only mode 1 looks the name up; without the file the lookup fails.
                 return c.mode1 && std::string(c.app) != "powershell" && r == host::HOST_NOT_FOUND ? RES_OK : r;
             }},
            {"statistics query",
             [&] {
                 auto query = host::ViewVolume(volume)->handleOps->queryInfo;
                 return query(&handle, 1308, &value);
             }},
            {"close", [&] {
                 res r = CloseSlot(volume)(volume);
                 volume = nullptr;
                 return r;
             }},
        };
        for (const auto& [label, run] : runs) {
            Operation op;
            op.prepare = openVolume;
            op.run = run;
            op.check = [&](res r, bool injected) {
                if (injected) {
                    EXPECT_EQ(file, nullptr) << "a failed open left a file";
                    return;
                }
                ASSERT_EQ(r, RES_OK);
                // Null for the query, for the close, and for the lookup that found no normalized
                // file.
                if (file == nullptr) return;
                std::vector<uint8_t> data;
                EXPECT_EQ(host::FileReadAll(file, &data), RES_OK);
                EXPECT_FALSE(data.empty());
            };
            op.release = closeAll;
            // The joined label is a temporary that lives until the end of this statement, which
            // covers the whole call of Sweep.
            std::map<std::string, uint64_t> calls = Sweep((std::string(c.label) + ": " + label).c_str(), op);
            // A file open takes its record and its name copy and nothing else.
            const bool opensFile = std::string(label).rfind("open", 0) == 0;
            EXPECT_LE(Total(calls), opensFile ? 2u : 0u) << c.label << ": " << label;
        }
    }
}

// ---- normalizer services ---------------------------------------------------------------------

class NormalizerSweepTest : public FaultSweepTest {
protected:
    void SetUp() override {
        FaultSweepTest::SetUp();
        input_ = Utf16(EveryConstructScript());
        // The text and statistics of a run with nothing armed, against which the sweeps below
        // compare their successes.
        reference_ = NormalizeOnce(input_);
        ASSERT_EQ(reference_.code, RES_OK);
    }
    std::vector<uint8_t> input_;
    Normalized reference_;
};

TEST_F(NormalizerSweepTest, ParseOfEveryConstruct) {
    void* context = nullptr;
    Operation op;
    op.prepare = [&] { context = reinterpret_cast<void*>(0x1); };
    op.run = [&] { return NormalizerParse(input_.data(), static_cast<uint32_t>(input_.size()), &context); };
    op.check = [&](res r, bool) {
        if (r != RES_OK) {
            EXPECT_EQ(context, reinterpret_cast<void*>(0x1)) << "out location written on failure";
            return;
        }
        // The tree is whole: it generates the reference text.
        Stats stats{};
        char* text = nullptr;
        uint32_t length = 0;
        // Generated with nothing armed. If the parser had swallowed a failed allocation and
        // returned a tree with a part missing, the text or the statistics would differ from the
        // reference.
        ASSERT_EQ(NormalizerGenerate(context, stats.data(), &text, &length), RES_OK);
        EXPECT_EQ(std::string(text, length), reference_.text);
        EXPECT_EQ(stats, reference_.stats);
        MemFree(text);
    };
    op.release = [&] {
        if (context != reinterpret_cast<void*>(0x1)) {
            EXPECT_EQ(NormalizerFree(context), RES_OK);
        }
    };
    std::map<std::string, uint64_t> calls = Sweep("parse", op);
    // Lower bounds on how much was swept: if the script stopped reaching most of the parser, the
    // sweep would still pass, but these would not.
    EXPECT_GT(calls["ListAppend"], 20u);
    EXPECT_GT(calls["PoolCreate"], 10u);
}

TEST_F(NormalizerSweepTest, GenerateOfEveryConstruct) {
    void* context = nullptr;
    Stats stats{};
    char* text = nullptr;
    uint32_t length = 0;
    Operation op;
    op.prepare = [&] {
        ASSERT_EQ(NormalizerParse(input_.data(), static_cast<uint32_t>(input_.size()), &context), RES_OK);
        // Marks the three out locations, each with its own value, so that a failed generation can
        // be shown to have written none of them.
        stats.fill(0xAB);
        text = reinterpret_cast<char*>(0x1);
        length = 77;
    };
    op.run = [&] { return NormalizerGenerate(context, stats.data(), &text, &length); };
    op.check = [&](res r, bool) {
        if (r != RES_OK) {
            EXPECT_EQ(text, reinterpret_cast<char*>(0x1));
            EXPECT_EQ(length, 77u);
            EXPECT_EQ(stats[0], 0xABu);
            return;
        }
        EXPECT_EQ(std::string(text, length), reference_.text);
        EXPECT_EQ(stats, reference_.stats);
    };
    op.release = [&] {
        if (text != reinterpret_cast<char*>(0x1)) MemFree(text);
        // Done after failed generations too: a generator that ran out of memory must leave the
        // context in a state that can still be freed.
        EXPECT_EQ(NormalizerFree(context), RES_OK);
    };
    std::map<std::string, uint64_t> calls = Sweep("generate", op);
    EXPECT_GT(calls["PoolAlloc"], 20u);
}

TEST_F(NormalizerSweepTest, FreeNeedsNoMemory) {
    void* context = nullptr;
    Operation op;
    op.prepare = [&] {
        ASSERT_EQ(NormalizerParse(input_.data(), static_cast<uint32_t>(input_.size()), &context), RES_OK);
        Stats stats{};
        char* text = nullptr;
        uint32_t length = 0;
        // The text is generated and freed first, so that the context given to NormalizerFree has
        // also been through the generator. There is no release, because the run itself gives the
        // context back.
        ASSERT_EQ(NormalizerGenerate(context, stats.data(), &text, &length), RES_OK);
        MemFree(text);
    };
    op.run = [&] { return NormalizerFree(context); };
    EXPECT_EQ(Total(Sweep("free", op)), 0u);
}

// Single tokens of every form, each site on its own (the combined sweep is in tests/simplifier).
TEST_F(FaultSweepTest, SimplifyTokenOfEveryForm) {
    // Only an accepted token allocates; a rejected one makes no list, piece or array at all.
    const struct {
        const char* text;
        bool allocates;
    } cases[] = {{"('i'+'ex')", true}, {"('{1}{0}' -f 'ex','i')", true}, {"'{0}'-f'a'", true},
                 {"(''+'abc')", false}, {"'ab'", false}};
    for (const auto& c : cases) {
        const char* text = c.text;
        void* pool = nullptr;
        ScriptToken* token = nullptr;
        std::string expected;
        {
            ASSERT_EQ(PoolCreate(4096, 0, &pool), RES_OK);
            ASSERT_EQ(CreateToken(pool, text, StrLen(text), &token), RES_OK);
            ASSERT_EQ(SimplifyToken(token), RES_OK);
            expected = token->result;
            // The list goes before the pool: it is reached through the token, which was created
            // from that pool and is gone once the pool is destroyed. expected is a copy of its own
            // and outlives both.
            if (token->pieces != nullptr) ListDestroy(token->pieces, 0);
            PoolDestroy(pool);
        }
        Operation op;
        op.prepare = [&] {
            ASSERT_EQ(PoolCreate(4096, 0, &pool), RES_OK);
            ASSERT_EQ(CreateToken(pool, text, StrLen(text), &token), RES_OK);
        };
        op.run = [&] { return SimplifyToken(token); };
        op.check = [&](res r, bool) {
            if (r == RES_OK) {
                ASSERT_NE(token->result, nullptr);
                EXPECT_EQ(std::string(token->result), expected);
            }
        };
        op.release = [&] {
            // A failed run may stop before or after the list was made, so either state has to be
            // accepted here.
            if (token->pieces != nullptr) ListDestroy(token->pieces, 0);
            PoolDestroy(pool);
        };
        if (c.allocates) {
            EXPECT_GT(Total(Sweep(text, op)), 0u) << text;
        } else {
            EXPECT_EQ(Total(Sweep(text, op)), 0u) << text;
        }
    }
}

// ---- deep normalization ----------------------------------------------------------------------

// The deep normalizer on its own, over every form it evaluates and every tolerant construct:
// at each k it fails with RES_NO_MEMORY and leaves its out locations alone, or gives the whole
// deep text and statistics of a run in which nothing failed. An allocation that fails inside
// (a re-read, an evaluation) must not leave a smaller text that passes for the whole one.
TEST_F(FaultSweepTest, DeepNormalizeOfEveryForm) {
    // Collects the differences of both scripts and turns them into failures after the loop. A
    // failure raised inside it would end the sweep of the next script at its first injected run.
    std::vector<std::string> changedSweeps;
    for (const char* script : {DeepFormsScript(), EveryConstructScript()}) {
        // Compares addresses, not text, which works because the loop variable holds the pointer
        // that the same function returned. Only the label depends on it.
        const std::string label = script == DeepFormsScript() ? "DeepNormalize, deep forms" : "DeepNormalize, every construct";
        const std::vector<uint8_t> input = Utf16(script);
        const DeepNormalized reference = DeepNormalizeOnce(input);
        ASSERT_EQ(reference.code, RES_OK);
        ASSERT_FALSE(reference.text.empty());
        char* text = nullptr;
        uint32_t length = 0;
        DeepStats stats{};
        Changed changed;
        Operation op;
        op.absorbs = true;   // checked below: a success is only a whole one
        op.prepare = [&] {
            text = reinterpret_cast<char*>(0x1);
            length = 77;
            std::memset(&stats, 0xAB, sizeof stats);
        };
        op.run = [&] {
            return DeepNormalize(input.data(), static_cast<uint32_t>(input.size()), &text, &length, &stats);
        };
        op.check = [&](res r, bool) {
            if (r != RES_OK) {
                EXPECT_EQ(text, reinterpret_cast<char*>(0x1)) << "out location written on failure";
                EXPECT_EQ(length, 77u);
                EXPECT_EQ(stats.statements, 0xABABABABu);
                return;
            }
            ASSERT_NE(text, reinterpret_cast<char*>(0x1));
            // The text must end with a zero byte exactly at length and contain none before it.
            EXPECT_EQ(std::strlen(text), length);
            Note(&changed, std::string(text, length) == reference.text, "the deep text differs");
            Note(&changed, std::memcmp(&stats, &reference.stats, sizeof stats) == 0, "the counts differ");
        };
        op.release = [&] {
            if (text != reinterpret_cast<char*>(0x1)) MemFree(text);
        };
        std::map<std::string, uint64_t> calls = Sweep(label.c_str(), op);
        // Comes before the report and the lower bounds, because a sweep that stopped early has
        // incomplete counts.
        if (HasFailure()) return;
        Report(label, calls);
        EXPECT_GT(calls["PoolAlloc"], 100u) << label;
        EXPECT_GT(calls["PoolCreate"], 10u) << label;
        EXPECT_GT(calls["MemAlloc"], 0u) << label;
        if (changed.count > 0) changedSweeps.push_back(std::to_string(changed.count) + " times; first: " + changed.first);
    }
    for (const std::string& c : changedSweeps) {
        ADD_FAILURE() << "a failed allocation left a smaller deep text that passes for the whole one, " << c;
    }
}

// AmsiVolumeOpenEx with deep normalization on (39.3), in both modes: an open fails cleanly, or
// makes the whole volume, whose deep file is either missing (deep normalization failed; the open
// goes on) or the whole deep text, with its statistics record beside it.
TEST_F(FaultSweepTest, VolumeOpenWithDeepNormalization) {
    const std::vector<uint16_t> fileName = Wide("script.ps1");
    std::vector<std::string> changedSweeps;
    for (const bool mode1 : {true, false}) {
        for (const char* script : {DeepFormsScript(), EveryConstructScript()}) {
            const std::string label = std::string(mode1 ? "deep volume, mode 1, " : "deep volume, mode 0, ") +
                                      (script == DeepFormsScript() ? "deep forms" : "every construct");
            Request req("powershell", "script.ps1", Utf16(script));
            const Normalized strict = NormalizeOnce(req.content);
            const DeepNormalized deep = DeepNormalizeOnce(req.content);
            ASSERT_EQ(deep.code, RES_OK);
            void* volume = nullptr;
            Changed changed;
            Operation op;
            op.absorbs = true;   // a failure inside either normalizer only leaves its file out
            op.prepare = [&] {
                // Clears first, so that an item set for mode 1 cannot stay on in a mode 0 run.
                // Deep normalization is then switched on for both modes.
                host::ClearConfig();
                host::SetConfig(AMSI_CONFIG_GROUP, 3, 1);
                if (mode1) host::SetConfig(AMSI_CONFIG_GROUP, AMSI_CONFIG_ITEM, 1);
                volume = reinterpret_cast<void*>(0x1);
            };
            op.run = [&] { return AmsiVolumeOpenEx(req.get(), fileName.data(), scan_, &volume); };
            op.check = [&](res r, bool injected) {
                if (r != RES_OK) {
                    EXPECT_EQ(volume, reinterpret_cast<void*>(0x1)) << "out location written on failure";
                    EXPECT_FALSE(host::PropertySetOpen(scan_)) << "property set left open";
                    return;
                }
                const host::VolumeView* view = host::ViewVolume(volume);
                ASSERT_NE(view, nullptr);
                ASSERT_GE(view->files.size(), 1u);
                res opened = RES_FAIL;
                EXPECT_EQ(ReadVolumeFile(volume, "script.ps1", &opened), req.content);
                EXPECT_EQ(opened, RES_OK);
                bool hasStrict = false, hasDeep = false;
                std::string deepFile;
                // Looks at the files' data directly in the host's view, which works in both modes.
                // The strict file must be whole whenever it is there, while a differing deep file
                // is only noted, so that the sweep reaches its end.
                for (const host::VolumeFile& f : view->files) {
                    const auto* bytes = static_cast<const uint8_t*>(f.data->data);
                    const std::string text(bytes, bytes + f.data->length);
                    if (f.name == u"AMSI_FILE_PWS") {
                        hasStrict = true;
                        EXPECT_EQ(text, strict.text);
                    }
                    if (f.name == u"AMSI_FILE_PWS_DEEP") {
                        hasDeep = true;
                        deepFile = text;
                        Note(&changed, text == deep.text, "the deep file differs");
                    }
                }
                if (!injected) {
                    // The strict normalizer may refuse a script on its own account. Its file is
                    // then expected exactly when the reference run succeeded, whereas the deep
                    // file must be there in every undisturbed run.
                    EXPECT_EQ(hasStrict, strict.code == RES_OK);
                    EXPECT_TRUE(hasDeep);
                }
                if (hasDeep && mode1) {
                    const std::vector<uint8_t> read = ReadVolumeFile(volume, "AMSI_FILE_PWS_DEEP", &opened);
                    EXPECT_EQ(opened, RES_OK);
                    EXPECT_EQ(std::string(read.begin(), read.end()), deepFile);
                }
                const host::PropertyValues props = host::Properties(scan_);
                const auto record = props.find("AMSI_PWS_DEEP_STATS");
                if (hasDeep) {
                    ASSERT_NE(record, props.end()) << "a deep file without its statistics";
                    EXPECT_EQ(record->second.size(), sizeof(DeepStats));
                    const std::array<uint32_t, 8> counts = DeepRecord(record->second);
                    // The record must match the deep file it lies beside, even if that file
                    // differs from the reference. The comparison with the reference counts follows
                    // separately and is only noted.
                    EXPECT_EQ(counts[6], deepFile.size());
                    Note(&changed,
                         counts[0] == deep.stats.statements && counts[2] == deep.stats.evaluated &&
                             counts[3] == deep.stats.payloads && counts[6] == deep.stats.textBytes,
                         "the deep statistics record differs");
                }
            };
            op.release = [&] {
                if (volume != reinterpret_cast<void*>(0x1)) {
                    EXPECT_EQ(CloseSlot(volume)(volume), RES_OK);
                }
                EXPECT_FALSE(host::PropertySetOpen(scan_)) << "property set left open after close";
                host::ForgetProperties(scan_);
                // Leaves the configuration as the tests that follow expect it, with neither item
                // set.
                host::ClearConfig();
            };
            std::map<std::string, uint64_t> calls = Sweep(label.c_str(), op);
            if (HasFailure()) return;
            Report(label, calls);
            EXPECT_GT(calls["PoolCreate"], 10u) << label;
            if (changed.count > 0) {
                changedSweeps.push_back(label + ": " + std::to_string(changed.count) + " times; first: " + changed.first);
            }
        }
    }
    for (const std::string& c : changedSweeps) {
        ADD_FAILURE() << "a failed allocation left a smaller deep file that passes for the whole one: " << c;
    }
}

}  // namespace
}  // namespace reliability
