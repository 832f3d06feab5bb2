#include "tools/inputs.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <new>

namespace amsiscan {
namespace {

namespace fs = std::filesystem;

bool IsScriptName(const fs::path& path) {
    std::string ext = path.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".ps1" || ext == ".psm1" || ext == ".psd1";
}

// A walk of one folder given: what it takes, and with `follow` where each folder it is inside of
// really is, which tells a link that leads back into the walk.
class Walk {
public:
    Walk(const std::string& root, const WalkOptions& options) : options_(options) {
        fs::path real = fs::path(root);
        if (options_.follow) {
            std::error_code ec;
            fs::path canonical = fs::canonical(root, ec);
            real = ec ? fs::absolute(root, ec).lexically_normal() : canonical;
        }
        nodes_.push_back(Node{real, root, kNoParent});
        pending_.push_back(Pending{fs::path(root), std::string(), 0});
    }

    // Lists folder after folder without recursion (the depth of a tree is not bounded by
    // anything of ours), then sorts what it found by path.
    void Run(std::vector<Input>* inputs) {
        while (!pending_.empty()) {
            Pending folder = std::move(pending_.back());
            pending_.pop_back();
            List(folder);
        }
        std::sort(found_.begin(), found_.end(), [](const Input& a, const Input& b) { return a.path < b.path; });
        for (Input& in : found_) inputs->push_back(std::move(in));
    }

private:
    static constexpr size_t kNoParent = static_cast<size_t>(-1);
    struct Node {
        fs::path real;       // where the folder really is (with follow)
        std::string shown;   // its path in the walk
        size_t parent;
    };
    struct Pending {
        fs::path path;
        std::string rel;     // below the folder given, "/"-separated; empty for itself
        size_t node;
    };

    bool Excluded(const std::string& rel, bool folder) const {
        for (const Glob& g : options_.exclude)
            if (g.Matches(rel, folder)) return true;
        return false;
    }
    bool Wanted(const fs::path& path, const std::string& rel) const {
        if (Excluded(rel, false)) return false;
        if (options_.include.empty()) return options_.all || IsScriptName(path);
        for (const Glob& g : options_.include)
            if (g.Matches(rel, false)) return true;
        return false;
    }
    // The folder the walk is inside of (from `node` up) that really is `real`, or null.
    const Node* Ancestor(size_t node, const fs::path& real) const {
        for (; node != kNoParent; node = nodes_[node].parent)
            if (nodes_[node].real == real) return &nodes_[node];
        return nullptr;
    }
    void Descend(const Pending& folder, const fs::path& path, const std::string& rel, fs::path real) {
        size_t node = 0;
        if (options_.follow) {
            node = nodes_.size();
            nodes_.push_back(Node{std::move(real), path.string(), folder.node});
        }
        pending_.push_back(Pending{path, rel, node});
    }
    void Add(const fs::path& path, WalkProblem problem, std::string detail = {}) {
        found_.push_back(Input{path.string(), problem, std::move(detail)});
    }

    // An entry's own type (a link's, not its target's): from the listing where it tells the
    // type (the directory_entry keeps it), else from the system. (symlink_status(ec) of a
    // directory_entry asks the system every time.)
    static fs::file_status OwnStatus(const fs::directory_entry& entry, std::error_code& ec) {
        if (entry.is_symlink(ec)) return fs::file_status(fs::file_type::symlink);
        if (ec) return fs::file_status();
        // Not a link: these answer from the same type.
        if (entry.is_directory(ec)) return fs::file_status(fs::file_type::directory);
        if (ec) return fs::file_status();
        if (entry.is_regular_file(ec)) return fs::file_status(fs::file_type::regular);
        if (ec) return fs::file_status();
        return fs::file_status(fs::file_type::unknown);
    }

