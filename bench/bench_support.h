// Shared pieces of the benchmarks: binding the statically linked module to the host layer, the
// corpus on disk, UTF-16 conversion and one normalization through the three services.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/host.h"
#include "module/module.h"

namespace bench {

// Binds every service slot to the host and starts the memory file system (message 200), as the
// test fixture does. False with *error when the binding fails.
inline bool BindModule(std::string* error) {
    const void* spec = nullptr;
    if (GetImportSpec(&spec) != RES_OK) {
        *error = "GetImportSpec failed";
        return false;
    }
    if (!host::BindImports(static_cast<const ImportEntry*>(spec), error)) return false;
    host::FailNthAllocation(0, 0);
    PluginControl(nullptr, PLUGIN_MSG_STOP);
    if (PluginControl(nullptr, PLUGIN_MSG_START) != RES_OK) {
        *error = "plug-in message 200 failed";
        return false;
    }
    return true;
}

inline void UnbindModule() { PluginControl(nullptr, PLUGIN_MSG_STOP); }

// The script's 8-bit characters as UTF-16LE code units, one per character.
inline std::vector<uint8_t> Utf16(const std::string& text) {
    std::vector<uint8_t> bytes(text.size() * 2);
    for (size_t i = 0; i < text.size(); ++i) {
        bytes[2 * i] = static_cast<uint8_t>(text[i]);
        bytes[2 * i + 1] = 0;
    }
    return bytes;
}

struct Script {
    std::string name;          // path relative to the corpus folder
    std::string text;          // the file's bytes
    std::vector<uint8_t> utf16;
};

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

}  // namespace bench
