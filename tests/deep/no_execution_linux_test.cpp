// Nothing is executed: the deep normalizer's objects (evaluator, codecs, driver, tolerant
// reader) reference no process, file, network or loader call of the system. Read from the
// undefined symbols of the module's static archive.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>


namespace {

// member -> undefined symbols, from `nm -u -A` over the archive.
std::map<std::string, std::set<std::string>> UndefinedSymbols(const std::string& archive) {
    std::map<std::string, std::set<std::string>> out;
    const std::string command = "nm -u -A '" + archive + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return out;
    char line[4096];
    while (std::fgets(line, sizeof line, pipe) != nullptr) {
        // "archive:member:                 U symbol"
        std::string text(line);
        const size_t first = text.find(':');
        const size_t second = first == std::string::npos ? first : text.find(':', first + 1);
        if (second == std::string::npos) continue;
        std::istringstream rest(text.substr(second + 1));
        std::string kind, symbol;
        rest >> kind >> symbol;
        if (kind == "U" && !symbol.empty()) out[text.substr(first + 1, second - first - 1)].insert(symbol);
    }
    pclose(pipe);
    return out;
}

TEST(NoExecution, DeepObjectsCallNoProcessFileOrNetworkFunction) {
    const std::filesystem::path archive = std::filesystem::path(AMSIMOD_LIBRARY).parent_path() / "libamsimod_core.a";
    ASSERT_TRUE(std::filesystem::exists(archive)) << archive;
    const auto symbols = UndefinedSymbols(archive.string());
    static const char* const kDenied[] = {
        "fork", "vfork", "clone", "execl", "execlp", "execle", "execv", "execve", "execvp", "execvpe", "fexecve",
        "system", "popen", "posix_spawn", "posix_spawnp", "open", "open64", "openat", "openat64", "creat", "fopen",
        "fopen64", "freopen", "fdopen", "opendir", "mmap", "socket", "socketpair", "connect", "bind", "listen",
        "accept", "accept4", "send", "sendto", "recv", "recvfrom", "getaddrinfo", "gethostbyname", "dlopen",
        "syscall", "ptrace", "kill", "gzopen", "gzdopen", "CreateProcessA", "CreateProcessW", "ShellExecuteA",
        "ShellExecuteW", "WinExec", "CreateFileA", "CreateFileW", "LoadLibraryA", "LoadLibraryW", "WSAStartup",
    };
    // The evaluator's files (evaluator_*.cpp) and the other deep objects by name.
    std::vector<std::string> checked;
    for (const auto& [member, names] : symbols) {
        if (member.rfind("evaluator_", 0) == 0) checked.push_back(member);
    }
    EXPECT_GE(checked.size(), 2u) << "the evaluator's objects are not in " << archive;
    const size_t evaluatorObjects = checked.size();
    static const char* const kDeepObjects[] = {"deep_codec.cpp.o",           "deep_driver.cpp.o",
                                               "deep_reader.cpp.o",          "deep_secure.cpp.o",
                                               "deep_tolerant_reader.cpp.o", "deep_tolerant_tree.cpp.o"};
    for (const char* member : kDeepObjects) {
        checked.push_back(member);
    }
    size_t members = 0;
    for (const std::string& member : checked) {
        auto it = symbols.find(member);
        ASSERT_NE(it, symbols.end()) << member << " is not in " << archive;
        // The host's services (or the request's memory) are what the code calls instead: the
        // listing is the real one.
        EXPECT_TRUE(it->second.count("MemAlloc") || it->second.count("PoolAlloc") || it->second.count("MemCopy") ||
                    it->second.count("_Z9DeepAllocP11DeepRequestm"))
            << member;
        for (const char* denied : kDenied) EXPECT_EQ(it->second.count(denied), 0u) << member << " calls " << denied;
        members++;
    }
    EXPECT_EQ(members, evaluatorObjects + std::size(kDeepObjects));
    // The cipher of the SecureString layers is the module's own: no member calls a cryptographic
    // library, deep_secure.cpp calls the AES code, and the AES code calls nothing (sanitizer
    // instrumentation, and the offset table its position-independent code reaches it through, aside).
    for (const auto& [member, names] : symbols) {
        for (const std::string& name : names) {
            EXPECT_NE(name.rfind("gcry_", 0), 0u) << member << " calls " << name;
            EXPECT_NE(name.rfind("EVP_", 0), 0u) << member << " calls " << name;
        }
    }
    EXPECT_EQ(symbols.at("deep_secure.cpp.o").count("_Z13AesCbcDecryptPKhjS0_S0_jPh"), 1u);
    if (auto aes = symbols.find("deep_aes.cpp.o"); aes != symbols.end()) {
        for (const std::string& name : aes->second) {
            const bool instrumentation = name.rfind("__asan_", 0) == 0 || name.rfind("__ubsan_", 0) == 0 ||
                                         name.rfind("__sanitizer_", 0) == 0 || name == "_GLOBAL_OFFSET_TABLE_";
            EXPECT_TRUE(instrumentation) << "deep_aes.cpp.o calls " << name;
        }
    }
}

}  // namespace
