#include "tools/excerpt.h"

#include <cstdio>

namespace amsiscan {
namespace {

// Appends the escaped form of one byte.
void AppendEscaped(unsigned char c, bool quoted, std::string* out) {
    switch (c) {
        case '\\': *out += "\\\\"; return;
        case '\n': *out += "\\n"; return;
        case '\r': *out += "\\r"; return;
        case '\t': *out += "\\t"; return;
        case '"':
            if (quoted) {
                *out += "\\\"";
                return;
            }
            break;
        default: break;
    }
    if (c >= 0x20 && c <= 0x7E) {
        out->push_back(static_cast<char>(c));
        return;
    }
    static const char kHex[] = "0123456789ABCDEF";
    *out += "\\x";
    out->push_back(kHex[c >> 4]);
    out->push_back(kHex[c & 15]);
}

}  // namespace

std::string Escaped(std::string_view bytes, bool quoted) {
    std::string out;
    out.reserve(bytes.size());
    for (unsigned char c : bytes) AppendEscaped(c, quoted, &out);
    return out;
}

Excerpt MatchExcerpt(std::string_view bytes, uint64_t matchLength, size_t maxBytes) {
    Excerpt e{{}, bytes.size() < matchLength};
    std::string one;
    for (unsigned char c : bytes) {
        one.clear();
        AppendEscaped(c, false, &one);
        if (e.text.size() + one.size() > maxBytes) {
            e.cut = true;
            break;
        }
        e.text += one;
    }
    return e;
}

}  // namespace amsiscan
