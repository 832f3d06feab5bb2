// AES decryption (the inverse cipher for 128-, 192- and 256-bit keys) in CBC mode, for the
// SecureString layers. Portable code over constant tables: no system call, no allocation, the
// key schedule lives on the stack and is cleared before returning.
#pragma once

#include <cstdint>

constexpr uint32_t AES_BLOCK_BYTES = 16;

// Decrypts one block under key (16, 24 or 32 bytes); false for a key of another size.
bool AesDecryptBlock(const uint8_t* key, uint32_t keyLength, const uint8_t in[AES_BLOCK_BYTES],
                     uint8_t out[AES_BLOCK_BYTES]);
// Decrypts length bytes of CBC ciphertext (a multiple of the block) under key and iv into plain,
// which may be cipher itself; padding is left to the caller. False for a key of another size or a
// length that is not a multiple of the block; plain is then untouched.
bool AesCbcDecrypt(const uint8_t* key, uint32_t keyLength, const uint8_t iv[AES_BLOCK_BYTES], const uint8_t* cipher,
                   uint32_t length, uint8_t* plain);
