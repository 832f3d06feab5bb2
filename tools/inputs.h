// The inputs of a run: files, folders walked recursively, and "-" for standard input.
#pragma once

#include <string>
#include <vector>

namespace amsiscan {

struct Input {
    std::string path;     // as given, or found under a folder; "-" for standard input
};

// Expands folders (sorted, recursive; only .ps1/.psm1/.psd1 unless `all`). A path that does
// not exist is kept, so that reading it reports the error in its place.
std::vector<Input> CollectInputs(const std::vector<std::string>& paths, bool all);

// Reads an input whole; false with *error set when it cannot be read.
bool ReadInput(const Input& input, std::string* bytes, std::string* error);

}  // namespace amsiscan
