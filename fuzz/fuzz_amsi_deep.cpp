// AMSI volumes opened with deep normalization on (configuration 39.3), with and without the
// by-name lookup of 39.2, under content and file names from the input, the module's own file
// names among them. Every file the volume lists is opened and read, and so is every name the
// module gives a file, and every property of the scan object is compared with what the strict
// and the deep normalizer make of the same content on their own.
//
// Input: a flags byte, then the names the flags take from the input, each a length byte and that
// many characters (8-bit or UTF-16 units, see bit 6), in this order: application, file, content;
// then the content.
//   bit 0      configuration 39.2 = 1: files are looked up by name
//   bit 1      configuration 39.3 answers 0x80000000 instead of 1 (any answer but 0 turns deep on)
//   bits 2-3   application: "powershell", "PowerShell_ISE", "POWERSHELL.EXE", or from the input
//   bits 4-5   file name: from the input, "AMSI_FILE_PWS", "AMSI_FILE_PWS_DEEP" or "script.ps1"
//   bit 6      names and content are UTF-16LE from the input; otherwise 8-bit, widened unit by unit
//   bit 7      content name from the input; otherwise "AMSI_FILE_PWS_DEEP"
#include <map>
#include <string>

#include "amsi/volume.h"
#include "fuzz/fuzz_support.h"
#include "normalizer/deep.h"

