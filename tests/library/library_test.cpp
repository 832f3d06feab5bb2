// The built library itself (libamsimod.so, or amsimod.dll on Windows), loaded and bound by the
// loader and driven only through its entry points, its exported services and the operation
// tables it registers, the way the engine drives it. The module's code is also linked into this
// program (bound by BoundModuleTest) as the reference for what the library must answer.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/host.h"
#include "memfs/buffer_file.h"
#include "memfs/mem_file.h"
#include "tests/memfs/pages.h"
#include "tests/support/bound_module.h"
#include "tests/support/loaded_module.h"
#include "tests/support/normalizer_services.h"
#include "tests/support/utf16.h"

namespace {

using memfstest::TwoPages;
using testutf16::Utf16;

// Fetches functions from the loaded library by service number, calls them with wide text, memory
// and requests built here, and compares the answers with fixed values, the host's account or the
// linked normalizer. Files and volumes that the library creates are then used through the
// operation tables it gave the host, partly by way of the host's file helpers. The library keeps
// one usage count for its paged files, so tests that read it close their files and expect it back
// at zero. Configuration, providers and property sets live in the host beyond a single call and
// are cleared by the test that made them.
const uint16_t* Wide(const char16_t* text) { return reinterpret_cast<const uint16_t*>(text); }

// Binary mode keeps the line endings as they are on disk. A missing file is reported as a failure,
// but the test goes on with whatever was read.
std::string ReadSource(const std::string& relative) {
    std::ifstream in(std::string(AMSIMOD_SOURCE_DIR) + "/" + relative, std::ios::binary);
    EXPECT_TRUE(in.good()) << relative;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Normalize goes through the loaded library and NormalizeLinked through the linked code. Both give
// a code, a text and nine numbers, so a test can compare them field by field.
class LibraryTest : public LoadedModuleTest<BoundModuleTest> {
protected:
    // The function type is taken on the caller's word: nothing checks that Fn matches the id, so
    // the two must be kept in step at each call. A missing service is reported here and null is
    // returned.
    template <typename Fn>
    Fn Service(uint32_t id) {
        Fn fn = module_->Get<Fn>(id);
        EXPECT_NE(fn, nullptr) << id;
        return fn;
    }
    uint32_t Usage() {
        // The odd start value keeps a call that writes nothing from passing for a count of zero.
        uint32_t usage = 0xDEAD;
        EXPECT_EQ(Service<MemFsGetUsageFn>(SVC_MEMFS_GET_USAGE)(&usage), RES_OK);
        return usage;
    }
    // The text and statistics of a script through the library's three normalizer services.
    res Normalize(const std::vector<uint8_t>& script, std::string* text, std::vector<uint32_t>* stats) {
        void* context = nullptr;
        res r = Service<NormalizerParseFn>(SVC_NORMALIZER_PARSE)(script.data(), static_cast<uint32_t>(script.size()),
                                                                 &context);
        // A refused parse leaves text and stats as the caller passed them. Past this point the
        // context exists and has to be freed whatever the generate step answers.
        if (r != RES_OK) return r;
        uint32_t values[9] = {};
        char* out = nullptr;
        uint32_t length = 0;
        r = Service<NormalizerGenerateFn>(SVC_NORMALIZER_GENERATE)(context, values, &out, &length);
        if (r == RES_OK) {
            // The text is copied by its length before the library's buffer is released two lines
            // below.
            text->assign(out, length);
            stats->assign(values, values + 9);
            // The buffer is given back through the host's service 10301, the allocator side the
            // library is bound to, and not through this program's own free or delete.
            reinterpret_cast<MemFreeFn>(host::ServiceById(10301))(out);
        }
        EXPECT_EQ(Service<NormalizerFreeFn>(SVC_NORMALIZER_FREE)(context), RES_OK);
        return r;
    }
    // The same through the module's code linked into this program.
    static res NormalizeLinked(const std::vector<uint8_t>& script, std::string* text, std::vector<uint32_t>* stats) {
        const testnormalize::Normalized n = testnormalize::Normalize(script);
        // As in Normalize, a failure leaves the outputs untouched, so two refused runs compare as
        // equal empty results.
        if (n.code == RES_OK) {
            *text = n.text;
            stats->assign(n.stats.begin(), n.stats.end());
        }
        EXPECT_EQ(n.freed, RES_OK);
        return n.code;
    }
};

// ---- binding tables and entry points ------------------------------------------------------------

TEST_F(LibraryTest, EntryPointsHandOutTheTables) {
    const host::EntryPoints& entries = module_->Entries();
    // The loader found every entry point under its own name.
#define EXPECT_ENTRY_POINT(name, parameters) \
    EXPECT_EQ(reinterpret_cast<void*>(entries.name), module_->Symbol(#name)) << #name; \
    EXPECT_NE(entries.name, nullptr) << #name;
    // The entry point list expands the check above once per name, so an entry added to the list is
    // covered without a change here.
    AMSIMOD_ENTRY_POINTS(EXPECT_ENTRY_POINT)
#undef EXPECT_ENTRY_POINT
    const void* exportSpec = nullptr;
    const void* importSpec = nullptr;
    const void* exPlugins = nullptr;
    const void* imPlugins = nullptr;
    ASSERT_EQ(entries.GetExportSpec(&exportSpec), RES_OK);
    ASSERT_EQ(entries.GetImportSpec(&importSpec), RES_OK);
    ASSERT_EQ(entries.GetExPluginSpec(&exPlugins), RES_OK);
    ASSERT_EQ(entries.GetImPluginSpec(&imPlugins), RES_OK);

    // Order is part of the contract: the ids are compared by position and are not sorted, as 40178
    // between 40154 and 40155 shows. Index 13 must be the zero entry that ends the table.
    const uint64_t exportIds[] = {40090, 40091, 40094, 40154, 40178, 40155, 40179,
                                  40180, 40181, 40182, 40103, 40104, 40107};
    auto* exports = static_cast<const ServiceEntry*>(exportSpec);
    for (size_t i = 0; i < 13; ++i) {
        EXPECT_EQ(exports[i].id, exportIds[i]) << i;
        EXPECT_NE(exports[i].function, nullptr) << i;
    }
    EXPECT_EQ(exports[13].id, 0u);
    EXPECT_EQ(exports[13].function, nullptr);

    // Every import slot holds the host's service; the order is the module's own.
    auto* imports = static_cast<const ImportEntry*>(importSpec);
    size_t count = 0;
    // The walk relies on the zero id at the end of the table. It stops with count at 56, which is
    // also the index of the terminator checked below.
    for (; imports[count].id != 0; ++count) {
        EXPECT_EQ(*static_cast<const void* const*>(imports[count].slot), host::ServiceById(imports[count].id))
            << imports[count].id;
        EXPECT_EQ(imports[count].reserved, 0u);
    }
    EXPECT_EQ(count, 56u);
    EXPECT_EQ(imports[0].id, 40032u);
    EXPECT_EQ(imports[55].id, 10902u);
    EXPECT_EQ(imports[56].slot, nullptr);

    auto* plugins = static_cast<const PluginEntry*>(exPlugins);
    // One plugin is exported, and its control function must be the same one the loader hands out
    // through Control(). The imported plugin table has its end entry at index 0.
    EXPECT_EQ(plugins[0].id, 1u);
    EXPECT_EQ(plugins[0].control, reinterpret_cast<const void*>(module_->Control()));
    EXPECT_EQ(plugins[1].id, 0u);
    EXPECT_EQ(static_cast<const PluginEntry*>(imPlugins)[0].id, 0u);
    EXPECT_EQ(static_cast<const PluginEntry*>(imPlugins)[0].control, nullptr);

    // The descriptor names the ImportSpec and the ImPluginSpec and nothing else.
    EXPECT_EQ(entries.MMInitialize(nullptr), RES_BAD_ARG);
    void* descriptor = nullptr;
    ASSERT_EQ(entries.MMInitialize(&descriptor), RES_OK);
    auto* words = static_cast<const void* const*>(descriptor);
    // Word 4 must be the import table and word 5 the imported plugin table; the remaining words
    // must be null.
    for (size_t i = 0; i < MODULE_DESCRIPTOR_WORDS; ++i)
        EXPECT_EQ(words[i], i == 4 ? importSpec : i == 5 ? imPlugins : nullptr) << i;

    // The stubs: RES_NOT_SUPPORTED, each with its table in the out location.
    const struct {
        const char* name;
        res (*fn)(const void**);
        const void* table;
    } stubs[] = {{"MMApplyUpdate", entries.MMApplyUpdate, imPlugins}, {"MMFinalize", entries.MMFinalize, exPlugins},
                 {"MMFiniThread", entries.MMFiniThread, imPlugins},   {"MMGetDate", entries.MMGetDate, imPlugins},
                 {"MMGetVersion", entries.MMGetVersion, importSpec},  {"MMInitThread", entries.MMInitThread, importSpec},
                 {"MMUpdateModules", entries.MMUpdateModules, importSpec}};
    // out starts as null, so a match proves that the stub stored its table although it answers
    // with an error code. The table differs by stub: MMFinalize, for example, gives the exported
    // plugins.
    for (const auto& stub : stubs) {
        const void* out = nullptr;
        EXPECT_EQ(stub.fn(&out), RES_NOT_SUPPORTED) << stub.name;
        EXPECT_EQ(out, stub.table) << stub.name;
    }
    EXPECT_EQ(entries.ControlEntry(nullptr, nullptr, nullptr, nullptr), RES_NOT_SUPPORTED);
    EXPECT_EQ(entries.DispatchEntry(nullptr, nullptr, nullptr, nullptr), RES_NOT_SUPPORTED);
    // The id string contains the version string, so a change of version touches both expectations.
    EXPECT_STREQ(module_->Id(), "$Id: Orvane 3.28.0.4(Build 10568) $");
    EXPECT_STREQ(module_->Version(), "3.28.0.4(Build 10568)");
}

TEST_F(LibraryTest, PluginMessages) {
    PluginControlFn control = module_->Control();
    // Taken after the fixture's start, so this count already includes the lock the plugin holds.
    const uint64_t locks = host::Account().liveLocks;
    // Started by the fixture: a second 200 is refused and changes nothing.
    EXPECT_EQ(control(nullptr, PLUGIN_MSG_START), RES_ALREADY_INITIALIZED);
    EXPECT_EQ(host::Account().liveLocks, locks);
    // Accepted numbers do not form one unbroken range: 202 is refused although 203 to 206 are
    // accepted.
    const struct {
        uint32_t message;
        res expected;
    } cases[] = {{0, RES_BAD_ARG},   {202, RES_BAD_ARG}, {203, RES_OK},      {204, RES_OK},
                 {205, RES_OK},      {206, RES_OK},      {207, RES_BAD_ARG}, {1, RES_BAD_ARG}};
    for (const auto& c : cases) EXPECT_EQ(control(nullptr, c.message), c.expected) << c.message;
    EXPECT_EQ(control(nullptr, PLUGIN_MSG_STOP), RES_OK);
    // Only the first stop releases a lock. The second one still answers RES_OK but has nothing
    // left to give back.
    EXPECT_EQ(host::Account().liveLocks, locks - 1);
    EXPECT_EQ(control(nullptr, PLUGIN_MSG_STOP), RES_OK) << "201 without a lock";
    uint32_t usage = 77;
    EXPECT_EQ(Service<MemFsGetUsageFn>(SVC_MEMFS_GET_USAGE)(&usage), RES_FAIL) << "no lock, no count";
    // The refused call leaves the caller's variable alone, so its value means nothing unless the
    // code is RES_OK.
    EXPECT_EQ(usage, 77u);
    // Starts the plugin again so that the test ends in the state the fixture set up, with one lock
    // held and a count of zero.
    EXPECT_EQ(control(nullptr, PLUGIN_MSG_START), RES_OK);
    EXPECT_EQ(host::Account().liveLocks, locks);
    EXPECT_EQ(Usage(), 0u);
}

// ---- normalizer ----------------------------------------------------------------------------------

TEST_F(LibraryTest, NormalizerGoldens) {
    // The two scripts differ only in their line ending and must give the same text: the command in
    // lower case, the quoted string unchanged and a space before the single newline.
    const struct {
        const char* script;
        const char* text;
    } goldens[] = {
        {"Write-Host 'hello'\n", "write-host 'hello' \n"},
        {"Write-Host 'hello'\r\n", "write-host 'hello' \n"},
    };
    for (const auto& g : goldens) {
        std::string text;
        std::vector<uint32_t> stats;
        ASSERT_EQ(Normalize(Utf16(g.script), &text, &stats), RES_OK) << g.script;
        EXPECT_EQ(text, g.text);
    }
    // String building is evaluated.
    std::string text;
    std::vector<uint32_t> stats;
    ASSERT_EQ(Normalize(Utf16("$c = ('Invo'+'ke-Ex'+'pression')\nWrite-Host $c\n"), &text, &stats), RES_OK);
    // The three pieces are joined into one string that keeps its capitals, while a bare command
    // name is lowered. Only the joined word is searched for, so the layout around it is free to
    // change.
    EXPECT_NE(text.find("Invoke-Expression"), std::string::npos) << text;
    EXPECT_EQ(Normalize(Utf16("ab"), &text, &stats), RES_INPUT_TOO_SHORT);
}

TEST_F(LibraryTest, NormalizerMatchesTheLinkedCodeOnTheSamples) {
    const std::string scripts[] = {
        ReadSource("examples/admin-cleanup.ps1"),
        ReadSource("examples/dropper-concat.ps1"),
        ReadSource("examples/dropper-format.ps1"),
        "function f { param($a) foreach ($i in $a) { if ($i) { write-host ('{0}{1}' -f 'a','b') } else { b } } }\n"
        "try { for ($k = 0; $k -lt 2; $k++) { &('i'+'ex') $k } } catch { write-host err }\n",
        "Write-Host 'x\n",   // refused: an open quote
    };
    for (const std::string& script : scripts) {
        std::string text, linkedText;
        std::vector<uint32_t> stats, linkedStats;
        res r = Normalize(Utf16(script), &text, &stats);
        res linked = NormalizeLinked(Utf16(script), &linkedText, &linkedStats);
        // Codes are compared with each other and not with RES_OK, so a script that both sides
        // refuse in the same way passes. A refusal leaves text and numbers empty on both sides.
        EXPECT_EQ(r, linked) << script;
        EXPECT_EQ(text, linkedText) << script;
        EXPECT_EQ(stats, linkedStats) << script;
    }
}

// ---- memory files --------------------------------------------------------------------------------

TEST_F(LibraryTest, PagedFilesThroughTheServices) {
    auto create = Service<MemFileCreateFn>(SVC_MEMFILE_CREATE);
    auto open = Service<MemFsOpenFn>(SVC_MEMFS_OPEN);
    auto copyTo = Service<MemFileCopyToFn>(SVC_MEMFILE_COPY_TO);
    ASSERT_EQ(Usage(), 0u);

    void* file = nullptr;
    ASSERT_EQ(create(Wide(u"paged"), 0, &file), RES_OK);
    ASSERT_NE(host::ViewFile(file), nullptr);
    // The host's view tells the two kinds of file apart: a paged file has streamOps, whereas the
    // buffer files further down have fileOps.
    EXPECT_NE(host::ViewFile(file)->streamOps, nullptr);
    EXPECT_EQ(host::ViewFile(file)->name, u"paged");
    // Usage of a file without content, kept as the base for showing that the write below adds to
    // it.
    const uint32_t empty = Usage();
    EXPECT_GT(empty, 0u) << "the record is counted";

    // A write far into the file: a hole before it reads as zeros.
    const std::string data = "far away";
    // Seeking past the end of an empty file is allowed. The eight bytes written at 0x30000, which
    // is 196608, bring the size to 196616.
    ASSERT_EQ(host::FileSeek(file, 0x30000, 0, nullptr), RES_OK);
    uint32_t written = 0;
    ASSERT_EQ(host::FileWrite(file, data.data(), static_cast<uint32_t>(data.size()), &written), RES_OK);
    EXPECT_EQ(written, data.size());
    EXPECT_GT(Usage(), empty);
    int64_t size = 0;
    ASSERT_EQ(host::FileSize(file, &size), RES_OK);
    EXPECT_EQ(size, 0x30000 + static_cast<int64_t>(data.size()));
    std::vector<uint8_t> all;
    ASSERT_EQ(host::FileReadAll(file, &all), RES_OK);
    ASSERT_EQ(all.size(), static_cast<size_t>(size));
    EXPECT_EQ(std::string(all.end() - static_cast<std::ptrdiff_t>(data.size()), all.end()), data);
    EXPECT_EQ(std::vector<uint8_t>(all.begin(), all.begin() + 0x30000), std::vector<uint8_t>(0x30000, 0));

    // Copied into a host stream on disk, byte for byte.
    std::string path = ::testing::TempDir() + "library_copy_" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".bin";
    void* stream = nullptr;
    ASSERT_EQ(host::OpenDiskStream(path, &stream), RES_OK);
    EXPECT_EQ(copyTo(file, stream), RES_OK);
    // The stream is closed before the file is read back, so that all that was written has reached
    // the file.
    ASSERT_EQ(host::CloseDiskStream(stream), RES_OK);
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> copied((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Closed before the removal because Windows does not delete a file that is still open.
    in.close();
    std::remove(path.c_str());
    EXPECT_TRUE(copied == all);

    EXPECT_EQ(host::FileClose(file), RES_OK);
    // Closing gives back the record as well as the pages, so the count returns to zero.
    EXPECT_EQ(Usage(), 0u);

    // MemFsOpen with 0x100000 makes a paged file too, empty whatever it is given.
    uint8_t memory[4] = {1, 2, 3, 4};
    ASSERT_EQ(open(Wide(u"p"), memory, 4, 4, 4, 0x100100, &file), RES_OK);
    EXPECT_NE(host::ViewFile(file)->streamOps, nullptr);
    ASSERT_EQ(host::FileSize(file, &size), RES_OK);
    EXPECT_EQ(size, 0);
    EXPECT_EQ(host::FileClose(file), RES_OK);
    EXPECT_EQ(Usage(), 0u);
}

TEST_F(LibraryTest, BufferFilesThroughTheServices) {
    auto open = Service<MemFsOpenFn>(SVC_MEMFS_OPEN);
    auto registerBuffer = Service<MemFsRegisterBufferFn>(SVC_MEMFS_REGISTER_BUFFER);
    uint8_t memory[16] = {'h', 'e', 'l', 'l', 'o'};

    void* file = nullptr;
    // The three numbers are separate: 5 bytes of content, room for 16, and 9 as the size to report
    // until the file is written.
    ASSERT_EQ(open(Wide(u"buf"), memory, 5, 16, 9, 0, &file), RES_OK);
    ASSERT_NE(host::ViewFile(file), nullptr);
    EXPECT_NE(host::ViewFile(file)->fileOps, nullptr);
    int64_t size = 0;
    ASSERT_EQ(host::FileSize(file, &size), RES_OK);
    EXPECT_EQ(size, 9) << "the reported size";
    ASSERT_EQ(host::FileSeek(file, 5, 0, nullptr), RES_OK);
    // Writing 6 bytes at position 5 extends the content to 11 bytes, past the reported 9 and
    // within the room of 16.
    EXPECT_EQ(host::FileWrite(file, " world", 6, nullptr), RES_OK);
    EXPECT_EQ(std::memcmp(memory, "hello world", 11), 0) << "writes go straight to the memory";
    std::vector<uint8_t> all;
    ASSERT_EQ(host::FileReadAll(file, &all), RES_OK);
    // The whole content comes back from its start, although the write left the position at 11.
    EXPECT_EQ(std::string(all.begin(), all.end()), "hello world");
    ASSERT_EQ(host::FileSeek(file, 11, 0, nullptr), RES_OK);
    // Six more bytes at position 11 would end at 17, one past the room of 16.
    EXPECT_EQ(host::FileWrite(file, "123456", 6, nullptr), RES_NO_ROOM);
    EXPECT_EQ(host::FileClose(file), RES_OK);
    EXPECT_EQ(Usage(), 0u) << "buffer files are not counted";

    // A registered buffer opens a new file over it by name.
    int owner = 0;
    // The memory now holds "hello world", but it is registered with a length of 5, so the opened
    // file reads only "hello".
    ASSERT_EQ(registerBuffer(&owner, memory, 5, 16, 5, nullptr), RES_OK);
    ASSERT_EQ(host::ProviderCount(&owner), 1u);
    void* opened = nullptr;
    ASSERT_EQ(host::OpenProvider(&owner, u"named", 0, &opened), RES_OK);
    EXPECT_EQ(host::ViewFile(opened)->name, u"named");
    ASSERT_EQ(host::FileReadAll(opened, &all), RES_OK);
    EXPECT_EQ(std::string(all.begin(), all.end()), "hello");
    EXPECT_EQ(host::FileClose(opened), RES_OK);
    // The registration is keyed by the address of a local variable and has to go before that
    // variable does.
    host::UnregisterProviders(&owner);
}

TEST_F(LibraryTest, BufferFileOverMemoryThatFaults) {
    auto open = Service<MemFsOpenFn>(SVC_MEMFS_OPEN);
    TwoPages pages;
    ASSERT_NE(pages.Base(), nullptr);
    const size_t page = pages.PageSize();
    std::memset(pages.Base(), 0x5A, 2 * page);
    const uint32_t length = static_cast<uint32_t>(2 * page);
    void* file = nullptr;
    // Content, room and reported size all cover both pages, so the second page can be reached by
    // reads and writes without meeting an end of file.
    ASSERT_EQ(open(Wide(u"pages"), pages.Base(), length, length, length, 0, &file), RES_OK);
    std::vector<uint8_t> buffer(64, 0);
    uint32_t count = 77;

    // An unreadable second page: reads into it fault, and nothing moves.
    ASSERT_TRUE(pages.ProtectSecond(TwoPages::NO_ACCESS));
    // The first start lies on the protected page. The second begins 16 bytes before it, where part
    // of the 64 bytes could be read; the answer is still a count of 0 and an unmoved position.
    for (int64_t start : {static_cast<int64_t>(page), static_cast<int64_t>(page) - 16}) {
        ASSERT_EQ(host::FileSeek(file, start, 0, nullptr), RES_OK);
        EXPECT_EQ(host::FileRead(file, buffer.data(), 64, &count), RES_READ_FAULT) << start;
        EXPECT_EQ(count, 0u);
        EXPECT_EQ(static_cast<BufferFile*>(file)->position, static_cast<uint32_t>(start));
    }
    // The position is still 16 bytes before the boundary from the last pass of the loop, so this
    // write runs from the first page into the second.
    EXPECT_EQ(host::FileWrite(file, buffer.data(), 64, nullptr), RES_WRITE_FAULT);
    // The first page still reads.
    ASSERT_EQ(host::FileSeek(file, 0, 0, nullptr), RES_OK);
    EXPECT_EQ(host::FileRead(file, buffer.data(), 64, &count), RES_OK);
    EXPECT_EQ(count, 64u);
    EXPECT_EQ(buffer, std::vector<uint8_t>(64, 0x5A));

    // A read-only second page: reads work, writes fault and leave it as it was.
    ASSERT_TRUE(pages.ProtectSecond(TwoPages::READ_ONLY));
    ASSERT_EQ(host::FileSeek(file, static_cast<int64_t>(page), 0, nullptr), RES_OK);
    EXPECT_EQ(host::FileRead(file, buffer.data(), 64, &count), RES_OK);
    EXPECT_EQ(count, 64u);
    // The successful read moved the position on by 64, so it is set back to the start of the page
    // before the write.
    ASSERT_EQ(host::FileSeek(file, static_cast<int64_t>(page), 0, nullptr), RES_OK);
    const std::vector<uint8_t> ones(64, 1);
    EXPECT_EQ(host::FileWrite(file, ones.data(), 64, nullptr), RES_WRITE_FAULT);
    EXPECT_EQ(pages.Base()[page], 0x5A);

    // Memory given back to the system faults both ways.
    ASSERT_TRUE(pages.Release());
    ASSERT_EQ(host::FileSeek(file, 0, 0, nullptr), RES_OK);
    EXPECT_EQ(host::FileRead(file, buffer.data(), 64, &count), RES_READ_FAULT);
    EXPECT_EQ(host::FileWrite(file, ones.data(), 64, nullptr), RES_WRITE_FAULT);
    // Closing succeeds although the pages are gone: it does not need the memory the file was
    // opened over, which stays the caller's to manage.
    EXPECT_EQ(host::FileClose(file), RES_OK);
}

// The caller's own buffer on memory that faults, through the library's tables and services:
// (operation, kind of memory) -> code, with nothing crashing and nothing moving.
TEST_F(LibraryTest, CallerMemoryThatFaults) {
    auto create = Service<MemFileCreateFn>(SVC_MEMFILE_CREATE);
    auto open = Service<MemFsOpenFn>(SVC_MEMFS_OPEN);
    auto openEx = Service<AmsiVolumeOpenExFn>(SVC_AMSI_VOLUME_OPEN_EX);
    TwoPages pages;
    ASSERT_NE(pages.Base(), nullptr);
    const size_t page = pages.PageSize();
    std::memset(pages.Base(), 0x5A, 2 * page);
    // This page plays the caller's buffer in the steps below, while the content of both files lies
    // in ordinary memory.
    uint8_t* second = pages.Base() + page;

    void* paged = nullptr;
    ASSERT_EQ(create(Wide(u"paged"), 0, &paged), RES_OK);
    const std::vector<uint8_t> content(64, 7);
    // Gives the paged file 64 bytes, so that a read has something to copy and reaches the caller's
    // memory instead of ending at once.
    ASSERT_EQ(host::FileWrite(paged, content.data(), 64, nullptr), RES_OK);
    uint8_t memory[64] = {};
    void* buffer = nullptr;
    ASSERT_EQ(open(Wide(u"buf"), memory, 64, 64, 64, 0, &buffer), RES_OK);

    struct Step {
        const char* label;
        void* file;
        bool write;
        TwoPages::Access access;
        res expected;
    };
    // Reading a file writes into the caller's memory and writing a file reads from it. A read-only
    // page therefore faults a file read but serves a file write, which is the one step that
    // succeeds.
    const Step steps[] = {
        {"paged read into read-only", paged, false, TwoPages::READ_ONLY, RES_READ_FAULT},
        {"paged read into no access", paged, false, TwoPages::NO_ACCESS, RES_READ_FAULT},
        {"paged write from read-only", paged, true, TwoPages::READ_ONLY, RES_OK},
        {"paged write from no access", paged, true, TwoPages::NO_ACCESS, RES_WRITE_FAULT},
        {"buffer read into read-only", buffer, false, TwoPages::READ_ONLY, RES_READ_FAULT},
        {"buffer write from no access", buffer, true, TwoPages::NO_ACCESS, RES_WRITE_FAULT},
    };
    for (const Step& step : steps) {
        ASSERT_TRUE(pages.ProtectSecond(step.access)) << step.label;
        ASSERT_EQ(host::FileSeek(step.file, 0, 0, nullptr), RES_OK) << step.label;
        uint32_t count = 77;
        res r = step.write ? host::FileWrite(step.file, second, 64, &count) : host::FileRead(step.file, second, 64, &count);
        EXPECT_EQ(r, step.expected) << step.label;
        int64_t position = -1;
        // Offset 0 with origin 1 moves nothing and returns the current position: 64 after the step
        // that worked, 0 after a fault.
        ASSERT_EQ(host::FileSeek(step.file, 0, 1, &position), RES_OK) << step.label;
        EXPECT_EQ(position, r == RES_OK ? 64 : 0) << step.label;
    }
    uint32_t count = 77;
    // A null buffer is an argument error with its own code, not a read fault.
    EXPECT_EQ(host::FileRead(buffer, nullptr, 64, &count), RES_BAD_ARG);
    EXPECT_EQ(host::FileRead(paged, nullptr, 64, &count), RES_BAD_ARG);
    EXPECT_EQ(host::FileClose(paged), RES_OK);
    EXPECT_EQ(host::FileClose(buffer), RES_OK);
    EXPECT_EQ(Usage(), 0u);

    // A request whose content lies on a page without access: the open answers the fault.
    ASSERT_TRUE(pages.ProtectSecond(TwoPages::NO_ACCESS));
    host::ClearConfig();
    // With this setting the volume copies the content while it opens, so the unreadable page is
    // met there and not at a later read.
    host::SetConfig(39, 2, 1);
    const std::u16string app = u"powershell";
    AmsiRequest request{};
    request.appName = reinterpret_cast<const uint16_t*>(app.c_str());
    request.contentName = reinterpret_cast<const uint16_t*>(app.c_str());
    request.contentAddress = second;
    request.contentSize = 64;
    alignas(16) uint8_t scanObject[16] = {};
    // A marker that is neither null nor a real volume shows that a failed open does not write the
    // out location.
    void* volume = reinterpret_cast<void*>(0x7);
    EXPECT_EQ(openEx(&request, Wide(u"run.ps1"), scanObject, &volume), RES_READ_FAULT);
    EXPECT_EQ(volume, reinterpret_cast<void*>(0x7));
    // The host keeps properties by address, and this stack address may serve another object later,
    // so they are dropped although the open failed.
    host::ForgetProperties(scanObject);
    host::ClearConfig();
}

// ---- AMSI volume ---------------------------------------------------------------------------------

TEST_F(LibraryTest, AmsiVolumeOfAPowerShellRequest) {
    host::ClearConfig();
    host::SetConfig(39, 2, 1);   // the volume keeps its own copy and names the normalized file
    auto openEx = Service<AmsiVolumeOpenExFn>(SVC_AMSI_VOLUME_OPEN_EX);
    auto getRequest = Service<AmsiVolumeGetRequestFn>(SVC_AMSI_VOLUME_GET_REQUEST);
    auto getRecord = Service<AmsiVolumeGetScriptRecordFn>(SVC_AMSI_VOLUME_GET_SCRIPT_RECORD);

    const std::u16string app = u"PowerShell_C:\\Windows\\System32\\WindowsPowerShell\\v1.0\\powershell.exe";
    const std::u16string name = u"C:\\in\\run.ps1";
    const std::vector<uint8_t> content = Utf16("$a = 'ab' + 'cd'\r\nWrite-Host $a\r\n");
    AmsiRequest request{};
    // Values 11 and 66 are arbitrary and distinct, so that finding them in the script record shows
    // each request field was carried to its own place.
    request.requestValue1 = 11;
    request.appName = reinterpret_cast<const uint16_t*>(app.c_str());
    request.contentName = reinterpret_cast<const uint16_t*>(name.c_str());
    request.contentAddress = content.data();
    request.contentSize = content.size();
    request.requestValue6 = 66;
    alignas(16) uint8_t scanObject[16] = {};

    void* volume = nullptr;
    ASSERT_EQ(openEx(&request, Wide(u"script.ps1"), scanObject, &volume), RES_OK);
    const host::VolumeView* view = host::ViewVolume(volume);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->name, u"AMSIFS");
    const AmsiRequest* back = nullptr;
    EXPECT_EQ(getRequest(volume, &back), RES_OK);
    // The volume returns the caller's own pointer and not a copy, so the request has to stay alive
    // for as long as the volume is used.
    EXPECT_EQ(back, &request);

    // The content file reads back the request's content; the normalized file holds the text
    // the linked normalizer makes of it.
    auto openFile = view->volumeOps->openFile;
    auto closeFile = view->volumeOps->closeFile;
    auto readVolumeFile = [&](const char16_t* fileName) {
        std::vector<uint8_t> out;
        void* file = nullptr;
        EXPECT_EQ(openFile(volume, Wide(fileName), 0, &file), RES_OK);
        // A failed open was reported above; the early return avoids using a null file and yields
        // an empty result for the comparison that follows.
        if (file == nullptr) return out;
        EXPECT_EQ(host::FileReadAll(file, &out), RES_OK);
        EXPECT_EQ(closeFile(volume, file), RES_OK);
        return out;
    };
    // The content file goes by the name passed to the open call, not by the longer contentName in
    // the request.
    EXPECT_EQ(readVolumeFile(u"script.ps1"), content);
    std::string expected;
    std::vector<uint32_t> expectedStats;
    // The expected text and numbers come from the same bytes through the linked code. They serve
    // three checks: the normalized file, the script record and the queries.
    ASSERT_EQ(NormalizeLinked(content, &expected, &expectedStats), RES_OK);
    std::vector<uint8_t> normalized = readVolumeFile(u"AMSI_FILE_PWS");
    EXPECT_EQ(std::string(normalized.begin(), normalized.end()), expected);
    AmsiScriptRecord* record = nullptr;
    ASSERT_EQ(getRecord(volume, &record), RES_OK);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->magic, AMSI_SCRIPT_RECORD_MAGIC);
    // The record's text is taken by its length and must equal what the normalized file gave.
    EXPECT_EQ(std::string(record->text, record->textLength), expected);
    EXPECT_EQ(record->requestValue1, 11u);
    EXPECT_EQ(record->requestValue6, 66u);

    // The nine statistics by query number, and a number outside them.
    host::FileHandle handle;
    // The query function takes a file handle, so the volume is wrapped in one first.
    host::InitFileHandle(&handle, volume);
    auto query = view->handleOps->queryInfo;
    for (uint32_t i = 0; i < 9; ++i) {
        uint32_t value = 0xDEAD;
        // Query numbers follow the order of the statistics: 1300 gives the first, 1303 gives
        // expectedStats[3], and 1308 is the last.
        EXPECT_EQ(query(&handle, 1300 + i, &value), RES_OK) << i;
        EXPECT_EQ(value, expectedStats[i]) << i;
    }
    uint32_t value = 0;
    EXPECT_EQ(query(&handle, 1309, &value), RES_BAD_QUERY);

    EXPECT_EQ(view->volumeOps->close(volume), RES_OK);
    // Read after the volume is closed: the names recorded for the scan object outlast the volume
    // and remain until they are forgotten.
    host::PropertyValues properties = host::Properties(scanObject);
    EXPECT_EQ(properties.count("AMSI_CONTENT_NAME"), 1u);
    EXPECT_EQ(properties.count("AMSI_APP_NAME"), 1u);
    host::ForgetProperties(scanObject);
    host::ClearConfig();
}

}  // namespace
