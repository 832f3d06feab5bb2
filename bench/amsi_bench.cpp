// The AMSI round trip as the host makes it: AmsiVolumeOpenEx of a PowerShell request, both
// files of the volume opened and read through the operation tables, the nine statistics queries
// and the close; beside it, the normalizer alone on the same content.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include "bench/shapes.h"

namespace {

const uint16_t kAppName[] = {'p', 'o', 'w', 'e', 'r', 's', 'h', 'e', 'l', 'l', 0};
const uint16_t kContentName[] = {'b', 'e', 'n', 'c', 'h', '.', 'p', 's', '1', 0};
const uint16_t kNormalizedName[] = {'A', 'M', 'S', 'I', '_', 'F', 'I', 'L', 'E', '_', 'P', 'W', 'S', 0};

using VolumeClose = res (*)(void*);
using VolumeOpenFile = res (*)(void*, const uint16_t*, uint32_t, void**);
using VolumeCloseFile = res (*)(void*, void*);
using HandleQuery = res (*)(void*, uint32_t, uint32_t*);
using BufRead = res (*)(void*, void*, uint32_t, uint32_t*);

// A PowerShell request of exactly `bytes` UTF-16 bytes: whole lines of the mixed corpus, the
// longest run that still normalizes, padded with a comment line to the size.
std::vector<uint8_t> RequestContent(size_t bytes) {
    const size_t chars = bytes / 2;
    std::string source = bench::CorpusScript("", chars * 4);
    size_t cut = source.rfind('\n', chars - 8);
    while (cut != std::string::npos && cut > 0) {
        std::string head = source.substr(0, cut + 1);
        std::string pad(1, '#');
        pad.append(chars - head.size() - 3, 'p');
        pad += "\r\n";
        std::vector<uint8_t> utf16 = bench::Utf16(head + pad);
        if (utf16.size() == bytes && bench::NormalizeOnce(utf16) == RES_OK) return utf16;
        cut = source.rfind('\n', cut - 1);
    }
    return {};
}

const std::vector<uint8_t>& Content(size_t bytes) {
    static std::map<size_t, std::unique_ptr<std::vector<uint8_t>>> cache;
    auto& slot = cache[bytes];
    if (!slot) slot = std::make_unique<std::vector<uint8_t>>(RequestContent(bytes));
    return *slot;
}

struct Tables {
    VolumeClose close = nullptr;
    VolumeOpenFile openFile = nullptr;
    VolumeCloseFile closeFile = nullptr;
    HandleQuery query = nullptr;
    BufRead read = nullptr;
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

// One round trip; false on any failure. Fills the tables from the first volume it opens.
bool RoundTrip(const AmsiRequest& request, Tables& t, std::vector<uint8_t>& buffer, uint32_t* checksum) {
    static int scanObject;
    void* volume = nullptr;
    if (AmsiVolumeOpenEx(&request, kContentName, &scanObject, &volume) != RES_OK) return false;
    if (t.close == nullptr) {
        // The framework holds the tables the volume registered; they are constant, so the
        // lookup is made once rather than timed on every request.
        const host::VolumeView* view = host::ViewVolume(volume);
        if (view == nullptr) return false;
        t.close = reinterpret_cast<VolumeClose>(view->volumeOps[0]);
        t.openFile = reinterpret_cast<VolumeOpenFile>(view->volumeOps[1]);
        t.closeFile = reinterpret_cast<VolumeCloseFile>(view->volumeOps[2]);
        t.query = reinterpret_cast<HandleQuery>(view->handleOps[3]);
    }
    bool ok = true;
    void* files[2] = {nullptr, nullptr};
    const uint16_t* names[2] = {kContentName, kNormalizedName};
    for (int i = 0; i < 2 && ok; ++i) {
        ok = t.openFile(volume, names[i], 0, &files[i]) == RES_OK;
        if (ok && t.read == nullptr) {
            const host::FileView* fv = host::ViewFile(files[i]);
            ok = fv != nullptr;
            if (ok) t.read = reinterpret_cast<BufRead>(fv->ops[0]);
        }
        if (ok) ok = ReadAll(t, files[i], buffer) > 0;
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
    return ok;
}

void BM_AmsiRoundTrip(benchmark::State& state) {
    const std::vector<uint8_t>& content = Content(static_cast<size_t>(state.range(0)));
    if (content.empty()) {
        state.SkipWithError("no request content that normalizes");
        return;
    }
    host::SetConfig(39, 2, 1);   // the volume keeps its own copies (mode 1)
    AmsiRequest request{};
    request.appName = kAppName;
    request.contentName = kContentName;
    request.contentAddress = content.data();
    request.contentSize = content.size();
    Tables tables;
    std::vector<uint8_t> buffer(65536);
    uint32_t checksum = 0;
    for (auto _ : state) {
        if (!RoundTrip(request, tables, buffer, &checksum)) {
            state.SkipWithError("the round trip failed");
            break;
        }
    }
    benchmark::DoNotOptimize(checksum);
    host::ClearConfig();
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * content.size()));
}

void BM_AmsiNormalizerOnly(benchmark::State& state) {
    const std::vector<uint8_t>& content = Content(static_cast<size_t>(state.range(0)));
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

const bool kRegistered = [] {
    benchmark::RegisterBenchmark("amsi/round_trip", BM_AmsiRoundTrip)->Arg(4096)->Arg(65536)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("amsi/normalizer_only", BM_AmsiNormalizerOnly)->Arg(4096)->Arg(65536)->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace
