/*
 * Turns a NAME=VALUE text into a typed external variable. ParseDefine cuts the text, checks the
 * name, then tries the value as a boolean, an integer, a float and finally a string, so each type
 * gets only what the earlier ones turned down. The checkers above it look at characters alone; the
 * number conversions follow them and add the range checks. Nothing here keeps state between calls.
 */
#include "tools/rule_options.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace amsiscan {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsIdentifier(const std::string& s) {
    constexpr size_t kMaxIdentifier = 128;   // the rule compiler's limit
    if (s.empty() || s.size() > kMaxIdentifier || IsDigit(s[0])) return false;
    for (char c : s)
        if (!(IsDigit(c) || c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
    return true;
}

// Digits, with an optional leading '-'.
bool IsInteger(const std::string& s) {
    size_t i = !s.empty() && s[0] == '-' ? 1 : 0;
    // True for an empty value and for a lone "-", which therefore end up as strings.
    if (i == s.size()) return false;
    for (; i < s.size(); ++i)
        if (!IsDigit(s[i])) return false;
    return true;
}

// Digits with exactly one '.', not first (after an optional '-').
bool IsFloat(const std::string& s) {
    size_t i = !s.empty() && s[0] == '-' ? 1 : 0;
    if (i == s.size() || s[i] == '.') return false;
    bool dot = false;
    for (; i < s.size(); ++i) {
        if (s[i] == '.') {
            // A second dot rules out a number, so 1.2.3 becomes a string instead of being cut to
            // 1.2 by strtod.
            if (dot) return false;
            dot = true;
        } else if (!IsDigit(s[i])) {
            return false;
        }
    }
    return dot;
}

std::string BuiltinList() {
    std::string list;
    for (const char* name : kBuiltinExternals) list += (list.empty() ? "" : ", ") + std::string(name);
    return list;
}

}  // namespace

const char* ExternalTypeName(ExternalType type) {
    switch (type) {
        case ExternalType::Boolean: return "boolean";
        case ExternalType::Integer: return "integer";
        case ExternalType::Float: return "float";
        case ExternalType::String: return "string";
    }
    return "?";
}

bool IsBuiltinExternal(const std::string& name) {
    for (const char* builtin : kBuiltinExternals)
        if (name == builtin) return true;
    return false;
}

bool ParseDefine(const std::string& text, External* out, std::string* error) {
    // The first '=' splits and later ones belong to the value: a=b=c gives the name a and the
    // string b=c.
    size_t eq = text.find('=');
    if (eq == std::string::npos) {
        *error = "-d takes NAME=VALUE, not '" + text + "'";
        return false;
    }
    // Filled locally and moved to *out only at the end, so a refused text leaves *out as it was.
    External e;
    e.name = text.substr(0, eq);
    std::string value = text.substr(eq + 1);
    if (!IsIdentifier(e.name)) {
        *error = "-d " + text + ": '" + e.name +
                 "' is not a rule identifier (letters, digits and _, not starting with a digit, at most 128)";
        return false;
    }
    if (IsBuiltinExternal(e.name)) {
        *error = "-d " + text + ": '" + e.name + "' is set by amsiscan for each scanned text (built-ins: " +
                 BuiltinList() + ")";
        return false;
    }
    if (value == "true" || value == "false") {
        e.type = ExternalType::Boolean;
        e.boolean = value == "true";
    } else if (IsInteger(value)) {
        e.type = ExternalType::Integer;
        // strtoll sets errno on overflow but does not clear it on success, so a stale ERANGE would
        // refuse a good number. 9223372036854775807 still passes; one more gives ERANGE.
        errno = 0;
        char* end = nullptr;
        long long n = std::strtoll(value.c_str(), &end, 10);
        if (errno == ERANGE || *end != '\0') {
            *error = "-d " + text + ": the integer does not fit in 64 bits";
            return false;
        }
        e.integer = static_cast<int64_t>(n);
    } else if (IsFloat(value)) {
        e.type = ExternalType::Float;
        e.real = std::strtod(value.c_str(), nullptr);
        // strtod returns infinity on overflow; the word inf never gets here, as IsFloat takes only
        // digits and a dot.
        if (std::isinf(e.real)) {
            *error = "-d " + text + ": the number is too large for a float";
            return false;
        }
    } else {
        e.type = ExternalType::String;
        e.text = value;
    }
    *out = std::move(e);
    return true;
}

}  // namespace amsiscan
