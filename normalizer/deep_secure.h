// SecureString layers: the text that ConvertFrom-SecureString -Key writes, read back with the key
// as ConvertTo-SecureString -Key does. AES comes from libgcrypt; where the build has none
// (AMSIMOD_HAVE_GCRYPT is 0) nothing is decrypted.
//
// The text: the 32 hexadecimal digits of SECURE_STRING_HEADER, then base64 of the UTF-16LE text
// "2|" + base64 of the IV + "|" + the ciphertext in hexadecimal. The ciphertext is the UTF-16LE
// plaintext, AES-CBC with the 16, 24 or 32 bytes of the key and PKCS#7 padding.
#pragma once

#include "normalizer/deep_limits.h"

#ifndef AMSIMOD_HAVE_GCRYPT
#define AMSIMOD_HAVE_GCRYPT 0
#endif

constexpr char SECURE_STRING_HEADER[] = "76492d1116743f0423413b16050a5345";

// The plaintext of text under key, in request memory; false for text of another form, a key of
// another size, a wrong key or bad padding, a bound reached, or a build without the cipher.
// Takes a step per 16 bytes of ciphertext.
bool SecureStringDecrypt(DeepRequest* request, const uint16_t* text, uint32_t length, const uint8_t* key,
                         uint32_t keyLength, uint16_t** out, uint32_t* outLength);
