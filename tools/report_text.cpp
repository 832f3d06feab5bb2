/*
 * Prepares script text for an HTML report and works out which parts of it to point at. Bytes or
 * UTF-16 become valid UTF-8, with U+FFFD for whatever cannot be decoded, and a per-byte table
 * turns byte ranges of the input into UTF-16 positions in the shown text. The deep, normalized
 * text is split into lines, whose indentation gives the nested layers. Its other lines are
 * searched for in a blank-free, partly lowercased copy of the source, and an origin table leads
 * each hit back to source bytes. The functions share no state.
 */
#include "tools/report_text.h"

#include <algorithm>

namespace amsiscan::report {
namespace {

// The length of the valid UTF-8 sequence at `i` and its code point; 0 when the byte there does
// not start one.
size_t Utf8Sequence(std::string_view s, size_t i, uint32_t* cp) {
    uint8_t b = static_cast<uint8_t>(s[i]);
    if (b < 0x80) {
        *cp = b;
        return 1;
    }
    size_t need;
    uint32_t value, min;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms, and bytes above
    // 0xF4 because they would pass 0x10FFFF. `min` is the smallest value that really needs this
    // length.
    if (b >= 0xC2 && b <= 0xDF) { need = 1; value = b & 0x1F; min = 0x80; }
    else if (b >= 0xE0 && b <= 0xEF) { need = 2; value = b & 0x0F; min = 0x800; }
    else if (b >= 0xF0 && b <= 0xF4) { need = 3; value = b & 0x07; min = 0x10000; }
    else return 0;
    // All `need` continuation bytes must lie inside `s`, so the loop below cannot read past its
    // end.
    if (s.size() - i <= need) return 0;
    for (size_t k = 1; k <= need; ++k) {
        uint8_t c = static_cast<uint8_t>(s[i + k]);
        if ((c & 0xC0) != 0x80) return 0;
        value = (value << 6) | (c & 0x3F);
    }
    // Well-formed bits can still be invalid: E0 80 AF decodes to 0x2F, which is below 0x800 and so
    // overlong. Surrogates are refused too.
    if (value < min || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    *cp = value;
    return need + 1;
}

// Expects a code point up to 0x10FFFF that is no surrogate; both callers replace anything else
// with U+FFFD first. For example 0xE9 is written as C3 A9.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// The views point into `text`, which must outlive them. A final line feed adds no empty last line,
// and empty text gives no lines.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

size_t Indentation(std::string_view line) {
    size_t n = 0;
    while (n < line.size() && line[n] == ' ') ++n;
    return n;
}

// ---- the raw-line form of the script -----------------------------------------------------------
constexpr bool StartsLineComment(char before) {
    // A '#' counts as a comment only after one of these characters, so the one in `a#b` stays part
    // of its word.
    return before == ' ' || before == '\t' || before == '\r' || before == '\n' || before == ';' || before == '{' ||
           before == '}' || before == '(' || before == ')' || before == '|' || before == ',' || before == '=';
}

// The script written the way the deep normalizer writes a raw line, then without any blank (the
// normalizer's tokens put blanks of their own into raw lines, before "(" for one, so lines are
// compared without them). For every byte kept: where it stands in the script, and whether a
// blank or the start of the script stood before it.
struct RawForm {
    std::string text;
    std::vector<size_t> origin;
    std::vector<bool> afterBlank;
};

RawForm RawLineForm(std::string_view source) {
    RawForm form;
    form.text.reserve(source.size());
    form.origin.reserve(source.size());
    form.afterBlank.reserve(source.size());
    char quote = 0;       // the quote the text is inside, or 0
    size_t parens = 0;    // depth outside quotes
    bool blank = true;
    auto put = [&](char c, size_t at) {
        if (c == '\r' || c == '\n' || c == '\t' || c == ' ') {
            blank = true;
            return;
        }
        // Letters are lowercased only outside both quotes and parentheses; elsewhere their case is
        // kept and must match exactly.
        if (quote == 0 && parens == 0 && c >= 'A' && c <= 'Z') c = static_cast<char>(c | 0x20);
        form.text.push_back(c);
        form.origin.push_back(at);
        form.afterBlank.push_back(blank);
        blank = false;
    };
    for (size_t i = 0; i < source.size(); ++i) {
        char c = source[i];
        if (quote == 0) {
            if (c == '<' && i + 1 < source.size() && source[i + 1] == '#') {
                size_t end = source.find("#>", i + 2);
                // Stops on the '>' so that the loop's increment steps past it. An unclosed block
                // comment swallows the rest of the script.
                i = end == std::string_view::npos ? source.size() : end + 1;
                continue;
            }
            if (c == '#' && (i == 0 || StartsLineComment(source[i - 1]))) {
                size_t end = source.find('\n', i);
                if (end == std::string_view::npos) break;
                i = end - 1;   // the line feed is written as a blank
                continue;
            }
            if (c == '\'' || c == '"') quote = c;
            else if (c == '(') ++parens;
            else if (c == ')' && parens > 0) --parens;
            put(c, i);
            continue;
        }
        put(c, i);
        // Inside double quotes a backtick escapes the next character, so an escaped quote must not
        // end the string.
        if (quote == '"' && c == '`' && i + 1 < source.size()) {
            ++i;
            put(source[i], i);
        } else if (c == quote) {
            if (i + 1 < source.size() && source[i + 1] == quote) {
                ++i;   // a doubled quote stays inside
                put(source[i], i);
            } else {
                quote = 0;
            }
        }
    }
    return form;
}

bool IsLayerOpening(std::string_view content, std::string* label) {
    static const char* const kLabels[] = {"iex", "powershell -encodedcommand", "out-file"};
    for (const char* l : kLabels) {
        std::string_view name(l);
        // The whole line must be the label plus " {", with nothing after it; `label` is written
        // only on a match.
        if (content.size() == name.size() + 2 && content.substr(0, name.size()) == name &&
            content.substr(name.size()) == " {") {
            *label = l;
            return true;
        }
    }
    return false;
}

}  // namespace

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        uint32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            // Joins a surrogate pair: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        AppendUtf8(out, c);
    }
    return out;
}

