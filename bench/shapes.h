// Scripts of one shape each, generated deterministically: many short statements, deep nesting,
// long string-building tokens, and large scripts made of corpus files.
#pragma once

#include <string>

#include "bench/bench_support.h"

namespace bench {

// `count` short statements, one per line: assignments, calls and member accesses.
inline std::string ShortStatements(size_t count) {
    static const char* const kForms[] = {
        "$a%zu = %zu",
        "Write-Host $a%zu %zu",
        "$b = $a%zu + %zu",
        "Stop-Job -Id %zu -Force %zu",
        "$list.Add($a%zu) | Out-Null %zu",
    };
    std::string out;
    out.reserve(count * 20);
    char line[96];
    for (size_t i = 0; i < count; ++i) {
        std::snprintf(line, sizeof line, kForms[i % 5], i % 1000, i);
        out += line;
        out += "\r\n";
    }
    return out;
}

// Blocks nested `depth` deep (if, foreach, try and for in turn), each level with a statement
// of its own, repeated until the script holds at least `bytes` characters.
inline std::string DeepNesting(size_t depth, size_t bytes) {
    std::string out;
    size_t n = 0;
    while (out.size() < bytes) {
        std::string open, close;
        for (size_t d = 0; d < depth; ++d) {
            std::string ind(4 * d, ' ');
            switch (d % 4) {
                case 0: open += ind + "if ($level" + std::to_string(d) + " -gt " + std::to_string(n % 7) + ") {\r\n"; break;
                case 1: open += ind + "foreach ($x" + std::to_string(d) + " in $items) {\r\n"; break;
                case 2: open += ind + "try {\r\n"; break;
                default: open += ind + "for ($i = 0; $i -lt " + std::to_string(d) + "; $i++) {\r\n"; break;
            }
            open += ind + "    Write-Output ('{0}-{1}' -f 'lev','el" + std::to_string(d) + "');\r\n";
            std::string tail = (d % 4 == 2) ? ind + "} catch {\r\n" + ind + "    Write-Error 'failed'\r\n" + ind + "}\r\n"
                                            : ind + "}\r\n";
            close = tail + close;
        }
        out += open + close;
        ++n;
    }
    return out;
}

// Statements whose tokens build long words: concatenations of many literals and format
// expressions with many arguments, each token several hundred characters long.
inline std::string LongStringTokens(size_t bytes) {
    std::string out;
    size_t n = 0;
    while (out.size() < bytes) {
        std::string concat = std::string("$s") + std::to_string(n % 100) + " = (";
        for (int k = 0; k < 48; ++k) {
            if (k) concat += "+";
            concat += "'part" + std::to_string((n + k) % 97) + "x'";
        }
        concat += ")\r\n";
        out += concat;
        std::string fmt = std::string("Set-Variable -Name v") + std::to_string(n % 50) + " -Value ('";
        std::string args;
        for (int k = 0; k < 40; ++k) {
            fmt += '{';
            fmt += std::to_string(k);
            fmt += '}';
            args += (k ? ",'" : "'") + std::string("seg") + std::to_string((n * 7 + k) % 89) + "'";
        }
        fmt += "' -f " + args + ")\r\n";
        out += fmt;
        ++n;
    }
    return out;
}

// Whole corpus files of one class, in name order, until at least `bytes` characters are taken;
// "" takes a file of each class in turn.
inline std::string CorpusScript(const std::string& cls, size_t bytes) {
    std::vector<std::vector<Script>> classes;
    if (cls.empty()) {
        for (const char* c : {"admin", "module", "obfuscated"}) classes.push_back(LoadCorpus(c));
    } else {
        classes.push_back(LoadCorpus(cls));
    }
    std::string out;
    for (const auto& c : classes)
        if (c.empty()) return out;
    for (size_t i = 0; out.size() < bytes; ++i) {
        const auto& c = classes[i % classes.size()];
        out += c[(i / classes.size()) % c.size()].text;
    }
    return out;
}

}  // namespace bench
