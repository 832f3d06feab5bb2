/*
 * Turns the Outcome of one input into states, texts and totals. The states are not stored:
 * StateOf, NormalizedStateOf and DeepStateOf derive them from the outcome's flags, problem notes
 * and statistics, and both the status line and the summary go through them, so the two agree.
 * Matches arrive through AddViewMatches, one call for a scanned view, and must be in place before
 * StatusLine or Summary::Add reads them. Summary::Add gathers outcomes into counters that
 * Summary::Line prints. Views travel as a bit mask, bit v standing for View v.
 */
#include "tools/outcome.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace amsiscan {

// Indexed by View, so the order here has to follow the enum's values.
const char* const kViewNames[kViewCount] = {"file", "content", "normalized", "deep"};

namespace {

// Indexed by Problem, in the enum's order. A kind added without a name leaves a null pointer at
// the end, which StateText would then put into a std::string.
const char* const kProblemNames[static_cast<size_t>(Problem::kCount)] = {
    "cannot be read", "folder cannot be read", "dangling link", "link to a folder", "not a regular file",
    "file system loop", "over --max-filesize", "not decoded", "too large", "open failed", "out of memory", "timeout", "scan error",
    "not written", "failed",
};

// The flags that end the deep statistics record ("AMSI_PWS_DEEP_STATS", eighth count), by bit.
const char* const kDeepLimitNames[8] = {
    "value bound", "request byte bound", "step budget", "payload level bound",
    "call/loop bound", "nesting bound", "NUL units", "raw lines",
};

// The separator goes in once there is text before it, so an empty first part leaves no stray
// separator: "" and "a" give "a".
std::string Joined(const std::vector<std::string>& parts, const char* separator) {
    std::string out;
    for (const std::string& p : parts) out += (out.empty() ? "" : separator) + p;
    return out;
}

// The map keeps its keys sorted, so the list is in order of name, not of count: timeout 1 and
// dangling link 2 give "dangling link 2, timeout 1".
std::string Counts(const std::map<std::string, size_t>& counts) {
    std::vector<std::string> parts;
    for (const auto& [name, n] : counts) parts.push_back(name + " " + std::to_string(n));
    return Joined(parts, ", ");
}

}  // namespace

// Lists the set bits from the lowest up: a mask of 9 (bits 0 and 3) with "," gives "file,deep",
// and 0 gives an empty string.
std::string ViewNames(uint8_t views, const char* separator) {
    std::string names;
    for (int v = 0; v < kViewCount; ++v)
        if (views & (1u << v)) names += (names.empty() ? "" : separator) + std::string(kViewNames[v]);
    return names;
}

// The lowest set bit wins. With no bit set the result is kViewCount, which is one past the last
// name and must not be used as an index.
View InputMatch::FirstView() const {
    for (int v = 0; v < kViewCount; ++v)
        if (views & (1u << v)) return static_cast<View>(v);
    return kViewCount;
}

// Folds one view's matches into the outcome, with one entry for a rule however many views it
// matched in; rule name and namespace together identify it. The elements of `found` are used up:
// their strings, and for a new rule the match itself, are moved out. A second call for the same
// view would add its strings and omitted count again.
void AddViewMatches(Outcome* o, View view, std::vector<RuleMatch>& found) {
    for (RuleMatch& m : found) {
        std::vector<StringMatch> strings;
        // Taken out before m may be moved below. The stored match therefore holds no strings of
        // its own; they live in the entry's list, where each carries its view.
        strings.swap(m.strings);
        const uint64_t omitted = m.stringsOmitted;
        auto same = std::find_if(o->matches.begin(), o->matches.end(),
                                 [&](const InputMatch& e) { return e.match.rule == m.rule && e.match.ns == m.ns; });
        if (same == o->matches.end()) {
            // The entry sums the omitted strings over the views, so the copy inside the match is
            // cleared and cannot be counted twice.
            m.stringsOmitted = 0;
            o->matches.push_back(InputMatch{std::move(m), 0, {}, 0});
            // push_back may have moved the array and invalidated the old iterator, so it is taken
            // afresh.
            same = o->matches.end() - 1;
        }
        same->views |= 1u << view;
        same->stringsOmitted += omitted;
        // A rule can match without strings; its view bit is already set by now, and only the merge
        // is skipped.
        if (strings.empty()) continue;
        // This view's strings before those of the views scanned earlier: the deep text is
        // scanned last and is what an analyst reads first.
        std::vector<ViewString> merged;
        merged.reserve(strings.size() + same->strings.size());
        for (StringMatch& s : strings) merged.push_back(ViewString{view, std::move(s)});
        for (ViewString& s : same->strings) merged.push_back(std::move(s));
        same->strings.swap(merged);
    }
}

