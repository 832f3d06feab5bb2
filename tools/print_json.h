// scan --json: one JSON object per input on a line of its own, and after the last one a line
// {"summary":{...}} with the counts the summary on standard error gives (told apart from the
// inputs' records by its only key, "summary").
#pragma once

#include <cstddef>
#include <string>

#include "tools/outcome.h"

namespace amsiscan {

// A JSON string, always valid UTF-8: each byte that is not part of a well-formed sequence
// becomes U+FFFD (an input's path that is not UTF-8 keeps its bytes in "path_base64" beside it).
std::string JsonString(const std::string& s);

// An input's record. Each match is one rule: "rule", "tags", "file" (the first view it matched
// in, as records with one match per view named it), "namespace", "views" (every view it matched
// in), "meta" (an object; a name the rule gives twice holds an array of its values), "strings"
// (each "identifier", "view", "offset" and "length" in bytes of that view, "excerpt" escaped and
// "excerpt_cut"; the deep view's first) and "strings_omitted". "indicators" come from the text
// "indicators_from" names.
std::string JsonLine(const Outcome& out);

// {"summary":{...}}; `unreported` counts the inputs whose record could not be written.
std::string SummaryJson(const Summary& summary, double seconds, size_t unreported);

}  // namespace amsiscan
