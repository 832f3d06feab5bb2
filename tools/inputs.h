// The inputs of a run: files, folders walked recursively, and "-" for standard input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tools/glob.h"

namespace amsiscan {

// Why the walk could not take an entry it found (or a path given) as a file to read.
enum class WalkProblem : uint8_t {
    kNone = 0,
    kFolderUnreadable,   // a folder that cannot be listed (or whose walk broke off)
    kDanglingLink,       // a symbolic link whose target does not exist
    kFolderLink,         // a symbolic link to a folder, found in a walk: not followed
    kNotRegular,         // a device, pipe or socket
    kFolderLoop,         // with --follow, a symbolic link to a folder the walk is inside of
};

struct Input {
    std::string path;                          // as given, or found under a folder; "-" for standard input
    WalkProblem problem = WalkProblem::kNone;
    std::string detail;                        // kFolderUnreadable: the system's message; kFolderLoop: where it leads
};

// What a walk of a folder takes.
struct WalkOptions {
    bool all = false;              // every file, not only .ps1/.psm1/.psd1
    bool follow = false;           // walk symbolic links to folders
    std::vector<Glob> include;     // when any: the files whose path below the folder matches one (all or not)
    std::vector<Glob> exclude;     // files and folders whose path below the folder matches one are left out
};

// Expands folders (sorted, recursive; only .ps1/.psm1/.psd1 unless `all`, or those matching an
// include glob; never what matches an exclude glob, and no folder that does). What the walk
// cannot take is kept as an input with its problem set, so that it is reported in its place: a
// folder that cannot be listed, a dangling symbolic link, a link to a folder (not followed
// without `follow`: a walk stays inside the folders it was given), with `follow` a link to a
// folder the walk is already inside of (a loop, reported once), a device, pipe or socket. A path
// given that does not exist is kept too, and reading it reports the error. Paths given (not
// found in a walk) are taken whatever the globs say.
std::vector<Input> CollectInputs(const std::vector<std::string>& paths, const WalkOptions& walk);

// Reads a list of inputs (--files-from): one path per line (a CR before the line's end is
// dropped), or with `nulSeparated` one per NUL-terminated string; empty entries are skipped.
// "-" reads standard input. False with a one-line *error when the list cannot be read.
bool ReadInputList(const std::string& list, bool nulSeparated, std::vector<std::string>* paths, std::string* error);

// What reading an input gave.
struct ReadResult {
    bool ok = false;
    std::string error;      // why not, when !ok
    uint64_t size = 0;              // the input's whole size
    bool sizeIsLowerBound = false;  // truncated standard input: its size is at least `size`
    bool truncated = false;         // larger than the limit: only its first `limit` bytes are in *bytes
};

// The bytes of an input as read: a buffer the reads fill where they land, never cleared first
// (a string is filled with zero bytes before a read can go into it).
class InputBytes {
public:
    const char* data() const { return data_.get(); }
    size_t size() const { return size_; }
    operator std::string_view() const { return {data_.get(), size_}; }
    // Room for `count` bytes past the size (the buffer grows to at least twice its size when it
    // must), where a read puts them; Commit then counts those it put. Throws std::bad_alloc.
    char* Room(size_t count);
    void Commit(size_t count) { size_ += count; }
    void Truncate(size_t size) {
        if (size < size_) size_ = size;
    }
    void swap(InputBytes& other) noexcept {
        data_.swap(other.data_);
        std::swap(size_, other.size_);
        std::swap(capacity_, other.capacity_);
    }

private:
    std::unique_ptr<char[]> data_;
    size_t size_ = 0;
    size_t capacity_ = 0;
};

// Reads an input whole, or only its first `limit` bytes when it is larger (0: no limit).
// Throws std::bad_alloc when the bytes do not fit in memory.
ReadResult ReadInput(const Input& input, uint64_t limit, InputBytes* bytes);

}  // namespace amsiscan