// `units_` holds, for each input byte shown, the UTF-16 position where its character starts, plus
// one closing entry for the end. For "aé", three bytes, it is 0, 1, 1, 2.
ShownText::ShownText(std::string_view bytes, size_t maxBytes) : total_(bytes.size()) {
    size_t limit = std::min(bytes.size(), maxBytes);
    utf8_.reserve(limit);
    units_.reserve(limit + 1);
    uint32_t units = 0;
    size_t i = 0;
    while (i < limit) {
        uint32_t cp = 0xFFFD;
        // Decodes from the full input, not the bounded part, so a character crossing the bound is
        // recognized as cut instead of being replaced as invalid.
        size_t n = Utf8Sequence(bytes, i, &cp);
        if (n == 0) {
            n = 1;
            cp = 0xFFFD;
        }
        if (i + n > limit) break;   // a character cut by the bound is left out whole
        AppendUtf8(utf8_, cp);
        for (size_t k = 0; k < n; ++k) units_.push_back(units);
        // Characters from 0x10000 up take two UTF-16 units, a surrogate pair.
        units += cp >= 0x10000 ? 2 : 1;
        i += n;
    }
    shown_ = i;
    units_.push_back(units);
}

// An offset at or past the shown part returns false and leaves the outputs untouched. A start
// inside a character falls back to that character's beginning, since its bytes share one position.
bool ShownText::Range(uint64_t offset, uint64_t length, size_t* begin, size_t* end) const {
    if (offset >= shown_) return false;
    // Comparing with the remaining size first keeps `offset + length` from overflowing; a range
    // running past the shown part is clipped.
    size_t e = length > shown_ - offset ? shown_ : static_cast<size_t>(offset + length);
    // An end inside a character takes the whole character.
    while (e < shown_ && e > offset && units_[e] == units_[e - 1]) ++e;
    *begin = units_[offset];
    *end = units_[e];
    return true;
}

