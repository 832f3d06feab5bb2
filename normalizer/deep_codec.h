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
