/*
 * Turns each input's JSON record and texts into page data, then writes that data into one HTML
 * page. Add does the work per input: it cuts the texts to fit the page's cap, converts match,
 * layer, raw-line and indicator places to positions in what is shown, and appends a table row to
 * index_ and an escaped detail to details_. WritePage only assembles: it embeds the index, the
 * details and the style and script. The views built in Add are the shared base: an input whose
 * texts are absent or left out still gets its row and matches, but no places, layers or
 * indicators.
 */
#include "tools/report_html.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

#include "tools/indicators.h"
#include "tools/report_page.h"
#include "tools/report_text.h"

namespace amsiscan::report {
namespace {

using nlohmann::json;

// These names are keys in the page's data and must equal the names given to the views in Add and
// those the page's script looks up.
constexpr const char* kViews[] = {"content", "normalized", "deep"};

// Below this a text is not worth showing; a text's share of what is left of the page's cap.
constexpr size_t kLeastView = 4 * 1024;
// With the default limits the share exceeds perView (64 KiB) until less than 16 MiB is left: at 4
// MiB left it is 16 KiB, and from 1 MiB down the floor of 4 KiB holds.
constexpr size_t kShareOfRest = 256;

// The digest in the base64 form that a Content-Security-Policy hash source takes; WritePage puts
// it after "sha256-".
std::string Base64Sha256(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr);
    // Base64 writes 4 characters for every 3 bytes begun, and EVP_EncodeBlock adds a terminating
    // NUL, hence the + 1. The 32 bytes of a SHA-256 give 44 characters; the buffer is sized for
    // the largest digest the library has.
    unsigned char out[4 * ((EVP_MAX_MD_SIZE + 2) / 3) + 1];
    int n = EVP_EncodeBlock(out, digest, static_cast<int>(length));
    // The count n leaves out the terminating NUL, so the string holds the base64 characters alone.
    return std::string(reinterpret_cast<char*>(out), static_cast<size_t>(n));
}

// A field of the record when it has the type asked for.
std::string StringField(const json& record, const char* name) {
    // A missing field and one of another type both give an empty string, so callers can read
    // records of differing shapes without an exception.
    auto it = record.find(name);
    return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The status an analyst sorts by: the input's state when it was not fully scanned, otherwise
// what the strict normalizer made of it ("normalized", "refused, deep-normalized", ...), with
// "partly evaluated" and "binary" added where they apply. Records of older runs, whose status
// was already the normalizer's, keep it.
std::string DisplayStatus(const json& record) {
    // A status other than "scanned" skips the normalizer's part below and can only gain ",
    // binary". A scanned record with no normalized object, or one without a status, stays
    // "scanned".
    std::string status = StringField(record, "status");
    auto normalized = record.find("normalized");
    if (status == "scanned" && normalized != record.end() && normalized->is_object()) {
        const std::string strict = StringField(*normalized, "status");
        auto deepView = record.find("deep");
        const std::string deep =
            deepView != record.end() && deepView->is_object() ? StringField(*deepView, "status") : std::string();
        // A partly evaluated deep text still counts as a deep text, so a refusal by the strict
        // normalizer is then shown as "refused, deep-normalized".
        const bool deepText = deep == "ok" || deep == "partly evaluated";
        if (strict == "ok") status = "normalized";
        else if (strict == "refused") status = deepText ? "refused, deep-normalized" : "refused";
        else if (!strict.empty()) status = strict;
        // This is added whatever the strict result was: strict "refused" with deep "partly
        // evaluated" reads "refused, deep-normalized, partly evaluated". The page groups its
        // status table by this whole string, so each combination is a row of its own.
        if (deep == "partly evaluated") status += ", partly evaluated";
    }
    auto binary = record.find("binary");
    // The type is checked before get<bool>, which throws on a value that is not a boolean.
    if (binary != record.end() && binary->is_boolean() && binary->get<bool>()) status += ", binary";
    return status;
}

// The strict normalizer's result code: a field of its own in older records, of the normalized
// view's object in newer ones.
std::string CodeField(const json& record) {
    // The record's own field wins; the normalized object is looked at only when that field is
    // absent, empty or not a string.
    std::string code = StringField(record, "code");
    auto normalized = record.find("normalized");
    if (code.empty() && normalized != record.end() && normalized->is_object()) code = StringField(*normalized, "code");
    return code;
}

// A count or an offset: a whole number that is not negative; 0 otherwise.
uint64_t NumberField(const json& record, const char* name) {
    auto it = record.find(name);
    if (it == record.end() || !it->is_number_integer()) return 0;
    // The JSON library keeps signed and unsigned integers apart. A signed value is raised to at
    // least 0 before the cast, since -1 would otherwise turn into a huge count or offset.
    // Fractions such as 2.0 are not integers here and give 0 above.
    return it->is_number_unsigned() ? it->get<uint64_t>() : static_cast<uint64_t>(std::max<int64_t>(0, it->get<int64_t>()));
}

// Line starts of a text, to tell the line of an offset.
class LineIndex {
public:
    // Finds every newline once, so that each later lookup is a binary search and not a new pass
    // over the text. Only offsets are kept, not the text itself.
    explicit LineIndex(std::string_view text) {
        starts_.push_back(0);
        for (size_t i = text.find('\n'); i != std::string_view::npos; i = text.find('\n', i + 1)) starts_.push_back(i + 1);
    }
    size_t LineOf(size_t offset) const {
        return static_cast<size_t>(std::upper_bound(starts_.begin(), starts_.end(), offset) - starts_.begin()) - 1;
    }

private:
    // Ascending, and the first entry is 0, so LineOf finds at least one start at or before the
    // offset and its subtraction cannot go below zero.
    std::vector<size_t> starts_;
};

// One view of an input: its original bytes and how they are shown.
struct View {
    const char* name;
    // The whole text, not only the part shown: indicators and raw-line candidates are looked for
    // in all of it.
    std::string bytes;            // UTF-8 for content; the text's own bytes otherwise
    // Must stay declared after bytes: members are initialized in declaration order, and this one
    // is built from the bytes member.
    ShownText shown;
    bool contentUnits;            // string offsets are UTF-16LE bytes (the content file)
    // The initializer for shown reads the member bytes and not the parameter b, which has been
    // moved from by then.
    View(const char* n, std::string b, size_t max, bool content)
        : name(n), bytes(std::move(b)), shown(bytes, max), contentUnits(content) {}
};

// A byte range of a view's scanned bytes as positions in what is shown.
bool PlaceHit(const View& view, uint64_t offset, uint64_t length, size_t* begin, size_t* end) {
    // A text whose offsets count its own bytes is left to ShownText. The arithmetic below is for
    // the content view alone, where two bytes make one UTF-16 unit and units are already the
    // positions the page uses.
    if (!view.contentUnits) return view.shown.Range(offset, length, begin, end);
    // Widens the byte range to every unit it touches. Offset 3 with length 4 covers bytes 3 to 6:
    // first is 1 and last is 1 + (4 + 1 + 1) / 2 = 4, so units 1, 2 and 3. The (offset & 1)
    // accounts for a start in the middle of a unit, the + 1 rounds an odd end up.
    uint64_t first = offset / 2, last = offset / 2 + (length + (offset & 1) + 1) / 2;
    // A hit that starts past the shown part has no place and leaves begin and end unset; one that
    // starts inside and runs over the end is cut at the end.
    if (first >= view.shown.Units()) return false;
    *begin = static_cast<size_t>(first);
    *end = static_cast<size_t>(std::min<uint64_t>(last, view.shown.Units()));
    return true;
}

}  // namespace

std::string ScriptSafeJson(const json& value) {
    // Without the replace handler dump throws on invalid UTF-8, which an input's text or path may
    // contain; with it the bad bytes become U+FFFD. Other non-ASCII characters stay as raw UTF-8,
    // which is why the loop looks for U+2028 and U+2029 by their bytes.
    std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
    std::string out;
    // Leaves a sixteenth of headroom for the escapes, each of which is longer than what it
    // replaces; the string still grows when that is not enough.
    out.reserve(text.size() + text.size() / 16);
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '<') out += "\\u003c";
        else if (c == '>') out += "\\u003e";
        else if (c == '&') out += "\\u0026";
        else if (c == '\xE2' && i + 2 < text.size() && text[i + 1] == '\x80' && (text[i + 2] == '\xA8' || text[i + 2] == '\xA9')) {
            // U+2028 is E2 80 A8 in UTF-8 and U+2029 is E2 80 A9, so the third byte alone decides
            // between them.
            out += text[i + 2] == '\xA8' ? "\\u2028" : "\\u2029";
            // Skips the two remaining bytes of the character; the loop's own step passes the
            // first.
            i += 2;
        } else {
            // Bytes of other multi-byte characters pass through one by one, unchanged, including
            // an E2 that starts some other character.
            out.push_back(c);
        }
    }
    return out;
}