namespace {

using Units = std::vector<uint16_t>;

Units Name(fuzz::Reader& in, bool wide) {
    Units name(in.U8());
    for (uint16_t& unit : name) unit = wide ? in.U16() : in.U8();
    name.push_back(0);
    return name;
}

std::u16string Text16(const Units& name) {
    std::u16string out;
    for (uint16_t unit : name) {
        if (unit == 0) break;
        out.push_back(static_cast<char16_t>(unit));
    }
    return out;
}

bool StartsWithPowerShell(const Units& app) {
    static const char kPrefix[] = "powershell";
    for (size_t i = 0; kPrefix[i] != '\0'; i++) {
        if (i >= app.size()) return false;
        uint16_t c = app[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<uint16_t>(c - 'A' + 'a');
        if (c != static_cast<uint8_t>(kPrefix[i])) return false;
    }
    return true;
}

uint32_t Le32(const std::vector<uint8_t>& bytes, size_t at) {
    return static_cast<uint32_t>(bytes[at]) | (static_cast<uint32_t>(bytes[at + 1]) << 8) |
           (static_cast<uint32_t>(bytes[at + 2]) << 16) | (static_cast<uint32_t>(bytes[at + 3]) << 24);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::BindOnce();
    fuzz::Reader in(data, size);
    const uint8_t flags = in.U8();
    const bool byName = (flags & 1) != 0;
    const uint32_t deepAnswer = (flags & 2) != 0 ? 0x80000000u : 1u;
    const bool wide = (flags & 64) != 0;
    static const char* const kApps[] = {"powershell", "PowerShell_ISE", "POWERSHELL.EXE"};
    static const char* const kFiles[] = {nullptr, "AMSI_FILE_PWS", "AMSI_FILE_PWS_DEEP", "script.ps1"};
    const uint32_t app = (flags >> 2) & 3;
    const uint32_t file = (flags >> 4) & 3;
    const Units appName = app < 3 ? testutf16::Wide(kApps[app]) : Name(in, wide);
    const Units fileName = file != 0 ? testutf16::Wide(kFiles[file]) : Name(in, wide);
    const Units contentName = (flags & 128) != 0 ? Name(in, wide) : testutf16::Wide("AMSI_FILE_PWS_DEEP");
    std::vector<uint8_t> content;
    if (wide) {
        content = in.Bytes(1 << 20);
    } else {
        for (uint8_t b : in.Bytes(1 << 19)) {
            content.push_back(b);
            content.push_back(0);
        }
    }

    host::ClearConfig();
    host::SetConfig(AMSI_CONFIG_GROUP, 3, deepAnswer);
    if (byName) host::SetConfig(AMSI_CONFIG_GROUP, AMSI_CONFIG_ITEM, 1);
    alignas(16) uint8_t scanObject[16] = {};
    {
        fuzz::AccountCheck account;
        const bool powershell = StartsWithPowerShell(appName);
        // The same content through each normalizer on its own.
        // What the strict normalizer makes of the content through its three services.
        const testnormalize::Normalized strict = powershell ? testnormalize::Normalize(content) : testnormalize::Normalized{};
        FUZZ_CHECK(strict.freed == RES_OK);
        std::string deep;
        DeepStats deepStats{};
        res deepCode = RES_FAIL;
        if (powershell) {
            char* text = nullptr;
            uint32_t length = 0;
            deepCode = DeepNormalize(content.data(), static_cast<uint32_t>(content.size()), &text, &length, &deepStats);
            if (deepCode == RES_OK) {
                deep.assign(text, length);
                MemFree(text);
            }
        }

        const testamsi::Request request(appName, contentName, content);
        void* volume = reinterpret_cast<void*>(0x1);
        const res r = AmsiVolumeOpenEx(request.get(), fileName.data(), scanObject, &volume);
        if (r != RES_OK) {
            FUZZ_CHECK(volume == reinterpret_cast<void*>(0x1));
            FUZZ_CHECK(!host::PropertySetOpen(scanObject));
        } else {
            FUZZ_CHECK(IsAmsiVolume(volume));
            auto* v = static_cast<AmsiVolume*>(volume);
            FUZZ_CHECK(v->mode == (byName ? 1u : 0u));
            const host::VolumeView* view = host::ViewVolume(volume);
            FUZZ_CHECK(view != nullptr && !view->files.empty());
            // One file per name: a name given twice would let one file hide another from a
            // lookup by name.
            std::map<std::u16string, const host::VolumeFile*> byFileName;
            for (const host::VolumeFile& f : view->files) {
                FUZZ_CHECK(f.data != nullptr);
                FUZZ_CHECK(byFileName.emplace(f.name, &f).second);
            }
            // What each file the module made holds.
            const host::VolumeFile& first = view->files[0];
            // The content keeps the caller's name, unless that name is one of the module's own
            // (ignoring case), which gets ".content" added.
            const std::u16string given = Text16(fileName);
            if (first.name != given) {
                FUZZ_CHECK(first.name == given + u".content");
                std::u16string folded;
                for (char16_t c : given) {
                    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
                    if (c == 0x0131) c = u'I';
                    if (c == 0x017F) c = u'S';
                    folded.push_back(c);
                }
                FUZZ_CHECK(folded == u"AMSI_FILE_PWS" || folded == u"AMSI_FILE_PWS_DEEP");
            }
            const auto bytesOf = [](const host::VolumeFile& f) {
                const auto* p = static_cast<const uint8_t*>(f.data->data);
                return std::vector<uint8_t>(p, p + f.data->length);
            };
            FUZZ_CHECK(bytesOf(first) == content);
            AmsiScriptRecord* record = nullptr;
            FUZZ_CHECK(AmsiVolumeGetScriptRecord(volume, &record) == RES_OK);
            const auto pws = byFileName.find(u"AMSI_FILE_PWS");
            const auto pwsDeep = byFileName.find(u"AMSI_FILE_PWS_DEEP");
            const bool strictFile = powershell && strict.code == RES_OK && !strict.text.empty();
            const bool deepFile = powershell && deepCode == RES_OK && !deep.empty();
            FUZZ_CHECK((record != nullptr) == strictFile);
            FUZZ_CHECK(view->files.size() == 1u + strictFile + deepFile);
            if (strictFile) {
                FUZZ_CHECK(pws != byFileName.end() && pws->second != &first);
                const std::vector<uint8_t> bytes = bytesOf(*pws->second);
                FUZZ_CHECK(std::string(bytes.begin(), bytes.end()) == strict.text);
                FUZZ_CHECK(std::string(record->text, record->textLength) == strict.text);
            }
            // The strict counts after a generation, zeros after a failure.
            const uint32_t zeros[9] = {};
            FUZZ_CHECK(std::memcmp(v->stats, strict.code == RES_OK ? strict.stats.data() : zeros, sizeof zeros) == 0);
            if (deepFile) {
                FUZZ_CHECK(pwsDeep != byFileName.end() && pwsDeep->second != &first);
                const std::vector<uint8_t> bytes = bytesOf(*pwsDeep->second);
                FUZZ_CHECK(std::string(bytes.begin(), bytes.end()) == deep);
            }

            // Every listed name, the module's own names and the content name, through openFile.
            auto openFile = view->volumeOps->openFile;
            auto closeFile = view->volumeOps->closeFile;
            std::vector<Units> names = {testutf16::Wide("AMSI_FILE_PWS"), testutf16::Wide("AMSI_FILE_PWS_DEEP"), contentName, fileName};
            for (const host::VolumeFile& f : view->files) {
                Units n(f.name.begin(), f.name.end());
                n.push_back(0);
                names.push_back(n);
            }
            for (const Units& name : names) {
                void* handle = nullptr;
                const res opened = openFile(volume, name.data(), 0, &handle);
                const auto listed = byFileName.find(Text16(name));
                // An empty name names no file (a file system refuses it); one the volume lists
                // must open all the same.
                if (name[0] == 0 && listed == byFileName.end()) continue;
                if (!byName) {
                    // Without the lookup every name shows the request's content.
                    FUZZ_CHECK(opened == RES_OK);
                } else if (listed == byFileName.end()) {
                    FUZZ_CHECK(opened != RES_OK && handle == nullptr);
                    continue;
                }
                FUZZ_CHECK(opened == RES_OK);
                std::vector<uint8_t> bytes;
                FUZZ_CHECK(host::FileReadAll(handle, &bytes) == RES_OK);
                FUZZ_CHECK(bytes == (byName ? bytesOf(*listed->second) : content));
                FUZZ_CHECK(closeFile(volume, handle) == RES_OK);
            }

            // The statistics queries give the strict counts.
            fuzz::CheckStatisticsQueries(volume, view);

            // The properties: both names always; the deep statistics record (and the strict
            // result, where it is set) only for PowerShell.
            const host::PropertyValues props = host::Properties(scanObject);
            FUZZ_CHECK(props.count("AMSI_CONTENT_NAME") == 1 && props.count("AMSI_APP_NAME") == 1);
            const auto deepRecord = props.find("AMSI_PWS_DEEP_STATS");
            FUZZ_CHECK((deepRecord != props.end()) == (powershell && deepCode == RES_OK));
            if (deepRecord != props.end()) {
                const std::vector<uint8_t>& b = deepRecord->second;
                FUZZ_CHECK(b.size() == sizeof(DeepStats));
                const uint32_t expected[7] = {deepStats.statements, deepStats.rawLines,     deepStats.evaluated,
                                              deepStats.payloads,   deepStats.deepestLevel, deepStats.rereads,
                                              deepStats.textBytes};
                for (uint32_t i = 0; i < 7; i++) FUZZ_CHECK(Le32(b, 4 * i) == expected[i]);
                // The last count: what limited the deep text (a record of only zeros there is
                // the older layout).
                FUZZ_CHECK(Le32(b, 28) == deepStats.flags || Le32(b, 28) == 0);
                FUZZ_CHECK(deepStats.textBytes == deep.size());
            }
            const auto result = props.find("AMSI_PWS_RESULT");
            if (result != props.end()) {
                FUZZ_CHECK(powershell);
                FUZZ_CHECK(result->second.size() == 4 && Le32(result->second, 0) == static_cast<uint32_t>(strict.code));
            }

            FUZZ_CHECK(view->volumeOps->close(volume) == RES_OK);
            FUZZ_CHECK(!host::PropertySetOpen(scanObject));
        }
        host::ForgetProperties(scanObject);
    }
    host::ClearConfig();
    return 0;
}
