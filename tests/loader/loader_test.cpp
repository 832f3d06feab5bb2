// The loader on the real built library, and the command line's module description.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "host/host.h"
#include "tests/support/process.h"

namespace {

// A file that is a loadable library of the platform but not a module.
#if defined(_WIN32)
constexpr const char* kForeignLibrary = "kernel32.dll";
#else
constexpr const char* kForeignLibrary = "libc.so.6";
#endif

// The null check is EXPECT because ASSERT macros can only return from void functions. A failed
// load therefore still returns null, and each caller asserts again before it dereferences the
// module.
std::unique_ptr<host::Module> LoadBuilt() {
    std::string error;
    auto module = host::Module::Load(AMSIMOD_LIBRARY, &error);
    EXPECT_NE(module, nullptr) << error;
    return module;
}

TEST(Loader, LoadsAndBindsTheBuiltLibrary) {
    auto module = LoadBuilt();
    ASSERT_NE(module, nullptr);
    EXPECT_STREQ(module->Id(), "$Id: Orvane 3.28.0.4(Build 10568) $");
    EXPECT_STREQ(module->Version(), "3.28.0.4(Build 10568)");
    EXPECT_EQ(module->ImportCount(), 56u);

    // Every slot the library asked for now holds the host's service.
    auto getImportSpec = module->Entries().GetImportSpec;
    ASSERT_NE(getImportSpec, nullptr);
    const void* spec = nullptr;
    ASSERT_EQ(getImportSpec(&spec), RES_OK);
    size_t bound = 0;
    // The import table ends at an entry with id 0. Each slot is the address of a pointer variable,
    // so one dereference gives the function that loading stored there, which must be the host's
    // service for that id.
    for (auto* e = static_cast<const ImportEntry*>(spec); e->id != 0; ++e, ++bound)
        EXPECT_EQ(*static_cast<const void* const*>(e->slot), host::ServiceById(e->id)) << e->id;
    // Guards against a loop that passes because it met the terminator early: the walk must see as
    // many entries as ImportCount reported.
    EXPECT_EQ(bound, 56u);
    EXPECT_EQ(module->Symbol("NoSuchEntryPoint"), nullptr);
}

TEST(Loader, ServicesById) {
    auto module = LoadBuilt();
    ASSERT_NE(module, nullptr);
    auto getExportSpec = module->Entries().GetExportSpec;
    ASSERT_NE(getExportSpec, nullptr);
    const void* spec = nullptr;
    ASSERT_EQ(getExportSpec(&spec), RES_OK);
    size_t count = 0;
    for (auto* e = static_cast<const ServiceEntry*>(spec); e->id != 0; ++e, ++count) {
        // Lookup by id must give the very pointer in the module's own table, and the host must
        // also know a name for that id.
        EXPECT_EQ(module->Service(e->id), e->function) << e->id;
        EXPECT_NE(host::ExportName(e->id), nullptr) << e->id;
    }
    EXPECT_EQ(count, 13u);
    EXPECT_EQ(module->ExportCount(), count);
    // Exports hands out the module's own table, the same address the entry point returned, not a
    // copy.
    EXPECT_EQ(module->Exports(), spec);
    // Id 0 marks the end of the table, so a lookup must not match the terminator.
    EXPECT_EQ(module->Service(0), nullptr);
    // An id in a gap: the listing checked further down goes from 40091 straight to 40094, so a
    // lookup that assumed consecutive ids would fail here.
    EXPECT_EQ(module->Service(40092), nullptr);
    EXPECT_NE(module->Get<MemFsGetUsageFn>(SVC_MEMFS_GET_USAGE), nullptr);
}

TEST(Loader, StartAndStopDriveTheLock) {
    auto module = LoadBuilt();
    ASSERT_NE(module, nullptr);
    // The lock count is shared by the whole process, so the test compares against a starting value
    // instead of zero.
    uint64_t locks = host::Account().liveLocks;
    ASSERT_EQ(module->Start(), RES_OK);
    EXPECT_EQ(host::Account().liveLocks, locks + 1);
    // A second Start is refused. The single Stop below brings the count back to its starting
    // value, so the refused call must not leave a second lock behind.
    EXPECT_EQ(module->Start(), RES_ALREADY_INITIALIZED);
    EXPECT_EQ(module->Stop(), RES_OK);
    EXPECT_EQ(host::Account().liveLocks, locks);
    // Stopping a module that is already stopped still succeeds.
    EXPECT_EQ(module->Stop(), RES_OK);

    // The destructor sends 201 to a started module.
    ASSERT_EQ(module->Start(), RES_OK);
    module.reset();
    EXPECT_EQ(host::Account().liveLocks, locks);
}

TEST(Loader, MissingLibraryIsAOneLineError) {
    std::string error;
    auto module = host::Module::Load("/nonexistent/libamsimod.so", &error);
    EXPECT_EQ(module, nullptr);
    EXPECT_NE(error.find("/nonexistent/libamsimod.so"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
}

TEST(Loader, LibraryWithoutTheEntryPointsIsRefused) {
    // Any shared library that is not a module: a system library will do.
    std::string error;
    auto module = host::Module::Load(kForeignLibrary, &error);
    EXPECT_EQ(module, nullptr);
    EXPECT_NE(error.find("GetExportSpec"), std::string::npos) << error;
}

// A module whose ImportSpec asks for a service this host lacks is named and not used.
TEST(Loader, UnknownImportIsRefused) {
    std::string error;
    auto module = host::Module::Load(AMSIMOD_UNBINDABLE, &error);
    EXPECT_EQ(module, nullptr);
    EXPECT_NE(error.find("99999"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
}

TEST(Loader, DefaultPathIsBesideTheExecutable) {
    // The test programs are built beside the library.
    std::string path = host::DefaultModulePath();
    // Asserted first because this form of equivalent throws when a file is missing. It compares
    // file identity, so two spellings of the same path still match.
    ASSERT_TRUE(std::filesystem::exists(path)) << path;
    EXPECT_TRUE(std::filesystem::equivalent(path, AMSIMOD_LIBRARY)) << path;
}

// ---- the command line ----------------------------------------------------------------------------
struct RunResult {
    int status;
    std::string out;
    std::string err;
};

// Runs the program through a command line and collects its status and both streams. The arguments
// are inserted as they are, so a caller must quote any path that could hold spaces.
RunResult RunAmsiscan(const std::string& args) {
    // Test programs may run in parallel: each run gets its own file for standard error.
    static int runs = 0;
    // The process id separates parallel test programs, and the counter separates runs within one
    // program.
    std::string base = ::testing::TempDir() + "amsiscan_" + std::to_string(testproc::ProcessId()) + "_" +
                       std::to_string(++runs);
    std::string outPath = base + "_stdout.txt", errPath = base + "_stderr.txt";
    std::string command = testproc::Quote(testproc::NativePath(AMSISCAN_BINARY)) + " " + args + " >" +
                          testproc::Quote(outPath) + " 2>" + testproc::Quote(errPath);
    // Members in a braced initializer are evaluated left to right, so the command finishes before
    // either output file is read. Parenthesised function arguments would not promise that order.
    RunResult run{testproc::RunCommandLine(command), testproc::Slurp(outPath), testproc::Slurp(errPath)};
    std::remove(outPath.c_str());
    std::remove(errPath.c_str());
    return run;
}

TEST(Amsiscan, ModuleInfoDescribesTheModule) {
    // Three ways to ask for the same description: the option, the command, and the command with
    // the library named explicitly instead of found by default.
    const std::string choices[] = {"--module-info", "info", std::string("--module ") + testproc::Quote(AMSIMOD_LIBRARY) + " info"};
    for (const std::string& args : choices) {
        RunResult run = RunAmsiscan(args);
        EXPECT_EQ(run.status, 0) << args << ": " << run.err;
        EXPECT_TRUE(run.err.empty()) << run.err;
        EXPECT_NE(run.out.find("id: $Id: Orvane 3.28.0.4(Build 10568) $\n"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("version: 3.28.0.4(Build 10568)\n"), std::string::npos) << run.out;
        // One search string spans three lines, so it also checks their order and that nothing is
        // listed between 40091 and 40094.
        EXPECT_NE(run.out.find("  40090 MemFsOpen\n  40091 MemFsCreate\n  40094 MemFsRegisterBuffer\n"),
                  std::string::npos)
            << run.out;
        EXPECT_NE(run.out.find("  40107 MemFileCopyTo\n"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("imports bound: 56\n"), std::string::npos) << run.out;
    }
}

TEST(Amsiscan, ErrorsAreOneLineAndExitTwo) {
    struct Case {
        std::string args;
        std::string mentions;
    } cases[] = {
        {"--bogus", "--bogus"},
        {"", "command"},
        {"frobnicate", "frobnicate"},
        {"--module /nonexistent/libx.so --module-info", "/nonexistent/libx.so"},
        {std::string("--module ") + kForeignLibrary + " info", "GetExportSpec"},
        {"--module " + testproc::Quote(AMSIMOD_UNBINDABLE) + " --module-info", "99999"},
        {"--module", "--module"},
        {"--config 39.2 info", "39.2"},
    };
    for (const Case& c : cases) {
        RunResult run = RunAmsiscan(c.args);
        EXPECT_EQ(run.status, 2) << c.args;
        EXPECT_TRUE(run.out.empty()) << c.args << ": " << run.out;
        // Must stop the test on empty output: size() - 1 would wrap to npos, which is also what
        // find returns, and the next check would pass.
        ASSERT_FALSE(run.err.empty()) << c.args;
        // The first newline must be the last character, which means exactly one terminated line.
        // For "bad\n" both sides are 3.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << c.args << ": " << run.err;
        EXPECT_NE(run.err.find(c.mentions), std::string::npos) << c.args << ": " << run.err;
    }
}

TEST(Amsiscan, MalformedEnvironmentConfigIsRefused) {
    // A run without the variable has to succeed first, so that the later status 2 can be put down
    // to the malformed value.
    RunResult run = RunAmsiscan("info");
    ASSERT_EQ(run.status, 0) << run.err;
    testproc::SetEnv("AMSISCAN_CONFIG", "39.2=yes");
    run = RunAmsiscan("info");
    // Cleared before the checks so that later runs in this process do not inherit the bad value.
    testproc::UnsetEnv("AMSISCAN_CONFIG");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("AMSISCAN_CONFIG"), std::string::npos) << run.err;
}

}  // namespace
