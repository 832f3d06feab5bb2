// scan's text output for one input, in the form the yara command line gives matches:
//
//   PATH: STATUS                         with -v, and always for an input not fully scanned
//   RULE@VIEWS [TAGS] [META] PATH        a line per rule that matched (tags with -g, meta with -m)
//   0xOFFSET@VIEW:$ID: EXCERPT           with -s, a line per string match below its rule, the
//   ...                                  deep view's first; a last line says how many the bound
//                                        left out
//   PATH: N                              with -c, in place of the rule lines: the rules matched
//   PATH: indicator KIND VALUE           with --indicators, per distinct indicator
//
// RULE is namespace:rule when the rules have several namespaces; VIEWS are the views it matched
// in ("normalized,deep"). Excerpts, meta strings and indicator values are escaped (see
// Escaped), an excerpt cut at 80 bytes followed by "...".
#pragma once

#include <string>

#include "tools/outcome.h"
#include "tools/rules.h"

namespace amsiscan {

struct TextOutput {
    bool strings = false;      // -s, --print-strings
    bool meta = false;         // -m, --print-meta
    bool tags = false;         // -g, --print-tags
    bool count = false;        // -c, --count
    bool indicators = false;   // --indicators
    bool verbose = false;      // -v: every input's status line, with its size and encoding
};

// Every line for `out`, each ending in "\n"; empty for an input scanned in full without a match
// (or indicator, with --indicators) unless verbose or count.
std::string InputText(const Outcome& out, const TextOutput& options, const RuleSet& rules);

}  // namespace amsiscan
