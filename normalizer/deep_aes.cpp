// The inverse cipher as a table of the combined InvSubBytes/InvMixColumns step per byte (the
// "equivalent inverse cipher"): the round keys of the inner rounds go through InvMixColumns once,
// when the schedule is built, and each round is then four table look-ups and XORs per column.
// The tables are derived at compile time from the S-box.
#include "normalizer/deep_aes.h"

namespace {

// Forward substitution table. Key expansion reads it directly, while block decryption uses only
// the tables inverted from it, so a wrong entry here would break both.
constexpr uint8_t kSbox[256] = {
    0x63, 0x7c, 0x77, 0x7b, 0xf2, 0x6b, 0x6f, 0xc5, 0x30, 0x01, 0x67, 0x2b, 0xfe, 0xd7, 0xab, 0x76,
    0xca, 0x82, 0xc9, 0x7d, 0xfa, 0x59, 0x47, 0xf0, 0xad, 0xd4, 0xa2, 0xaf, 0x9c, 0xa4, 0x72, 0xc0,
    0xb7, 0xfd, 0x93, 0x26, 0x36, 0x3f, 0xf7, 0xcc, 0x34, 0xa5, 0xe5, 0xf1, 0x71, 0xd8, 0x31, 0x15,
    0x04, 0xc7, 0x23, 0xc3, 0x18, 0x96, 0x05, 0x9a, 0x07, 0x12, 0x80, 0xe2, 0xeb, 0x27, 0xb2, 0x75,
    0x09, 0x83, 0x2c, 0x1a, 0x1b, 0x6e, 0x5a, 0xa0, 0x52, 0x3b, 0xd6, 0xb3, 0x29, 0xe3, 0x2f, 0x84,
    0x53, 0xd1, 0x00, 0xed, 0x20, 0xfc, 0xb1, 0x5b, 0x6a, 0xcb, 0xbe, 0x39, 0x4a, 0x4c, 0x58, 0xcf,
    0xd0, 0xef, 0xaa, 0xfb, 0x43, 0x4d, 0x33, 0x85, 0x45, 0xf9, 0x02, 0x7f, 0x50, 0x3c, 0x9f, 0xa8,
    0x51, 0xa3, 0x40, 0x8f, 0x92, 0x9d, 0x38, 0xf5, 0xbc, 0xb6, 0xda, 0x21, 0x10, 0xff, 0xf3, 0xd2,
    0xcd, 0x0c, 0x13, 0xec, 0x5f, 0x97, 0x44, 0x17, 0xc4, 0xa7, 0x7e, 0x3d, 0x64, 0x5d, 0x19, 0x73,
    0x60, 0x81, 0x4f, 0xdc, 0x22, 0x2a, 0x90, 0x88, 0x46, 0xee, 0xb8, 0x14, 0xde, 0x5e, 0x0b, 0xdb,
    0xe0, 0x32, 0x3a, 0x0a, 0x49, 0x06, 0x24, 0x5c, 0xc2, 0xd3, 0xac, 0x62, 0x91, 0x95, 0xe4, 0x79,
    0xe7, 0xc8, 0x37, 0x6d, 0x8d, 0xd5, 0x4e, 0xa9, 0x6c, 0x56, 0xf4, 0xea, 0x65, 0x7a, 0xae, 0x08,
    0xba, 0x78, 0x25, 0x2e, 0x1c, 0xa6, 0xb4, 0xc6, 0xe8, 0xdd, 0x74, 0x1f, 0x4b, 0xbd, 0x8b, 0x8a,
    0x70, 0x3e, 0xb5, 0x66, 0x48, 0x03, 0xf6, 0x0e, 0x61, 0x35, 0x57, 0xb9, 0x86, 0xc1, 0x1d, 0x9e,
    0xe1, 0xf8, 0x98, 0x11, 0x69, 0xd9, 0x8e, 0x94, 0x9b, 0x1e, 0x87, 0xe9, 0xce, 0x55, 0x28, 0xdf,
    0x8c, 0xa1, 0x89, 0x0d, 0xbf, 0xe6, 0x42, 0x68, 0x41, 0x99, 0x2d, 0x0f, 0xb0, 0x54, 0xbb, 0x16,
};

struct InverseTables {
    // Needed apart from the round table because the last round substitutes bytes without mixing
    // columns.
    uint8_t sbox[256];   // InvSubBytes
    // One table serves all four rows: the entry for a lower row is this word rotated right by 8
    // bits per row.
    uint32_t round[256];   // InvSubBytes then InvMixColumns of a byte in the first row: {0e,09,0d,0b}·s
};

// Shift-and-add: a doubles on each pass and is added, by XOR, where b has a set bit. When the
// doubling pushes out bit 7, the XOR with 0x1b reduces it: Times(0x80, 2) gives 0x1b.
constexpr uint8_t Times(uint8_t a, uint8_t b) {   // multiplication in GF(2^8) modulo x^8+x^4+x^3+x+1
    uint8_t product = 0;
    for (; b != 0; b >>= 1) {
        if (b & 1) product ^= a;
        a = static_cast<uint8_t>(a << 1 ^ (a & 0x80 ? 0x1b : 0));
    }
    return product;
}

constexpr InverseTables MakeInverseTables() {
    InverseTables t{};
    // The S-box is a permutation, so this fills every entry. It must finish before the next loop,
    // which reads the inverse. The int counter can reach 256, where a uint8_t would wrap and loop
    // forever.
    for (int x = 0; x < 256; x++) t.sbox[kSbox[x]] = static_cast<uint8_t>(x);
    for (int x = 0; x < 256; x++) {
        const uint8_t s = t.sbox[x];
        // For x = 0, s is 0x52 and the four products are 0x51, 0xf4, 0xa7 and 0x50, packed with
        // the first row in the top byte.
        t.round[x] = static_cast<uint32_t>(Times(s, 0x0e)) << 24 | static_cast<uint32_t>(Times(s, 0x09)) << 16 |
                     static_cast<uint32_t>(Times(s, 0x0d)) << 8 | Times(s, 0x0b);
    }
    return t;
}

constexpr InverseTables kInverse = MakeInverseTables();
static_assert(kInverse.sbox[0x63] == 0x00 && kInverse.sbox[0x00] == 0x52, "InvSubBytes");
static_assert(kInverse.round[0] == 0x51f4a750u, "InvMixColumns of InvSubBytes(0)");

constexpr uint32_t MAX_ROUNDS = 14;
constexpr uint32_t SCHEDULE_WORDS = 4 * (MAX_ROUNDS + 1);

// Rotates right; bits must be 1 to 31, since 0 would shift by 32, which is undefined. That is why
// Round handles row 0 separately.
constexpr uint32_t Rotate(uint32_t w, int bits) { return w >> bits | w << (32 - bits); }

// The row-r byte of a column passed through the inverse round table.
constexpr uint32_t Round(uint32_t byte, int row) {
    // The mask lets callers pass a shifted column with higher bytes still in it.
    const uint32_t w = kInverse.round[byte & 0xff];
    return row == 0 ? w : Rotate(w, 8 * row);
}

uint32_t SubWord(uint32_t w) {
    // Each byte is widened before its shift, because a promoted int shifted by 24 could run into
    // the sign bit.
    return static_cast<uint32_t>(kSbox[w >> 24]) << 24 | static_cast<uint32_t>(kSbox[w >> 16 & 0xff]) << 16 |
           static_cast<uint32_t>(kSbox[w >> 8 & 0xff]) << 8 | kSbox[w & 0xff];
}

uint32_t InvMixColumn(uint32_t w) {   // via the round table: InvMixColumns(InvSubBytes(SubBytes(w)))
    // The forward S-box cancels the InvSubBytes built into the table, leaving only the column mix,
    // so no second table is needed.
    return Round(kSbox[w >> 24], 0) ^ Round(kSbox[w >> 16 & 0xff], 1) ^ Round(kSbox[w >> 8 & 0xff], 2) ^
           Round(kSbox[w & 0xff], 3);
}

uint32_t Load(const uint8_t* p) {
    // Big-endian whatever the host's byte order: the first byte is row 0 and lands in the top
    // bits, as the round table expects.
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 | p[3];
}

void Store(uint32_t w, uint8_t* p) {
    p[0] = static_cast<uint8_t>(w >> 24);
    p[1] = static_cast<uint8_t>(w >> 16);
    p[2] = static_cast<uint8_t>(w >> 8);
    p[3] = static_cast<uint8_t>(w);
}

// The decryption schedule: the round keys in the order the inverse cipher uses them, the inner
// ones through InvMixColumns.
struct Schedule {
    // Four words per round key, first-used key first; shorter keys leave the tail unset.
    uint32_t words[SCHEDULE_WORDS];
    uint32_t rounds;
};

bool Expand(const uint8_t* key, uint32_t keyLength, Schedule* schedule) {
    // Checked before anything is written, so a refused length leaves the schedule untouched.
    if (keyLength != 16 && keyLength != 24 && keyLength != 32) return false;
    // Key lengths of 16, 24 and 32 bytes give 10, 12 and 14 rounds and 44, 52 and 60 words; the
    // last fills w exactly.
    const uint32_t nk = keyLength / 4, rounds = nk + 6, total = 4 * (rounds + 1);
    uint32_t w[SCHEDULE_WORDS];
    for (uint32_t i = 0; i < nk; i++) w[i] = Load(key + 4 * i);
    uint8_t rcon = 1;
    for (uint32_t i = nk; i < total; i++) {
        uint32_t t = w[i - 1];
        if (i % nk == 0) {
            // Rotating right by 24 is a rotation left by one byte: 0x01020304 becomes 0x02030401.
            // The round constant goes into the top byte only.
            t = SubWord(Rotate(t, 24)) ^ static_cast<uint32_t>(rcon) << 24;
            rcon = Times(rcon, 2);
        } else if (nk > 6 && i % nk == 4) {
            // Only 32-byte keys (nk = 8) take this extra substitution, halfway through each group
            // of eight words.
            t = SubWord(t);
        }
        w[i] = w[i - nk] ^ t;
    }
    for (uint32_t r = 0; r <= rounds; r++) {
        for (uint32_t c = 0; c < 4; c++) {
            // Reverses the order of the round keys but not of the words within one: with 10
            // rounds, r = 0 takes words 40 to 43.
            const uint32_t k = w[4 * (rounds - r) + c];
            // The inner rounds add their key after mixing columns. The mix is linear over XOR, so
            // the key must be mixed too; the first and last keys meet no mix and stay as they are.
            schedule->words[4 * r + c] = r == 0 || r == rounds ? k : InvMixColumn(k);
        }
    }
    schedule->rounds = rounds;
    // The writes go through a volatile pointer because w is dead after this, and plain stores
    // could be optimized away.
    volatile uint32_t* wipe = w;
    for (uint32_t i = 0; i < SCHEDULE_WORDS; i++) wipe[i] = 0;
    return true;
}

void Clear(Schedule* schedule) {
    volatile uint32_t* wipe = schedule->words;
    for (uint32_t i = 0; i < SCHEDULE_WORDS; i++) wipe[i] = 0;
}

void DecryptBlock(const Schedule& schedule, const uint8_t* in, uint8_t* out) {
    const uint32_t* k = schedule.words;
    // The whole input block is read here, before the first Store, so in and out may be the same
    // buffer.
    uint32_t s0 = Load(in) ^ k[0], s1 = Load(in + 4) ^ k[1], s2 = Load(in + 8) ^ k[2], s3 = Load(in + 12) ^ k[3];
    for (uint32_t r = 1; r < schedule.rounds; r++) {
        k += 4;
        // InvShiftRows: row i of column c comes from column c - i.
        const uint32_t t0 = Round(s0 >> 24, 0) ^ Round(s3 >> 16, 1) ^ Round(s2 >> 8, 2) ^ Round(s1, 3) ^ k[0];
        const uint32_t t1 = Round(s1 >> 24, 0) ^ Round(s0 >> 16, 1) ^ Round(s3 >> 8, 2) ^ Round(s2, 3) ^ k[1];
        const uint32_t t2 = Round(s2 >> 24, 0) ^ Round(s1 >> 16, 1) ^ Round(s0 >> 8, 2) ^ Round(s3, 3) ^ k[2];
        const uint32_t t3 = Round(s3 >> 24, 0) ^ Round(s2 >> 16, 1) ^ Round(s1 >> 8, 2) ^ Round(s0, 3) ^ k[3];
        // The new columns go through t0 to t3 because each one needs bytes of all four old
        // columns.
        s0 = t0, s1 = t1, s2 = t2, s3 = t3;
    }
    k += 4;
    // The last round has no InvMixColumns.
    const auto last = [](uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        return static_cast<uint32_t>(kInverse.sbox[a >> 24]) << 24 | static_cast<uint32_t>(kInverse.sbox[b >> 16 & 0xff]) << 16 |
               static_cast<uint32_t>(kInverse.sbox[c >> 8 & 0xff]) << 8 | kInverse.sbox[d & 0xff];
    };
    Store(last(s0, s3, s2, s1) ^ k[0], out);
    Store(last(s1, s0, s3, s2) ^ k[1], out + 4);
    Store(last(s2, s1, s0, s3) ^ k[2], out + 8);
    Store(last(s3, s2, s1, s0) ^ k[3], out + 12);
}

}  // namespace