// Builds the detail and the row of one input. The order matters: the views come first, since
// places, layers, raw lines and indicators are all worked out against them, and the row comes
// last, since it counts what was found. Nothing is kept by reference: the detail is serialized
// before the call returns.
void HtmlReport::Add(const json& record, const InputTexts& texts, const std::vector<StringHit>& hits,
                     const Check& check, const RawLineProbe& probe) {
    json detail = json::object();
    detail["record"] = record;
    detail["check"] = {{"state", check.state}, {"notes", check.notes}};

    // The texts, while the page's cap allows: each up to perView bytes while much of the cap is
    // left, less as it runs out (never under kLeastView), none once it is used up. A normalized
    // text equal to the deep text is put on the page once.
    std::vector<View> views;
    // Holds only when both texts exist, so a "sameAs" written below always has a deep view to
    // refer to.
    bool normalizedIsDeep = texts.normalized && texts.deep && *texts.normalized == *texts.deep;
    size_t allowed = 0;
    if (texts.present) {
        // The cap and the cut are measured in UTF-8 bytes, though the page reports the content's
        // length in UTF-16 units.
        std::string content = Utf16ToUtf8(texts.content);
        // Cannot wrap below zero: textBytes_ grows only by a wanted that was no more than what was
        // left.
        size_t left = limits_.total - textBytes_;
        // perView is the outer bound, so a perView set lower than kLeastView wins over that floor.
        allowed = std::min(limits_.perView, std::max(kLeastView, left / kShareOfRest));
        // Counts the most each text can take after its cut: with allowed at 64 KiB, a text of 10
        // KiB counts 10 and one of 200 KiB counts 64. It has to be computed before content is
        // moved into its view.
        size_t wanted = std::min(content.size(), allowed);
        // A normalized text equal to the deep one costs nothing, as only the deep text is written
        // out.
        if (texts.normalized && !normalizedIsDeep) wanted += std::min(texts.normalized->size(), allowed);
        if (texts.deep) wanted += std::min(texts.deep->size(), allowed);
        // The texts of an input go on the page together or not at all. An input left out uses
        // nothing of the cap, so a later one with smaller texts may still fit.
        if (wanted <= left) {
            // No more than three views are made, so the vector does not reallocate and a View
            // stays where it was built while findView hands out pointers to it.
            views.reserve(3);
            views.emplace_back("content", std::move(content), allowed, true);
            // The normalized view is made even when it equals the deep one: matches and indicators
            // are still placed in it under its own name.
            if (texts.normalized) views.emplace_back("normalized", *texts.normalized, allowed, false);
            if (texts.deep) views.emplace_back("deep", *texts.deep, allowed, false);
            textBytes_ += wanted;
        } else {
            // views stays empty on this path, so the strings of this input's matches all count as
            // unplaced and the page shows the note below in place of each text.
            ++textsOmitted_;
            detail["omitted"] = "texts not on the page: it holds at most " + std::to_string(limits_.total / 1024) +
                                " KiB of text in all, and earlier inputs used it";
        }
    }
    // Stays 0 when the texts could not be had. When the cap left them out it holds the limit that
    // was tried.
    detail["shownUpTo"] = allowed;
    // Gives null for a text that is not on the page and for a view name it does not know, such as
    // one from a record; the callers rely on that to skip it.
    auto findView = [&](std::string_view name) -> const View* {
        for (const View& v : views)
            if (name == v.name) return &v;
        return nullptr;
    };
    json shownViews = json::object();
    // All three names get an entry, null for a text that is not there, so the page's script can
    // look each of them up without a test for the key.
    for (const char* name : kViews) {
        const View* v = findView(name);
        if (v == nullptr) {
            shownViews[name] = nullptr;
            continue;
        }
        // Total and shown must be in the same unit, since the page compares them to tell whether a
        // text was cut: UTF-16 units for content, bytes for the other two.
        json shown = {{"total", v->contentUnits ? texts.content.size() : v->shown.TotalBytes()},
                      {"shown", v->contentUnits ? v->shown.Units() : v->shown.ShownBytes()},
                      {"unit", v->contentUnits ? "characters" : "bytes"}};
        if (normalizedIsDeep && std::string_view(name) == "normalized")
            shown["sameAs"] = "deep";
        else
            shown["text"] = v->shown.Utf8();
        // For a view marked sameAs the page's script takes the text from the deep view, while the
        // counts here stay its own. Both were cut with the same limit, so positions in one fit the
        // other.
        shownViews[name] = std::move(shown);
    }
    detail["views"] = std::move(shownViews);

    // Matches, with the places of their strings where they are known: one on the page per rule
    // and view. A record's match names its views in "views" (older records give one match per
    // view, its view in "file"), and each of its strings the view it matched in.
    json matches = json::array();
    // The short form of the matches for the table's row, which has to serve sorting and filtering
    // without loading the detail.
    json pairs = json::array();
    auto recordMatches = record.find("matches");
    if (recordMatches != record.end() && recordMatches->is_array()) {
        for (const json& m : *recordMatches) {
            // An entry that is not an object is passed over, so one odd entry does not lose the
            // rest of the record's matches.
            if (!m.is_object()) continue;
            std::string rule = StringField(m, "rule");
            // The name has to be final before the hits are compared with it below: a hit named
            // "rule" would not be found for a match named "ns:rule". A match without a namespace
            // keeps its bare name.
            if (std::string ns = StringField(m, "namespace"); namespaced_ && !ns.empty()) rule = ns + ":" + rule;
            std::vector<std::string> matchViews;
            // A "views" list wins over the older single field. When the list is empty, the match
            // adds nothing to the page.
            if (auto listed = m.find("views"); listed != m.end() && listed->is_array()) {
                for (const json& v : *listed)
                    if (v.is_string()) matchViews.push_back(v.get<std::string>());
            } else {
                std::string view = StringField(m, "file");
                // With neither "file" nor "view" the name is empty: the match is still listed, but
                // its strings find no text and count as unplaced.
                matchViews.push_back(view.empty() ? StringField(m, "view") : view);
            }
            // The page's script joins the tags and walks the keys of meta, so a missing or wrongly
            // typed value becomes an empty array or object here.
            json tags = m.contains("tags") && m["tags"].is_array() ? m["tags"] : json::array();
            json meta = m.contains("meta") && m["meta"].is_object() ? m["meta"] : json::object();
            auto strings = m.find("strings");
            for (const std::string& view : matchViews) {
                json places = json::array();
                // Strings that are known but not marked; the page prints this number beside the
                // count of marked places.
                size_t unplaced = 0;
                // Turns one string's range from bytes of its view into positions in the shown text
                // and records it, or counts it as unplaced.
                auto place = [&](const std::string& identifier, uint64_t offset, uint64_t length) {
                    const View* v = findView(view);
                    size_t begin, end;
                    // Three cases leave a string unplaced: its view is not on the page, the match
                    // already has stringsPerMatch places, or it starts past the shown part.
                    // PlaceHit comes last because findView may have given null; begin and end are
                    // set only when it succeeds.
                    if (v == nullptr || places.size() >= limits_.stringsPerMatch || !PlaceHit(*v, offset, length, &begin, &end)) {
                        ++unplaced;
                        return;
                    }
                    // The length is taken from the converted ends, so it counts UTF-16 units of
                    // the shown text and may differ from the length in bytes that came in.
                    places.push_back({{"identifier", identifier}, {"view", view}, {"offset", begin}, {"length", end - begin}});
                };
                if (strings != m.end() && strings->is_array()) {
                    // A string that names no view belongs to the first view of the match. For a
                    // match in "normalized" and "deep", such a string is placed in "normalized"
                    // only. front() is valid because this loop runs only when matchViews has an
                    // entry.
                    for (const json& s : *strings)
                        if (s.is_object() && (s.contains("view") ? StringField(s, "view") : matchViews.front()) == view)
                            place(StringField(s, "identifier"), NumberField(s, "offset"), NumberField(s, "length"));
                }
                // Hits handed over by the caller go through the same lambda after the record's own
                // strings, so both share one cap and one unplaced count.
                for (const StringHit& h : hits)
                    if (h.rule == rule && h.view == view) place(h.identifier, h.offset, h.length);
                matches.push_back(
                    {{"rule", rule}, {"tags", tags}, {"meta", meta}, {"view", view}, {"strings", places}, {"unplaced", unplaced}});
                // Becomes the two-element array [rule, view]; the page's script reads it as m[0]
                // and m[1].
                pairs.push_back({rule, view});
            }
        }
    }
    detail["matches"] = std::move(matches);

    // The decoded layers and the raw lines of the deep text as shown.
    json layers = json::array();
    json rawLines = json::array();
    // Points into the caller's record, so it holds for this call only; null means the record gives
    // no deep statistics, and the row then has no deep part.
    const json* deepStats = nullptr;
    auto ds = record.find("deep_stats");
    if (ds != record.end() && ds->is_object()) deepStats = &*ds;
    // The count comes from the record, not from the text, so the note on raw lines is written even
    // when the deep text is not on the page.
    uint64_t reportedRaw = deepStats ? NumberField(*deepStats, "rawLines") : 0;
    if (const View* deep = findView("deep")) {
        // Cut to the shown prefix, so that the layers' opening and closing lines and the raw lines
        // are lines the page draws.
        std::string_view shownDeep = std::string_view(deep->bytes).substr(0, deep->shown.ShownBytes());
        for (const Layer& l : FindLayers(shownDeep, limits_.layers))
            layers.push_back({{"label", l.label}, {"depth", l.depth}, {"open", l.openLine}, {"close", l.closeLine}, {"closed", l.closed}});
        const View* content = findView("content");
        // Marking raw lines needs a count to look for, a probe to ask and the script's own text to
        // take statements from; without any one of them only the note is given.
        if (reportedRaw > 0 && probe && content != nullptr) {
            // Candidates pair a line of the shown deep text with a range of the script's UTF-8
            // text. The whole script is searched, not just its shown part, so the source of a
            // shown line may lie past the cut.
            for (const RawLineCandidate& c : FindRawLineCandidates(shownDeep, content->bytes, limits_.rawLineProbes, 64u << 20)) {
                // Once as many lines are marked as the record reports, the remaining candidates
                // are not probed; the marks can be fewer than reported but not more.
                if (rawLines.size() >= reportedRaw) break;
                // A resemblance is not enough to mark a line: the statement is read alone through
                // the probe and counts only if it comes out as a raw line again.
                if (probe(std::string_view(content->bytes).substr(c.sourceOffset, c.sourceLength))) rawLines.push_back(c.line);
            }
        }
    }
    if (reportedRaw > 0) {
        // With 3 reported and 2 confirmed the note starts "3 raw lines" and goes on with "; 2
        // marked", so a reader can see that one was not located.
        std::string note = std::to_string(reportedRaw) + " raw line" + (reportedRaw == 1 ? "" : "s") +
                           " (statements the deep normalizer could not read, written as they stand)";
        if (rawLines.empty())
            note += "; none could be told apart from the other lines here";
        else
            note += "; " + std::to_string(rawLines.size()) +
                    " marked: each reproduces a statement of the script that, read alone, is a raw line too";
        detail["rawLineNote"] = note;
    }
    detail["layers"] = std::move(layers);
    detail["rawLines"] = std::move(rawLines);

    // Indicators over the whole of each text; places past what is shown keep no position.
    IndicatorSet indicators(limits_.indicators);
    // One set takes all the views, so a value found in several texts is a single entry with places
    // in each, and the limit counts over the input as a whole.
    for (const View& v : views) indicators.Add(v.name, v.bytes);
    json indicatorList = json::array();
    {
        // Built in the order of views, so that the same position serves for a view and its line
        // index.
        std::vector<LineIndex> lineIndex;
        for (const View& v : views) lineIndex.emplace_back(v.bytes);
        for (const Indicator& ind : indicators.Items()) {
            json places = json::array();
            for (const IndicatorPlace& p : ind.places) {
                size_t at = 0;
                while (at < views.size() && p.view != views[at].name) ++at;
                // The line is counted over the whole text, so it is right even for a place past
                // the shown part, where it is the only position the page can give.
                json place = {{"view", p.view}, {"count", p.count}, {"line", lineIndex[at].LineOf(p.offset)}};
                size_t begin, end;
                // Only the start of the value's place in this view is given, so its length in
                // bytes serves to find the end; the result is in positions of the shown text.
                if (views[at].shown.Range(p.offset, ind.value.size(), &begin, &end)) {
                    place["offset"] = begin;
                    place["length"] = end - begin;
                } else {
                    // The null tells the page's script to name the line as past the shown text and
                    // to make no link to it.
                    place["offset"] = nullptr;
                }
                places.push_back(std::move(place));
            }
            indicatorList.push_back({{"kind", IndicatorKindName(ind.kind)}, {"value", ind.value}, {"places", places}});
        }
    }
    detail["indicators"] = std::move(indicatorList);
    // How many indicators the limit kept out; the page mentions them only when this is not 0.
    detail["indicatorsDropped"] = indicators.Dropped();

    // The table's row.
    json row = {{"path", StringField(record, "path")},
                {"bytes", NumberField(record, "bytes")},
                {"encoding", StringField(record, "encoding")},
                {"status", DisplayStatus(record)},
                {"code", CodeField(record)},
                {"matches", pairs},
                {"check", check.state},
                {"texts", !views.empty()},
                {"deepText", record.contains("deep_length") && record["deep_length"].is_number()},
                {"indicators", detail["indicators"].size()}};
    // The numbers are copied into the row so that the table can show and sort by them without
    // parsing the input's detail.
    if (deepStats != nullptr) {
        row["deep"] = {{"rawLines", NumberField(*deepStats, "rawLines")},
                       {"evaluated", NumberField(*deepStats, "evaluated")},
                       {"decodedPayloads", NumberField(*deepStats, "decodedPayloads")},
                       {"deepestPayloadLevel", NumberField(*deepStats, "deepestPayloadLevel")},
                       {"flags", NumberField(*deepStats, "flags")}};
    } else {
        // Null, not zeros: the table leaves these cells blank and sorts such rows last in either
        // direction.
        row["deep"] = nullptr;
    }
    // index_ and details_ grow together, one entry each per input. The position is the link
    // between them: row 5 opens the element with the id "input-5".
    index_.push_back(std::move(row));
    // Escaped once here and written out unchanged by WritePage, so details_ must hold only text
    // that came through ScriptSafeJson.
    details_.push_back(ScriptSafeJson(detail));
}

