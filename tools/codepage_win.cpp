// Code pages through the system's converter (MultiByteToWideChar): Windows has no iconv.
#include <windows.h>

#include <algorithm>
#include <cstdlib>

#include "tools/encoding.h"

namespace amsiscan {

namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// A number made only of digits, or 0.
UINT Number(const std::string& digits) {
    if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos) return 0;
    return static_cast<UINT>(std::strtoul(digits.c_str(), nullptr, 10));
}

// The code page a name stands for: a number, cpNNN, windows-NNN, ibmNNN, iso-8859-N and a few
// common names; 0 when the name is none of them or the system does not have that code page.
UINT CodePageOf(const std::string& given) {
    const std::string name = Lower(given);
    struct Named {
        const char* name;
        UINT page;
    };
    static const Named kNames[] = {
        {"latin1", 28591}, {"us-ascii", 20127}, {"ascii", 20127},  {"shift_jis", 932}, {"sjis", 932},
        {"gbk", 936},      {"gb2312", 936},     {"big5", 950},     {"euc-kr", 51949},  {"euc-jp", 20932},
        {"koi8-r", 20866}, {"koi8-u", 21866},   {"gb18030", 54936},
    };
    UINT page = 0;
    for (const Named& n : kNames)
        if (name == n.name) page = n.page;
    for (const char* prefix : {"cp", "windows-", "ibm"})
        if (page == 0 && name.rfind(prefix, 0) == 0) page = Number(name.substr(std::char_traits<char>::length(prefix)));
    if (page == 0 && name.rfind("iso-8859-", 0) == 0) {
        UINT part = Number(name.substr(9));
        if (part >= 1 && part <= 16) page = 28590 + part;
    }
    if (page == 0) page = Number(name);
    return page != 0 && IsValidCodePage(page) ? page : 0;
}

}  // namespace

bool CodePageKnown(const std::string& name) { return CodePageOf(name) != 0; }

const char* CodePageNames() {
    return "utf-8, utf-16le, utf-16be, utf-16, or a Windows code page: a number or cpNNN, windows-NNN, ibmNNN, "
           "iso-8859-N, latin1, shift_jis, gbk, big5, euc-kr, euc-jp, koi8-r, koi8-u, gb18030";
}

bool DecodeCodePage(std::string_view bytes, const std::string& name, std::u16string* text, uint64_t*,
                    std::string* error) {
    const UINT page = CodePageOf(name);
    text->clear();
    if (page == 0) {
        *error = "unknown code page";
        return false;
    }
    // The system takes at most INT_MAX bytes in one call. Bytes the code page does not define
    // become its default character, uncounted.
    if (bytes.size() > static_cast<size_t>(INT_MAX)) {
        *error = "too large for the system's converter";
        return false;
    }
    if (bytes.empty()) return true;
    const int length = static_cast<int>(bytes.size());
    int units = MultiByteToWideChar(page, 0, bytes.data(), length, nullptr, 0);
    if (units <= 0) {
        *error = "the system's converter refused it";
        return false;
    }
    text->resize(static_cast<size_t>(units));
    MultiByteToWideChar(page, 0, bytes.data(), length, reinterpret_cast<wchar_t*>(text->data()), units);
    return true;
}

}  // namespace amsiscan