bool AesDecryptBlock(const uint8_t* key, uint32_t keyLength, const uint8_t in[AES_BLOCK_BYTES],
                     uint8_t out[AES_BLOCK_BYTES]) {
    Schedule schedule;
    if (!Expand(key, keyLength, &schedule)) return false;
    DecryptBlock(schedule, in, out);
    Clear(&schedule);
    return true;
}

bool AesCbcDecrypt(const uint8_t* key, uint32_t keyLength, const uint8_t iv[AES_BLOCK_BYTES], const uint8_t* cipher,
                   uint32_t length, uint8_t* plain) {
    // Padding is left to the caller: only whole blocks are accepted, and all length bytes are
    // written, padding included. A length of 0 with a valid key succeeds and writes nothing.
    if (length % AES_BLOCK_BYTES != 0) return false;
    Schedule schedule;
    if (!Expand(key, keyLength, &schedule)) return false;
    uint8_t previous[AES_BLOCK_BYTES], block[AES_BLOCK_BYTES];
    for (uint32_t i = 0; i < AES_BLOCK_BYTES; i++) previous[i] = iv[i];
    for (uint32_t at = 0; at < length; at += AES_BLOCK_BYTES) {
        // The saved ciphertext is also the chaining value for the next block, so it must be copied
        // before plain + at is overwritten.
        for (uint32_t i = 0; i < AES_BLOCK_BYTES; i++) block[i] = cipher[at + i];   // plain may be cipher
        DecryptBlock(schedule, block, plain + at);
        for (uint32_t i = 0; i < AES_BLOCK_BYTES; i++) {
            plain[at + i] ^= previous[i];
            previous[i] = block[i];
        }
    }
    Clear(&schedule);
    return true;
}