const char* ProblemName(Problem problem) { return kProblemNames[static_cast<size_t>(problem)]; }

// Depends on the enum's order: the kinds up to kFolderLoop mean that the input was not read, those
// after it that the work on it fell short. A new kind has to go on the right side of that line.
bool MeansUnread(Problem problem) { return problem <= Problem::kFolderLoop; }

// One note that means unread decides the state at once, wherever it stands among the notes. Other
// notes make the input incomplete, and with neither notes nor an unrecorded failure it is
// complete.
InputState StateOf(const Outcome& o) {
    InputState state = InputState::kComplete;
    if (o.unrecordedFailure) state = o.read ? InputState::kIncomplete : InputState::kUnreadable;
    for (const ProblemNote& p : o.problems) {
        if (MeansUnread(p.kind)) return InputState::kUnreadable;
        state = InputState::kIncomplete;
    }
    return state;
}

// `scan` changes the wording only. Unreadable reads the same either way.
const char* StateName(InputState state, bool scan) {
    switch (state) {
        case InputState::kComplete: return scan ? "scanned" : "complete";
        case InputState::kIncomplete: return scan ? "not fully scanned" : "incomplete";
        case InputState::kUnreadable: break;
    }
    return "unreadable";
}

NormalizedState NormalizedStateOf(const Outcome& o) {
    if (!o.opened) return NormalizedState::kNone;
    if (o.request.normalized) return NormalizedState::kOk;
    if (!o.request.normalizerRan) return NormalizedState::kNotRun;
    return NormalizedState::kRefused;
}

// The order of the tests matters. Off is tested before missing statistics, or a deep pass that was
// switched off would show as failed; the limit flags come before the text, so a pass that hit a
// limit is partly evaluated whether or not it gave text.
DeepState DeepStateOf(const Outcome& o) {
    if (!o.opened) return DeepState::kNone;
    if (!o.request.normalizerRan) return DeepState::kNotRun;
    if (!o.deepOn) return DeepState::kOff;
    if (!o.request.deepStatsPresent) return DeepState::kFailed;
    if (o.request.deepStats[7] != 0) return DeepState::kPartly;
    return o.request.deep ? DeepState::kOk : DeepState::kEmpty;
}

const char* NormalizedStateName(NormalizedState state) {
    switch (state) {
        case NormalizedState::kOk: return "ok";
        case NormalizedState::kRefused: return "refused";
        case NormalizedState::kNotRun: return "not run";
        case NormalizedState::kNone: break;
    }
    return "none";
}

const char* DeepStateName(DeepState state) {
    switch (state) {
        case DeepState::kOk: return "ok";
        case DeepState::kPartly: return "partly evaluated";
        case DeepState::kEmpty: return "empty";
        case DeepState::kOff: return "off";
        case DeepState::kNotRun: return "not run";
        case DeepState::kFailed: return "failed";
        case DeepState::kNone: break;
    }
    return "none";
}

