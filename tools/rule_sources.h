// The rule files a rules argument names, the namespace of each, and the files their include
// statements reach, kept inside the rules folder.
#pragma once

#include <filesystem>
#include <list>
#include <set>
#include <string>
#include <vector>

namespace amsiscan {

struct RuleSource {
    std::filesystem::path path;   // the rules argument joined with the file's place below the root
    std::string ns;               // that place, '/'-separated ("sub/a.yar"): its rules' namespace
};

struct RuleTree {
    std::filesystem::path root;            // the folder, as given (a file's folder for a file)
    std::filesystem::path canonicalRoot;   // the same with links and ".." resolved
    std::vector<RuleSource> files;         // sorted by namespace
};

// A file (its folder is the root), or every .yar and .yara file below a folder. False with a
// one-line *error when the argument names neither or the folder holds no rule file.
bool FindRuleSources(const std::string& argument, RuleTree* tree, std::string* error);

// Resolves the include statements met while one top-level file is compiled. An include is
// relative to the including file; what it names must, once links and ".." are resolved, be a
// file inside the root.
//
// The rule compiler tells the including file by the name it was included by (the top-level
// file's by the name it was added under), and reports no end of an included file; the resolver
// keeps the chain of files being read and, at each request, drops the files the compiler has
// finished with. Names along one chain are unique (a second file included by a name already on
// the chain is refused), so the chain is always known exactly.
class IncludeResolver {
public:
    IncludeResolver(const RuleTree& tree, size_t maxDepth) : tree_(tree), maxDepth_(maxDepth) {}

    // A new top-level file, added to the compiler under `compilerName`.
    void Begin(const RuleSource& file, const std::string& compilerName);
    // With `on`, each included text ends with a private rule that never matches, so that the
    // compiler's parser, recovering from an error inside the file, starts again before the
    // file's end and sees it. For diagnostics only: the rules compiled so are not used.
    void MarkIncludeEnds(bool on) { markEnds_ = on; }
    // The text of the file that `name` (as written) names in the file the compiler calls
    // `calling`: valid until Release; null with a one-line *error when it is refused.
    const char* Resolve(const char* name, const char* calling, std::string* error);
    void Release(const char* text);
    // The path to show for the file the compiler calls `compilerName` (null: the top-level file).
    std::string Display(const char* compilerName);
    // Canonical paths of every file reached through an include so far.
    const std::set<std::string>& Included() const { return included_; }

private:
    struct Frame {
        std::string compilerName;
        std::filesystem::path opened;      // the path it was opened by: includes are relative to it
        std::filesystem::path shown;       // the root as given joined with the file's place
        std::filesystem::path canonical;
    };
    // Drops finished files until the chain ends with the file the compiler calls `name`; false
    // when no file of the chain has that name.
    bool UnwindTo(const char* name);
    std::string ChainText(const std::filesystem::path& last) const;

    const RuleTree& tree_;
    size_t maxDepth_;
    std::vector<Frame> chain_;
    std::list<std::string> texts_;
    std::set<std::string> included_;
    bool markEnds_ = false;
    unsigned marks_ = 0;
};

// True when `path` (canonical) is `root` (canonical) or below it.
bool IsInside(const std::filesystem::path& path, const std::filesystem::path& root);

}  // namespace amsiscan
