#include "tools/glob.h"

#include <algorithm>

namespace amsiscan {
namespace {

// Where the set that opens at pattern[at] ("[") closes, or npos.
size_t SetEnd(std::string_view pattern, size_t at) {
    size_t i = at + 1;
    if (i < pattern.size() && (pattern[i] == '!' || pattern[i] == '^')) ++i;
    if (i < pattern.size() && pattern[i] == ']') ++i;   // "]" first is in the set
    for (; i < pattern.size(); ++i) {
        if (pattern[i] == '\\' && i + 1 < pattern.size()) ++i;
        else if (pattern[i] == ']') return i;
    }
    return std::string_view::npos;
}

bool InSet(std::string_view set, unsigned char c) {   // set: between "[" and "]"
    size_t i = 0;
    const bool negated = !set.empty() && (set[0] == '!' || set[0] == '^');
    if (negated) ++i;
    bool found = false;
    while (i < set.size()) {
        if (set[i] == '\\' && i + 1 < set.size()) ++i;
        const unsigned char low = static_cast<unsigned char>(set[i++]);
        unsigned char high = low;
        if (i + 1 < set.size() && set[i] == '-') {   // a range; "-" last is itself
            size_t h = i + 1;
            if (set[h] == '\\' && h + 1 < set.size()) ++h;
            high = static_cast<unsigned char>(set[h]);
            i = h + 1;
        }
        if (low <= c && c <= high) found = true;
    }
    return found != negated;
}

// The length of the UTF-8 sequence at the start of `rest`; 1 for a byte that starts no whole
// sequence.
size_t CharLength(std::string_view rest) {
    unsigned char lead = static_cast<unsigned char>(rest[0]);
    size_t n = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (n > rest.size()) return 1;
    for (size_t i = 1; i < n; ++i)
        if ((static_cast<unsigned char>(rest[i]) & 0xC0) != 0x80) return 1;
    return n;
}

// One part of a glob against one part of a path: "*" backtracks to its last place only, so the
// cost is at most the product of the two lengths.
bool MatchPart(std::string_view pattern, std::string_view name) {
    size_t p = 0, n = 0;
    size_t starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starP = ++p;
            starN = n;
            continue;
        }
        if (p < pattern.size()) {
            size_t step = 1, next = p + 1;
            bool ok = false;
            if (pattern[p] == '?') {
                ok = true;
                step = CharLength(name.substr(n));
            } else if (pattern[p] == '[') {
                size_t end = SetEnd(pattern, p);   // Parse made sure there is one
                ok = InSet(pattern.substr(p + 1, end - p - 1), static_cast<unsigned char>(name[n]));
                next = end + 1;
            } else {
                size_t at = p;
                if (pattern[at] == '\\' && at + 1 < pattern.size()) next = ++at + 1;
                ok = pattern[at] == name[n];
            }
            if (ok) {
                p = next;
                n += step;
                continue;
            }
        }
        if (starP == std::string_view::npos) return false;
        p = starP;
        n = ++starN;
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

std::vector<std::string_view> Split(std::string_view path) {
    std::vector<std::string_view> parts;
    size_t at = 0;
    while (at <= path.size()) {
        size_t end = path.find('/', at);
        if (end == std::string_view::npos) end = path.size();
        if (end > at) parts.push_back(path.substr(at, end - at));
        at = end + 1;
    }
    return parts;
}

}  // namespace

bool Glob::Parse(const std::string& text, Glob* glob, std::string* error) {
    Glob g;
    g.text_ = text;
    std::string part;
    auto finish = [&] {
        if (!part.empty()) g.parts_.push_back(std::move(part));
        part.clear();
    };
    bool slash = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '/') {
            slash = true;
            finish();
        } else if (c == '\\') {
            if (i + 1 == text.size()) {
                *error = "'" + text + "' ends in \\";
                return false;
            }
            part += text.substr(i, 2);
            ++i;
        } else if (c == '[') {
            size_t end = SetEnd(text, i);
            if (end == std::string::npos) {
                *error = "unterminated [ in '" + text + "'";
                return false;
            }
            part += text.substr(i, end + 1 - i);
            i = end;
        } else {
            part.push_back(c);
        }
    }
    finish();
    if (g.parts_.empty()) {
        *error = "'" + text + "' matches nothing (an empty glob)";
        return false;
    }
    g.foldersOnly_ = text.back() == '/';
    // Only a glob with "/" between parts, or in front, is matched on the whole path.
    g.nameOnly_ = !slash || (g.parts_.size() == 1 && text.front() != '/');
    *glob = std::move(g);
    return true;
}

bool Glob::Matches(std::string_view path, bool folder) const {
    if (foldersOnly_ && !folder) return false;
    std::vector<std::string_view> names = Split(path);
    if (names.empty()) return false;
    if (nameOnly_) return MatchPart(parts_[0], names.back());
    // reach[n]: the first parts of the glob seen so far match the first n parts of the path.
    const size_t count = names.size();
    std::vector<char> reach(count + 1, 0), next(count + 1, 0);
    reach[0] = 1;
    for (const std::string& part : parts_) {
        std::fill(next.begin(), next.end(), 0);
        if (part == "**") {   // any number of parts, none included
            for (size_t n = 0, seen = 0; n <= count; ++n) next[n] = static_cast<char>(seen |= reach[n]);
        } else {
            for (size_t n = 0; n < count; ++n)
                if (reach[n] && MatchPart(part, names[n])) next[n + 1] = 1;
        }
        reach.swap(next);
    }
    return reach[count] != 0;
}

}  // namespace amsiscan
