// The AMSI round trip as the host makes it: AmsiVolumeOpenEx of a PowerShell request, the files
// of the volume opened and read through the operation tables, the nine statistics queries and the
// close; beside it, the normalizer alone on the same content. With deep normalization on
// (configuration 39.3) the volume holds three files, all read; over a whole corpus every script
// is one request.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include "bench/shapes.h"

namespace {

const uint16_t kAppName[] = {'p', 'o', 'w', 'e', 'r', 's', 'h', 'e', 'l', 'l', 0};
const uint16_t kContentName[] = {'b', 'e', 'n', 'c', 'h', '.', 'p', 's', '1', 0};
const uint16_t kNormalizedName[] = {'A', 'M', 'S', 'I', '_', 'F', 'I', 'L', 'E', '_', 'P', 'W', 'S', 0};
const uint16_t kDeepName[] = {'A', 'M', 'S', 'I', '_', 'F', 'I', 'L', 'E', '_', 'P', 'W', 'S', '_', 'D', 'E', 'E', 'P', 0};

// A PowerShell request of exactly `bytes` UTF-16 bytes: whole lines from the start of `source`
// (UTF-16LE), the longest run that still normalizes, padded with a comment line to the size.
std::vector<uint8_t> RequestContent(const std::vector<uint8_t>& source, size_t bytes) {
    const size_t chars = bytes / 2;
    const size_t units = source.size() / 2;
    auto unit = [&](size_t i) { return static_cast<uint16_t>(source[2 * i] | (source[2 * i + 1] << 8)); };
    for (size_t end = std::min(units, chars - 7); end > 0; --end) {
        if (unit(end - 1) != '\n') continue;
        std::vector<uint8_t> utf16(source.begin(), source.begin() + 2 * end);
        std::string pad(1, '#');
        pad.append(chars - end - 3, 'p');
        pad += "\r\n";
        const std::vector<uint8_t> tail = bench::Utf16(pad);
        utf16.insert(utf16.end(), tail.begin(), tail.end());
        if (utf16.size() == bytes && bench::NormalizeOnce(utf16) == RES_OK) return utf16;
    }
    return {};
}

// The request content of `bytes` bytes made from the mixed generated corpus, or with a corpus
// from its first scripts the strict normalizer accepts, in name order.
const std::vector<uint8_t>& Content(size_t bytes, const bench::Corpus* corpus = nullptr) {
    static std::map<std::pair<std::string, size_t>, std::unique_ptr<std::vector<uint8_t>>> cache;
    auto& slot = cache[{corpus ? corpus->dir : std::string(), bytes}];
    if (slot) return *slot;
    std::vector<uint8_t> source;
    if (corpus == nullptr) {
        source = bench::Utf16(bench::CorpusScript("", bytes * 2));
    } else {
        const bench::ScriptSet& set = bench::Scripts(*corpus);
        for (size_t i : set.accepted) {
            source.insert(source.end(), set.utf16[i].begin(), set.utf16[i].end());
            if (source.size() >= bytes * 2) break;
        }
    }
    slot = std::make_unique<std::vector<uint8_t>>(RequestContent(source, bytes));
    return *slot;
}

struct Tables {
    VolCloseFn close = nullptr;
    VolOpenFileFn openFile = nullptr;
    VolCloseFileFn closeFile = nullptr;
    HandleQueryInfoFn query = nullptr;
    BufReadFn read = nullptr;
};

// Reads a whole volume file in 64 KiB calls; the bytes read, or -1 on failure.
int64_t ReadAll(const Tables& t, void* file, std::vector<uint8_t>& buffer) {
    int64_t total = 0;
    for (;;) {
        uint32_t n = 0;
        if (t.read(file, buffer.data(), static_cast<uint32_t>(buffer.size()), &n) != RES_OK) return -1;
        if (n == 0) return total;
        total += n;
    }
}

// One round trip reading the content file, the normalized file and, with `deep`, the deep file;
// the number of files read, or -1 on any failure. Only the content file must be there: a script
// the normalizer refuses has no normalized file, one without a deep text no deep file. Fills the
// tables from the first volume it opens.
int RoundTrip(const AmsiRequest& request, Tables& t, std::vector<uint8_t>& buffer, uint32_t* checksum, bool deep) {
    static int scanObject;
    void* volume = nullptr;
    if (AmsiVolumeOpenEx(&request, kContentName, &scanObject, &volume) != RES_OK) return -1;
    if (t.close == nullptr) {
        // The framework holds the tables the volume registered; they are constant, so the
        // lookup is made once rather than timed on every request.
        const host::VolumeView* view = host::ViewVolume(volume);
        if (view == nullptr) return -1;
        t.close = view->volumeOps->close;
        t.openFile = view->volumeOps->openFile;
        t.closeFile = view->volumeOps->closeFile;
        t.query = view->handleOps->queryInfo;
    }
    bool ok = true;
    int read = 0;
    void* files[3] = {nullptr, nullptr, nullptr};
    const uint16_t* names[3] = {kContentName, kNormalizedName, kDeepName};
    for (int i = 0; i < (deep ? 3 : 2) && ok; ++i) {
        if (t.openFile(volume, names[i], 0, &files[i]) != RES_OK) {
            files[i] = nullptr;
            ok = i > 0;
            continue;
        }
        if (t.read == nullptr) {
            const host::FileView* fv = host::ViewFile(files[i]);
            ok = fv != nullptr && fv->fileOps != nullptr;
            if (ok) t.read = fv->fileOps->read;
        }
        if (ok) ok = ReadAll(t, files[i], buffer) > 0;
        if (ok) ++read;
    }
    for (void* f : files)
        if (f != nullptr) t.closeFile(volume, f);
    host::FileHandle handle;
    host::InitFileHandle(&handle, volume);
    for (uint32_t q = 1300; q <= 1308 && ok; ++q) {
        uint32_t value = 0;
        ok = t.query(handle.bytes, q, &value) == RES_OK;
        *checksum += value;
    }
    if (t.close(volume) != RES_OK) ok = false;
    host::ForgetProperties(&scanObject);
    return ok ? read : -1;
}

AmsiRequest Request(const std::vector<uint8_t>& content) {
    AmsiRequest request{};
    request.appName = kAppName;
    request.contentName = kContentName;
    request.contentAddress = content.data();
    request.contentSize = content.size();
    return request;
}

// Volumes look their files up by name and keep their own copies (39.2 = 1); deep normalization
// (39.3) on or off.
void Configure(bool deep) {
    host::ClearConfig();
    host::SetConfig(39, 2, 1);
    if (deep) host::SetConfig(39, 3, 1);
}

// One request of range(0) bytes again and again: with `deep` the three files are read (the deep
// file must be there), else the two.
void BM_AmsiRoundTrip(benchmark::State& state, const bench::Corpus* corpus, bool deep) {
    const std::vector<uint8_t>& content = Content(static_cast<size_t>(state.range(0)), corpus);
    if (content.empty()) {
        state.SkipWithError("no request content that normalizes");
        return;
    }
    Configure(deep);
    const AmsiRequest request = Request(content);
    Tables tables;
    std::vector<uint8_t> buffer(65536);
    uint32_t checksum = 0;
    if (RoundTrip(request, tables, buffer, &checksum, deep) != (deep ? 3 : 2)) {
        host::ClearConfig();
        state.SkipWithError(deep ? "the request does not give its three files" : "the request does not give its two files");
        return;
    }
    for (auto _ : state) {
        if (RoundTrip(request, tables, buffer, &checksum, deep) < 0) {
            state.SkipWithError("the round trip failed");
            break;
        }
    }
    benchmark::DoNotOptimize(checksum);
    host::ClearConfig();
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * content.size()));
}