    // One folder's entries: subfolders go on pending_, everything else the walk takes (or
    // cannot take) into found_.
    void List(const Pending& folder) {
        std::error_code ec;
        fs::directory_iterator it(folder.path, ec);
        for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
            const fs::path& path = it->path();
            const std::string name = path.filename().string();
            const std::string rel = folder.rel.empty() ? name : folder.rel + "/" + name;
            std::error_code statusEc;
            const fs::file_status own = OwnStatus(*it, statusEc);
            if (statusEc) {
                // Not even the entry's type can be had: reading it reports why.
                if (Wanted(path, rel)) Add(path, WalkProblem::kNone);
                continue;
            }
            if (fs::is_directory(own)) {
                if (!Excluded(rel, true))
                    Descend(folder, path, rel, options_.follow ? nodes_[folder.node].real / path.filename() : fs::path());
                continue;
            }
            fs::file_status target = own;
            if (fs::is_symlink(own)) {
                std::error_code targetEc;
                target = fs::status(path, targetEc);
                if (targetEc || !fs::exists(target)) {
                    if (Wanted(path, rel)) Add(path, WalkProblem::kDanglingLink);
                    continue;
                }
                if (fs::is_directory(target)) {
                    if (Excluded(rel, true)) continue;
                    if (!options_.follow) {
                        Add(path, WalkProblem::kFolderLink);
                        continue;
                    }
                    std::error_code realEc;
                    fs::path real = fs::canonical(path, realEc);
                    if (realEc) {
                        Add(path, WalkProblem::kFolderUnreadable, realEc.message());
                    } else if (const Node* ancestor = Ancestor(folder.node, real)) {
                        Add(path, WalkProblem::kFolderLoop, "it leads back to " + ancestor->shown);
                    } else {
                        Descend(folder, path, rel, std::move(real));
                    }
                    continue;
                }
            }
            if (!Wanted(path, rel)) continue;
            Add(path, fs::is_regular_file(target) ? WalkProblem::kNone : WalkProblem::kNotRegular);
        }
        if (ec) Add(folder.path, WalkProblem::kFolderUnreadable, ec.message());
    }

    const WalkOptions& options_;
    std::vector<Node> nodes_;         // with follow: every folder walked, each naming its parent
    std::vector<Pending> pending_;
    std::vector<Input> found_;
};

}  // namespace

std::vector<Input> CollectInputs(const std::vector<std::string>& paths, const WalkOptions& walk) {
    std::vector<Input> inputs;
    for (const std::string& path : paths) {
        std::error_code ec;
        if (path != "-" && fs::is_directory(path, ec))
            Walk(path, walk).Run(&inputs);
        else
            inputs.push_back(Input{path, WalkProblem::kNone, {}});
    }
    return inputs;
}

bool ReadInputList(const std::string& list, bool nulSeparated, std::vector<std::string>* paths, std::string* error) {
    std::string text;
    if (list == "-") {
        text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
        if (std::cin.bad()) {
            *error = "--files-from -: standard input cannot be read";
            return false;
        }
    } else {
        std::error_code ec;
        if (fs::is_directory(list, ec)) {
            *error = "--files-from " + list + ": a folder, not a list of inputs";
            return false;
        }
        std::ifstream file(list, std::ios::binary);
        if (!file) {
            *error = "--files-from " + list + ": " + std::strerror(errno);
            return false;
        }
        text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        if (file.bad()) {
            *error = "--files-from " + list + ": read error";
            return false;
        }
    }
    const char separator = nulSeparated ? '\0' : '\n';
    for (size_t at = 0; at < text.size();) {
        size_t end = text.find(separator, at);
        if (end == std::string::npos) end = text.size();
        size_t length = end - at;
        if (!nulSeparated && length > 0 && text[end - 1] == '\r') --length;
        if (length > 0) paths->push_back(text.substr(at, length));
        at = end + 1;
    }
    return true;
}

