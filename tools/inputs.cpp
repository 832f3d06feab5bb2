#include "tools/inputs.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <mutex>
#include <new>
#include <thread>

namespace amsiscan {
namespace {

namespace fs = std::filesystem;

bool IsScriptName(const fs::path& path) {
    std::string ext = path.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".ps1" || ext == ".psm1" || ext == ".psd1";
}

// An entry's own type (a link not followed) as the folder's listing told it; the system is asked
// only where the file system did not say. Other kinds than these three are `unknown`.
fs::file_type OwnType(const fs::directory_entry& entry, std::error_code& ec) {
    if (entry.is_symlink(ec)) return fs::file_type::symlink;
    if (!ec && entry.is_directory(ec)) return fs::file_type::directory;
    if (!ec && entry.is_regular_file(ec)) return fs::file_type::regular;
    return fs::file_type::unknown;
}

// One folder's entries: subfolders go on `pending`, everything else the walk takes (or cannot
// take) into `found`.
void ListFolder(const fs::path& folder, bool all, std::vector<fs::path>* pending, std::vector<Input>* found) {
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const fs::path& path = it->path();
        const bool wanted = all || IsScriptName(path);
        std::error_code statusEc;
        fs::file_status own(OwnType(*it, statusEc));
        if (statusEc) {
            // Not even the entry's type can be had: reading it reports why.
            if (wanted) found->push_back(Input{path.string(), WalkProblem::kNone, {}});
            continue;
        }
        if (fs::is_directory(own)) {
            pending->push_back(path);
            continue;
        }
        fs::file_status target = own;
        if (fs::is_symlink(own)) {
            std::error_code targetEc;
            target = fs::status(path, targetEc);
            if (targetEc || !fs::exists(target)) {
                if (wanted) found->push_back(Input{path.string(), WalkProblem::kDanglingLink, {}});
                continue;
            }
            if (fs::is_directory(target)) {
                found->push_back(Input{path.string(), WalkProblem::kFolderLink, {}});
                continue;
            }
        }
        if (!wanted) continue;
        if (fs::is_regular_file(target))
            found->push_back(Input{path.string(), WalkProblem::kNone, {}});
        else
            found->push_back(Input{path.string(), WalkProblem::kNotRegular, {}});
    }
    if (ec) found->push_back(Input{folder.string(), WalkProblem::kFolderUnreadable, ec.message()});
}

// Walks a folder without recursion (the depth of a tree is not bounded by anything of ours),
// and sorts what it found by path. Folders are listed by up to kWalkers threads at once, the
// calling one among them: a listing mostly waits on the file system, and folders are listed
// independently, so the sort alone decides the order.
constexpr unsigned kWalkers = 8;

void WalkFolder(const std::string& root, bool all, std::vector<Input>* inputs) {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<fs::path> pending{fs::path(root)};   // folders not yet listed
    size_t listing = 0;                              // folders being listed
    std::exception_ptr failure;                      // what a listing threw (no memory)
    const unsigned walkers = std::max(1u, std::min(kWalkers, std::thread::hardware_concurrency()));
    std::vector<std::vector<Input>> found(walkers);  // each walker's own
    auto walk = [&](size_t id) {
        std::vector<fs::path> subfolders;
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            changed.wait(lock, [&] { return !pending.empty() || listing == 0 || failure; });
            if (pending.empty() || failure) return;   // nothing left that could add folders
            fs::path folder = std::move(pending.back());
            pending.pop_back();
            ++listing;
            lock.unlock();
            std::exception_ptr thrown;
            try {
                ListFolder(folder, all, &subfolders, &found[id]);
            } catch (...) {
                thrown = std::current_exception();
            }
            lock.lock();
            --listing;
            if (thrown && !failure) failure = thrown;
            try {
                pending.insert(pending.end(), std::make_move_iterator(subfolders.begin()),
                               std::make_move_iterator(subfolders.end()));
            } catch (...) {
                if (!failure) failure = std::current_exception();
            }
            subfolders.clear();
            changed.notify_all();
        }
    };
    std::vector<std::thread> helpers;
    try {
        for (size_t id = 1; id < walkers; ++id) helpers.emplace_back(walk, id);
    } catch (const std::exception&) {   // no more threads: the walk goes on with those started
    }
    walk(0);
    for (std::thread& t : helpers) t.join();
    if (failure) std::rethrow_exception(failure);
    size_t total = 0;
    for (const std::vector<Input>& part : found) total += part.size();
    inputs->reserve(inputs->size() + total);
    const auto first = static_cast<std::ptrdiff_t>(inputs->size());
    for (std::vector<Input>& part : found)
        inputs->insert(inputs->end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
    std::sort(inputs->begin() + first, inputs->end(), [](const Input& a, const Input& b) { return a.path < b.path; });
}

}  // namespace

std::vector<Input> CollectInputs(const std::vector<std::string>& paths, bool all) {
    std::vector<Input> inputs;
    for (const std::string& path : paths) {
        std::error_code ec;
        if (path != "-" && fs::is_directory(path, ec))
            WalkFolder(path, all, &inputs);
        else
            inputs.push_back(Input{path, WalkProblem::kNone, {}});
    }
    return inputs;
}

ReadResult ReadInput(const Input& input, uint64_t limit, std::string* bytes) {
    ReadResult result;
    bytes->clear();
    // Up to the limit and one byte more, which tells that there is more.
    const uint64_t wanted = limit != 0 ? limit + 1 : UINT64_MAX;
    std::ifstream file;
    std::istream* in = &std::cin;
    if (input.path != "-") {
        file.open(input.path, std::ios::binary);
        if (!file) {
            result.error = std::strerror(errno);
            return result;
        }
        in = &file;
        // The size the file reports is read in one block straight into the bytes, taken in one
        // allocation; the reads below go on to the end of the file whatever it said (files of
        // /proc report 0, a file may grow).
        std::error_code ec;
        uint64_t reported = fs::file_size(input.path, ec);
        if (!ec) result.size = reported;
        if (!ec && reported > 0) {
            const uint64_t first = std::min(reported, wanted);
            if (first > bytes->max_size()) throw std::bad_alloc();
            bytes->resize(static_cast<size_t>(first));
            file.read(bytes->data(), static_cast<std::streamsize>(first));
            bytes->resize(static_cast<size_t>(file.gcount()));
        }
    }
    // Standard input, and what a file holds past the size it reported, in blocks.
    char chunk[1 << 16];
    while (bytes->size() < wanted) {
        uint64_t room = wanted - bytes->size();
        in->read(chunk, static_cast<std::streamsize>(std::min<uint64_t>(sizeof chunk, room)));
        std::streamsize got = in->gcount();
        if (got > 0) bytes->append(chunk, static_cast<size_t>(got));
        if (!*in) break;
    }
    if (in->bad()) {
        result.error = "read error";
        return result;
    }
    if (limit != 0 && bytes->size() > limit) {
        result.truncated = true;
        bytes->resize(limit);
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
