// Bytes that should be UTF-8 but may not be (a path on POSIX is any bytes but NUL): telling them,
// repairing them for a JSON text, and keeping them exactly in base64 beside it.
#pragma once

#include <string>
#include <string_view>

namespace amsiscan {

// The length of the well-formed UTF-8 sequence at bytes[at], 0 when none starts there.
size_t Utf8SequenceAt(std::string_view bytes, size_t at);
// Well-formed UTF-8: no overlong form, no surrogate, nothing past U+10FFFF.
bool IsUtf8(std::string_view bytes);
// The bytes with each one that is not part of a well-formed sequence replaced by U+FFFD (as the
// HTML report shows such text).
std::string RepairedUtf8(std::string_view bytes);

// Base64 with padding (RFC 4648); FromBase64 is false for anything else.
std::string Base64(std::string_view bytes);
bool FromBase64(std::string_view text, std::string* bytes);

}  // namespace amsiscan
