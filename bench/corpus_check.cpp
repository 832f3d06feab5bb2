// Runs every corpus script (or the files named) through the normalizer services and reports the
// ones that fail, with the result code and, with --locate, the first line at which a prefix of
// the script stops normalizing. Exit code 1 when any script fails (freeform/ scripts, made to be
// refused, are only counted).
//
//   corpus_check [--locate] [--print] [FILE...]   (--print writes each normalized text and its statistics)
//   corpus_check --corpus DIR                     (the scripts of a folder as the scripts/ benchmarks
//                                                  read them: each refused one with its code, exit 0)
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench/bench_support.h"

namespace {

// Line index (0-based) of the first line that makes the prefix of the script fail to normalize,
// or -1 when every prefix normalizes.
long FirstFailingLine(const std::string& text) {
    std::vector<size_t> ends;
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n') ends.push_back(i + 1);
    if (ends.empty() || ends.back() != text.size()) ends.push_back(text.size());
    // Prefixes cut inside a construct can fail where the whole file does not, so look for the
    // first prefix that fails and from which no later prefix ending before the full text
    // recovers: scan from the end.
    long bad = -1;
    for (long k = static_cast<long>(ends.size()) - 1; k >= 0; --k) {
        std::vector<uint8_t> bytes = bench::Utf16(text.substr(0, ends[static_cast<size_t>(k)]));
        if (bytes.size() <= 5) break;
        if (bench::NormalizeOnce(bytes) == RES_OK) break;
        bad = k;
    }
    return bad;
}

void PrintNormalized(const bench::Script& s) {
    void* context = nullptr;
    if (NormalizerParse(s.utf16.data(), static_cast<uint32_t>(s.utf16.size()), &context) != RES_OK) return;
    uint32_t stats[9] = {};
    char* text = nullptr;
    uint32_t length = 0;
    if (NormalizerGenerate(context, stats, &text, &length) == RES_OK) {
        std::printf("==== %s (stats", s.name.c_str());
        for (uint32_t v : stats) std::printf(" %u", v);
        std::printf(")\n");
        std::fwrite(text, 1, length, stdout);
        MemFree(text);
    }
    NormalizerFree(context);
}

}  // namespace

int main(int argc, char** argv) {
    bool locate = false, print = false;
    std::vector<std::string> files;
    std::string folder;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--corpus") == 0 && i + 1 < argc)
            folder = argv[++i];
        else if (std::strcmp(argv[i], "--locate") == 0)
            locate = true;
        else if (std::strcmp(argv[i], "--print") == 0)
            print = true;
        else
            files.push_back(argv[i]);
    }
    std::string error;
    if (!bench::BindModule(&error)) {
        std::fprintf(stderr, "corpus_check: %s\n", error.c_str());
        return 2;
    }
    if (!folder.empty()) {
        // Real scripts are refused for reasons of their own: listed, not a failure of the check.
        const bench::ScriptSet& set = bench::Scripts(bench::Corpus{"check", folder});
        size_t next = 0;
        for (size_t i = 0; i < set.utf16.size(); ++i) {
            if (next < set.accepted.size() && set.accepted[next] == i) {
                ++next;
                continue;
            }
            std::printf("refused %s: 0x%08x\n", set.names[i].c_str(), bench::NormalizeOnce(set.utf16[i]));
        }
        std::printf("%zu of %zu scripts normalize (%llu of %llu bytes as stored)\n", set.accepted.size(),
                    set.utf16.size(), static_cast<unsigned long long>(set.acceptedFileBytes),
                    static_cast<unsigned long long>(set.allFileBytes));
        bench::UnbindModule();
        return 0;
    }
    std::vector<bench::Script> scripts;
    if (files.empty()) {
        scripts = bench::LoadCorpus("");
    } else {
        for (const auto& f : files) {
            bench::Script s;
            s.name = f;
            s.text = bench::ReadFile(f);
            s.utf16 = bench::Utf16(s.text);
            scripts.push_back(std::move(s));
        }
    }
    size_t failed = 0, refusedFreeform = 0;
    uint64_t bytes = 0, failedBytes = 0;
    for (const auto& s : scripts) {
        uint32_t stats[9] = {};
        uint32_t length = 0;
        res r = bench::NormalizeOnce(s.utf16, &length, stats);
        bytes += s.text.size();
        if (r == RES_OK && print) PrintNormalized(s);
        if (r == RES_OK) continue;
        // The freeform class holds forms the strict normalizer refuses (for the deep benchmark).
        if (files.empty() && s.name.rfind("freeform/", 0) == 0) {
            ++refusedFreeform;
            failedBytes += s.text.size();
            continue;
        }
        ++failed;
        failedBytes += s.text.size();
        std::printf("FAIL %s: 0x%08x", s.name.c_str(), r);
        if (locate) {
            long line = FirstFailingLine(s.text);
            if (line >= 0) std::printf(" (from line %ld)", line + 1);
        }
        std::printf("\n");
    }
    if (refusedFreeform > 0) std::printf("%zu freeform scripts are refused, as expected\n", refusedFreeform);
    std::printf("%zu of %zu scripts normalize (%llu of %llu bytes)\n", scripts.size() - failed - refusedFreeform, scripts.size(),
                static_cast<unsigned long long>(bytes - failedBytes), static_cast<unsigned long long>(bytes));
    bench::UnbindModule();
    return failed == 0 ? 0 : 1;
}
