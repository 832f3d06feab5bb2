// Shared pieces of the benchmarks: binding the statically linked module to the host layer, the
// corpora on disk (the generated one and the folders named with --corpus), UTF-16 conversion and
// one normalization through the three services.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "host/host.h"
#include "module/module.h"
#include "tests/support/module_binding.h"
#include "tests/support/utf16.h"
#include "tools/decode.h"

namespace bench {

// Binds every service slot to the host and starts the memory file system (message 200), as the
// test fixture does. False with *error when the binding fails.
inline bool BindModule(std::string* error) { return testbinding::BindAndStart(error); }

inline void UnbindModule() { PluginControl(nullptr, PLUGIN_MSG_STOP); }

using testutf16::Utf16;

struct Script {
    std::string name;          // path relative to the corpus folder
    std::string text;          // the file's bytes
    std::vector<uint8_t> utf16;
};

// The generated corpus (bench/corpus/, or AMSIMOD_BENCH_CORPUS): the class benchmarks, the
// shapes built from corpus files and the AMSI requests read it.
inline std::string CorpusDir() {
    if (const char* dir = std::getenv("AMSIMOD_BENCH_CORPUS")) return dir;
    return AMSIMOD_BENCH_CORPUS;
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The scripts of one corpus class (a folder of the corpus), sorted by name; "" gives all classes.
inline std::vector<Script> LoadCorpus(const std::string& cls) {
    std::vector<Script> out;
    std::filesystem::path root = CorpusDir();
    std::filesystem::path dir = cls.empty() ? root : root / cls;
    if (!std::filesystem::is_directory(dir)) return out;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        Script s;
        s.name = std::filesystem::relative(f, root).string();
        s.text = ReadFile(f);
        s.utf16 = Utf16(s.text);
        out.push_back(std::move(s));
    }
    return out;
}

// One normalization: parse, generate, free. The result code of the first failing step; with
// outLength, the normalized text's length.
inline res NormalizeOnce(const std::vector<uint8_t>& input, uint32_t* outLength = nullptr,
                         uint32_t* outStats = nullptr) {
    void* context = nullptr;
    res r = NormalizerParse(input.data(), static_cast<uint32_t>(input.size()), &context);
    if (r != RES_OK) return r;
    uint32_t stats[9] = {};
    char* text = nullptr;
    uint32_t length = 0;
    r = NormalizerGenerate(context, stats, &text, &length);
    if (r == RES_OK) {
        if (outLength != nullptr) *outLength = length;
        if (outStats != nullptr) std::copy(stats, stats + 9, outStats);
        MemFree(text);
    }
    res f = NormalizerFree(context);
    return r != RES_OK ? r : f;
}

// ---- corpora named on the command line ---------------------------------------------------------

// A folder of scripts measured as a whole by the scripts/ benchmarks: the folders given with
// --corpus [LABEL=]DIR in the order given, then the generated corpus as "generated".
struct Corpus {
    std::string label;   // in benchmark names: scripts/LABEL/...
    std::string dir;
};

inline std::vector<Corpus>& Corpora() {
    static std::vector<Corpus> corpora;
    return corpora;
}

// Adds "[LABEL=]DIR"; the label defaults to the folder's name, made unique with a suffix. False
// with *error when the folder does not exist or the label is taken.
inline bool AddCorpus(const std::string& arg, std::string* error) {
    std::string label, dir = arg;
    const size_t eq = arg.find('=');
    if (eq != std::string::npos && arg.find('/') > eq) {
        label = arg.substr(0, eq);
        dir = arg.substr(eq + 1);
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) {
        *error = "--corpus " + arg + ": not a folder";
        return false;
    }
    const bool named = !label.empty();
    if (!named) {
        label = std::filesystem::path(dir).lexically_normal().filename().string();
        if (label.empty()) label = std::filesystem::path(dir).lexically_normal().parent_path().filename().string();
        if (label.empty()) label = "corpus";
    }
    auto taken = [](const std::string& l) {
        for (const Corpus& c : Corpora())
            if (c.label == l) return true;
        return l == "generated";
    };
    if (taken(label)) {
        if (named) {
            *error = "--corpus " + arg + ": the label " + label + " is taken";
            return false;
        }
        std::string base = label;
        for (int n = 2; taken(label); ++n) label = base + "-" + std::to_string(n);
    }
    Corpora().push_back(Corpus{label, dir});
    return true;
}

// Benchmarks registered per corpus: each file adds its registration here at start-up, and the
// entry calls them once the command line has named the corpora.
inline std::vector<std::function<void(const Corpus&)>>& CorpusRegistrations() {
    static std::vector<std::function<void(const Corpus&)>> registrations;
    return registrations;
}

inline bool OnEveryCorpus(std::function<void(const Corpus&)> f) {
    CorpusRegistrations().push_back(std::move(f));
    return true;
}

inline void RegisterCorpusBenchmarks() {
    if (Corpora().empty() || Corpora().back().label != "generated") Corpora().push_back(Corpus{"generated", CorpusDir()});
    for (const Corpus& c : Corpora())
        for (const auto& f : CorpusRegistrations()) f(c);
}

// The script files of a folder as amsiscan collects them (recursively, names ending in .ps1,
// .psm1 or .psd1 in any case), sorted by path.
inline std::vector<std::filesystem::path> ScriptFiles(const std::string& dir) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        std::string ext = it->path().extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
        if (ext == ".ps1" || ext == ".psm1" || ext == ".psd1") files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Every script of a corpus as a script host hands it to AMSI: the file decoded (byte-order mark,
// UTF-8 or UTF-16) to UTF-16LE the way amsiscan does. `accepted` indexes the scripts the strict
// normalizer accepts. Built once per corpus, after the module is bound.
struct ScriptSet {
    std::vector<std::string> names;               // paths below the corpus folder
    std::vector<std::vector<uint8_t>> utf16;      // the request content of each script
    std::vector<uint64_t> fileBytes;              // each file's size on disk
    std::vector<size_t> accepted;                 // indexes of the scripts strict normalization accepts
    uint64_t allFileBytes = 0, allUtf16Bytes = 0;
    uint64_t acceptedFileBytes = 0, acceptedUtf16Bytes = 0;
    size_t largest = 0;                           // largest UTF-16 content
    size_t utf16Files = 0, bomFiles = 0;          // UTF-16 files, UTF-8 files with a byte-order mark
};

inline const ScriptSet& Scripts(const Corpus& corpus) {
    static std::vector<std::pair<std::string, std::unique_ptr<ScriptSet>>> cache;
    for (auto& [dir, set] : cache)
        if (dir == corpus.dir) return *set;
    auto set = std::make_unique<ScriptSet>();
    for (const auto& f : ScriptFiles(corpus.dir)) {
        const std::string bytes = ReadFile(f);
        const amsiscan::DecodedScript decoded = amsiscan::DecodeScript(bytes);
        std::vector<uint8_t> utf16(decoded.text.size() * 2);
        for (size_t i = 0; i < decoded.text.size(); ++i) {
            utf16[2 * i] = static_cast<uint8_t>(decoded.text[i] & 0xFF);
            utf16[2 * i + 1] = static_cast<uint8_t>(decoded.text[i] >> 8);
        }
        const std::string encoding = decoded.encoding;
        if (encoding.rfind("utf-16", 0) == 0) ++set->utf16Files;
        if (encoding == "utf-8-bom") ++set->bomFiles;
        if (NormalizeOnce(utf16) == RES_OK) {
            set->accepted.push_back(set->utf16.size());
            set->acceptedFileBytes += bytes.size();
            set->acceptedUtf16Bytes += utf16.size();
        }
        set->names.push_back(std::filesystem::relative(f, corpus.dir).string());
        set->fileBytes.push_back(bytes.size());
        set->allFileBytes += bytes.size();
        set->allUtf16Bytes += utf16.size();
        set->largest = std::max(set->largest, utf16.size());
        set->utf16.push_back(std::move(utf16));
    }
    cache.emplace_back(corpus.dir, std::move(set));
    return *cache.back().second;
}

}  // namespace bench
