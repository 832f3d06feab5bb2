// Running the amsiscan binary from a test: a fresh folder per test, files written into it, and
// the exit code, standard output and standard error of each run.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/process.h"

namespace clitest {

namespace fs = std::filesystem;

struct RunResult {
    int code;
    std::string out;
    std::string err;
};

inline std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void Write(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

class AmsiscanTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("amsiscan-test-" + std::to_string(testproc::ProcessId()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        // A test may leave a folder without permissions behind.
        for (auto it = fs::recursive_directory_iterator(dir_, fs::directory_options::skip_permission_denied, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            std::error_code ignored;
            if (it->is_directory(ignored) && !it->is_symlink(ignored))
                fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        }
        fs::remove_all(dir_, ec);
    }

    // Runs amsiscan with `args` (a command line for the platform's interpreter); `prefix` goes
    // before the binary (a wrapper that runs it as another user, say).
    RunResult Exec(const std::string& args, const std::string& stdinText = "", const std::string& prefix = "") {
        fs::path out = dir_ / "stdout", err = dir_ / "stderr", in = dir_ / "stdin";
        Write(in, stdinText);
        std::string command = prefix + testproc::NativePath(AMSISCAN_BINARY) + " " + args + " <" + in.string() +
                              " >" + out.string() + " 2>" + err.string();
        int code = testproc::RunCommandLine(command);
        return RunResult{code, Slurp(out), Slurp(err)};
    }

    fs::path dir_;
};

}  // namespace clitest
