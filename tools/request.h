// One scan request driven through the module the way a scanning engine drives it: an AMSI
// volume opened over the script, its files read through the volume's operation tables, the
// statistics asked through the statistics query, everything closed again.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "host/host.h"

namespace amsiscan {

constexpr const char* kDefaultAppName =
    "PowerShell_C:\\Windows\\System32\\WindowsPowerShell\\v1.0\\powershell.exe_10.0.19041.1";

extern const char* const kStatNames[9];
extern const char* const kDeepStatNames[8];

struct RequestResult {
    res openCode = RES_OK;                 // AmsiVolumeOpenEx
    bool normalized = false;               // "AMSI_FILE_PWS" was produced
    bool normalizerRan = false;            // the application is PowerShell: the volume normalizes
    res normalizerCode = RES_OK;           // why not, when it was not
    std::vector<uint8_t> content;          // the content file as read back
    std::string normalizedText;            // the normalized file
    std::array<uint32_t, 9> stats{};       // queries 1300..1308
    bool deep = false;                     // "AMSI_FILE_PWS_DEEP" was produced
    std::string deepText;                  // the deep file
    bool deepStatsPresent = false;         // "AMSI_PWS_DEEP_STATS" was attached
    std::array<uint32_t, 8> deepStats{};
    host::PropertyValues properties;       // what the volume attached to the scan object
};

// Which of the volume's files RunRequest reads back. A file not asked for is left empty in the
// result; whether the normalized and the deep file exist is told either way.
enum RequestReads : uint32_t {
    READ_CONTENT = 1u << 0,      // RequestResult::content
    READ_NORMALIZED = 1u << 1,   // normalizedText
    READ_DEEP = 1u << 2,         // deepText
    READ_ALL = READ_CONTENT | READ_NORMALIZED | READ_DEEP,
};

// Runs one request. `content` is UTF-16LE; names are UTF-16.
RequestResult RunRequest(const host::Module& module, const std::u16string& appName,
                         const std::u16string& contentName, const std::u16string& fileName,
                         const std::u16string& content, uint32_t reads = READ_ALL);

// True when the volume normalizes requests of this application (its name begins with
// "powershell", in any case).
bool IsPowerShellApp(const std::u16string& appName);

// "RES_TOO_LONG" and so on; "0x........" for a code the module does not define.
std::string ResultName(res code);

}  // namespace amsiscan
