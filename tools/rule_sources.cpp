/*
 * Finds the rule files a command-line path names and supplies the texts they include, refusing
 * includes that resolve outside the rules folder. FindRuleSources fills the tree whose canonical
 * root IncludeResolver checks against. The resolver keeps a chain of nested files: Begin starts it
 * with one rule file, Resolve adds an include, and UnwindTo cuts it back when a file further up is
 * named. Begin must come before that file's Resolve calls, and a text handed out is held until
 * Release.
 */
#include "tools/rule_sources.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace amsiscan {
namespace fs = std::filesystem;

// Compares whole path components, so /rules2/a.yar is not inside /rules although the strings begin
// alike. Nothing is resolved here, so both paths must already be canonical.
bool IsInside(const fs::path& path, const fs::path& root) {
    auto p = path.begin();
    for (auto r = root.begin(); r != root.end(); ++r, ++p) {
        if (r->empty()) continue;   // a trailing separator
        if (p == path.end() || *p != *r) return false;
    }
    return true;
}

bool FindRuleSources(const std::string& argument, RuleTree* tree, std::string* error) {
    std::error_code ec;
    fs::file_status status = fs::status(argument, ec);
    if (!fs::exists(status)) {
        *error = argument + ": no such rule file or folder";
        return false;
    }
    tree->files.clear();
    if (fs::is_directory(status)) {
        tree->root = argument;
        // With the default options a folder that cannot be opened is an error, not skipped, and
        // links to folders are not entered. An error also ends the loop, so ec is checked again
        // after it.
        for (auto it = fs::recursive_directory_iterator(argument, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec)) {
            std::string ext = it->path().extension().string();
            std::error_code typeError;
            if ((ext == ".yar" || ext == ".yara") && it->is_regular_file(typeError))
                tree->files.push_back(RuleSource{it->path(), it->path().lexically_relative(argument).generic_string()});
        }
        if (ec) {
            *error = argument + ": cannot be read: " + ec.message();
            return false;
        }
        // Directory order is unspecified; sorting by relative path gives the same order on each
        // run.
        std::sort(tree->files.begin(), tree->files.end(),
                  [](const RuleSource& a, const RuleSource& b) { return a.ns < b.ns; });
        if (tree->files.empty()) {
            *error = argument + ": no rule files (.yar, .yara) in this folder";
            return false;
        }
    } else if (fs::is_regular_file(status)) {
        fs::path file(argument);
        tree->root = file.has_parent_path() ? file.parent_path() : fs::path(".");
        tree->files.push_back(RuleSource{file, file.filename().generic_string()});
    } else {
        *error = argument + ": not a rule file or folder";
        return false;
    }
    tree->canonicalRoot = fs::canonical(tree->root, ec);
    if (ec) {
        *error = tree->root.string() + ": cannot be read: " + ec.message();
        return false;
    }
    return true;
}

void IncludeResolver::Begin(const RuleSource& file, const std::string& compilerName) {
    chain_.clear();
    std::error_code ec;
    fs::path canonical = fs::canonical(file.path, ec);
    chain_.push_back(Frame{compilerName, file.path, file.path, ec ? file.path : canonical});
}

// The end of an include shows only when a file further up is named. With main, a, b in the chain,
// the name a leaves main, a; null leaves just the first file. An unknown name returns false and
// changes nothing.
bool IncludeResolver::UnwindTo(const char* name) {
    if (name == nullptr) {
        chain_.resize(std::min<size_t>(chain_.size(), 1));
        return !chain_.empty();
    }
    size_t at = chain_.size();
    while (at > 0 && chain_[at - 1].compilerName != name) --at;
    if (at == 0) return false;
    chain_.resize(at);
    return true;
}

std::string IncludeResolver::ChainText(const fs::path& last) const {
    auto place = [&](const fs::path& canonical) {
        fs::path inside = canonical.lexically_relative(tree_.canonicalRoot);
        return (inside.empty() ? canonical : inside).generic_string();
    };
    std::string text;
    for (const Frame& frame : chain_) text += place(frame.canonical) + " -> ";
    return text + place(last);
}

