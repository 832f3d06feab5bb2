// Sequences of buffer-file operations checked against a model of the memory, the data length,
// the capacity, the reported size and the position. Offsets, lengths and sizes come from the
// whole 32-bit range.
#include "fuzz/fuzz_support.h"
#include "memfs/buffer_file.h"

namespace {

// Size of the block the file is opened on. Data length and capacity are drawn modulo kMemory + 1,
// so both run from 0 to 512 and stay inside it.
constexpr uint32_t kMemory = 512;

struct Model {
    std::vector<uint8_t> memory;
    uint32_t dataLength;
    uint32_t capacity;
    uint32_t reportedSize;
    uint32_t position = 0;
    uint32_t flags;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::BindOnce();
    fuzz::AccountCheck account;
    fuzz::Reader in(data, size);
    Model m;
    m.dataLength = in.U16() % (kMemory + 1);
    const uint32_t askedCapacity = in.U16() % (kMemory + 1);
    // The file is opened with askedCapacity, but its data raises the limit: 300 bytes with 100
    // asked give a capacity of 300.
    m.capacity = askedCapacity > m.dataLength ? askedCapacity : m.dataLength;
    m.reportedSize = in.U32();
    m.flags = in.U32() & ~OPEN_FLAG_PAGED;
    m.memory.resize(kMemory);
    for (uint32_t i = 0; i < kMemory; ++i) m.memory[i] = static_cast<uint8_t>(i * 13);
    // The file works directly on this copy while m.memory follows what should have happened, so a
    // stray write shows as a difference between the two.
    std::vector<uint8_t> memory = m.memory;

    static const uint16_t kName[] = {'b', 0};
    void* file = reinterpret_cast<void*>(0x1);
    FUZZ_CHECK(BufferFileOpen(kName, memory.data(), m.dataLength, askedCapacity, m.reportedSize, m.flags, &file) ==
               RES_OK);
    std::vector<uint8_t> buffer;
    for (int step = 0; step < 128 && in.More(); ++step) {
        const uint8_t op = in.U8();
        switch (op % 6) {
            case 0: {   // read
                const uint32_t length = (op & 8) != 0 ? in.U32() : in.U16() % 1024;
                buffer.assign(1024 + 1, 0xCC);
                uint32_t count = 77;
                // A seek may leave the position past the data, where the plain subtraction would
                // wrap to a huge count; nothing is readable there.
                const uint32_t available = m.position > m.dataLength ? 0 : m.dataLength - m.position;
                const uint32_t expected = length < available ? length : available;
                if (expected > 1024) break;
                const res r = BufferFileRead(file, buffer.data(), length, &count);
                if ((m.flags & OPEN_FLAG_NO_READ) != 0) {
                    FUZZ_CHECK(r == RES_BAD_ARG && count == 77);
                    break;
                }
                FUZZ_CHECK(r == RES_OK && count == expected);
                for (uint32_t i = 0; i < expected; ++i) FUZZ_CHECK(buffer[i] == m.memory[m.position + i]);
                FUZZ_CHECK(buffer[expected] == 0xCC);
                m.position += expected;
                break;
            }
            case 1: {   // write
                const uint32_t length = (op & 8) != 0 ? in.U32() : in.U16() % 1024;
                const uint8_t fill = in.U8();
                // Summed in 64 bits: position 10 plus length 0xFFFFFFFA would wrap to 4 in 32 bits
                // and seem to fit. Even an empty write is refused once the position is past the
                // capacity.
                const bool fits = uint64_t{m.position} + length <= m.capacity;
                // A refused write gets a one-byte buffer whatever its length, since it must fail
                // before reading the source.
                buffer.assign(fits ? length + 1 : 1, fill);
                uint32_t out = 77;
                const res r = BufferFileWrite(file, buffer.data(), length, (op & 16) != 0 ? nullptr : &out);
                if (!fits) {
                    FUZZ_CHECK(r == RES_NO_ROOM && out == 77);
                    break;
                }
                FUZZ_CHECK(r == RES_OK);
                for (uint32_t i = 0; i < length; ++i) m.memory[m.position + i] = fill;
                m.position += length;
                // After a seek past the data, the skipped bytes join it with whatever the memory
                // already held; nothing zeroes them.
                if (m.position > m.dataLength) m.dataLength = m.position;
                if ((op & 16) == 0) FUZZ_CHECK(out == m.position);
                break;
            }
            case 2: {   // seek
                const int32_t offset = static_cast<int32_t>((op & 8) != 0 ? in.U32() : in.U16() % 2048 - 1024);
                const uint32_t origin = in.U8() % 4;
                uint32_t out = 77;
                const res r = BufferFileSeek(file, offset, origin, &out);
                const uint32_t base = origin == 0 ? 0 : origin == 1 ? m.position : m.dataLength;
                // Added modulo 2^32 and judged by sign: 10 with offset -20 gives -10 and is
                // refused, as is 0x7FFFFFFF plus 1. There is no check against data length or
                // capacity, so positions beyond both are valid.
                const int32_t target = static_cast<int32_t>(base + static_cast<uint32_t>(offset));
                if (origin == 3 || target < 0) {
                    FUZZ_CHECK(r == RES_BAD_SEEK && out == 77);
                } else {
                    FUZZ_CHECK(r == RES_OK && out == static_cast<uint32_t>(target));
                    m.position = static_cast<uint32_t>(target);
                }
                break;
            }
            case 3: {   // tell and get size
                uint32_t value = 77;
                FUZZ_CHECK(BufferFileTell(file, &value) == RES_OK && value == m.position);
                FUZZ_CHECK(BufferFileGetSize(file, &value) == RES_OK && value == m.reportedSize);
                break;
            }
            case 4: {   // set size
                const int32_t n = static_cast<int32_t>((op & 8) != 0 ? in.U32() : in.U16() % 1024);
                const res r = BufferFileSetSize(file, n);
                // The comparison is signed, so a negative n passes: -1 is accepted and reported as
                // 0xFFFFFFFF. Data length and capacity stay as they were, so reads and writes are
                // not affected.
                if (int64_t{n} > int64_t{m.capacity}) {
                    FUZZ_CHECK(r == RES_SIZE_TOO_BIG);
                } else {
                    FUZZ_CHECK(r == RES_OK);
                    m.reportedSize = static_cast<uint32_t>(n);
                }
                break;
            }
            default: {  // the memory itself matches the model
                FUZZ_CHECK(memory == m.memory);
                break;
            }
        }
    }
    // Covers the steps since the last comparison, before the close.
    FUZZ_CHECK(memory == m.memory);
    FUZZ_CHECK(BufferFileClose(file) == RES_OK);
    return 0;
}
