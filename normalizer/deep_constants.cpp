// The table of well-known automatic and environment variables: two sorted arrays searched by
// halving, the name compared case-insensitively in place (no host call, no allocation).
#include "normalizer/deep_constants.h"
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

// A-Z lowered, as unsigned for the table's ordering.
inline unsigned char LowerByte(char c) { return static_cast<unsigned char>(LowerAscii(c)); }

// name[0..length) lowered against a lower-case NUL-terminated entry: <0, 0 or >0.
int Compare(const char* name, uint32_t length, const char* entry) {
    for (uint32_t i = 0; i < length; i++) {
        const unsigned char a = LowerByte(name[i]);
        const unsigned char b = static_cast<unsigned char>(entry[i]);
        if (b == 0) return 1;
        if (a != b) return a < b ? -1 : 1;
    }
    return entry[length] == 0 ? 0 : -1;
}

// For each first letter, a bit for each name length of the table's names (below 64): most
// variable names are refused by one test before any comparison.
struct NameFilter {
    uint64_t lengths[26];
};

constexpr uint32_t NameLength(const char* name) {
    uint32_t n = 0;
    while (name[n] != '\0') n++;
    return n;
}

template <uint32_t N>
constexpr NameFilter MakeFilter(const DeepConstant (&table)[N]) {
    NameFilter f{};
    for (const DeepConstant& c : table) {
        const uint32_t n = NameLength(c.name);
        if (c.name[0] >= 'a' && c.name[0] <= 'z' && n < 64) f.lengths[c.name[0] - 'a'] |= uint64_t{1} << n;
    }
    return f;
}

constexpr NameFilter kAutomaticFilter = MakeFilter(kAutomatic);
constexpr NameFilter kEnvironmentFilter = MakeFilter(kEnvironment);

template <uint32_t N>
const DeepConstant* Find(const DeepConstant (&table)[N], const NameFilter& filter, const char* name, uint32_t length) {
    if (length == 0 || length >= 64) return nullptr;
    const unsigned char first = LowerByte(name[0]);
    if (first < 'a' || first > 'z' || (filter.lengths[first - 'a'] & (uint64_t{1} << length)) == 0) return nullptr;
    uint32_t low = 0, high = N;
    while (low < high) {
        const uint32_t mid = low + (high - low) / 2;
        const int c = Compare(name, length, table[mid].name);
        if (c == 0) return &table[mid];
        if (c < 0) high = mid;
        else low = mid + 1;
    }
    return nullptr;
}

}  // namespace

const DeepConstant* FindAutomaticConstant(const char* name, uint32_t length) {
    return Find(kAutomatic, kAutomaticFilter, name, length);
}

const DeepConstant* FindEnvironmentConstant(const char* name, uint32_t length) {
    return Find(kEnvironment, kEnvironmentFilter, name, length);
}

bool DeepConstantReference(const char* text) {
    if (text[0] == '{') {
        if (!PrefixIsLower(text + 1, "env:")) return false;
        uint32_t n = 0;
        while (n <= 64 && text[5 + n] != '\0' && text[5 + n] != '}') n++;
        return text[5 + n] == '}' && FindEnvironmentConstant(text + 5, n) != nullptr;
    }
    const bool env = PrefixIsLower(text, "env:");
    const char* name = env ? text + 4 : text;
    uint32_t n = 0;
    while (n <= 64 && IsNameByte(name[n])) n++;
    if (env) return FindEnvironmentConstant(name, n) != nullptr;
    // $true and $false start no expression worth evaluating, and stand in many statements.
    const DeepConstant* c = FindAutomaticConstant(name, n);
    return c != nullptr && c->kind != DEEP_CONST_BOOL;
}
