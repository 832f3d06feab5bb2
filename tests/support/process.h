// Environment variables and child processes for tests, the same on POSIX systems and Windows.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#if defined(_WIN32)
#include <process.h>
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace testproc {

inline void SetEnv(const char* name, const char* value) {
#if defined(_WIN32)
    _putenv_s(name, value);
#else
    setenv(name, value, 1);
#endif
}

inline void UnsetEnv(const char* name) {
#if defined(_WIN32)
    _putenv_s(name, "");   // an empty value removes the variable
#else
    unsetenv(name);
#endif
}

inline int ProcessId() {
#if defined(_WIN32)
    return _getpid();
#else
    return static_cast<int>(getpid());
#endif
}

// A path as the platform's command interpreter takes it (on Windows absolute, with backslashes).
inline std::string NativePath(const std::string& path) {
#if defined(_WIN32)
    return std::filesystem::absolute(std::filesystem::path(path)).make_preferred().string();
#else
    return path;
#endif
}

// One argument quoted for the platform's command interpreter.
inline std::string Quote(const std::string& argument) {
#if defined(_WIN32)
    return "\"" + argument + "\"";
#else
    std::string quoted = "'";
    for (char c : argument) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
#endif
}

inline std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs a command line through the command interpreter and gives its exit code (-1 when it did
// not exit normally).
inline int RunCommandLine(const std::string& commandLine) {
#if defined(_WIN32)
    // cmd.exe strips one pair of outer quotes; the extra pair keeps the quotes inside intact.
    return std::system(("\"" + commandLine + "\"").c_str());
#else
    int status = std::system(commandLine.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
}

}  // namespace testproc
