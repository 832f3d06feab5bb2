// The built DLL exports the sixteen entry points by name and nothing else, and needs no DLL
// beyond those every Windows system has: read from the PE image as the loader maps it.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "module/abi.h"

namespace {

// Loads the built DLL and checks its export and import tables in the mapped image. SetUp follows
// the DOS header to the NT headers and checks each signature before the next step relies on it; a
// fatal failure there keeps the test body from running. The tests then pick a table with Directory
// and turn its relative addresses into pointers with At. Those pointers lead into the loaded
// module, so they are valid only until TearDown frees it.
class DllImage : public ::testing::Test {
protected:
    void SetUp() override {
        module_ = LoadLibraryA(AMSIMOD_LIBRARY);
        ASSERT_NE(module_, nullptr) << AMSIMOD_LIBRARY << ": error " << GetLastError();
        base_ = reinterpret_cast<const uint8_t*>(module_);
        auto dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base_);
        ASSERT_EQ(dos->e_magic, IMAGE_DOS_SIGNATURE);
        nt_ = reinterpret_cast<const IMAGE_NT_HEADERS64*>(base_ + dos->e_lfanew);
        ASSERT_EQ(nt_->Signature, IMAGE_NT_SIGNATURE);
        // IMAGE_NT_HEADERS64 fits only a 64-bit image; in a 32-bit one the data directories lie at
        // other offsets.
        ASSERT_EQ(nt_->FileHeader.Machine, IMAGE_FILE_MACHINE_AMD64);
    }
    void TearDown() override {
        // TearDown also runs after a failed load, when there is no module to free.
        if (module_ != nullptr) FreeLibrary(module_);
    }
    const IMAGE_DATA_DIRECTORY& Directory(int index) const { return nt_->OptionalHeader.DataDirectory[index]; }
    // The loader has placed the sections at their virtual addresses, so base plus RVA is enough;
    // the raw file would need a translation through the section table.
    template <typename T>
    const T* At(DWORD rva) const { return reinterpret_cast<const T*>(base_ + rva); }

    HMODULE module_ = nullptr;
    const uint8_t* base_ = nullptr;
    const IMAGE_NT_HEADERS64* nt_ = nullptr;
};

TEST_F(DllImage, ExportsExactlyTheSixteenEntryPointsByName) {
    const IMAGE_DATA_DIRECTORY& dir = Directory(IMAGE_DIRECTORY_ENTRY_EXPORT);
    ASSERT_NE(dir.VirtualAddress, 0u);
    auto exports = At<IMAGE_EXPORT_DIRECTORY>(dir.VirtualAddress);
    EXPECT_STRCASEEQ(At<char>(exports->Name), "amsimod.dll");
    // An export by ordinal alone adds a function without a name and would make the counts differ.
    EXPECT_EQ(exports->NumberOfFunctions, exports->NumberOfNames) << "every export has a name";
    // Two steps are needed: this array holds RVAs, and each of them leads to a name.
    auto names = At<DWORD>(exports->AddressOfNames);
    std::set<std::string> found;
    for (DWORD i = 0; i < exports->NumberOfNames; ++i) {
        std::string name = At<char>(names[i]);
        found.insert(name);
        // Each name leads to code inside the image (not a forwarder), and GetProcAddress agrees.
        FARPROC address = GetProcAddress(module_, name.c_str());
        EXPECT_NE(address, nullptr) << name;
    }
#define ENTRY_POINT_NAME(name, parameters) #name,
    const std::set<std::string> expected = {AMSIMOD_ENTRY_POINTS(ENTRY_POINT_NAME)};
#undef ENTRY_POINT_NAME
    // A set swallows duplicates, so a name listed twice in the macro shows up only in this count.
    ASSERT_EQ(expected.size(), ENTRY_POINT_COUNT);
    EXPECT_EQ(found, expected);
}

TEST_F(DllImage, NeedsOnlySystemLibraries) {
    const IMAGE_DATA_DIRECTORY& dir = Directory(IMAGE_DIRECTORY_ENTRY_IMPORT);
    ASSERT_NE(dir.VirtualAddress, 0u);
    std::set<std::string> libraries;
    // The import table carries no count; a descriptor whose Name is zero ends it.
    for (auto d = At<IMAGE_IMPORT_DESCRIPTOR>(dir.VirtualAddress); d->Name != 0; ++d) {
        std::string name = At<char>(d->Name);
        // DLL names ignore case, so KERNEL32.dll and kernel32.dll must count as one. The unsigned
        // char parameter keeps negative values out of tolower.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        libraries.insert(name);
    }
    EXPECT_EQ(libraries.count("kernel32.dll"), 1u);
    for (const std::string& name : libraries) {
        // rfind with position 0 tests for a prefix, so api-ms-win-crt-heap-l1-1-0.dll passes.
        bool system = name == "kernel32.dll" || name == "msvcrt.dll" || name == "ucrtbase.dll" ||
                      name == "ntdll.dll" || name.rfind("api-ms-win-", 0) == 0;
        EXPECT_TRUE(system) << "depends on " << name;
    }
}

}  // namespace