char* InputBytes::Room(size_t count) {
    if (capacity_ - size_ < count) {
        if (count > PTRDIFF_MAX - size_) throw std::bad_alloc();
        const size_t wanted = size_ + count;
        const size_t doubled = size_ <= PTRDIFF_MAX / 2 ? 2 * size_ : wanted;
        const size_t capacity = std::max(wanted, doubled);
        std::unique_ptr<char[]> grown(new char[capacity]);
        if (size_ > 0) std::memcpy(grown.get(), data_.get(), size_);
        data_ = std::move(grown);
        capacity_ = capacity;
    }
    return data_.get() + size_;
}

namespace {
// Where ReadInput takes its bytes from: a file through stdio (unbuffered: the reads are large,
// and the first one goes straight into the bytes), or standard input through std::cin.
class InputSource {
public:
    explicit InputSource(std::FILE* file) : file_(file) {}
    InputSource(const InputSource&) = delete;
    InputSource& operator=(const InputSource&) = delete;
    ~InputSource() {
        if (file_ != nullptr) std::fclose(file_);
    }
    // Up to `count` bytes into `to`; fewer only at the end or on an error.
    size_t Read(char* to, size_t count) {
        if (file_ != nullptr) return std::fread(to, 1, count, file_);
        std::cin.read(to, static_cast<std::streamsize>(count));
        return static_cast<size_t>(std::cin.gcount());
    }
    bool AtEnd() const { return file_ != nullptr ? std::feof(file_) != 0 : std::cin.eof(); }
    bool Failed() const { return file_ != nullptr ? std::ferror(file_) != 0 : std::cin.bad(); }

private:
    std::FILE* file_;
};
}  // namespace

ReadResult ReadInput(const Input& input, uint64_t limit, InputBytes* bytes) {
    ReadResult result;
    bytes->Truncate(0);
    // Up to the limit and one byte more, which tells that there is more.
    const uint64_t wanted = limit != 0 ? limit + 1 : UINT64_MAX;
    std::FILE* file = nullptr;
    if (input.path != "-") {
        file = std::fopen(input.path.c_str(), "rb");
        if (file == nullptr) {
            result.error = std::strerror(errno);
            return result;
        }
        std::setvbuf(file, nullptr, _IONBF, 0);
    }
    InputSource in(file);
    if (file != nullptr) {
        // The size the file reports is read in one block straight into the bytes, taken in one
        // allocation; the reads below go on to the end of the file whatever it said (files of
        // /proc report 0, a file may grow).
        std::error_code ec;
        uint64_t reported = fs::file_size(input.path, ec);
        if (!ec) result.size = reported;
        if (!ec && reported > 0) {
            const uint64_t first = std::min(reported, wanted);
            if (first > PTRDIFF_MAX) throw std::bad_alloc();
            const auto count = static_cast<size_t>(first);
            bytes->Commit(in.Read(bytes->Room(count), count));
        }
    }
    // Standard input, and what a file holds past the size it reported, in blocks (through the
    // stack, so that the read that finds the end of a file grows nothing).
    char chunk[1 << 16];
    while (bytes->size() < wanted && !in.AtEnd() && !in.Failed()) {
        const auto count = static_cast<size_t>(std::min<uint64_t>(sizeof chunk, wanted - bytes->size()));
        const size_t got = in.Read(chunk, count);
        if (got == 0) break;
        std::memcpy(bytes->Room(got), chunk, got);
        bytes->Commit(got);
    }
    if (in.Failed()) {
        result.error = "read error";
        return result;
    }
    if (limit != 0 && bytes->size() > limit) {
        result.truncated = true;
        bytes->Truncate(static_cast<size_t>(limit));
        if (result.size <= limit) {
            result.size = limit + 1;   // standard input, or a file that grew: at least this much
            result.sizeIsLowerBound = true;
        }
    } else {
        result.size = bytes->size();
    }
    result.ok = true;
    return result;
}

}  // namespace amsiscan
