// Arbitrary requests and names through both AMSI opens, the volume's file operations, its
// statistics queries and its close.
//
// Input: a flags byte (bit 0 the full form, bit 1 configuration mode 1, bits 2-3 the application:
// "powershell", "PowerShell_ISE", "cscript" or a name from the input), then the application name
// (when taken from the input), the content name and the file name, each a length byte and that
// many UTF-16 units, then the content.
#include "amsi/volume.h"
#include "fuzz/fuzz_support.h"

namespace {

std::vector<uint16_t> Name(fuzz::Reader& in) {
    std::vector<uint16_t> name(in.U8());
    for (uint16_t& unit : name) unit = in.U16();
    name.push_back(0);
    return name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::BindOnce();
    fuzz::Reader in(data, size);
    const uint8_t flags = in.U8();
    const bool ex = (flags & 1) != 0;
    const bool mode1 = (flags & 2) != 0;
    static const char* const kApps[] = {"powershell", "PowerShell_ISE", "cscript"};
    const uint32_t app = (flags >> 2) & 3;
    const std::vector<uint16_t> appName = app < 3 ? testutf16::Wide(kApps[app]) : Name(in);
    const std::vector<uint16_t> contentName = Name(in);
    const std::vector<uint16_t> fileName = Name(in);
    const testamsi::Request request(appName, contentName, in.Bytes(1 << 20));
    const std::vector<uint8_t>& content = request.content;

    if (mode1) {
        host::SetConfig(AMSI_CONFIG_GROUP, AMSI_CONFIG_ITEM, 1);
    } else {
        host::ClearConfig();
    }
    alignas(16) uint8_t scanObject[16] = {};
    {
        fuzz::AccountCheck account;
        void* volume = reinterpret_cast<void*>(0x1);
        const res r = ex ? AmsiVolumeOpenEx(request.get(), fileName.data(), scanObject, &volume)
                         : AmsiVolumeOpen(request.get(), fileName.data(), &volume);
        if (r != RES_OK) {
            FUZZ_CHECK(volume == reinterpret_cast<void*>(0x1));
            FUZZ_CHECK(!host::PropertySetOpen(scanObject));
        } else {
            FUZZ_CHECK(IsAmsiVolume(volume));
            const AmsiRequest* got = nullptr;
            FUZZ_CHECK(AmsiVolumeGetRequest(volume, &got) == RES_OK && got == request.get());
            AmsiScriptRecord* record = nullptr;
            FUZZ_CHECK(AmsiVolumeGetScriptRecord(volume, &record) == RES_OK);
            const host::VolumeView* view = host::ViewVolume(volume);
            FUZZ_CHECK(view != nullptr);
            FUZZ_CHECK(view->files.size() == (record != nullptr ? 2u : 1u));
            auto openFile = view->volumeOps->openFile;
            auto closeFile = view->volumeOps->closeFile;
            const std::vector<uint16_t> pws = testutf16::Wide("AMSI_FILE_PWS");
            for (const std::vector<uint16_t>* name : {&fileName, &pws, &contentName}) {
                void* file = nullptr;
                if (openFile(volume, name->data(), 0, &file) != RES_OK) continue;
                std::vector<uint8_t> bytes;
                FUZZ_CHECK(host::FileReadAll(file, &bytes) == RES_OK);
                if (!static_cast<AmsiVolume*>(volume)->mode) FUZZ_CHECK(bytes == content);
                if (name == &pws && record != nullptr && static_cast<AmsiVolume*>(volume)->mode == 1) {
                    FUZZ_CHECK(std::string(bytes.begin(), bytes.end()) ==
                               std::string(record->text, record->textLength));
                }
                FUZZ_CHECK(closeFile(volume, file) == RES_OK);
            }
            fuzz::CheckStatisticsQueries(volume, view);
            FUZZ_CHECK(view->volumeOps->close(volume) == RES_OK);
            FUZZ_CHECK(!host::PropertySetOpen(scanObject));
        }
        host::ForgetProperties(scanObject);
    }
    return 0;
}
