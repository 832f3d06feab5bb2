// The table of well-known automatic and environment variables: two sorted arrays searched by
// halving, the name compared case-insensitively in place (no host call, no allocation).
#include "normalizer/deep_constants.h"
#include "normalizer/name_table.h"
#include "normalizer/text.h"

namespace {

// ActionPreference: SilentlyContinue 0, Stop 1, Continue 2, Inquire 3, Ignore 4, Suspend 5.
// ConfirmImpact: None 0, Low 1, Medium 2, High 3.
// Sorted by name (byte order of the lower-case names).
constexpr DeepConstant kAutomatic[] = {
    {"confirmpreference", "High", 3, DEEP_CONST_ENUM, 0},
    {"debugpreference", "SilentlyContinue", 0, DEEP_CONST_ENUM, 0},
    {"erroractionpreference", "Continue", 2, DEEP_CONST_ENUM, 0},
    {"errorview", "NormalView", 0, DEEP_CONST_STRING, 0},
    {"false", "False", 0, DEEP_CONST_BOOL, 0},
    {"formatenumerationlimit", "", 4, DEEP_CONST_INT, 0},
    {"informationpreference", "SilentlyContinue", 0, DEEP_CONST_ENUM, 0},
    {"maximumaliascount", "", 4096, DEEP_CONST_INT, 0},
    {"maximumdrivecount", "", 4096, DEEP_CONST_INT, 0},
    {"maximumerrorcount", "", 256, DEEP_CONST_INT, 0},
    {"maximumfunctioncount", "", 4096, DEEP_CONST_INT, 0},
    {"maximumhistorycount", "", 4096, DEEP_CONST_INT, 0},
    {"maximumvariablecount", "", 4096, DEEP_CONST_INT, 0},
    {"nestedpromptlevel", "", 0, DEEP_CONST_INT, 0},
    {"progresspreference", "Continue", 2, DEEP_CONST_ENUM, 0},
    {"pshome", "C:\\Windows\\System32\\WindowsPowerShell\\v1.0", 0, DEEP_CONST_STRING, 0},
    {"pssessionapplicationname", "wsman", 0, DEEP_CONST_STRING, 0},
    {"pssessionconfigurationname", "http://schemas.microsoft.com/powershell/Microsoft.PowerShell", 0,
     DEEP_CONST_STRING, 0},
    {"shellid", "Microsoft.PowerShell", 0, DEEP_CONST_STRING, 0},
    {"true", "True", 1, DEEP_CONST_BOOL, 0},
    {"verbosepreference", "SilentlyContinue", 0, DEEP_CONST_ENUM, 0},
    {"warningpreference", "Continue", 2, DEEP_CONST_ENUM, 0},
    {"whatifpreference", "False", 0, DEEP_CONST_BOOL, 0},
};

// The process environment of Windows PowerShell 5.1 (its PATHEXT has ".CPL" appended).
constexpr DeepConstant kEnvironment[] = {
    {"allusersprofile", "C:\\ProgramData", 0, DEEP_CONST_STRING, 0},
    {"commonprogramfiles", "C:\\Program Files\\Common Files", 0, DEEP_CONST_STRING, 0},
    {"commonprogramfiles(x86)", "C:\\Program Files (x86)\\Common Files", 0, DEEP_CONST_STRING, 0},
    {"commonprogramw6432", "C:\\Program Files\\Common Files", 0, DEEP_CONST_STRING, 0},
    {"comspec", "C:\\WINDOWS\\system32\\cmd.exe", 0, DEEP_CONST_STRING, 0},
    {"driverdata", "C:\\Windows\\System32\\Drivers\\DriverData", 0, DEEP_CONST_STRING, 0},
    {"os", "Windows_NT", 0, DEEP_CONST_STRING, 0},
    {"pathext", ".COM;.EXE;.BAT;.CMD;.VBS;.VBE;.JS;.JSE;.WSF;.WSH;.MSC;.CPL", 0, DEEP_CONST_STRING, 0},
    {"processor_architecture", "AMD64", 0, DEEP_CONST_STRING, 0},
    {"programdata", "C:\\ProgramData", 0, DEEP_CONST_STRING, 0},
    {"programfiles", "C:\\Program Files", 0, DEEP_CONST_STRING, 0},
    {"programfiles(x86)", "C:\\Program Files (x86)", 0, DEEP_CONST_STRING, 0},
    {"programw6432", "C:\\Program Files", 0, DEEP_CONST_STRING, 0},
    {"public", "C:\\Users\\Public", 0, DEEP_CONST_STRING, 0},
    {"systemdrive", "C:", 0, DEEP_CONST_STRING, 0},
    {"systemroot", "C:\\WINDOWS", 0, DEEP_CONST_STRING, 0},
    {"windir", "C:\\WINDOWS", 0, DEEP_CONST_STRING, 0},
};

static_assert(NamesSorted(kAutomatic));
static_assert(NamesSorted(kEnvironment));
// Most variable names are refused by their first letter and length before any comparison.
constexpr NameFilter kAutomaticFilter = MakeNameFilter(kAutomatic);
constexpr NameFilter kEnvironmentFilter = MakeNameFilter(kEnvironment);

}  // namespace

const DeepConstant* FindAutomaticConstant(const char* name, uint32_t length) {
    return FindName(kAutomatic, kAutomaticFilter, name, length);
}

const DeepConstant* FindEnvironmentConstant(const char* name, uint32_t length) {
    return FindName(kEnvironment, kEnvironmentFilter, name, length);
}

bool DeepConstantReference(const char* text, uint32_t length) {
    // A NUL ends the text as its length does; names are read up to 65 bytes, past any constant's.
    if (length > 0 && text[0] == '{') {
        if (length < 5 || !PrefixIsLower(text + 1, "env:")) return false;
        uint32_t n = 0;
        while (n <= 64 && 5 + n < length && text[5 + n] != '\0' && text[5 + n] != '}') n++;
        return 5 + n < length && text[5 + n] == '}' && FindEnvironmentConstant(text + 5, n) != nullptr;
    }
    const bool env = length >= 4 && PrefixIsLower(text, "env:");
    const char* name = env ? text + 4 : text;
    const uint32_t available = env ? length - 4 : length;
    uint32_t n = 0;
    while (n <= 64 && n < available && IsNameByte(name[n])) n++;
    if (env) return FindEnvironmentConstant(name, n) != nullptr;
    // $true and $false start no expression worth evaluating, and stand in many statements.
    const DeepConstant* c = FindAutomaticConstant(name, n);
    return c != nullptr && c->kind != DEEP_CONST_BOOL;
}
