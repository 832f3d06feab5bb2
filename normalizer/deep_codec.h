// Decoders and regular expressions of the evaluator: base64, raw deflate and gzip (zlib), and
// -replace / -split (PCRE2, 16-bit code units). Every operation is bounded; a failure or a
// bound reached returns false and the expression stays unevaluated. Where the build has no
// zlib or PCRE2 (AMSIMOD_HAVE_ZLIB / AMSIMOD_HAVE_PCRE2 are 0) those operations return false.
#pragma once

#include "normalizer/deep_limits.h"

#ifndef AMSIMOD_HAVE_ZLIB
#define AMSIMOD_HAVE_ZLIB 0
#endif
#ifndef AMSIMOD_HAVE_PCRE2
#define AMSIMOD_HAVE_PCRE2 0
#endif

// Decodes base64 text (blanks ignored); *out is request memory.
bool DecodeBase64(DeepRequest* request, const uint16_t* text, uint32_t length, uint8_t** out, uint32_t* outLength);
// Inflates raw deflate (gzip = false) or gzip data into at most DEEP_MAX_VALUE bytes (and what
// is left of the request's bytes), taking a step per 16 bytes produced; data that would pass
// the bound records DEEP_FLAG_VALUE_BOUND (or DEEP_FLAG_REQUEST_BOUND) and gives false.
bool InflateBytes(DeepRequest* request, const uint8_t* data, uint32_t length, bool gzip, uint8_t** out,
                  uint32_t* outLength);

struct RegexPieces {
    uint16_t** pieces;
    uint32_t* lengths;
    uint32_t count;
};

// A compiled pattern. Its matching is counted against the request's step budget and its
// regular-expression work (DEEP_MAX_REGEX_WORK), by the work the matcher actually does; a match
// stopped by a budget or by the matcher's own limits fails and records DEEP_FLAG_STEP_BUDGET.
struct DeepRegex;
// Compiles pattern (16-bit code units); null when it does not compile, when a budget is spent,
// or without PCRE2; released with RegexRelease.
DeepRegex* RegexCompile(DeepRequest* request, const uint16_t* pattern, uint32_t patternLength, bool caseless);
void RegexRelease(DeepRegex* regex);
// subject -replace pattern, replacement: every match, found as .NET finds them, replaced by the
// replacement read with .NET's syntax ($$, $&, $n, ${n}, ${name}, $`, $', $+, $_; any other "$"
// is literal). False where .NET refuses the replacement.
bool RegexReplace(DeepRegex* regex, const uint16_t* subject, uint32_t subjectLength, const uint16_t* replacement,
                  uint32_t replacementLength, uint16_t** out, uint32_t* outLength);
// subject -split pattern: the pieces between matches; with maxPieces > 0 at most that many, the
// last one holding the rest of the subject.
bool RegexSplit(DeepRegex* regex, const uint16_t* subject, uint32_t subjectLength, uint32_t maxPieces,
                RegexPieces* out);
// Every match of the pattern in subject, found as .NET finds them (after an empty match the
// search goes on one unit later): the matched texts in out, where each begins in *starts.
bool RegexMatchAll(DeepRegex* regex, const uint16_t* subject, uint32_t subjectLength, RegexPieces* out,
                   uint32_t** starts);
// The number of capture groups of the pattern.
uint32_t RegexGroupCount(DeepRegex* regex);

// A pattern that always matches exactly one unit: ".", a literal character, an escaped one,
// \t \n \r, or \d \D \w \W \s \S (over ASCII subjects). Needs no regular-expression library,
// so that .NET's RightToLeft matching (the same matches, last first) is known for it.
struct UnitPattern {
    uint32_t kind;    // internal: what the one unit must be
    uint16_t unit;    // the literal, lower-cased when caseless
    bool caseless;
};
// False when the pattern is not one of these.
bool UnitPatternRead(const uint16_t* pattern, uint32_t patternLength, bool caseless, UnitPattern* out);
// Whether c matches; *known is false where the answer needs Unicode classes this does not have.
bool UnitPatternMatches(const UnitPattern* pattern, uint16_t c, bool* known);