void BM_AmsiNormalizerOnly(benchmark::State& state, const bench::Corpus* corpus) {
    const std::vector<uint8_t>& content = Content(static_cast<size_t>(state.range(0)), corpus);
    if (content.empty()) {
        state.SkipWithError("no request content that normalizes");
        return;
    }
    for (auto _ : state) {
        uint32_t length = 0;
        if (bench::NormalizeOnce(content, &length) != RES_OK) {
            state.SkipWithError("normalization failed");
            break;
        }
        benchmark::DoNotOptimize(length);
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * content.size()));
}

// Every script of a corpus as one request with deep normalization on, all its files read.
void BM_AmsiCorpus(benchmark::State& state, bench::Corpus corpus) {
    const bench::ScriptSet& set = bench::Scripts(corpus);
    if (set.utf16.empty()) {
        state.SkipWithError("no script in the corpus");
        return;
    }
    Configure(true);
    Tables tables;
    std::vector<uint8_t> buffer(65536);
    uint32_t checksum = 0;
    uint64_t filesRead = 0;
    for (auto _ : state) {
        filesRead = 0;
        for (const auto& content : set.utf16) {
            const AmsiRequest request = Request(content);
            const int n = RoundTrip(request, tables, buffer, &checksum, true);
            if (n < 0) {
                host::ClearConfig();
                state.SkipWithError("a round trip failed");
                return;
            }
            filesRead += static_cast<uint64_t>(n);
        }
    }
    benchmark::DoNotOptimize(checksum);
    host::ClearConfig();
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * set.utf16.size()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * set.allFileBytes));
    state.counters["utf16_bytes_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations() * set.allUtf16Bytes), benchmark::Counter::kIsRate);
    state.counters["scripts"] = static_cast<double>(set.utf16.size());
    state.counters["files_read"] = static_cast<double>(filesRead);
}

const bool kRegistered = [] {
    benchmark::RegisterBenchmark("amsi/round_trip", BM_AmsiRoundTrip, nullptr, false)
        ->Arg(4096)->Arg(65536)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("amsi/normalizer_only", BM_AmsiNormalizerOnly, nullptr)
        ->Arg(4096)->Arg(65536)->Unit(benchmark::kMicrosecond);
    return true;
}();

// Per corpus: the 4 KiB request of its scripts with deep normalization on (three files) beside
// the strict normalizer alone on it, and the whole corpus request by request.
const bool kRegisteredPerCorpus = bench::OnEveryCorpus([](const bench::Corpus& c) {
    // c is an entry of bench::Corpora(), which stays as it is for the whole run.
    const bench::Corpus* corpus = &c;
    const std::string prefix = "amsi/" + c.label + "/";
    benchmark::RegisterBenchmark((prefix + "round_trip_deep").c_str(), BM_AmsiRoundTrip, corpus, true)
        ->Arg(4096)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((prefix + "normalizer_only").c_str(), BM_AmsiNormalizerOnly, corpus)
        ->Arg(4096)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("scripts/" + c.label + "/amsi_deep").c_str(), BM_AmsiCorpus, c)
        ->Unit(benchmark::kMillisecond)->MinTime(1.0);
});

}  // namespace
