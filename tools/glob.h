// The globs of --include and --exclude, matched on a path below the folder given, written with
// "/" between its parts on every platform. Portable: no fnmatch, which not every platform has.
//
//   *  any characters but "/"        ?  one character but "/"
//   [abc] [a-z] [!a-z] [^a-z]  one character of (or not of) a set; "]" first is in the set
//   ** a whole part: any number of folders ("**/test", "src/**", "a/**/b")
//   \  takes the next character as it is
//
// A glob without "/" is matched on the last part of the path only (the name of a file or folder,
// at any depth); a glob with "/" on the whole path (a leading "/" changes nothing). A glob that
// ends in "/" matches folders only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace amsiscan {

class Glob {
public:
    // False with a one-line *error ("unterminated [ in 'a[b'") when the glob cannot be used.
    static bool Parse(const std::string& text, Glob* glob, std::string* error);

    // `path` is relative, its parts separated by "/".
    bool Matches(std::string_view path, bool folder) const;
    const std::string& Text() const { return text_; }

private:
    std::string text_;
    std::vector<std::string> parts_;   // the glob split at "/"; "**" stands alone
    bool nameOnly_ = false;            // no "/": matched on the last part
    bool foldersOnly_ = false;         // ended in "/"
};

}  // namespace amsiscan
