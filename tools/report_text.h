// What the report reads out of an input's texts: how a text is shown (valid UTF-8, cut at a
// bound, byte offsets turned into the page's character positions), the decoded layers of a deep
// text, and the deep lines that may be raw lines (statements the deep normalizer could not read).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace amsiscan::report {

// A text as the page shows it. Offsets into the original bytes become positions in UTF-16 code
// units (what a script in the page indexes strings by). Invalid UTF-8 bytes show as U+FFFD, one
// per byte. Only the first `maxBytes` bytes are kept (cut at a character boundary).
class ShownText {
public:
    ShownText(std::string_view bytes, size_t maxBytes);

    const std::string& Utf8() const { return utf8_; }   // what is shown, valid UTF-8
    size_t TotalBytes() const { return total_; }
    size_t ShownBytes() const { return shown_; }
    size_t Units() const { return units_.empty() ? 0 : units_.back(); }
    bool Truncated() const { return shown_ < total_; }
    // The position of the character holding byte `offset` (<= ShownBytes()).
    size_t UnitAt(size_t offset) const { return units_[offset]; }
    // A byte range as a range of positions: false when it starts past what is shown; a range that
    // runs past it is cut.
    bool Range(uint64_t offset, uint64_t length, size_t* begin, size_t* end) const;

private:
    std::string utf8_;
    size_t total_ = 0;
    size_t shown_ = 0;
    std::vector<uint32_t> units_;   // per shown byte, and one past the end
};

// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD (still one code unit, so positions hold).
std::string Utf16ToUtf8(std::u16string_view text);

// A decoded block of a deep text: a line "iex {", "powershell -encodedcommand {" or "out-file {"
// at some indentation, its payload's lines indented four blanks more, and the closing "}" at the
// opening's indentation.
struct Layer {
    std::string label;    // "iex", "powershell -encodedcommand", "out-file"
    size_t depth;         // 1 for a block at the top, 2 for one inside it, ...
    size_t openLine;      // 0-based line of the opening
    size_t closeLine;     // line of the closing "}", or the last line inside when there is none
    bool closed;          // false: the text ended, or a line stood outside, before the "}"
};

// The layers of a deep text in order of their openings; at most `maxLayers`.
std::vector<Layer> FindLayers(std::string_view deep, size_t maxLayers);

// A deep line that reproduces a stretch of the script the way a raw line writes it: ASCII letters
// lowered outside quotes and parentheses, comments dropped, and blanks (CR, LF, tab and the
// blanks the normalizer's tokens add or collapse) not compared. Whether it is one is told by
// reading that stretch alone.
struct RawLineCandidate {
    size_t line;            // 0-based line of the deep text
    size_t sourceOffset;    // the stretch of the script (UTF-8 bytes)
    size_t sourceLength;
};

// Candidates in order. Lines are looked for in the script in order, each from where the last
// one found ended; the search stops after `searchBudget` bytes compared in all.
std::vector<RawLineCandidate> FindRawLineCandidates(std::string_view deep, std::string_view source,
                                                    size_t maxCandidates, size_t searchBudget);

}  // namespace amsiscan::report
