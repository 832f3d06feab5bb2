// The base64 alphabet (standard: "+" and "/", "=" pads): the digit of each value and the value
// of each digit. Header-only and constexpr, so that the module's decoder and the command line's
// share it without either linking the other.
#pragma once

#include <cstdint>

constexpr char BASE64_DIGITS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The value 0-63 of a digit of the alphabet, -1 for any other unit ("=" included). A char is
// passed as unsigned char, so that bytes above 0x7F are no digits.
constexpr int Base64DigitValue(uint32_t c) {
    if (c >= 'A' && c <= 'Z') return static_cast<int>(c - 'A');
    if (c >= 'a' && c <= 'z') return static_cast<int>(c - 'a' + 26);
    if (c >= '0' && c <= '9') return static_cast<int>(c - '0' + 52);
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Every digit reads back as its value, and of the units up to 0xFF (the digits are ASCII, and
// the tests above refuse every unit past "z") exactly 64 are digits.
constexpr bool Base64DigitsRoundTrip() {
    for (uint32_t v = 0; v < 64; v++) {
        if (Base64DigitValue(static_cast<unsigned char>(BASE64_DIGITS[v])) != static_cast<int>(v)) return false;
    }
    uint32_t digits = 0;
    for (uint32_t c = 0; c < 0x100; c++) digits += Base64DigitValue(c) >= 0 ? 1 : 0;
    return digits == 64 && sizeof BASE64_DIGITS == 65;
}
static_assert(Base64DigitsRoundTrip());
