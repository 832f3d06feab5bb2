/*
 * Scans a text for URLs, IPv4 addresses, domain names and Windows paths, and merges the hits of
 * several texts into a list of distinct values. Three independent scanners append byte ranges to
 * one vector, which FindIndicators sorts by offset and kind. Each scanner looks for a candidate,
 * checks the bytes around it, finds its end and trims what does not belong. IndicatorSet::Add then
 * turns each range into a case-folded key and either creates an item or extends the places of a
 * known one. The scanners share no state, so a host inside a URL is reported by both.
 */
#include "tools/indicators.h"

#include <algorithm>
#include <array>

namespace amsiscan {
namespace {

// Top-level domains taken as such: the generic ones, the country codes that scripts and
// infrastructure commonly use, and the names reserved for examples and tests. Country codes that
// are also common file extensions (.sh, .py, .pl, .md, .rs, .ps, .so, .ms, .zip, .mov), and
// ".id", ".name" and ".int" (members and SQL columns everywhere: $user.name, t.name, x.int) are
// left out on purpose.
constexpr std::array<std::string_view, 116> kTopLevelDomains = {
    "ae",     "ai",      "app",   "ar",    "arpa",   "asia",  "at",    "au",     "be",    "bg",
    "biz",    "br",      "by",    "ca",    "cc",     "cf",    "ch",    "cl",     "click", "cloud",
    "club",   "cn",      "co",    "com",   "cz",     "de",    "dev",   "dk",     "edu",   "ee",
    "eg",     "es",      "eu",    "example", "fi",   "fr",    "fun",   "ga",     "gg",    "gov",
    "gq",     "gr",      "hk",    "host",  "hu",     "icu",   "ie",    "il",     "in",    "info",
    "invalid", "io",    "ir",    "is",     "it",    "jp",    "ke",     "kr",    "kz",
    "la",     "life",    "link",  "live",  "local",  "lt",    "ltd",   "lv",     "ly",    "me",
    "mil",    "ml",      "mobi",  "mx",    "my",     "net",   "news",   "ng",    "nl",
    "no",     "nz",      "onion", "online", "org",   "pe",    "ph",    "press",  "pro",   "pt",
    "pw",     "ro",      "ru",    "sa",    "se",     "sg",    "shop",  "site",   "sk",    "space",
    "st",     "store",   "su",    "tech",  "test",   "th",    "tk",    "to",     "top",   "tr",
    "tv",     "tw",      "ua",    "uk",    "us",     "vip",   "website", "ws",
};
static_assert(std::is_sorted(kTopLevelDomains.begin(), kTopLevelDomains.end()), "looked up by binary search");

// Setting bit 0x20 maps A-Z onto a-z, and no other byte lands in that range: '@' becomes '`', '['
// becomes '{', and bytes from 0x80 up stay above 'z'.
constexpr bool IsAsciiAlpha(unsigned char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }
constexpr bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
constexpr bool IsAlnum(unsigned char c) { return IsAsciiAlpha(c) || IsDigit(c); }
// The range check matters because setting 0x20 blindly would also change bytes such as '[' and
// '_', making different texts compare equal.
constexpr unsigned char Lower(unsigned char c) { return c >= 'A' && c <= 'Z' ? c | 0x20 : c; }

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(static_cast<unsigned char>(a[i])) != Lower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

bool IsTopLevelDomain(std::string_view label) {
    // Bounds the write into `lowered` and matches the table, whose entries are two to seven
    // characters long. A longer entry would need this limit and the buffer raised with it.
    if (label.size() < 2 || label.size() > 7) return false;
    char lowered[8];
    for (size_t i = 0; i < label.size(); ++i) lowered[i] = static_cast<char>(Lower(static_cast<unsigned char>(label[i])));
    return std::binary_search(kTopLevelDomains.begin(), kTopLevelDomains.end(), std::string_view(lowered, label.size()));
}

// "Net", "Name": an upper-case letter followed only by lower-case ones, the way .NET writes names.
bool IsCapitalised(std::string_view label) {
    // "Com" is capitalised, but "COM" and "com" are not, so a host written wholly in one case
    // still passes IsDomain.
    if (label.size() < 2 || !(label[0] >= 'A' && label[0] <= 'Z')) return false;
    for (size_t i = 1; i < label.size(); ++i)
        if (!(label[i] >= 'a' && label[i] <= 'z')) return false;
    return true;
}

// ---- URLs ---------------------------------------------------------------------------------------
constexpr bool EndsUrl(unsigned char c) {
    return c <= 0x20 || c == 0x7F || c == '\'' || c == '"' || c == '`' || c == '<' || c == '>' || c == '{' ||
           c == '}' || c == '|' || c == '^' || c == '\\';
}

// Drops trailing punctuation and brackets that close nothing opened inside the range. The
// bracket counts are taken once and kept as bytes are dropped.
size_t TrimUrlEnd(std::string_view text, size_t begin, size_t end, size_t minEnd) {
    std::string_view body = text.substr(begin, end - begin);
    long parens = std::count(body.begin(), body.end(), '(') - std::count(body.begin(), body.end(), ')');
    long brackets = std::count(body.begin(), body.end(), '[') - std::count(body.begin(), body.end(), ']');
    // `minEnd` keeps the first host byte whatever it is, so a hit is never empty and the caller's
    // scan moves forward.
    while (end > minEnd) {
        char last = text[end - 1];
        if (last == '.' || last == ',' || last == ';' || last == ':' || last == '!' || last == '?') {
            --end;
        } else if (last == ')' && parens < 0) {
            ++parens;
            --end;
        } else if (last == ']' && brackets < 0) {
            ++brackets;
            --end;
        } else {
            break;
        }
    }
    return end;
}

void FindUrls(std::string_view text, std::vector<IndicatorHit>* hits) {
    size_t from = 0;
    for (size_t colon = text.find("://"); colon != std::string_view::npos; colon = text.find("://", colon + 1)) {
        if (colon < from) continue;
        size_t begin = colon;
        while (begin > 0 && colon - begin < 6 && IsAsciiAlpha(static_cast<unsigned char>(text[begin - 1]))) --begin;
        // The step back takes at most six letters, one more than "https" has. A seventh letter or
        // a digit in front is caught here, while "xhttps" fits in six and fails the scheme
        // comparison below.
        if (begin > 0 && IsAlnum(static_cast<unsigned char>(text[begin - 1]))) continue;
        std::string_view scheme = text.substr(begin, colon - begin);
        if (!EqualsNoCase(scheme, "http") && !EqualsNoCase(scheme, "https") && !EqualsNoCase(scheme, "ftp")) continue;
        size_t hostStart = colon + 3;
        if (hostStart >= text.size()) continue;
        unsigned char first = static_cast<unsigned char>(text[hostStart]);
        if (!IsAlnum(first) && first != '[') continue;
        size_t end = hostStart;
        while (end < text.size() && !EndsUrl(static_cast<unsigned char>(text[end]))) ++end;
        end = TrimUrlEnd(text, begin, end, hostStart + 1);
        hits->push_back(IndicatorHit{IndicatorKind::kUrl, begin, end - begin});
        from = end;
    }
}

// ---- IPv4 addresses and domain names ---------------------------------------------------------------
constexpr bool IsRunByte(unsigned char c) { return IsAlnum(c) || c == '.' || c == '-'; }

// Reads one octet per round and succeeds only when the run ends right after the fourth. An empty
// run or an empty part fails on `digits == 0`.
bool IsIpv4(std::string_view run) {
    int parts = 0;
    size_t i = 0;
    while (true) {
        size_t start = i;
        unsigned value = 0;
        // Reading stops after four digits, enough to see that an octet is too long while `value`
        // stays at most 9999 and cannot overflow.
        while (i < run.size() && IsDigit(static_cast<unsigned char>(run[i])) && i - start < 4)
            value = value * 10 + static_cast<unsigned>(run[i++] - '0');
        size_t digits = i - start;
        if (digits == 0 || digits > 3 || value > 255 || (digits > 1 && run[start] == '0')) return false;
        ++parts;
        if (i == run.size()) return parts == 4;
        // A dot after the fourth part means a longer dotted number, so "1.2.3.4.5" is refused here
        // instead of being cut to its first four parts.
        if (run[i] != '.' || parts == 4) return false;
        ++i;
    }
}

// Returns true for an empty label; IsDomain rejects empty labels before asking.
bool IsAllDigits(std::string_view label) {
    return std::all_of(label.begin(), label.end(), [](char c) { return IsDigit(static_cast<unsigned char>(c)); });
}

bool IsDomain(std::string_view run) {
    if (run.size() > 253) return false;
    size_t labels = 0, start = 0, numeric = 0;
    std::string_view first, last;
    // `<=` gives a run that ends in a dot one last, empty label, which is then refused. After the
    // real last label `start` is size + 1 and the loop ends.
    while (start <= run.size()) {
        size_t dot = run.find('.', start);
        if (dot == std::string_view::npos) dot = run.size();
        std::string_view label = run.substr(start, dot - start);
        // The empty test must come first, since front() and back() need at least one character.
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
        if (labels == 0) first = label;
        if (IsAllDigits(label)) ++numeric;
        last = label;
        ++labels;
        start = dot + 1;
    }
    // One numeric label is allowed, so "4.example.com" passes, while "1.2.example.com" has two and
    // is refused.
    if (labels < 2 || !IsTopLevelDomain(last) || IsCapitalised(last) || numeric >= 2) return false;
    return !EqualsNoCase(first, "system") && !EqualsNoCase(first, "this");
}

// "$env:", "$script:", "${env:": the colon before `begin` ends a variable's scope or drive.
bool AfterVariableScope(std::string_view text, size_t begin) {
    if (begin == 0 || text[begin - 1] != ':') return false;
    // Walks back over at most 16 letters, which keeps the cost per run constant. For "$env:x.info"
    // `k` stops at the 'e' and the byte before it is '$'. A longer word leaves a letter there and
    // gives false.
    size_t k = begin - 1;
    while (k > 0 && begin - k <= 16 && IsAsciiAlpha(static_cast<unsigned char>(text[k - 1]))) --k;
    if (k == begin - 1 || k == 0) return false;
    return text[k - 1] == '$' || (text[k - 1] == '{' && k >= 2 && text[k - 2] == '$');
}

void FindAddressesAndDomains(std::string_view text, std::vector<IndicatorHit>* hits) {
    size_t i = 0;
    while (i < text.size()) {
        if (!IsRunByte(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        size_t begin = i, end = i;
        while (end < text.size() && IsRunByte(static_cast<unsigned char>(text[end]))) ++end;
        // Moves past the whole run before any of the checks below can `continue`, so each run is
        // examined once and the loop cannot stall.
        i = end;
        // A run after "." is a member of something; after a byte of a multi-byte character or an
        // underscore it belongs to a longer name.
        unsigned char before = begin > 0 ? static_cast<unsigned char>(text[begin - 1]) : ' ';
        unsigned char after = end < text.size() ? static_cast<unsigned char>(text[end]) : ' ';
        if (text[begin] == '.' || before >= 0x80 || before == '_' || after >= 0x80 || after == '_') continue;
        while (begin < end && text[begin] == '-') ++begin;
        while (end > begin && (text[end - 1] == '.' || text[end - 1] == '-')) --end;
        std::string_view run = text.substr(begin, end - begin);
        if (run.find('.') == std::string_view::npos) continue;
        if (IsIpv4(run)) {
            hits->push_back(IndicatorHit{IndicatorKind::kIpv4, begin, run.size()});
            continue;
        }
        // Not a variable's member, a type, a static member or a call; not a file in a path.
        before = begin > 0 ? static_cast<unsigned char>(text[begin - 1]) : ' ';
        // Read again because trimming dots and hyphens may have moved either edge: in
        // "example.com.(" the byte after the run is now '.', not '('.
        after = end < text.size() ? static_cast<unsigned char>(text[end]) : ' ';
        if (before == '$' || before == '[' || after == '(' || after == ']') continue;
        if (before == '`' || after == '`' || AfterVariableScope(text, begin)) continue;   // an escaped word, $env:x.y
        if (before == '\\' && !(begin >= 2 && text[begin - 2] == '\\')) continue;   // "\\server" is a host
        if (before == ':' && begin >= 2 && text[begin - 2] == ':') continue;
        if (after == ':' && end + 1 < text.size() && text[end + 1] == ':') continue;
        if (before == '/' && !(begin >= 2 && text[begin - 2] == '/')) continue;
        if (IsDomain(run)) hits->push_back(IndicatorHit{IndicatorKind::kDomain, begin, run.size()});
    }
}

// ---- Windows paths ----------------------------------------------------------------------------------
// Where a path starting at `start` ends: at `quote` when it stands inside a quoted string,
// otherwise at the first byte that ends a bare path.
size_t PathEnd(std::string_view text, size_t start, char quote) {
    // `start` lies just past the root, so the root's own bytes are not tested against the
    // terminators.
    size_t end = start;
    while (end < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[end]);
        if (c < 0x20 || c == 0x7F || c == '<' || c == '>' || c == '|' || c == '?' || c == '*') break;
        // Inside quotes only the same quote ends the path, so blanks, commas, semicolons and the
        // other quote are part of it. If the quote is never closed, the checks above still stop at
        // a line break or another control character.
        if (quote != 0 ? c == static_cast<unsigned char>(quote)
                       : (c == ' ' || c == '\'' || c == '"' || c == ';' || c == ',' || c == '`'))
            break;
        ++end;
    }
    return end;
}

// Works like TrimUrlEnd with a path's own set of trailing bytes. The count includes the root, so
// the balanced pair in "%ProgramFiles(x86)%\" does not hide an extra ')' at the end.
size_t TrimPathEnd(std::string_view text, size_t begin, size_t end, size_t minEnd) {
    std::string_view body = text.substr(begin, end - begin);
    long parens = std::count(body.begin(), body.end(), '(') - std::count(body.begin(), body.end(), ')');
    while (end > minEnd) {
        char last = text[end - 1];
        if (last == '.' || last == ',' || last == ';' || last == ':' || last == ' ') {
            --end;
        } else if (last == ')' && parens < 0) {
            ++parens;
            --end;
        } else {
            break;
        }
    }
    return end;
}

// The length of the root a path may start with at `i` (a drive, a UNC server and share, an
// environment variable and its backslash), 0 when none starts there.
size_t PathRoot(std::string_view text, size_t i) {
    // Reads past the end yield 0, which matches none of the bytes tested below, so the look-ahead
    // needs no separate length checks.
    auto at = [&](size_t k) -> unsigned char { return k < text.size() ? static_cast<unsigned char>(text[k]) : 0; };
    unsigned char before = i > 0 ? at(i - 1) : ' ';
    unsigned char c = at(i);
    if (IsAsciiAlpha(c) && at(i + 1) == ':' && at(i + 2) == '\\') {
        // Without this, the last letter of a longer word before ":\", such as the 'v' in "env:\",
        // would be taken for a drive.
        if (IsAlnum(before) || before == '_' || before >= 0x80) return 0;
        return 3;
    }
    if (c == '\\' && at(i + 1) == '\\') {
        // Keeps the second backslash of a longer series from starting a root. With three in a row
        // the first fails too, because the server name would be empty.
        if (before == '\\') return 0;
        size_t k = i + 2;
        while (IsAlnum(at(k)) || at(k) == '.' || at(k) == '-' || at(k) == '_' || at(k) == '$') ++k;
        if (k == i + 2 || at(k) != '\\') return 0;
        // The root ends after the server's backslash and the share counts as path text: "\\srv\"
        // has a root of 6 bytes and is reported only if something follows.
        return k + 1 - i;
    }
    if (c == '%') {
        // Rejects a '%' that closes a variable, since it follows a name character. For
        // "%APPDATA%\" the opening '%' gives a root of 10 bytes.
        if (IsAlnum(before) || before == '%') return 0;
        size_t k = i + 1;
        while (k - i <= 64 && (IsAlnum(at(k)) || at(k) == '_' || at(k) == '(' || at(k) == ')')) ++k;
        if (k == i + 1 || at(k) != '%' || at(k + 1) != '\\') return 0;
        return k + 2 - i;
    }
    if (c == '$' && EqualsNoCase(text.substr(i, 5), "$env:")) {
        size_t k = i + 5;
        while (k - i <= 70 && (IsAlnum(at(k)) || at(k) == '_')) ++k;
        if (k == i + 5 || at(k) != '\\') return 0;
        return k + 1 - i;
    }
    return 0;
}

void FindPaths(std::string_view text, std::vector<IndicatorHit>* hits) {
    size_t i = 0;
    while (i < text.size()) {
        size_t root = PathRoot(text, i);
        if (root == 0) {
            ++i;
            continue;
        }
        char before = i > 0 ? text[i - 1] : ' ';
        // Only a quote directly before the root counts. A path that starts further inside a quoted
        // string is treated as bare and ends at a blank.
        char quote = before == '\'' || before == '"' ? before : 0;
        size_t end = TrimPathEnd(text, i, PathEnd(text, i + root, quote), i + root);
        if (end == i + root) {   // a root with nothing after it
            ++i;
            continue;
        }
        hits->push_back(IndicatorHit{IndicatorKind::kPath, i, end - i});
        // Resuming at the trimmed end keeps hits from overlapping, so a drive or variable named
        // within a reported path gives no second hit.
        i = end;
    }
}

std::string DedupeKey(IndicatorKind kind, std::string_view value) {
    // The leading digit keeps equal texts of different kinds apart in the one index.
    std::string key(1, static_cast<char>('0' + static_cast<int>(kind)));
    size_t folded = value.size();
    if (kind == IndicatorKind::kUrl) {
        size_t host = value.find("://");
        folded = host == std::string_view::npos ? value.size() : value.find_first_of("/?#", host + 3);
        if (folded == std::string_view::npos) folded = value.size();
    }
    for (size_t i = 0; i < value.size(); ++i)
        key.push_back(i < folded ? static_cast<char>(Lower(static_cast<unsigned char>(value[i]))) : value[i]);
    return key;
}

}  // namespace

const char* IndicatorKindName(IndicatorKind kind) {
    switch (kind) {
        case IndicatorKind::kUrl: return "url";
        case IndicatorKind::kIpv4: return "ipv4";
        case IndicatorKind::kDomain: return "domain";
        case IndicatorKind::kPath: return "path";
    }
    // Reached only by a value outside the enumerators, for instance one cast from an integer.
    return "?";
}

std::vector<IndicatorHit> FindIndicators(std::string_view text) {
    std::vector<IndicatorHit> hits;
    FindUrls(text, &hits);
    FindAddressesAndDomains(text, &hits);
    FindPaths(text, &hits);
    // The scanners ran one after another, so the hits are grouped by kind until here. IndicatorSet
    // relies on the offset order to store the first occurrence's spelling and position.
    std::sort(hits.begin(), hits.end(), [](const IndicatorHit& a, const IndicatorHit& b) {
        return a.offset != b.offset ? a.offset < b.offset : a.kind < b.kind;
    });
    return hits;
}

// Stores copies of the value and the view name, so neither argument has to outlive the call.
void IndicatorSet::Add(std::string_view view, std::string_view text) {
    for (const IndicatorHit& hit : FindIndicators(text)) {
        std::string_view value = text.substr(hit.offset, hit.length);
        std::string key = DedupeKey(hit.kind, value);
        auto found = index_.find(key);
        if (found == index_.end()) {
            if (items_.size() >= maxDistinct_) {
                // Counts occurrences, not distinct values: a new indicator seen three times after
                // the limit adds 3. Indicators already held keep gaining counts and places.
                ++dropped_;
                continue;
            }
            // The index entry must be made before the push_back, while items_.size() is still the
            // position the new item will get.
            index_.emplace(std::move(key), items_.size());
            items_.push_back(Indicator{hit.kind, std::string(value), {IndicatorPlace{std::string(view), hit.offset, 1}}});
            continue;
        }
        std::vector<IndicatorPlace>& places = items_[found->second].places;
        // `places` has had an entry since the item was created, so back() is valid. Only the
        // latest view is compared, so a view's count stays in one entry as long as its texts are
        // added without another view in between.
        if (places.back().view == view)
            ++places.back().count;
        else
            places.push_back(IndicatorPlace{std::string(view), hit.offset, 1});
    }
}

}  // namespace amsiscan
