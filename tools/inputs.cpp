#include "tools/inputs.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

namespace amsiscan {
namespace {

bool IsScriptName(const std::filesystem::path& path) {
    std::string ext = path.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".ps1" || ext == ".psm1" || ext == ".psd1";
}

}  // namespace

std::vector<Input> CollectInputs(const std::vector<std::string>& paths, bool all) {
    namespace fs = std::filesystem;
    std::vector<Input> inputs;
    for (const std::string& path : paths) {
        std::error_code ec;
        if (path != "-" && fs::is_directory(path, ec)) {
            std::vector<std::string> found;
            auto options = fs::directory_options::skip_permission_denied;
            for (auto it = fs::recursive_directory_iterator(path, options, ec);
                 !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
                std::error_code fileEc;
                if (it->is_regular_file(fileEc) && (all || IsScriptName(it->path())))
                    found.push_back(it->path().string());
            }
            std::sort(found.begin(), found.end());
            for (std::string& f : found) inputs.push_back(Input{std::move(f)});
        } else {
            inputs.push_back(Input{path});
        }
    }
    return inputs;
}

bool ReadInput(const Input& input, std::string* bytes, std::string* error) {
    if (input.path == "-") {
        std::ostringstream all;
        all << std::cin.rdbuf();
        *bytes = all.str();
        return true;
    }
    std::ifstream in(input.path, std::ios::binary);
    if (!in) {
        *error = std::strerror(errno);
        return false;
    }
    bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        *error = "read error";
        return false;
    }
    return true;
}

}  // namespace amsiscan
