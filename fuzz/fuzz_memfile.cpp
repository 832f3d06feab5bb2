// Sequences of paged-file operations checked against a model: runs of the bytes written,
// the size and the position. Positions are drawn near page, directory and 2^31 boundaries as well
// as from the whole signed 64-bit range.
#include <map>

#include "fuzz/fuzz_support.h"
#include "memfs/mem_file.h"

namespace {

constexpr int64_t kLimit = int64_t{1} << 31;

// Each write writes one fill byte, so the content is a set of runs [start, end) of one byte.
struct Run {
    int64_t end;
    uint8_t fill;
};
struct Model {
    std::map<int64_t, Run> runs;   // by start; disjoint; everything else reads as zero
    int64_t size = 0;
    int64_t position = 0;

    // Runs are disjoint, so only the last one starting at or before p can cover it. With a run
    // [10, 20), p = 15 gives its fill and p = 20 gives 0.
    uint8_t At(int64_t p) const {
        auto it = runs.upper_bound(p);
        if (it == runs.begin()) return 0;
        --it;
        return p < it->second.end ? it->second.fill : 0;
    }
    // Cuts the runs so that none crosses a or b, then removes those inside [a, b).
    void Clear(int64_t a, int64_t b) {
        // For a run [0, 100), Clear(20, 30) cuts at 20 and then at 30, giving [0, 20), [20, 30)
        // and [30, 100); the erase then removes the middle one by its start.
        for (int64_t cut : {a, b}) {
            auto it = runs.upper_bound(cut);
            if (it == runs.begin()) continue;
            --it;
            if (it->first < cut && cut < it->second.end) {
                // The tail is stored before the old end is overwritten; inserting into a map
                // leaves the iterator valid.
                runs[cut] = Run{it->second.end, it->second.fill};
                it->second.end = cut;
            }
        }
        runs.erase(runs.lower_bound(a), runs.lower_bound(b));
    }
    void Write(int64_t a, int64_t b, uint8_t fill) {
        Clear(a, b);
        runs[a] = Run{b, fill};
    }
    // Bytes past a smaller size are gone for good: cutting 100 bytes to 40 and growing back to 100
    // makes 40 to 99 read as zero. For a larger n no run reaches that far and nothing changes.
    void Truncate(int64_t n) { Clear(n, INT64_MAX); }
};

int64_t Position(fuzz::Reader& in) {
    const uint8_t kind = in.U8();
    // From -128 to 127, so positions fall on both sides of a boundary: block 3 with -1 gives
    // 196607, the byte before 3 << 16.
    const int64_t near = static_cast<int8_t>(in.U8());
    switch (kind % 6) {
        case 0: return in.U16();
        case 1: return (int64_t{in.U8()} << 16) + near;            // page boundaries
        case 2: return (int64_t{in.U8() & 127} << 24) + near;      // directory boundaries
        case 3: return kLimit + near;                              // the end of the geometry
        case 4: return static_cast<int64_t>(in.U64());             // anything
        default: return in.U32();
    }
}

// The file's holdings as its record shows them, in bytes of MemFsUsage.
uint32_t Held(const MemFile* file) {
    uint32_t held = MEM_FILE_RECORD_BYTES;
    for (uint8_t** directory : file->directories) {
        if (directory == nullptr) continue;
        held += MEM_FILE_DIRECTORY_BYTES;
        for (uint32_t p = 0; p < MEM_FILE_PAGES_PER_DIRECTORY; ++p) held += directory[p] != nullptr ? MEM_FILE_PAGE_SIZE : 0;
    }
    return held;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::BindOnce();
    fuzz::AccountCheck account;
    fuzz::Reader in(data, size);
    // Taken before the create, so that Usage() - start is what this file alone holds.
    const uint32_t start = fuzz::Usage();
    static const uint16_t kName[] = {'f', 0};
    void* f = nullptr;
    FUZZ_CHECK(MemFileCreate(kName, 0, &f) == RES_OK);
    MemFile* file = static_cast<MemFile*>(f);
    Model model;
    std::vector<uint8_t> buffer;
    for (int step = 0; step < 64 && in.More(); ++step) {
        const uint8_t op = in.U8();
        switch (op % 8) {
            case 0: {   // seek
                const int64_t offset = Position(in);
                const uint32_t origin = in.U8() % 4;
                int64_t out = -1;
                const res r = MemFileSeek(file, offset, origin, &out);
                const int64_t base = origin == 0 ? 0 : origin == 1 ? model.position : model.size;
                // Added as unsigned because the signed sum could overflow. The base is never
                // negative, so an overflow always comes out negative and is refused like a seek
                // before the start.
                const int64_t target = static_cast<int64_t>(static_cast<uint64_t>(base) + static_cast<uint64_t>(offset));
                if (origin == 3 || target < 0) {
                    FUZZ_CHECK(r == RES_BAD_SEEK && out == 0);
                } else {
                    FUZZ_CHECK(r == RES_OK && out == target);
                    model.position = target;
                }
                break;
            }
            case 1:
            case 2: {   // write
                const int32_t length = op % 16 == 1 ? static_cast<int32_t>(in.U32()) : in.U16() + (in.U8() & 1) * 65536;
                const uint8_t fill = in.U8();
                // The middle test keeps the sum in the third from overflowing. The end must stay
                // below 2^31: at position 2^31 - 1 an empty write is valid and one byte is not.
                const bool valid = length >= 0 && model.position <= INT64_MAX - length &&
                                   model.position + length < kLimit;
                // Lengths that are negative or too large still reach the call with a one-byte
                // buffer, so the refusal has to come before the data is read.
                buffer.assign(length > 0 && length <= 200000 ? static_cast<size_t>(length) : 1, fill);
                if (length > 200000 && valid) break;   // not worth the memory
                uint32_t count = 77;
                const res r = MemFileWrite(file, buffer.data(), length, &count);
                if (!valid) {
                    FUZZ_CHECK(r == RES_BAD_ARG && count == 0);
                    break;
                }
                FUZZ_CHECK(r == RES_OK && count == static_cast<uint32_t>(length));
                // An empty run would break the checks that read back run.end - 1, a byte outside
                // it.
                if (length > 0) model.Write(model.position, model.position + length, fill);
                model.position += length;
                // This holds for an empty write too: after a seek past the end it grows the file
                // to the position.
                if (model.size < model.position) model.size = model.position;
                break;
            }
            case 3: {   // read
                const int32_t length = in.U16() + (in.U8() & 1) * 65536;
                buffer.assign(static_cast<size_t>(length) + 1, 0xCC);
                uint32_t count = 77;
                const res r = MemFileRead(file, buffer.data(), length, &count);
                // Only a position whose sum with length overflows is refused; a read elsewhere
                // past the size succeeds with a count of 0.
                if (model.position > INT64_MAX - length) {
                    FUZZ_CHECK(r == RES_BAD_ARG && count == 0);
                    break;
                }
                FUZZ_CHECK(r == RES_OK);
                const int64_t available = model.position >= model.size ? 0 : model.size - model.position;
                const int64_t expected = length < available ? length : available;
                FUZZ_CHECK(count == static_cast<uint32_t>(expected));
                for (int64_t i = 0; i < expected; ++i) FUZZ_CHECK(buffer[i] == model.At(model.position + i));
                FUZZ_CHECK(buffer[static_cast<size_t>(length)] == 0xCC);
                model.position += expected;
                break;
            }
            case 4: {   // set size
                const int64_t n = Position(in);
                const res r = MemFileSetSize(file, n);
                if (n < 0 || n >= kLimit) {
                    FUZZ_CHECK(r == RES_BAD_ARG);
                    break;
                }
                FUZZ_CHECK(r == RES_OK);
                // The position stays where it was, so it may now lie past the size.
                model.Truncate(n);
                model.size = n;
                break;
            }
            case 5: {   // tell and get size
                int64_t value = -1;
                FUZZ_CHECK(MemFileTell(file, &value) == RES_OK && value == model.position);
                FUZZ_CHECK(MemFileGetSize(file, &value) == RES_OK && value == model.size);
                break;
            }
            case 6: {   // copy into a new paged file: the same bytes wherever the source has pages
                void* copy = nullptr;
                FUZZ_CHECK(MemFileCreate(kName, 0, &copy) == RES_OK);
                FUZZ_CHECK(MemFileCopyTo(file, copy) == RES_OK);
                for (const auto& [p, run] : model.runs) {
                    for (int64_t q : {p, run.end - 1}) {
                        uint8_t got = 0;
                        uint32_t count = 0;
                        FUZZ_CHECK(MemFileSeek(copy, q, 0, nullptr) == RES_OK);
                        FUZZ_CHECK(MemFileRead(copy, &got, 1, &count) == RES_OK && count == 1 && got == run.fill);
                    }
                }
                // Closed before the usage check below the switch, which expects the memory of one
                // file only. The model is untouched: copying must not move the source's position.
                FUZZ_CHECK(MemFileClose(copy) == RES_OK);
                break;
            }
            default: {  // close and start again
                FUZZ_CHECK(MemFileClose(file) == RES_OK);
                FUZZ_CHECK(fuzz::Usage() == start);
                FUZZ_CHECK(MemFileCreate(kName, 0, &f) == RES_OK);
                file = static_cast<MemFile*>(f);
                model = Model();
                break;
            }
        }
        // Compares the reported usage with what the file's own tables hold after each step, so a
        // page dropped from the tables but still counted, or the reverse, shows at the step that
        // caused it.
        FUZZ_CHECK(fuzz::Usage() - start == Held(file));
    }
    // Both ends of every run read back.
    for (const auto& [p, run] : model.runs) {
        // These seeks move the file away from the model's position, so no operation checked
        // against the model can follow.
        for (int64_t q : {p, run.end - 1}) {
            uint8_t got = 0;
            uint32_t count = 0;
            FUZZ_CHECK(MemFileSeek(file, q, 0, nullptr) == RES_OK);
            FUZZ_CHECK(MemFileRead(file, &got, 1, &count) == RES_OK && count == 1 && got == run.fill);
        }
    }
    FUZZ_CHECK(MemFileClose(file) == RES_OK);
    return 0;
}
