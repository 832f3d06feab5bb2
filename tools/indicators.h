// Indicators found in a script's texts: URLs, IPv4 addresses, domain names and Windows file paths.
//
// The rules, for text an attacker wrote:
// - URL: "http://", "https://" or "ftp://" (any case) not preceded by a letter or digit, a host
//   character after it, then everything up to a blank, a control character, a quote, a backtick,
//   one of < > { } | ^ or a backslash; trailing . , ; : ! ? and unbalanced ) ] are not part of it.
// - IPv4: four dot-separated decimal octets 0-255 without leading zeros, not part of a longer
//   dotted run of digits (so "1.2.3.4.5" and "10.0.19041.1" are none).
// - Domain: a dotted run of at least two labels (letters, digits, inner hyphens; 1-63 bytes each,
//   253 in all) whose last label is a top-level domain from a fixed list, written in lower or
//   upper case. Not a domain, because the text alone says it is a name in code:
//   - a run that starts after "$", "." (a member of something), "_", "[", "::", a variable's
//     scope ("$env:x.info", "${script:x}"), a single "/" or a single backslash (a file in a path;
//     "\\host" is a host), or that is followed by "(", "]" or "::" (a type or a call);
//   - a run next to a backtick (a word with an escape in it: "io.fi`le");
//   - a run whose first label is "system" (the .NET namespace) or "this" (a member of the
//     object at hand in embedded C# or JavaScript);
//   - a run whose last label is capitalised like a .NET name ("Net", "Info");
//   - a run with two or more labels of digits only (a version: "1.2.3.dev").
//   So system.net.webclient, Net.WebClient, [System.Net]::X, [System.IO.File]::ReadAllText,
//   [System.Text.Encoding]::UTF8, $x.Invoke and IO.Compression.DeflateStream are none; the
//   list leaves out ".name", ".int" and ".id", which code uses for members far more often.
// - Path: a drive path "X:\..." (X a letter not preceded by a letter or digit), a UNC path
//   "\\server\share..." not preceded by a backslash, or a path rooted at an environment
//   variable ("%APPDATA%\...", "$env:APPDATA\..."). It ends at a blank, a control character,
//   a quote or one of < > | ? * ; inside a quoted string ('C:\Program Files\x' or "...") it runs
//   to the closing quote, blanks included. Trailing . , ; : ) and blanks are not part of it.
//
// Every rule looks a bounded distance back and scans forward from where the last match of its
// kind ended, so finding costs time linear in the text's length.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace amsiscan {

enum class IndicatorKind : uint8_t { kUrl, kIpv4, kDomain, kPath };

// "url", "ipv4", "domain", "path".
const char* IndicatorKindName(IndicatorKind kind);

// One occurrence in one text: a byte range.
struct IndicatorHit {
    IndicatorKind kind;
    size_t offset;
    size_t length;
};

// Every occurrence in `text` (bytes; UTF-8 or any ASCII-compatible encoding), sorted by offset,
// then by kind. A domain or an address inside a URL is found as well as the URL.
std::vector<IndicatorHit> FindIndicators(std::string_view text);

// Where an indicator is seen in one view (a text of the input: "content", "normalized", "deep").
struct IndicatorPlace {
    std::string view;
    size_t offset;    // of its first occurrence in that view
    size_t count;     // occurrences in that view
};

// One distinct indicator of an input.
struct Indicator {
    IndicatorKind kind;
    std::string value;                  // as it first appears
    std::vector<IndicatorPlace> places; // the views it appears in, in the order they were added
};

// Distinct indicators over the views of one input. Two occurrences are the same indicator when
// their kind matches and their text matches ignoring ASCII case (for a URL only its scheme and
// host are compared without case; the path keeps it).
class IndicatorSet {
public:
    // At most `maxDistinct` distinct indicators are kept; later new ones only count as dropped.
    explicit IndicatorSet(size_t maxDistinct = 1000) : maxDistinct_(maxDistinct) {}

    void Add(std::string_view view, std::string_view text);

    // In order of first appearance: by view as added, then by offset.
    const std::vector<Indicator>& Items() const { return items_; }
    size_t Dropped() const { return dropped_; }

private:
    size_t maxDistinct_;
    size_t dropped_ = 0;
    std::vector<Indicator> items_;
    std::unordered_map<std::string, size_t> index_;   // dedupe key -> position in items_
};

}  // namespace amsiscan
