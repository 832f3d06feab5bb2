// Several threads at once, each opening, reading and closing its own volumes and paged files.
// Distinct objects may be used on different threads at the same time; the only shared datum,
// MemFsUsage, must end exactly where it started. CI also runs this under ThreadSanitizer.
#include <atomic>
#include <thread>

#include "tests/reliability/reliability_support.h"

namespace reliability {
namespace {

constexpr int kThreads = 8;
constexpr int kRounds = 40;

class ConcurrencyTest : public ReliabilityTest {
protected:
    // One thread's work; returns the number of checks that failed (gtest assertions are not
    // made off the main thread).
    int Worker(int id, const Normalized& reference, const std::vector<uint8_t>& script) {
        int failures = 0;
        const auto check = [&](bool ok) { failures += ok ? 0 : 1; };
        const std::vector<uint16_t> fileName = Wide("script.ps1");
        const std::vector<uint16_t> pws = Wide("AMSI_FILE_PWS");
        const std::vector<uint16_t> pagedName = Wide("paged" + std::to_string(id));
        for (int round = 0; round < kRounds; ++round) {
            // A volume of its own, with the normalized file.
            Request request("powershell", "script.ps1", script);
            alignas(16) uint8_t scanObject[16] = {};
            void* volume = nullptr;
            check(AmsiVolumeOpenEx(request.get(), fileName.data(), scanObject, &volume) == RES_OK);
            if (volume != nullptr) {
                auto openFile = reinterpret_cast<VolOpenFileFn>(host::ViewVolume(volume)->volumeOps[1]);
                auto closeFile = reinterpret_cast<VolCloseFileFn>(host::ViewVolume(volume)->volumeOps[2]);
                for (const std::vector<uint16_t>* name : {&fileName, &pws}) {
                    void* file = nullptr;
                    check(openFile(volume, name->data(), 0, &file) == RES_OK);
                    std::vector<uint8_t> data;
                    check(host::FileReadAll(file, &data) == RES_OK);
                    if (name == &pws) check(std::string(data.begin(), data.end()) == reference.text);
                    if (name == &fileName) check(data == script);
                    check(closeFile(volume, file) == RES_OK);
                }
                check(reinterpret_cast<VolCloseFn>(host::ViewVolume(volume)->volumeOps[0])(volume) == RES_OK);
            }
            host::ForgetProperties(scanObject);

            // A paged file of its own: sparse writes at offsets that differ per thread, a copy,
            // a shrink and a close, each changing MemFsUsage under the lock.
            void* paged = nullptr;
            check(MemFileCreate(pagedName.data(), 0, &paged) == RES_OK);
            if (paged == nullptr) continue;
            std::vector<uint8_t> bytes(300, static_cast<uint8_t>(id * 31 + round));
            const int64_t positions[] = {0, 0x10000 * (id + 1) - 100, 0x1000000 + 0x10000 * id};
            for (int64_t position : positions) {
                uint32_t count = 0;
                check(MemFileSeek(paged, position, 0, nullptr) == RES_OK);
                check(MemFileWrite(paged, bytes.data(), static_cast<int32_t>(bytes.size()), &count) == RES_OK);
            }
            for (int64_t position : positions) {
                std::vector<uint8_t> back(bytes.size());
                uint32_t count = 0;
                check(MemFileSeek(paged, position, 0, nullptr) == RES_OK);
                check(MemFileRead(paged, back.data(), static_cast<int32_t>(back.size()), &count) == RES_OK);
                check(count == bytes.size() && back == bytes);
            }
            void* copy = nullptr;
            check(MemFsCreate(pagedName.data(), 0, &copy) == RES_OK);
            if (copy != nullptr) {
                check(MemFileCopyTo(paged, copy) == RES_OK);
                check(MemFileClose(copy) == RES_OK);
            }
            check(MemFileSetSize(paged, 0x10000) == RES_OK);
            uint32_t usage = 0;
            check(MemFsGetUsage(&usage) == RES_OK);
            check(MemFileClose(paged) == RES_OK);
        }
        return failures;
    }
};

TEST_F(ConcurrencyTest, ThreadsWithTheirOwnVolumesAndFiles) {
    host::SetConfig(AMSI_CONFIG_GROUP, AMSI_CONFIG_ITEM, 1);
    const std::vector<uint8_t> script = Utf16(EveryConstructScript());
    const Normalized reference = NormalizeOnce(script);
    ASSERT_EQ(reference.code, RES_OK);
    const uint32_t start = Usage();

    std::atomic<int> failures{0};
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int id = 0; id < kThreads; ++id) {
        threads.emplace_back([&, id] {
            while (!go.load()) std::this_thread::yield();
            failures += Worker(id, reference, script);
        });
    }
    go.store(true);
    for (std::thread& t : threads) t.join();

    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(Usage(), start) << "MemFsUsage lost or gained bytes";
}

}  // namespace
}  // namespace reliability