const char* IncludeResolver::Resolve(const char* name, const char* calling, std::string* error) {
    std::string written = name;
    if (!UnwindTo(calling)) {
        *error = "include \"" + written + "\": the including file is not known";
        return nullptr;
    }
    const Frame& includer = chain_.back();
    // As the system would open it: relative to the including file's own path, links and ".."
    // taken in order.
    fs::path opened = includer.opened.parent_path() / fs::path(written);
    std::error_code ec;
    fs::path canonical = fs::canonical(opened, ec);
    if (ec) {
        *error = "include \"" + written + "\": cannot be read (" + opened.lexically_normal().string() + ": " +
                 ec.message() + ")";
        return nullptr;
    }
    // Checked on the canonical path, where links and ".." are already resolved. An absolute name,
    // which replaces the parent path in the join above, meets the same check.
    if (!IsInside(canonical, tree_.canonicalRoot)) {
        *error = "include \"" + written + "\" is refused: it resolves to " + canonical.string() +
                 ", outside the rules folder " + tree_.canonicalRoot.string();
        return nullptr;
    }
    if (!fs::is_regular_file(canonical, ec)) {
        *error = "include \"" + written + "\": " + canonical.string() + " is not a file";
        return nullptr;
    }
    // The same file under any spelling is a cycle. A different file under a name already in the
    // chain is refused too, because UnwindTo finds frames by name alone and would stop at the
    // deeper one.
    for (const Frame& frame : chain_) {
        if (frame.canonical == canonical) {
            *error = "include \"" + written + "\" is circular: " + ChainText(canonical);
            return nullptr;
        }
        if (frame.compilerName == written) {
            fs::path other = frame.canonical.lexically_relative(tree_.canonicalRoot);
            *error = "include \"" + written + "\": " + other.generic_string() +
                     ", further up this chain, was included by the same name and the compiler tells included files by"
                     " name; write one of the two otherwise (" + ChainText(canonical) + ")";
            return nullptr;
        }
    }
    // The rule file itself counts: with maxDepth_ at 3, two includes may nest below it and a third
    // is refused.
    if (chain_.size() >= maxDepth_) {
        *error = "include \"" + written + "\": includes nest deeper than " + std::to_string(maxDepth_) + " files (" +
                 ChainText(canonical) + ")";
        return nullptr;
    }
    std::ifstream in(canonical, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in && !in.eof()) {
        *error = "include \"" + written + "\": " + canonical.string() + " cannot be read";
        return nullptr;
    }
    fs::path inside = canonical.lexically_relative(tree_.canonicalRoot);
    // The opened path keeps links as written, for resolving the next include; root plus inside is
    // what Display returns; the canonical path serves the comparisons.
    chain_.push_back(Frame{written, opened, tree_.root / inside, canonical});
    included_.insert(canonical.string());
    // The leading newline keeps the marker rule out of a // comment on an unterminated last line.
    // The running number keeps the marker names distinct, and the false condition means the rule
    // never matches.
    if (markEnds_) text += "\nprivate rule amsiscan_end_of_include_" + std::to_string(++marks_) + " { condition: false }\n";
    texts_.push_back(std::move(text));
    return texts_.back().c_str();
}

// Matches by address, not content, so it needs the very pointer Resolve returned, which is dead
// afterwards.
void IncludeResolver::Release(const char* text) {
    texts_.remove_if([&](const std::string& t) { return t.c_str() == text; });
}

// This also cuts the chain: asking for an outer file drops the frames below it. A name not in the
// chain comes back unchanged.
std::string IncludeResolver::Display(const char* compilerName) {
    if (!UnwindTo(compilerName)) return compilerName;
    return chain_.back().shown.string();
}

}  // namespace amsiscan
