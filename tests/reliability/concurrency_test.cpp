// Several threads at once, each opening, reading and closing its own volumes (with deep
// normalization on, over scripts of every construct and every evaluated form and payload) and
// paged files. Distinct objects may be used on different threads at the same time; the only
// shared datum, MemFsUsage, must end exactly where it started. CI also runs this under
// ThreadSanitizer.
#include <atomic>
#include <thread>

#include "tests/reliability/reliability_support.h"

namespace reliability {
namespace {

constexpr int kThreads = 8;
constexpr int kRounds = 40;

class ConcurrencyTest : public ReliabilityTest {
protected:
    // What a volume over one script must hold: its strict and its deep text.
    struct Expected {
        std::vector<uint8_t> script;
        Normalized strict;
        DeepNormalized deep;
    };

    // One thread's work; returns the number of checks that failed (gtest assertions are not
    // made off the main thread).
    int Worker(int id, const Expected& expected) {
        int failures = 0;
        const auto check = [&](bool ok) { failures += ok ? 0 : 1; };
        const std::vector<uint8_t>& script = expected.script;
        const std::vector<uint16_t> fileName = Wide("script.ps1");
        const std::vector<uint16_t> pws = Wide("AMSI_FILE_PWS");
        const std::vector<uint16_t> pwsDeep = Wide("AMSI_FILE_PWS_DEEP");
        const std::vector<uint16_t> pagedName = Wide("paged" + std::to_string(id));
        for (int round = 0; round < kRounds; ++round) {
            // A volume of its own, with the normalized file.
            Request request("powershell", "script.ps1", script);
            alignas(16) uint8_t scanObject[16] = {};
            void* volume = nullptr;
            check(AmsiVolumeOpenEx(request.get(), fileName.data(), scanObject, &volume) == RES_OK);
            if (volume != nullptr) {
                auto openFile = host::ViewVolume(volume)->volumeOps->openFile;
                auto closeFile = host::ViewVolume(volume)->volumeOps->closeFile;
                const bool hasStrict = expected.strict.code == RES_OK;
                for (const std::vector<uint16_t>* name : {&fileName, &pws, &pwsDeep}) {
                    void* file = nullptr;
                    const res opened = openFile(volume, name->data(), 0, &file);
                    if (name == &pws && !hasStrict) {
                        check(opened != RES_OK);
                        continue;
                    }
                    check(opened == RES_OK);
                    if (opened != RES_OK) continue;
                    std::vector<uint8_t> data;
                    check(host::FileReadAll(file, &data) == RES_OK);
                    if (name == &pws) check(std::string(data.begin(), data.end()) == expected.strict.text);
                    if (name == &pwsDeep) check(std::string(data.begin(), data.end()) == expected.deep.text);
                    if (name == &fileName) check(data == script);
                    check(closeFile(volume, file) == RES_OK);
                }
                const host::PropertyValues props = host::Properties(scanObject);
                const auto record = props.find("AMSI_PWS_DEEP_STATS");
                check(record != props.end());
                if (record != props.end()) {
                    const std::array<uint32_t, 8> counts = DeepRecord(record->second);
                    check(counts[0] == expected.deep.stats.statements && counts[2] == expected.deep.stats.evaluated &&
                          counts[3] == expected.deep.stats.payloads && counts[6] == expected.deep.stats.textBytes);
                }
                check(host::ViewVolume(volume)->volumeOps->close(volume) == RES_OK);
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
    host::SetConfig(AMSI_CONFIG_GROUP, 3, 1);   // deep normalization
    // Even threads take the script of every construct, odd ones the script of every deep form.
    std::vector<Expected> expected(2);
    expected[0].script = Utf16(EveryConstructScript());
    expected[1].script = Utf16(DeepFormsScript());
    for (Expected& e : expected) {
        e.strict = NormalizeOnce(e.script);
        e.deep = DeepNormalizeOnce(e.script);
        ASSERT_EQ(e.deep.code, RES_OK);
        ASSERT_FALSE(e.deep.text.empty());
    }
    ASSERT_EQ(expected[0].strict.code, RES_OK);
    ASSERT_GT(expected[1].deep.stats.payloads, 2u);   // base64, deflate, gzip
    const uint32_t start = Usage();

    std::atomic<int> failures{0};
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int id = 0; id < kThreads; ++id) {
        threads.emplace_back([&, id] {
            while (!go.load()) std::this_thread::yield();
            failures += Worker(id, expected[id % 2]);
        });
    }
    go.store(true);
    for (std::thread& t : threads) t.join();

    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(Usage(), start) << "MemFsUsage lost or gained bytes";
}

}  // namespace
}  // namespace reliability
