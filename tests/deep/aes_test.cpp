// The module's AES decryption: the known answers of the standard (one block under each key size,
// and CBC over four blocks), chaining and in-place use, refused sizes, and, where libgcrypt is
// installed, agreement with it on random keys, IVs and lengths.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#if AMSIMOD_TEST_GCRYPT
#include <gcrypt.h>
#endif

#include "normalizer/deep_aes.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Hex(const std::string& hex) {
    Bytes out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

Bytes Decrypt(const Bytes& key, const Bytes& iv, const Bytes& cipher) {
    Bytes plain(cipher.size(), 0xee);
    EXPECT_TRUE(AesCbcDecrypt(key.data(), static_cast<uint32_t>(key.size()), iv.data(), cipher.data(),
                              static_cast<uint32_t>(cipher.size()), plain.data()));
    return plain;
}

TEST(Aes, KnownAnswersForEveryKeySize) {
    // Appendix C of the standard: plaintext 00112233..ff under the keys 000102.. of each size.
    struct Case {
        const char* key;
        const char* cipher;
    };
    const Case cases[] = {
        {"000102030405060708090a0b0c0d0e0f", "69c4e0d86a7b0430d8cdb78070b4c55a"},
        {"000102030405060708090a0b0c0d0e0f1011121314151617", "dda97ca4864cdfe06eaf70a0ec0d7191"},
        {"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f", "8ea2b7ca516745bfeafc49904b496089"},
    };
    const Bytes plain = Hex("00112233445566778899aabbccddeeff");
    const Bytes zeroIv(16, 0);
    for (const Case& c : cases) {
        const Bytes key = Hex(c.key), cipher = Hex(c.cipher);
        Bytes out(16, 0);
        ASSERT_TRUE(AesDecryptBlock(key.data(), static_cast<uint32_t>(key.size()), cipher.data(), out.data())) << c.key;
        EXPECT_EQ(out, plain) << c.key;
        // CBC of one block with a zero IV is the block itself.
        EXPECT_EQ(Decrypt(key, zeroIv, cipher), plain) << c.key;
    }
}

TEST(Aes, CbcChainsEveryBlockToTheCiphertextBeforeIt) {
    // The CBC-AES128 decryption example of the modes' recommendation: four chained blocks.
    const Bytes key = Hex("2b7e151628aed2a6abf7158809cf4f3c");
    const Bytes iv = Hex("000102030405060708090a0b0c0d0e0f");
    const Bytes cipher = Hex("7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
                             "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7");
    const Bytes plain = Hex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
                            "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    EXPECT_EQ(Decrypt(key, iv, cipher), plain);
    // Block i is D(C[i]) xor C[i-1]: decrypting from the second block on, with C[0] as the IV,
    // gives the rest of the plaintext.
    EXPECT_EQ(Decrypt(key, Bytes(cipher.begin(), cipher.begin() + 16), Bytes(cipher.begin() + 16, cipher.end())),
              Bytes(plain.begin() + 16, plain.end()));
    // A changed ciphertext block spoils its own block and flips the same bit in the next one only.
    Bytes changed = cipher;
    changed[20] ^= 0x04;
    const Bytes spoiled = Decrypt(key, iv, changed);
    EXPECT_EQ(Bytes(spoiled.begin(), spoiled.begin() + 16), Bytes(plain.begin(), plain.begin() + 16));
    EXPECT_NE(Bytes(spoiled.begin() + 16, spoiled.begin() + 32), Bytes(plain.begin() + 16, plain.begin() + 32));
    Bytes expected = plain;
    expected[36] ^= 0x04;
    EXPECT_EQ(Bytes(spoiled.begin() + 32, spoiled.end()), Bytes(expected.begin() + 32, expected.end()));
    // In place: the ciphertext buffer is the plaintext buffer.
    Bytes buffer = cipher;
    ASSERT_TRUE(AesCbcDecrypt(key.data(), 16, iv.data(), buffer.data(), static_cast<uint32_t>(buffer.size()), buffer.data()));
    EXPECT_EQ(buffer, plain);
}

TEST(Aes, RefusesOtherKeySizesAndPartialBlocks) {
    const Bytes key(32, 7), iv(16, 0), cipher(48, 0x5a);
    for (uint32_t keyLength : {0u, 8u, 15u, 17u, 20u, 31u, 33u}) {
        Bytes out(48, 0xee);
        EXPECT_FALSE(AesCbcDecrypt(key.data(), keyLength, iv.data(), cipher.data(), 48, out.data())) << keyLength;
        EXPECT_FALSE(AesDecryptBlock(key.data(), keyLength, cipher.data(), out.data())) << keyLength;
        EXPECT_EQ(out, Bytes(48, 0xee)) << keyLength;
    }
    for (uint32_t length : {1u, 15u, 17u, 47u}) {
        Bytes out(48, 0xee);
        EXPECT_FALSE(AesCbcDecrypt(key.data(), 32, iv.data(), cipher.data(), length, out.data())) << length;
        EXPECT_EQ(out, Bytes(48, 0xee)) << length;
    }
    // No data is no work, and succeeds.
    EXPECT_TRUE(AesCbcDecrypt(key.data(), 16, iv.data(), cipher.data(), 0, nullptr));
}

#if AMSIMOD_TEST_GCRYPT
TEST(Aes, AgreesWithLibgcryptOnRandomKeysIvsAndLengths) {
    ASSERT_NE(gcry_check_version(nullptr), nullptr);
    std::mt19937 random(20240611);
    const auto fill = [&](Bytes* bytes) {
        for (uint8_t& b : *bytes) b = static_cast<uint8_t>(random());
    };
    for (int trial = 0; trial < 300; trial++) {
        const size_t keyLength = 16 + 8 * (trial % 3);
        Bytes key(keyLength), iv(16), data(16 * (1 + random() % 40));
        fill(&key);
        fill(&iv);
        fill(&data);
        gcry_cipher_hd_t h = nullptr;
        const int algorithm = keyLength == 16 ? GCRY_CIPHER_AES128 : keyLength == 24 ? GCRY_CIPHER_AES192 : GCRY_CIPHER_AES256;
        ASSERT_EQ(gcry_cipher_open(&h, algorithm, GCRY_CIPHER_MODE_CBC, 0), 0u);
        ASSERT_EQ(gcry_cipher_setkey(h, key.data(), key.size()), 0u);
        // Random data as ciphertext: both decryptions agree.
        Bytes theirs(data.size());
        ASSERT_EQ(gcry_cipher_setiv(h, iv.data(), iv.size()), 0u);
        ASSERT_EQ(gcry_cipher_decrypt(h, theirs.data(), theirs.size(), data.data(), data.size()), 0u);
        // Random data as plaintext: its encryption decrypts back to it.
        Bytes sealed(data.size());
        ASSERT_EQ(gcry_cipher_setiv(h, iv.data(), iv.size()), 0u);
        ASSERT_EQ(gcry_cipher_encrypt(h, sealed.data(), sealed.size(), data.data(), data.size()), 0u);
        gcry_cipher_close(h);
        EXPECT_EQ(Decrypt(key, iv, data), theirs) << "trial " << trial;
        EXPECT_EQ(Decrypt(key, iv, sealed), data) << "trial " << trial;
    }
}
#endif

}  // namespace
