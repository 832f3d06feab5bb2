/*
 * Builds the text a person reads for one input: a status line where due, then a count or the
 * matched rules, then the indicators. InputText picks the blocks from TextOutput and leaves each
 * match to WriteRule, which appends to the same stream. Nothing is printed here; the caller gets
 * all the lines as one string.
 */
#include "tools/print_text.h"

#include <cstdio>
#include <sstream>

#include "tools/excerpt.h"

namespace amsiscan {
namespace {

// Unlike the JSON record, a name given twice is simply repeated, as in [ref="x",ref="y"], and a
// rule without meta shows [].
void WriteMeta(std::ostringstream& text, const std::vector<RuleMeta>& meta) {
    text << " [";
    for (size_t i = 0; i < meta.size(); ++i) {
        const RuleMeta& m = meta[i];
        text << (i ? "," : "") << m.name << "=";
        switch (m.type) {
            case RuleMeta::Type::kString: text << "\"" << Escaped(m.text, true) << "\""; break;
            case RuleMeta::Type::kBoolean: text << (m.number ? "true" : "false"); break;
            case RuleMeta::Type::kInteger: text << m.number; break;
        }
    }
    text << "]";
}

void WriteRule(std::ostringstream& text, const Outcome& out, const InputMatch& m, const TextOutput& options,
               const RuleSet& rules) {
    text << rules.ShownName(m.match) << "@" << ViewNames(m.views, ",");
    if (options.tags) {
        text << " [";
        for (size_t t = 0; t < m.match.tags.size(); ++t) text << (t ? "," : "") << m.match.tags[t];
        text << "]";
    }
    if (options.meta) WriteMeta(text, m.match.meta);
    text << " " << ShownPath(out) << "\n";
    // Leaving here also drops the note on omitted strings, which makes sense only below a list of
    // strings.
    if (!options.strings) return;
    for (const ViewString& s : m.strings) {
        // The longest offset is 0x and 16 hex digits, 19 bytes with the terminator.
        char offset[24];
        std::snprintf(offset, sizeof offset, "0x%llx", static_cast<unsigned long long>(s.string.offset));
        Excerpt excerpt = MatchExcerpt(s.string.excerpt, s.string.length);
        text << offset << "@" << kViewNames[s.view] << ":" << s.string.identifier << ": " << excerpt.text
             << (excerpt.cut ? "..." : "") << "\n";
    }
    if (m.stringsOmitted != 0)
        text << "... " << m.stringsOmitted << " more string match" << (m.stringsOmitted == 1 ? "" : "es")
             << " not recorded (at most " << RuleSet::kMaxStringMatches << " per rule and view)\n";
}

}  // namespace

std::string InputText(const Outcome& out, const TextOutput& options, const RuleSet& rules) {
    std::ostringstream text;
    // An input not scanned in full gets its status even without verbose, so that a lack of matches
    // is not taken for a full result.
    if (options.verbose || StateOf(out) != InputState::kComplete)
        text << StatusLine(out, true, options.verbose, &rules) << "\n";
    if (options.count) {
        text << ShownPath(out) << ": " << out.matches.size() << "\n";
    } else {
        for (const InputMatch& m : out.matches) WriteRule(text, out, m, options, rules);
    }
    if (options.indicators) {
        for (const Indicator& ind : out.indicators)
            text << ShownPath(out) << ": indicator " << IndicatorKindName(ind.kind) << " " << Escaped(ind.value) << "\n";
        if (out.indicatorsOmitted != 0)
            text << ShownPath(out) << ": " << out.indicatorsOmitted << " more indicators not recorded (at most "
                 << kMaxIndicators << ")\n";
    }
    return text.str();
}

}  // namespace amsiscan