// Meant for outcomes in state kRefused. The name is also the key under which Summary::Add counts
// refusals, so changing one changes the summary's breakdown.
Refusal RefusalOf(const Outcome& o) {
    switch (o.request.normalizerCode) {
        case RES_TOO_LONG: return {"token too long", "a token or built piece reaches 1024 characters"};
        case RES_FAIL: return {"unsupported syntax", "a statement or token sequence the strict normalizer does not take"};
        case RES_UNEXPECTED_END: return {"unexpected end", "the script ends inside a statement"};
        case RES_INPUT_TOO_SHORT: return {"too short", "fewer than 3 characters"};
        // One code stands for two causes, and refusalForSize tells them apart.
        case RES_NO_MEMORY:
            if (o.refusalForSize) return {"statement too large", "a statement of 64 KiB or more, more than the strict reader holds"};
            return {"out of memory", "no memory for the strict normalizer"};
        // Reached when the normalizer reported success but the request is not marked normalized.
        case RES_OK: return {"no text", "the strict normalizer gave no text"};
        default: return {"error", "the strict normalizer failed"};
    }
}

// Bits beyond the eight named ones are shown as numbers, so no flag is dropped: 0x104 gives "step
// budget" and "flag 0x100".
std::vector<std::string> DeepLimitNames(uint32_t flags) {
    std::vector<std::string> names;
    for (uint32_t bit = 0; bit < 32; ++bit) {
        if ((flags & (1u << bit)) == 0) continue;
        if (bit < 8) {
            names.emplace_back(kDeepLimitNames[bit]);
        } else {
            char unknown[24];
            std::snprintf(unknown, sizeof unknown, "flag 0x%X", 1u << bit);
            names.emplace_back(unknown);
        }
    }
    return names;
}

// `verbose` adds the refusal's meaning after its name; the result code is printed either way.
std::string NormalizedText(const Outcome& o, bool verbose) {
    NormalizedState state = NormalizedStateOf(o);
    std::ostringstream out;
    out << "normalized: " << NormalizedStateName(state);
    if (state == NormalizedState::kOk) {
        const auto& s = o.request.stats;
        out << " [statements " << s[3] << ", built " << s[4] << ", functions " << s[6] << "/" << s[7] << "/" << s[8]
            << "]";
    } else if (state == NormalizedState::kRefused) {
        Refusal why = RefusalOf(o);
        out << " (" << why.name << (verbose ? std::string(": ") + why.meaning : std::string()) << ", "
            << ResultName(o.request.normalizerCode) << ")";
    } else if (state == NormalizedState::kNotRun) {
        out << " (not a PowerShell application)";
    }
    return out.str();
}

// With flag 0x4 set and no text, the line starts "deep: partly evaluated (step budget; no text)".
std::string DeepText(const Outcome& o) {
    DeepState state = DeepStateOf(o);
    std::ostringstream out;
    out << "deep: " << DeepStateName(state);
    if (state == DeepState::kPartly) {
        out << " (" << Joined(DeepLimitNames(o.request.deepStats[7]), ", ") << (o.request.deep ? "" : "; no text")
            << ")";
    } else if (state == DeepState::kFailed) {
        out << " (no deep statistics: the deep normalizer did not finish)";
    }
    // Depends on the record being there, not on the state, so an empty or partly evaluated result
    // shows its counts too.
    if (o.request.deepStatsPresent) {
        const auto& d = o.request.deepStats;
        out << " [raw lines " << d[1] << ", evaluated " << d[2] << ", payloads " << d[3] << "]";
    }
    return out.str();
}

std::string StateText(const Outcome& o, bool scan) {
    std::string text = StateName(StateOf(o), scan);
    std::vector<std::string> why;
    for (const ProblemNote& p : o.problems)
        why.push_back(std::string(ProblemName(p.kind)) + (p.detail.empty() ? "" : ": " + p.detail));
    // This failure has no ProblemNote, so its reason is added by hand; Summary::Add does the same
    // for its counts.
    if (o.unrecordedFailure) why.emplace_back("out of memory");
    if (!why.empty()) text += " (" + Joined(why, "; ") + ")";
    return text;
}