// Changes nothing in the report, so it can be called more than once; only the time of writing
// differs between pages of the same run and inputs.
void HtmlReport::WritePage(std::ostream& out, const RunInfo& run) const {
    json info = {{"source", run.source}, {"rules", run.rules}, {"results", run.results}};
    // An unknown time becomes null, which the page shows as "not recorded"; a 0 would read as a
    // measured time.
    info["seconds"] = run.seconds ? json(*run.seconds) : json(nullptr);
    info["reportSeconds"] = run.reportSeconds ? json(*run.reportSeconds) : json(nullptr);
    char generated[32] = "";
    std::time_t now = std::time(nullptr);
    std::tm utc{};
#if defined(_WIN32)
    gmtime_s(&utc, &now);
#else
    gmtime_r(&now, &utc);
#endif
    // The text takes 23 characters and a NUL for a four-digit year, within the 32 of the buffer.
    // UTC keeps the page independent of the machine's time zone.
    std::strftime(generated, sizeof generated, "%Y-%m-%d %H:%M:%S UTC", &utc);
    info["generated"] = generated;
    json index = {{"run", info},
                  {"limits", {{"perView", limits_.perView}, {"total", limits_.total}, {"indicators", limits_.indicators}}},
                  {"textBytes", textBytes_},
                  {"textsOmitted", textsOmitted_},
                  {"inputs", index_}};

    // Copies of the exact text that is both hashed and written. The digests are computed anew for
    // each page, so an edit to the style or script needs no hash updated by hand.
    std::string css = kReportCss, script = kReportScript;
    out << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
    // Nothing leaves the page: no connection, no image, font, frame, form or plug-in, and only
    // the page's own style and script (by their digests) apply.
    out << "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; script-src 'sha256-"
        << Base64Sha256(script) << "'; style-src 'sha256-" << Base64Sha256(css)
        << "'; img-src 'none'; font-src 'none'; connect-src 'none'; media-src 'none'; object-src 'none'; "
           "frame-src 'none'; child-src 'none'; worker-src 'none'; manifest-src 'none'; form-action 'none'; "
           "base-uri 'none'\">\n";
    out << "<meta name=\"referrer\" content=\"no-referrer\">\n";
    out << "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
    // The style stands between its tags with nothing added: a browser hashes the element's whole
    // content, and one extra space or newline would make the policy reject it. The same holds for
    // the script at the end.
    out << "<title>amsiscan report</title>\n<style>" << css << "</style>\n</head>\n<body>\n";
    out << "<noscript><p>This report is drawn by its own inline script; allow scripts for this file to see it.</p></noscript>\n";
    out << "<div id=\"app\"></div>\n";
    // A block of type application/json is data that the browser does not run, so it needs no
    // digest in the policy.
    out << "<script type=\"application/json\" id=\"report-index\">" << ScriptSafeJson(index) << "</script>\n";
    // One element per input, so that the page's script parses a detail only when its row is opened
    // and a large batch does not have to be parsed at the start.
    for (size_t i = 0; i < details_.size(); ++i)
        out << "<script type=\"application/json\" id=\"input-" << i << "\">" << details_[i] << "</script>\n";
    // The script runs as soon as the parser reaches it and looks up the app element and the index
    // at once, so it has to come after them and after the details.
    out << "<script>" << script << "</script>\n</body>\n</html>\n";
}

// Holds the whole page in memory as one string; Write streams to the file instead.
std::string HtmlReport::Page(const RunInfo& run) const {
    std::ostringstream out;
    WritePage(out, run);
    return out.str();
}

// Truncates the file on opening, so an existing file at the path loses its content even when
// writing the page then fails.
bool HtmlReport::Write(const std::string& path, const RunInfo& run, std::string* error) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) WritePage(out, run);
    // Closing flushes what is still buffered and sets the stream's failure state when that fails,
    // for example on a full disk. The test has to come after it; a file that could not be opened
    // ends up there too.
    out.close();
    if (!out) {
        *error = path + ": cannot be written: " + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace amsiscan::report
