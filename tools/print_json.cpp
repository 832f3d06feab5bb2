/*
 * Turns one input's outcome, or a run's counts, into one line of JSON by appending to a string
 * stream piece by piece. JsonLine takes states and names from the functions of outcome.h, writes
 * an unreadable input as a short record and the others in full, and hands matches and indicators
 * to WriteMatch and WriteIndicators. Text that comes from inputs or rules passes through Quoted,
 * which escapes it, while fixed names, hashes and base64 go out as they are between quotes. No
 * state is kept between calls, and neither kind of line ends in a line break, so the caller adds
 * it.
 */
#include "tools/print_json.h"

#include <cstdio>
#include <map>
#include <sstream>
#include <vector>

#include "tools/excerpt.h"
#include "tools/utf8.h"

namespace amsiscan {
namespace {

std::string Quoted(const std::string& s) {
    std::string out = "\"";
    for (size_t i = 0; i < s.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The continue in these cases belongs to the for loop, so an escaped byte skips the range
        // tests below; only the default case reaches them.
        switch (c) {
            case '"': out += "\\\""; continue;
            case '\\': out += "\\\\"; continue;
            case '\n': out += "\\n"; continue;
            case '\r': out += "\\r"; continue;
            case '\t': out += "\\t"; continue;
            default: break;
        }
        if (c < 0x20) {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\u%04x", c);
            out += esc;
        } else if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (size_t n = Utf8SequenceAt(s, i); n == 0) {   // one U+FFFD per byte, as the report shows it
            out += "\\ufffd";
        } else {
            out.append(s, i, n);
            // The loop's own ++i takes the last step: a three-byte sequence at 5 moves i to 7 here
            // and to 8 there.
            i += n - 1;
        }
    }
    return out + "\"";
}

// The value comes back already in JSON form, quoted or bare, so WriteMeta can join values of
// different types without looking at them again.
std::string MetaValue(const RuleMeta& m) {
    switch (m.type) {
        case RuleMeta::Type::kString: return JsonString(m.text);
        case RuleMeta::Type::kBoolean: return m.number ? "true" : "false";
        case RuleMeta::Type::kInteger: break;
    }
    return std::to_string(m.number);
}

// Groups the values by name before writing, because many JSON readers keep just one value of a
// repeated key. With author "a", ref "x" and ref "y" the result is {"author":"a","ref":["x","y"]}.
// The separate order list keeps names as the rule gives them, where the map alone would sort them.
void WriteMeta(std::ostringstream& j, const std::vector<RuleMeta>& meta) {
    std::vector<std::string> order;
    std::map<std::string, std::vector<std::string>> values;
    for (const RuleMeta& m : meta) {
        std::vector<std::string>& of = values[m.name];
        // Each pass adds a value right after this test, so the list is empty only the first time a
        // name is seen and the name enters order once.
        if (of.empty()) order.push_back(m.name);
        of.push_back(MetaValue(m));
    }
    j << "{";
    for (size_t i = 0; i < order.size(); ++i) {
        const std::vector<std::string>& of = values[order[i]];
        j << (i ? "," : "") << JsonString(order[i]) << ":";
        if (of.size() == 1) {
            j << of[0];
            continue;
        }
        j << "[";
        for (size_t k = 0; k < of.size(); ++k) j << (k ? "," : "") << of[k];
        j << "]";
    }
    j << "}";
}

// Everything after the rule name depends on the bits in views: "file" is the lowest set view, kept
// beside the full list.
void WriteMatch(std::ostringstream& j, const InputMatch& m) {
    j << "{\"rule\":" << JsonString(m.match.rule) << ",\"tags\":[";
    for (size_t t = 0; t < m.match.tags.size(); ++t) j << (t ? "," : "") << JsonString(m.match.tags[t]);
    j << "],\"file\":\"" << kViewNames[m.FirstView()] << "\",\"namespace\":" << JsonString(m.match.ns) << ",\"views\":[";
    bool first = true;
    for (int v = 0; v < kViewCount; ++v) {
        // Bit v stands for view v, so views of 12 (binary 1100) writes "normalized","deep".
        if ((m.views & (1u << v)) == 0) continue;
        j << (first ? "" : ",") << "\"" << kViewNames[v] << "\"";
        first = false;
    }
    j << "],\"meta\":";
    WriteMeta(j, m.match.meta);
    j << ",\"strings\":[";
    for (size_t s = 0; s < m.strings.size(); ++s) {
        const StringMatch& hit = m.strings[s].string;
        Excerpt excerpt = MatchExcerpt(hit.excerpt, hit.length);
        j << (s ? "," : "") << "{\"identifier\":" << JsonString(hit.identifier) << ",\"view\":\""
          << kViewNames[m.strings[s].view] << "\",\"offset\":" << hit.offset << ",\"length\":" << hit.length
          << ",\"excerpt\":" << JsonString(excerpt.text) << ",\"excerpt_cut\":" << (excerpt.cut ? "true" : "false") << "}";
    }
    j << "],\"strings_omitted\":" << m.stringsOmitted << "}";
}

// Starts with a comma, so it must follow a member already written. Both forms of record call it,
// which gives them the same three keys.
void WriteIndicators(std::ostringstream& j, const Outcome& out) {
    j << ",\"indicators_from\":";
    // kViewCount is one past the end of kViewNames, so it has to be caught before the lookup.
    if (out.indicatorsFrom == kViewCount)
        j << "null";
    else
        j << "\"" << kViewNames[out.indicatorsFrom] << "\"";
    j << ",\"indicators\":[";
    for (size_t i = 0; i < out.indicators.size(); ++i) {
        const Indicator& ind = out.indicators[i];
        // Only the first place is written, so an indicator must have at least one.
        j << (i ? "," : "") << "{\"kind\":\"" << IndicatorKindName(ind.kind) << "\",\"value\":" << JsonString(ind.value)
          << ",\"offset\":" << ind.places.front().offset << ",\"count\":" << ind.places.front().count << "}";
    }
    j << "],\"indicators_omitted\":" << out.indicatorsOmitted;
}

// A length above 1 means something already follows the brace, which is when a comma is due. An
// empty map gives {}, and names come out in the map's sorted order.
std::string Counts(const std::map<std::string, size_t>& counts) {
    std::string out = "{";
    for (const auto& [name, n] : counts) out += (out.size() > 1 ? "," : "") + JsonString(name) + ":" + std::to_string(n);
    return out + "}";
}

}  // namespace

std::string JsonString(const std::string& s) { return Quoted(s); }

// Hashes and lengths are copied from the outcome, not worked out here, so they must be filled in
// before the call.
std::string JsonLine(const Outcome& out) {
    std::ostringstream j;
    InputState state = StateOf(out);
    j << "{\"path\":" << JsonString(ShownPath(out));
    // Quoted replaces invalid bytes for good, so the exact path is kept here; RunReport decodes it
    // to find the file again.
    if (!IsUtf8(ShownPath(out))) j << ",\"path_base64\":\"" << Base64(ShownPath(out)) << "\"";
    j << ",\"bytes\":" << out.bytes << ",\"status\":\""
      << StateName(state, true) << "\",\"problems\":[";
    for (size_t p = 0; p < out.problems.size(); ++p)
        j << (p ? "," : "") << "{\"kind\":\"" << ProblemName(out.problems[p].kind)
          << "\",\"detail\":" << JsonString(out.problems[p].detail) << "}";
    j << "]";
    // The short record still has the keys for views, matches, scan_error and indicators, so a
    // reader can take those from any record.
    if (state == InputState::kUnreadable) {
        j << ",\"error\":" << JsonString(StateText(out, true)) << ",\"views\":[],\"matches\":[],\"scan_error\":false";
        WriteIndicators(j, out);
        j << "}";
        return j.str();
    }
    j << ",\"binary\":" << (out.binary ? "true" : "false");
    if (out.encoding.empty())
        j << ",\"encoding\":null,\"encoding_by\":null";
    else
        j << ",\"encoding\":" << JsonString(out.encoding) << ",\"encoding_by\":\"" << out.encodingBy << "\"";
    j << ",\"invalid_sequences\":" << out.invalidSequences << ",\"open\":";
    // The open code is written only once a request was made; before that null tells "never tried"
    // from a result.
    if (out.requested)
        j << "\"" << ResultName(out.request.openCode) << "\"";
    else
        j << "null";
    NormalizedState normalized = NormalizedStateOf(out);
    j << ",\"normalized\":{\"status\":\"" << NormalizedStateName(normalized) << "\"";
    if (normalized == NormalizedState::kRefused) {
        Refusal why = RefusalOf(out);
        j << ",\"reason\":\"" << why.name << "\",\"code\":\"" << ResultName(out.request.normalizerCode)
          << "\",\"code_value\":" << out.request.normalizerCode;
    }
    DeepState deep = DeepStateOf(out);
    j << "},\"deep\":{\"status\":\"" << DeepStateName(deep) << "\",\"limits\":[";
    // Element 7 holds the flags of what limited the deep text. Without statistics the list stays
    // empty.
    if (out.request.deepStatsPresent) {
        std::vector<std::string> limits = DeepLimitNames(out.request.deepStats[7]);
        for (size_t l = 0; l < limits.size(); ++l) j << (l ? "," : "") << JsonString(limits[l]);
    }
    j << "]},\"stats\":";
    if (out.opened) {
        j << "{";
        // The cast writes each value as a signed 32-bit number, so one with all its bits set reads
        // -1.
        for (int i = 0; i < 9; ++i)
            j << (i ? "," : "") << "\"" << kStatNames[i] << "\":" << static_cast<int32_t>(out.request.stats[i]);
        j << "}";
    } else {
        j << "null";
    }
    // Tests the flag and not the length, so an empty text is recorded with length 0 and its hash,
    // and null is kept for no text at all.
    if (out.request.normalized)
        j << ",\"normalized_length\":" << out.normalizedLength << ",\"normalized_sha256\":\"" << out.normalizedSha256
          << "\"";
    else
        j << ",\"normalized_length\":null,\"normalized_sha256\":null";
    if (out.request.deep)
        j << ",\"deep_length\":" << out.deepLength << ",\"deep_sha256\":\"" << out.deepSha256 << "\"";
    else
        j << ",\"deep_length\":null,\"deep_sha256\":null";
    if (out.request.deepStatsPresent) {
        j << ",\"deep_stats\":{";
        for (int i = 0; i < 8; ++i) j << (i ? "," : "") << "\"" << kDeepStatNames[i] << "\":" << out.request.deepStats[i];
        j << "}";
    } else {
        j << ",\"deep_stats\":null";
    }
    j << ",\"views\":[";
    bool first = true;
    for (int v = 0; v < kViewCount; ++v) {
        // Only views matched in full are named, so an empty match list speaks for no others.
        if ((out.scannedViews & (1u << v)) == 0) continue;
        j << (first ? "" : ",") << "\"" << kViewNames[v] << "\"";
        first = false;
    }
    j << "],\"matches\":[";
    for (size_t m = 0; m < out.matches.size(); ++m) {
        if (m) j << ",";
        WriteMatch(j, out.matches[m]);
    }
    j << "],\"scan_error\":" << (out.scanFailed ? "true" : "false");
    WriteIndicators(j, out);
    j << "}";
    return j.str();
}

// The total of refusals is the sum over the reasons: 3 of one and 2 of another give "refused":5.
// The indexes into states follow InputState (0 complete, 1 incomplete, 2 unreadable), so
// reordering that enum would swap these counts.
std::string SummaryJson(const Summary& s, double seconds, size_t unreported) {
    size_t refused = 0;
    for (const auto& entry : s.refused) refused += entry.second;
    char elapsed[32];
    std::snprintf(elapsed, sizeof elapsed, "%.3f", seconds);
    std::ostringstream j;
    j << "{\"summary\":{\"inputs\":" << s.inputs << ",\"scanned\":" << s.states[0] << ",\"not_fully_scanned\":" << s.states[1]
      << ",\"not_fully_scanned_by\":" << Counts(s.incomplete) << ",\"unreadable\":" << s.states[2]
      << ",\"unreadable_by\":" << Counts(s.unread) << ",\"binary\":" << s.binary << ",\"bytes\":" << s.bytes
      << ",\"normalized\":" << s.normalized << ",\"refused\":" << refused << ",\"refused_by\":" << Counts(s.refused)
      << ",\"deep\":" << s.deep << ",\"partly_evaluated\":" << s.partly << ",\"raw_lines\":" << s.rawLines
      << ",\"evaluated\":" << s.evaluated << ",\"decoded_payloads\":" << s.payloads << ",\"matched\":" << s.matched
      << ",\"unreported\":" << unreported << ",\"elapsed_seconds\":" << elapsed << "}}";
    return j.str();
}

}  // namespace amsiscan