std::vector<Layer> FindLayers(std::string_view deep, size_t maxLayers) {
    std::vector<Layer> layers;
    struct Open {
        // An index stays valid when `layers` grows and moves its elements, as a pointer would not.
        size_t index;    // into layers
        size_t indent;
    };
    std::vector<Open> open;
    std::vector<std::string_view> lines = Lines(deep);
    for (size_t n = 0; n < lines.size(); ++n) {
        std::string_view line = lines[n];
        size_t indent = Indentation(line);
        std::string_view content = line.substr(indent);
        // A block ends at its closing line; one left unclosed ends where a line stands outside it.
        while (!open.empty() && !content.empty()) {
            if (indent == open.back().indent && content == "}") break;
            // Content of a block stands at least four blanks deeper than its opening line. With
            // blocks open at 0 and 4, a "}" at 0 first ends the inner one on the line before, then
            // closes the outer one here.
            if (indent >= open.back().indent + 4) break;
            layers[open.back().index].closeLine = n - 1;
            open.pop_back();
        }
        if (!open.empty() && indent == open.back().indent && content == "}") {
            layers[open.back().index].closeLine = n;
            layers[open.back().index].closed = true;
            open.pop_back();
            continue;
        }
        std::string label;
        if (layers.size() < maxLayers && IsLayerOpening(content, &label)) {
            // The depth counts from 1. Until an end is found, the layer is taken to run to the
            // last line, unclosed. Once `maxLayers` is reached new openings are ignored, but open
            // blocks are still ended.
            layers.push_back(Layer{label, open.size() + 1, n, lines.size() - 1, false});
            open.push_back(Open{layers.size() - 1, indent});
        }
    }
    return layers;
}

std::vector<RawLineCandidate> FindRawLineCandidates(std::string_view deep, std::string_view source,
                                                    size_t maxCandidates, size_t searchBudget) {
    std::vector<RawLineCandidate> found;
    RawForm form = RawLineForm(source);
    std::string_view text = form.text;
    auto separates = [&](size_t at, bool before) {   // a statement may begin (end) at `at`
        if (before ? at == 0 : at == text.size()) return true;
        char c = before ? text[at - 1] : text[at];
        // `afterBlank` tells of blanks that the text itself no longer holds, so a match starting
        // or ending in the middle of a word is refused.
        return form.afterBlank[at] || c == ';' || c == '}' || (before && c == '{');
    };
    std::vector<std::string_view> lines = Lines(deep);
    std::string content;
    // Moves only past an accepted match, so candidates come in source order without overlapping; a
    // line that is not found leaves it where it was.
    size_t cursor = 0;
    for (size_t n = 0; n < lines.size() && found.size() < maxCandidates; ++n) {
        std::string_view line = lines[n].substr(Indentation(lines[n]));
        std::string label;
        if (line.empty() || line == "{" || line == "}" || line == "{ " || line == "} " || IsLayerOpening(line, &label))
            continue;
        content.clear();
        for (char c : line)
            if (c != ' ') content.push_back(c);
        for (size_t at = cursor;;) {
            // Each search is charged the whole remaining text, its worst case. When the budget
            // cannot cover that, the candidates found so far are returned.
            if (text.size() - at > searchBudget) return found;
            searchBudget -= text.size() - at;
            at = text.find(content, at);
            if (at == std::string_view::npos) break;
            size_t end = at + content.size();
            if (separates(at, true) && separates(end, false)) {
                // The range runs from the first to the last matched byte in the source, including
                // blanks and comments dropped between them. Source `IEX  $a` becomes `iex$a` with
                // origins 0, 1, 2, 5, 6, so the deep line `iex $a` gives offset 0 and length 7.
                size_t from = form.origin[at], to = form.origin[end - 1] + 1;
                found.push_back(RawLineCandidate{n, from, to - from});
                cursor = end;
                break;
            }
            // The text matched but not at statement borders, so the search goes on one byte
            // further.
            ++at;
        }
    }
    return found;
}

}  // namespace amsiscan::report
