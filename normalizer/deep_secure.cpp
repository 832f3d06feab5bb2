// Reading the text of ConvertFrom-SecureString -Key back: header, base64, the UTF-16 package
// "version|IV|ciphertext", then AES-CBC (normalizer/deep_aes.cpp) into request memory and PKCS#7.
#include "normalizer/deep_secure.h"

#include "normalizer/deep_aes.h"
#include "normalizer/deep_codec.h"
#include "normalizer/text.h"

namespace {

// The array's size counts its terminating zero, so one is taken off, leaving the 32 digits.
constexpr uint32_t HEADER_LENGTH = sizeof SECURE_STRING_HEADER - 1;

// The parts of the package: IV and ciphertext, each in request memory.
bool ReadPackage(DeepRequest* request, const uint16_t* text, uint32_t length, uint8_t** iv, uint8_t** cipher,
                 uint32_t* cipherLength) {
    // At least one unit must follow the header, which also keeps the subtraction in the base64
    // call below from wrapping.
    if (length <= HEADER_LENGTH) return false;
    for (uint32_t i = 0; i < HEADER_LENGTH; i++) {
        // Only the input is lowered, since the constant holds no capitals; a header in upper-case
        // hexadecimal matches too.
        if (LowerAsciiUnit(text[i]) != static_cast<uint8_t>(SECURE_STRING_HEADER[i])) return false;
    }
    uint8_t* bytes = nullptr;
    uint32_t byteCount = 0;
    if (!DecodeBase64(request, text + HEADER_LENGTH, length - HEADER_LENGTH, &bytes, &byteCount) || byteCount % 2 != 0) {
        return false;
    }
    const uint32_t units = byteCount / 2;
    auto* package = static_cast<uint16_t*>(DeepAlloc(request, static_cast<uint64_t>(units) * 2 + 2));
    // The steps are charged before the loop that they pay for, so a spent budget stops the work
    // early.
    if (package == nullptr || !DeepStep(request, 1 + units / 16)) return false;
    uint32_t bars[2] = {0, 0};
    uint32_t barCount = 0;
    for (uint32_t i = 0; i < units; i++) {
        package[i] = static_cast<uint16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
        if (package[i] == '|') {
            if (barCount == 2) return false;   // the package has exactly three elements
            bars[barCount++] = i;
        }
    }
    if (barCount != 2) return false;
    uint8_t* ivBytes = nullptr;
    uint32_t ivLength = 0;
    // The bars bound the IV: in "2|" + 24 base64 characters + "|" they stand at 1 and 26, so 26 -
    // 1 - 1 = 24 units are decoded, and the hexadecimal starts at 27.
    if (!DecodeBase64(request, package + bars[0] + 1, bars[1] - bars[0] - 1, &ivBytes, &ivLength) ||
        ivLength != AES_BLOCK_BYTES) {
        return false;
    }
    const uint16_t* hex = package + bars[1] + 1;
    const uint32_t hexLength = units - bars[1] - 1;
    // A block is 32 digits. Whole blocks keep hex[i + 1] in range, and refusing zero digits means
    // the caller has a last plaintext byte to read its padding from.
    if (hexLength == 0 || hexLength % (2 * AES_BLOCK_BYTES) != 0) return false;
    uint8_t* data = static_cast<uint8_t*>(DeepAlloc(request, hexLength / 2));
    if (data == nullptr) return false;
    for (uint32_t i = 0; i < hexLength; i += 2) {
        const int high = HexDigitValue(hex[i]), low = HexDigitValue(hex[i + 1]);
        if (high < 0 || low < 0) return false;
        data[i / 2] = static_cast<uint8_t>(high << 4 | low);
    }
    *iv = ivBytes;
    *cipher = data;
    *cipherLength = hexLength / 2;
    return true;
}

}  // namespace

// Both out parameters are written only on success, so a caller must not read them after false.
bool SecureStringDecrypt(DeepRequest* request, const uint16_t* text, uint32_t length, const uint8_t* key,
                         uint32_t keyLength, uint16_t** out, uint32_t* outLength) {
    if (request->exhausted) return false;
    if (keyLength != 16 && keyLength != 24 && keyLength != 32) return false;
    uint8_t* iv = nullptr;
    uint8_t* cipher = nullptr;
    uint32_t cipherLength = 0;
    if (!ReadPackage(request, text, length, &iv, &cipher, &cipherLength)) return false;
    if (!DeepStep(request, 1 + cipherLength / AES_BLOCK_BYTES)) return false;
    uint8_t* plain = static_cast<uint8_t*>(DeepAlloc(request, cipherLength));
    if (plain == nullptr || !AesCbcDecrypt(key, keyLength, iv, cipher, cipherLength, plain)) return false;
    // PKCS#7: 1 to 16 bytes, each holding their count. A wrong key almost never leaves that.
    const uint32_t pad = plain[cipherLength - 1];
    // With pad at most 16 and at least one block of plaintext, cipherLength - pad cannot wrap.
    if (pad == 0 || pad > AES_BLOCK_BYTES) return false;
    for (uint32_t i = cipherLength - pad; i < cipherLength; i++) {
        if (plain[i] != pad) return false;
    }
    const uint32_t bytes = cipherLength - pad;
    if (bytes % 2 != 0) return false;
    // A block that is all padding leaves bytes at 0; the two extra bytes still hold the
    // terminator, and the result is an empty string.
    auto* units = static_cast<uint16_t*>(DeepAlloc(request, static_cast<uint64_t>(bytes) + 2));
    if (units == nullptr) return false;
    // Low byte first: 16 bytes with a pad of 6 leave 10, which make 5 units, with the terminator
    // at index 5 and not counted in outLength.
    for (uint32_t i = 0; i < bytes / 2; i++) units[i] = static_cast<uint16_t>(plain[2 * i] | (plain[2 * i + 1] << 8));
    units[bytes / 2] = 0;
    *out = units;
    *outLength = bytes / 2;
    return true;
}
