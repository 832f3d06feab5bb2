// What the scan command line says about its rules: external variables (-d NAME=VALUE), compiled
// rules and what to do with the compiler's warnings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace amsiscan {

enum class ExternalType { Boolean, Integer, Float, String };

// One external variable and its value; `type` says which of the value fields holds it.
struct External {
    std::string name;
    ExternalType type = ExternalType::String;
    bool boolean = false;
    int64_t integer = 0;
    double real = 0;
    std::string text;
};

const char* ExternalTypeName(ExternalType type);   // "boolean", "integer", "float", "string"

// The string externals amsiscan sets for each text it scans: the input's file name, its path as
// listed, its extension (lowercase, with the dot: ".ps1"; empty when it has none) and the view
// scanned ("file", "content", "normalized" or "deep"). Rules may use them without -d.
constexpr const char* kBuiltinExternals[] = {"filename", "filepath", "extension", "view"};
constexpr size_t kBuiltinExternalCount = sizeof kBuiltinExternals / sizeof kBuiltinExternals[0];
bool IsBuiltinExternal(const std::string& name);

// Parses NAME=VALUE, typing VALUE as yara's command line does: "true" or "false" a boolean,
// digits with an optional leading '-' an integer, such digits with one '.' inside or at the end
// a float ("1.5", "5."; not ".5"), anything else a string, kept verbatim. NAME must be a rule
// identifier and not a built-in. False with a one-line *error.
bool ParseDefine(const std::string& text, External* out, std::string* error);

struct RuleOptions {
    std::string compiledRules;       // --compiled-rules FILE
    std::vector<External> defines;   // -d NAME=VALUE, in the order given; no name twice
    bool noWarnings = false;         // -w, --no-warnings
    bool failOnWarnings = false;     // --fail-on-warnings
};

}  // namespace amsiscan
