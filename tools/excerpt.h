// Bytes of an input shown on a terminal: what a matched string, a meta value or an indicator
// says, written as printable ASCII so that no byte an attacker chose reaches the terminal as a
// control (an escape sequence, a carriage return over the line, a bidirectional override).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace amsiscan {

// Printable ASCII (0x20-0x7E) as it is, except "\" written "\\" and, when `quoted`, '"' written
// "\""; \n, \r and \t as such; every other byte "\xNN" (upper-case hex), so that the text reads
// back to the same bytes.
std::string Escaped(std::string_view bytes, bool quoted = false);

// A matched string's excerpt: its first bytes escaped, at most `maxBytes` of escaped text (an
// escape is never cut in two). `matchLength` is the length of the whole match, of which `bytes`
// holds the first ones; `cut` tells that the excerpt does not show all of it.
struct Excerpt {
    std::string text;
    bool cut;
};
Excerpt MatchExcerpt(std::string_view bytes, uint64_t matchLength, size_t maxBytes = 80);

}  // namespace amsiscan
