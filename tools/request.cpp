#include "tools/request.h"

#include <cstdio>

namespace amsiscan {

const char* const kStatNames[9] = {
    "setCommandCount", "setCommandBuiltCount", "setCommandBuiltRatio",
    "statementCount", "builtStatementCount", "builtStatementRatio",
    "topFunctionCount", "nestedFunctionCount", "deepFunctionCount",
};

const char* const kDeepStatNames[8] = {
    "statements", "rawLines", "evaluated", "decodedPayloads",
    "deepestPayloadLevel", "rereadStatements", "deepTextBytes", "flags",
};

namespace {

const char16_t kNormalizedFile[] = u"AMSI_FILE_PWS";
const char16_t kDeepFile[] = u"AMSI_FILE_PWS_DEEP";
const char kDeepStatsProperty[] = "AMSI_PWS_DEEP_STATS";
const char kStrictResultProperty[] = "AMSI_PWS_RESULT";

const uint16_t* Wide(const std::u16string& s) { return reinterpret_cast<const uint16_t*>(s.c_str()); }

// Opens a file the volume holds by name (the volume's openFile) and reads it whole into `out` (a
// byte vector or a string), or, with `out` null, only opens and closes it again.
template <typename Bytes>
res ReadVolumeFile(void* volume, const VolumeOps* ops, const char16_t* name, Bytes* out) {
    void* file = nullptr;
    res r = ops->openFile(volume, reinterpret_cast<const uint16_t*>(name), 0, &file);
    if (r != RES_OK) return r;
    try {
        if (out != nullptr) r = host::FileReadAll(file, out);
    } catch (...) {   // no memory for the copy: the file is closed all the same
        ops->closeFile(volume, file);
        throw;
    }
    res closed = ops->closeFile(volume, file);
    return r != RES_OK ? r : closed;
}

// Reads a file the volume added (with `out` null: tells only whether it would be read). With
// configuration answer 1 the volume looks names up, and the file is opened by name through the
// volume's openFile; otherwise every name opens the request's content, and the text is taken
// from the descriptor the framework holds for the file.
bool ReadAddedFile(void* volume, const host::VolumeView* view, bool byName, const char16_t* name, std::string* out) {
    const host::VolumeFile* added = nullptr;
    for (const host::VolumeFile& f : view->files)
        if (f.name == name && f.data != nullptr) added = &f;
    if (added == nullptr) return false;
    if (!byName) {
        if (out != nullptr) out->assign(static_cast<const char*>(added->data->data), added->data->length);
        return true;
    }
    if (ReadVolumeFile(volume, view->volumeOps, name, out) == RES_OK) return true;
    if (out != nullptr) out->clear();
    return false;
}

// Asks the normalizer directly why it gave no text for this content (a second normalization).
res NormalizerFailure(const host::Module& module, const std::u16string& content) {
    auto parse = module.Get<NormalizerParseFn>(SVC_NORMALIZER_PARSE);
    auto generate = module.Get<NormalizerGenerateFn>(SVC_NORMALIZER_GENERATE);
    auto release = module.Get<NormalizerFreeFn>(SVC_NORMALIZER_FREE);
    void* context = nullptr;
    res r = parse(content.data(), static_cast<uint32_t>(content.size() * 2), &context);
    if (r != RES_OK) return r;
    uint32_t stats[9] = {};
    char* text = nullptr;
    uint32_t length = 0;
    r = generate(context, stats, &text, &length);
    auto memFree = reinterpret_cast<MemFreeFn>(host::ServiceById(10301));
    if (r == RES_OK) {
        memFree(text);
        if (text == nullptr || length == 0) r = RES_FAIL;
    }
    release(context);
    return r;
}

}  // namespace

bool IsPowerShellApp(const std::u16string& appName) {
    static const char16_t kPrefix[] = u"powershell";
    if (appName.size() < 10) return false;
    for (size_t i = 0; i < 10; ++i) {
        char16_t c = appName[i];
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
        if (c != kPrefix[i]) return false;
    }
    return true;
}

RequestResult RunRequest(const host::Module& module, const std::u16string& appName,
                         const std::u16string& contentName, const std::u16string& fileName,
                         const std::u16string& content, uint32_t reads) {
    RequestResult result;
    AmsiRequest request{};
    request.appName = Wide(appName);
    request.contentName = Wide(contentName);
    request.contentAddress = content.data();
    request.contentSize = content.size() * 2;
    int scanObject = 0;   // any distinct address identifies the scan object to the host

    auto openEx = module.Get<AmsiVolumeOpenExFn>(SVC_AMSI_VOLUME_OPEN_EX);
    auto getRecord = module.Get<AmsiVolumeGetScriptRecordFn>(SVC_AMSI_VOLUME_GET_SCRIPT_RECORD);
    void* volume = nullptr;
    result.openCode = openEx(&request, Wide(fileName), &scanObject, &volume);
    if (result.openCode != RES_OK) {
        host::ForgetProperties(&scanObject);
        return result;
    }
    const host::VolumeView* view = host::ViewVolume(volume);
    auto configQuery = reinterpret_cast<ConfigQueryFn>(host::ServiceById(210200));
    const bool byName = configQuery(39, 2) == 1;
    const VolumeOps* volumeOps = view->volumeOps;
    // When a copy below finds no memory (std::bad_alloc), the volume is closed and the scan
    // object's properties are forgotten on the way out.
    struct OpenVolume {
        void* volume;
        const VolumeOps* ops;
        const void* scanObject;
        bool closed = false;
        ~OpenVolume() {
            if (closed) return;
            ops->close(volume);
            host::ForgetProperties(scanObject);
        }
    } open{volume, volumeOps, &scanObject};

    if ((reads & READ_CONTENT) != 0)
        ReadVolumeFile(volume, volumeOps, reinterpret_cast<const char16_t*>(fileName.c_str()), &result.content);

    AmsiScriptRecord* record = nullptr;
    if (getRecord(volume, &record) == RES_OK && record != nullptr) {
        result.normalized = true;
        std::string* text = (reads & READ_NORMALIZED) != 0 ? &result.normalizedText : nullptr;
        if (!ReadAddedFile(volume, view, byName, kNormalizedFile, text) && text != nullptr)
            text->assign(record->text, record->textLength);
    }
    result.deep = ReadAddedFile(volume, view, byName, kDeepFile, (reads & READ_DEEP) != 0 ? &result.deepText : nullptr);

    host::FileHandle handle;
    host::InitFileHandle(&handle, volume);
    for (uint32_t i = 0; i < 9; ++i) view->handleOps->queryInfo(&handle, 1300 + i, &result.stats[i]);

    volumeOps->close(volume);
    open.closed = true;
    try {
        result.properties = host::Properties(&scanObject);
    } catch (...) {
        host::ForgetProperties(&scanObject);
        throw;
    }
    host::ForgetProperties(&scanObject);
    auto deepStats = result.properties.find(kDeepStatsProperty);
    if (deepStats != result.properties.end() && deepStats->second.size() == 32) {
        result.deepStatsPresent = true;
        for (size_t i = 0; i < 8; ++i)
            for (size_t b = 0; b < 4; ++b)
                result.deepStats[i] |= static_cast<uint32_t>(deepStats->second[4 * i + b]) << (8 * b);
    }

    // A volume normalizes only PowerShell's requests; for others there is no failure to ask for.
    result.normalizerRan = IsPowerShellApp(appName);
    if (!result.normalized && result.normalizerRan) {
        const auto strict = result.properties.find(kStrictResultProperty);
        if (strict != result.properties.end() && strict->second.size() == 4) {
            res code = 0;
            for (size_t b = 0; b < 4; ++b) code |= static_cast<res>(strict->second[b]) << (8 * b);
            // RES_OK without a normalized file: the normalizer's text was empty.
            result.normalizerCode = code == RES_OK ? RES_FAIL : code;
        } else {
            // The volume publishes the strict result only with deep normalization on (with 39.3
            // at 0 it makes exactly the specified calls), and a module older than the property
            // does not publish it at all: then the normalizer is asked again.
            result.normalizerCode = NormalizerFailure(module, content);
        }
    }
    return result;
}

std::string ResultName(res code) {
    switch (code) {
#define AMSISCAN_RESULT_CASE(name, value) \
    case name: return #name;
        AMSIMOD_RESULTS(AMSISCAN_RESULT_CASE)
#undef AMSISCAN_RESULT_CASE
        default: {
            char text[16];
            std::snprintf(text, sizeof text, "0x%08X", code);
            return text;
        }
    }
}

}  // namespace amsiscan