// `rules` may be null; matches are then shown by their plain rule name.
std::string StatusLine(const Outcome& o, bool scan, bool verbose, const RuleSet* rules) {
    std::ostringstream line;
    line << ShownPath(o) << ": " << StateText(o, scan);
    if (o.binary) line << ", binary";
    // An input that was not read has no size, encoding or views to tell of, so the line ends with
    // its state.
    if (!o.read) return line.str();
    if (verbose) {
        line << "; " << (o.sizeIsLowerBound ? "more than " : "") << o.bytes << " bytes";
        if (!o.encoding.empty()) {
            line << ", encoding " << o.encoding << " (" << o.encodingBy << ")";
            if (o.invalidSequences != 0) line << ", " << o.invalidSequences << " invalid sequences";
        }
    }
    if (o.opened) line << "; " << NormalizedText(o, verbose) << "; " << DeepText(o);
    // For an incomplete scan, names the views that were covered, since "no match" alone would not
    // show what was left out.
    if (scan && StateOf(o) == InputState::kIncomplete) {
        std::string views = ViewNames(o.scannedViews, ", ");
        line << "; scanned in full: " << (views.empty() ? "nothing" : views);
    }
    if (scan) {
        if (o.matches.empty()) {
            line << "; no match";
        } else {
            line << "; matches:";
            for (const InputMatch& m : o.matches)
                line << " " << (rules != nullptr ? rules->ShownName(m.match) : m.match.rule) << "@" << ViewNames(m.views, ",");
        }
    }
    return line.str();
}

void Summary::Add(const Outcome& o) {
    ++inputs;
    bytes += o.bytes;
    InputState state = StateOf(o);
    ++states[static_cast<size_t>(state)];
    // All notes of an input go to the map of its final state, so a timeout noted on an unreadable
    // input counts under unread. These maps count notes, not inputs, and can add up to more than
    // the state's own count.
    for (const ProblemNote& p : o.problems)
        ++(state == InputState::kUnreadable ? unread : incomplete)[ProblemName(p.kind)];
    if (o.unrecordedFailure) ++(state == InputState::kUnreadable ? unread : incomplete)[ProblemName(Problem::kOutOfMemory)];
    if (o.binary) ++binary;
    NormalizedState normalizedState = NormalizedStateOf(o);
    if (normalizedState == NormalizedState::kOk) ++normalized;
    if (normalizedState == NormalizedState::kRefused) ++refused[RefusalOf(o).name];
    if (o.request.deep) ++deep;
    if (DeepStateOf(o) == DeepState::kPartly) ++partly;
    if (!o.matches.empty()) ++matched;
    if (o.request.deepStatsPresent) {
        rawLines += o.request.deepStats[1];
        evaluated += o.request.deepStats[2];
        payloads += o.request.deepStats[3];
    }
}

// Reads states[0], [1] and [2] as complete, incomplete and unreadable, so InputState has to keep
// that order.
std::string Summary::Line(double seconds, bool scan) const {
    std::ostringstream out;
    size_t refusedCount = 0;
    // The total is summed from the breakdown, so the two cannot differ: "error" 1 and "too short"
    // 2 print as "refused 3 (error 1, too short 2)".
    for (const auto& entry : refused) refusedCount += entry.second;
    out << "inputs " << inputs << " (" << StateName(InputState::kComplete, scan) << " " << states[0] << ", "
        << StateName(InputState::kIncomplete, scan) << " " << states[1];
    if (!incomplete.empty()) out << ": " << Counts(incomplete);
    out << ", unreadable " << states[2];
    if (!unread.empty()) out << ": " << Counts(unread);
    out << "), binary " << binary << ", bytes " << bytes << ", normalized " << normalized << ", refused "
        << refusedCount;
    if (!refused.empty()) out << " (" << Counts(refused) << ")";
    out << ", deep " << deep << " (partly evaluated " << partly << ", raw lines " << rawLines << ", evaluated "
        << evaluated << ", decoded payloads " << payloads << ")";
    if (scan) out << ", matched " << matched;
    char elapsed[32];
    std::snprintf(elapsed, sizeof elapsed, "%.2f s", seconds);
    out << ", elapsed " << elapsed;
    return out.str();
}

}  // namespace amsiscan
